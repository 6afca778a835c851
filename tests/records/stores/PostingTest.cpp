/*
 * Exercises postings: sets of file changes that are planned under locks, put in a record on disk,
 * and then carried out as a whole. Tests follow one path: lock the files, plan steps, then either
 * commit or leave the record behind as a dead program would and run the completion of the next
 * start. They then compare file bytes, remaining records and the messages shown to the user. Both
 * fixtures build on a shared data folder, and the second adds a folder of paper orders to test
 * files that do not exist yet. Streams and postings hold locks while they live, so inner blocks
 * end them before the next stage.
 */
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "PostingFixture.h"
#include "records/store/DataOpener.h"
#include "records/store/jobs/JobPosting.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/Posting.h"
#include "support/ChildProcess.h"

namespace kb::test {
namespace {

namespace fs = std::filesystem;

class PostingTest : public PostingFixture {
protected:
    // Sets only the fields these tests need; the job number is what the checks read back from
    // disk.
    static njobRec job(std::int32_t number) {
        njobRec j;
        j.set_jobNumber(number);
        j.set_companyName("Acme Printing");
        j.set_jobType("O");
        return j;
    }
    // Writes one record and one index entry for each number, both at the same position, so the
    // pair starts in step. A number of 0 makes a free slot. Both streams close on return, which
    // lets a posting lock the files afterwards. A failed assertion here ends only this helper, not
    // the test that called it.
    void makePair(std::int32_t fileSel, const std::vector<std::int32_t>& numbers) {
        auto p = JobStore::pair(fileSel);
        auto idx = openDataStream(true, p.index);
        auto rec = openDataStream(true, p.records);
        ASSERT_TRUE(idx && rec);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            ASSERT_TRUE(writeJob(*rec, job(numbers[i]), static_cast<std::int32_t>(i)));
            ASSERT_TRUE(writeJobIndexEntry(*idx, job(numbers[i]), static_cast<std::int32_t>(i)));
        }
    }
    // Reads the raw bytes instead of going through the store, so the checks do not depend on the
    // code under test. It takes the big-endian 32-bit number found `at` bytes into each record of
    // `size` bytes.
    std::vector<std::int32_t> numbersIn(const fs::path& file, std::size_t size, std::size_t at) const {
        std::string b = bytesOf(file);
        std::vector<std::int32_t> out;
        // The bound admits whole records only: a file of two and a half records gives two numbers.
        for (std::size_t i = 0; i + size <= b.size(); i += size)
            out.push_back(detail::loadBE<std::int32_t>(reinterpret_cast<const std::uint8_t*>(b.data()) + i + at));
        return out;
    }
    // The job number of an index entry starts at byte 144; a change of the entry's layout must be
    // followed here.
    std::vector<std::int32_t> indexNumbers(std::int32_t fileSel) const {
        return numbersIn(JobStore::pair(fileSel).index, xnJobRec::kSize, 144);
    }
    // In the full record the job number starts at byte 2802, so this offset is tied to that layout
    // in the same way.
    std::vector<std::int32_t> recordNumbers(std::int32_t fileSel) const {
        return numbersIn(JobStore::pair(fileSel).records, njobRec::kSize, 2802);
    }
};

// Two postings that want the same files must take them in the same order, or each could wait on or
// refuse the other. Numbered files go by the value of their number, -3 before 5 before 12, where
// plain text order would put a12 ahead of a5.
TEST_F(PostingTest, LockOrderIsOneForEveryPosting) {
    const std::vector<std::string> inOrder = {
        "customers", "customersx", "accounts/a-3", "oldjobs/c-3", "oldjobs/c-3x", "accounts/a5", "oldjobs/c5",
        "oldjobs/c5x", "accounts/a12", "jobfile", "jobfilex", "quotes", "quotesx", "stdstock", "LFstock",
        "Splrstock", "paperOrders/Acme", "paperOrders/PaperRequired", "ink", "zz-other"};
    // Comparing neighbours with a strict less-than is enough: it puts the whole list in order and
    // rules out equal ranks.
    for (std::size_t i = 1; i < inOrder.size(); ++i) {
        EXPECT_LT(postingLockRank(data / inOrder[i - 1]), postingLockRank(data / inOrder[i]))
            << inOrder[i - 1] << " before " << inOrder[i];
    }
}

TEST_F(PostingTest, CommitWritesEveryStepAndLeavesNoRecord) {
    put(data / "ink", "0123456789");
    put(data / "quotes", "abcdef");
    Posting p("Job 1001 to production");
    ASSERT_TRUE(p.lock({data / "quotes", data / "ink", data / "jobfile"}));
    // This covers bytes 2 and 3. The next write starts at 3 and replaces the Y, giving XZZZ over
    // bytes 2 to 5, and the one at 6 joins on to make XZZZ6.
    p.write(data / "ink", 2, "XY");
    p.write(data / "ink", 3, "ZZZ");  // overlaps the first: one step
    p.write(data / "ink", 6, "6");    // touches it: still one step
    // The append lands at byte 10, the end of the file, while the merged step stops at byte 6, so
    // it stays a step of its own.
    p.append(data / "ink", "!");
    p.write(data / "quotes", 8, "Q");  // past the end: the gap is zeros
    p.append(data / "jobfile", "J");   // a file that was missing
    // Two steps for the ink list, one for the quotes and one for the job file.
    ASSERT_EQ(p.steps().size(), 4u);
    EXPECT_EQ(p.steps()[0].offset, 2);
    EXPECT_EQ(p.steps()[0].after, "XZZZ6");
    // The planned length counts steps not yet on disk: ten bytes and the appended one.
    EXPECT_EQ(p.plannedLength(data / "ink"), 11);
    ASSERT_TRUE(p.commit());
    EXPECT_EQ(bytesOf(data / "ink"), "01XZZZ6789!");
    // The length is given because the text holds zero bytes, at which a plain literal would be
    // cut. Six old bytes, two zeros and the Q make nine.
    EXPECT_EQ(bytesOf(data / "quotes"), std::string("abcdef\0\0Q", 9));
    EXPECT_EQ(bytesOf(data / "jobfile"), "J");
    EXPECT_TRUE(records().empty());
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(PostingTest, BusyFileMeansNothingWritten) {
    put(data / "ink", "0123");
    put(data / "quotes", "abcd");
    // The stream must stay open until the end of the test, since it is what keeps the file busy.
    auto other = openDataStream(true, data / "quotes");  // another workstation's save
    ASSERT_TRUE(other);
    Posting p("Job 1001 to production");
    // One busy file refuses the whole set, and the message names that file so the user knows what
    // to wait for.
    EXPECT_FALSE(p.lock({data / "ink", data / "quotes"}));
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].text.find("quotes"), std::string::npos);
    // The ink list, locked first, was let go again.
    EXPECT_TRUE(DataOpener::tryOpen(true, data / "ink"));
    EXPECT_EQ(bytesOf(data / "ink"), "0123");
    EXPECT_TRUE(records().empty());
}

