// The offset press window: what it shows and stores, at which offsets of the
// standards file; paging between presses; the ink-coverage entries and the
// old ink calculation; copying the press above; values out of range.

#include "setup/SetupTestSupport.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "controls/cursorBevBtn.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "setup/SetupMain.h"
#include "setup/offset/offsetPresses.h"
#include "support/ControlInventory.h"

namespace kbtest {
namespace {

using kb::setup::offsetPresses;

// Offsets in the standards file.
constexpr std::size_t kStd = 0, kDig = 5168, kExtra = 271732;

// The presses are counted differently in memory: app.std and app.extraStds take 0 for press 1,
// while app.dig and the name table take 1. The fixture gives each press its own values, so a
// number read from the wrong slot shows up: press 1 has rate 50, 5000 impressions and width 10000,
// press 2 has 51, 5001 and 10001.
class OffsetPressesTest : public SetupTest {
protected:
    // The app has to be started before its standards can be filled. The values go into memory
    // first and are then saved, so the file and memory agree when a test takes its first copy of
    // the bytes.
    void SetUp() override {
        startApp();
        for (int p = 1; p <= 12; ++p) app.mitem(2, p) = "Press " + std::to_string(p);
        for (int i = 0; i < 12; ++i) {
            app.std.set_pressRate(i, 50.0 + i);
            app.std.set_IPH(i, 5000 + i);
            app.dig.set_pressWidth(i + 1, 10000 + i);
            app.extraStds.set_pressColors(i, 2);
        }
        for (int k = 0; k < 10; ++k) {
            // Entry 3 gets an empty name on purpose, to show that the list keeps a row for it and
            // the later entries do not move up.
            app.extraStds.set_inkCovName(k, k == 3 ? "" : "Coverage " + std::to_string(k));
            app.extraStds.set_inkCovPercent(k, 10.0 * k);
            app.std.set_inkCost(k, 1.5 + k);
        }
        saveStandards();
    }

