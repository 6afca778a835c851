/*
 * Checks how jobs are saved, found and replaced in pairs of files: a record file of 7184-byte
 * records and an index of 178-byte entries, where place n of one belongs to place n of the other.
 * A test lays out a pair with makePair, puts a job in app.grec, calls saveAny, getJob or pgetjob,
 * then reads the raw bytes back. Job number 0 marks a free place, and much of what is checked
 * follows from that. The last test runs the same saves from several processes at once.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <vector>

#include "StoreFixture.h"
#include "records/store/DataOpener.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/RecordFile.h"

namespace kb::test {
namespace {

class JobStoreTest : public StoreFixture {
protected:
    // The contents depend only on the arguments, so two calls with the same number compare equal.
    // Number 0 gives a free record that still carries a name and description.
    static njobRec job(std::int32_t number, const std::string& name = "Acme Printing") {
        njobRec j;
        j.set_jobNumber(number);
        j.set_companyName(name);
        j.set_description("Letterhead");
        j.set_jobType("O");
        return j;
    }
    // Writes a pair whose records carry these numbers (0 = free), index in step.
    void makePair(std::int32_t fileSel, const std::vector<std::int32_t>& numbers) {
        // Writes straight through the streams, not through saveAny, so a test can set up free
        // places saveAny itself would refuse or fill. The ASSERT lines leave only this helper, not
        // the test that called it. Both streams go out of scope on return, before the test opens
        // the pair again.
        auto p = JobStore::pair(fileSel);
        auto idx = openDataStream(true, p.index);
        auto rec = openDataStream(true, p.records);
        ASSERT_TRUE(idx && rec);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            ASSERT_TRUE(writeJob(*rec, job(numbers[i]), static_cast<std::int32_t>(i)));
            ASSERT_TRUE(writeJobIndexEntry(*idx, job(numbers[i]), static_cast<std::int32_t>(i)));
        }
    }
    // Numbers are stored with the high byte first. The caller must make sure that four bytes exist
    // at the offset, since nothing here checks it.
    std::int32_t be32(const std::string& bytes, std::size_t at) const {
        return detail::loadBE<std::int32_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()) + at);
    }
    // Job numbers of the index entries, in order.
    std::vector<std::int32_t> indexNumbers(std::int32_t fileSel) const {
        // The loop bound takes whole entries only, so a partial tail is left out rather than read
        // beyond the string.
        std::string b = bytesOf(JobStore::pair(fileSel).index);
        std::vector<std::int32_t> out;
        for (std::size_t at = 0; at + 178 <= b.size(); at += 178) out.push_back(be32(b, at + 144));
        return out;
    }
    // Same walk as indexNumbers, but over the record file, where the number sits at offset 2802.
    // Comparing the two lists shows whether the pair is in step.
    std::vector<std::int32_t> recordNumbers(std::int32_t fileSel) const {
        std::string b = bytesOf(JobStore::pair(fileSel).records);
        std::vector<std::int32_t> out;
        for (std::size_t at = 0; at + 7184 <= b.size(); at += 7184) out.push_back(be32(b, at + 2802));
        return out;
    }
};

TEST_F(JobStoreTest, SavedJobLandsAtItsOffsetsWithItsIndexEntry) {
    app.grec = job(1234);
    // Four decimal places are kept in the raw value, so the index has to round: 12.3456 becomes
    // 1235 cents, found below at offset 140.
    app.grec.set_price(1, Currency::fromRaw(123456));  // 12.3456
    app.grec.set_inkSides(1, std::string(30, 'K'));
    app.grec.set_quantity(1, 2500);
    ASSERT_TRUE(saveAny(app, 1234, false, JobStore::kQuotes));
    EXPECT_EQ(app.savedAsNew, 1);
    app.grec = job(1235);
    ASSERT_TRUE(saveAny(app, 1235, false, JobStore::kQuotes));

    std::string rec = bytesOf(data / "quotes");
    std::string idx = bytesOf(data / "quotesx");
    ASSERT_EQ(rec.size(), 2u * 7184);
    ASSERT_EQ(idx.size(), 2u * 178);
    // The explicit length keeps the leading zero bytes, which would otherwise end the literal at
    // once. 1234 is 0x04D2.
    EXPECT_EQ(rec.substr(2802, 4), std::string("\x00\x00\x04\xD2", 4));
    EXPECT_EQ(rec.substr(7184 + 2802, 4), std::string("\x00\x00\x04\xD3", 4));
    EXPECT_EQ(be32(idx, 144), 1234);
    EXPECT_EQ(be32(idx, 178 + 144), 1235);
    EXPECT_EQ(be32(idx, 140), 1235);  // price in cents, rounded
    EXPECT_EQ(be32(idx, 132), 2500);
    // The length byte says 30 although the entry has room for 25 characters: 153 + 25 = 178, the
    // end of the entry. Code that reads an index entry can't take this length as the number of
    // characters present.
    EXPECT_EQ(static_cast<unsigned char>(idx[152]), 30);  // the job's own length byte
    EXPECT_EQ(idx.substr(153, 25), std::string(25, 'K'));
    // The literal is split because a hex escape goes on as long as hex digits follow, and the A of
    // Acme would be taken as one.
    EXPECT_EQ(idx.substr(0, 14), std::string("\x0D" "Acme Printing"));
    EXPECT_EQ(idx.substr(150, 2), "\x01O");
}

// One starting layout and the zero-based place where a new job must land. A place equal to the
// number of records means the job is appended.
struct FreePlaceCase {
    const char* name;
    std::vector<std::int32_t> numbers;  // 0 = free
    std::int32_t fileSel;
    std::size_t expected;
};

class FreePlaceTest : public JobStoreTest, public ::testing::WithParamInterface<FreePlaceCase> {};

TEST_P(FreePlaceTest, NewJobGoesWhereItShould) {
    const auto& c = GetParam();
    makePair(c.fileSel, c.numbers);
    app.grec = job(999);
    ASSERT_TRUE(saveAny(app, 999, false, c.fileSel));
    auto idx = indexNumbers(c.fileSel);
    auto rec = recordNumbers(c.fileSel);
    // Guards the two lookups below, which would otherwise index beyond the vectors if the save
    // landed short.
    ASSERT_GT(idx.size(), c.expected);
    EXPECT_EQ(idx[c.expected], 999);
    EXPECT_EQ(rec[c.expected], 999);
    EXPECT_EQ(idx.size(), rec.size());
    // Only an append makes the pair longer. With {0, 11, 12} the job goes to place 3 and the count
    // becomes 4; with {5, 0, 7} in the job file it fills place 1 and the count stays 3.
    EXPECT_EQ(idx.size(), c.numbers.size() + (c.expected == c.numbers.size() ? 1 : 0));
}

// Among several free places the last one wins, so the first case picks 7 over 3. History file 25
// has a free place 1 too, yet the job is appended at 3. The case name becomes part of the test
// name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreePlaceTest,
    ::testing::Values(FreePlaceCase{"LastFreeBeforeTheEnd", {0, 11, 12, 0, 14, 15, 16, 0, 18}, JobStore::kQuotes, 7},
                      FreePlaceCase{"PlaceZeroNeverReused", {0, 11, 12}, JobStore::kQuotes, 3},
                      FreePlaceCase{"JobFileToo", {5, 0, 7}, JobStore::kJobs, 1},
                      FreePlaceCase{"HistoryOnlyGrows", {5, 0, 7}, 25, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JobStoreTest, SavingAsNewUnderATakenNumberWritesNothing) {
    makePair(JobStore::kQuotes, {10, 20});
    std::string before = bytesOf(data / "quotes") + bytesOf(data / "quotesx");
    app.grec = job(20, "Other");
    // Set to 1 beforehand so that the 0 below proves the refused save cleared it.
    app.savedAsNew = 1;
    EXPECT_FALSE(saveAny(app, 20, false, JobStore::kQuotes));
    EXPECT_EQ(app.savedAsNew, 0);
    EXPECT_EQ(bytesOf(data / "quotes") + bytesOf(data / "quotesx"), before);
}

TEST_F(JobStoreTest, ReplaceOverwritesInPlaceOrNotAtAll) {
    makePair(JobStore::kJobs, {10, 20, 30});
    // The number passed to saveAny picks the place, while the job's own number is what gets
    // written. Replacing 20 with a job numbered 0 is therefore how a place is freed.
    app.grec = job(0, "Freed");
    ASSERT_TRUE(saveAny(app, 20, true, JobStore::kJobs));
    EXPECT_EQ(indexNumbers(JobStore::kJobs), (std::vector<std::int32_t>{10, 0, 30}));
    EXPECT_EQ(recordNumbers(JobStore::kJobs), (std::vector<std::int32_t>{10, 0, 30}));
    // A replace that finds no match fails and doesn't fall back to appending.
    EXPECT_FALSE(saveAny(app, 40, true, JobStore::kJobs));
    EXPECT_EQ(indexNumbers(JobStore::kJobs).size(), 3u);
}

TEST_F(JobStoreTest, NumberZeroIsNeverFound) {
    // Place 1 really holds number 0, so a plain comparison would match it. Lookup, replace and new
    // save must each refuse 0 before they search.
    makePair(JobStore::kQuotes, {10, 0, 30});
    app.grec = job(77);
    EXPECT_FALSE(getJob(app, 0, JobStore::kQuotes));
    EXPECT_EQ(app.grec.jobNumber(), 77);
    EXPECT_FALSE(saveAny(app, 0, true, JobStore::kQuotes));
    EXPECT_FALSE(saveAny(app, 0, false, JobStore::kQuotes));
    EXPECT_EQ(indexNumbers(JobStore::kQuotes), (std::vector<std::int32_t>{10, 0, 30}));
}

TEST_F(JobStoreTest, GetJobLoadsTheFirstMatchOrLeavesTheJob) {
    makePair(JobStore::kQuotes, {10, 20, 30});
    app.grec = job(5, "Current");
    EXPECT_FALSE(getJob(app, 40, JobStore::kQuotes));
    EXPECT_EQ(app.grec.companyName(), "Current");
    ASSERT_TRUE(getJob(app, 30, JobStore::kQuotes));
    EXPECT_EQ(app.grec.jobNumber(), 30);
    EXPECT_EQ(app.grec.companyName(), "Acme Printing");
}

TEST_F(JobStoreTest, LookingUpAMissingHistoryFindsNothingAndMakesNoFile) {
    EXPECT_FALSE(getJob(app, 5, 125));
    EXPECT_FALSE(std::filesystem::exists(data / "oldjobs" / "c125"));
    EXPECT_FALSE(std::filesystem::exists(data / "oldjobs" / "c125x"));
    EXPECT_TRUE(notes.messages.empty());
    // The sign is kept in the file name, so customers 25 and -25 have separate histories.
    EXPECT_EQ(JobStore::pair(-25).records, data / "oldjobs" / "c-25");
}

TEST_F(JobStoreTest, OutOfSyncIndexIsRebuiltBeforeTheSave) {
    makePair(JobStore::kQuotes, {10, 20, 30});
    // Three records now face two entries. The save must notice this, rebuild the index from the
    // records and only then append 40 at place 3.
    std::filesystem::resize_file(data / "quotesx", 2 * 178);  // a save cut short
    app.grec = job(40);
    ASSERT_TRUE(saveAny(app, 40, false, JobStore::kQuotes));
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0].text, "Warning-File index out of sync, now rebuilding.");
    EXPECT_EQ(notes.messages[0].title, "Important");
    EXPECT_EQ(indexNumbers(JobStore::kQuotes), (std::vector<std::int32_t>{10, 20, 30, 40}));
    EXPECT_EQ(recordNumbers(JobStore::kQuotes), (std::vector<std::int32_t>{10, 20, 30, 40}));
    EXPECT_EQ(app.grec.jobNumber(), 40);  // the rebuild leaves the current job alone
}

TEST_F(JobStoreTest, PartialLastRecordIsNeitherReadNorWrittenPast) {
    makePair(JobStore::kQuotes, {10, 20});
    {
        // The stream closes at the end of this block, so the damage is on disk before the save.
        // Counting by rounding would see three records here, because 5000 is more than half of
        // 7184. Counting whole ones gives two, and the new record at byte 14368 covers the tail,
        // leaving exactly 21552 bytes.
        std::ofstream tail(data / "quotes", std::ios::binary | std::ios::app);
        tail << std::string(5000, '\x01');  // damaged: more than half a record
    }
    app.grec = job(30);
    ASSERT_TRUE(saveAny(app, 30, false, JobStore::kQuotes));
    EXPECT_TRUE(notes.messages.empty());  // two whole records, two entries: in step
    EXPECT_EQ(sizeOf(data / "quotes"), 3u * 7184);
    EXPECT_EQ(recordNumbers(JobStore::kQuotes), (std::vector<std::int32_t>{10, 20, 30}));
}

TEST_F(JobStoreTest, PgetjobScansTheRecordFile) {
    makePair(JobStore::kJobs, {10, 0, 30});
    auto s = openDataStream(false, data / "jobfile");
    ASSERT_TRUE(s);
    app.grec = job(5, "Current");
    // The number goes in and out: it stays 30 when the job is found and becomes 0 when it isn't,
    // in which case the current job is left as it was.
    std::int32_t n = 30;
    pgetjob(app, n, *s);
    EXPECT_EQ(n, 30);
    EXPECT_EQ(app.grec.jobNumber(), 30);
    app.grec = job(5, "Current");
    n = 99;
    pgetjob(app, n, *s);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(app.grec.companyName(), "Current");
    n = 0;
    pgetjob(app, n, *s);  // would otherwise match the free record
    EXPECT_EQ(app.grec.jobNumber(), 5);
}

TEST_F(JobStoreTest, WritingAtTheCountGrowsByOneRecord) {
    auto s = openDataStream(true, data / "jobfile");
    ASSERT_TRUE(s);
    // The file is empty, so position 0 equals the count and the write appends. The second write at
    // 0 finds a record there and overwrites it, so the length stays at 7184.
    ASSERT_TRUE(writeJob(*s, job(1), 0));
    EXPECT_EQ(s->length(), 7184);
    ASSERT_TRUE(writeJob(*s, job(2), 0));
    EXPECT_EQ(s->length(), 7184);
    njobRec back;
    readJob(*s, back, 0);
    EXPECT_EQ(back, job(2));
    // A negative position is no record: nothing is written over record 0 and
    // nothing is read from it.
    EXPECT_FALSE(writeJob(*s, job(3), -1));
    back = job(9);
    readJob(*s, back, -1);
    EXPECT_EQ(back, job(9));
    readJob(*s, back, 0);
    EXPECT_EQ(back, job(2));
    EXPECT_EQ(s->length(), 7184);
}

// Opening for writing creates the record file named after app.custdata, but not its index partner.
TEST_F(JobStoreTest, CustomerHistoryOpensTheCurrentCustomersRecordFile) {
    app.custdata.set_number(-25);
    auto s = openCustomerHistory(app, true);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->file(), data / "oldjobs" / "c-25");
    EXPECT_FALSE(std::filesystem::exists(data / "oldjobs" / "c-25x"));
}

// Several processes save new quotes at once: no two ever share a place.
TEST_F(JobStoreTest, ConcurrentSavesNeverShareAPlace) {
    // Places 2 and 4 can be reused, so the processes compete for them as well as for the end of
    // the file.
    makePair(JobStore::kQuotes, {0, 1, 0, 3, 0});
    constexpr int kProcs = 4, kSaves = 20;
    std::vector<pid_t> kids;
    for (int p = 0; p < kProcs; ++p) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SystemClock real;
            ScopedClock useReal(real);
            AppState mine;
            for (int i = 0; i < kSaves; ++i) {
                // Each process has its own range, 1000 to 1019 for the first and 4000 to 4019 for
                // the last, so a number that is missing or doubled points to the process that
                // saved it.
                std::int32_t n = (p + 1) * 1000 + i;
                mine.grec = job(n);
                // Leaves by _exit so that the child doesn't run the exit handlers and test
                // teardown it inherited from the parent. Code 3 makes the parent's status check
                // fail.
                if (!saveAny(mine, n, false, JobStore::kQuotes)) ::_exit(3);
            }
            ::_exit(0);
        }
        kids.push_back(pid);
    }
    for (pid_t k : kids) {
        int status = 0;
        ::waitpid(k, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    auto idx = indexNumbers(JobStore::kQuotes);
    auto rec = recordNumbers(JobStore::kQuotes);
    // Compared place by place, so a record and an entry that landed at different places fail even
    // when both files hold the same numbers.
    EXPECT_EQ(idx, rec);
    std::map<std::int32_t, int> seen;
    for (auto n : idx) ++seen[n];
    for (int p = 0; p < kProcs; ++p) {
        // A number lost to an overwrite counts as 0 here, because looking up a missing key in the
        // map adds it with 0.
        for (int i = 0; i < kSaves; ++i) EXPECT_EQ(seen[(p + 1) * 1000 + i], 1) << (p + 1) * 1000 + i;
    }
    EXPECT_EQ(idx.size(), 5u + kProcs * kSaves - 2);  // places 2 and 4 reused, place 0 never
}

} // namespace
} // namespace kb::test
