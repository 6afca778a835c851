// Paper preferences: the stored forms of finished-size names and their
// flags, press sheets, category names, sizes typed as text, and entries kept
// by a click on their combo box.

#include "PaperListsTestSupport.h"
#include "support/FileBytes.h"

#include "app/MainMenu.h"
#include "controls/MenuBar1.h"
#include "paper/standards/pCatName.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Label.h"
#include "quoting/QuotingTestSupport.h"
#include "standards/StandardsApp.h"

namespace kbtest {
namespace {

using K = kb::ui::ControlKind;
using kb::pCatName;

// Gives each test twenty named press sheets, twenty named finished sizes and two categories,
// already saved. The tests type into the window, press OK and mostly reload the standards before
// checking, so that the values come from the file and not from memory.
class PaperPreferencesTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        for (int i = 0; i < 20; ++i) {
            app.mitem(16, i) = "Press " + std::to_string(i);
            // Finished sizes are stored with a leading blank that the window does not show: "
            // Finish 3" appears as "Finish 3". Press sheet names have no such prefix.
            app.mitem(17, i) = " Finish " + std::to_string(i);
        }
        app.std.set_paperCatName(0, "Text");
        app.std.set_paperCatName(1, "Cover");
        // Saved because loadStandards, called later by the tests, would otherwise replace these
        // names with what the file held before.
        ASSERT_TRUE(kb::saveRates(app));
    }
    pCatName& open() {
        drv.activate(kb::MainMenuInstance());
        EXPECT_TRUE(drv.chooseMenu(kb::menu::EditEditPaperCategories));
        pCatName* w = app.findWindow<pCatName>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Empties the box one Backspace at a time and then types, so the new text replaces the preset
    // name and is not added to it. An empty text just leaves the box cleared.
    void typeCombo(kb::ui::ComboBox& c, const std::string& text) {
        drv.focus(c);
        while (!c.text().empty()) drv.key(kb::ui::keys::Backspace);
        if (!text.empty()) drv.type(text);
    }
    // Types a finished size into entry 0 with its flags and presses OK; the
    // standards are then read back from the file.
    void finish(const std::string& name, const std::string& width, const std::string& length, bool press, bool parent) {
        pCatName& w = open();
        typeCombo(*w.finishSz, name);
        typeOver(drv, *w.Fwidth, width);
        typeOver(drv, *w.Flength, length);
        // A click toggles the box, so it is clicked only when its state differs from the one
        // wanted. This makes the helper independent of the flags left by an earlier call.
        if (w.pressSheetSame->value() != press) drv.click(*w.pressSheetSame);
        if (w.ParentSame->value() != parent) drv.click(*w.ParentSame);
        drv.click(*w.OK);
        EXPECT_EQ(app.findWindow<pCatName>(), nullptr);
        // Loading from the file makes the caller's checks prove that OK saved the entry, not
        // merely that it changed it in memory.
        ASSERT_TRUE(kb::loadStandards(app));
    }
};

TEST_F(PaperPreferencesTest, NameHelpers) {
    // A name gets a blank in front, one that starts with a digit gets a blank and "#", and an
    // empty name becomes two blanks.
    struct Case {
        const char* typed;
        const char* adjusted;
    } adjust[] = {{"Letter", " Letter"}, {"5x7", " #5x7"}, {"A", " A"}, {"", "  "}, {"5", " #5"}};
    for (const Case& c : adjust) EXPECT_EQ(kb::adjustStringLength(c.typed), c.adjusted) << c.typed;
    // The outer blanks and the stars at the end go, but a star inside the name stays. " * * "
    // gives "* ": once the last star is gone, the blank before it is not trimmed as well.
    struct Stars {
        const char* stored;
        const char* shown;
    } stars[] = {{" Letter**", "Letter"}, {" #5x7*", "#5x7"}, {" * * ", "* "}, {"**", ""}, {"  ", ""}};
    for (const Stars& s : stars) EXPECT_EQ(kb::removeStars(s.stored), s.shown) << s.stored;
}

TEST_F(PaperPreferencesTest, ControlsAndFirstEntries) {
    // Sizes are stored in hundredths, so 2500 is shown as 25.00. For an entry, columns 1 and 2 are
    // the press sheet's length and grip, 3 and 4 the finished length and width, and 5 and 6 the
    // press sheet and parent sheet flags.
    app.shtSize(0, 1) = 2500;
    app.shtSize(0, 2) = 1900;
    app.mitem(17, 0) = " Letter*";
    app.shtSize(0, 3) = 1100;
    app.shtSize(0, 4) = 850;
    app.shtSize(0, 5) = 1;
    ASSERT_TRUE(kb::saveRates(app));
    pCatName& w = open();
    EXPECT_EQ(w.title(), "Paper Preferences");
    EXPECT_EQ(w.width(), 644);
    EXPECT_EQ(w.height(), 363);
    expectInventory(w, {
        {"StaticText1", K::Label, "Paper category name", 15, 36, 153, 20},
        {"CatBox", K::ComboBox, {}, 24, 60, 130, 22},
        {"Rectangle4", K::Rectangle, {}, 21, 105, 595, 3},
        {"StaticText12", K::Label, " Offset/Digital Finished Sizes", 205, 120, 233, 20},
        {"StaticText8", K::Label, "Description", 75, 155, 100, 20},
        {"StaticText9", K::Label, "Size", 310, 155, 100, 20},
        {"StaticText10", K::Label, "Press sheet\nsame size", 460, 149, 69, 26},
        {"StaticText11", K::Label, "Parent sheet\nsame size", 541, 149, 69, 26},
        {"finishSz", K::ComboBox, {}, 21, 181, 227, 22},
        {"Fwidth", K::TextField, {}, 265, 182, 80, 22},
        {"StaticText7", K::Label, "x", 350, 182, 15, 20},
        {"Flength", K::TextField, {}, 371, 182, 80, 22},
        {"pressSheetSame", K::CheckBox, "", 484, 182, 20, 20},
        {"ParentSame", K::CheckBox, "", 565, 182, 20, 20},
        {"Rectangle3", K::Rectangle, {}, 21, 232, 595, 3},
        {"StaticText6", K::Label, "Offset Press Sheet Sizes", 205, 247, 233, 20},
        {"StaticText3", K::Label, "Description", 74, 276, 100, 16},
        {"StaticText4", K::Label, "Length", 279, 276, 53, 16},
        {"StaticText5", K::Label, "Gripper", 385, 276, 53, 16},
        {"pressShtSz", K::ComboBox, {}, 20, 294, 227, 22},
        {"psLength", K::TextField, {}, 265, 295, 80, 22},
        {"StaticText2", K::Label, "x", 350, 294, 15, 21},
        {"psGrip", K::TextField, {}, 371, 295, 80, 22},
        {"OK", K::BevelButton, "OK", 517, 323, 80, 20},
        {"Rectangle1", K::Rectangle, {}, 0, 358, 644, 5},
        {"Rectangle2", K::Rectangle, {}, 639, 0, 5, 363},
    });
    expectTabOrder(w, {"CatBox", "finishSz", "Fwidth", "Flength", "pressSheetSame", "ParentSame", "pressShtSz", "psLength", "psGrip"});
    EXPECT_EQ(w.CatBox->text(), "Text");
    EXPECT_EQ(w.CatBox->listCount(), 8);
    EXPECT_EQ(w.finishSz->text(), "Letter");
    EXPECT_EQ(w.Fwidth->text(), "8.50");
    EXPECT_EQ(w.Flength->text(), "11.00");
    EXPECT_TRUE(w.pressSheetSame->value());
    EXPECT_FALSE(w.ParentSame->value());
    EXPECT_EQ(w.pressShtSz->text(), "Press 0");
    EXPECT_EQ(w.psLength->text(), "25.00");
    EXPECT_EQ(w.psGrip->text(), "19.00");
}

TEST_F(PaperPreferencesTest, FinishedSizesAreStoredWithTheirPrefixAndStars) {
    // One star is added for each ticked box, while the flags come from the boxes alone. "Letter*"
    // typed with both boxes off is therefore stored with its star, yet both flags stay 0.
    struct Case {
        const char* typed;
        bool press, parent;
        const char* stored;
        int flag5, flag6;
    } cases[] = {
        {"Letter", true, false, " Letter*", 1, 0},
        {"Letter", true, true, " Letter**", 1, 1},
        {"Letter", false, false, " Letter", 0, 0},
        {"5x7", false, false, " #5x7", 0, 0},
        {"A", false, false, " A", 0, 0},
        {"", false, false, "  ", 0, 0},
        {"", true, false, "  *", 1, 0},
        {"Letter*", false, false, " Letter*", 0, 0},
    };
    // All cases write entry 0, so each starts from what the one before it saved. Going from both
    // boxes ticked to none also checks that the flags are cleared again.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.press ? " press" : "") + (c.parent ? " parent" : ""));
        finish(c.typed, "8.5", "11", c.press, c.parent);
        EXPECT_EQ(app.mitem(17, 0), c.stored);
        // Length goes to column 3 and width to column 4, the reverse of their order in the window:
        // 11 is stored as 1100 and 8.5 as 850.
        EXPECT_EQ(app.shtSize(0, 3), 1100);
        EXPECT_EQ(app.shtSize(0, 4), 850);
        EXPECT_EQ(app.shtSize(0, 5), c.flag5);
        EXPECT_EQ(app.shtSize(0, 6), c.flag6);
    }
    // Opened again: the name without its prefix blank or stars.
    finish("5x7", "5", "7", false, false);
    pCatName& w = open();
    EXPECT_EQ(w.finishSz->text(), "#5x7");
    EXPECT_EQ(w.finishSz->list(0), "#5x7");
}

