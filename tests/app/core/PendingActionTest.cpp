// The pending-action dispatch after a customer was chosen: what it copies
// into the current job, the windows it opens, and the functions of later
// versions, which say so instead of failing silently.

#include "jobs/history/history.h"
#include "jobs/jobStatus.h"
#include "platform/ui/controls/TextField.h"
#include "support/AppTestFixture.h"

#include "app/PendingAction.h"
#include "customers/customerData.h"
#include "customers/findCustomer.h"
#include "quoting/entry/EnterSpecs.h"
#include "quoting/summary/calcSummary.h"
#include "records/store/jobs/JobStore.h"
#include "jobs/miscJob.h"

#include <fstream>
#include <set>

namespace kbtest {
namespace {

namespace fs = std::filesystem;

// Sets up a customer and an empty-handed job, puts a keyword in app.pendingAction, then calls
// kb::runPendingAction() or app.viewjj(number) and checks the job record, the windows and the
// message boxes. The tests all lean on the state SetUp leaves: customer 25, and a job whose
// salesperson and vendor are zero, so a copied value shows up as a change. An expected message is
// queued with expectMsgBox before the call that shows it. ViewJobTest, further down, first saves a
// job to the store and then opens it by number.
class PendingActionTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        app.custdata.set_number(25);
        // The two halves differ on purpose: the low half gives 3, the high half is 7, and a copy
        // of the whole value would read 458755.
        app.custdata.set_salesman(0x00070003);   // the job keeps the low 16 bits
        app.custdata.set_company(0, "Acme Printing");
        app.grec.set_salesmaker(0);
        app.grec.set_vendorNumber(0);
    }
    // Running total of messages; callers compare it before and after a step, so messages from the
    // start don't count.
    std::size_t messagesShown() const { return backend.dialogs.messages().size(); }
};

// One row of the dispatch table. The text pointers must not be null, since the test dereferences
// says and compares action as text.
struct DispatchCase {
    const char* action;
    const char* says;          // "" when nothing is shown
    // True expects the job's salesperson to become 3; false expects it to stay at the 0 from
    // SetUp.
    bool copiesSalesperson;
};

// Joins the started application of the fixture with one table row per run; GetParam() hands over
// the row.
class DispatchTable : public PendingActionTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchTable, LaterWindowsSaySoAfterTheirFirstSteps) {
    const DispatchCase& c = GetParam();
    app.pendingAction = c.action;
    // A message is expected only for rows that name one; for the others the count below must not
    // move.
    if (*c.says) backend.dialogs.expectMsgBox(c.says);
    const std::size_t before = messagesShown();
    kb::runPendingAction();
    EXPECT_EQ(messagesShown() - before, *c.says ? 1u : 0u);
    EXPECT_EQ(app.grec.salesmaker(), c.copiesSalesperson ? 3 : 0);
    // The keyword stays.
    EXPECT_EQ(app.pendingAction, c.action);
}

INSTANTIATE_TEST_SUITE_P(
    Keywords, DispatchTable,
    ::testing::Values(DispatchCase{"DIG", "", true},
                      DispatchCase{"LF", "", true},
                      DispatchCase{"COPY", "", true},
                      // Without a combined quote open there is no part to take it.
                      DispatchCase{"BQUOTE", "", false},
                      DispatchCase{"SUMMARY", "", false},
                      DispatchCase{"CREDIT", "Customer number 25 does not have any account entries.", false},
                      DispatchCase{"VACCT", "Customer number 25 does not have any account entries.", false},
                      DispatchCase{"DEP", "", false},
                      DispatchCase{"INVOICE", "", false}, DispatchCase{"DUEDATE", "", false},
                      DispatchCase{"", "", false},
                      // Keywords compare ignoring case, as every text of the system does.
                      DispatchCase{"Dig", "", true},
                      DispatchCase{"vAcct", "Customer number 25 does not have any account entries.", false}),
    [](const ::testing::TestParamInfo<DispatchCase>& i) {
        // GoogleTest needs a non-empty, unique name for each row, so the empty keyword gets a word
        // of its own.
        std::string n = i.param.action;
        if (n.empty()) return std::string("Empty");
        bool upper = true;
        // One lower-case letter turns the flag off for good: "vAcct" becomes "MixedCase_vAcct",
        // which stays apart from "VACCT" even where case is ignored.
        for (char ch : n) upper = upper && !(ch >= 'a' && ch <= 'z');
        return upper ? n : "MixedCase_" + n;
    });

TEST_F(PendingActionTest, MiscWithVendorModeTakesTheVendorAndLeavesTheSalesperson) {
    // A vendor is held as a negative number, and the job's vendorNumber keeps the sign.
    app.custdata.set_number(-25);
    app.vendorMode = true;
    app.pendingAction = "MISC";
    kb::runPendingAction();
    EXPECT_NE(app.findWindow<kb::miscJob>(), nullptr);
    EXPECT_EQ(app.grec.vendorNumber(), -25);
    EXPECT_NE(app.custdata.number(), -25) << "the vendor never stands as the job's customer";
    // The customer record still offered 3 as salesperson at the dispatch, so 0 shows that vendor
    // mode skips that copy.
    EXPECT_EQ(app.grec.salesmaker(), 0);
}