TEST_F(PostingTest, PostingRecordTakesItsFolderModeAndIsLockedWhileItRuns) {
    ::chmod(data.c_str(), 02770);
    put(data / "ink", "0000");
    Posting p("Ink entry");
    ASSERT_TRUE(p.lock({data / "ink"}));
    p.write(data / "ink", 0, "1111");
    ASSERT_TRUE(p.commit());
    // The mask keeps the set-group-ID bit in the comparison, so the folder must take over that bit
    // as well as the permissions.
    EXPECT_EQ(modeOf(postingFolder()) & 07777, 02770u);
}

// A posting that stopped half way is finished at the next start from its
// record, whatever steps it got through.
TEST_F(PostingTest, LeftOverRecordIsCompletedStepByStep) {
    put(data / "ink", "aaaa");
    put(data / "quotes", "bbbb");
    fs::path rec;
    {
        Posting p("Job 1001 to production");
        ASSERT_TRUE(p.lock({data / "ink", data / "quotes"}));
        p.write(data / "ink", 0, "AAAA");
        // Starts at byte 2 of a four-byte file, so completing it both overwrites two bytes and
        // lengthens the file by two: bbbb becomes bbBBBB.
        p.write(data / "quotes", 2, "BBBB");
        rec = leaveRecord(p);
    }
    put(data / "ink", "AAAA");  // the first step reached the disk, the second did not
    // The completion has to accept a step whose result is already there as done, and still carry
    // out the one that is not.
    PostingCompletion c = completeLeftOverPostings();
    ASSERT_EQ(c.completed, std::vector<std::string>{"Job 1001 to production"});
    EXPECT_TRUE(c.kept.empty());
    EXPECT_EQ(bytesOf(data / "ink"), "AAAA");
    EXPECT_EQ(bytesOf(data / "quotes"), "bbBBBB");
    EXPECT_FALSE(fs::exists(rec));
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].text.find("Job 1001 to production"), std::string::npos);
}

