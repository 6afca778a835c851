// The offset difficulty factors and press preparation windows, and the
// print of the front window.

#include "setup/SetupTestSupport.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "controls/cursorBevBtn.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextField.h"
#include "setup/SetupMain.h"
#include "setup/offset/difficulty.h"
#include "setup/offset/offsetPresses.h"
#include "setup/offset/pressprep.h"
#include "support/ControlInventory.h"

namespace kbtest {
namespace {

using kb::setup::difficulty;
using kb::setup::pressprep;

// Gives each test a started app with known offset standards, already saved, so that a test can
// compare memory (`app.std`, `app.mitem`) with the file image from `h.stdsBytes()`. The windows
// are opened through the buttons of the setup main window, as a user would open them.
class DifficultyPrepTest : public SetupTest {
protected:
    void SetUp() override {
        startApp();
        // Slot 0 of item 12 is not one of the six descriptions, which sit in slots 1 to 6. The odd
        // text lets a test notice if OK overwrites it.
        app.mitem(12, 0) = "not a preset";
        for (int i = 0; i < 6; ++i) {
            app.mitem(12, i + 1) = "Level " + std::to_string(i + 1);
            // The factors run 1.0, 1.125, 1.25 up to 1.625. The index is 0-based here but 1-based
            // in `mitem`, so factor 2 belongs to "Level 3".
            app.std.set_presetdf(i, 1.0 + 0.125 * i);
        }
        // Press 4 gets an empty name to show that a nameless press still keeps its row in the
        // popup.
        for (int p = 1; p <= 12; ++p) app.mitem(2, p) = p == 4 ? "" : "Press " + std::to_string(p);
        for (int i = 0; i < 12; ++i) {
            app.std.set_stripMat(i, 1.0 + i);
            app.std.set_plateTime(i, 10.0 + i);
            // Nine digits are more than a field shows, so a value rebuilt from displayed text
            // would differ from the stored one.
            app.std.set_ctpTim(i, 0.333333333 * (i + 1));
            // Type 0 is conventional metal and 1 is direct, so presses 1, 3, 5 are metal and 2, 4,
            // 6 direct.
            app.std.set_plateType(i, i % 2);
        }
        // Must come after all the values above: tests take the saved bytes as their baseline and
        // expect an unedited OK to reproduce them.
        saveStandards();
    }
    // Clicks the button and takes the window that is then in front; the cast checks that it is of
    // the expected type.
    template <class W>
    W& openBy(kb::cursorBevBtn* button) {
        drv.click(*button);
        auto* w = dynamic_cast<W*>(&drv.front());
        EXPECT_NE(w, nullptr);
        return *w;
    }
    difficulty& openDifficulty() { return openBy<difficulty>(kb::setup::SetupMainInstance().Difficulty); }
    pressprep& openPrep() { return openBy<pressprep>(kb::setup::SetupMainInstance().offsetPrep); }
};

TEST_F(DifficultyPrepTest, DifficultyInventoryAndKeyboardOrder) {
    difficulty& w = openDifficulty();
    EXPECT_EQ(w.title(), "Offset Difficulty Factors");
    EXPECT_FALSE(w.resizable());
    EXPECT_TRUE(w.hasCloseBox());
    EXPECT_EQ(w.defaultButton(), nullptr);
    using K = kb::ui::ControlKind;
    std::vector<ControlSpec> table = {{"Rectangle1", K::Rectangle}, {"Rectangle2", K::Rectangle}};
    std::vector<std::string> order;
    // Label names and captions count from 1 while the field arrays count from 0, so i = 0 pairs
    // StaticText1 with difDesc[0]. The keyboard order goes row by row, description before factor,
    // and ends at OK.
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        table.push_back({"StaticText" + std::to_string(i + 1), K::Label, std::to_string(i + 1)});
        table.push_back({"difDesc[" + n + "]", K::TextField});
        table.push_back({"presetdf[" + n + "]", K::TextField});
        order.push_back("difDesc[" + n + "]");
        order.push_back("presetdf[" + n + "]");
    }
    table.push_back({"StaticText7", K::Label, "Description"});
    table.push_back({"StaticText8", K::Label, "Value"});
    table.push_back({"OK", K::PushButton, "OK"});
    order.push_back("OK");
    expectInventory(w, table);
    expectTabOrder(w, order);
    EXPECT_EQ(w.presetdf[0]->format(), "#.##");
    EXPECT_EQ(w.difDesc[2]->text(), "Level 3");
    EXPECT_EQ(w.presetdf[2]->text(), "1.25");

