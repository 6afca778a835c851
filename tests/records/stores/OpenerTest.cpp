/*
 * Exercises how data files are opened, created, locked and refused, and how the start-up check
 * reacts when the files it needs are missing. The tests act on the fixture's data folder and then
 * look at the returned stream, the messages and waits recorded in notes, and the ticks run up on
 * clock; zero ticks shows that a refusal came without waiting. A stream holds its lock until it is
 * closed or destroyed, so the scope of one stream decides whether the next open succeeds, waits or
 * gives up. The table at the end runs checkDataFiles against folders with different parts left
 * out.
 */
#include <fcntl.h>
#include <unistd.h>

#include "StoreFixture.h"
#include "records/store/DataFolderCheck.h"
#include "records/store/DataOpener.h"
#include "records/store/customers/AccountFiles.h"
#include "support/ChildProcess.h"

namespace kb::test {
namespace {

using OpenerTest = StoreFixture;

TEST_F(OpenerTest, MissingFileIsCreatedEmptyGroupSharedAndOpensAtZero) {
    auto s = openDataStream(true, data / "quotes");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->length(), 0);
    EXPECT_EQ(s->position(), 0);
    // The mode comes from the fixture's folder, not from a constant in the opener: a folder of
    // 0770 without its execute bits gives 0660.
    EXPECT_EQ(modeOf(data / "quotes"), 0660u);
    EXPECT_TRUE(notes.messages.empty());
}

// Reading a file that is not there finds it empty and leaves nothing behind;
// in a folder that is missing too, the opener says so.
TEST_F(OpenerTest, AReaderOfAMissingFileFindsItEmptyAndMakesNothing) {
    {
        // The inner block closes the stream before the folder is looked at, so a file made at
        // closing time would be noticed too.
        auto s = openDataStream(false, data / "accounts" / "a4410");
        ASSERT_TRUE(s);
        EXPECT_EQ(s->length(), 0);
        // Reading beyond the end gives an empty string and a zero while lastErrorCode stays 0, so
        // a caller cannot tell a missing file from an empty one by the error code.
        EXPECT_EQ(s->read(1002), "");
        EXPECT_EQ(s->readInt32(), 0);
        EXPECT_EQ(s->lastErrorCode(), 0);
        EXPECT_EQ(s->file(), data / "accounts" / "a4410");
    }
    EXPECT_FALSE(std::filesystem::exists(data / "accounts" / "a4410"));
    EXPECT_TRUE(notes.messages.empty());
    EXPECT_FALSE(openDataStream(false, data / "no such folder" / "a1"));
    // No message had been recorded up to the check above, so this one belongs to the open in the
    // missing folder.
    EXPECT_EQ(notes.messages.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(data / "no such folder"));
}

// A new file takes its read/write bits from the data folder, whatever the
// umask; a file that exists keeps its mode, however it is opened.
TEST_F(OpenerTest, NewFilesTakeTheirModeFromTheFolderAndExistingFilesKeepTheirs) {
    struct Case {
        mode_t folder, file;
    };
    // The expected file mode is the folder's mode and 0666: 0755 gives 0644, and 02770 gives 0660
    // because the set-group-ID bit is dropped along with the execute bits.
    const Case cases[] = {{0777, 0666}, {0770, 0660}, {02770, 0660}, {0755, 0644}, {0700, 0600}};
    // This mask would cut a plain creation with 0666 down to 0600, so the wider modes can come out
    // only if the opener overcomes it. The umask belongs to the whole process, so the old one is
    // kept and put back after the loop.
    const mode_t oldMask = ::umask(077);
    for (const Case& c : cases) {
        // The trace prints the mode in decimal: a failure for folder 0777 is labelled 511.
        SCOPED_TRACE(c.folder);
        ::chmod(data.c_str(), c.folder);
        // An existing file keeps its mode, so without this removal the second round would still
        // find the 0666 of the first.
        std::filesystem::remove(data / "ink");
        ASSERT_TRUE(openDataStream(true, data / "ink"));
        EXPECT_EQ(modeOf(data / "ink"), c.file);
    }
    ::umask(oldMask);
    ::chmod(data.c_str(), 0777);
    put(data / "stdstock", "x");
    // With the folder at 0777 a new file would get 0666. None of these modes is 0666, so an opener
    // that adjusted existing files would be caught.
    for (mode_t m : {0640u, 0600u, 0664u}) {
        ::chmod((data / "stdstock").c_str(), m);
        // The stream is a temporary that is gone by the next statement, and its lock with it. Kept
        // in a variable, the writer would make the reader below wait.
        ASSERT_TRUE(openDataStream(true, data / "stdstock"));
        ASSERT_TRUE(openDataStream(false, data / "stdstock"));
        EXPECT_EQ(modeOf(data / "stdstock"), m);
    }
    EXPECT_TRUE(notes.messages.empty());
}

// A folder that is not set-group-ID would give a new file its maker's own
// group, which the other workstations may not share: it gets the folder's.
TEST_F(OpenerTest, NewFileTakesTheFoldersGroup) {
    // Giving the folder to user 0 and to this group needs root's rights, so under an ordinary user
    // the test fails here.
    ASSERT_EQ(::chown(data.c_str(), 0, 65534), 0);
    ASSERT_TRUE(openDataStream(true, data / "ink"));
    struct stat st {};
    ::stat((data / "ink").c_str(), &st);
    EXPECT_EQ(st.st_gid, 65534u);
}

TEST_F(OpenerTest, StreamIsBigEndian) {
    // The length is passed because the text begins with zero bytes, at which a plain C string
    // would end. Highest byte first, 04 D2 is 4 * 256 + 210 = 1234.
    put(data / "jobnum", std::string("\x00\x00\x04\xD2", 4));
    auto s = openDataStream(false, data / "jobnum");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->readInt32(), 1234);
}

