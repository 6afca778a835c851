// The book binding window's controls, in creation order, and its keyboard
// order: row by row from the description to the hourly rate, then OK.

#include "setup/bindery/bookbinding.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "setup/SetupFormHelpers.h"
#include "setup/SetupWindowStyle.h"

#include <vector>

namespace kb::setup {

namespace {
constexpr std::uint32_t kBand = 0xA3B5E5;
// Set as maxLength on each of the five description fields below.
constexpr int kDescWidth = 40;  // characters a binding's description takes
} // namespace

// Builds the whole window and fills the control pointers of the class, which are null until this
// has run, so it must come before any code that reads or writes a field. Each row stands 32 below
// the one before: with k = 4 the fields' top is 53 + 128 = 181.
void bookbinding::layout() {
    setupWindowAttributes(*this, "Book Binding", {120, 120, 600, 308});
    // The bands lie on the window's bottom and right edges: 303 + 5 = 308 and 595 + 5 = 600. A
    // change of the window size has to move them too.
    Rectangle1 = addBand(*this, "Rectangle1", {-2, 303, 600, 5}, kBand);
    Rectangle2 = addBand(*this, "Rectangle2", {595, 0, 5, 308}, kBand);
    for (int k = 0; k < kBindings; ++k) {
        // The number serves both name and text, so row 0 is StaticText1 and reads "1". The
        // headings therefore start at StaticText6.
        rowNumber[k] = addCaption(*this, "StaticText" + std::to_string(k + 1), std::to_string(k + 1),
                                  {14, 54 + 32 * k, 17, 20});
        rowNumber[k]->setAlignment(ui::Alignment::Center);
    }
    auto heading = [&](const char* name, const char* text, ui::Rect r) {
        auto* l = addCaption(*this, name, text, r);
        l->setAlignment(ui::Alignment::Center);
        l->setTextSize(10);
        // Only headings taller than 20 wrap. Their texts carry a \r where the second line starts,
        // while "Description", 20 high, stays on one line.
        l->setMultiline(r.height > 20);
        return l;
    };
    StaticText6 = heading("StaticText6", "Description", {36, 30, 197, 20});
    StaticText7 = heading("StaticText7", "Setup\rTime (min)", {245, 22, 60, 28});
    StaticText8 = heading("StaticText8", "Bind only\rbooks/hr", {310, 22, 60, 28});
    StaticText9 = heading("StaticText9", "Material\rcost/book", {378, 22, 58, 28});
    StaticText10 = heading("StaticText10", "Collate\rsigs/hr", {442, 22, 55, 28});
    StaticText11 = heading("StaticText11", "$/hr\rrate", {508, 23, 60, 28});

    std::vector<ui::Control*> order;
    auto field = [&](const char* name, int k, int left, const char* format) {
        // The five fields of a column share one name, and the index k tells them apart.
        auto* f = add<SATextField>(name, {left, 53 + 32 * k, 60, 22}, k);
        f->setFormat(format);
        return f;
    };
    for (int k = 0; k < kBindings; ++k) {
        bookBindDesc[k] = add<LimitEditField>("bookBindDesc", {36, 53 + 32 * k, 197, 22}, k);
        bookBindDesc[k]->maxLength = kDescWidth;
        bkSetupTim[k] = field("bkSetupTim", k, 245, "##.0");
        bkRate[k] = field("bkRate", k, 310, "#####");
        perbkMat[k] = field("perbkMat", k, 376, "##.00");
        colSPH[k] = field("colSPH", k, 442, "#####");
        bkHrRate[k] = field("bkHrRate", k, 508, "###.00");
        // The list names its element type because the pointers are of two classes, and a bare
        // braced list could not settle on one.
        for (ui::Control* c : std::initializer_list<ui::Control*>{bookBindDesc[k], bkSetupTim[k], bkRate[k],
                                                                  perbkMat[k], colSPH[k], bkHrRate[k]})
            order.push_back(c);
    }
    OK = add<ui::PushButton>("OK", {260, 250, 80, 20});
    OK->setCaption("OK");
    OK->setBold(true);
    order.push_back(OK);
    // Called once order is complete: five rows of six fields and OK, 31 controls.
    setKeyboardOrder(*this, order);

    OK->Action = [this] { OK_Action(); };
}

} // namespace kb::setup