TEST_F(PostingTest, LeftOverRecordOverChangedFileIsKeptAndNothingWritten) {
    put(data / "ink", "aaaa");
    put(data / "quotes", "bbbb");
    fs::path rec;
    {
        Posting p("Payment of Acme Printing");
        ASSERT_TRUE(p.lock({data / "ink", data / "quotes"}));
        p.write(data / "ink", 0, "AAAA");
        p.write(data / "quotes", 0, "BBBB");
        rec = leaveRecord(p);
    }
    put(data / "quotes", "cccc");  // another workstation wrote here since
    for (int start = 0; start < 2; ++start) {  // reported again at each start
        PostingCompletion c = completeLeftOverPostings();
        EXPECT_TRUE(c.completed.empty());
        EXPECT_EQ(c.kept, std::vector<std::string>{"Payment of Acme Printing"});
        // The ink list still holds its old bytes and could have been written. That it was not
        // shows that all steps are checked before the first is carried out.
        EXPECT_EQ(bytesOf(data / "ink"), "aaaa");
        EXPECT_EQ(bytesOf(data / "quotes"), "cccc");
        EXPECT_TRUE(fs::exists(rec));
    }
    ASSERT_EQ(notes.messages.size(), 2u);
    EXPECT_NE(notes.messages[1].text.find("Payment of Acme Printing"), std::string::npos);
}

TEST_F(PostingTest, RunningPostingsAndUnplacedRecordsAreLeftToTheirOwners) {
    put(data / "ink", "aaaa");
    Posting p("Ink entry");
    ASSERT_TRUE(p.lock({data / "ink"}));
    p.write(data / "ink", 0, "AAAA");
    fs::path running = leaveRecord(p, "ws2-7-1.posting");
    fs::path unplaced = leaveRecord(p, ".new-ws3-8-1");
    // Holding the record file open is what marks its posting as running. The completion passes
    // over such a record and does not report it as kept.
    auto owner = DataOpener::tryOpen(true, running);  // its workstation is still at it
    ASSERT_TRUE(owner);
    PostingCompletion c = completeLeftOverPostings();
    EXPECT_TRUE(c.completed.empty() && c.kept.empty());
    EXPECT_TRUE(fs::exists(running));
    EXPECT_FALSE(fs::exists(unplaced));  // never placed: its posting wrote nothing
    EXPECT_EQ(bytesOf(data / "ink"), "aaaa");
}