TEST_F(OpenerTest, NeverCreatesAFolder) {
    // Opening for writing creates a missing file, so this is the mode in which a missing folder
    // might be made as well.
    auto s = openDataStream(true, data / "paperOrders" / "PaperRequired");
    EXPECT_FALSE(s);
    EXPECT_FALSE(std::filesystem::exists(data / "paperOrders"));
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(clock.ticks(), 0);  // no point waiting for a folder to appear
}

TEST_F(OpenerTest, BusyFileGivesUpOnceAfter180Seconds) {
    // The holder lives to the end of the test, so the lock does not come free and the wait has to
    // run out.
    auto holder = openDataStream(true, data / "quotes");
    ASSERT_TRUE(holder);
    auto s = openDataStream(false, data / "quotes");
    EXPECT_FALSE(s);
    // The wait must not stop before the limit, and may overrun it by at most two retry intervals.
    EXPECT_GT(clock.ticks(), DataOpener::kGiveUpTicks);
    EXPECT_LE(clock.ticks(), DataOpener::kGiveUpTicks + 2 * DataOpener::kRetryTicks);
    // The whole wait counts as one entry, however many retries it took.
    EXPECT_EQ(notes.waits.size(), 1u);
    EXPECT_EQ(notes.waitsEnded, 1);
    ASSERT_EQ(notes.messages.size(), 1u);
    // A file that stays busy is named without its path or a reason, unlike the refusals tested
    // further down.
    EXPECT_EQ(notes.messages[0].text,
              "Unable to open file quotes Check if file has been moved or in use and try again");
    EXPECT_EQ(notes.messages[0].style, msg::kStop);
    EXPECT_EQ(notes.messages[0].title, "");
}

TEST_F(OpenerTest, ReadersShareWritersExclude) {
    put(data / "quotes", "");
    auto r1 = openDataStream(false, data / "quotes");
    // These opens all happen in one process, so the lock has to belong to the stream. A lock owned
    // by the process would let the writer below in.
    auto r2 = DataOpener::tryOpen(false, data / "quotes");
    EXPECT_TRUE(r1 && r2);
    EXPECT_FALSE(DataOpener::tryOpen(true, data / "quotes"));
    // Both readers must let go before a writer can enter; one remaining shared lock would still
    // refuse it.
    r1->close();
    r2->close();
    auto w = DataOpener::tryOpen(true, data / "quotes");
    ASSERT_TRUE(w);
    EXPECT_FALSE(DataOpener::tryOpen(false, data / "quotes"));
}

