// The digital printer setup window's controls, in creation order, and its
// keyboard order.

#include "setup/digital/digitalSetup.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "setup/SetupWindowStyle.h"
#include "setup/digital/digitalCommon.h"

namespace kb::setup {

namespace {
// Row n of both halves at the same height.
constexpr int kRowTop = 52, kRowStep = 32;
// Row i sits at 52 + 32 * i, so the rows run from 52 to 212; with fields 22 high the last one ends
// at 234, clear of the OK button at 250.
constexpr int rowTop(int i) { return kRowTop + i * kRowStep; }
// The printers' half, then the divider, then the sheet sizes' half.
constexpr int kNameLeft = 32, kNameWidth = 170, kColorLeft = 222;
constexpr int kDividerLeft = 258;
// The columns depend on each other: the width field covers 450 to 520, the X starts at 522 and the
// length field covers 540 to 610, so a wider kSizeWidth means moving kTimesLeft and kLengthLeft
// too.
constexpr int kDescLeft = 292, kDescWidth = 150, kWidthLeft = 450, kSizeWidth = 70, kTimesLeft = 522, kLengthLeft = 540;
} // namespace

void digitalSetup::layout() {
    setupWindowAttributes(*this, "Digital Printer/Copier Setup", {100, 80, 650, 290});
    Rectangle1 = addBottomBar(*this);
    Rectangle2 = addRightBar(*this);
    setDigitalWindowColours(*this, Rectangle1, Rectangle2, 0x4F5B8B);
    // height() is read once here, after setupWindowAttributes has been given the window's
    // rectangle, so the divider must not be added earlier.
    Rectangle3 = add<ui::Rectangle>("Rectangle3", {kDividerLeft, 0, 5, height()});
    Rectangle3->setFillColor(ui::Color::rgb(0x4F5B8B));
    Rectangle3->setBorderWidth(0);

    auto label = [this](const std::string& name, const std::string& text, ui::Rect r, ui::Alignment a) {
        auto* l = add<ui::Label>(name, r);
        l->setText(text);
        l->setAlignment(a);
        l->setTextSize(12);
        return l;
    };
    using A = ui::Alignment;
    StaticText2 = label("StaticText2", "Digital Printer Name", {kNameLeft, 24, kNameWidth, 20}, A::Center);
    StaticText4 = label("StaticText4", "Color Capable", {kColorLeft - 25, 6, 60, 40}, A::Center);
    StaticText4->setMultiline(true);
    StaticText3 = label("StaticText3", "Paper Description", {kDescLeft, 24, kDescWidth, 20}, A::Center);
    StaticText5 = label("StaticText5", "Size", {kWidthLeft, 24, kLengthLeft + kSizeWidth - kWidthLeft, 20}, A::Center);

    // These tables give the number in each label's control name. Row 1 uses 1, 6 and 7, the
    // headings above hold 2 to 5, and from row 2 on the three labels take successive numbers, such
    // as 8, 9 and 10.
    static const int printerLabel[kRows] = {1, 8, 11, 14, 17, 20};
    static const int sizeLabel[kRows] = {6, 9, 12, 15, 18, 21};
    static const int timesLabel[kRows] = {7, 10, 13, 16, 19, 22};
    for (int i = 0; i < kRows; ++i) {
        const int top = rowTop(i);
        const std::string n = std::to_string(i + 1);
        printerNumber[i] = label("StaticText" + std::to_string(printerLabel[i]), n, {10, top + 1, 18, 20}, A::Left);
        // The rows' fields share one name and are told apart by the index i, 0 to 5, while the
        // numeral beside them is i + 1.
        digPrinterName[i] = add<LimitEditField>("digPrinterName", {kNameLeft, top, kNameWidth, 22}, i);
        // The standards file keeps 41 characters of a name.
        digPrinterName[i]->maxLength = kDigitalNameWidth;
        iscolor[i] = add<ui::CheckBox>("iscolor", {kColorLeft, top + 1, 20, 20}, i);
        sizeNumber[i] = label("StaticText" + std::to_string(sizeLabel[i]), n, {272, top + 1, 18, 20}, A::Left);
        digPaperDesc[i] = add<ui::TextField>("digPaperDesc", {kDescLeft, top, kDescWidth, 22}, i);
        digPaperDesc[i]->setLimitText(kDigitalNameWidth);
        pwidth[i] = add<SATextField>("pwidth", {kWidthLeft, top, kSizeWidth, 22}, i);
        pwidth[i]->setFormat("#####.00");
        timesSign[i] = label("StaticText" + std::to_string(timesLabel[i]), "X", {kTimesLeft, top + 1, 18, 20}, A::Center);
        plength[i] = add<SATextField>("plength", {kLengthLeft, top, kSizeWidth, 22}, i);
        plength[i]->setFormat("#####.00");
        // The casts give the braced list one element type; pointers to different control classes
        // would not deduce a common one.
        for (ui::Control* c : {static_cast<ui::Control*>(digPrinterName[i]), static_cast<ui::Control*>(iscolor[i]),
                               static_cast<ui::Control*>(digPaperDesc[i]), static_cast<ui::Control*>(pwidth[i]),
                               static_cast<ui::Control*>(plength[i])})
            c->setTextSize(12);
    }
    OK = add<ui::PushButton>("OK", {kLengthLeft, 250, kSizeWidth, 24});
    OK->setCaption("OK");
    OK->setBold(true);
    OK->setTextSize(12);

    // The six names first, then row by row the box, the description and the
    // two sizes, OK last.
    std::vector<ui::Control*> order(digPrinterName, digPrinterName + kRows);
    // The list comes to 6 names, 6 times 4 row controls and OK, 31 in all; a new control needs its
    // own entry here to get a place in the order.
    for (int i = 0; i < kRows; ++i) order.insert(order.end(), {iscolor[i], digPaperDesc[i], pwidth[i], plength[i]});
    order.push_back(OK);
    setFocusOrder(*this, order);

    // By now each control pointer of the window is set, so handlers may be attached to any of
    // them.
    bindHandlers();
}

} // namespace kb::setup
