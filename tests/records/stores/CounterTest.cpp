/*
 * Tests the counters that hand out job, invoice and paper-order numbers. A counter is a file whose
 * first four bytes hold the last number used, high byte first; a draw adds one, stores the result
 * and hands it out. The tests plant bytes in the file, draw or reset, then compare the file, the
 * number received and the messages collected in notes. Refused draws must leave both the file and
 * the current number alone. The last test lets several processes draw from one file at the same
 * time.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <vector>

#include "StoreFixture.h"
#include "records/store/Counters.h"
#include "records/store/DataOpener.h"

namespace kb::test {
namespace {

using CounterTest = StoreFixture;

// Builds the four bytes by shifting, so the result doesn't depend on the byte order of the
// machine. The cast to unsigned comes first so that negative values such as -20 shift predictably.
std::string be(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    return {static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8), static_cast<char>(u)};
}

TEST_F(CounterTest, JobNumberIsStoredIncrementedAndClearsHistoryFlag) {
    put(data / "jobnum", be(1234));
    // Set beforehand so that the test can see the draw clear it.
    app.historyJobLoaded = true;
    ASSERT_TRUE(nextJobNumber(app));
    EXPECT_EQ(app.grec.jobNumber(), 1235);
    EXPECT_FALSE(app.historyJobLoaded);
    // 1235 is hex 4D3. The explicit length is needed because the text starts with zero bytes and
    // would otherwise end at once; the same holds for the other byte literals here.
    EXPECT_EQ(bytesOf(data / "jobnum"), std::string("\x00\x00\x04\xD3", 4));
}

// Only the first four bytes belong to the number. A draw that rewrote or shortened the whole file
// would lose the rest.
TEST_F(CounterTest, BytesAfterTheCounterAreKept) {
    put(data / "inv#", be(41) + std::string("\xAA\xBB\xCC\xDD", 4));
    ASSERT_TRUE(nextInvoiceNumber(app));
    EXPECT_EQ(app.invoice.invoiceNumber(), 42);
    EXPECT_EQ(bytesOf(data / "inv#"), be(42) + std::string("\xAA\xBB\xCC\xDD", 4));
}

TEST_F(CounterTest, InvoiceNumberAdvancesEvenWhileAReprintIsPending) {
    // A number once handed out never goes to a second invoice: the reprint
    // keeps its own number, the counter moves on for everybody else.
    put(data / "inv#", be(700));
    app.invoiceReprint = 1;
    ASSERT_TRUE(nextInvoiceNumber(app));
    EXPECT_EQ(app.invoice.invoiceNumber(), 701);
    ASSERT_TRUE(nextInvoiceNumber(app));
    EXPECT_EQ(app.invoice.invoiceNumber(), 702);
    EXPECT_EQ(bytesOf(data / "inv#"), be(702));
}

// Invoice 1 is the "deposit on order" of a payment: the counter never hands
// it out, from an empty counter, one set to 0 by the data reset or one that
// reaches it.
TEST_F(CounterTest, InvoiceNumberOneIsNeverHandedOut) {
    // An empty file counts as 0. Adding one gives 1, which is passed over, so 2 is handed out and
    // stored, and the next draw is an ordinary 3.
    for (const std::string& stored : {std::string(), be(0)}) {
        put(data / "inv#", stored);
        ASSERT_TRUE(nextInvoiceNumber(app));
        EXPECT_EQ(app.invoice.invoiceNumber(), 2);
        EXPECT_EQ(bytesOf(data / "inv#"), be(2));
        ASSERT_TRUE(nextInvoiceNumber(app));
        EXPECT_EQ(app.invoice.invoiceNumber(), 3);
    }
    // The same start, this time reached through the reset function instead of planted bytes.
    ASSERT_TRUE(writeInvoiceCounter(0));
    ASSERT_TRUE(nextInvoiceNumber(app));
    EXPECT_EQ(app.invoice.invoiceNumber(), 2);
    EXPECT_TRUE(notes.messages.empty());
}

// Unlike the invoice counter, this one has no number to pass over, so 1 is a valid first result.
// It returns the number directly and needs no application object.
TEST_F(CounterTest, PaperOrderNumberStartsAtOneWhenMissingOrEmpty) {
    EXPECT_EQ(nextPaperOrderNumber(), 1);  // missing: created
    EXPECT_EQ(nextPaperOrderNumber(), 2);
    put(data / "paperNum", "");
    EXPECT_EQ(nextPaperOrderNumber(), 1);
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(CounterTest, MissingJobOrInvoiceCounterQuits) {
    // None of the three calls may create the file. Each gives one message and one quit request,
    // hence the threes below.
    EXPECT_FALSE(nextJobNumber(app));
    EXPECT_FALSE(nextInvoiceNumber(app));
    EXPECT_FALSE(writeJobCounter(10));
    EXPECT_FALSE(std::filesystem::exists(data / "jobnum"));
    ASSERT_EQ(notes.messages.size(), 3u);
    for (const auto& m : notes.messages) {
        EXPECT_EQ(m.text, "The KBdata folder (or it's alias) must be in the same folder as the application!");
        EXPECT_EQ(m.title, "Important");
    }
    EXPECT_EQ(notes.quitRequests, 3);
}

TEST_F(CounterTest, ResetSetsTheNextNumber) {
    put(data / "jobnum", be(77) + "tail");
    put(data / "inv#", be(9));
    // The reset stores the last used number, not the next one: after 5000 the next job is 5001.
    // The bytes behind the counter survive both the reset and the draw.
    ASSERT_TRUE(writeJobCounter(5000));
    ASSERT_TRUE(writeInvoiceCounter(100));
    ASSERT_TRUE(nextJobNumber(app));
    EXPECT_EQ(app.grec.jobNumber(), 5001);
    EXPECT_EQ(bytesOf(data / "jobnum"), be(5001) + "tail");
    ASSERT_TRUE(nextInvoiceNumber(app));
    EXPECT_EQ(app.invoice.invoiceNumber(), 101);
}

TEST_F(CounterTest, ResetOfABusyCounterReportsFailure) {
    put(data / "jobnum", be(12));
    // An open stream on the file is what makes the counter busy for the call under test.
    auto holder = openDataStream(false, data / "jobnum");
    ASSERT_TRUE(holder);
    EXPECT_FALSE(writeJobCounter(5000));
    EXPECT_EQ(notes.messages.size(), 1u);
    // The file is read back only after the holder has let go of it.
    holder->close();
    EXPECT_EQ(bytesOf(data / "jobnum"), be(12));
}

TEST_F(CounterTest, BusyCounterDrawsNothingAfterTheMessage) {
    put(data / "jobnum", be(12));
    // A recognisable old number, to show that a failed draw does not touch the job record.
    app.grec.set_jobNumber(3);
    auto holder = openDataStream(false, data / "jobnum");
    EXPECT_FALSE(nextJobNumber(app));
    EXPECT_EQ(app.grec.jobNumber(), 3);
    EXPECT_EQ(notes.messages.size(), 1u);
    // The call keeps trying until the give-up time has passed on the fixture's clock, and only
    // then reports.
    EXPECT_GT(clock.ticks(), DataOpener::kGiveUpTicks);
}

// A counter that cannot be read as a whole number, or that would hand out a
// number outside 1..2147483647, draws nothing, is left as it was and names
// itself; one just below the limit still draws.
TEST_F(CounterTest, DamagedCounterDrawsNothingAndSaysWhichFile) {
    struct Case {
        const char* what;
        std::string bytes;
        bool reprint;
        std::int32_t gives;  // 0: damaged
    };
    // Files of one to three bytes are damaged, while an empty one is a valid start. Adding one to
    // 2147483647 would overflow, and the all-ones bytes are -1, which would hand out 0. The value
    // 2147483646 still gives 2147483647, the last number possible.
    const Case cases[] = {
        {"one byte", std::string("\x00", 1), false, 0},
        {"two bytes", std::string("\x00\x00", 2), false, 0},
        {"three bytes", std::string("\x00\x00\x05", 3), false, 0},
        {"at the limit", be(2147483647), false, 0},
        {"all ones", std::string("\xFF\xFF\xFF\xFF", 4), false, 0},
        {"negative", be(-20), false, 0},
        {"reprint while nothing was drawn yet", be(0), true, 2},
        {"just below the limit", be(2147483646), false, 2147483647},
        {"empty", "", false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one fixture, so messages of the previous case have to go before the
        // count is checked.
        notes.messages.clear();
        put(data / "inv#", c.bytes);
        app.invoiceReprint = c.reprint ? 1 : 0;
        // 77 is a marker that no case hands out, so an unchanged value proves that the draw left
        // the invoice alone.
        app.invoice.set_invoiceNumber(77);
        const bool drawn = nextInvoiceNumber(app);
        if (c.gives == 0) {
            EXPECT_FALSE(drawn);
            EXPECT_EQ(app.invoice.invoiceNumber(), 77);
            EXPECT_EQ(bytesOf(data / "inv#"), c.bytes);
            ASSERT_EQ(notes.messages.size(), 1u);
            EXPECT_NE(notes.messages[0].text.find("The counter file inv# ("), std::string::npos) << notes.messages[0].text;
            EXPECT_NE(notes.messages[0].text.find((data / "inv#").string()), std::string::npos);
            EXPECT_NE(notes.messages[0].text.find("is damaged"), std::string::npos);
            EXPECT_EQ(notes.messages[0].title, "Important");
        } else {
            EXPECT_TRUE(drawn);
            EXPECT_EQ(app.invoice.invoiceNumber(), c.gives);
            EXPECT_EQ(bytesOf(data / "inv#"), be(c.gives));
            EXPECT_TRUE(notes.messages.empty());
        }
    }
    // The job counter and the paper-order counter refuse the same way.
    notes.messages.clear();
    put(data / "jobnum", std::string("\x00\x00", 2));
    EXPECT_FALSE(nextJobNumber(app));
    put(data / "paperNum", be(2147483647));
    // Returns the number itself, so 0 stands for failure; real numbers start at 1.
    EXPECT_EQ(nextPaperOrderNumber(), 0);
    ASSERT_EQ(notes.messages.size(), 2u);
    EXPECT_NE(notes.messages[0].text.find("jobnum"), std::string::npos);
    EXPECT_NE(notes.messages[1].text.find("paperNum"), std::string::npos);
    EXPECT_EQ(bytesOf(data / "paperNum"), be(2147483647));
}

// Several processes draw at once from the same counter, as several
// workstations do: every number is handed out exactly once, with no gap.
TEST_F(CounterTest, ConcurrentDrawsAreUniqueAndGapFree) {
    put(data / "jobnum", be(0));
    // 4 times 60 draws must give exactly the numbers 1 to 240.
    constexpr int kProcs = 4, kDraws = 60;
    int pipes[kProcs][2];
    std::vector<pid_t> kids;
    for (int p = 0; p < kProcs; ++p) {
        ASSERT_EQ(::pipe(pipes[p]), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child replaces the fixture's clock with the real one, so that waiting for a busy
            // counter takes actual time while the other processes finish.
            SystemClock real;
            ScopedClock useReal(real);
            AppState mine;
            for (int i = 0; i < kDraws; ++i) {
                // A failed draw is sent as -1, which sorts to the front and fails the comparison
                // with 1.
                std::int32_t n = nextJobNumber(mine) ? mine.grec.jobNumber() : -1;
                // _exit leaves the child at once, without running the fixture's teardown on the
                // folder the parent still uses.
                if (::write(pipes[p][1], &n, sizeof n) != sizeof n) ::_exit(2);
            }
            ::_exit(0);
        }
        ::close(pipes[p][1]);
        kids.push_back(pid);
    }
    std::vector<std::int32_t> drawn;
    for (int p = 0; p < kProcs; ++p) {
        // The loop ends when no write end of the pipe is open any more, which is why the parent
        // closes its own copy right after each fork. A child sends only 240 bytes, which fit in
        // the pipe, so it never waits for its turn to be read.
        std::int32_t n;
        while (::read(pipes[p][0], &n, sizeof n) == sizeof n) drawn.push_back(n);
        ::close(pipes[p][0]);
    }
    for (pid_t k : kids) {
        int status = 0;
        ::waitpid(k, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(kProcs * kDraws));
    std::sort(drawn.begin(), drawn.end());
    // With exactly 240 sorted values, equality with i + 1 rules out both duplicates and gaps.
    for (int i = 0; i < kProcs * kDraws; ++i) ASSERT_EQ(drawn[i], i + 1);
    EXPECT_EQ(bytesOf(data / "jobnum"), be(kProcs * kDraws));
}

} // namespace
} // namespace kb::test
