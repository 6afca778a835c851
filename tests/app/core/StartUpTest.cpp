// Starting and quitting the main program on a data folder: the checks of the
// folder, the standards, the lists, help tags, international settings, due
// date and the main menu; what quit writes back and clears away.

#include "support/AppTestFixture.h"
#include "support/FileBytes.h"

#include "app/MainMenu.h"
#include "platform/headless/FontMetrics.h"
#include "platform/runtime/LocaleInfo.h"
#include "standards/StandardsApp.h"

#include <sys/stat.h>

#include <fstream>

namespace kbtest {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& p) { return kb::test::fileBytes(p); }


TEST_F(AppTest, FreshDataFolderStartsWithTheMainMenuInFront) {
    startApp();
    ASSERT_NE(app.frontWindow(), nullptr);
    EXPECT_NE(dynamic_cast<kb::MainMenu*>(app.frontWindow()), nullptr);
    EXPECT_FALSE(app.quitRequested());
    // The lists that follow the standards.
    EXPECT_EQ(app.mitem(kb::ModuleState::kStageRow, 1), "Waiting art");
    EXPECT_EQ(app.mitem(kb::ModuleState::kStageRow, 9), "Misc job");
    EXPECT_EQ(app.qty(2), 500);
    EXPECT_EQ(app.qty(5), 5000);
    // The start switches help tags on.
    EXPECT_TRUE(app.helpTagsOn);
    EXPECT_EQ(app.helpTags(47), "Enter the 4 digit customer number.");
    EXPECT_FALSE(app.helpTags(1).empty());
    auto* mm = dynamic_cast<kb::MainMenu*>(app.frontWindow());
    EXPECT_EQ(mm->control("offsetBtn")->helpTag(), app.helpTags(1));
    // The data files are known to the stores.
    EXPECT_EQ(app.customersFile, h.kbdata() / "customers");
    EXPECT_EQ(app.customersIndexFile, h.kbdata() / "customersx");
}

TEST_F(AppTest, StartSetsTheDueDateToNowPlusTheTurnaroundDays) {
    startApp();
    const double now = kb::currentClock().secondsSince1904();
    EXPECT_EQ(app.grec.dueDate(), static_cast<std::uint32_t>(now) + app.std.turnTime() * 86400u);
}

TEST(AppStartUp, TurnaroundDaysFromTheStandardsFile) {
    AppHarness h;
    // A first run stores a shop turnaround of 5 days...
    ASSERT_TRUE(h.start());
    h.app->std.set_turnTime(5);
    ASSERT_TRUE(kb::saveRates(*h.app));
    h.backend.virtualClock().setSecondsSince1904(3800000000.0);
    // ...which the next start reads.
    h.drv.reset();
    h.app.reset();
    h.app = std::make_unique<kb::App>(&h.backend);
    ASSERT_TRUE(h.start());
    EXPECT_EQ(h.app->std.turnTime(), 5);
    EXPECT_EQ(h.app->grec.dueDate(), 3800000000u + 5u * 86400u);
}

// The shop names the fonts of printed documents in its standards file; every
// load of that file (the start, a reload) hands them to the program.
TEST(AppStartUp, FontsOfPrintedDocumentsFollowTheStandardsAtEveryLoad) {
    AppHarness h;
    // Written as the setup program would, without the application object.
    auto nameFonts = [](const char* mono, const char* prop, const char* propBold, const char* boldProp,
                        const char* boldMono) {
        kb::AppState shop;
        ASSERT_TRUE(kb::loadStandards(shop));
        shop.mitem(24, 20) = mono;
        shop.mitem(24, 21) = prop;
        shop.mitem(24, 22) = propBold;
        shop.mitem(24, 23) = boldProp;
        shop.mitem(24, 24) = boldMono;
        ASSERT_TRUE(kb::saveRates(shop));
    };
    nameFonts("Monaco", "Palatino", "Palatino Bold", "false", "TRUE");
    ASSERT_TRUE(h.start());
    EXPECT_EQ(h.app->monofont, "Monaco");
    EXPECT_EQ(h.app->propFontReg, "Palatino");
    EXPECT_EQ(h.app->propFontBold, "Palatino Bold");
    EXPECT_FALSE(h.app->okToBoldPropFont);
    EXPECT_TRUE(h.app->MonoOkToBold);

    // Another workstation changes them; the next reload takes the new ones.
    nameFonts("Menlo", "Optima", "Optima Bold", "True", "False");
    EXPECT_TRUE(kb::updatestds(*h.app, false));
    EXPECT_EQ(h.app->monofont, "Menlo");
    EXPECT_EQ(h.app->propFontReg, "Optima");
    EXPECT_EQ(h.app->propFontBold, "Optima Bold");
    EXPECT_TRUE(h.app->okToBoldPropFont);
    EXPECT_FALSE(h.app->MonoOkToBold);
}