TEST_F(PaperPreferencesTest, SizesCategoriesAndAnEntryKeptByAClickOnItsBox) {
    pCatName& w = open();
    // The text has 20 characters and only the first 13 are kept, which cuts it in the middle of
    // the second word.
    typeCombo(*w.CatBox, "Twenty characters!!!");
    typeOver(drv, *w.psLength, "abc");
    typeOver(drv, *w.psGrip, "12.5");
    typeCombo(*w.pressShtSz, "");
    // A name typed over finished size 0, then another size chosen from
    // the list: the click on the box keeps it first.
    typeCombo(*w.finishSz, "Postcard");
    drv.choose(*w.finishSz, 3);
    EXPECT_EQ(w.finishSz->text(), "Finish 3");
    // The entry is in memory, prefix included, before OK is pressed; OK then writes it to the
    // file.
    EXPECT_EQ(app.mitem(17, 0), " Postcard");
    EXPECT_EQ(w.finishSz->list(0), "Postcard");
    drv.click(*w.OK);
    ASSERT_TRUE(kb::loadStandards(app));
    EXPECT_EQ(app.std.paperCatName(0), "Twenty charac") << "13 characters kept";
    EXPECT_EQ(app.shtSize(0, 1), 0) << "'abc' stores 0";
    EXPECT_EQ(app.shtSize(0, 2), 1250);
    EXPECT_EQ(app.mitem(16, 0), "");
    EXPECT_EQ(app.mitem(17, 0), " Postcard");
    // Entry 3 was shown without its leading blank when OK was pressed. It must be stored with
    // exactly one again, not with none or two.
    EXPECT_EQ(app.mitem(17, 3), " Finish 3");

    pCatName& again = open();
    EXPECT_EQ(again.CatBox->text(), "Twenty charac");
    EXPECT_EQ(again.psLength->text(), "0.00");
    EXPECT_EQ(again.psGrip->text(), "12.50");
    // A name typed and left by the close box is lost.
    typeCombo(*again.CatBox, "Lost");
    drv.closeBox(again);
    // The reload replaces whatever is in memory, so this check shows that the file never received
    // "Lost".
    ASSERT_TRUE(kb::loadStandards(app));
    EXPECT_EQ(app.std.paperCatName(0), "Twenty charac");
}