    // Goes through the button of the setup main window, as a user would, so the window comes up
    // filled. The cast checks that the front window really is the press window. The reference is
    // still used after OK or the close box, to ask isOpen(), and a later call returns a further
    // window.
    offsetPresses& open() {
        drv.click(*kb::setup::SetupMainInstance().PressRates);
        auto* w = dynamic_cast<offsetPresses*>(&drv.front());
        EXPECT_NE(w, nullptr);
        return *w;
    }
};

// Builds the window without filling it, which is why the fields are empty and the ink list has no
// rows, while the press menu already has its twelve. Creation order and keyboard order are checked
// apart, because they differ: oldInk is created before pcolors but comes last for the Tab key.
TEST_F(OffsetPressesTest, InventoryAndKeyboardOrder) {
    offsetPresses& w = app.openNew<offsetPresses>();  // as created, before showPress
    EXPECT_EQ(w.title(), "Offset Press Setup");
    EXPECT_EQ(w.width(), 457);
    EXPECT_EQ(w.height(), 610);
    EXPECT_FALSE(w.resizable());
    EXPECT_TRUE(w.hasCloseBox());
    EXPECT_EQ(w.defaultButton(), nullptr);
    EXPECT_EQ(w.cancelButton(), nullptr);
    ASSERT_EQ(w.pressBtn->listCount(), 12);
    EXPECT_EQ(w.pressBtn->text(), "1");
    EXPECT_EQ(w.InkCovDesc->listCount(), 0);
    EXPECT_EQ(w.pressRate->text(), "");
    EXPECT_FALSE(w.oldInk->value());
    EXPECT_FALSE(w.perfecter->value());

    using K = kb::ui::ControlKind;
    // Listed in creation order, which the loop below relies on. The two rectangles are the rows
    // with a position and size: they are the 5 pixel strips along the bottom (605 + 5 = 610, the
    // height) and the right edge (452 + 5 = 457, the width).
    const std::vector<ControlSpec> table = {
        {"pressBtn", K::PopupMenu},
        {"StaticText1", K::Label, "Press name"},
        {"pressName", K::TextField},
        {"StaticText2", K::Label, "Hourly rate ($/hr.)"},
        {"StaticText3", K::Label, "1 color setup time (min)"},
        {"StaticText4", K::Label, "Color ink washup time (min)"},
        {"StaticText5", K::Label, "Impressions per hour"},
        {"StaticText6", K::Label, "Close register time (min)"},
        {"StaticText7", K::Label, "Basic setup material cost"},
        {"StaticText8", K::Label, "Makeready sheets"},
        {"StaticText9", K::Label, "Plate mount time (min)"},
        {"StaticText10", K::Label, "Max sheet size"},
        {"StaticText11", K::Label, "Gripper margin"},
        {"StaticText12", K::Label, "Ink cost"},
        {"StaticText13", K::Label, "per m, 10% cvg letter size 1 side"},
        {"StaticText14", K::Label, "per plate, close reg and difficulty factor"},
        {"pressRate", K::TextField},
        {"pressSetup", K::TextField},
        {"pressWash", K::TextField},
        {"IPH", K::TextField},
        {"pressClose", K::TextField},
        {"pressMat", K::TextField},
        {"plateMR", K::TextField},
        {"mountPlate", K::TextField},
        {"pressWidth", K::TextField},
        {"pressLength", K::TextField},
        {"StaticText15", K::Label, "X"},
        {"gripMargin", K::TextField},
        {"inkPerImp", K::TextField},
        {"Rectangle1", K::Rectangle, std::nullopt, 0, 605, 457, 5},
        {"Rectangle2", K::Rectangle, std::nullopt, 452, 0, 5, 610},
        {"copyRates", K::PushButton, "Copy rates of previous press"},
        {"OK", K::PushButton, "OK"},
        {"StaticText16", K::Label, "gripper x length"},
        {"covValue", K::TextField},
        {"InkCovDesc", K::ComboBox},
        {"StaticText17", K::Label, "Ink coverage description"},
        {"StaticText18", K::Label, "% Coverage"},
        {"Line1", K::Line},
        {"oldInk", K::CheckBox, "old ink calc of ver 12.5 and earlier"},
        {"StaticText19", K::Label, "# of colors (printing units)"},
        {"pcolors", K::TextField},
        {"perfecter", K::CheckBox, "Perfector"},
    };
    expectInventory(w, table);
    // An assertion that stops the test, since the loop after it indexes the controls by the
    // table's positions.
    ASSERT_EQ(w.controls().size(), 43u);
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(w.controls()[i]->name(), table[i].name) << "creation order";
    expectTabOrder(w, {"pressBtn", "pressName", "pressRate", "pressSetup", "pressWash", "IPH", "pressClose", "pressMat",
                       "plateMR", "mountPlate", "pressWidth", "pressLength", "gripMargin", "pcolors", "perfecter",
                       "InkCovDesc", "covValue", "inkPerImp", "copyRates", "OK", "oldInk"});
    // The pattern decides what a test may expect as text. "##.00" pads to two decimals, so 50
    // shows as 50.00, while "####.##" pads nothing and leaves the bare point, so 20 shows as
    // "20.".
    const std::pair<kb::ui::TextField*, const char*> formats[] = {
        {w.pressRate, "##.00"}, {w.pressSetup, "##.#"}, {w.pressWash, "##.#"},      {w.IPH, "#####"},
        {w.pressClose, "##.#"}, {w.pressMat, "###.00"}, {w.plateMR, "####"},        {w.mountPlate, "##.#"},
        {w.pressWidth, "####.##"}, {w.pressLength, "####.##"}, {w.gripMargin, "####.##"}, {w.pcolors, "####.##"},
        {w.covValue, "####"},   {w.inkPerImp, "####.00"}};
    for (const auto& [f, format] : formats) EXPECT_EQ(f->format(), format) << f->name();

    // Return in a field presses no button.
    w.showPress();
    // Taken after showPress, so the comparison covers the Return key alone. Had Return reached OK,
    // the window would have closed.
    const std::string before = h.stdsBytes();
    drv.focus(*w.pressRate);
    drv.key("\r");
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(h.stdsBytes(), before);
}

// The menu index is 0 for press 1, so list(11) is the twelfth press. Sizes are held as whole
// five-hundredths, and the window divides by 500 to show them.
TEST_F(OffsetPressesTest, ShowsPressOneFirstWithScaledSizesAndAllTenInkRows) {
    offsetPresses& w = open();
    EXPECT_EQ(w.pressBtn->listIndex(), 0);
    EXPECT_EQ(w.pressBtn->list(11), "Press 12");
    EXPECT_EQ(w.pressName->text(), "Press 1");
    EXPECT_EQ(w.pressRate->text(), "50.00");
    EXPECT_EQ(w.IPH->text(), "5000");
    EXPECT_EQ(w.pressWidth->text(), "20.") << "10000 / 500, through its pattern";
    // Stops here if rows are missing, because rows 3 and 9 are read next.
    ASSERT_EQ(w.InkCovDesc->listCount(), 10);
    EXPECT_EQ(w.InkCovDesc->list(3), "") << "an empty name keeps its row";
    EXPECT_EQ(w.InkCovDesc->list(9), "Coverage 9");
    EXPECT_EQ(w.InkCovDesc->text(), "Coverage 0");
    EXPECT_EQ(w.inkPerImp->text(), "1.50");
    // These captions were created without a unit. Filling the window adds the currency sign or the
    // unit of length, so the texts differ from those in the inventory.
    EXPECT_EQ(w.StaticText7->text(), "Basic setup material cost ($)");
    EXPECT_EQ(w.StaticText12->text(), "Ink cost ($)");
    EXPECT_EQ(w.StaticText11->text(), "Gripper margin (in.)");
}

// OK without edits, even after the display patterns rewrote every field as
// the focus passed through, writes the file byte for byte as it was.
TEST_F(OffsetPressesTest, OkWithoutEditsKeepsEveryByte) {
    // Values that their display patterns cannot carry. The rate 12.3456789 shows as 12.35, and a
    // gripper margin of 6173 is 12.346 and also shows as 12.35, which would come back as 6175 if
    // the shown text were stored. Index 0 in std and index 1 in dig are both press 1.
    app.std.set_pressRate(0, 12.3456789);
    app.std.set_pressMat(0, 0.025);
    app.dig.set_gripMargin(1, 6173);
    app.std.set_inkCost(0, 2.0 / 3.0);
    saveStandards();
    const std::string before = h.stdsBytes();
    // The first pass stores fields that never had the focus, the second stores fields whose text
    // the patterns have rewritten. Both must leave the same bytes, so one copy taken beforehand
    // serves for the two.
    for (bool tabThrough : {false, true}) {
        SCOPED_TRACE(tabThrough ? "tabbed through" : "untouched");
        offsetPresses& w = open();
        if (tabThrough) {
            drv.focus(*w.pressName);
            // The keyboard order has 21 stops and pressName is the second, so twenty tabs lead
            // through the others and round to the press menu.
            for (int i = 0; i < 20; ++i) drv.tab();
            EXPECT_EQ(w.pressRate->text(), "12.35") << "the pattern shows two decimals";
        }
        drv.click(*w.OK);
        EXPECT_FALSE(w.isOpen());
        EXPECT_EQ(h.stdsBytes(), before);
        // Memory is checked as well as the file, since rounding there would reach the file at a
        // later OK.
        EXPECT_DOUBLE_EQ(app.std.pressRate(0), 12.3456789);
    }
}

TEST_F(OffsetPressesTest, TypedValuesAreStoredScaledAtTheirOffsets) {
    offsetPresses& w = open();
    enter(*w.pressRate, "12,5");     // a group sign: 125
    enter(*w.IPH, "1,500");
    enter(*w.pressClose, "abc");     // no number: 0
    enter(*w.pressMat, "3.25");
    enter(*w.pcolors, "4.9");        // fraction dropped
    enter(*w.mountPlate, "0.001");   // 0.5: half rounds up
    enter(*w.pressWidth, "12.5");
    enter(*w.pressLength, "2.01");   // exact decimal: 1005, not 1004
    enter(*w.gripMargin, "12.3456"); // 6172.8 rounds to 6173
    drv.click(*w.perfecter);
    drv.click(*w.OK);
    // A refused value would leave the window open and the file unwritten, so the offsets below
    // would say nothing.
    ASSERT_FALSE(w.isOpen());

    const std::string img = h.stdsBytes();
    // The arrays in the first block start with press 1, so no index is added: the rate of press 2
    // would lie 8 bytes on, at 1426.
    EXPECT_DOUBLE_EQ(doubleAt(img, kStd + 1418), 125.0);
    EXPECT_EQ(int32At(img, kStd + 1706), 1500);
    EXPECT_DOUBLE_EQ(doubleAt(img, kStd + 1754), 0.0);
    EXPECT_DOUBLE_EQ(doubleAt(img, kStd + 1850), 3.25);
    EXPECT_EQ(int32At(img, kExtra + 15749), 4);
    EXPECT_EQ(img.at(kExtra + 15801), 1) << "perfector";
    // These arrays keep an element 0 ahead of press 1, hence the 4 added for one Int32. With
    // thirteen elements each takes 52 bytes, which is the step from 7300 to 7352, 7404 and 7456.
    // Adding 8 reaches press 2.
    EXPECT_EQ(int32At(img, kDig + 7300 + 4), 1);
    EXPECT_EQ(int32At(img, kDig + 7352 + 4), 6250);
    EXPECT_EQ(int32At(img, kDig + 7404 + 4), 1005);
    EXPECT_EQ(int32At(img, kDig + 7456 + 4), 6173);
    EXPECT_EQ(int32At(img, kDig + 7352 + 8), 10001) << "press 2 untouched";

    offsetPresses& again = open();
    EXPECT_EQ(again.gripMargin->text(), "12.35") << "12.346 through its pattern";
    EXPECT_EQ(again.pressWidth->text(), "12.5");
}

// A name slot is 42 bytes: one length byte and room for 41 characters. "Speedmaster" has 11, so
// the slot begins with 0x0B and the 12 bytes read are the length and the text.
TEST_F(OffsetPressesTest, PressNameGoesIntoTheNameTableWithinItsSlot) {
    offsetPresses& w = open();
    enter(*w.pressName, "Speedmaster");
    drv.click(*w.OK);
    std::string img = h.stdsBytes();
    EXPECT_EQ(img.substr(mitemOffset(2, 1), 12), "\x0BSpeedmaster");

    // Typing stops at the slot's 41 characters; a longer name pasted in is
    // cut to them, and nothing else of the file changes.
    const std::string before = img;
    offsetPresses& v = open();
    enter(*v.pressName, std::string(45, 'x'));
    EXPECT_EQ(v.pressName->text(), std::string(41, 'x'));
    // Emptied first, so that the 50 characters counted below are the pasted ones alone. Pasting
    // gets past the typing limit, which leaves the cut to be made when the name is stored.
    v.pressName->setText("");
    drv.paste(std::string(50, 'N'));
    EXPECT_EQ(v.pressName->text().size(), 50u);
    drv.click(*v.OK);
    EXPECT_EQ(app.mitem(2, 1), std::string(41, 'N'));
    img = h.stdsBytes();
    ASSERT_EQ(img.size(), before.size());
    const std::size_t slot = mitemOffset(2, 1);
    EXPECT_EQ(static_cast<unsigned char>(img[slot]), 41);
    EXPECT_EQ(img.substr(slot + 1, 41), std::string(41, 'N'));
    // Together with the next check this covers the whole file except the slot: the bytes before
    // it, and those from 42 on, after the length byte and 41 characters.
    EXPECT_EQ(img.substr(0, slot), before.substr(0, slot));
    EXPECT_EQ(img.substr(slot + 42), before.substr(slot + 42));
}

// The shown press is stored under its own number before another shows,
// whichever way the choice changed; only OK writes the file.
TEST_F(OffsetPressesTest, PagingStoresInMemoryAndOkWritesTheFile) {
    const std::string before = h.stdsBytes();
    offsetPresses& w = open();
    enter(*w.pressRate, "20");
    // By the time the choice arrives the menu may already name the new press, so the fields have
    // to be stored under the number of the press they show: 20 must land in press 1, not in press
    // 2.
    drv.choose(*w.pressBtn, 1);  // the mouse: MouseDown, then the choice
    EXPECT_DOUBLE_EQ(app.std.pressRate(0), 20.0);
    EXPECT_EQ(w.pressName->text(), "Press 2");
    enter(*w.pressRate, "30");
    // Without a mouse press the change of the index is the only signal, so it must store the shown
    // press by itself. shownPress() counts from 0, so 2 is press 3.
    w.pressBtn->setListIndex(2);  // the keyboard or the wheel: no MouseDown
    EXPECT_DOUBLE_EQ(app.std.pressRate(1), 30.0);
    EXPECT_EQ(w.shownPress(), 2);
    EXPECT_EQ(h.stdsBytes(), before) << "paging writes nothing";

    enter(*w.pressRate, "99");
    // The close box drops the 99 typed for press 3, which keeps its 50 + 2. The rates already
    // stored by paging, 20 and 30, stay in memory, and the OK further down writes them.
    drv.closeBox(w);
    EXPECT_DOUBLE_EQ(app.std.pressRate(2), 52.0) << "the close box stores nothing shown";
    EXPECT_EQ(h.stdsBytes(), before);

    offsetPresses& again = open();
    EXPECT_EQ(again.pressName->text(), "Press 3") << "opens on the press chosen last";
    drv.click(*again.OK);
    const std::string img = h.stdsBytes();
    EXPECT_DOUBLE_EQ(doubleAt(img, kStd + 1418), 20.0);
    EXPECT_DOUBLE_EQ(doubleAt(img, kStd + 1418 + 8), 30.0);
}

// Both windows share app.curPress, and the one used last sets it. Window a still shows press 1
// while curPress is 2, so it must store by its own shown press: going by curPress would put 44
// into press 3.
TEST_F(OffsetPressesTest, TwoWindowsNeverWriteIntoEachOthersPress) {
    offsetPresses& a = open();
    offsetPresses& b = open();
    drv.choose(*b.pressBtn, 2);
    EXPECT_EQ(app.curPress, 2);
    enter(*a.pressRate, "44");
    drv.click(*a.OK);
    EXPECT_DOUBLE_EQ(app.std.pressRate(0), 44.0);
    EXPECT_DOUBLE_EQ(app.std.pressRate(2), 52.0);
    drv.click(*b.OK);
    EXPECT_DOUBLE_EQ(app.std.pressRate(0), 44.0) << "b stores press 3 only";
}

// The steps build on each other through the standards in memory, and the flag is set back to 0 by
// hand before the second window. With the calculation on, the name and percentage are disabled and
// the cost stays open for typing.
TEST_F(OffsetPressesTest, OldInkCalculation) {
    // Showing while it is on makes entry 0's cost the old-ink cost.
    app.std.set_oldInk(1.0f);
    app.std.set_inkPerImp(3.25);
    app.std.set_inkCost(0, 2.0);
    offsetPresses& w = open();
    EXPECT_DOUBLE_EQ(app.std.inkCost(0), 3.25);
    EXPECT_EQ(w.inkPerImp->text(), "3.25");
    EXPECT_TRUE(w.oldInk->value());
    EXPECT_FALSE(w.InkCovDesc->enabled());
    EXPECT_FALSE(w.covValue->enabled());
    EXPECT_TRUE(w.inkPerImp->enabled());
    drv.click(*w.oldInk);
    EXPECT_TRUE(w.InkCovDesc->enabled());
    EXPECT_TRUE(w.covValue->enabled());
    drv.closeBox(w);

    // Ticked with entry 4 chosen: the typed cost goes to entry 4, entry 0
    // and the old-ink cost.
    app.std.set_oldInk(0.0f);
    offsetPresses& v = open();
    // Entry 4 costs 1.5 + 4 = 5.50. Choosing it before ticking the box makes the entry shown
    // differ from entry 0, so the three places the cost goes to can be told apart.
    drv.choose(*v.InkCovDesc, 4);
    EXPECT_EQ(v.inkPerImp->text(), "5.50");
    drv.click(*v.oldInk);
    enter(*v.inkPerImp, "3.5");
    drv.click(*v.OK);
    EXPECT_DOUBLE_EQ(app.std.inkCost(4), 3.5);
    EXPECT_DOUBLE_EQ(app.std.inkCost(0), 3.5);
    EXPECT_DOUBLE_EQ(app.std.inkPerImp(), 3.5);
    EXPECT_FLOAT_EQ(app.std.oldInk(), 1.0f);

    // Unticked: off, and the old-ink cost keeps its value whatever is typed.
    offsetPresses& u = open();
    drv.click(*u.oldInk);
    enter(*u.inkPerImp, "9");
    drv.click(*u.OK);
    EXPECT_FLOAT_EQ(app.std.oldInk(), 0.0f);
    EXPECT_DOUBLE_EQ(app.std.inkPerImp(), 3.5);
    EXPECT_DOUBLE_EQ(app.std.inkCost(0), 9.0);
}

// The box takes 35 typed characters, so the limit of 30 is applied on storing. inkCov tells which
// entry the fields belong to, and it has to move on only after the old entry has been stored.
TEST_F(OffsetPressesTest, InkCoverageNames) {
    offsetPresses& w = open();
    // A typed name reaches the entry at the next press on the box, cut to
    // its 30-byte field.
    w.InkCovDesc->setText("");
    drv.focus(*w.InkCovDesc);
    drv.type(std::string(35, 'c'));
    enter(*w.covValue, "15");
    drv.choose(*w.InkCovDesc, 1);
    EXPECT_EQ(app.extraStds.inkCovName(0), std::string(30, 'c'));
    EXPECT_EQ(app.extraStds.inkCovNameLen(0), 30);
    EXPECT_DOUBLE_EQ(app.extraStds.inkCovPercent(0), 15.0);
    EXPECT_EQ(w.InkCovDesc->list(0), std::string(30, 'c'));
    EXPECT_EQ(w.covValue->text(), "10") << "entry 1 shown";
    EXPECT_EQ(w.inkCov, 1);

    // A name typed for entry 1, then the keyboard moves to entry 2: entry 1
    // is stored first; coming back shows the stored name.
    w.InkCovDesc->setText("Heavy");
    // No mouse press comes before this change, and the box then shows entry 2, so "Heavy" must be
    // filed under entry 1 as part of the change.
    w.InkCovDesc->setListIndex(2);
    EXPECT_EQ(app.extraStds.inkCovName(1), "Heavy");
    EXPECT_EQ(w.inkCov, 2);
    w.InkCovDesc->setListIndex(1);
    EXPECT_EQ(w.InkCovDesc->text(), "Heavy");

    // An empty name stores an empty name; OK writes the entry it shows.
    w.InkCovDesc->setText("");
    drv.click(*w.OK);
    const std::string img = h.stdsBytes();
    // The name lengths lie one byte per entry from 11450, so entry 1 is one byte on. Entry 0 still
    // has the 30 stored when the box moved off it.
    EXPECT_EQ(img.at(kExtra + 11450 + 1), 0) << "entry 1's length byte";
    EXPECT_EQ(static_cast<unsigned char>(img.at(kExtra + 11450)), 30);
}

// Index 3 in std and index 4 in dig both mean press 4, the press above the one chosen below.
// Copying fills the fields and stores nothing; the values reach press 5 through the usual storing
// on paging or OK.
TEST_F(OffsetPressesTest, CopyRatesOfPreviousPress) {
    app.std.set_inkPerImp(7.25);
    app.std.set_plateMR(3, 125);
    app.dig.set_mountPlate(4, 2500);
    offsetPresses& w = open();
    const std::string shownRate = w.pressRate->text();
    drv.click(*w.copyRates);
    EXPECT_EQ(w.pressRate->text(), shownRate) << "press 1 has no press above";

    drv.choose(*w.pressBtn, 4);
    enter(*w.pcolors, "6");
    drv.click(*w.copyRates);
    EXPECT_EQ(w.pressRate->text(), "53.00");
    EXPECT_EQ(w.IPH->text(), "5003");
    EXPECT_EQ(w.plateMR->text(), "125");
    EXPECT_EQ(w.mountPlate->text(), "5.");
    // Press 4 holds 10003, which is 20.006 and shows as 20.01. The mount time of 2500 above it is
    // exactly 5 and shows with the bare point.
    EXPECT_EQ(w.pressWidth->text(), "20.01");
    EXPECT_EQ(w.pressName->text(), "Press 5") << "name, colours and ink are not copied";
    EXPECT_EQ(w.pcolors->text(), "6");
    EXPECT_EQ(w.inkPerImp->text(), "1.50") << "the shop's ink entry stays unless the old ink calculation is on";
    drv.closeBox(w);
    EXPECT_DOUBLE_EQ(app.std.pressRate(4), 54.0) << "the close box stores nothing of the copy";

    // The window opens on press 5, the press chosen last, so copying takes press 4 without another
    // choice.
    offsetPresses& v = open();
    drv.click(*v.copyRates);
    drv.choose(*v.pressBtn, 0);  // the mouse press stores the copy as press 5
    EXPECT_DOUBLE_EQ(app.std.pressRate(4), 53.0);
    EXPECT_EQ(app.dig.mountPlate(5), 2500);
    EXPECT_DOUBLE_EQ(app.std.inkCost(0), 1.5) << "entry 0's cost untouched";

    // With the old ink calculation on, its cost is copied.
    drv.choose(*v.pressBtn, 4);
    drv.click(*v.oldInk);
    drv.click(*v.copyRates);
    // 7.25 is the old-ink cost set at the start. It is one value for the shop, so it comes from
    // there and not from press 4.
    EXPECT_EQ(v.inkPerImp->text(), "7.25");
}

// The largest Int32 is 2147483647, and divided by 500 that gives 4294967.29, so 4294967 is the
// last size accepted. It is stored as 2147483500. The impressions per hour are not scaled and may
// go up to 2147483647 itself.
TEST_F(OffsetPressesTest, ValuesBeyondAFieldsRangeAreRefused) {
    const std::string before = h.stdsBytes();
    offsetPresses& w = open();
    // A valid entry ahead of the bad one. It must not be stored either, so the fields have to be
    // checked before the first is written.
    enter(*w.pressRate, "77");
    enter(*w.pressWidth, "5000000");  // 2,500,000,000 does not fit an Int32
    backend.dialogs.expectMsgBox("\"5000000\" is out of range for Max sheet size (in.). Please enter a number from -4294967 to 4294967.");
    drv.click(*w.OK);
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(w.focus(), w.pressWidth);
    EXPECT_DOUBLE_EQ(app.std.pressRate(0), 50.0) << "nothing half-stored";
    EXPECT_EQ(h.stdsBytes(), before);

    // Nor does another press show.
    backend.dialogs.expectMsgBox("is out of range for Max sheet size");
    // A refused store must also stop the change of press, or the fields would be refilled and the
    // user's entries lost. One message is expected for the mouse press and the choice together.
    drv.choose(*w.pressBtn, 3);
    EXPECT_EQ(w.shownPress(), 0);
    backend.dialogs.expectMsgBox("is out of range for Max sheet size");
    w.pressBtn->setListIndex(3);
    EXPECT_EQ(w.shownPress(), 0);
    // The menu had already moved to 3, so it must be put back. Otherwise it would name one press
    // while the fields show another.
    EXPECT_EQ(w.pressBtn->listIndex(), 0);
    EXPECT_EQ(w.pressWidth->text(), "5000000") << "the user's entries stay";

    enter(*w.IPH, "3000000000");
    // The width is put right first, so the message that follows can only be about the impressions.
    enter(*w.pressWidth, "4294967");
    backend.dialogs.expectMsgBox("\"3000000000\" is out of range for Impressions per hour");
    drv.click(*w.OK);
    enter(*w.IPH, "2147483647");
    drv.click(*w.OK);
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(app.std.IPH(0), 2147483647);
    EXPECT_EQ(app.dig.pressWidth(1), 2147483500);
}

} // namespace
} // namespace kbtest