    // A factor field selects its whole text when it gets the focus.
    drv.focus(*w.presetdf[3]);
    EXPECT_EQ(w.presetdf[3]->selLength(), w.presetdf[3]->length());
}

TEST_F(DifficultyPrepTest, DifficultyFactorsAreReadLeniently) {
    difficulty& w = openDifficulty();
    enter(*w.presetdf[0], kb::ui::keys::Backspace);  // emptied
    enter(*w.presetdf[1], "abc");
    enter(*w.difDesc[2], "  Tight register  ");
    enter(*w.presetdf[3], "1.5x");
    enter(*w.presetdf[4], "2.345");  // the pattern shows two decimals: what is typed stays
    // Takes the focus off the last edited field before OK is clicked.
    drv.tab();
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    // Emptied text and text without a leading number both store 0 instead of blocking OK. For
    // "1.5x" below, the leading 1.5 counts and the rest is dropped.
    EXPECT_DOUBLE_EQ(app.std.presetdf(0), 0.0);
    EXPECT_DOUBLE_EQ(app.std.presetdf(1), 0.0);
    EXPECT_EQ(app.mitem(12, 3), "  Tight register  ") << "blanks kept";
    EXPECT_DOUBLE_EQ(app.std.presetdf(3), 1.5);
    EXPECT_DOUBLE_EQ(app.std.presetdf(4), 2.345);
    EXPECT_DOUBLE_EQ(app.std.presetdf(5), 1.625) << "untouched";
    EXPECT_EQ(app.mitem(12, 0), "not a preset");
    const std::string img = h.stdsBytes();
    // The factors lie in the file as consecutive 8-byte doubles from 4640, so factor 3 starts at
    // 4664.
    EXPECT_DOUBLE_EQ(doubleAt(img, 4640 + 3 * 8), 1.5);
    // Descriptions are stored with a length byte first: hex 12 is 18, the length of the text
    // including its two blanks on each side, which makes 19 bytes in all.
    EXPECT_EQ(img.substr(mitemOffset(12, 3), 19), "\x12  Tight register  ");
}

TEST_F(DifficultyPrepTest, DifficultyCloseBoxKeepsAndLastOkWins) {
    const std::string before = h.stdsBytes();
    difficulty& w = openDifficulty();
    enter(*w.presetdf[0], "9");
    drv.closeBox(w);
    // The close box drops the typed 9, both in memory and in the file.
    EXPECT_DOUBLE_EQ(app.std.presetdf(0), 1.0);
    EXPECT_EQ(h.stdsBytes(), before);
    EXPECT_EQ(openDifficulty().presetdf[0]->text(), "1.") << "through its pattern \"#.##\"";

    // With two windows open at once, each holds its own entry. Each OK stores its window's values,
    // so the later click replaces 3 with 4.
    difficulty& a = openDifficulty();
    difficulty& b = openDifficulty();
    enter(*a.presetdf[0], "3");
    enter(*b.presetdf[0], "4");
    drv.click(*a.OK);
    drv.click(*b.OK);
    EXPECT_DOUBLE_EQ(app.std.presetdf(0), 4.0);
    EXPECT_DOUBLE_EQ(doubleAt(h.stdsBytes(), 4640), 4.0);
}

TEST_F(DifficultyPrepTest, PrepInventoryAndKeyboardOrder) {
    pressprep& w = openPrep();
    EXPECT_EQ(w.title(), "Prep for Offset Presses");
    EXPECT_FALSE(w.resizable());
    using K = kb::ui::ControlKind;
    expectInventory(w, {{"Rectangle1", K::Rectangle},
                        {"Rectangle2", K::Rectangle},
                        {"pressPop", K::PopupMenu},
                        {"StaticText1", K::Label, "Material ($)"},
                        {"StaticText2", K::Label, "Time (min)"},
                        {"StaticText3", K::Label, "Strip flat"},
                        {"StaticText4", K::Label, "Conventional metal plate"},
                        {"StaticText5", K::Label, "Direct plate (hardcopy)"},
                        {"StaticText6", K::Label, "Direct plate (from file)"},
                        {"stripMat", K::TextField},
                        {"stripTime", K::TextField},
                        {"plateMat", K::TextField},
                        {"plateTime", K::TextField},
                        {"pplateMat", K::TextField},
                        {"pplateTime", K::TextField},
                        {"ctpMat", K::TextField},
                        {"ctpTim", K::TextField},
                        {"OK", K::PushButton, "OK"},
                        {"previousPrep", K::PushButton, "Copy rates of previous press"},
                        {"StaticText7", K::Label, "Preferrred plate type"},
                        {"directPlate", K::RadioButton, "Direct"},
                        {"metalPlate", K::RadioButton, "Conventional metal"}});
    expectTabOrder(w, {"pressPop", "stripMat", "stripTime", "plateMat", "plateTime", "pplateMat", "pplateTime",
                       "ctpMat", "ctpTim", "OK", "previousPrep", "directPlate", "metalPlate"});
    EXPECT_EQ(w.stripMat->format(), "###.00");
    EXPECT_EQ(w.stripTime->format(), "##.0#");
    // Press 1 shown, twelve rows, an empty name an empty row.
    ASSERT_EQ(w.pressPop->listCount(), 12);
    EXPECT_EQ(w.pressPop->listIndex(), 0);
    EXPECT_EQ(w.pressPop->list(3), "");
    EXPECT_EQ(w.stripMat->text(), "1.00");
    EXPECT_EQ(w.plateTime->text(), "10.0");
    // Press 1 was set up with plate type 0.
    EXPECT_TRUE(w.metalPlate->value());
    EXPECT_FALSE(w.directPlate->value());
}

TEST_F(DifficultyPrepTest, PrepStoresPerPressAndOnlyOkWrites) {
    const std::string before = h.stdsBytes();
    pressprep& w = openPrep();
    enter(*w.plateTime, "letters");
    enter(*w.stripTime, "12.5");
    drv.click(*w.directPlate);
    // Choosing another press first stores the fields of the shown one in memory, which the next
    // checks read at index 0; the file stays as it was until OK.
    drv.choose(*w.pressPop, 3);  // the press without a name
    EXPECT_DOUBLE_EQ(app.std.plateTime(0), 0.0);
    EXPECT_DOUBLE_EQ(app.std.stripTime(0), 12.5);
    EXPECT_EQ(app.std.plateType(0), 1);
    EXPECT_TRUE(w.metalPlate->value() != w.directPlate->value());
    EXPECT_TRUE(w.directPlate->value()) << "press 4 is direct";
    EXPECT_EQ(h.stdsBytes(), before);

    // The keyboard skips the mouse press; the shown press is still stored first.
    enter(*w.ctpTim, "7");
    w.pressPop->setListIndex(2);
    EXPECT_DOUBLE_EQ(app.std.ctpTim(3), 7.0);
    // Copy from press 2 onto press 3 leaves the plate type; the close box
    // then stores nothing.
    drv.click(*w.metalPlate);
    drv.click(*w.previousPrep);
    // Press 2 has material 2.0 and type direct, so the metal button staying on shows that only the
    // rates were copied.
    EXPECT_EQ(w.stripMat->text(), "2.00");
    EXPECT_TRUE(w.metalPlate->value());
    drv.closeBox(w);
    // Press 3 keeps its own 3.0, as the copied rates lived only in the fields.
    EXPECT_DOUBLE_EQ(app.std.stripMat(2), 3.0);
    EXPECT_EQ(app.std.plateType(2), 0);
    EXPECT_EQ(h.stdsBytes(), before);

    // Every new window opens on press 1, showing the edits kept in memory.
    pressprep& v = openPrep();
    EXPECT_EQ(v.pressPop->listIndex(), 0);
    EXPECT_EQ(v.plateTime->text(), ".0");
    EXPECT_TRUE(v.directPlate->value());
    drv.click(*v.previousPrep);  // press 1: nothing
    EXPECT_EQ(v.stripTime->text(), "12.5");
    // OK writes the whole set, including what the earlier window left in memory for presses 1 and
    // 4.
    drv.click(*v.OK);
    const std::string img = h.stdsBytes();
    EXPECT_DOUBLE_EQ(doubleAt(img, 170), 12.5) << "stripTime of press 1";
    EXPECT_DOUBLE_EQ(doubleAt(img, 362), 0.0) << "plateTime of press 1";
    EXPECT_DOUBLE_EQ(doubleAt(img, 3874 + 3 * 8), 7.0) << "ctpTim of press 4";
    EXPECT_EQ(img.at(2848), 1);
}

// OK in any of the three windows, without edits, writes the file byte for byte
// as it was (a value shown with fewer digits is not written back).
TEST_F(DifficultyPrepTest, OkWithoutEditsKeepsEveryByte) {
    const std::string before = h.stdsBytes();
    pressprep& p = openPrep();
    // Starts at the first text field; the twelve tabs match the other stops in the order of
    // thirteen, so each of the eight text fields gains and loses the focus unedited.
    drv.focus(*p.stripMat);
    for (int i = 0; i < 12; ++i) drv.tab();
    drv.click(*p.OK);
    difficulty& d = openDifficulty();
    drv.click(*d.OK);
    auto& o = openBy<kb::setup::offsetPresses>(kb::setup::SetupMainInstance().PressRates);
    drv.click(*o.OK);
    EXPECT_EQ(h.stdsBytes(), before);
    EXPECT_DOUBLE_EQ(app.std.ctpTim(0), 0.333333333);
}

TEST_F(DifficultyPrepTest, PrintsTheFrontWindowAtTwoThirdsOnOnePage) {
    difficulty& w = openDifficulty();
    // The answer to the print dialog has to be queued before the menu command that asks for it.
    backend.dialogs.expectPrint(true);
    ASSERT_TRUE(drv.chooseMenu("printItem"));
    ASSERT_EQ(backend.printJobs.size(), 1u);
    const auto& job = backend.printJobs.back();
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(backend.windowPictures.back(), "Offset Difficulty Factors");
    const auto& ops = job.pages[0].ops;
    const kb::headless::DrawOp* heading = job.pages[0].findText("Offset Difficulty Factors   ");
    ASSERT_NE(heading, nullptr);
    EXPECT_NE(heading->text.find(",  "), std::string::npos);
    EXPECT_EQ(heading->y, 30);
    const kb::headless::DrawOp* pic = nullptr;
    for (const auto& op : ops)
        if (op.kind == kb::headless::DrawOp::Picture) pic = &op;
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->w, 240);  // 360 x 300 at two thirds
    EXPECT_EQ(pic->h, 200);
    EXPECT_EQ(pic->y, 50);
    // Centred across the page: half of the width left over beside the 240 wide picture, cut to a
    // whole number. The heading starts at the same left edge.
    EXPECT_EQ(pic->x, static_cast<int>((job.setup.width - 240) / 2));
    EXPECT_EQ(heading->x, pic->x);

    // Page setup is kept for the run; a cancelled print draws nothing.
    backend.dialogs.expectPageSetup(true);
    ASSERT_TRUE(drv.chooseMenu("pageSetupItem"));
    EXPECT_GE(app.ps.size(), 11u);
    backend.dialogs.expectPrint(false);
    ASSERT_TRUE(drv.chooseMenu("printItem"));
    // Still the one job from the first print.
    EXPECT_EQ(backend.printJobs.size(), 1u);
    EXPECT_TRUE(w.isOpen());
}

} // namespace
} // namespace kbtest