// A size beyond what the standards hold (hundredths in 32 bits) is refused
// with a message naming it: OK stores nothing and closes nothing, and the
// list of another preset stays closed.
TEST_F(PaperPreferencesTest, ASizeTheStandardsCannotHoldIsRefused) {
    const auto stds = h.kbdata() / "KB14digitalstds";
    const std::string before = kb::test::fileBytes(stds);
    pCatName& w = open();
    typeCombo(*w.CatBox, "Board");
    // 30000000 in hundredths is 3000000000, more than a 32-bit integer holds. The limit in the
    // message is the whole part of 21474836.47.
    typeOver(drv, *w.psLength, "30000000");
    backend.dialogs.expectMsgBox("The press sheet length must be a number from -21474836 to 21474836.");
    drv.click(*w.OK);
    EXPECT_EQ(app.findWindow<pCatName>(), &w);
    // "Board" is a valid name, yet it is not stored either: the sizes have to be checked before
    // anything is written, or a refusal would leave half of the entries changed.
    EXPECT_EQ(app.std.paperCatName(0), "Text") << "nothing stored";
    EXPECT_TRUE(kb::test::fileBytes(stds) == before) << "the standards file is as it was";
    // The length is put right first, so that the next refusal can come only from the width.
    typeOver(drv, *w.psLength, "26");
    // In hundredths this is -2147483700, just below the smallest 32-bit integer.
    typeOver(drv, *w.Fwidth, "-21474837");
    backend.dialogs.expectMsgBox("The finished width must be a number from -21474836 to 21474836.");
    // Choosing another preset stores the one on screen first, so the same check applies here and
    // must stop the change before the typed entry is replaced.
    drv.choose(*w.finishSz, 3);
    EXPECT_EQ(w.finishSz->text(), "Finish 0") << "the preset shown stays";
    EXPECT_EQ(app.shtSize(0, 4), 0);
    typeOver(drv, *w.Fwidth, "8.5");
    // "Board" and the length 26 stayed in the window through both refusals, so this OK stores them
    // along with the corrected width.
    drv.click(*w.OK);
    EXPECT_EQ(app.findWindow<pCatName>(), nullptr);
    ASSERT_TRUE(kb::loadStandards(app));
    EXPECT_EQ(app.shtSize(0, 1), 2600);
    EXPECT_EQ(app.shtSize(0, 4), 850);
    EXPECT_EQ(app.std.paperCatName(0), "Board");
}

} // namespace
} // namespace kbtest