TEST_F(PendingActionTest, MiscForACustomerCopiesTheSalesperson) {
    app.vendorMode = false;
    app.pendingAction = "MISC";
    // A fragment is enough here; the expected text need only occur within the message.
    backend.dialogs.expectMsgBox("could not be found!");
    kb::runPendingAction();
    EXPECT_NE(app.findWindow<kb::miscJob>(), nullptr);
    EXPECT_EQ(app.grec.vendorNumber(), 0);
    EXPECT_EQ(app.grec.salesmaker(), 3);
}

TEST_F(PendingActionTest, SummaryOfAMiscJobGoesToTheMiscJobWindow) {
    // The job type decides the window: with "M" the SUMMARY keyword leads to miscJob, where the
    // "O" job of the next test gets calcSummary.
    app.grec.set_jobType("M");
    app.pendingAction = "SUMMARY";
    backend.dialogs.expectMsgBox("could not be found!");
    kb::runPendingAction();
    EXPECT_NE(app.findWindow<kb::miscJob>(), nullptr);
}

TEST_F(PendingActionTest, SummaryRepricesTheJobFirst) {
    app.grec.set_jobType("O");  // no press: the sheet-fed calculation prices it at 0
    app.grec.set_quantity(1, 1000);
    // All six prices start at 42.00, so one that the repricing missed would stand out.
    for (int k = 1; k <= 6; ++k) app.grec.set_price(k, kb::Currency::fromCents(4200));
    app.grec.set_pricedDate(17);
    app.pendingAction = "summary";
    kb::runPendingAction();
    EXPECT_NE(app.findWindow<kb::calcSummary>(), nullptr);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(app.grec.price(k), kb::Currency()) << k;
    // The test sets only quantity 1, so the check on slot 6 covers a value it never entered.
    EXPECT_EQ(app.grec.quantity(6), 2000);
    // 17 is a marker: any other value shows that the job was priced again.
    EXPECT_NE(app.grec.pricedDate(), 17u);
}

TEST_F(PendingActionTest, JobHistoryOfACustomerWithoutOne) {
    app.pendingAction = "jobhist";
    backend.dialogs.expectMsgBox("Acme Printing has no job history.");
    kb::runPendingAction();
    ASSERT_EQ(backend.dialogs.shown().size(), 1u);
    EXPECT_EQ(backend.dialogs.shown()[0].text, "Acme Printing has no job history.");
    EXPECT_EQ(backend.dialogs.shown()[0].title, "");
}

TEST_F(PendingActionTest, LowerCaseKeywordsActAsTheirCapitals) {
    app.pendingAction = "jobhist";
    backend.dialogs.expectMsgBox("Acme Printing has no job history.");
    kb::runPendingAction();
    app.pendingAction = "cust";
    kb::runPendingAction();
    EXPECT_NE(app.findWindow<kb::customerData>(), nullptr);
}

TEST_F(PendingActionTest, JobHistoryFileIsNamedByTheSignedNumber) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // dispatch looks for it. Its name is "c" followed by the signed number, here -25.
    std::ofstream(h.kbdata() / "oldjobs" / "c-25") << "x";
    app.pendingAction = "JOBHIST";
    app.custdata.set_number(-25);
    kb::runPendingAction();
    ASSERT_NE(app.findWindow<kb::history>(), nullptr);
    app.findWindow<kb::history>()->close();
    app.custdata.set_number(25);
    // Customer 25 must not pick up the file of -25, so the same keyword now reports no history.
    backend.dialogs.expectMsgBox("has no job history.");
    kb::runPendingAction();
}

TEST_F(PendingActionTest, CustOpensTheCustomerEditor) {
    app.pendingAction = "CUST";
    kb::runPendingAction();
    // Needed beside the next check, which would also hold if both pointers were null.
    EXPECT_NE(app.findWindow<kb::customerData>(), nullptr);
    EXPECT_EQ(app.frontWindow(), app.findWindow<kb::customerData>());
}

TEST_F(PendingActionTest, SpecsOpensTheSpecificationWindowWithTheSalesperson) {
    app.pendingAction = "SPECS";
    kb::runPendingAction();
    EXPECT_EQ(app.grec.salesmaker(), 3);
    EXPECT_EQ(app.frontWindow(), app.findWindow<kb::EnterSpecs>());
}

} // namespace
} // namespace kbtest

