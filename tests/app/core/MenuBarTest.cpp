// The shared menu bar: its menus and items, routing of a command to the
// front window before the application, the enabling step, and the
// application's own commands.

#include "support/AppTestFixture.h"

#include "app/MainMenu.h"
#include "controls/MenuBar1.h"
#include "controls/cursorBevBtn.h"
#include "platform/ui/windows/Menu.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/windows/MenuItem.h"

#include <fstream>
#include <set>

namespace kbtest {
namespace {

namespace fs = std::filesystem;
using kb::ui::MenuBar;

TEST(MenuBar1Build, MenusItemsShortcutsAndAutoEnabling) {
    // Built directly, without the application, so this checks the bar as constructed, before any
    // window has changed its items.
    auto bar = kb::makeMenuBar1();
    ASSERT_EQ(bar->count(), 4);
    EXPECT_EQ(bar->menu(0).name(), "FileMenu");
    EXPECT_EQ(bar->menu(0).text(), "&File");
    EXPECT_EQ(bar->menu(1).name(), "EditMenu");
    EXPECT_EQ(bar->menu(2).name(), "windowmenu");
    EXPECT_EQ(bar->menu(3).name(), "HelpMenu");
    // The Help menu begins with a separator.
    EXPECT_TRUE(bar->menu(3).item(0).isSeparator());
    // These counts include separators. They add up to 38, and the 31 named items counted at the
    // end leave 7 separators.
    EXPECT_EQ(bar->menu(0).count(), 12);
    EXPECT_EQ(bar->menu(1).count(), 14);
    EXPECT_EQ(bar->menu(2).count(), 6);
    EXPECT_EQ(bar->menu(3).count(), 6);

    struct Shortcut {
        const char* item;
        const char* key;
    };
    // Only the first entry names its type, and the element type of the list is deduced from it. An
    // empty key means that the item has no shortcut.
    for (Shortcut s : {Shortcut{"printItem", "P"}, {"FileUpdateStandards", "U"}, {"FileQuit", "Q"}, {"EditUndo", "Z"},
                       {"EditCut", "X"}, {"EditCopy", "C"}, {"EditPaste", "V"}, {"EditSelectAll", "A"},
                       {"WindowCalculationSummary", "1"}, {"WindowMiscCharges", "2"}, {"WindowPaperSpecs", "3"},
                       {"WindowEnterSpecs", "4"}, {"WindowMainMenu", "5"}, {"WindowImportJobInfo", "6"},
                       {"openManual", "M"}, {"HelpToggleHelpTags", "H"}, {"pageSetupItem", ""},
                       {"HelpEmail", ""}}) {
        kb::ui::MenuItem* it = bar->item(s.item);
        ASSERT_NE(it, nullptr) << s.item;
        EXPECT_EQ(it->shortcutKey(), s.key) << s.item;
    }
    EXPECT_EQ(bar->item("printItem")->text(), "Print...");
    EXPECT_EQ(bar->item("EditClear")->text(), "&Delete");
    EXPECT_EQ(bar->item("HelpVisitKestrelbid")->text(), "Visit Kestrelbid Web Site");

    // These three items are not enabled automatically; a window that handles them has to do it.
    // Every other named item must have autoEnable set.
    std::set<std::string> manual{"FileResavetoHistory", "FileDeleteThisQuote", "FileRemoveThisJob"};
    int named = 0;
    for (int m = 0; m < bar->count(); ++m) {
        for (int i = 0; i < bar->menu(m).count(); ++i) {
            const kb::ui::MenuItem& it = bar->menu(m).item(i);
            if (it.isSeparator()) continue;
            ++named;
            // count gives 0 or 1 for a set, so the right side is true just for names outside the
            // manual list.
            EXPECT_EQ(it.autoEnable, manual.count(it.name()) == 0) << it.name();
        }
    }
    EXPECT_EQ(named, 31);
}

TEST_F(AppTest, OneMenuBarForTheWholeProgram) {
    MenuBar* bar = app.menuBar();
    ASSERT_NE(bar, nullptr);
    // The accessor and the application must give the same object, before and after the start;
    // otherwise items enabled through one would not show in the other.
    EXPECT_EQ(&kb::MenuBar1Instance(), bar);
    startApp();
    EXPECT_EQ(&kb::MenuBar1Instance(), bar);
}

TEST_F(AppTest, ItemsOnlyTheirWindowsHandleAreDisabledOverTheMainMenu) {
    startApp();
    for (const char* item : {"FileResavetoHistory", "FileDeleteThisQuote", "FileRemoveThisJob"}) {
        EXPECT_FALSE(drv.menuEnabled(item)) << item;
        // chooseMenu returns false when the command was not carried out, so a disabled item is
        // checked by its effect as well as by its state.
        EXPECT_FALSE(drv.chooseMenu(item)) << item;
    }
    EXPECT_TRUE(drv.menuEnabled("WindowMainMenu"));
    // Commands of windows that are not in front do nothing here.
    EXPECT_FALSE(drv.chooseMenu("FileUpdateStandards"));
    EXPECT_FALSE(drv.chooseMenu("FileOtherQuantities"));
}

// A window with its own handler for Toggle Help Tags.
class HelpWindow : public kb::ui::Window {
public:
    int toggles = 0;
    void layout() override {
        setTitle("Help window");
        // Returning true tells the menu routing that the command is handled, which keeps it from
        // going on to the application's handler.
        bindMenu("HelpToggleHelpTags", [this] {
            ++toggles;
            return true;
        });
    }
};

TEST_F(AppTest, FrontWindowHandlerEndsTheCommand) {
    startApp();
    // The switch has to start on, because the test reads an unchanged value as proof that the
    // application's handler did not run.
    ASSERT_TRUE(app.helpTagsOn);
    auto& w = app.openNew<HelpWindow>();
    EXPECT_TRUE(drv.chooseMenu("HelpToggleHelpTags"));
    EXPECT_EQ(w.toggles, 1);
    EXPECT_TRUE(app.helpTagsOn) << "the application's handler ran as well";
    w.close();
    // Over the main menu it is the application's handler.
    EXPECT_TRUE(drv.chooseMenu("HelpToggleHelpTags"));
    EXPECT_FALSE(app.helpTagsOn);
    EXPECT_TRUE(app.helpTags(47).empty());
    EXPECT_TRUE(app.helpTags(1).empty());
    kb::MainMenu* mm = app.findWindow<kb::MainMenu>();
    ASSERT_NE(mm, nullptr);
    // Turning tags off must also clear those already set on the buttons of an open main menu, not
    // just make later lookups return empty text.
    for (kb::cursorBevBtn* b : mm->buttons()) EXPECT_EQ(b->helpTag(), "") << b->name();
    EXPECT_TRUE(drv.shortcut("H"));
    for (kb::cursorBevBtn* b : mm->buttons()) EXPECT_EQ(b->helpTag(), app.helpTags(1)) << b->name();
    // Makes sure the two loops above really had buttons to check, since they would pass on an
    // empty list.
    EXPECT_EQ(mm->buttons().size(), 17u);
    EXPECT_TRUE(app.helpTagsOn);
    EXPECT_EQ(app.helpTags(45), "Enter the first characters of a company name and the the closest match will highlight.");
}

TEST_F(AppTest, WindowMenuMainMenuBringsTheMainMenuForward) {
    startApp();
    auto& w = app.openNew<HelpWindow>();
    ASSERT_EQ(app.frontWindow(), &w);
    EXPECT_TRUE(drv.shortcut("5"));
    // The main menu is taken to be the first window in the application's list and is recognised by
    // its title.
    EXPECT_EQ(app.frontWindow()->title(), app.windows().front()->title());
    EXPECT_NE(app.frontWindow(), &w);
}

TEST_F(AppTest, PageSetupKeepsTheConfirmedSetupForWindowPictures) {
    startApp();
    // A cancelled dialog must leave the stored setup empty, though the command still counts as
    // handled and chooseMenu returns true.
    backend.dialogs.expectPageSetup(false);
    EXPECT_TRUE(drv.chooseMenu("pageSetupItem"));
    EXPECT_EQ(app.Myps, "");
    kb::ui::PrinterSetup landscape;
    landscape.landscape = true;
    // This is the setup the dialog hands back when it is confirmed. Landscape is chosen so that it
    // can be recognised later in the print job.
    backend.pageSetupChoice = landscape;
    backend.dialogs.expectPageSetup(true);
    EXPECT_TRUE(drv.chooseMenu("pageSetupItem"));
    EXPECT_NE(app.Myps, "");
    // Print uses it for the picture of the front window.
    backend.dialogs.expectPrint(true);
    EXPECT_TRUE(drv.shortcut("P"));
    ASSERT_EQ(backend.printJobs.size(), 1u);
    EXPECT_TRUE(backend.printJobs[0].setup.landscape);
    ASSERT_FALSE(backend.printJobs[0].pages.empty());
    EXPECT_NE(backend.printJobs[0].pages[0].findText(app.frontWindow()->title()), nullptr);
}

TEST_F(AppTest, PrintCancelledPrintsNothing) {
    startApp();
    backend.dialogs.expectPrint(false);
    EXPECT_TRUE(drv.chooseMenu("printItem"));
    // Either outcome is accepted: no job was begun, or one was begun but never finished.
    EXPECT_TRUE(backend.printJobs.empty() || !backend.printJobs[0].finished);
}

TEST_F(AppTest, OpenManualTellsWhatIsMissing) {
    startApp();
    // The three stages follow the order of the checks: no folder, then a folder without the
    // manual, then both present.
    const fs::path folder = h.programFolder() / "Manual and Forms";
    backend.dialogs.expectMsgBox("The Manual and Forms folder is missing.");
    EXPECT_TRUE(drv.chooseMenu("openManual"));
    fs::create_directories(folder);
    backend.dialogs.expectMsgBox("KBmanual.pdf file is not in the Manual and Forms folder.");
    EXPECT_TRUE(drv.shortcut("M"));
    // A few bytes are enough, because the launch is only recorded by the backend and the file is
    // not opened here.
    std::ofstream(folder / "KBmanual.pdf") << "%PDF";
    EXPECT_TRUE(drv.chooseMenu("openManual"));
    // Exactly one launch shows that the two failed attempts started nothing.
    ASSERT_EQ(backend.launches.size(), 1u);
    EXPECT_EQ(backend.launches[0], (folder / "KBmanual.pdf").string());
}

TEST_F(AppTest, WebSiteAndSupportMailAreSettings) {
    startApp();
    app.webSiteURL = "https://shop.example/kb";
    app.supportEmail = "help@shop.example";
    // The version becomes part of the mail subject, where each space has to be written as %20 for
    // the address to be valid.
    backend.version = "14.0.2";
    EXPECT_TRUE(drv.chooseMenu("HelpVisitKestrelbid"));
    EXPECT_TRUE(drv.chooseMenu("HelpEmail"));
    ASSERT_EQ(backend.urls.size(), 2u);
    EXPECT_EQ(backend.urls[0], "https://shop.example/kb");
    EXPECT_EQ(backend.urls[1], "mailto:help@shop.example?subject=Support%20Question%20on%20KB%20ver.%2014.0.2");
}

TEST_F(AppTest, QuitItemRunsTheQuitSequence) {
    startApp();
    // Set to a known value so that finding it in the settings file shows that quitting saved it.
    // It must contain no blanks, because the read below stops at the first one.
    app.ReportSettings = "UVVJVA==";
    EXPECT_TRUE(drv.shortcut("Q"));
    EXPECT_TRUE(app.quitRequested());
    std::ifstream in(h.settingsFolder() / "ReportSettings.mac");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "UVVJVA==");
}

} // namespace
} // namespace kbtest
