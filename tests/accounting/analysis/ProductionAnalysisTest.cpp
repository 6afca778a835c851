// The production analysis on a data folder: the period and its boundaries,
// which history jobs count (combined jobs through the jobs they join), the
// date messages, every run starting from zero, and the current job, customer
// and working figures left as they were.

#include "accounting/analysis/ProductionAnalysis.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <vector>

#include "accounting/analysis/PData.h"
#include "accounting/reports/report2.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"
#include "utilities/fileUtilities.h"
#include "records/store/DataFolder.h"
#include "support/AppTestFixture.h"
#include "support/FileBytes.h"
#include "support/JobRecords.h"

namespace kbtest {
namespace {

using kb::Currency;
using kb::Date;

// Writes customer and history files into a test data folder, runs the production analysis over
// them, and checks the totals, messages, report window and app state it leaves. The fixture
// prepares an app with standards and machine names; a test must write the customer list and the
// histories before it starts a run, because the analysis reads them from disk. Most runs go
// through the fixture's own analysis object, while the last test drives the shop's windows and
// looks at the analysis held by the report window. Due dates are set as stored numbers counted in
// seconds, so a test can place a job exactly on a boundary.
std::uint32_t stored(const Date& d) { return d.toStored().value(); }

class ProductionAnalysisTest : public AppTest {
protected:
    kb::test::JobRecords offset;
    kb::test::JobRecords digital;
    const Date start = Date::fromParts(2026, 11, 1);
    const Date end = Date::fromParts(2026, 11, 30);

    // The app must be started before anything is put into it. Both samples are loaded into one set
    // of records, so that a single set of standards can price offset and digital jobs alike.
    void SetUp() override {
        startApp();
        offset.loadSampleOffsetJob();
        digital.loadSampleDigitalJob();
        // Standards that price both sample jobs.
        kb::test::JobRecords standards;
        standards.loadSampleOffsetJob();
        standards.loadSampleDigitalJob();
        app.std = standards.prod;
        app.dig = standards.dig;
        app.extraStds = standards.module->extraStds;
        app.cbreak = standards.module->cbreak;
        app.cpriceB = standards.module->cpriceB;
        app.mitem(2, 1) = "Heidelberg";
        app.mitem(5, 1) = "Laser";
    }

    // Builds a job that counts when its due date lies in the period: status 6 and category 1 are
    // neither the stage 9 nor the category 20 that keep a job out. It copies the loaded sample on
    // each call, so changes a test makes to one job never reach the next.
    kb::njobRec offsetJob(std::int32_t number, std::uint32_t due, double price = 100) {
        kb::njobRec j = offset.job;
        j.set_jobNumber(number);
        j.set_dueDate(due);
        j.set_status(6);
        j.set_category(1);
        j.set_price(1, Currency::fromDouble(price));
        return j;
    }

    // Records are written back to back with nothing between them, and the number is the one field
    // set. The file is replaced each time, so an empty list leaves an empty customer file.
    void writeCustomers(const std::vector<std::int32_t>& numbers) {
        std::ofstream out(h.kbdata() / "customers", std::ios::binary | std::ios::trunc);
        for (std::int32_t n : numbers) {
            kb::ncompanyRec c;
            c.set_number(n);
            out << c.StringValue(false);
        }
    }
    // Each customer has a history file of its own, replaced on every call. The jobs keep the order
    // given here, and the test of amounts too large relies on that order to know which job is
    // named.
    void writeHistory(std::int32_t customer, const std::vector<kb::njobRec>& jobs) {
        std::ofstream out(kb::DataFolder::file("oldjobs", kb::DataFolder::numbered("c", customer)),
                          std::ios::binary | std::ios::trunc);
        for (const kb::njobRec& j : jobs) out << j.StringValue(false);
    }

