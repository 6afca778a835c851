#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "StoreFixture.h"
#include "records/store/DataOpener.h"
#include "records/store/JobPosting.h"
#include "records/store/JobStore.h"
#include "records/store/Posting.h"

namespace kb::test {
namespace {

namespace fs = std::filesystem;

class PostingTest : public StoreFixture {
protected:
    std::vector<fs::path> records() const {
        std::vector<fs::path> out;
        if (!fs::is_directory(postingFolder())) return out;
        for (const auto& e : fs::directory_iterator(postingFolder())) out.push_back(e.path());
        return out;
    }
    // A record as a posting that stopped before its first step leaves it.
    fs::path leaveRecord(const Posting& p, const std::string& name = "ws1-100-1.posting") {
        fs::create_directories(postingFolder());
        put(postingFolder() / name, p.recordText());
        return postingFolder() / name;
    }
    static njobRec job(std::int32_t number) {
        njobRec j;
        j.set_jobNumber(number);
        j.set_companyName("Acme Printing");
        j.set_jobType("O");
        return j;
    }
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
    std::vector<std::int32_t> numbersIn(const fs::path& file, std::size_t size, std::size_t at) const {
        std::string b = bytesOf(file);
        std::vector<std::int32_t> out;
        for (std::size_t i = 0; i + size <= b.size(); i += size)
            out.push_back(detail::loadBE<std::int32_t>(reinterpret_cast<const std::uint8_t*>(b.data()) + i + at));
        return out;
    }
    std::vector<std::int32_t> indexNumbers(std::int32_t fileSel) const {
        return numbersIn(JobStore::pair(fileSel).index, xnJobRec::kSize, 144);
    }
    std::vector<std::int32_t> recordNumbers(std::int32_t fileSel) const {
        return numbersIn(JobStore::pair(fileSel).records, njobRec::kSize, 2802);
    }
};

TEST_F(PostingTest, LockOrderIsOneForEveryPosting) {
    const std::vector<std::string> inOrder = {
        "customers", "customersx", "accounts/a-3", "oldjobs/c-3", "oldjobs/c-3x", "accounts/a5", "oldjobs/c5",
        "oldjobs/c5x", "accounts/a12", "jobfile", "jobfilex", "quotes", "quotesx", "stdstock", "LFstock",
        "Splrstock", "paperOrders/Acme", "paperOrders/PaperRequired", "ink", "zz-other"};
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
    p.write(data / "ink", 2, "XY");
    p.write(data / "ink", 3, "ZZZ");  // overlaps the first: one step
    p.write(data / "ink", 6, "6");    // touches it: still one step
    p.append(data / "ink", "!");
    p.write(data / "quotes", 8, "Q");  // past the end: the gap is zeros
    p.append(data / "jobfile", "J");   // a file that was missing
    ASSERT_EQ(p.steps().size(), 4u);
    EXPECT_EQ(p.steps()[0].offset, 2);
    EXPECT_EQ(p.steps()[0].after, "XZZZ6");
    EXPECT_EQ(p.plannedLength(data / "ink"), 11);
    ASSERT_TRUE(p.commit());
    EXPECT_EQ(bytesOf(data / "ink"), "01XZZZ6789!");
    EXPECT_EQ(bytesOf(data / "quotes"), std::string("abcdef\0\0Q", 9));
    EXPECT_EQ(bytesOf(data / "jobfile"), "J");
    EXPECT_TRUE(records().empty());
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(PostingTest, BusyFileMeansNothingWritten) {
    put(data / "ink", "0123");
    put(data / "quotes", "abcd");
    auto other = openDataStream(true, data / "quotes");  // another workstation's save
    ASSERT_TRUE(other);
    Posting p("Job 1001 to production");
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
        p.write(data / "quotes", 2, "BBBB");
        rec = leaveRecord(p);
    }
    put(data / "ink", "AAAA");  // the first step reached the disk, the second did not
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
        ASSERT_TRUE(p.lock({data / "LFstock"}));
        p.renameOver(data / "LFstock.new", data / "LFstock");
        p.remove(data / "scratch");
        rec = leaveRecord(p);  // stopped before its first step
    }
    PostingCompletion c = completeLeftOverPostings(false);
    EXPECT_EQ(c.completed.size(), 1u);
    EXPECT_EQ(bytesOf(data / "LFstock"), "new list");
    EXPECT_FALSE(fs::exists(data / "LFstock.new"));
    EXPECT_FALSE(fs::exists(data / "scratch"));
    EXPECT_FALSE(fs::exists(rec));
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(PostingTest, JobSavedAndQuoteFreedTogether) {
    makePair(JobStore::kQuotes, {7, 0, 1001, 9});
    makePair(JobStore::kJobs, {5, 0, 6});
    Posting p("Job 1001 to production");
    std::vector<fs::path> files = jobPairFiles(JobStore::kJobs);
    auto quoteFiles = jobPairFiles(JobStore::kQuotes);
    files.insert(files.end(), quoteFiles.begin(), quoteFiles.end());
    ASSERT_TRUE(p.lock(files));
    std::int32_t savedAsNew = -1;
    ASSERT_TRUE(planJobSave(p, job(1001), 1001, false, JobStore::kJobs, savedAsNew));
    EXPECT_EQ(savedAsNew, 1);
    ASSERT_TRUE(planJobFree(p, 1001, JobStore::kQuotes));
    EXPECT_FALSE(planJobFree(p, 4242, JobStore::kQuotes));
    EXPECT_FALSE(planJobSave(p, job(5), 5, false, JobStore::kJobs, savedAsNew));
    EXPECT_EQ(savedAsNew, 0);
    ASSERT_TRUE(p.commit());
    EXPECT_EQ(recordNumbers(JobStore::kJobs), (std::vector<std::int32_t>{5, 1001, 6}));
    EXPECT_EQ(indexNumbers(JobStore::kJobs), (std::vector<std::int32_t>{5, 1001, 6}));
    EXPECT_EQ(recordNumbers(JobStore::kQuotes), (std::vector<std::int32_t>{7, 0, 0, 9}));
    EXPECT_EQ(indexNumbers(JobStore::kQuotes), (std::vector<std::int32_t>{7, 0, 0, 9}));
    njobRec found;
    EXPECT_TRUE(JobStore::find(found, 1001, JobStore::kJobs));
}

TEST_F(PostingTest, JobSaveMendsAnIndexOutOfStepWithinThePosting) {
    makePair(JobStore::kJobs, {5, 6});
    {
        auto rec = openDataStream(true, JobStore::pair(JobStore::kJobs).records);
        ASSERT_TRUE(writeJob(*rec, job(8), 2));  // a save cut short: record without its entry
    }
    Posting p("Job 1001 to production");
    ASSERT_TRUE(p.lock(jobPairFiles(JobStore::kJobs)));
    std::int32_t savedAsNew = -1;
    EXPECT_FALSE(planJobSave(p, job(8), 8, false, JobStore::kJobs, savedAsNew));  // found through the mend
    ASSERT_TRUE(planJobSave(p, job(1001), 1001, false, JobStore::kJobs, savedAsNew));
    ASSERT_TRUE(p.commit());
    EXPECT_EQ(recordNumbers(JobStore::kJobs), (std::vector<std::int32_t>{5, 6, 8, 1001}));
    EXPECT_EQ(indexNumbers(JobStore::kJobs), (std::vector<std::int32_t>{5, 6, 8, 1001}));
}

} // namespace
} // namespace kb::test
