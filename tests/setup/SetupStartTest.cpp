// KBSetup14's start: the data-folder check, the standards it refuses to run
// without, the one-time conversion, the international settings, and the
// main window with its buttons.

#include "SetupTestSupport.h"

#include "controls/cursorBevBtn.h"
#include "platform/runtime/LocaleInfo.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/TextField.h"
#include "setup/SetupMain.h"
#include "setup/offset/difficulty.h"
#include "setup/offset/offsetPresses.h"
#include "setup/offset/pressprep.h"
#include "support/ControlInventory.h"

#include <filesystem>

namespace kbtest {
namespace {

namespace fs = std::filesystem;
using kb::setup::SetupMain;

// Runs the setup program's start-up and main window without a screen, on a temporary data folder.
// Tests that concern start-up first alter the files in that folder, then call Event_Open, directly
// or through startApp, and look at the dialogs, windows and file bytes that result. The later
// tests start from a good folder and drive the main window through its buttons and menus. An
// expected dialog is queued before the step that shows it, and file bytes are captured before a
// step that must leave them alone.
TEST(SetupStart, WithoutKBdataSaysSoAndEnds) {
    // With false the harness does not prepare KBdata, so the folder is absent when the program
    // looks for it.
    SetupHarness h(false);
    h.backend.dialogs.expectMsgBox("The KBdata folder (or it's alias) must be at the same level as the application!");
    EXPECT_FALSE(h.app->Event_Open());
    ASSERT_EQ(h.backend.dialogs.shown().size(), 1u);
    EXPECT_EQ(h.backend.dialogs.shown()[0].title, "Important");
    EXPECT_EQ(h.backend.dialogs.shown()[0].style, kb::ui::mb::Caution);
    EXPECT_TRUE(h.app->quitRequested());
    EXPECT_FALSE(fs::exists(h.kbdata())) << "nothing is created";
    EXPECT_TRUE(h.app->windows().empty());
}

// The program never starts on standards it could not read: its first OK
// would write zeros over the shop's rates.
TEST(SetupStart, RefusesToRunWithoutReadableStandards) {
    struct Case {
        const char* what;
        // Runs on a fully prepared folder before the program starts, and damages just what the
        // case is about.
        void (*prepare)(const fs::path& kbdata);
        const char* message;
    };
    const Case cases[] = {
        {"neither standards file", [](const fs::path& d) { fs::remove(d / "KB14digitalstds"); },
         "No standards file was found: KBdata holds neither KB14digitalstds nor KBdigitalstds"},
        {"a cut standards file", [](const fs::path& d) { fs::resize_file(d / "KB14digitalstds", 1000); },
         "The standards file KB14digitalstds is damaged"},
        {"a cut previous file", [](const fs::path& d) {
             // The current file has to go first, so that the start falls back to the previous one.
             // Its 5000 bytes are far short of the 284854 that layout has.
             fs::remove(d / "KB14digitalstds");
             kb::test::putFileBytes(d / "KBdigitalstds", std::string(5000, '\0'));
         }, "The standards file KBdigitalstds is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new harness for each case gives it a fresh folder and application, so damage from one
        // case does not reach the next.
        SetupHarness h;
        c.prepare(h.kbdata());
        // Taken after prepare, so the comparison below is against the damaged state and shows that
        // neither the start nor the refused save touched it.
        const std::string before = h.stdsBytes();
        h.backend.dialogs.expectMsgBox(c.message);
        EXPECT_FALSE(h.app->Event_Open());
        EXPECT_TRUE(h.app->quitRequested());
        EXPECT_FALSE(h.app->standardsLoaded());
        EXPECT_EQ(h.app->findWindow<SetupMain>(), nullptr);
        EXPECT_FALSE(h.app->saveRates()) << "standards never read are never written";
        EXPECT_EQ(h.stdsBytes(), before);
        // This test uses the harness without the SetupTest fixture, whose TearDown checks for
        // dialogs left in the queue, so it checks that itself.
        EXPECT_EQ(h.backend.dialogs.pending(), 0u);
    }
}

TEST_F(SetupTest, StartsWithoutACustomersFileAndShowsTheMainWindow) {
    fs::remove(h.kbdata() / "customers");
    startApp();
    SetupMain* m = app.findWindow<SetupMain>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->visible());
    EXPECT_EQ(m->title(), "Setup Main Menu");
}

TEST_F(SetupTest, ConvertsThePreviousStandardsFileOnce) {
    // The prepared folder already holds a current standards file; with it gone, the previous file
    // is the one the start has to use.
    fs::remove(h.stdsFile());
    // The previous layout: 284854 bytes, the names table at 74830.
    std::string old(284854, '\0');
    const std::string name = "Heidelberg";
    // Names lie in 42-byte slots, 31 to a row. Row 2, entry 1 is slot 63, so it starts 2646 bytes
    // into the table, at 77476 in this layout.
    const std::size_t at = 74830 + (2 * 31 + 1) * 42;
    // A name is stored as a length byte followed by its text; here the byte is 10.
    old[at] = static_cast<char>(name.size());
    old.replace(at + 1, name.size(), name);
    kb::test::putFileBytes(h.kbdata() / "KBdigitalstds", old);

    startApp();
    // The converted file is 2744 bytes longer, the same distance the names table moves, from 74830
    // to 77574.
    EXPECT_EQ(fs::file_size(h.stdsFile()), 287598u);
    // The old file stays under another name. As its former name is free, a later start does not
    // find it to convert again.
    EXPECT_TRUE(fs::exists(h.kbdata() / "prevKBdigitalStds"));
    EXPECT_FALSE(fs::exists(h.kbdata() / "KBdigitalstds"));
    EXPECT_EQ(app.mitem(2, 1), "Heidelberg");
    const std::string img = h.stdsBytes();
    // Eleven bytes are the length byte, 0A for 10, and the ten letters, now at 77574 + 2646 =
    // 80220.
    EXPECT_EQ(img.substr(mitemOffset(2, 1), 11), "\x0AHeidelberg");
}

TEST_F(SetupTest, UnitModeAndCurrencyFromTheLocale) {
    struct Case {
        bool metric;
        const char* country;
        const char* symbol;
        int unitMode;
        // The symbol as the application keeps it. For CHF a backslash stands before each letter
        // after the first, yet the captions show the plain letters.
        const char* held;
        const char* rateCaption;
        const char* sizeCaption;
    };
    // The Canadian case is metric but still expects unit mode 0 and inches, so the metric flag
    // alone does not decide the mode.
    const Case cases[] = {
        {false, "US", "$", 0, "$", "Hourly rate ($/hr.)", "Max sheet size (in.)"},
        {true, "CA", "$", 0, "$", "Hourly rate ($/hr.)", "Max sheet size (in.)"},
        {true, "CH", "CHF", 2, "C\\H\\F", "Hourly rate (CHF/hr.)", "Max sheet size (mm)"},
        {true, "DE", "\xE2\x82\xAC", 2, "\xE2\x82\xAC", "Hourly rate (\xE2\x82\xAC/hr.)", "Max sheet size (mm)"},
    };
    startApp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        kb::LocaleInfo loc;
        loc.metric = c.metric;
        loc.countryCode = c.country;
        loc.currencySymbol = c.symbol;
        // The locale must be in place before ReadInternational, which takes the unit mode and
        // currency from it. The application is started once and rereads them for each case.
        kb::ScopedLocale scoped(loc);
        app.ReadInternational();
        EXPECT_EQ(app.unitMode, c.unitMode);
        EXPECT_EQ(app.currencySymbol, c.held);
        // Opened after the settings are read, so that its captions are built from this case's
        // currency and units.
        auto& w = app.openNew<kb::setup::offsetPresses>();
        w.showPress();
        EXPECT_EQ(w.StaticText2->text(), c.rateCaption);
        EXPECT_EQ(w.StaticText10->text(), c.sizeCaption);
        w.close();
    }
}

TEST_F(SetupTest, MainWindowInventory) {
    startApp();
    SetupMain& m = kb::setup::SetupMainInstance();
    EXPECT_EQ(m.width(), 598);
    EXPECT_EQ(m.height(), 465);
    EXPECT_FALSE(m.resizable());
    EXPECT_FALSE(m.hasCloseBox());
    EXPECT_TRUE(m.hasMinimizeBox());
    using K = kb::ui::ControlKind;
    // The rows follow the order in which the controls are created, because the loop below compares
    // them by index. A new control therefore needs its row at the matching place. Names tell apart
    // buttons that share a caption, such as General and GeneralPp.
    std::vector<ControlSpec> table = {
        {"General", K::BevelButton, "General"},
        {"StaticText1", K::Label, kb::setup::kMainNote},
        {"SaleCategories", K::BevelButton, "Sale Categories"},
        {"Accounting", K::BevelButton, "Accounting"},
        {"Paper", K::BevelButton, "Paper"},
        {"PressRates", K::BevelButton, "Press Rates"},
        {"Difficulty", K::BevelButton, "Difficulty"},
        {"GeneralPp", K::BevelButton, "General"},
        {"FileHandling", K::BevelButton, "File handling"},
        {"Proofs", K::BevelButton, "Proofs"},
        {"ppmisc", K::BevelButton, "Pre-press misc."},
        {"offsetPrep", K::BevelButton, "Offset Prep"},
        {"Setup", K::BevelButton, "Setup"},
        {"DigitalPapers", K::BevelButton, "Digital Papers"},
        {"Rates", K::BevelButton, "Rates"},
        {"Programming", K::BevelButton, "Programming"},
        {"Online", K::BevelButton, "Online"},
        {"Offline", K::BevelButton, "Offline"},
        {"Book", K::BevelButton, "Book"},
        {"MiscCharges", K::BevelButton, "Misc Charges"},
        {"lfprinterBtn", K::BevelButton, "Printers"},
        {"rollPaperBtn", K::BevelButton, "Fin. Sizes"},
        {"finishBtn", K::BevelButton, "Finishing"},
    };
    expectInventory(m, table);
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(m.controls()[i]->name(), table[i].name) << "creation order";
    expectTabOrder(m, {});  // bevel buttons take no focus
    for (kb::cursorBevBtn* b : m.buttons()) EXPECT_TRUE(dynamic_cast<kb::cursorBevBtn*>(b) != nullptr);
}

TEST_F(SetupTest, ButtonsOpenANewWindowEach) {
    startApp();
    SetupMain& m = kb::setup::SetupMainInstance();
    drv.click(*m.PressRates);
    // The second click on the same button must open another window rather than bring the first one
    // forward, hence the count of two below.
    drv.click(*m.PressRates);
    drv.click(*m.offsetPrep);
    drv.click(*m.Difficulty);
    int presses = 0, preps = 0, difficulties = 0;
    for (kb::ui::Window* w : app.windows()) {
        // The comparison adds 1 when the window is of that class and 0 otherwise, so the main
        // window in the list counts for none of them.
        presses += dynamic_cast<kb::setup::offsetPresses*>(w) != nullptr;
        preps += dynamic_cast<kb::setup::pressprep*>(w) != nullptr;
        difficulties += dynamic_cast<kb::setup::difficulty*>(w) != nullptr;
    }
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(preps, 1);
    EXPECT_EQ(difficulties, 1);
    // Difficulty was clicked last, so its window is in front.
    EXPECT_EQ(drv.front().title(), "Offset Difficulty Factors");

    // Every other button opens its own window, without a word.
    const std::pair<kb::cursorBevBtn*, const char*> others[] = {
        {m.General, "General"},           {m.SaleCategories, "Sales Categories"},
        {m.Accounting, "Accounting Setup"}, {m.Paper, "Paper"},
        {m.GeneralPp, "General Pre-Press"}, {m.FileHandling, "File Handling"},
        {m.Proofs, "Proofs"},             {m.ppmisc, "AA/Misc. Pre-Press Charges"},
        {m.Programming, "Booklet programming"},
        {m.lfprinterBtn, "Large Format Printers"}, {m.rollPaperBtn, "Finished Size Presets"},
        {m.finishBtn, "Large Format Finishing"}, {m.Online, "Online Bindery"},
        {m.Offline, "Offline Bindery"},   {m.Book, "Book Binding"},
        {m.MiscCharges, "Misc Charges"},
    };
    // The windows stay open through the loop; each click has to put its own new window in front of
    // the earlier ones.
    for (const auto& [button, title] : others) {
        drv.click(*button);
        EXPECT_EQ(drv.front().title(), title);
    }
    EXPECT_EQ(backend.dialogs.pending(), 0u);
}

// Every setup window stands on the one backdrop the setup windows share,
// the offset windows included.
TEST_F(SetupTest, EverySetupWindowSharesOneBackdrop) {
    startApp();
    SetupMain& m = kb::setup::SetupMainInstance();
    for (kb::cursorBevBtn* b : {m.PressRates, m.offsetPrep, m.Difficulty, m.Paper, m.General, m.GeneralPp,
                                m.FileHandling, m.Proofs, m.ppmisc, m.SaleCategories, m.Setup, m.DigitalPapers,
                                m.Rates}) {
        drv.click(*b);
        kb::ui::Window& w = drv.front();
        // If a click opened nothing, the main window would still be in front. Stopping here keeps
        // the lines below from checking and closing that one instead.
        ASSERT_NE(&w, static_cast<kb::ui::Window*>(&m)) << b->caption();
        EXPECT_TRUE(w.hasBackColor()) << w.title();
        EXPECT_EQ(w.backColor(), kb::ui::Color::rgb(0xD1CBCD)) << w.title();
        w.close();
    }
}

// A standards file removed while the program runs is not re-created by a
// save: the user is told, nothing is written, and the window stays with its
// entries so nothing typed is lost.
TEST_F(SetupTest, SaveToARemovedStandardsFileSaysSoAndKeepsTheWindow) {
    startApp();
    drv.click(*kb::setup::SetupMainInstance().Difficulty);
    auto* w = dynamic_cast<kb::setup::difficulty*>(&drv.front());
    ASSERT_NE(w, nullptr);
    // Removed after the start has read it, so the standards are in memory and a save is allowed;
    // it is the missing file that stops it.
    fs::remove(h.stdsFile());
    w->presetdf[0]->setText("2.5");
    backend.dialogs.expectMsgBox("Unable to open file KB14digitalstds Check if file has been moved or in use and try again");
    drv.click(*w->OK);
    EXPECT_FALSE(fs::exists(h.stdsFile()));
    EXPECT_TRUE(w->isOpen());
    EXPECT_EQ(w->presetdf[0]->text(), "2.5");
    // OK puts the entry into memory before the file is written, so the failed write does not undo
    // it.
    EXPECT_DOUBLE_EQ(app.std.presetdf(0), 2.5) << "memory holds it for the next save";
}

TEST_F(SetupTest, MenuBarFileAndEdit) {
    startApp();
    kb::ui::MenuBar* bar = app.menuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(drv.menuEnabled("printItem"));
    EXPECT_TRUE(drv.menuEnabled("pageSetupItem"));
    EXPECT_TRUE(drv.menuEnabled("FileQuit"));
    EXPECT_NE(bar->findMenu("EditMenu"), nullptr);
    EXPECT_EQ(bar->findMenu("windowmenu"), nullptr) << "only File and Edit";
    EXPECT_EQ(bar->findMenu("HelpMenu"), nullptr);
    // Read after the start, so the comparison covers just what quitting does.
    const std::string before = h.stdsBytes();
    EXPECT_TRUE(drv.chooseMenu("FileQuit"));
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(h.stdsBytes(), before) << "quitting writes nothing";
}

} // namespace
} // namespace kbtest
