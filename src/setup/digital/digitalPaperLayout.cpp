// The standard digital paper window's controls, in creation order (which is
// also its keyboard order).

#include "setup/digital/digitalPaper.h"

#include "controls/LimitEditField.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "setup/SetupWindowStyle.h"
#include "setup/digital/digitalCommon.h"

namespace kb::setup {

namespace {
// Row r starts at 72 + 30 r, so row 11 starts at 402 and its 22-high fields end at 424, just above
// the OK button at 436. A larger step would run into the button.
constexpr int kRowTop = 72, kRowStep = 30;
// The size columns abut: width 60 to 110, the "X" 110 to 128, length 128 to 178.
constexpr int kLabelLeft = 14, kWidthLeft = 60, kSizeWidth = 50, kTimesLeft = 110, kLengthLeft = 128;
constexpr int kDescLeft = 188, kDescColumn = 280, kPriceLeft = 480, kPriceWidth = 100;
// Labels of rows 0..11: the row's caption and its "X".
constexpr int kRowLabel[12] = {5, 8, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29};
// Both tables complete control names: row 0 has StaticText5 and StaticText7, row 1 StaticText8 and
// StaticText10. The steps are uneven in the first rows, hence tables and not a formula. The
// numbers must stay distinct from each other and from the headings' 1 to 4.
constexpr int kTimesLabel[12] = {7, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};
} // namespace

void digitalPaper::layout() {
    setupWindowAttributes(*this, "Standard Digital Paper", {110, 70, 625, 475});
    Rectangle1 = addBottomBar(*this);
    Rectangle2 = addRightBar(*this);
    // Needs both bars to exist, as it sets their fill through the pointers.
    setDigitalWindowColours(*this, Rectangle1, Rectangle2, 0xFFF2B5);
    PopupMenu1 = add<ui::PopupMenu>("PopupMenu1", {80, 12, 220, 22});
    PopupMenu1->setTextSize(12);

    auto label = [this](const std::string& name, const std::string& text, ui::Rect r, ui::Alignment a) {
        auto* l = add<ui::Label>(name, r);
        l->setText(text);
        l->setAlignment(a);
        l->setTextSize(12);
        return l;
    };
    using A = ui::Alignment;
    StaticText1 = label("StaticText1", "Printer:", {14, 13, 60, 20}, A::Left);
    // The heading spans both size columns: 128 + 50 - 60 = 118 wide, from 60 to 178.
    StaticText2 = label("StaticText2", "Size", {kWidthLeft, 46, kLengthLeft + kSizeWidth - kWidthLeft, 20}, A::Center);
    StaticText3 = label("StaticText3", "Price/m", {kPriceLeft, 46, kPriceWidth, 20}, A::Center);
    StaticText4 = label("StaticText4", "Description", {kDescLeft, 46, kDescColumn, 20}, A::Center);

    // Even rows are black and white, odd rows colour, two to a sheet size. This has to agree with
    // slotOf, which reads row 5 as size 3, colour mode 2; swapping the captions alone would put
    // prices under the wrong mode.
    for (int r = 0; r < kRows; ++r) {
        const int top = kRowTop + r * kRowStep;
        rowLabel[r] = label("StaticText" + std::to_string(kRowLabel[r]), r % 2 == 0 ? "B/W" : "Color",
                            {kLabelLeft, top + 1, 44, 20}, A::Left);
        // Controls of this column share one name and are told apart by the index r.
        pwidth[r] = add<ui::Label>("pwidth", {kWidthLeft, top + 1, kSizeWidth, 20}, r);
        timesSign[r] = label("StaticText" + std::to_string(kTimesLabel[r]), "X", {kTimesLeft, top + 1, 18, 20}, A::Center);
        plength[r] = add<ui::Label>("plength", {kLengthLeft, top + 1, kSizeWidth, 20}, r);
        for (ui::Label* l : {pwidth[r], plength[r]}) {
            // Holds the place until showDigitalPaper writes the standard sheet's size.
            l->setText("8.50");
            l->setAlignment(A::Center);
            l->setTextSize(12);
        }
        paperDesc[r] = add<LimitEditField>("paperDesc", {kDescLeft, top, kDescColumn, 22}, r);
        // What the user sees is what is stored: the standards keep 40
        // characters of a description.
        paperDesc[r]->maxLength = kDescWidth;
        paperDesc[r]->setTextSize(12);
        stdpapers[r] = add<ui::TextField>("stdpapers", {kPriceLeft, top, kPriceWidth, 22}, r);
        stdpapers[r]->setFormat("###.00");
        stdpapers[r]->setTextSize(12);
    }
    // Right-aligned with the price column: 480 + 100 - 80 = 500, so the button ends at 580.
    OK = add<ui::PushButton>("OK", {kPriceLeft + kPriceWidth - 80, 436, 80, 24});
    OK->setCaption("OK");
    OK->setBold(true);
    OK->setTextSize(12);

    // The popup gets tab index 0, row r's description 1 + 2r and its price 2 + 2r, and OK 25.
    // setFocusOrder numbers the labels and bars after these.
    std::vector<ui::Control*> order = {PopupMenu1};
    for (int r = 0; r < kRows; ++r) order.insert(order.end(), {paperDesc[r], stdpapers[r]});
    order.push_back(OK);
    setFocusOrder(*this, order);

    // Assigns handlers through PopupMenu1 and OK, so both must have been created.
    bindHandlers();
}

} // namespace kb::setup
