/*
 * Tests loading, saving, quitting and updating with a real standards file in the fixture's data
 * folder. Tests reach memory through StandardsTables, which points into an AppState, so a load
 * through t changes app. The rules checked throughout are that a failed load leaves memory alone,
 * a failed save leaves the file alone, and neither creates a missing file. A second AppState often
 * stands for another program or a fresh start, to see what really reached the disk.
 */
#include <gtest/gtest.h>

#include "StdsFixture.h"
#include "records/store/DataOpener.h"
#include "standards/StandardsApp.h"

namespace kb {
namespace {

namespace fs = std::filesystem;
using test::sampleStandards;

class StandardsFileTest : public test::StdsFixture {
protected:
    // Writes a standards file holding the sample standards.
    void putSample(std::string extra = {}) {
        // extra follows the 287598 bytes of the format, as in a file that is longer than this
        // version needs.
        auto d = sampleStandards();
        put(stdsFile, imageOf(*d) + extra);
    }
    // Marks memory so a test can tell whether a load replaced it.
    void markMemory() {
        // One value from each of blocks 1, 5 and 4, all different from the sample's 35, 40 and
        // "Heidelberg GTO", so even a load that replaced just some of the blocks is noticed.
        app.std.set_markup(12.0f);
        app.extraStds.set_lfMarkup(77);
        app.mitem(2, 1) = "in memory";
    }
    // Goes with markMemory(), which must run before the load under test.
    void expectMemoryKept() {
        EXPECT_EQ(app.std.markup(), 12.0f);
        EXPECT_EQ(app.extraStds.lfMarkup(), 77);
        EXPECT_EQ(app.mitem(2, 1), "in memory");
    }
};

TEST_F(StandardsFileTest, LoadFillsEveryTableAndTheDerivedNames) {
    putSample();
    // The file holds rows 0 to 24 of mitem, so a load has nothing for row 25 and must not clear
    // it.
    app.mitem(25, 1) = "Waiting art";
    std::string mono;
    // Both start as the opposite of what the load should give, so a flag that was never set fails
    // the test. The tables hold only pointers to these variables, which therefore have to live as
    // long as t is used.
    bool boldProp = false, boldMono = true;
    auto t = tables();
    t.fonts.monofont = &mono;
    t.fonts.okToBoldPropFont = &boldProp;
    t.fonts.MonoOkToBold = &boldMono;
    ASSERT_TRUE(loadStandards(data, t, StdsProgram::Kestrelbid));
    EXPECT_TRUE(notes.messages.empty());
    auto d = sampleStandards();
    EXPECT_EQ(app.std, d->std);
    EXPECT_EQ(app.dig, d->dig);
    EXPECT_EQ(app.gAAmisc, d->gAAmisc);
    EXPECT_EQ(app.cpriceB, d->cpriceB);
    EXPECT_EQ(app.extraStds, d->extraStds);
    EXPECT_EQ(app.mitem(2, 1), "Heidelberg GTO");
    EXPECT_EQ(app.mitem(25, 1), "Waiting art");  // not part of the file
    EXPECT_EQ(app.proofNames(2), "Laser proof");
    EXPECT_EQ(app.proofNames(0), "");
    EXPECT_EQ(mono, "Courier");
    EXPECT_TRUE(boldProp);
    EXPECT_FALSE(boldMono);  // "false" is not "True"
}

TEST_F(StandardsFileTest, SaveWritesTheWholeFileAndNamesTheHandPricedCharge) {
    putSample();
    auto t = tables();
    ASSERT_TRUE(loadStandards(data, t, StdsProgram::Kestrelbid));
    app.std.set_markup(40.0f);
    // The main program puts its fixed text over this name on every save, in memory as well as in
    // the file.
    app.extraStds.set_miscName(42, "something else");
    ASSERT_TRUE(saveRates(data, t, StdsProgram::Kestrelbid));
    EXPECT_EQ(app.extraStds.miscName(42), "other misc charge");
    EXPECT_EQ(app.extraStds.miscNameLen(42), 17);
    std::string file = bytesOf(stdsFile);
    ASSERT_EQ(file.size(), 287598u);
    // The 43 length bytes start at 11879 in block 5 and the texts, 41 bytes each, at 11879 + 43 =
    // 11922. Name 42 is the last of both.
    EXPECT_EQ(static_cast<unsigned char>(file[271732 + 11879 + 42]), 17);
    EXPECT_EQ(file.substr(271732 + 11922 + 42 * 41, 17), "other misc charge");
    EXPECT_FALSE(fs::exists(data / stdsfile::kSavingName));

    AppState other;
    auto t2 = StandardsTables::of(other);
    ASSERT_TRUE(loadStandards(data, t2, StdsProgram::Kestrelbid));
    EXPECT_EQ(other.std.markup(), 40.0f);
    EXPECT_EQ(other.std, app.std);
}

// The file belongs to the shop: a save by either program (which renames a
// new file over it) keeps its mode, group and owner, and a start changes
// nothing either.
TEST_F(StandardsFileTest, SavesKeepTheFilesModeGroupAndOwner) {
    putSample();
    // Modes both tighter and wider than a common default, so a save that just created its new file
    // with default bits would fail for at least one of them.
    for (mode_t mode : {0640u, 0666u, 0600u}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(stdsFile.c_str(), mode), 0);
        // Giving a file to another owner normally needs root. A new file belongs to whoever
        // creates it, so each save has to hand the owner and group on explicitly.
        ASSERT_EQ(::chown(stdsFile.c_str(), 65534, 65534), 0);
        auto t = tables();
        ASSERT_TRUE(startStandards(data, t, StdsProgram::Kestrelbid));
        ASSERT_TRUE(saveRates(data, t, StdsProgram::KBSetup14));
        ASSERT_TRUE(saveRates(data, t, StdsProgram::Kestrelbid));
        ASSERT_TRUE(saveStandardsAtQuit(data, t));
        struct stat st {};
        ASSERT_EQ(::stat(stdsFile.c_str(), &st), 0);
        // st_mode also carries the file type; the mask leaves just the permission bits.
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
    }
    EXPECT_TRUE(notes.messages.empty());
}

// A new standards file takes its bits from the data folder.
TEST_F(StandardsFileTest, ANewFileTakesItsModeFromTheFolder) {
    for (mode_t folder : {0777u, 0770u, 0700u}) {
        SCOPED_TRACE(folder);
        // The starter file is never written over an existing one, so the file of the previous pass
        // has to go first.
        fs::remove(stdsFile);
        ::chmod(data.c_str(), folder);
        // This mask would strip every group and other bit from a newly created file, so the bits
        // have to be set on purpose. A folder of 0770 must give 0770 & 0666 = 0660.
        const mode_t oldMask = ::umask(077);
        EXPECT_TRUE(writeStarterStandards(data));
        ::umask(oldMask);
        EXPECT_EQ(test::fileMode(stdsFile), folder & 0666);
    }
}

TEST_F(StandardsFileTest, SetupProgramSavesNameFortyTwoAsItStands) {
    putSample();
    auto t = tables();
    ASSERT_TRUE(loadStandards(data, t, StdsProgram::KBSetup14));
    app.extraStds.set_miscName(42, "custom");
    ASSERT_TRUE(saveRates(data, t, StdsProgram::KBSetup14));
    // The count of 7 takes in the zero after "custom", so the check also covers the byte that ends
    // the name.
    EXPECT_EQ(bytesOf(stdsFile).substr(271732 + 11922 + 42 * 41, 7), std::string("custom\0", 7));
}

TEST_F(StandardsFileTest, ALongerFileKeepsItsTail) {
    // 12402 bytes beyond the format. A save replaces the whole file, so it has to carry them over
    // from the old one.
    std::string tail(300000 - 287598, '\x7E');
    putSample(tail);
    auto t = tables();
    ASSERT_TRUE(loadStandards(data, t, StdsProgram::Kestrelbid));
    app.std.set_markup(20.0f);
    ASSERT_TRUE(saveRates(data, t, StdsProgram::Kestrelbid));
    std::string file = bytesOf(stdsFile);
    ASSERT_EQ(file.size(), 300000u);
    EXPECT_EQ(file.substr(287598), tail);
}

TEST_F(StandardsFileTest, SavingAMissingFileSaysSoAndCreatesNothing) {
    auto t = tables();
    EXPECT_FALSE(saveRates(data, t, StdsProgram::Kestrelbid));
    ASSERT_EQ(notes.messages.size(), 1u);
    // Here the main program tells the user to put the file back and restart; the setup program
    // reports the same state below as a file it is unable to open.
    EXPECT_EQ(notes.messages[0].text, "KBdigitalstds file has been moved! Please replace and restart Kestrelbid.");
    EXPECT_EQ(notes.messages[0].style, msg::kOK | msg::kCaution);
    EXPECT_EQ(notes.messages[0].title, "Important");
    EXPECT_FALSE(fs::exists(stdsFile));

    // The setup program's opener never creates the file either.
    EXPECT_FALSE(saveRates(data, t, StdsProgram::KBSetup14));
    EXPECT_TRUE(sawMessageStarting("Unable to open file KB14digitalstds"));
    EXPECT_FALSE(fs::exists(stdsFile));
}

// Every way a load can fail leaves memory as it was and creates no file.
TEST_F(StandardsFileTest, FailedLoadsKeepMemory) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* messageStart;
    };
    // Holds the file open for the busy case. It is declared outside the lambda because the hold
    // must last until loadStandards() has run.
    std::optional<DataStream> holder;
    const Case cases[] = {
        {"missing", [] {}, "KBdigitalstds file has been moved!"},
        {"short", [&] { put(stdsFile, std::string(287597, '\1')); }, "The standards file KB14digitalstds is damaged"},
        {"unreadable", [&] { fs::create_directory(stdsFile); }, "Unable to open file KB14digitalstds"},
        {"busy",
         [&] {
             putSample();
             holder = DataOpener::tryOpen(true, stdsFile);
             ASSERT_TRUE(holder.has_value());
         },
         "Unable to open file KB14digitalstds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        // Clears what the last case left, which may be a folder instead of a file, so that each
        // case starts without a standards file.
        fs::remove_all(stdsFile, ec);
        holder.reset();
        notes.messages.clear();
        markMemory();
        c.arrange();
        // Taken after the arrangement, so it can be compared after the load: a missing file must
        // stay missing and a present one must stay.
        bool existed = fs::exists(stdsFile);
        auto t = tables();
        EXPECT_FALSE(loadStandards(data, t, StdsProgram::Kestrelbid));
        expectMemoryKept();
        EXPECT_EQ(fs::exists(stdsFile), existed);
        ASSERT_FALSE(notes.messages.empty());
        // rfind() with position 0 matches only at the beginning, so this tests what the message
        // starts with; its end may vary.
        EXPECT_EQ(notes.messages.back().text.rfind(c.messageStart, 0), 0u) << notes.messages.back().text;
    }
}