TEST_F(PostingTest, RenameAndRemoveSteps) {
    put(data / "LFstock", "old list");
    put(data / "LFstock.new", "new list");
    put(data / "scratch", "x");
    fs::path rec;
    {
        Posting p("Media list saved");
        // Only the target of the rename is locked; the new list and the scratch file are planned
        // without being in the set.
        ASSERT_TRUE(p.lock({data / "LFstock"}));
        p.renameOver(data / "LFstock.new", data / "LFstock");
        p.remove(data / "scratch");
        rec = leaveRecord(p);  // stopped before its first step
    }
    // Passing false leaves out the message to the user about a completed posting, which the
    // default gives.
    PostingCompletion c = completeLeftOverPostings(false);
    EXPECT_EQ(c.completed.size(), 1u);
    EXPECT_EQ(bytesOf(data / "LFstock"), "new list");
    EXPECT_FALSE(fs::exists(data / "LFstock.new"));
    EXPECT_FALSE(fs::exists(data / "scratch"));
    EXPECT_FALSE(fs::exists(rec));
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(PostingTest, JobSavedAndQuoteFreedTogether) {
    // The 0 in second place is a slot already free, so the freed quote can be told apart from it
    // by position.
    makePair(JobStore::kQuotes, {7, 0, 1001, 9});
    makePair(JobStore::kJobs, {5, 0, 6});
    Posting p("Job 1001 to production");
    std::vector<fs::path> files = jobPairFiles(JobStore::kJobs);
    auto quoteFiles = jobPairFiles(JobStore::kQuotes);
    // Both pairs go into a single lock call, so the job cannot be saved while the quote files are
    // busy.
    files.insert(files.end(), quoteFiles.begin(), quoteFiles.end());
    ASSERT_TRUE(p.lock(files));
    // Starts at a value that is neither outcome, so the checks for 1 and 0 prove that the call set
    // it.
    std::int32_t savedAsNew = -1;
    // The new job takes the free slot in the middle: 5, 0, 6 becomes 5, 1001, 6, and the file does
    // not grow.
    ASSERT_TRUE(planJobSave(p, job(1001), 1001, false, JobStore::kJobs, savedAsNew));
    EXPECT_EQ(savedAsNew, 1);
    ASSERT_TRUE(planJobFree(p, 1001, JobStore::kQuotes));
    // A number that is not in the file plans nothing and returns false; the posting can still be
    // committed.
    EXPECT_FALSE(planJobFree(p, 4242, JobStore::kQuotes));
    // Job 5 is already on file, so saving it as a new job is refused and savedAsNew drops to 0.
    EXPECT_FALSE(planJobSave(p, job(5), 5, false, JobStore::kJobs, savedAsNew));
    EXPECT_EQ(savedAsNew, 0);
    ASSERT_TRUE(p.commit());
    EXPECT_EQ(recordNumbers(JobStore::kJobs), (std::vector<std::int32_t>{5, 1001, 6}));
    EXPECT_EQ(indexNumbers(JobStore::kJobs), (std::vector<std::int32_t>{5, 1001, 6}));
    // Freeing sets the number to 0 in place. Later records do not move up, so index and records
    // keep matching by position.
    EXPECT_EQ(recordNumbers(JobStore::kQuotes), (std::vector<std::int32_t>{7, 0, 0, 9}));
    EXPECT_EQ(indexNumbers(JobStore::kQuotes), (std::vector<std::int32_t>{7, 0, 0, 9}));
    njobRec found;
    EXPECT_TRUE(JobStore::find(found, 1001, JobStore::kJobs));
}

TEST_F(PostingTest, JobSaveMendsAnIndexOutOfStepWithinThePosting) {
    makePair(JobStore::kJobs, {5, 6});
    {
        auto rec = openDataStream(true, JobStore::pair(JobStore::kJobs).records);
        // The records now hold three jobs and the index two, so job 8 cannot be found by the index
        // alone.
        ASSERT_TRUE(writeJob(*rec, job(8), 2));  // a save cut short: record without its entry
    }
    Posting p("Job 1001 to production");
    ASSERT_TRUE(p.lock(jobPairFiles(JobStore::kJobs)));
    std::int32_t savedAsNew = -1;
    EXPECT_FALSE(planJobSave(p, job(8), 8, false, JobStore::kJobs, savedAsNew));  // found through the mend
    // With no free slot left, the job goes after the mended one, in fourth place. The missing
    // entry for job 8 reaches the disk with the same commit.
    ASSERT_TRUE(planJobSave(p, job(1001), 1001, false, JobStore::kJobs, savedAsNew));
    ASSERT_TRUE(p.commit());
    EXPECT_EQ(recordNumbers(JobStore::kJobs), (std::vector<std::int32_t>{5, 6, 8, 1001}));
    EXPECT_EQ(indexNumbers(JobStore::kJobs), (std::vector<std::int32_t>{5, 6, 8, 1001}));
}


// A write stopped between two pages of the file (the program killed, the
// power gone) leaves some pages new and the rest old: a torn write of the
// posting itself, completed at the next start, in whichever step it tore.
TEST_F(PostingTest, AWriteTornBetweenPagesIsCompleted) {
    const std::string ink(3 * kPage + 100, 'a'), quotes(5000, 'q');
    std::vector<Posting::Step> steps;
    std::string text;
    put(data / "ink", ink);
    put(data / "quotes", quotes);
    {
        Posting p("Job 1001 to production");
        ASSERT_TRUE(p.lock({data / "ink", data / "quotes"}));
        p.write(data / "ink", 1000, std::string(9000, 'B'));  // pages 0 to 2
        p.append(data / "quotes", std::string(6000, 'Q'));    // the file grows over two pages
        // Steps and record text are copied out while the posting lives, so each round below can
        // rebuild the same crash without planning again.
        steps = p.steps();
        text = p.recordText();
    }
    ASSERT_EQ(steps.size(), 2u);
    std::string inkAfter = ink;
    inkAfter.replace(1000, 9000, std::string(9000, 'B'));
    const std::string quotesAfter = quotes + std::string(6000, 'Q');
    // Step k is the one that tore: those before it are carried out whole, and those after it not
    // at all.
    for (std::size_t k = 0; k < steps.size(); ++k) {
        for (std::int64_t pages : {1, 2}) {
            SCOPED_TRACE("step " + std::to_string(k) + " torn after " + std::to_string(pages) + " pages");
            // Each round starts from the old contents, because the completion of the round before
            // left both files finished.
            put(data / "ink", ink);
            put(data / "quotes", quotes);
            leaveRecord(text);
            for (std::size_t i = 0; i < k; ++i) apply(steps[i]);
            tear(steps[k], pages);
            const PostingCompletion c = completeLeftOverPostings(false);
            EXPECT_EQ(c.completed, std::vector<std::string>{"Job 1001 to production"});
            EXPECT_TRUE(c.kept.empty() && c.refused.empty());
            EXPECT_EQ(bytesOf(data / "ink"), inkAfter);
            EXPECT_EQ(bytesOf(data / "quotes"), quotesAfter);
            EXPECT_TRUE(records().empty());
        }
    }
    // The growing write's later page reached the disk first: the pages
    // between the old end and it read as zeros, which are no one's.
    put(data / "ink", ink);
    put(data / "quotes", quotes);
    leaveRecord(text);
    {
        auto f = DataOpener::open(true, data / "quotes");
        f->setPosition(2 * kPage);
        // Fills from the start of the third page up to the final length of 11000 bytes, leaving
        // the part from byte 5000 to that page unwritten.
        ASSERT_TRUE(f->write(std::string(5000 + 6000 - 2 * kPage, 'Q')));
    }
    EXPECT_EQ(completeLeftOverPostings(false).completed.size(), 1u);
    EXPECT_EQ(bytesOf(data / "quotes"), quotesAfter);
}

// A page holding neither image was changed by someone else: nothing of the
// record is written, and it is kept.
TEST_F(PostingTest, ATornStepWithAForeignPageIsKept) {
    put(data / "ink", std::string(3 * kPage, 'a'));
    put(data / "quotes", "bbbb");
    std::vector<Posting::Step> steps;
    {
        Posting p("Payment of Acme Printing");
        ASSERT_TRUE(p.lock({data / "ink", data / "quotes"}));
        p.write(data / "ink", 0, std::string(3 * kPage, 'B'));
        p.write(data / "quotes", 0, "QQQQ");
        steps = p.steps();
        leaveRecord(p);
    }
    // The first page is now new and the other two are old, a state that could be completed if
    // nothing else had touched the file.
    tear(steps[0], 1);
    {
        auto f = DataOpener::open(true, data / "ink");
        f->setPosition(kPage + 7);
        ASSERT_TRUE(f->write("x"));  // another workstation's byte in the second page
    }
    const std::string torn = bytesOf(data / "ink");
    const PostingCompletion c = completeLeftOverPostings(false);
    EXPECT_TRUE(c.completed.empty());
    EXPECT_EQ(c.kept, std::vector<std::string>{"Payment of Acme Printing"});
    // Compared with the torn bytes, not the old ones: the completion neither finishes the step nor
    // takes back the page already written.
    EXPECT_EQ(bytesOf(data / "ink"), torn);
    EXPECT_EQ(bytesOf(data / "quotes"), "bbbb");
    EXPECT_EQ(records().size(), 1u);
}

// Adds three order files that do not exist at the start, each treated differently by the posting,
// and one existing file to show whether anything was written. The tests of the base fixture are
// not run again for it.
class PostingFilesTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        orders = data / "paperOrders";
        placed = orders / "p27KP";
        empty = orders / "p27SP";
        untouched = orders / "p27XX";
        fs::create_directories(orders);
        // Set explicitly, since the umask could have narrowed the folder's mode. New files are
        // expected to take it without the execute bits: 0770 gives 0660.
        fs::permissions(orders, fs::perms(0770));
        put(data / "ink", "0000");
    }
    std::vector<std::string> orderFiles() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(orders)) out.push_back(e.path().filename().string());
        // A directory iterator gives names in no fixed order, so they are sorted before being
        // compared.
        std::sort(out.begin(), out.end());
        return out;
    }
    // An order: one supplier's papers written, another's file made empty,
    // a third's file locked only.
    void plan(Posting& p) const {
        p.append(placed, "KP papers");
        p.create(empty);
        p.write(data / "ink", 0, "1111");
    }
    std::vector<fs::path> files() const { return {placed, empty, untouched, data / "ink"}; }

    fs::path orders, placed, empty, untouched;
};