namespace kbtest {
namespace {

// Opening a saved quote or a job by number.
class ViewJobTest : public PendingActionTest {
protected:
    // Stores the current job as quote or job `number` for customer `customer`.
    void store(std::int32_t number, std::int32_t customer, std::int32_t fileSel) {
        app.grec.set_jobNumber(number);
        app.grec.set_customerNumber(customer);
        app.grec.set_jobType("O");
        app.grec.set_dueDate(1000);
        // ASSERT_TRUE returns from the function on failure, which is why store() has to return
        // void.
        ASSERT_TRUE(kb::saveAny(app, number, false, fileSel));
        // Wipes the job in memory, so the values checked after viewjj must have come from the
        // file.
        app.grec = kb::njobRec{};
    }
};

TEST_F(ViewJobTest, NumberZeroDoesNothing) {
    app.pendingAction = "QUOTE";
    app.viewjj(0);
    app.viewjj(-4);
    // An opened quote would have changed the keyword to "SUMMARY"; zero and negative numbers
    // return before that.
    EXPECT_EQ(app.pendingAction, "QUOTE");
}

TEST_F(ViewJobTest, MissingQuoteOrJobIsSaid) {
    app.pendingAction = "BQUOTE";
    backend.dialogs.expectMsgBox("Can't find that quote.");
    // Nothing was stored under 12. The keyword picks the wording: "quote" for BQUOTE, "job" for
    // JOB.
    app.viewjj(12);
    app.pendingAction = "JOB";
    backend.dialogs.expectMsgBox("Can't find that job.");
    app.viewjj(12);
    EXPECT_EQ(app.pendingAction, "JOB");
}

TEST_F(ViewJobTest, QuoteGetsANewDueDateAndOpensItsSummary) {
    store(7, 25, kb::JobStore::kQuotes);
    // Non-zero values, so the test can see that opening the quote clears both.
    app.prevJobNum = 3;
    app.prevJobPrice = 40;
    app.pendingAction = "quote";
    app.viewjj(7);
    EXPECT_NE(app.findWindow<kb::calcSummary>(), nullptr);
    EXPECT_EQ(app.grec.jobNumber(), 7);
    // Now plus the turnaround in seconds: 5 days would add 432000. The clock is read again after
    // the call, so it must not pass into another second in between.
    EXPECT_EQ(app.grec.dueDate(), static_cast<std::uint32_t>(kb::currentClock().secondsSince1904()) +
                                      app.std.turnTime() * 86400u);
    EXPECT_EQ(app.prevJobNum, 0);
    EXPECT_EQ(app.prevJobPrice, 0);
    EXPECT_EQ(app.pendingAction, "SUMMARY");
}

TEST_F(ViewJobTest, AJobWhoseCustomerIsMissingOpensNoWindowOverAnotherCustomer) {
    store(7, 31, kb::JobStore::kQuotes);  // customer 25 is the current one, 31 is on no file
    app.pendingAction = "QUOTE";
    backend.dialogs.expectMsgBox("Customer number 31 could not be found! Please select a customer.");
    app.viewjj(7);
    EXPECT_EQ(app.grec.jobNumber(), 7);
    EXPECT_EQ(app.custdata.number(), 25);
    EXPECT_EQ(app.pendingAction, "SUMMARY");
    // The flag carries the open question over to the customer search window, while customer 25
    // stays current.
    EXPECT_TRUE(app.changeJobCustomer) << "the customer picked next becomes the job's";
    EXPECT_NE(app.findWindow<kb::findCustomer>(), nullptr);
    EXPECT_EQ(backend.dialogs.shown().size(), 1u) << "no summary opened";
}

TEST_F(ViewJobTest, StatusStaysStatusAndReadsTheJobFiles) {
    // Saved among the jobs, not the quotes, because STATUS looks there.
    store(9, 25, kb::JobStore::kJobs);
    app.pendingAction = "STATUS";
    app.viewjj(9);
    EXPECT_EQ(app.grec.jobNumber(), 9);
    EXPECT_EQ(app.grec.dueDate(), 1000u) << "only a quote gets a new due date";
    EXPECT_EQ(app.pendingAction, "STATUS");
    ASSERT_NE(app.findWindow<kb::jobStatus>(), nullptr);
    EXPECT_EQ(app.findWindow<kb::jobStatus>()->JobEF->text(), "9");
}

// A vendor's misc job, then a sheet-fed job for a customer, both by the
// dispatch alone: the new job keeps the low 16 bits of the customer's
// salesperson, whatever the misc job window left open holds.
TEST_F(PendingActionTest, SpecsAfterAVendorsMiscJobKeepsTheCustomersSalesperson) {
    app.vendorMode = true;
    app.custdata.set_number(-25);
    // Zero here, so the 7 checked at the end can only come from the second customer's value.
    app.custdata.set_salesman(0);
    app.pendingAction = "MISC";
    kb::runPendingAction();
    ASSERT_NE(app.findWindow<kb::miscJob>(), nullptr);
    EXPECT_EQ(app.grec.vendorNumber(), -25);
    app.vendorMode = false;
    app.custdata.set_number(25);
    // 0x10007 is 65543; its low 16 bits are 7, which also differs from the fixture's 3.
    app.custdata.set_salesman(0x10007);
    app.pendingAction = "SPECS";
    kb::runPendingAction();
    ASSERT_NE(app.findWindow<kb::EnterSpecs>(), nullptr);
    EXPECT_EQ(app.grec.salesmaker(), 7);
    // The window's field must agree with the record, even with the misc job window still open.
    EXPECT_EQ(app.findWindow<kb::EnterSpecs>()->salesmaker->text(), "7");
}

} // namespace
} // namespace kbtest
