// The booklet programming window's controls, in creation order, and its
// keyboard order: the automatic charges row by row (minutes, then sell), the
// task table row by row (description, time, sell), the hourly rate, OK.

#include "setup/bindery/programming.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "setup/SetupFormHelpers.h"
#include "setup/SetupWindowStyle.h"

#include <vector>

namespace kb::setup {

namespace {
constexpr int kDescWidth = 41;    // a task description's bytes in the digital standards
constexpr std::uint32_t kBand = 0x90B6B6;
constexpr const char* kMinutesFormat = "###.##";
constexpr const char* kSellFormat = "##.00";
} // namespace

// Makes the controls first and binds the handlers last. The order matters: autoRows() and the
// pairs captured by the handlers copy the field pointers as they stand, so a field made after that
// point would be reached through a null pointer.
void programming::layout() {
    setupWindowAttributes(*this, "Booklet programming", {140, 60, 570, 500});

    GroupBox1 = add<ui::GroupBox>("GroupBox1", {7, 327, 430, 156});
    GroupBox1->setCaption("Auto programming charges");
    // Task rows pass their row number as index; the automatic charges and the hourly rate leave it
    // at -1 and are told apart by name.
    auto field = [&](const char* name, ui::Rect r, const char* format, int index = -1) {
        auto* f = add<SATextField>(name, r, index);
        f->setFormat(format);
        return f;
    };
    // Fills the three members through references and then hangs them in the group. The places are
    // counted from the window's corner, not the group's: the last row, at 455 and 22 high, ends at
    // 477, inside the box that ends at 327 + 156 = 483.
    auto autoRow = [&](const char* minutes, const char* sell, const char* label, const char* caption, int top,
                       SATextField*& m, SATextField*& s, ui::Label*& l) {
        m = field(minutes, {246, top, 80, 22}, kMinutesFormat);
        s = field(sell, {339, top, 80, 22}, kSellFormat);
        l = addCaption(*this, label, caption, {20, top + 1, 214, 20});
        // The list type is spelled out because the pointers have different types and need
        // ui::Control as their common base.
        for (ui::Control* c : std::initializer_list<ui::Control*>{m, s, l}) c->setParent(GroupBox1);
    };
    autoRow("clrModePrg", "clrSell", "StaticText4", "Ea. color mode (BW/ color, blank", 351, clrModePrg, clrSell,
            StaticText4);
    autoRow("numPaperPrg", "paperSell", "StaticText5", "Ea. paper type", 377, numPaperPrg, paperSell, StaticText5);
    autoRow("varDataPrg", "varDataSell", "StaticText6", "Variable data", 403, varDataPrg, varDataSell, StaticText6);
    autoRow("staplePrg", "stapleSell", "StaticText7", "Staple, 3 hole punch, or fold", 429, staplePrg, stapleSell,
            StaticText7);
    autoRow("bindPrg", "bindSell", "StaticText8", "Book binding", 455, bindPrg, bindSell, StaticText8);

    Rectangle1 = addBand(*this, "Rectangle1", {4, 495, 566, 5}, kBand);
    Rectangle2 = addBand(*this, "Rectangle2", {565, 0, 5, 500}, kBand);
    StaticText1 = addCaption(*this, "StaticText1", "Description", {20, 3, 215, 20});
    StaticText2 = addCaption(*this, "StaticText2", "Time (min)", {246, 3, 82, 20});
    StaticText3 = addCaption(*this, "StaticText3", "Sell", {349, 3, 60, 20});
    for (ui::Label* l : {StaticText1, StaticText2, StaticText3}) l->setAlignment(ui::Alignment::Center);

    for (int k = 0; k < kRows; ++k) {
        // Rows stand 27 apart: row 0 at 30, row 10 at 300. The last one ends at 322, just above
        // the group at 327, so a further row would run into the group.
        const int top = 30 + 27 * k;
        progDesc[k] = add<LimitEditField>("progDesc", {20, top, 215, 22}, k);
        progDesc[k]->maxLength = kDescWidth;
        progMin[k] = field("progMin", {247, top, 80, 22}, kMinutesFormat, k);
        digSell[k] = field("digSell", {339, top, 80, 22}, kSellFormat, k);
    }
    // Row 0 is the booklet page's "Auto" choice: its charges are the group's.
    progDesc[0]->maxLength = 40;
    progDesc[0]->setText("Auto");
    for (ui::Control* c : std::initializer_list<ui::Control*>{progDesc[0], progMin[0], digSell[0]}) c->setEnabled(false);

    StaticText9 = addCaption(*this, "StaticText9", "Hourly rate", {452, 292, 88, 20});
    StaticText9->setAlignment(ui::Alignment::Center);
    progRate = field("progRate", {457, 318, 80, 22}, "###.00");
    OK = add<ui::PushButton>("OK", {457, 451, 80, 20});
    OK->setCaption("OK");
    OK->setBold(true);

    std::vector<ui::Control*> order;
    // Five pairs, eleven rows of three, then the rate and OK make 45 entries. The disabled row 0
    // keeps its place in the list.
    for (const Pair& p : autoRows()) {
        order.push_back(p.minutes);
        order.push_back(p.sell);
    }
    for (int k = 0; k < kRows; ++k) {
        order.push_back(progDesc[k]);
        order.push_back(progMin[k]);
        order.push_back(digSell[k]);
    }
    order.push_back(progRate);
    order.push_back(OK);
    setKeyboardOrder(*this, order);
    // The group (which takes no focus itself) leads, its rows inside it.
    GroupBox1->setTabIndex(0);

    // The pair is captured by value: the loop variable is gone when the handler runs, and a
    // captured reference would dangle. The handler gets both fields, so an edit on one side can
    // rewrite the other.
    for (const Pair& p : autoRows()) {
        p.minutes->TextChange = [this, p] { minutes_TextChange(p); };
        p.sell->TextChange = [this, p] { sell_TextChange(p); };
    }
    // Starts at 1, since row 0 is disabled and needs no handlers.
    for (int k = 1; k < kRows; ++k) {
        const Pair p{progMin[k], digSell[k]};
        progMin[k]->TextChange = [this, p] { minutes_TextChange(p); };
        digSell[k]->TextChange = [this, p] { sell_TextChange(p); };
    }
    progRate->TextChange = [this] { progRate_TextChange(); };
    OK->Action = [this] { OK_Action(); };
}

} // namespace kb::setup