// A save that cannot finish says so and leaves the old file as it was.
TEST_F(StandardsFileTest, FailedSavesKeepTheOldFile) {
    putSample();
    const std::string before = bytesOf(stdsFile);
    auto t = tables();
    ASSERT_TRUE(loadStandards(data, t, StdsProgram::Kestrelbid));
    app.std.set_markup(55.0f);

    // The savers' lock cannot be had: a folder stands where its file belongs.
    const fs::path lockFile = data / ".KB14digitalstds.lock";
    fs::create_directory(lockFile);
    EXPECT_FALSE(saveRates(data, t, StdsProgram::Kestrelbid));
    EXPECT_TRUE(sawMessageStarting("The standards could not be saved (cannot lock .KB14digitalstds.lock: "));
    EXPECT_EQ(bytesOf(stdsFile), before);
    fs::remove(lockFile);

    // A folder under the older versions' temporary name blocks nothing.
    fs::create_directory(data / stdsfile::kSavingName);
    notes.messages.clear();
    EXPECT_TRUE(saveRates(data, t, StdsProgram::Kestrelbid));
    EXPECT_TRUE(notes.messages.empty());
    fs::remove(data / stdsfile::kSavingName);
    // Puts the original bytes back after the save that succeeded, so the comparisons with before
    // below still hold.
    put(stdsFile, before);

    // Busy: another workstation holds the file.
    notes.messages.clear();
    auto other = DataOpener::tryOpen(false, stdsFile);
    ASSERT_TRUE(other.has_value());
    EXPECT_FALSE(saveRates(data, t, StdsProgram::Kestrelbid));
    EXPECT_TRUE(sawMessageStarting("Unable to open file KB14digitalstds"));
    EXPECT_EQ(bytesOf(stdsFile), before);
    // Releases the file; otherwise the next save would be refused as well.
    other.reset();

    // A link left under the temporary name is not written through.
    const fs::path victim = root / "victim";
    put(victim, "precious");
    fs::create_symlink(victim, data / stdsfile::kSavingName);
    EXPECT_TRUE(saveRates(data, t, StdsProgram::Kestrelbid));
    EXPECT_NE(bytesOf(stdsFile), before);
    EXPECT_EQ(bytesOf(victim), "precious");
    // exists() follows links and the victim is still there, so false means that the link itself is
    // gone.
    EXPECT_FALSE(fs::exists(data / stdsfile::kSavingName));
}

