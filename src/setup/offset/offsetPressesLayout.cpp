// The offset press window's controls: names, kinds, captions, formats and
// places, in creation order, and its keyboard order.

#include "setup/offset/offsetPresses.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Line.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "setup/SetupWindowStyle.h"

namespace kb::setup {

namespace {
// One row per value of the press shown: caption on the left, field on the right.
constexpr int kRowTop = 52, kRowStep = 30;
// Row 0 is at 52, row 8 at 52 + 8 * 30 = 292 and row 10 at 352, which ends at 374, above the
// dividing line at 410.
constexpr int rowTop(int row) { return kRowTop + row * kRowStep; }
constexpr int kCaptionLeft = 20, kCaptionWidth = 230, kFieldLeft = 260, kFieldWidth = 80, kFieldHeight = 22;
} // namespace

// Several texts set here are starting values: showPress() rewrites the captions that depend on the
// currency or on metric units, and fills the lists and fields from the records. It needs the
// controls to exist, so it can run only after this method.
void offsetPresses::layout() {
    setupWindowAttributes(*this, "Offset Press Setup", {120, 60, 457, 610});

    // A caption is 20 high and starts 1 below the row's top, which centres it on the 22 high field
    // beside it.
    auto caption = [this](const char* name, const char* text, int row) {
        auto* l = add<ui::Label>(name, {kCaptionLeft, rowTop(row) + 1, kCaptionWidth, 20});
        l->setText(text);
        return l;
    };
    auto note = [this](const char* name, const char* text, ui::Rect r) {
        auto* l = add<ui::Label>(name, r);
        l->setText(text);
        l->setTextSize(9);
        return l;
    };
    auto field = [this](const char* name, const char* format, ui::Rect r) {
        auto* f = add<SATextField>(name, r);
        f->setFormat(format);
        return f;
    };
    // Places a field in the right-hand column of a row. It captures by reference because it calls
    // the field helper above.
    auto valueField = [&](const char* name, const char* format, int row) {
        return field(name, format, {kFieldLeft, rowTop(row), kFieldWidth, kFieldHeight});
    };

    pressBtn = add<ui::PopupMenu>("pressBtn", {20, 14, 150, 22});
    // Numbers stand in until showPress() replaces them with the press names. Row n - 1 stands for
    // press n, and the count must agree with the twelve rows showPress() adds. Row 0 matches the
    // initial shownPress_.
    for (int n = 1; n <= 12; ++n) pressBtn->addRow(std::to_string(n));
    pressBtn->setListIndex(0);
    StaticText1 = add<ui::Label>("StaticText1", {182, 15, 76, 20});
    StaticText1->setText("Press name");
    pressName = add<LimitEditField>("pressName", {260, 14, 180, 22});
    // The standards file keeps 41 bytes of a press name.
    pressName->maxLength = 41;

    // These captions do a second job: savePress() passes their current text to the FieldReader
    // along with the field, so each has to describe the field on its own row.
    StaticText2 = caption("StaticText2", "Hourly rate ($/hr.)", 0);
    StaticText3 = caption("StaticText3", "1 color setup time (min)", 1);
    StaticText4 = caption("StaticText4", "Color ink washup time (min)", 2);
    StaticText5 = caption("StaticText5", "Impressions per hour", 3);
    StaticText6 = caption("StaticText6", "Close register time (min)", 4);
    StaticText7 = caption("StaticText7", "Basic setup material cost", 5);
    StaticText8 = caption("StaticText8", "Makeready sheets", 6);
    StaticText9 = caption("StaticText9", "Plate mount time (min)", 7);
    // One caption covers both width and length, and savePress() uses its text for both fields.
    StaticText10 = caption("StaticText10", "Max sheet size", 8);
    StaticText11 = caption("StaticText11", "Gripper margin", 9);
    StaticText12 = add<ui::Label>("StaticText12", {300, 452, 140, 20});
    StaticText12->setText("Ink cost");
    StaticText12->setAlignment(ui::Alignment::Center);
    StaticText13 = note("StaticText13", "per m, 10% cvg letter size 1 side", {300, 500, 140, 28});
    StaticText13->setAlignment(ui::Alignment::Center);
    StaticText14 = note("StaticText14", "per plate, close reg and difficulty factor", {kCaptionLeft, rowTop(6) + 20, 240, 14});

    pressRate = valueField("pressRate", "##.00", 0);
    pressSetup = valueField("pressSetup", "##.#", 1);
    pressWash = valueField("pressWash", "##.#", 2);
    // No decimals, since savePress() reads this speed as a whole number.
    IPH = valueField("IPH", "#####", 3);
    pressClose = valueField("pressClose", "##.#", 4);
    pressMat = valueField("pressMat", "###.00", 5);
    plateMR = valueField("plateMR", "####", 6);
    // The mount time, the sheet sizes and the gripper margin are shown and read with kScale,
    // unlike the rates above, which are plain reals.
    mountPlate = valueField("mountPlate", "##.#", 7);
    pressWidth = valueField("pressWidth", "####.##", 8);
    // Width, X and length stand edge to edge: 260 to 340, 340 to 360 and 360 to 440.
    pressLength = field("pressLength", "####.##", {360, rowTop(8), kFieldWidth, kFieldHeight});
    StaticText15 = add<ui::Label>("StaticText15", {340, rowTop(8) + 1, 20, 20});
    StaticText15->setText("X");
    StaticText15->setAlignment(ui::Alignment::Center);
    gripMargin = valueField("gripMargin", "####.##", 9);
    // Shows the cost of ink-coverage entry inkCov. With the old ink calculation on, savePress()
    // also stores this value as the shop-wide old-ink cost and as entry 0's cost.
    inkPerImp = field("inkPerImp", "####.00", {320, 476, 100, kFieldHeight});

    Rectangle1 = addBottomBar(*this);
    Rectangle2 = addRightBar(*this);

    copyRates = add<ui::PushButton>("copyRates", {20, 560, 230, 26});
    copyRates->setCaption("Copy rates of previous press");
    OK = add<ui::PushButton>("OK", {350, 560, 80, 26});
    OK->setCaption("OK");

    StaticText16 = note("StaticText16", "gripper x length", {kCaptionLeft, rowTop(8) + 20, 230, 14});
    covValue = field("covValue", "####", {215, 476, 80, kFieldHeight});
    // Starts without rows; fillInkList() adds all ten, so that a row's position is its entry
    // number. The text can be edited, and typing in it renames the entry shown.
    InkCovDesc = add<ui::ComboBox>("InkCovDesc", {20, 475, 180, 24});
    StaticText17 = add<ui::Label>("StaticText17", {20, 452, 180, 20});
    StaticText17->setText("Ink coverage description");
    StaticText18 = add<ui::Label>("StaticText18", {205, 452, 100, 20});
    StaticText18->setText("% Coverage");
    StaticText18->setAlignment(ui::Alignment::Center);
    Line1 = add<ui::Line>("Line1", {10, 410, 437, 1});
    Line1->setPoints(10, 410, 447, 410);
    // While this is checked, oldInk_Action() disables the coverage list and its percentage but
    // leaves the ink cost open for editing.
    oldInk = add<ui::CheckBox>("oldInk", {20, 420, 320, 20});
    oldInk->setCaption("old ink calc of ver 12.5 and earlier");
    // Made late but placed as row 10, directly below the gripper margin, because the row number
    // alone sets its position.
    StaticText19 = caption("StaticText19", "# of colors (printing units)", 10);
    pcolors = valueField("pcolors", "####.##", 10);
    perfecter = add<ui::CheckBox>("perfecter", {355, rowTop(10) + 1, 90, 20});
    perfecter->setCaption("Perfector");

    // Keyboard order; labels, the line and the bars take no focus.
    setKeyboardOrder(*this, {pressBtn, pressName, pressRate, pressSetup, pressWash, IPH, pressClose, pressMat, plateMR,
                             mountPlate, pressWidth, pressLength, gripMargin, pcolors, perfecter, InkCovDesc, covValue,
                             inkPerImp, copyRates, OK, oldInk});

    // Comes last, so adding rows to pressBtn and choosing one above does not reach
    // pressBtn_Change().
    bindHandlers();
}

// Connects the controls to the handlers; every control used here must already have been made.
void offsetPresses::bindHandlers() {
    pressBtn->Change = [this] { pressBtn_Change(); };
    // Returning true keeps the list closed, which is how a value that does not fit holds the user
    // on the press shown.
    pressBtn->MouseDown = [this](int x, int y) { return pressBtn_MouseDown(x, y); };
    copyRates->Action = [this] { copyRates_Action(); };
    OK->Action = [this] { OK_Action(); };
    InkCovDesc->Change = [this] { InkCovDesc_Change(); };
    // Keeps inkName_ in step with typing. InkCovDesc_Change() depends on it: by then the box shows
    // the newly chosen row's name, and the name typed for the previous entry survives only in
    // inkName_.
    InkCovDesc->TextChange = [this] { InkCovDesc_TextChange(); };
    InkCovDesc->MouseDown = [this](int x, int y) { return InkCovDesc_MouseDown(x, y); };
    oldInk->Action = [this] { oldInk_Action(); };
}

} // namespace kb::setup