    // One object serves every run within a test, so figures left over from an earlier run would
    // show up in the next.
    kb::ProductionAnalysis analysis;
    // The dates go in as text without a time of day, so the analysis itself has to stretch the end
    // to the last second of its day.
    bool run(const Date& from, const Date& to) { return analysis.panalysis(from.shortDate(), to.shortDate()); }
    // The access is set through a free function and not on the app, so it is emptied here, before
    // the base class takes the app down, and does not carry over into the next test.
    void TearDown() override {
        kb::setReportWindowAccess({});
        AppTest::TearDown();
    }
};

TEST_F(ProductionAnalysisTest, ThePeriodRunsFromTheStartOfTheFirstDayToTheLastSecondOfTheLast) {
    const std::uint32_t first = stored(start);
    // A day has 24 * 3600 = 86400 seconds, so adding 86399 to midnight gives 23:59:59 on 30
    // November.
    const std::uint32_t last = stored(end) + 86399;
    writeCustomers({7});
    // Each price is a different power of ten, so the sum tells which jobs were taken: 10 + 100 =
    // 110 is right, 111 would mean the job one second early got in, and 1110 the one a second
    // late.
    writeHistory(7, {offsetJob(1, first - 1, 1), offsetJob(2, first, 10), offsetJob(3, last, 100),
                     offsetJob(4, last + 1, 1000)});
    ASSERT_TRUE(run(start, end));
    EXPECT_EQ(analysis.totals.numberjobs[1], 2);
    EXPECT_EQ(analysis.totals.jobtotal[1], Currency::fromDouble(110));

    // A start after the end selects nothing, and the report is still shown.
    ASSERT_TRUE(run(end, start));
    // The run before left 2 jobs and 110 here, so zeros show that the totals were cleared and not
    // merely left without additions.
    EXPECT_EQ(analysis.totals.numberjobs[1], 0);
    EXPECT_EQ(analysis.totals.jobtotal[1], Currency());
    EXPECT_NE(kb::PDataInstance().ef->text().find("Sales  = $0.00"), std::string::npos);
}

TEST_F(ProductionAnalysisTest, EveryRunReportsOnlyItsOwnPeriod) {
    writeCustomers({7});
    writeHistory(7, {offsetJob(1, stored(start) + 3600)});
    ASSERT_TRUE(run(start, end));
    // The same period is run twice on the same object; totals that were not cleared would count
    // the one job as 2.
    ASSERT_TRUE(run(start, end));
    EXPECT_EQ(analysis.totals.numberjobs[1], 1) << "a second run in the same window added to the first";
}

TEST_F(ProductionAnalysisTest, BadDatesAreToldAndNothingRuns) {
    writeCustomers({7});
    writeHistory(7, {offsetJob(1, stored(start) + 3600)});
    // The expected message is announced before the call that raises it.
    backend.dialogs.expectMsgBox("Bad start date format!");
    // Both dates are unreadable, yet only the start is reported: it is checked first and ends the
    // run. The second call has a good start, so it gets as far as the end date.
    EXPECT_FALSE(analysis.panalysis("soon", "later"));
    backend.dialogs.expectMsgBox("Bad end date format!");
    EXPECT_FALSE(analysis.panalysis(start.shortDate(), "later"));
    const auto& shown = backend.dialogs.shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Important");
    // Only the bits under 0x30 are compared, so other style bits, such as those for the buttons,
    // do not matter.
    EXPECT_EQ(shown[0].style & 0x30, kb::ui::mb::Caution);
    EXPECT_EQ(analysis.totals.numberjobs[1], 0);
    EXPECT_EQ(app.findWindow<kb::PData>(), nullptr) << "no report";
}

TEST_F(ProductionAnalysisTest, WhichHistoryJobsCount) {
    // This is 2 November, well inside the period, while the next value is 31 October, the day
    // before it starts.
    const std::uint32_t due = stored(start) + 86400;
    const std::uint32_t outside = stored(start) - 86400;
    // Price 1 has to be in the final sum although this job alone would fail twice, by category and
    // by date. It counts only because combined job 30 names it.
    kb::njobRec joinedQuote = offsetJob(20, outside, 1);     // joined: category 20, due outside the period
    joinedQuote.set_category(20);
    kb::njobRec joinedMisc = offsetJob(21, due, 1000);       // joined, but in the misc-job stage
    joinedMisc.set_status(9);
    // The combined job brings in the jobs it names but adds nothing itself, so its 5000 must not
    // appear. Its four slots try a usable job, an empty slot, a number not found and a job at
    // stage 9; neither of the middle two may stop the search before the last.
    kb::njobRec combined = offsetJob(30, due, 5000);
    combined.set_jobType("C");
    combined.set_combinedJobNums(0, 20);
    combined.set_combinedJobNums(1, 0);    // no job
    combined.set_combinedJobNums(2, 999);  // not in this history
    combined.set_combinedJobNums(3, 21);
    // From here on, each job priced 5000 has a due date inside the period and one single reason to
    // be left out, so a total off by 5000 points to a rule that failed.
    kb::njobRec category20 = offsetJob(40, due, 5000);
    category20.set_category(20);
    kb::njobRec miscStage = offsetJob(41, due, 5000);
    miscStage.set_status(9);
    kb::njobRec miscJob = offsetJob(42, due, 5000);
    miscJob.set_jobType("m");
    // The plain job that counts on its own; with the joined quote it gives 1 + 2 = 3.
    kb::njobRec counted = offsetJob(43, due, 2);
    // The digital job sits in another customer's history, so its figures also show that the totals
    // run on across customers.
    kb::njobRec digitalJob = digital.job;
    digitalJob.set_jobNumber(44);
    digitalJob.set_dueDate(due);
    digitalJob.set_status(3);
    digitalJob.set_category(2);
    digitalJob.set_price(1, Currency::fromDouble(70));

    writeCustomers({-5, 0, 8, 9});
    // A vendor's and an empty record's histories are never read.
    writeHistory(-5, {offsetJob(50, due, 9000)});
    writeHistory(8, {joinedQuote, joinedMisc, combined, category20, miscStage, miscJob, counted});
    writeHistory(9, {digitalJob});

    std::vector<std::pair<std::int64_t, std::string>> progress;
    ASSERT_TRUE(analysis.panalysis(start.shortDate(), end.shortDate(),
                                   [&](std::int64_t n, std::int64_t count, const std::string& msg) {
                                       // The count covers every customer record, including the two
                                       // whose histories are skipped.
                                       EXPECT_EQ(count, 4);
                                       progress.emplace_back(n, msg);
                                   }));
    EXPECT_EQ(analysis.totals.numberjobs[1], 2) << "the joined quote and the plain job";
    EXPECT_EQ(analysis.totals.jobtotal[1], Currency::fromDouble(3));
    EXPECT_EQ(analysis.totals.numcopyjobs[1], 1);
    EXPECT_EQ(analysis.totals.copyjobtot[1], Currency::fromDouble(70));
    ASSERT_EQ(progress.size(), 4u);
    // Progress numbers start at 1, and a customer is announced even when its history is not read.
    EXPECT_EQ(progress[0], (std::pair<std::int64_t, std::string>{1, "Reading data for Customer #-5"}));
    EXPECT_EQ(progress[3], (std::pair<std::int64_t, std::string>{4, "Reading data for Customer #9"}));
    EXPECT_FALSE(std::filesystem::exists(h.kbdata() / "oldjobs" / "c0")) << "no history file is made";
}

TEST_F(ProductionAnalysisTest, TheOpenJobCustomerAndWorkingFiguresAreLeftAsTheyWere) {
    writeCustomers({7});
    writeHistory(7, {offsetJob(1, stored(start) + 60), offsetJob(2, stored(start) + 120)});
    // Each value set here is unlike what pricing the two history jobs would leave behind, so a
    // figure that is not put back shows.
    app.grec = digital.job;
    app.grec.set_jobNumber(777);
    app.custdata.set_number(12);
    app.time.set_slot(3, 1.5);
    app.cost.set_slot(4, 2.5);
    app.curQty = 321;
    app.qty(2) = 11;
    app.price(1) = 22.5;
    // The records are kept in their written form, so the comparison covers every field that is
    // written out and not just the one changed above.
    const std::string grecBefore = app.grec.StringValue(false);
    const std::string custBefore = app.custdata.StringValue(false);
    const std::string timeBefore = app.time.StringValue(false);
    const std::string costBefore = app.cost.StringValue(false);
    ASSERT_TRUE(run(start, end));
    // Both jobs must really have been worked through, or the unchanged state below would prove
    // nothing.
    EXPECT_EQ(analysis.totals.numberjobs[1], 2);
    EXPECT_EQ(app.grec.StringValue(false), grecBefore);
    EXPECT_EQ(app.custdata.StringValue(false), custBefore);
    EXPECT_EQ(app.time.StringValue(false), timeBefore);
    EXPECT_EQ(app.cost.StringValue(false), costBefore);
    EXPECT_EQ(app.curQty, 321);
    EXPECT_EQ(app.qty(2), 11);
    EXPECT_EQ(app.price(1), 22.5);
    EXPECT_EQ(app.cursor(), kb::ui::Cursor::Standard);
}

TEST_F(ProductionAnalysisTest, TheReportShowsItsTitleLargerThanTheRest) {
    // Without customers there are no jobs to add, and the report is still drawn with its title.
    writeCustomers({});
    app.propFontReg = "Optima";
    kb::PData& v = kb::PDataInstance();
    // Old text and a selection are put in first, so the checks can tell that the run replaced the
    // one and reset the other.
    v.ef->setText("an earlier report");
    v.ef->setSelection(3, 4);
    ASSERT_TRUE(run(start, end));
    const auto& runs = v.ef->styledText().runs();
    // One run holds the title up to the end date, the other everything from " printed " on.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "\r\tProduction Report for " + start.shortDate() + "  to " + end.shortDate());
    EXPECT_EQ(runs[0].size, 18);
    EXPECT_EQ(runs[1].text.substr(0, 9), " printed ");
    EXPECT_EQ(runs[1].size, 12);
    for (const auto& r : runs) EXPECT_EQ(r.font, "Optima");
    EXPECT_EQ(v.ef->text().find("an earlier"), std::string::npos);
    EXPECT_EQ(v.ef->selStart(), 0);
    EXPECT_EQ(v.ef->selLength(), 0);
}

// Every file under the folder and its bytes.
std::map<std::filesystem::path, std::string> filesUnder(const std::filesystem::path& root) {
    std::map<std::filesystem::path, std::string> out;
    // Folders themselves are not recorded, so a new empty one goes unnoticed. Comparing two of
    // these maps finds any file added, removed or changed in content.
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.is_regular_file()) out[e.path()] = kb::test::fileBytes(e.path());
    return out;
}

// A damaged job whose price cannot be added up with the jobs before it: the
// analysis run from the shop's window refuses in one message naming the job
// and its customer, shows and writes nothing, and leaves the figures of the
// last run (what the viewer shows and exports) as they were.
TEST_F(ProductionAnalysisTest, AJobTooLargeToAddUpIsRefusedNamingItAndNothingIsShown) {
    const Date october = Date::fromParts(2026, 10, 1);
    writeCustomers({7});
    // Job 1 falls in October and is outside the first run. In November job 2 takes the sum to
    // 6e14, which still fits, and job 3 would make it 1.2e15, beyond the roughly 9.2e14 that money
    // can hold. Job 3 is therefore the one named, and the small job 4 after it must not change
    // that.
    writeHistory(7, {offsetJob(1, stored(october) + 3600, 100), offsetJob(2, stored(start) + 3600, 6e14),
                     offsetJob(3, stored(start) + 7200, 6e14), offsetJob(4, stored(start) + 9000, 5)});
    kb::fileUtilities& utilities = kb::fileUtilitiesInstance();
    utilities.show();
    drv.click(utilities, "panalysis");
    kb::report2* w = app.findWindow<kb::report2>();
    ASSERT_NE(w, nullptr);
    // The period typed over what the fields hold, then OK.
    auto runFromWindow = [&](const Date& from, const Date& to) {
        // Called more than once, and a report shown by the run before may have opened its viewer
        // in between.
        drv.activate(*w);
        for (auto [field, date] : {std::pair{w->startDate, from}, std::pair{w->endDate, to}}) {
            drv.clickText(*field, 0, static_cast<int>(field->text().size()));
            drv.type(date.shortDate());
        }
        drv.click(*w, "OK");
    };
    const std::string told = "Job 3 in the history of customer 7 holds an amount too large to add up in the "
                             "production analysis. Nothing was shown. Please check that job's prices.";

    // A first run refused: no report is drawn.
    auto filesBefore = filesUnder(h.root());
    backend.dialogs.expectMsgBox(told);
    runFromWindow(start, end);
    EXPECT_EQ(app.findWindow<kb::PData>(), nullptr) << "no report";
    // Job 2 had already been added when job 3 failed, so zero here means that a partly summed run
    // never reaches the totals the window holds.
    EXPECT_EQ(w->analysis.totals.jobtotal[1], Currency());
    EXPECT_EQ(w->analysis.totals.numberjobs[1], 0);
    EXPECT_EQ(filesUnder(h.root()), filesBefore);

    // A run that adds up is shown; a refused one after it leaves the report
    // and the figures behind it as they were.
    runFromWindow(october, Date::fromParts(2026, 10, 31));
    kb::PData* viewer = app.findWindow<kb::PData>();
    ASSERT_NE(viewer, nullptr);
    const std::string shown = viewer->ef->text();
    EXPECT_NE(shown.find("Sales  = $100.00"), std::string::npos);
    // The files are listed afresh, so that only what the refused run does is compared.
    filesBefore = filesUnder(h.root());
    backend.dialogs.expectMsgBox(told);
    runFromWindow(start, end);
    EXPECT_EQ(viewer->ef->text(), shown);
    // These are the October figures, 100 from one job, and not the 6e14 reached before the
    // refusal.
    EXPECT_EQ(w->analysis.totals.jobtotal[1], Currency::fromDouble(100));
    EXPECT_EQ(w->analysis.totals.numberjobs[1], 1);
    EXPECT_EQ(filesUnder(h.root()), filesBefore) << "nothing written";
    EXPECT_TRUE(backend.printJobs.empty());
    EXPECT_EQ(app.cursor(), kb::ui::Cursor::Standard);

    // One message each time, the one expected.
    const std::vector<std::string> messages = backend.dialogs.messages();
    // Three runs but two messages: the October run in between raised none.
    ASSERT_EQ(messages.size(), 2u);
    for (const std::string& m : messages) EXPECT_EQ(m, told);
}

} // namespace
} // namespace kbtest
