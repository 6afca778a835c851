// The five page setups kept in KBSettings between runs, and the loading mark
// that keeps one bad setup from stopping every later start.

#include "support/AppTestFixture.h"
#include "support/FileBytes.h"

#include "controls/MenuBar1.h"
#include "services/PrinterSettings.h"
#include "platform/runtime/Base64.h"
#include "platform/ui/drawing/PrinterSetup.h"

#include <sys/stat.h>

#include <fstream>

namespace kbtest {
namespace {

namespace fs = std::filesystem;

// Checks how page setups survive from one run to the next, as encoded text in one file per printer
// plus a two-byte flags file. Byte 0 of the flags says whether stored setups are used, and byte 1
// is set while they are being loaded. A start reads the flags, loads the texts into their printers
// and clears the loading byte; myClose writes the texts back if stored setups are on. Most tests
// therefore place files first, call startApp, and inspect the files again after myClose.
std::string readBytes(const fs::path& p) { return kb::test::fileBytes(p); }

// Creates the folder as well, since tests place files before the application has had a start in
// which to make it.
void writeBytes(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    kb::test::putFileBytes(p, bytes);
}

mode_t modeOf(const fs::path& p) { return kb::test::fileMode(p); }

// These are the file names without their extension; setupFile adds ".mac".
const char* const kNames[5] = {"jobTickSettings", "ReportSettings", "paperOrderSettings", "digBookletSettings",
                               "scheduleSetup"};

// The application is not started here, so that each test can prepare the settings folder before it
// calls startApp.
class PrinterSettingsTest : public AppTest {
protected:
    fs::path settings() const { return h.settingsFolder(); }
    fs::path flags() const { return settings() / "printSet"; }
    fs::path setupFile(const char* name) const { return settings() / (std::string(name) + ".mac"); }