// A new data folder names no printing fonts: the reports that lay their
// columns out by characters still print them in a fixed-pitch face, so the
// columns line up; the names the shop gives are kept as given.
TEST(AppStartUp, ADataFolderThatNamesNoMonospacedFontPrintsColumnsInAFixedPitchFace) {
    AppHarness h;
    kb::AppState shop;
    ASSERT_TRUE(kb::loadStandards(shop));
    for (int e = 20; e <= 24; ++e) shop.mitem(24, e) = "";
    ASSERT_TRUE(kb::saveRates(shop));
    ASSERT_TRUE(h.start());
    const std::string& mono = h.app->monofont;
    ASSERT_FALSE(mono.empty());
    using kb::headless::FontMetrics;
    EXPECT_EQ(FontMetrics::stringWidth(mono, 10, false, "WWWW"), FontMetrics::stringWidth(mono, 10, false, "iiii"))
        << mono << " is not fixed pitch";
    EXPECT_EQ(h.app->propFontReg, "") << "only the monospaced face has a fallback";

    shop.mitem(24, 20) = "Monaco";
    ASSERT_TRUE(kb::saveRates(shop));
    EXPECT_TRUE(kb::updatestds(*h.app, false));
    EXPECT_EQ(h.app->monofont, "Monaco");
}

// The three data-folder failures: each tells the user and ends the program
// before anything else is read.
TEST(AppStartUp, MissingDataFolderTellsAndQuits) {
    AppHarness h(/*prepareData=*/false);
    h.backend.dialogs.expectMsgBox("Cannot find the KBdata folder");
    EXPECT_FALSE(h.start());
    EXPECT_TRUE(h.app->quitRequested());
    EXPECT_TRUE(h.app->windows().empty());
    EXPECT_EQ(h.backend.dialogs.pending(), 0u);
}

TEST(AppStartUp, MissingCustomersFileTellsAndQuits) {
    AppHarness h;
    fs::remove(h.kbdata() / "customers");
    h.backend.dialogs.expectMsgBox("Cannot find customers file which should be in the KBdata folder!");
    EXPECT_FALSE(h.start());
    EXPECT_TRUE(h.app->quitRequested());
    EXPECT_TRUE(h.app->windows().empty());
    EXPECT_EQ(h.backend.dialogs.pending(), 0u);
    // Nothing was read, so nothing is written back at quit.
    EXPECT_FALSE(fs::exists(h.settingsFolder()));
}

TEST(AppStartUp, MissingCustomerIndexIsRebuiltThenQuits) {
    AppHarness h;
    fs::remove(h.kbdata() / "customersx");
    const std::string stds = readBytes(h.kbdata() / "KB14digitalstds");
    h.backend.dialogs.expectMsgBox("Cannot find customers index file which should be in the KBdata folder!");
    EXPECT_FALSE(h.start());
    EXPECT_TRUE(h.app->quitRequested());
    EXPECT_TRUE(fs::exists(h.kbdata() / "customersx"));
    EXPECT_EQ(h.backend.dialogs.pending(), 0u);
    // The standards were never read, so quit leaves the file as it was.
    EXPECT_EQ(readBytes(h.kbdata() / "KB14digitalstds"), stds);
}

TEST(AppStartUp, MissingStandardsFileEndsTheStart) {
    AppHarness h;
    fs::remove(h.kbdata() / "KB14digitalstds");
    h.backend.dialogs.expectMsgBox("No standards file was found");
    EXPECT_FALSE(h.start());
    EXPECT_TRUE(h.app->quitRequested());
    EXPECT_EQ(h.backend.dialogs.pending(), 0u);
    EXPECT_TRUE(h.app->windows().empty());
}

