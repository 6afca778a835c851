// The printer pricing window's controls, in creation order, and its keyboard
// order: the difficulty grid row by row, the pricing methods, then the
// printer, the blank click cost, the largest sheet, "Adjust Rates" and OK.

#include "setup/digital/selectCopier.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "setup/SetupWindowStyle.h"
#include "setup/digital/digitalCommon.h"

namespace kb::setup {

namespace {
// The difficulty grid: a wide name column and three of 80 pixels.
constexpr int kGridTop = 252, kGridStep = 32;
// Cost ends at 330 and Sell starts at 345; the wider gap before 450 sets the speed reduction apart
// from the two linked price columns.
constexpr int kNameLeft = 30, kNameWidth = 200, kCostLeft = 250, kSellLeft = 345, kDdfLeft = 450, kColumn = 80;
// The upper right: blank click cost over the largest sheet, one column.
constexpr int kRightColumn = 440, kFieldWidth = 90;
} // namespace

// Creates the controls, then sets the keyboard order separately, because it differs from the
// creation order. Each group box is made before the controls that take it as parent.
// showSelectCopier and saveSelectCopier use these members without checking them, so each one must
// be set here.
void selectCopier::layout() {
    setupWindowAttributes(*this, "Select Printer/Copier", {130, 90, 570, 444});
    using A = ui::Alignment;
    auto label = [this](const char* name, const char* text, ui::Rect r, A a, double size = 12) {
        auto* l = add<ui::Label>(name, r);
        l->setText(text);
        l->setAlignment(a);
        l->setTextSize(size);
        return l;
    };

    GroupBox2 = add<ui::GroupBox>("GroupBox2", {14, 190, 540, 200});
    GroupBox2->setCaption("Difficulty Factors");
    GroupBox2->setBold(true);
    StaticText5 = label("StaticText5", "Description", {kNameLeft, 218, kNameWidth, 20}, A::Center);
    // Spans the Cost and Sell columns together: 345 + 80 - 250 = 175 pixels.
    StaticText6 = label("StaticText6", "Extra per click", {kCostLeft, 208, kSellLeft + kColumn - kCostLeft, 18}, A::Center);
    // Reaches 15 pixels past the column on both sides, so the longer caption stays centred over
    // it.
    StaticText7 = label("StaticText7", "Speed reduction %", {kDdfLeft - 15, 218, kColumn + 30, 20}, A::Center);
    StaticText8 = label("StaticText8", "Cost", {kCostLeft, 228, kColumn, 18}, A::Center, 11);
    StaticText9 = label("StaticText9", "Sell", {kSellLeft, 228, kColumn, 18}, A::Center, 11);
    for (ui::Label* l : {StaticText5, StaticText6, StaticText7, StaticText8, StaticText9}) l->setParent(GroupBox2);
    for (int j = 0; j < kGridRows; ++j) {
        // Tops run from 252 to 348; the last row ends at 370, inside the box, whose lower edge is
        // at 390. A fifth row would not fit without a taller box.
        const int top = kGridTop + j * kGridStep;
        dfName[j] = add<LimitEditField>("dfName", {kNameLeft, top, kNameWidth, 22}, j);
        // The same 40 characters to which saveSelectCopier cuts the name (kFactorNameWidth). Were
        // the limit here larger, the end of a typed name would be lost on saving.
        dfName[j]->maxLength = 40;
        dfName[j]->setLimitText(40);
        cpcDif[j] = add<SATextField>("cpcDif", {kCostLeft, top, kColumn, 22}, j);
        // Matches kCostPattern, with which the cost and sell handlers write into each other's
        // field.
        cpcDif[j]->setFormat("0.000");
        cpcDifSell[j] = add<SATextField>("cpcDifSell", {kSellLeft, top, kColumn, 22}, j);
        cpcDifSell[j]->setFormat("0.000");
        ddf[j] = add<SATextField>("ddf", {kDdfLeft, top, kColumn, 22}, j);
        ddf[j]->setFormat("##.0");
        // The list type is spelled out because the row mixes LimitEditField and SATextField
        // pointers, from which no common type would be deduced.
        for (ui::TextField* f : std::initializer_list<ui::TextField*>{dfName[j], cpcDif[j], cpcDifSell[j], ddf[j]}) {
            f->setParent(GroupBox2);
            f->setTextSize(12);
            // Row 0 is the fixed first factor.
            f->setEnabled(j > 0);
        }
    }
    // Set here because showSelectCopier fills the rows from 1 on; saveSelectCopier skips row 0 as
    // well, so this text is not stored.
    dfName[0]->setText("Regular/easy");

    GroupBox1 = add<ui::GroupBox>("GroupBox1", {20, 48, 220, 112});
    GroupBox1->setCaption("Pricing Method");
    auto radio = [this](const char* name, const char* caption, int top) {
        auto* b = add<ui::RadioButton>(name, {34, top, 196, 20});
        b->setCaption(caption);
        b->setTextSize(12);
        b->setParent(GroupBox1);
        return b;
    };
    // From top to bottom the buttons stand for pricing methods 1, 2 and 3, the numbers that
    // methodChosen stores.
    priceGridBtn = radio("priceGridBtn", "Copy price grid", 72);
    perClickBtn = radio("perClickBtn", "Cost per click", 100);
    BHRBtn = radio("BHRBtn", "Budgeted hourly rate", 128);

    // Both bars must exist before the colour call, which takes them as arguments.
    Rectangle1 = addBottomBar(*this);
    Rectangle2 = addRightBar(*this);
    setDigitalWindowColours(*this, Rectangle1, Rectangle2, 0x7A4125);
    // Stays without rows here; copierPop_Open fills it.
    copierPop = add<ui::PopupMenu>("copierPop", {262, 12, 170, 22});
    copierPop->setTextSize(12);
    StaticText1 = label("StaticText1", "Digital printer:", {150, 13, 108, 20}, A::Left);
    // Enabled and disabled by showSelectCopier along with its field, which counts only for the
    // price grid method.
    StaticText2 = label("StaticText2", "Cost per click blank", {262, 57, 170, 20}, A::Left);
    cpcOnlyBlank = add<SATextField>("cpcOnlyBlank", {kRightColumn, 56, kFieldWidth, 22});
    cpcOnlyBlank->setFormat("##.000");
    StaticText3 = label("StaticText3", "Max Sheet Size", {330, 90, 200, 20}, A::Center);
    StaticText4 = label("StaticText4", "X", {422, 115, 16, 20}, A::Center);
    // Width ends at 420 and length starts at 440, which leaves the gap for the "X".
    dwidth = add<SATextField>("dwidth", {330, 114, kFieldWidth, 22});
    dlength = add<SATextField>("dlength", {kRightColumn, 114, kFieldWidth, 22});
    for (SATextField* f : {cpcOnlyBlank, dwidth, dlength}) f->setTextSize(12);
    dwidth->setFormat("#####.00");
    dlength->setFormat("#####.00");
    // Aligned by its right edge with the fields above: 440 + 90 - 110 gives a left edge of 420.
    adjustRatesBtn = add<ui::PushButton>("adjustRatesBtn", {kRightColumn + kFieldWidth - 110, 148, 110, 24});
    adjustRatesBtn->setCaption("Adjust Rates");
    OK = add<ui::PushButton>("OK", {474, 402, 80, 24});
    OK->setCaption("OK");
    OK->setBold(true);
    for (ui::PushButton* b : {adjustRatesBtn, OK}) b->setTextSize(12);

    std::vector<ui::Control*> grid;
    // Sixteen controls, four to a row, so the control in column k of row j is at 4 * j + k.
    for (int j = 0; j < kGridRows; ++j) grid.insert(grid.end(), {dfName[j], cpcDif[j], cpcDifSell[j], ddf[j]});
    setFocusOrder(*this, grid);
    setFocusOrder(*this, {GroupBox2, GroupBox1, priceGridBtn, perClickBtn, BHRBtn, copierPop, cpcOnlyBlank, dwidth,
                          dlength, adjustRatesBtn, OK});
    // Within the grid's box, row by row.
    int tab = 0;
    // Runs after both setFocusOrder calls, so these are the indexes the grid ends up with: the
    // cost of row 1 gets 5.
    for (ui::Control* c : grid) c->setTabIndex(tab++);
    // The boxes have a place in the focus order but are no tab stops themselves.
    GroupBox2->setTabStop(false);
    GroupBox1->setTabStop(false);

    // Has to be last: it sets handlers through the grid fields, the radio buttons, the popup and
    // both push buttons, whose pointers are null until created above.
    bindHandlers();
}

} // namespace kb::setup