    // A setup string the backend accepts: landscape A4.
    static std::string landscapeSetup() {
        // The printable area is 72 units smaller than the page in both directions (842 - 770 and
        // 595 - 523).
        kb::ui::PrinterSetup s;
        s.pageWidth = 842;
        s.pageHeight = 595;
        s.width = 770;
        s.height = 523;
        s.landscape = true;
        return kb::headless::HeadlessBackend::encodeSetup(s);
    }
};

TEST_F(PrinterSettingsTest, FirstStartCreatesAPrivateFolderAndTurnsStoredSetupsOn) {
    startApp();
    EXPECT_TRUE(fs::is_directory(settings()));
    EXPECT_EQ(modeOf(settings()), 0700u);
    // The explicit length matters: without it the string would end at the zero byte and hold one
    // byte instead of two.
    EXPECT_EQ(readBytes(flags()), std::string("\1\0", 2));
    EXPECT_EQ(modeOf(flags()), 0600u);
    EXPECT_TRUE(app.useStoredSetups);
    EXPECT_FALSE(app.setupsLoading);
    for (auto* p : {&app.jobTickPrinter, &app.reportPrinter, &app.paperOrderPrinter, &app.digBookletPrinter,
                    &app.schedulePrinter}) {
        ASSERT_NE(*p, nullptr);
    }
    app.myClose();
    for (const char* n : kNames) {
        EXPECT_TRUE(fs::exists(setupFile(n))) << n;
        // No setup was chosen in this run, yet quitting still writes a file for each name, with
        // nothing in it.
        EXPECT_EQ(readBytes(setupFile(n)), "") << n;
        EXPECT_EQ(modeOf(setupFile(n)), 0600u) << n;
    }
}

// The setup files are the user's: saving them at quit keeps the mode (and
// owner and group) a file has, and printSet keeps its own too.
TEST_F(PrinterSettingsTest, SavingAtQuitKeepsAnExistingFilesMode) {
    writeBytes(flags(), std::string("\1\0", 2));
    writeBytes(setupFile("ReportSettings"), "b2xk");
    ASSERT_EQ(::chmod(setupFile("ReportSettings").c_str(), 0644), 0);
    // Giving a file to another owner takes privileges, and without them the test stops at this
    // assertion.
    ASSERT_EQ(::chown(setupFile("ReportSettings").c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(flags().c_str(), 0640), 0);
    ASSERT_EQ(::chmod(settings().c_str(), 0700), 0);
    startApp();
    // A new text makes the save replace the contents, so the checks below show that mode and owner
    // outlast a real write.
    app.ReportSettings = "bmV3";
    app.myClose();
    EXPECT_EQ(readBytes(setupFile("ReportSettings")), "bmV3");
    EXPECT_EQ(modeOf(setupFile("ReportSettings")), 0644u);
    struct stat st {};
    ASSERT_EQ(::stat(setupFile("ReportSettings").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(modeOf(flags()), 0640u);
    EXPECT_EQ(modeOf(setupFile("jobTickSettings")), 0600u) << "a new file takes the private folder's bits";
}

TEST_F(PrinterSettingsTest, StoredSetupIsLoadedIntoItsPrinterOnly) {
    // The text is wrapped at 76 characters, the form that setupTextOf produces, so an unchanged
    // setup can be compared byte for byte after quitting.
    const std::string text = kb::encodeBase64(landscapeSetup(), 76);
    writeBytes(flags(), std::string("\1\0", 2));
    writeBytes(setupFile("ReportSettings"), text);
    startApp();
    EXPECT_TRUE(app.useStoredSetups);
    EXPECT_EQ(app.ReportSettings, text);
    EXPECT_TRUE(app.reportPrinter->landscape);
    EXPECT_EQ(app.reportPrinter->setupString(), landscapeSetup());
    EXPECT_FALSE(app.jobTickPrinter->landscape);
    EXPECT_EQ(app.jobTickSettings, "");
    app.myClose();
    for (const char* n : kNames) EXPECT_TRUE(fs::exists(setupFile(n))) << n;
    EXPECT_EQ(readBytes(setupFile("ReportSettings")), text);
}

TEST_F(PrinterSettingsTest, AStartThatDiedWhileLoadingSwitchesStoredSetupsOff) {
    // Byte 1 still set means that an earlier start began loading and never came to clear it. The
    // start below must then ignore the stored file, and it leaves both bytes zero.
    writeBytes(flags(), std::string("\1\1", 2));
    writeBytes(setupFile("ReportSettings"), "bm90IGEgc2V0dXA=");
    startApp();
    EXPECT_FALSE(app.useStoredSetups);
    EXPECT_EQ(app.ReportSettings, "");
    EXPECT_EQ(readBytes(flags()), std::string("\0\0", 2));
    // The text is changed so that a save at quit would show up in the file.
    app.ReportSettings = "Y2hhbmdlZA==";
    app.myClose();
    // Nothing written back; the existing file is left as it was.
    EXPECT_EQ(readBytes(setupFile("ReportSettings")), "bm90IGEgc2V0dXA=");
    EXPECT_FALSE(fs::exists(setupFile("jobTickSettings")));
}

TEST_F(PrinterSettingsTest, StoredSetupsOffLoadAndWriteNothing) {
    writeBytes(flags(), std::string("\0\0", 2));
    // A valid landscape setup is stored, so a printer that stays portrait proves the file was not
    // used.
    writeBytes(setupFile("scheduleSetup"), kb::encodeBase64(landscapeSetup(), 76));
    startApp();
    EXPECT_FALSE(app.useStoredSetups);
    EXPECT_FALSE(app.schedulePrinter->landscape);
    EXPECT_EQ(readBytes(flags()), std::string("\0\0", 2));
    app.myClose();
    EXPECT_FALSE(fs::exists(setupFile("ReportSettings")));
}

TEST_F(PrinterSettingsTest, OneByteFlagsFileReadsAsInUseAndNotLoading) {
    writeBytes(flags(), std::string("\1", 1));
    startApp();
    EXPECT_TRUE(app.useStoredSetups);
    // The start has written the missing second byte, and the file now has its full length.
    EXPECT_EQ(readBytes(flags()), std::string("\1\0", 2));
}

TEST_F(PrinterSettingsTest, LoadingMarkStaysWhenTheStartNeverFinishes) {
    // The loading itself, as a start that then dies leaves it.
    kb::loadPrinterSettings(app, h.appData());
    // Loading sets byte 1 and does not clear it itself; only a start that runs to its end does
    // that, as the first-start test shows with "\1\0".
    EXPECT_EQ(readBytes(flags()), std::string("\1\1", 2));
    // The next start reads the mark: no stored setups this time or later.
    kb::ModuleState next;
    kb::loadPrinterSettings(next, h.appData());
    EXPECT_FALSE(next.useStoredSetups);
    // Byte 0 is now off, which keeps later starts from loading. Byte 1 remains set because this
    // load, too, is not followed by the rest of a start.
    EXPECT_EQ(readBytes(flags()), std::string("\0\1", 2));
}

TEST_F(PrinterSettingsTest, SetupTextIsLoadedWithAnyLineBreaks) {
    // The 80 added bytes alone encode to 108 characters, more than the 76 that fit on a line, so
    // the text is sure to contain a break.
    const std::string setup = landscapeSetup() + std::string(80, 'x');   // long enough for two lines
    std::string text = kb::encodeBase64(setup, 76);
    // The same text with CR line breaks and with none.
    std::string cr = text;
    for (char& c : cr)
        if (c == '\n') c = '\r';
    EXPECT_EQ(kb::setupStringOf(text), setup);
    EXPECT_EQ(kb::setupStringOf(cr), setup);
    EXPECT_EQ(kb::setupStringOf(kb::encodeBase64(setup, 0)), setup);
    EXPECT_EQ(kb::setupTextOf(setup), text);
}

TEST_F(PrinterSettingsTest, ShorterTextReplacesALongerFileWhole) {
    fs::create_directories(settings());
    // The old file is 500 bytes and the new text 4, so any tail left by overwriting in place would
    // be seen.
    writeBytes(setupFile("ReportSettings"), std::string(500, 'A'));
    ASSERT_TRUE(kb::savePrinterSetup("QUJD", "ReportSettings", h.appData()));
    EXPECT_EQ(readBytes(setupFile("ReportSettings")), "QUJD");
}

TEST_F(PrinterSettingsTest, ClearPrintingPreferencesEmptiesTheFolderAndTheTexts) {
    writeBytes(flags(), std::string("\1\0", 2));
    writeBytes(setupFile("ReportSettings"), kb::encodeBase64(landscapeSetup(), 76));
    // A file that is none of the setups shows that the command empties the whole folder.
    writeBytes(settings() / "stray", "x");
    startApp();
    ASSERT_TRUE(app.reportPrinter->landscape);
    EXPECT_TRUE(drv.chooseMenu(kb::menu::EditClearPrintingPreferences));
    EXPECT_TRUE(fs::is_directory(settings()));
    EXPECT_TRUE(fs::is_empty(settings()));
    EXPECT_EQ(app.ReportSettings, "");
    // The printers and the flags keep what they hold for the rest of the run.
    EXPECT_TRUE(app.reportPrinter->landscape);
    EXPECT_TRUE(app.useStoredSetups);
    app.myClose();
    // Stored setups are still on in memory, so quitting creates the setup files again, now from
    // the cleared texts. The flags file is not rewritten at quit and stays missing.
    for (const char* n : kNames) EXPECT_EQ(readBytes(setupFile(n)), "") << n;
    EXPECT_FALSE(fs::exists(flags()));
}

TEST_F(PrinterSettingsTest, ClearPrintingPreferencesCreatesAMissingFolder) {
    startApp();
    fs::remove_all(settings());
    EXPECT_TRUE(drv.chooseMenu(kb::menu::EditClearPrintingPreferences));
    EXPECT_TRUE(fs::is_directory(settings()));
    EXPECT_EQ(modeOf(settings()), 0700u);
}

TEST_F(PrinterSettingsTest, StoreUseStoredSetupsWritesByteZeroOnly) {
    startApp();
    kb::storeUseStoredSetups(app, false, h.appData());
    // The file already had two bytes, and the second is kept.
    EXPECT_EQ(readBytes(flags()), std::string("\0\0", 2));
    fs::remove(flags());
    kb::storeUseStoredSetups(app, true, h.appData());
    // With no file to update, only byte 0 is written. A later start accepts such a one-byte file
    // and takes the loading mark as unset.
    EXPECT_EQ(readBytes(flags()), std::string("\1", 1));
}

TEST_F(PrinterSettingsTest, NoApplicationDataFolderLoadsNothing) {
    kb::ModuleState s;
    // An empty path stands for no data folder. The printers must still be created, because callers
    // use them whether or not setups were stored.
    kb::loadPrinterSettings(s, {});
    EXPECT_FALSE(s.useStoredSetups);
    EXPECT_FALSE(s.setupsLoading);
    ASSERT_NE(s.reportPrinter, nullptr);
    // There is no result to check; the call has to return normally when it has no folder to write
    // to.
    kb::savePrinterSetups(s, {});
}

} // namespace
} // namespace kbtest