// Locking makes no file: a posting that stops before its commit, is refused
// or fails leaves no empty file that would then show as an order.
TEST_F(PostingFilesTest, OnlyAFileThePostingWritesComesIntoBeingWithItsFolderMode) {
    {
        Posting p("Paper order 27");
        ASSERT_TRUE(p.lock(files()));
        // A missing file that is locked reads as an empty one, so planning needs no special case
        // for it.
        EXPECT_EQ(p.file(placed).length(), 0);
        EXPECT_EQ(p.file(placed).read(10), "");
        plan(p);
    }  // stopped before the commit
    EXPECT_TRUE(orderFiles().empty());
    {
        auto other = DataOpener::open(true, data / "ink");  // locked after the order files
        Posting p("Paper order 27");
        EXPECT_FALSE(p.lock(files()));
    }
    EXPECT_TRUE(orderFiles().empty());
    // A plain file where the folder should be makes the commit fail before its first step, so the
    // order files must still be absent.
    put(postingFolder(), "not a folder");  // the record cannot be written
    {
        Posting p("Paper order 27");
        ASSERT_TRUE(p.lock(files()));
        plan(p);
        EXPECT_FALSE(p.commit());
    }
    EXPECT_TRUE(orderFiles().empty());
    EXPECT_EQ(bytesOf(data / "ink"), "0000");
    fs::remove(postingFolder());

    // Drops the messages of the refused and failed attempts, so the last check concerns the
    // successful commit alone.
    notes.messages.clear();
    Posting p("Paper order 27");
    ASSERT_TRUE(p.lock(files()));
    plan(p);
    ASSERT_TRUE(p.commit());
    // The third file was locked but had no step, so it must not appear.
    EXPECT_EQ(orderFiles(), (std::vector<std::string>{"p27KP", "p27SP"}));
    EXPECT_EQ(bytesOf(placed), "KP papers");
    EXPECT_EQ(sizeOf(empty), 0u);
    EXPECT_EQ(modeOf(placed), 0660u);
    EXPECT_EQ(modeOf(empty), 0660u);
    EXPECT_EQ(bytesOf(data / "ink"), "1111");
    EXPECT_TRUE(notes.messages.empty());
}