TEST_F(OpenerTest, LockSurvivesClosingAnotherDescriptorOfTheFile) {
    auto w = openDataStream(true, data / "jobnum");
    ASSERT_TRUE(w);
    int other = ::open((data / "jobnum").c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    ::close(other);  // a classic process-wide lock would be dropped here
    // A reader is tried as well as a writer: a lock weakened to a shared one would still refuse
    // the writer but admit the reader.
    EXPECT_FALSE(DataOpener::tryOpen(true, data / "jobnum"));
    EXPECT_FALSE(DataOpener::tryOpen(false, data / "jobnum"));
}

// Only a lock held elsewhere is waited for: a file that cannot be opened
// for any other reason is reported at once, naming the file and the reason.
TEST_F(OpenerTest, AFileThatCannotBeOpenedIsReportedAtOnceWithItsReason) {
    std::filesystem::create_directory(data / "customers");
    put(data / "oldjobs2", "a file where a folder belongs");
    // A data file that is a second name of a file outside KBdata.
    put(root / "stdstock", "the shop's own copy");
    // Both names lead to the same bytes, so a write through the data folder would change the
    // shop's copy, which the last line of the test compares.
    std::filesystem::create_hard_link(root / "stdstock", data / "stdstock");
    struct Case {
        const char* what;
        bool readWrite;
        std::filesystem::path file;
        const char* reason;
    };
    // Reading is tried beside writing because a refusal must not depend on the mode. The reason is
    // a fragment looked for anywhere in the message.
    const Case cases[] = {
        {"folder, writing", true, data / "customers", "a folder stands where the file belongs"},
        {"folder, reading", false, data / "customers", "a folder stands where the file belongs"},
        {"missing folder", true, data / "paperOrders" / "PaperRequired", "No such file or directory"},
        {"file as folder", false, data / "oldjobs2" / "c12", "Not a directory"},
        {"hard link, writing", true, data / "stdstock", "a second name besides this one (a hard link)"},
        {"hard link, reading", false, data / "stdstock", "a second name besides this one (a hard link)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notes.messages.clear();
        EXPECT_FALSE(openDataStream(c.readWrite, c.file));
        ASSERT_EQ(notes.messages.size(), 1u);
        const std::string& text = notes.messages[0].text;
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with the file name and the full path.
        EXPECT_EQ(text.rfind("Unable to open file " + c.file.filename().string() + " (" + c.file.string() + "): ", 0),
                  0u)
            << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        EXPECT_EQ(notes.messages[0].style, msg::kStop);
        // The clock is not set back between cases, so a wait in one of them would also fail those
        // after it.
        EXPECT_EQ(clock.ticks(), 0);
        EXPECT_TRUE(notes.waits.empty());
    }
    EXPECT_EQ(bytesOf(root / "stdstock"), "the shop's own copy");
}

// A ledger written through the opener never reaches a file outside KBdata
// through a hard link, nor does a reader read it as the customer's.
TEST_F(OpenerTest, ALedgerThatIsAHardLinkIsNeitherWrittenNorRead) {
    put(root / "a98", "someone else's file");
    // The name has to match customer 98 opened below, whose ledger is accounts/a98.
    std::filesystem::create_hard_link(root / "a98", data / "accounts" / "a98");
    nbillRec e;
    e.set_invoiceNumber(7001);
    for (bool readWrite : {true, false}) {
        SCOPED_TRACE(readWrite ? "writing" : "reading");
        notes.messages.clear();
        auto s = AccountFiles::open(98, readWrite);
        EXPECT_FALSE(s);
        // Runs only if the open wrongly succeeds; the damage then shows in the byte comparison at
        // the end.
        if (s && readWrite) writeAccountRec(*s, e, 0);
        ASSERT_EQ(notes.messages.size(), 1u);
        EXPECT_NE(notes.messages[0].text.find("a98"), std::string::npos) << notes.messages[0].text;
        EXPECT_NE(notes.messages[0].text.find("hard link"), std::string::npos) << notes.messages[0].text;
    }
    EXPECT_EQ(bytesOf(root / "a98"), "someone else's file");
}

// Permissions bind an ordinary user, not root: the check runs as one.
TEST_F(OpenerTest, PermissionDeniedIsReportedAtOnce) {
    ::chmod(root.c_str(), 0755);
    ::chmod(data.c_str(), 0777);
    put(data / "stdstock", "x");
    put(data / "customers", "x");
    ::chmod((data / "stdstock").c_str(), 0444);
    ::chmod((data / "customers").c_str(), 0);
    // The body answers with a number instead of test macros: 0 is a pass, 1 to 6 tell which check
    // failed, and kChildCannot means the body could not be run as an ordinary user.
    int status = asOrdinaryUser([&] {
        notes.messages.clear();
        if (!openDataStream(false, data / "stdstock")) return 1;  // readable: opens
        if (openDataStream(true, data / "stdstock")) return 2;
        if (openDataStream(false, data / "customers")) return 3;
        // One message for each refused open; the successful read must add none.
        if (notes.messages.size() != 2) return 4;
        for (const auto& m : notes.messages) {
            if (m.text.find("Permission denied") == std::string::npos) return 5;
        }
        return clock.ticks() == 0 ? 0 : 6;
    });
    if (status == kChildCannot) GTEST_SKIP() << "cannot run as an ordinary user here";
    EXPECT_EQ(status, 0);
}

TEST_F(OpenerTest, ReadOnlyFileSystemIsReportedAtOnce) {
    // The file has to be there before the folder becomes read-only.
    put(data / "quotes", "q");
    int status = withReadOnlyFolder(data, [&] {
        notes.messages.clear();
        if (!openDataStream(false, data / "quotes")) return 1;
        if (openDataStream(true, data / "quotes")) return 2;
        if (openDataStream(true, data / "jobfile")) return 3;  // missing: cannot be made
        // Writing an existing file and creating a missing one must both be refused, with the same
        // reason.
        if (notes.messages.size() != 2) return 4;
        for (const auto& m : notes.messages) {
            if (m.text.find("Read-only file system") == std::string::npos) return 5;
        }
        return clock.ticks() == 0 ? 0 : 6;
    });
    if (status == kChildCannot) GTEST_SKIP() << "cannot mount a read-only folder here";
    EXPECT_EQ(status, 0);
}

// While it waits for a busy file the opener shows the wait through the
// notifier, and the person at the screen may give it up.
TEST_F(OpenerTest, WaitForABusyFileIsShownAndCanBeGivenUp) {
    auto holder = openDataStream(true, data / "quotes");
    ASSERT_TRUE(holder);
    notes.giveUpAfterTicks = 120;
    EXPECT_FALSE(openDataStream(false, data / "quotes"));
    EXPECT_EQ(notes.waits, std::vector<std::string>{"quotes"});
    EXPECT_EQ(notes.waitsEnded, 1);
    EXPECT_GE(clock.ticks(), 120);
    // The upper bound shows that the notifier is asked often enough for giving up to take effect
    // within 5 ticks.
    EXPECT_LT(clock.ticks(), 125);
    EXPECT_TRUE(notes.messages.empty()) << "the user chose to give up: no message";

    // A wait that ends because the file came free ends the showing too.
    notes.giveUpAfterTicks = -1;
    holder->close();
    auto other = openDataStream(true, data / "jobfile");
    ASSERT_TRUE(other);
    VirtualClock& c = clock;
    // Plays the other workstation: once the wait has lasted 30 ticks it destroys the stream that
    // holds the lock, from inside the opener's own call, so that a later attempt succeeds.
    // Resetting an optional that is already empty does nothing, so further calls do no harm.
    struct Freeing : RecordingNotifier {
        std::optional<DataStream>* held = nullptr;
        bool waitingForFile(const std::string& f, std::int64_t t) override {
            if (t >= 30) held->reset();
            return RecordingNotifier::waitingForFile(f, t);
        }
    } freeing;
    freeing.held = &other;
    // From here on the waits and messages go to freeing, which is why the checks below read it
    // instead of notes.
    ScopedNotifier use(freeing);
    // The first wait has already moved the clock by at least 120 ticks, so this one is measured
    // from a new start.
    const std::int64_t before = c.ticks();
    EXPECT_TRUE(openDataStream(true, data / "jobfile"));
    EXPECT_EQ(freeing.waits.size(), 1u);
    EXPECT_EQ(freeing.waitsEnded, 1);
    EXPECT_TRUE(freeing.messages.empty());
    EXPECT_LT(c.ticks() - before, 40);
}

// One row of the start-up check: which parts exist beforehand, and the exact message expected.
struct CheckCase {
    const char* name;
    bool folder, customers, index;
    const char* message;  // nullptr: passes
};

// Joins the fixture to the table, so that each row runs as a test of its own with a freshly set up
// folder.
class CheckDataFilesTest : public StoreFixture, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckDataFilesTest, Outcome) {
    const CheckCase& c = GetParam();
    ncompanyRec one;
    one.set_number(3);
    if (c.customers) put(data / "customers", one.StringValue(false));
    // An empty index is enough for the passing row: the check does not refuse it for having no
    // entry for customer 3.
    if (c.index) put(data / "customersx", "");
    if (!c.folder) std::filesystem::remove_all(data);
    ModuleState& state = app;
    bool ok = checkDataFiles(state);
    // Checked before the outcomes part, because the padding must be ready even when the check
    // fails.
    EXPECT_EQ(state.zeroPad, std::string(256, '\0'));
    if (!c.message) {
        EXPECT_TRUE(ok);
        EXPECT_TRUE(notes.messages.empty());
        EXPECT_EQ(notes.quitRequests, 0);
        EXPECT_EQ(state.customersFile, data / "customers");
        EXPECT_EQ(state.customersIndexFile, data / "customersx");
        return;
    }
    EXPECT_FALSE(ok);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0].text, c.message);
    EXPECT_EQ(notes.messages[0].title, "Important");
    EXPECT_EQ(notes.messages[0].style, msg::kCaution);
    // A failed check asks to quit once, even where the index has just been rebuilt.
    EXPECT_EQ(notes.quitRequests, 1);
    if (c.customers && !c.index) {
        // Rebuilt from the customer file, so the next start passes.
        ASSERT_EQ(sizeOf(data / "customersx"), 116u);
        // The customer number sits at offset 37 as four bytes, highest first, and is the 3 set
        // above.
        EXPECT_EQ(bytesOf(data / "customersx").substr(37, 4), std::string("\x00\x00\x00\x03", 4));
    }
}

// The last argument turns a row's name into part of the test's name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckDataFilesTest,
    ::testing::Values(
        CheckCase{"AllThere", true, true, true, nullptr},
        CheckCase{"NoFolder", false, false, false,
                  "Cannot find the KBdata folder. You may have been disconnecteed from the server ot the KBdata folder "
                  "has been moved from the same folder as the application!"},
        CheckCase{"NoCustomers", true, false, true, "Cannot find customers file which should be in the KBdata folder!"},
        CheckCase{"NoIndex", true, true, false,
                  "Cannot find customers index file which should be in the KBdata folder!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenerTest, DataFolderMayBeALink) {
    auto elsewhere = root / "shared";
    std::filesystem::rename(data, elsewhere);
    // The rename has to free the name first. Afterwards both paths reach one folder, so files put
    // through elsewhere are found through data.
    std::filesystem::create_directory_symlink(elsewhere, data);
    put(elsewhere / "customers", "");
    put(elsewhere / "customersx", "");
    EXPECT_TRUE(checkDataFiles(app));
}

} // namespace
} // namespace kb::test