TEST_F(StandardsFileTest, QuitSavesOnlyAfterASuccessfulReload) {
    // Memory holds good standards; the file on disk is damaged.
    auto d = sampleStandards();
    auto t = tables();
    // Copies the sample into app through the pointers in t, so memory is good although no file was
    // ever loaded.
    t.assign(*d);
    put(stdsFile, std::string(1000, '\0'));
    // A quit reloads the file before it saves. If the reload fails, nothing is written, and the
    // 1000 bytes stay for someone to look at.
    EXPECT_FALSE(saveStandardsAtQuit(data, t));
    EXPECT_EQ(fs::file_size(stdsFile), 1000u);
    EXPECT_EQ(app.std, d->std);

    // Missing: nothing is created.
    fs::remove(stdsFile);
    EXPECT_FALSE(saveStandardsAtQuit(data, t));
    EXPECT_FALSE(fs::exists(stdsFile));

    // A change the setup program saved meanwhile survives the quit.
    putSample();
    AppState setup;
    auto ts = StandardsTables::of(setup);
    ASSERT_TRUE(loadStandards(data, ts, StdsProgram::KBSetup14));
    setup.std.set_turnTime(9);
    ASSERT_TRUE(saveRates(data, ts, StdsProgram::KBSetup14));
    // The reload replaces this 1 by the 9 on disk, and 9 is what gets saved. Without the reload,
    // quitting would undo the setup program's change.
    app.std.set_turnTime(1);  // only in this program's memory
    EXPECT_TRUE(saveStandardsAtQuit(data, t));
    AppState check;
    auto tc = StandardsTables::of(check);
    ASSERT_TRUE(loadStandards(data, tc, StdsProgram::Kestrelbid));
    EXPECT_EQ(check.std.turnTime(), 9);
}

