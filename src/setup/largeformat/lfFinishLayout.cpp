// The large-format finishing window's controls, in creation order, and its
// keyboard order: the operation popup and its description, the basis, the
// rates row by row (cost, then sell), the set-up minutes, OK.

#include "setup/largeformat/lfFinish.h"

#include "controls/SATextField.h"
#include "controls/StoredText.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "setup/SetupFormHelpers.h"
#include "setup/SetupWindowStyle.h"

namespace kb::setup {

namespace {
constexpr std::uint32_t kBand = 0x7A4125;
constexpr std::uint32_t kReadOnlyBack = 0xD1CBCC;
constexpr const char* kFieldFormat = "###.00";
// The cost column ends at 250 + 91 = 341, which leaves 9 before the sell column at 350.
constexpr int kCostLeft = 250, kSellLeft = 350, kFieldWidth = 91, kFieldHeight = 23;
constexpr int kRowTop = 125, kRowStep = 36;

// Rows count from 0: the hourly rate is at 125, the set-up amount (row 3) at 233 and the minutes
// (row 4) at 269.
int rowTop(int row) { return kRowTop + kRowStep * row; }
} // namespace

// Runs in a fixed order: controls, then rows_, then the keyboard order, then the handlers. Each
// later part dereferences or copies pointers that the first part sets. The texts given here are
// only a start; showFin replaces those that depend on the unit or the basis.
void lfFinish::layout() {
    setupWindowAttributes(*this, "Large Format Finishing", {140, 80, 570, 398});

    Rectangle3 = add<ui::Rectangle>("Rectangle3", {20, 55, 530, 40});
    Rectangle3->setFillColor(ui::Color::rgb(0xD1CBCC));
    Rectangle3->setBorderColor(ui::Color::rgb(0xE5DFE2));
    Rectangle3->setBorderWidth(1);
    GroupBox1 = add<ui::GroupBox>("GroupBox1", {25, 58, 520, 34});
    // The box sits in the rectangle and the two buttons sit in the box, yet the positions of all
    // of them are measured from the window: the box at 25, 58 falls inside the rectangle that
    // starts at 20, 55.
    GroupBox1->setParent(Rectangle3);
    perSqFt = add<ui::RadioButton>("perSqFt", {35, 65, 200, 20});
    perSqFt->setCaption("Based on per sq. Ft.");
    // Agrees with the initial whichBase, kPerArea, until showFin sets the basis of the operation
    // shown.
    perSqFt->setValue(true);
    basedEach = add<ui::RadioButton>("basedEach", {250, 65, 280, 20});
    basedEach->setCaption("Based on each (eyelet, wind slit etc.)");
    for (ui::RadioButton* b : {perSqFt, basedEach}) b->setParent(GroupBox1);
    Rectangle1 = addBand(*this, "Rectangle1", {0, 393, 570, 5}, kBand);
    Rectangle2 = addBand(*this, "Rectangle2", {565, 0, 5, 398}, kBand);
    // Right-aligned with the sell column: 350 + 91 - 80 puts the left edge at 361 and the right
    // edge at 441.
    OK = add<ui::PushButton>("OK", {kSellLeft + kFieldWidth - 80, 345, 80, 20});
    OK->setCaption("OK");
    OK->setBold(true);

    auto cost = [&](const char* name, int row) {
        auto* f = add<SATextField>(name, {kCostLeft, rowTop(row), kFieldWidth, kFieldHeight});
        f->setFormat(kFieldFormat);
        return f;
    };
    // The sells are plain text fields, unlike the costs, so they need the GotFocus handler set
    // below to select their text on entry.
    auto sell = [&](const char* name, int row) {
        auto* f = add<ui::TextField>(name, {kSellLeft, rowTop(row), kFieldWidth, kFieldHeight});
        f->setFormat(kFieldFormat);
        return f;
    };
    auto label = [&](const char* name, const char* text, int row) {
        return addCaption(*this, name, text, {20, rowTop(row) + 2, 220, 20});
    };
    costHourly = cost("costHourly", 0);
    sellHourly = sell("sellHourly", 0);
    StaticText1 = label("StaticText1", "Hourly rate", 0);
    costLaborSq = cost("costLaborSq", 1);
    sellLaborSq = sell("sellLaborSq", 1);
    baseText = label("baseText", "$/sq. foot (exclude material)", 1);
    costMat = cost("costMat", 2);
    sellMat = sell("sellMat", 2);
    staticMat = label("staticMat", "Material per sq. Foot", 2);
    // The headings stand 20 above the first row, at 105 to 121, clear of the basis rectangle that
    // ends at 95.
    StaticText4 = addCaption(*this, "StaticText4", "Cost", {kCostLeft, rowTop(0) - 20, kFieldWidth, 16});
    StaticText5 = addCaption(*this, "StaticText5", "Sell", {kSellLeft, rowTop(0) - 20, kFieldWidth, 16});
    for (ui::Label* l : {StaticText4, StaticText5}) {
        l->setAlignment(ui::Alignment::Center);
        l->setTextSize(11);
    }
    StaticText6 = addCaption(*this, "StaticText6", "FInishing Desc.", {20, 21, 110, 20});
    finishname = add<StoredTextField>("finishname", {155, 19, 322, 22});
    finishname->setLimitText(kNameWidth);
    finishDescPop = add<ui::PopupMenu>("finishDescPop", {135, 19, 19, 22});
    finishDescPop->setArrowOnly(true);
    costSetup = cost("costSetup", 3);
    sellSetup = sell("sellSetup", 3);
    StaticText7 = label("StaticText7", "Setup (fixed amount)", 3);
    // Read-only because calcSell derives it from the hourly rate and the set-up cost. It takes the
    // cost column of row 4 but is no part of rows_: it has no sell and nothing is stored from it.
    setupMin = add<ui::TextField>("setupMin", {kCostLeft, rowTop(4), kFieldWidth, kFieldHeight});
    setupMin->setFormat(kFieldFormat);
    setupMin->setReadOnly(true);
    setupMin->setBackColor(ui::Color::rgb(kReadOnlyBack));
    setupMin->setHasBackColor(true);
    StaticText8 = label("StaticText8", "Setup time (minutes)", 4);
    StaticText9 = addCaption(*this, "StaticText9", "calc. based on hourly rate and setup charge",
                             {kSellLeft, rowTop(4) - 2, 190, 30});
    StaticText9->setTextSize(11);
    StaticText9->setMultiline(true);

    // The order of these calls fixes the row numbers: 0 hourly, 1 labour, 2 material, 3 set-up.
    // The LostFocus handlers below pass the same numbers, so both lists must change together.
    rows_.add(*costHourly, *sellHourly, "####.00");
    rows_.add(*costLaborSq, *sellLaborSq, "####.00");
    rows_.add(*costMat, *sellMat, "####.00");
    rows_.add(*costSetup, *sellSetup, "####.00");

    setKeyboardOrder(*this, {finishDescPop, finishname, perSqFt, basedEach, costHourly, sellHourly, costLaborSq,
                             sellLaborSq, costMat, sellMat, costSetup, sellSetup, setupMin, OK});
    // The basis box (which takes no focus itself) follows the description,
    // its buttons inside it.
    Rectangle3->setTabIndex(perSqFt->tabIndex());

    perSqFt->Action = [this] { perSqFt_Action(); };
    basedEach->Action = [this] { basedEach_Action(); };
    OK->Action = [this] { OK_Action(); };
    int row = 0;
    for (ui::TextField* s : {sellHourly, sellLaborSq, sellMat, sellSetup}) {
        // row is captured by value, so each handler keeps the number it had in its own pass;
        // sellMat, for instance, keeps 2. Captured by reference, it would refer to a local that is
        // gone once layout returns.
        s->LostFocus = [this, row] { sell_LostFocus(row); };
        s->GotFocus = [this, s] { sell_GotFocus(*s); };
        ++row;
    }
    // The four costs share one handler, since a change in one recalculates all the sells and the
    // minutes. It does nothing while showFin fills the fields.
    for (SATextField* c : {costHourly, costLaborSq, costMat, costSetup}) c->TextChange = [this] { cost_TextChange(); };
    finishDescPop->Change = [this] { finishDescPop_Change(); };
    // True, which means that the operation shown could not be stored, keeps the list closed.
    finishDescPop->MouseDown = [this](int x, int y) { return finishDescPop_MouseDown(x, y); };
}

} // namespace kb::setup
