// The job status window: what it shows of a job, the stage and due date OK
// stores into the job file (only those two fields, only into the job shown),
// the messages, and Cancel.

#include "support/AppTestFixture.h"
#include "jobs/JobsTestSupport.h"
#include "quoting/QuotingTestSupport.h"

#include "app/PendingAction.h"
#include "jobs/jobStatus.h"
#include "support/FileBytes.h"
#include "platform/runtime/Date.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/summary/loadQuote.h"
#include "records/AppState.h"

namespace kbtest {
namespace {

using kb::Date;
using kb::jobStatus;

// Drives the job status window from opening to OK or Cancel against a real job file. A test
// usually writes the file, passes a record to show(), clicks or types through the driver, then
// reads the job back with onFile() and compares it with app.grec. Those two can differ: the file
// holds the stored jobs, app.grec the job currently open, and OK may change one without the other.
// Expected message boxes are queued before the click that raises them.
class JobStatusTest : public AppTest {
protected:
    void SetUp() override { startApp(); }

    // The job as the list hands it over: in App.grec, its customer current.
    jobStatus& show(const kb::njobRec& job, const char* company = "Acme Print Buyers") {
        // The record and the customer name must be in place before the action runs, because
        // running it opens the window and fills its fields. If the window is still open from an
        // earlier call, it is filled again rather than started afresh.
        app.grec = job;
        app.custdata.set_company(0, company);
        app.pendingAction = "STATUS";
        kb::runPendingAction(app);
        return kb::jobStatusInstance();
    }
    kb::njobRec onFile(std::int32_t number) {
        kb::njobRec j;
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value. For a missing job the test fails but goes on with whatever record find() left.
        EXPECT_TRUE(kb::JobStore::find(j, number, kb::JobStore::kJobs));
        return j;
    }
    // Joins the numbers of all selected buttons, so comparing with "9" also proves that no other
    // stage is selected; stages 6 and 7 together would give "67", none an empty string. Index 0 is
    // skipped because stages count from 1.
    std::string stagesSelected(jobStatus& w) {
        std::string out;
        const auto b = w.stageButtons();
        for (int s = 1; s <= 9; ++s)
            if (b[static_cast<std::size_t>(s)]->value()) out += std::to_string(s);
        return out;
    }
};

TEST_F(JobStatusTest, ShowsTheJobAndItsStage) {
    kb::njobRec j = makeJob({.number = 123456, .type = "O", .status = 9, .due = 3870000000u, .quantity = 25000,
                             .description = "Brochures, tri-fold"});
    // Cuts the text to its first ten characters: nine letters and the comma, hence "Brochures,"
    // below.
    j.set_description_len(10);
    jobStatus& w = show(j, "Northwind");
    EXPECT_EQ(w.JobEF->text(), "123456");
    EXPECT_EQ(w.QtyEF->text(), "25000");
    EXPECT_EQ(w.CustomerEF->text(), "Northwind") << "the customer record's name, not the job's copy";
    EXPECT_EQ(w.DescEF->text(), "Brochures,");
    EXPECT_EQ(w.dueEF->text(), Date::fromStored(3870000000u).shortDate());
    EXPECT_EQ(stagesSelected(w), "9");
    // A stage outside 1..9 leaves the buttons as they are.
    show(makeJob({.number = -4, .status = 0}));
    EXPECT_EQ(stagesSelected(w), "9");
    EXPECT_EQ(w.JobEF->text(), "-4");
    w.close();
    EXPECT_EQ(stagesSelected(show(makeJob({.number = 5, .status = 12}))), "1") << "a new window starts on art";
}

TEST_F(JobStatusTest, OkStoresStageAndDateOfTheJobShownOnly) {
    kb::njobRec other = makeJob({.number = 61, .status = 2, .description = "Other job"});
    kb::njobRec mine = makeJob({.number = 62, .type = "O", .status = 2, .due = 3870000000u});
    mine.set_price(1, kb::Currency::fromDouble(450));
    writeJobFile({other, mine});
    jobStatus& w = show(mine);
    // Meanwhile another station reprices the job on file, and the estimator
    // opens another job here.
    {
        kb::njobRec repriced = mine;
        repriced.set_price(1, kb::Currency::fromDouble(475));
        kb::AppState& a = app;
        // saveAny stores the current record, so the repriced job has to be put into app.grec
        // first. The file now says 475 while the window was opened with 450; writing back the
        // window's old copy would lose the new price.
        a.grec = repriced;
        ASSERT_TRUE(kb::saveAny(a, 62, true, kb::JobStore::kJobs));
    }
    app.grec = makeJob({.number = 99, .status = 4, .description = "Open elsewhere"});
    app.anotherJob();
    typeOver(drv, *w.dueEF, "12/24/2026");
    drv.click(*w.press);
    backend.dialogs.expectMsgBox("Job has been updated");
    drv.click(*w.OK);
    const kb::njobRec saved = onFile(62);
    // Press is stage 6; the job was opened at stage 2.
    EXPECT_EQ(saved.status(), 6);
    EXPECT_EQ(Date::fromStored(saved.dueDate()).shortDate(), "12/24/2026");
    EXPECT_EQ(saved.price(1).toDouble(), 475) << "only the stage and the date are written";
    EXPECT_EQ(onFile(61).status(), 2);
    EXPECT_EQ(app.grec.jobNumber(), 99);
    EXPECT_EQ(app.grec.status(), 4) << "the job opened meanwhile is not touched";
    // The index shows the new stage; the list of jobs in production is shown again.
    kb::loadQuote* list = app.findWindow<kb::loadQuote>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->title(), "Jobs in Production");
    EXPECT_EQ(app.findWindow<jobStatus>(), nullptr);
    EXPECT_EQ(app.pendingAction, "STATUS");
}

TEST_F(JobStatusTest, OkWithoutEditKeepsTheDayAndTheStage) {
    const kb::njobRec j = makeJob({.number = 70, .status = 9, .due = 3870000000u});
    writeJobFile({j});
    jobStatus& w = show(j);
    backend.dialogs.expectMsgBox("Job has been updated");
    drv.click(*w.OK);
    const kb::njobRec saved = onFile(70);
    EXPECT_EQ(saved.status(), 9);
    // Compared as calendar days, so the stored number may change within the day. Exact equality is
    // asked only between the file and app.grec.
    EXPECT_EQ(Date::fromStored(saved.dueDate()).shortDate(), Date::fromStored(3870000000u).shortDate());
    EXPECT_EQ(app.grec.status(), 9);
    EXPECT_EQ(app.grec.dueDate(), saved.dueDate()) << "the current job is still this job and takes the date";
}

TEST_F(JobStatusTest, BadDateKeepsJobAndWindow) {
    const kb::njobRec j = makeJob({.number = 71, .status = 3, .due = 3870000000u});
    writeJobFile({j});
    const std::string before = kb::test::fileBytes(h.kbdata() / "jobfile");
    jobStatus& w = show(j);
    // 31 is no month, so the text is invalid whichever part is read as the month.
    typeOver(drv, *w.dueEF, "31/31/2026");
    drv.click(*w.bindery);
    backend.dialogs.expectMsgBox("Bad start date format!");
    drv.click(*w.OK);
    EXPECT_EQ(backend.dialogs.shown().back().title, "Important");
    EXPECT_EQ(kb::test::fileBytes(h.kbdata() / "jobfile"), before);
    EXPECT_EQ(app.grec.status(), 3);
    EXPECT_EQ(app.grec.dueDate(), 3870000000u);
    // The window stays with what the user typed and chose, to be corrected.
    ASSERT_EQ(app.findWindow<jobStatus>(), &w);
    EXPECT_EQ(w.dueEF->text(), "31/31/2026");
    EXPECT_EQ(stagesSelected(w), "7");
    EXPECT_EQ(app.findWindow<kb::loadQuote>(), nullptr);
}

// Unlike a bad date, a missing job does not hold the user in the window: the stage chosen (art, 1,
// in place of 2) reaches app.grec and the job list opens, while job 80 stays as it was.
TEST_F(JobStatusTest, AJobNoLongerOnFileCannotBeFound) {
    writeJobFile({makeJob({.number = 80})});
    jobStatus& w = show(makeJob({.number = 81, .status = 2}));
    drv.click(*w.art);
    backend.dialogs.expectMsgBox("Job cannot be found!");
    drv.click(*w.OK);
    EXPECT_EQ(backend.dialogs.shown().back().title, "Important");
    EXPECT_EQ(onFile(80).status(), 1);
    EXPECT_EQ(app.grec.status(), 1) << "the current job keeps the stage chosen";
    EXPECT_NE(app.findWindow<kb::loadQuote>(), nullptr);
}

TEST_F(JobStatusTest, CancelStoresNothing) {
    const kb::njobRec j = makeJob({.number = 90, .status = 3});
    writeJobFile({j});
    jobStatus& w = show(j);
    // A stage is chosen first, so that Cancel has a change to drop: stage 3 must survive both on
    // file and in app.grec.
    drv.click(*w.press);
    drv.click(*w.cancel);
    EXPECT_EQ(app.findWindow<jobStatus>(), nullptr);
    EXPECT_EQ(onFile(90).status(), 3);
    EXPECT_EQ(app.grec.status(), 3);
    EXPECT_EQ(app.findWindow<kb::loadQuote>(), nullptr);
}

} // namespace
} // namespace kbtest
