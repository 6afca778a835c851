// File > "Delete This Quote" and File > "Remove This Job": which windows
// enable them, what they ask, what they leave on disk, and a removal stopped
// between its steps.

#include "accounting/invoicing/Cmemo.h"
#include "app/MainMenu.h"
#include "controls/MenuBar1.h"
#include "customers/CustomerTestSupport.h"
#include "digital/digBklt2.h"
#include "digital/digJob.h"
#include "jobs/JobsTestSupport.h"
#include "jobs/miscJob.h"
#include "platform/runtime/Date.h"
#include "quoting/summary/calcSummary.h"
#include "quoting/combined/combineQuotes.h"
#include "records/store/Counters.h"
#include "records/store/DataOpener.h"
#include "records/store/jobs/JobRemoval.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/Posting.h"
#include "records/store/jobs/QuoteSaving.h"
#include "support/AppTestFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kbtest {
namespace {

namespace fs = std::filesystem;
using kb::JobStore;
// Each file's bytes; a missing file reads as empty (whether locking a file
// makes it is not what these tests are about).
using Files = std::map<std::string, std::string>;

// Names the files that differ, instead of printing megabytes of bytes.
std::string differing(const Files& a, const Files& b) {
    std::string out;
    // Only the names in a are walked, and b.at throws on a name b lacks, so both maps must hold
    // the same names. Two snapshots do, since both are filled from kWritten.
    for (const auto& [name, bytes] : a)
        if (b.at(name) != bytes) out += name + " ";
    return out;
}
// Comparing with an empty string makes a failure print the names of the changed files, and as a
// macro it reports the line of the test that used it.
#define EXPECT_SAME_FILES(a, b) EXPECT_EQ(differing(a, b), "")

// The account that removed jobs move to. The two oldjobs names in kWritten carry the same number,
// so a new value here needs new names there, or the snapshots would miss the history files.
constexpr std::int32_t kRemovals = 900;
constexpr const char* kWritten[] = {"quotes", "quotesx", "jobfile", "jobfilex", "jobnum", "oldjobs/c900", "oldjobs/c900x"};

// Each test starts with customer 17, who owns the jobs, and customer 900, who receives the removed
// ones. A test puts a job on file with inHand, runs a menu command, then compares snapshots or
// looks the job up with onFile.
class JobCommandsTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        appendCustomer(makeCustomer({17, "Acme Print", "Springfield"}));
        appendCustomer(makeCustomer({kRemovals, "Removed Work", "Springfield"}));
        // A removal is refused when this account is 0 or names no customer, so customer 900 is
        // appended as well as being set here.
        app.dig.set_removalAcct(kRemovals);
    }

    static fs::path file(const std::string& name) { return kb::DataFolder::path() / name; }

    static Files snapshot() {
        Files out;
        for (const char* name : kWritten) {
            std::ifstream in(file(name), std::ios::binary);
            out[name] = in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
        }
        return out;
    }
    // A file that was missing when the snapshot was taken is not deleted but at most left empty,
    // which snapshot reads the same way. Files outside kWritten, such as posting records, stay as
    // they are.
    static void restore(const Files& files) {
        for (const auto& [name, bytes] : files) std::ofstream(file(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::vector<std::string> postings() {
        // An empty list means no posting record is waiting to be completed. The folder need not
        // exist yet, and that counts as empty too.
        std::vector<std::string> out;
        if (fs::exists(kb::postingFolder()))
            for (const auto& e : fs::directory_iterator(kb::postingFolder())) out.push_back(e.path().filename());
        return out;
    }

    static kb::njobRec job(std::int32_t number, const char* type, double price, const char* description) {
        kb::njobRec j = makeJob({.number = number, .type = type, .status = 3, .price = price,
                                 .description = description, .company = "Acme Print"});
        j.set_customerNumber(17);
        // The credit test expects 4410 as its credited invoice, the number held here in quantity 0
        // and also named in that job's description.
        j.set_quantity(0, 4410);
        return j;
    }
    // The job in hand, saved as a quote or put in production.
    void inHand(const kb::njobRec& j, std::int32_t fileSel) {
        // The job stays in app.grec after the save, so the last one passed in is the one the menu
        // commands act on.
        app.grec = j;
        ASSERT_TRUE(kb::saveAny(app, j.jobNumber(), false, fileSel));
    }
    // Besides kQuotes and kJobs, fileSel can be a customer number: kRemovals searches the history
    // of account 900. The record is copied to out even when nothing was found, so read it only
    // after a true result.
    static bool onFile(std::int32_t number, std::int32_t fileSel, kb::njobRec* out = nullptr) {
        kb::njobRec j;
        const bool found = JobStore::find(j, number, fileSel);
        if (out) *out = j;
        return found;
    }
    // The index entry and the record at position `at` of a pair, as numbers.
    static std::pair<std::int32_t, std::int32_t> numbersAt(std::int32_t fileSel, std::int32_t at) {
        // Record and index entry are read separately, without JobStore::find, so a pair in which
        // only one half was freed shows up as two different numbers.
        const JobStore::Pair p = JobStore::pair(fileSel);
        auto records = kb::openDataStream(false, p.records);
        auto index = kb::openDataStream(false, p.index);
        kb::njobRec r;
        kb::readJob(*records, r, at);
        kb::xnJobRec e;
        // Entries lie end to end and are counted from 0, so entry 1 starts at byte kSize. The
        // position is widened before the multiplication, which keeps the offset in 64 bits.
        index->setPosition(std::int64_t{at} * kb::xnJobRec::kSize);
        std::string bytes = index->read(kb::xnJobRec::kSize);
        std::memcpy(e.data(), bytes.data(), kb::xnJobRec::kSize);
        return {e.jobNumber(), r.jobNumber()};
    }
    static std::uint32_t now() { return kb::Date::now().toStored().value_or(0); }
};

// ---- enabling

TEST_F(JobCommandsTest, OnlyTheSummaryAndTheMiscJobWindowEnableBothCommands) {
    struct Case {
        const char* window;
        std::function<void()> open;
        bool deleteQuote, removeJob;
    };
    // Quote 100 has to be on file and not just in hand, because the combined quote case reads it
    // back with getJob.
    inHand(job(100, "O", 25, "Letterheads"), JobStore::kQuotes);
    // The cases share app.grec, so a job type set by one carries over to the next unless that one
    // sets its own.
    const Case cases[] = {
        {"main menu", [] { kb::MainMenuInstance().show(); }, false, false},
        {"calculation summary", [] { kb::showCalcSummary(); }, true, true},
        {"misc job", [this] {
             app.grec.set_jobType("M");
             kb::showMiscJob();
         }, true, true},
        {"digital job", [this] {
             app.grec.set_jobType("D");
             kb::showDig();
         }, false, false},
        {"booklet papers", [this] {
             app.grec.set_jobType("X");
             kb::showdigBklt2();
         }, false, false},
        {"credit memo", [] { kb::CmemoInstance(); }, false, false},
        {"combined quote", [this] {
             app.grec.set_jobType("O");
             ASSERT_TRUE(kb::getJob(app, 100, JobStore::kQuotes));
             app.pendingAction = "SUMMARY";
             kb::combineQuotesInstance().bmerge();
         }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        c.open();
        EXPECT_EQ(drv.menuEnabled(kb::menu::FileDeleteThisQuote), c.deleteQuote);
        EXPECT_EQ(drv.menuEnabled(kb::menu::FileRemoveThisJob), c.removeJob);
        // The enabled states are read for the window in front, so this case's window has to go
        // before the next one opens.
        drv.front().close();
    }
}

// ---- Delete This Quote

TEST_F(JobCommandsTest, DeleteAsksThenFreesTheQuoteRecordAndEntryTogether) {
    // Saved in this order, 1233 takes position 0 and 1234 position 1, and 1234 is left in hand as
    // the quote to delete.
    inHand(job(1233, "O", 10, "Envelopes"), JobStore::kQuotes);
    inHand(job(1234, "O", 25, "Letterheads"), JobStore::kQuotes);
    kb::showCalcSummary();
    // Taken after the saves and the opening of the window, so a difference found later comes from
    // the command alone.
    const Files before = snapshot();

    // The answer is queued before the command is chosen, because the box comes up while chooseMenu
    // is still running.
    backend.dialogs.expectMsgBox("Delete quote 1234 for Acme Print? It cannot be recalled afterwards.",
                                 kb::ui::mb::AnswerNo);
    drv.chooseMenu(kb::menu::FileDeleteThisQuote);
    EXPECT_SAME_FILES(snapshot(), before) << "No changes nothing";
    EXPECT_EQ(app.grec.jobNumber(), 1234);
    ASSERT_NE(app.findWindow<kb::calcSummary>(), nullptr);

    backend.dialogs.expectMsgBox("Delete quote 1234 for Acme Print?", kb::ui::mb::AnswerYes);
    drv.chooseMenu(kb::menu::FileDeleteThisQuote);
    EXPECT_FALSE(onFile(1234, JobStore::kQuotes));
    EXPECT_TRUE(onFile(1233, JobStore::kQuotes)) << "only that quote is freed";
    // Freeing keeps the position and sets the number to 0 in both files. Had only one been
    // written, the pair would read (0, 1234) or (1234, 0).
    EXPECT_EQ(numbersAt(JobStore::kQuotes, 1), std::make_pair(0, 0)) << "entry and record agree";
    // Compared inside EXPECT_TRUE so that a failure does not print the raw bytes of the file.
    EXPECT_TRUE(snapshot().at("jobnum") == before.at("jobnum")) << "the counter never goes back";
    EXPECT_TRUE(postings().empty());
    EXPECT_EQ(app.grec.jobNumber(), 0);
    EXPECT_EQ(app.findWindow<kb::calcSummary>(), nullptr);
    EXPECT_EQ(app.frontWindow(), &kb::MainMenuInstance());

    // The job in hand, saved again, draws a new number instead of 1234.
    app.pendingAction = "QSAVE";
    backend.dialogs.expectMsgBox("Quote has been saved.");
    // saveQuote hands its window and printing work to this interface. With empty bodies only the
    // saving itself is exercised, and no window opens or closes.
    struct NoFollowUps : kb::SaveFollowUps {
        void makeWrittenQuote() override {}
        void printOrEmailEstimate() override {}
        void closeCalcSummary() override {}
        void showMainMenu() override {}
        void showCombinedTicket() override {}
    } none;
    kb::saveQuote(app, none);
    EXPECT_GT(app.grec.jobNumber(), 0);
    EXPECT_NE(app.grec.jobNumber(), 1234);
    EXPECT_TRUE(onFile(app.grec.jobNumber(), JobStore::kQuotes));
}

TEST_F(JobCommandsTest, DeleteRefusesAnUnsavedQuoteAndAJobInProduction) {
    // Never saved: nothing to delete, and the window stays.
    app.grec = job(0, "O", 25, "Letterheads");
    kb::showCalcSummary();
    const Files before = snapshot();
    backend.dialogs.expectMsgBox("This quote has not been saved");
    drv.chooseMenu(kb::menu::FileDeleteThisQuote);
    EXPECT_SAME_FILES(snapshot(), before);
    EXPECT_NE(app.findWindow<kb::calcSummary>(), nullptr);

    // In production: the message points at Remove This Job.
    inHand(job(5678, "O", 25, "Letterheads"), JobStore::kJobs);
    // A new snapshot is needed because inHand has just written the job files; the one taken for
    // the unsaved quote would differ for that reason alone.
    const Files jobs = snapshot();
    backend.dialogs.expectMsgBox(
        "Quote number 5678 could not be deleted!\n If it is a job currently in production use the 'Remove This Job' "
        "menu selection");
    drv.chooseMenu(kb::menu::FileDeleteThisQuote);
    EXPECT_SAME_FILES(snapshot(), jobs);
    EXPECT_TRUE(onFile(5678, JobStore::kJobs));
    EXPECT_EQ(app.grec.jobNumber(), 5678) << "the job in hand keeps its number";
    // This refusal ends at the main menu, unlike the one for an unsaved quote, which leaves the
    // summary open.
    EXPECT_EQ(app.frontWindow(), &kb::MainMenuInstance());
}

// ---- Remove This Job

TEST_F(JobCommandsTest, RemoveMovesTheJobToTheRemovalAccountInOnePosting) {
    const std::string longDescription = "Annual report, 48 pages plus cover, saddle stitched";
    struct Case {
        const char* type;
        std::int8_t status, category;
    };
    // The helper job gives both types status 3, so the 9 expected for type M is set by the
    // removal, while type O keeps its 3.
    for (const Case& c : {Case{"O", 3, 1}, Case{"M", 9, 20}}) {
        SCOPED_TRACE(c.type);
        // Taken before the job is saved and restored at the end of the round, so that 5678 is at
        // position 0 of the job files for both types.
        const Files fresh = snapshot();
        inHand(job(5678, c.type, 250, longDescription.c_str()), JobStore::kJobs);
        kb::showCalcSummary();
        // For type M the misc job window opens while the summary is still open, so the removal has
        // two windows to close.
        if (c.type[0] == 'M') kb::showMiscJob();
        // A copy is needed because the removal resets app.grec, and the price and quantity are
        // compared afterwards.
        const kb::njobRec inHandBefore = app.grec;
        backend.dialogs.expectMsgBox(
            "Remove job 5678 for Acme Print from production? It moves to the job history of account 900.",
            kb::ui::mb::AnswerYes);
        drv.chooseMenu(kb::menu::FileRemoveThisJob);

        kb::njobRec moved;
        ASSERT_TRUE(onFile(5678, kRemovals, &moved));
        EXPECT_EQ(moved.dueDate(), now());
        EXPECT_EQ(moved.status(), c.status);
        EXPECT_EQ(moved.category(), c.category);
        // The first 30 characters are kept and a 5 character mark is added, giving "Annual report,
        // 48 pages plus c [ns]". That is where the length of 35 comes from.
        EXPECT_EQ(moved.description(), longDescription.substr(0, 30) + " [ns]");
        EXPECT_EQ(moved.description_len(), 35);
        EXPECT_EQ(moved.price(1), inHandBefore.price(1));
        EXPECT_EQ(moved.quantity(1), inHandBefore.quantity(1));
        EXPECT_FALSE(onFile(5678, JobStore::kJobs));
        EXPECT_EQ(numbersAt(JobStore::kJobs, 0), std::make_pair(0, 0));
        EXPECT_TRUE(postings().empty());
        EXPECT_EQ(app.grec.jobNumber(), 0);
        EXPECT_EQ(app.findWindow<kb::calcSummary>(), nullptr);
        EXPECT_EQ(app.findWindow<kb::miscJob>(), nullptr);
        EXPECT_EQ(app.frontWindow(), &kb::MainMenuInstance());
        restore(fresh);
    }
}

TEST_F(JobCommandsTest, RemoveOfAMiscCreditNotesTheCreditedInvoiceAndFilesNoHistory) {
    // Type M with a price below zero is treated as a credit, which changes both the question asked
    // and what the removal writes.
    kb::njobRec credit = job(5679, "M", -40, "Credit on invoice 4410");
    inHand(credit, JobStore::kJobs);
    kb::showMiscJob();
    backend.dialogs.expectMsgBox("Remove job 5679 for Acme Print from production? It is a credit",
                                 kb::ui::mb::AnswerYes);
    drv.chooseMenu(kb::menu::FileRemoveThisJob);
    EXPECT_EQ(app.invoice.creditedInvoice(0), 4410);
    EXPECT_FALSE(onFile(5679, JobStore::kJobs));
    // An empty history file is accepted, since opening or locking may create one; only content
    // would mean that the credit was filed.
    EXPECT_FALSE(fs::exists(file("oldjobs/c900")) && fs::file_size(file("oldjobs/c900")) > 0);
    EXPECT_TRUE(postings().empty());
}

TEST_F(JobCommandsTest, RemoveRefusedLeavesEveryFileAsItWas) {
    struct Case {
        const char* name;
        std::int32_t account;
        bool inProduction;
        const char* message;
    };
    // Each case breaks one condition: the job is on file only as a quote, the account is 0, or it
    // is 901, which was never appended as a customer.
    const Case cases[] = {
        {"not in production", kRemovals, false, "5678 does not appear to be a job currently in production."},
        {"no removal account", 0, true, "Acct for removals"},
        {"account names no customer", 901, true, "The account for removals, 901, is not a customer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.dig.set_removalAcct(c.account);
        const Files fresh = snapshot();
        inHand(job(5678, "O", 25, "Letterheads"), c.inProduction ? JobStore::kJobs : JobStore::kQuotes);
        kb::showCalcSummary();
        const Files before = snapshot();
        backend.dialogs.expectMsgBox(c.message);
        drv.chooseMenu(kb::menu::FileRemoveThisJob);
        EXPECT_SAME_FILES(snapshot(), before);
        EXPECT_EQ(app.grec.jobNumber(), 5678);
        EXPECT_NE(app.findWindow<kb::calcSummary>(), nullptr);
        // c901 is not among the names in kWritten, so the snapshots would not notice it and it is
        // checked by itself.
        EXPECT_FALSE(fs::exists(file("oldjobs/c901")));
        drv.front().close();
        restore(fresh);
    }
}

TEST_F(JobCommandsTest, RemovalStoppedAfterAnyStepIsCompletedAtTheNextStart) {
    // With 5670 saved first, the job to remove is not at position 0, and a step written at a wrong
    // offset could damage a neighbour that is checked at the end.
    inHand(job(5670, "O", 10, "Envelopes"), JobStore::kJobs);
    inHand(job(5678, "O", 25, "Letterheads"), JobStore::kJobs);
    const Files before = snapshot();
    // Built once and used for both plans, so the time in the record is the same. A second call to
    // now() could give other bytes than the recorded steps hold.
    const kb::njobRec removed = kb::jobAsRemoved(app.grec, now());
    std::vector<kb::Posting::Step> steps;
    std::string text;
    {
        // This posting is only planned, to get its steps and record text. It goes out of scope
        // without a commit and must leave the files untouched.
        kb::Posting p("Job 5678 removed from production");
        ASSERT_EQ(kb::planJobRemoval(p, removed, 5678, kRemovals), kb::RemovalPlan::Planned);
        steps = p.steps();
        text = p.recordText();
    }  // the program stops before anything is written
    EXPECT_SAME_FILES(snapshot(), before);
    {
        kb::Posting p("Job 5678 removed from production");
        ASSERT_EQ(kb::planJobRemoval(p, removed, 5678, kRemovals), kb::RemovalPlan::Planned);
        ASSERT_TRUE(p.commit());
    }
    // The result of an uninterrupted removal, which every interrupted one has to match byte for
    // byte.
    const Files expected = snapshot();
    ASSERT_GE(steps.size(), 4u) << "history record and index, freed job record and entry";
    // k is the number of steps already written when the program stops. The range includes both
    // ends: at 0 only the posting record exists, and at steps.size() all the data is written but
    // the record has not been cleared. Four steps would give five rounds.
    for (std::size_t k = 0; k <= steps.size(); ++k) {
        SCOPED_TRACE(k);
        restore(before);
        fs::create_directories(kb::postingFolder());
        // Puts the posting record in place by hand, as a stopped program would leave it, so that
        // the completion has something to find.
        std::ofstream(kb::postingFolder() / "ws-1-1.posting", std::ios::binary) << text;
        // Replays the first k steps with their recorded offsets and bytes. The completion must
        // then give the same files whether or not a step was already done.
        for (std::size_t i = 0; i < k; ++i) {
            auto s = kb::openDataStream(true, kb::DataFolder::path() / steps[i].file);
            ASSERT_TRUE(s);
            s->setPosition(steps[i].offset);
            ASSERT_TRUE(s->write(steps[i].after));
        }
        const kb::PostingCompletion done = kb::completeLeftOverPostings(false);
        EXPECT_EQ(done.completed, std::vector<std::string>{"Job 5678 removed from production"});
        EXPECT_SAME_FILES(snapshot(), expected);
        // The record has to be gone after completion, or it would be applied again at a later
        // start.
        EXPECT_TRUE(postings().empty());
    }
    EXPECT_TRUE(onFile(5670, JobStore::kJobs));
    EXPECT_TRUE(onFile(5678, kRemovals));
}

} // namespace
} // namespace kbtest
