// Saving the current quote or job: where it goes, under which number, what
// the user reads and what comes next.

#include "SavingFixture.h"

#include "records/store/stock/InkFile.h"

#include <cstring>
#include <optional>

namespace kb::test {
namespace {

using Steps = std::vector<std::string>;

// saveQuote() chooses its path from the keyword in app.pendingAction, the job type and whether the
// number in app.grec is already on file. The tests follow that choice through the return value,
// the messages in notes, the windows in next.steps, the keyword left behind and the numbers in the
// quote and job files.
class SaveQuote : public SavingTest {
protected:
    void SetUp() override {
        SavingTest::SetUp();
        // The counter and the quote in hand both stand at 5, so the next number drawn is 6, which
        // is where the 6 in the expected messages comes from.
        setCounter(5);
        app.grec.set_jobNumber(5);  // drawn when the quote was started
    }
};

// Number 5 is not on file at first, so the quote is stored under it and the window stays open. The
// second save finds 5 taken, draws 6 and adds a second record, so the earlier version keeps its
// old description. Renumbering also changes the keyword to RSAVE and leads back to the main menu.
TEST_F(SaveQuote, FirstSaveKeepsTheNumberSecondDrawsANewOne) {
    app.pendingAction = "QSAVE";
    saveQuote(app, next);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0].text, "Quote has been saved.");
    EXPECT_EQ(notes.messages[0].style, msg::kOK);
    EXPECT_TRUE(next.steps.empty()) << "the summary stays open";
    EXPECT_EQ(app.pendingAction, "QSAVE");
    EXPECT_EQ(numbers(JobStore::kQuotes), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(numbers(JobStore::kQuotes, true), (std::vector<std::int32_t>{5}));

    app.grec.set_description("Letterhead, second version");
    saveQuote(app, next);
    ASSERT_EQ(notes.messages.size(), 2u);
    EXPECT_EQ(notes.messages[1].text, "Quote has been saved with new quote number 6.");
    EXPECT_EQ(notes.messages[1].style, msg::kCaution);
    EXPECT_EQ(notes.messages[1].title, "Important");
    EXPECT_EQ(next.steps, (Steps{"close summary", "main menu"}));
    EXPECT_EQ(app.pendingAction, "RSAVE");
    EXPECT_EQ(app.grec.jobNumber(), 6);
    EXPECT_EQ(numbers(JobStore::kQuotes), (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(numbers(JobStore::kQuotes, true), (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(stored(5, JobStore::kQuotes).description(), "Letterhead");
    EXPECT_EQ(stored(6, JobStore::kQuotes).description(), "Letterhead, second version");
}

TEST_F(SaveQuote, RenumberingKeepsThePriceListKeywordAndTheMiscWindow) {
    // The number is taken in the job file only, and that is enough for a new one to be drawn. The
    // quote file therefore ends with 6 alone.
    store(5, JobStore::kJobs);
    app.grec.set_jobType("M");
    app.pendingAction = "kbte";  // keywords compare ignoring case
    saveQuote(app, next);
    EXPECT_EQ(lastMessage(), "Quote has been saved with new quote number 6.");
    EXPECT_EQ(next.steps, (Steps{"main menu"}));
    EXPECT_EQ(app.pendingAction, "kbte");
    EXPECT_EQ(numbers(JobStore::kQuotes), (std::vector<std::int32_t>{6}));
}

// With WQTE a stored quote is not saved again, where QSAVE would renumber it. The second call only
// opens the written quote window, so the user can print the document repeatedly without using up
// numbers.
TEST_F(SaveQuote, WrittenQuoteSavesANewQuoteFirstAndAStoredOneNotAtAll) {
    app.pendingAction = "WQTE";
    saveQuote(app, next);
    EXPECT_EQ(lastMessage(), "Quote has been saved.");
    EXPECT_EQ(next.steps, (Steps{"written quote"}));
    const std::string before = fileBytes(data / "quotes");
    saveQuote(app, next);
    EXPECT_EQ(next.steps, (Steps{"written quote", "written quote"}));
    EXPECT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(fileBytes(data / "quotes"), before);
    EXPECT_EQ(app.pendingAction, "WQTE");
}

// Like WQTE, this keyword leaves a quote already on file alone, but it closes the summary, goes on
// to the main menu after the estimate and changes the keyword to RSAVE.
TEST_F(SaveQuote, EstimateOfAStoredQuoteSavesNothingAndGoesToTheMainMenu) {
    store(5, JobStore::kQuotes);
    app.pendingAction = "EQTE";
    saveQuote(app, next);
    EXPECT_TRUE(notes.messages.empty());
    EXPECT_EQ(next.steps, (Steps{"close summary", "estimate", "main menu"}));
    EXPECT_EQ(app.pendingAction, "RSAVE");
    EXPECT_EQ(numbers(JobStore::kQuotes), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(app.grec.description(), "Letterhead") << "the record being saved is put back after the lookups";
}

// A quote file that cannot be opened (a folder in its place; busy at
// another workstation past the wait) fails the save once: one wait, one
// message naming the file, and no document.
TEST_F(SaveQuote, ADocumentGoesOutOnlyUnderANumberThatWasStored) {
    // The words for the folder case are taken from DataOpener because the system's own error text
    // may differ between platforms.
    const std::string folder =
        "Problem saving quote. " +
        DataOpener::failureText(data / "quotes", std::make_error_code(std::errc::is_a_directory));
    const std::string busy =
        "Problem saving quote. Unable to open file quotes Check if file has been moved or in use and try again";
    for (bool isBusy : {false, true}) {
        for (const char* action : {"WQTE", "EQTE", "QSAVE"}) {
            SCOPED_TRACE(std::string(action) + (isBusy ? " busy" : " folder"));
            next.steps.clear();
            notes.messages.clear();
            notes.waits.clear();
            std::optional<DataStream> other;
            if (isBusy) {
                // Holding this stream open for writing is what makes the file busy for the save
                // below.
                other = openDataStream(true, data / "quotes");  // another workstation's save
                ASSERT_TRUE(other);
            } else {
                std::filesystem::remove(data / "quotes");
                std::filesystem::create_directory(data / "quotes");
            }
            app.pendingAction = action;
            EXPECT_EQ(saveQuote(app, next), QuoteSave::Failed);
            ASSERT_EQ(notes.messages.size(), 1u);
            EXPECT_EQ(notes.messages[0].text, isBusy ? busy : folder);
            EXPECT_EQ(notes.messages[0].title, "Important");
            EXPECT_EQ(notes.messages[0].style, msg::kCaution);
            // Only a busy file is worth waiting for. A folder in its place will not go away, so
            // that failure is reported with no wait.
            EXPECT_EQ(notes.waits, isBusy ? std::vector<std::string>{"quotes"} : std::vector<std::string>{});
            EXPECT_TRUE(next.steps.empty());
            EXPECT_EQ(app.pendingAction, action);
            // The stream is released before the file is removed, so the next round starts with
            // neither a lock nor a file left over.
            other.reset();
            std::filesystem::remove(data / "quotes");
        }
    }
    EXPECT_TRUE(numbers(JobStore::kQuotes).empty());
}

// With BQUOTE a quote already on file needs no second save, so the call is silent. It still counts
// as a success: the outcome test below expects Stored for the same keyword.
TEST_F(SaveQuote, CombinedQuoteAlreadyStoredSavesNothingAndSaysNothing) {
    store(5, JobStore::kQuotes, "C");
    app.grec.set_jobType("C");
    app.pendingAction = "BQUOTE";
    const std::string before = fileBytes(data / "quotes");
    saveQuote(app, next);
    EXPECT_TRUE(notes.messages.empty());
    EXPECT_TRUE(next.steps.empty());
    EXPECT_EQ(fileBytes(data / "quotes"), before);
}

// A combined quote must not be renumbered as an ordinary one is, because a member quote carries
// its number. It is rewritten under number 5 instead. When the number exists only in the job file
// there is no quote to rewrite, and the save is refused rather than given a new number.
TEST_F(SaveQuote, CombinedQuoteWithAnotherKeywordIsResavedInPlaceOrRefused) {
    store(5, JobStore::kQuotes, "C", "Combined, first");
    app.grec.set_jobType("C");
    app.grec.set_description("Combined, edited");
    app.pendingAction = "QSAVE";
    saveQuote(app, next);
    EXPECT_EQ(lastMessage(), "Quote has been saved.");
    EXPECT_EQ(numbers(JobStore::kQuotes), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(stored(5, JobStore::kQuotes).description(), "Combined, edited");
    EXPECT_EQ(app.grec.jobNumber(), 5) << "the members point at this number";

    // Only in the job file: nothing is written, no save is reported, and
    // nothing follows.
    app.grec.set_jobNumber(8);
    app.pendingAction = "QSAVE";
    next.steps.clear();
    store(8, JobStore::kJobs, "C");
    EXPECT_EQ(saveQuote(app, next), QuoteSave::Failed);
    EXPECT_EQ(notes.messages.back().text, "Problem saving quote.");
    EXPECT_EQ(notes.messages.back().style, msg::kCaution);
    EXPECT_EQ(numbers(JobStore::kQuotes), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(app.pendingAction, "QSAVE");
    EXPECT_TRUE(next.steps.empty());
}

// Every save gives its outcome; a failed one leaves the record, the keyword
// and the windows as they were, so its caller can stop there.
TEST_F(SaveQuote, GivesItsOutcomeAndAFailureLeavesEverythingAsItWas) {
    app.pendingAction = "QSAVE";
    EXPECT_EQ(saveQuote(app, next), QuoteSave::Stored);
    EXPECT_EQ(saveQuote(app, next), QuoteSave::Stored) << "renumbered";
    EXPECT_EQ(app.grec.jobNumber(), 6);
    app.pendingAction = "BQUOTE";
    EXPECT_EQ(saveQuote(app, next), QuoteSave::Stored) << "already on file";

    struct Case {
        const char* action;
        std::int32_t number;  // 0: a job in hand without a number; 6: a stored one to renumber
    } cases[] = {{"QSAVE", 0}, {"KBTE", 0}, {"QSAVE", 6}, {"KBTE", 6}, {"kbte", 6}};
    // The counter cannot be read: no new number can be drawn.
    std::filesystem::remove(data / "jobnum");
    // A folder under the counter's name makes opening it fail, while the quote file stays usable.
    // Any change to the quote file would therefore mean that something was written before the
    // number was known.
    std::filesystem::create_directory(data / "jobnum");
    const std::string quotes = fileBytes(data / "quotes");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + std::to_string(c.number));
        next.steps.clear();
        notes.messages.clear();
        app.grec.set_jobNumber(c.number);
        app.pendingAction = c.action;
        EXPECT_EQ(saveQuote(app, next), QuoteSave::Failed);
        ASSERT_EQ(notes.messages.size(), 1u);
        EXPECT_EQ(lastMessage(), "Problem saving quote. " +
                                     DataOpener::failureText(data / "jobnum",
                                                             std::make_error_code(std::errc::is_a_directory)));
        EXPECT_TRUE(next.steps.empty()) << "the summary stays open and no main menu follows";
        // A renumbering that fails must leave the old number in the record; otherwise the next
        // save would work on a number that was never stored.
        EXPECT_EQ(app.grec.jobNumber(), c.number);
        EXPECT_EQ(app.pendingAction, c.action);
        EXPECT_EQ(fileBytes(data / "quotes"), quotes);
    }
}

// resaveJob() saves the job in app.grec, and combResave() saves a record passed to it. Both only
// replace a job found in the job file by its number, and neither adds one.
class ResaveJob : public SavingTest {};

TEST_F(ResaveJob, RewritesTheJobInPlace) {
    store(30, JobStore::kJobs);
    // The job being saved is the second of two, so a write to the wrong place would show. The
    // unchanged list {30, 31} also proves that nothing was appended.
    store(31, JobStore::kJobs);
    app.grec.set_jobNumber(31);
    app.grec.set_description("Changed at the press");
    EXPECT_TRUE(resaveJob(app, next));
    EXPECT_EQ(lastMessage(), "Job has been saved.");
    EXPECT_EQ(app.pendingAction, "JSAVE");
    EXPECT_EQ(next.steps, (Steps{"close summary", "main menu"}));
    EXPECT_EQ(numbers(JobStore::kJobs), (std::vector<std::int32_t>{30, 31}));
    EXPECT_EQ(stored(31, JobStore::kJobs).description(), "Changed at the press");
}

// Number 40 exists, but only as a quote, and the search covers the job file alone. On refusal the
// keyword and the windows stay as they were, and the quote is not turned into a job.
TEST_F(ResaveJob, AQuoteOrAMissingJobIsRefused) {
    store(40, JobStore::kQuotes);
    app.grec.set_jobNumber(40);
    app.pendingAction = "X";
    EXPECT_FALSE(resaveJob(app, next));
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0].text,
              "Existing Job 40 not found. This function only for use for existing jobs not outstanding quotes.");
    EXPECT_EQ(notes.messages[0].title, "Important");
    EXPECT_TRUE(next.steps.empty());
    EXPECT_EQ(app.pendingAction, "X");
    EXPECT_TRUE(numbers(JobStore::kJobs).empty());
}

TEST_F(ResaveJob, AJobWhoseQuoteWasFreedCannotOverwriteAFreePlace) {
    store(50, JobStore::kJobs);
    store(51, JobStore::kQuotes);
    store(52, JobStore::kQuotes);
    app.grec = stored(51, JobStore::kQuotes);
    // A freed place stays in the file with job number 0, so quote 52 keeps its position and the
    // list reads {0, 52}. Neither resave function may take such a place for the job in hand, so
    // both return false and the files keep their bytes.
    updateInkandQuotefile(app);  // quote 51 becomes a free place
    EXPECT_EQ(numbers(JobStore::kQuotes), (std::vector<std::int32_t>{0, 52}));
    const std::string jobs = fileBytes(data / "jobfile");
    const std::string quotes = fileBytes(data / "quotes");
    EXPECT_FALSE(resaveJob(app, next));
    EXPECT_EQ(fileBytes(data / "jobfile"), jobs);
    EXPECT_EQ(fileBytes(data / "quotes"), quotes);
    EXPECT_FALSE(combResave(app, app.grec));
    EXPECT_EQ(fileBytes(data / "jobfile"), jobs);
}

TEST_F(ResaveJob, ADamagedJobIsReportedWithItsFieldAndNothingIsWritten) {
    // A NaN where a damaged file holds one: the press sheet's length or
    // gripper edge of paper 1, which the paper booking stores.
    const struct {
        const char* field;
        // Each offset is the start of an array of 8-byte numbers plus 8 bytes, which is its
        // element 1.
        std::size_t offset;
    } cases[] = {{"pressLength(1)", 1831 + 8}, {"pressGripper(1)", 1855 + 8}};
    store(70, JobStore::kJobs);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        app.grec = stored(70, JobStore::kJobs);
        app.grec.set_description("Changed at the press");
        app.grec.set_pressSheets(1, 1000);
        // These bytes form a NaN with the high byte first, the order in which the record holds its
        // numbers. Copying them in directly gives the record the content a damaged file would
        // have.
        const unsigned char nan[8] = {0x7F, 0xF8, 0, 0, 0, 0, 0, 0};
        std::memcpy(app.grec.data() + c.offset, nan, sizeof nan);
        const std::string jobs = fileBytes(data / "jobfile");
        // Messages pile up over the cases, so the count is compared with the one before the call.
        const std::size_t before = notes.messages.size();
        EXPECT_FALSE(resaveJob(app, next));
        ASSERT_EQ(notes.messages.size(), before + 1);
        EXPECT_EQ(lastMessage(),
                  "Job 70 holds no number in " + std::string(c.field) + " (the record is damaged). Nothing was written.");
        EXPECT_TRUE(fileBytes(data / "jobfile") == jobs) << "the job file changed";
        // The paper booking and the job file must both stay untouched, so the record has to be
        // checked before either is written.
        EXPECT_FALSE(std::filesystem::exists(data / "paperOrders" / "PaperRequired"));
        EXPECT_TRUE(next.steps.empty());
    }
}

// The record to save is 60 while the job in hand is 99, and app.grec must still hold 99
// afterwards, whether the save succeeds or, as with the unknown number 61, fails.
TEST_F(ResaveJob, CombResaveWritesTheGivenRecordAndKeepsTheCurrentJob) {
    store(60, JobStore::kJobs);
    njobRec rec = stored(60, JobStore::kJobs);
    rec.set_description("Combined run");
    app.grec.set_jobNumber(99);
    EXPECT_TRUE(combResave(app, rec));
    EXPECT_EQ(stored(60, JobStore::kJobs).description(), "Combined run");
    EXPECT_EQ(app.grec.jobNumber(), 99);
    rec.set_jobNumber(61);
    EXPECT_FALSE(combResave(app, rec));
    EXPECT_EQ(lastMessage(), "Job not found, resave failed!");
    EXPECT_EQ(app.grec.jobNumber(), 99);
}

class Combine : public SavingTest {};

TEST_F(Combine, MembersAreMarkedAndDescribedInTheCombinedQuote) {
    store(101, JobStore::kQuotes, "O", "Business cards for the whole sales team");
    store(102, JobStore::kQuotes, "O", "Letterhead");
    store(103, JobStore::kQuotes, "O", "Envelopes");
    njobRec rec;
    rec.set_jobNumber(150);
    rec.set_jobType("C");
    const std::int32_t members[] = {101, 102, 103};
    for (int k = 0; k < 3; ++k) rec.set_combinedJobNums(k, members[k]);
    app.pendingAction = "BQUOTE";
    makeBquote(app, rec);
    EXPECT_TRUE(notes.messages.empty());
    EXPECT_EQ(rec.miscLineDesc(1), "Business cards for the whole sales ");  // 35 characters
    EXPECT_EQ(rec.miscLineDesc_len(1), 35);
    EXPECT_EQ(rec.miscLineDesc(2), "Letterhead");
    EXPECT_EQ(rec.miscLineDesc(3), "Envelopes");
    for (std::int32_t n : members) EXPECT_EQ(stored(n, JobStore::kQuotes).category(), 20) << n;
    // Slot 2 has two uses. In the combined record it is the third member, here 103; in a member it
    // holds the number of the combined quote. Only the first member gets that number, and the
    // second keeps 0.
    EXPECT_EQ(stored(101, JobStore::kQuotes).combinedJobNums(2), 150);
    EXPECT_EQ(stored(102, JobStore::kQuotes).combinedJobNums(2), 0);
    // The finished combined record becomes the job in hand, descriptions included, ready to be
    // saved next.
    EXPECT_EQ(app.grec.jobNumber(), 150);
    EXPECT_EQ(app.grec.miscLineDesc(3), "Envelopes");
    EXPECT_EQ(app.pendingAction, "BQUOTE");
}

// Quote 177 is not on file, so its description line stays empty while the first member is still
// filled in. The slots after it were not set and add no message of their own.
TEST_F(Combine, AMissingMemberIsSaidAndSkipped) {
    store(101, JobStore::kQuotes, "O", "Flyers");
    njobRec rec;
    rec.set_jobNumber(150);
    rec.set_combinedJobNums(0, 101);
    rec.set_combinedJobNums(1, 177);
    app.pendingAction = "BQUOTE";
    makeBquote(app, rec);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0].text, "Can't find that quote.");
    EXPECT_EQ(rec.miscLineDesc(2), "");
    EXPECT_EQ(rec.miscLineDesc(1), "Flyers");
}

// Number 0 gives an empty text and no message. For an unknown number the keyword decides: PAPER
// gets the word "notFound" silently, so its caller must test for it, while JOB gets an empty text
// and a message to the user.
TEST_F(Combine, LookupForACombinedQuote) {
    EXPECT_EQ(lookupJobForCombine(app, 0), "");
    app.pendingAction = "PAPER";
    EXPECT_EQ(lookupJobForCombine(app, 12), "notFound");
    EXPECT_TRUE(notes.messages.empty());
    app.pendingAction = "JOB";
    EXPECT_EQ(lookupJobForCombine(app, 12), "");
    EXPECT_EQ(lastMessage(), "Can't find that job.");

    app.grec.set_price(1, Currency::fromCents(10000));
    app.grec.set_price(2, Currency::fromCents(6000));
    app.grec.set_price(6, Currency::fromCents(17000));
    app.grec.set_jobNumber(12);
    app.grec.set_description("Posters");
    ASSERT_TRUE(saveAny(app, 12, false, JobStore::kJobs));
    // Emptying the job in hand makes sure that the number checked below was read from the file.
    app.grec = njobRec{};
    EXPECT_EQ(lookupJobForCombine(app, 12), "Posters");
    EXPECT_EQ(app.grec.jobNumber(), 12);
    // The prices change places on the way to app.price: the record's price 1 goes to entry 6,
    // while prices 2 and 6 move down by one to entries 1 and 5. Code that reads app.price with the
    // record's own numbers would pick up the wrong amounts.
    EXPECT_DOUBLE_EQ(app.price[6], 100.0);
    EXPECT_DOUBLE_EQ(app.price[1], 60.0);
    EXPECT_DOUBLE_EQ(app.price[5], 170.0);
}

} // namespace
} // namespace kb::test