TEST_F(StandardsFileTest, UpdateStandardsRepricesThenSaysSo) {
    putSample();
    auto t = tables();
    app.std.set_markup(1.0f);  // an unsaved change is discarded by the reload
    std::vector<std::string> order;
    // Records the moment of repricing: a markup of 35 proves that the reload came first, and the
    // empty message list proves that the notice comes afterwards.
    auto hook = [&] {
        order.push_back("reprice, markup " + std::to_string(static_cast<int>(app.std.markup())));
        EXPECT_TRUE(notes.messages.empty());
    };
    ASSERT_TRUE(updatestds(data, t, true, hook));
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0], "reprice, markup 35");
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0].text, "Rates have been updated.");
    EXPECT_EQ(notes.messages[0].style, msg::kOK);
    EXPECT_EQ(notes.messages[0].title, "");

    // Without repricing: memory reloaded, nothing repriced, nothing said.
    order.clear();
    notes.messages.clear();
    app.std.set_markup(2.0f);
    ASSERT_TRUE(updatestds(data, t, false, hook));
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(notes.messages.empty());
    EXPECT_EQ(app.std.markup(), 35.0f);

    // A failed reload reprices nothing and never says the rates were updated.
    put(stdsFile, "short");
    app.std.set_markup(3.0f);
    // Memory must still hold 3, so the quotes are never repriced from half-loaded standards.
    EXPECT_FALSE(updatestds(data, t, true, hook));
    EXPECT_TRUE(order.empty());
    EXPECT_FALSE(sawMessage("Rates have been updated."));
    EXPECT_EQ(app.std.markup(), 3.0f);
}