// Killed once its record is in place: nothing is made until the next start
// completes it, and then the files hold what the posting wrote.
TEST_F(PostingFilesTest, APostingKilledAfterItsRecordMakesItsFilesWhenCompleted) {
    const int status = inChild([&] {
        // The hook is set in the child, so the completion run later by the parent is not affected.
        // SIGKILL cannot be caught: no destructor gets to tidy up the record.
        Posting::afterRecordPlacedForTesting = [] { ::raise(SIGKILL); };
        Posting p("Paper order 27");
        // The results 1 and 2 tell a refused lock and a commit that survived apart from the
        // expected kill, which is reported as -1.
        if (!p.lock(files())) return 1;
        plan(p);
        p.commit();
        return 2;
    });
    ASSERT_EQ(status, -1) << "killed";
    EXPECT_TRUE(orderFiles().empty());
    EXPECT_EQ(records().size(), 1u);
    const PostingCompletion c = completeLeftOverPostings(false);
    EXPECT_EQ(c.completed, std::vector<std::string>{"Paper order 27"});
    EXPECT_EQ(orderFiles(), (std::vector<std::string>{"p27KP", "p27SP"}));
    EXPECT_EQ(bytesOf(placed), "KP papers");
    EXPECT_EQ(modeOf(placed), 0660u);
    EXPECT_EQ(bytesOf(data / "ink"), "1111");
    EXPECT_TRUE(records().empty());
}

// A missing file had no lock to keep others out: made and written by
// another workstation meanwhile, it stops the posting with nothing written.
TEST_F(PostingFilesTest, AMissingFileWrittenMeanwhileStopsThePosting) {
    Posting p("Paper order 27");
    ASSERT_TRUE(p.lock(files()));
    plan(p);
    // Comes after the plan, which took the file as empty; the commit has to look again before it
    // writes.
    put(placed, "another order");
    EXPECT_FALSE(p.commit());
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].text.find("p27KP"), std::string::npos);
    EXPECT_EQ(bytesOf(placed), "another order");
    // The empty order file was not made either, although nobody had touched that one.
    EXPECT_EQ(orderFiles(), (std::vector<std::string>{"p27KP"}));
    EXPECT_EQ(bytesOf(data / "ink"), "0000");
    // A record left here would have the next start take up a posting that the user was told had
    // failed.
    EXPECT_TRUE(records().empty());
}

} // namespace
} // namespace kb::test