// ---- international settings

struct LocaleCase {
    const char* name;
    const char* symbol;
    bool leads;
    bool metric;
    const char* country;
    const char* january;
    const char* heldSymbol;
    int unitMode;
    int language;
    const char* lengthUnits;
    const char* sizeUnits;
};

class ReadInternationalTest : public AppTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(ReadInternationalTest, SetsUnitsLanguageAndCurrency) {
    const LocaleCase& c = GetParam();
    kb::LocaleInfo loc;
    loc.currencySymbol = c.symbol;
    loc.currencyLeads = c.leads;
    loc.metric = c.metric;
    loc.countryCode = c.country;
    loc.firstMonthName = c.january;
    kb::ScopedLocale scoped(loc);
    app.ReadInternational();
    EXPECT_EQ(app.currencySymbol, c.heldSymbol);
    EXPECT_EQ(app.currencyLeads, c.leads);
    EXPECT_EQ(app.unitMode, c.unitMode);
    EXPECT_EQ(app.language, c.language);
    EXPECT_EQ(app.lengthUnits, c.lengthUnits);
    EXPECT_EQ(app.sizeUnits, c.sizeUnits);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ReadInternationalTest,
    ::testing::Values(LocaleCase{"US", "$", true, false, "US", "JANUARY", "$", 0, 1, "feet", "inches"},
                      // Canada measures in inches for print work, whatever the locale says.
                      LocaleCase{"CA_fr", "$", false, true, "CA", "JANVIER", "$", 0, 3, "feet", "inches"},
                      LocaleCase{"FR", "\u20ac", false, true, "FR", "JANVIER", "\u20ac", 2, 3, "meters", "mm"},
                      LocaleCase{"CH", "CHF", true, true, "CH", "JANUARY", "C\\H\\F", 2, 1, "meters", "mm"},
                      LocaleCase{"GB", "\u00a3", true, true, "GB", "JANUARY", "\u00a3", 2, 1, "meters", "mm"}),
    [](const ::testing::TestParamInfo<LocaleCase>& i) { return std::string(i.param.name); });

// ---- quit

TEST_F(AppTest, QuitWritesTheSetupsAndClearsTheEmailFolder) {
    startApp();
    fs::path mailFolder = h.kbdata() / "KBtext" / "Email to Customer";
    fs::create_directories(mailFolder);
    for (const char* f : {"Quote 12.pdf", "Invoice 7.pdf", "Statement 3.pdf"}) std::ofstream(mailFolder / f) << "x";
    app.ReportSettings = "UkVQT1JU";
    EXPECT_TRUE(app.quit());
    EXPECT_EQ(readBytes(h.settingsFolder() / "ReportSettings.mac"), "UkVQT1JU");
    EXPECT_EQ(readBytes(h.settingsFolder() / "jobTickSettings.mac"), "");
    EXPECT_EQ(backend.trashMoves.size(), 3u);
}

TEST_F(AppTest, QuitWithoutDataFolderWritesNothing) {
    startApp();
    app.ReportSettings = "UkVQT1JU";
    fs::rename(h.kbdata(), h.root() / "moved");
    EXPECT_TRUE(app.quit());
    EXPECT_FALSE(fs::exists(h.settingsFolder() / "ReportSettings.mac"));
    fs::rename(h.root() / "moved", h.kbdata());
}

TEST_F(AppTest, RecordsLayerMessagesShowAsMessageBoxes) {
    backend.dialogs.expectMsgBox("from the stores", kb::ui::mb::AnswerCancel);
    EXPECT_EQ(kb::notifier().MsgBox("A message from the stores", kb::msg::kOKCancel, "Important"),
              kb::msg::kAnswerCancel);
    ASSERT_EQ(backend.dialogs.shown().size(), 1u);
    EXPECT_EQ(backend.dialogs.shown()[0].title, "Important");
    kb::notifier().Quit();
    EXPECT_TRUE(app.quitRequested());
}

TEST_F(AppTest, TheApplicationObjectIsTheCurrentOne) {
    EXPECT_EQ(&kb::AppInstance(), static_cast<kb::AppState*>(&app));
    EXPECT_EQ(&kb::app(), &app);
}

} // namespace
} // namespace kbtest