TEST_F(StandardsFileTest, StarterFileLoadsBackAndIsNeverWrittenOverAShopsFile) {
    // Neither folder exists yet; writing the starter file has to create both.
    fs::path fresh = root / "new" / "KBdata";
    ASSERT_TRUE(writeStarterStandards(fresh));
    fs::path file = fresh / stdsfile::kFileName;
    ASSERT_EQ(fs::file_size(file), 287598u);
    auto t = tables();
    // Makes memory differ from the defaults, so the default values found below must have come from
    // the file.
    markMemory();
    ASSERT_TRUE(loadStandards(fresh, t, StdsProgram::Kestrelbid));
    EXPECT_EQ(app.std, productionRec());
    EXPECT_EQ(app.extraStds.miscName(42), "other misc charge");
    EXPECT_EQ(app.mitem(2, 1), "");

    putSample();
    const std::string shop = bytesOf(stdsFile);
    EXPECT_FALSE(writeStarterStandards(data));
    EXPECT_EQ(bytesOf(stdsFile), shop);
}

TEST_F(StandardsFileTest, AppWrappersWorkInTheDataFolder) {
    putSample();
    // The application object's fonts follow the name lists at every load.
    std::string mono = "Monaco", prop = "Times", propBold = "Times";
    bool boldProp = false, boldMono = true;
    // The provider is shared by the whole program and hands out pointers to this test's local
    // variables, so it is taken out again right after the start that uses it.
    setStandardsFontSettings([&](AppState&) { return FontSettings{&mono, &prop, &propBold, &boldProp, &boldMono}; });
    ASSERT_TRUE(startStandards(app));
    setStandardsFontSettings({});
    EXPECT_EQ(mono, "Courier");
    // "Times" must not linger: the loaded settings replace the old font name even when the new one
    // is empty.
    EXPECT_EQ(prop, "");
    EXPECT_TRUE(boldProp);
    EXPECT_FALSE(boldMono);
    EXPECT_EQ(app.standardsFile, stdsFile);
    EXPECT_EQ(app.std.markup(), 35.0f);
    int repriced = 0;
    setUpdateStandardsRepricer([&](AppState& a) {
        EXPECT_EQ(&a, &app);
        ++repriced;
    });
    EXPECT_TRUE(updatestds(app, true));
    // The repricer refers to the local counter, so it is removed before the later calls and before
    // the counter goes away.
    setUpdateStandardsRepricer({});
    EXPECT_EQ(repriced, 1);
    app.std.set_markup(30.0f);
    EXPECT_TRUE(saveRates(app));
    EXPECT_TRUE(saveStandardsAtQuit(app));  // reloads 30 and saves it again
    EXPECT_EQ(app.std.markup(), 30.0f);
    EXPECT_EQ(notes.quitRequests, 0);
}

} // namespace
} // namespace kb
