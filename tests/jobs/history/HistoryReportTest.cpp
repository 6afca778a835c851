// The printed job history: the list's rows as they stand, 27 a page, the
// second page with the heads only, a page range laid out but not drawn
// outside it, and nothing printed when a dialog is cancelled.

#include "jobs/history/HistoryTestSupport.h"

#include "app/PendingAction.h"
#include "jobs/history/history.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/TextField.h"

namespace kbtest {
namespace {

using kb::history;
using kb::headless::DrawOp;
using kb::headless::PrintedPage;

// Prints the history list with the window's Print button and examines the text drawn on each
// recorded page. openWith() stores the jobs and opens the window, print() answers both dialogs and
// returns the recorded job, and at() picks out one printed column by its x position. In these
// tests x 74 holds the job numbers, 449 the amounts and 302 the page number.
class HistoryReportTest : public HistoryTest {
protected:
    // Due dates fall by one day (86400 seconds) as the number rises. With 27 jobs, job 1 is due 26
    // days after job 27, so a list with the newest first reads 1, 2, 3 and so on.
    history& openWith(int jobs) {
        for (int i = 1; i <= jobs; ++i) {
            storeHistory(historyJob({.number = i, .description = "Job",
                                     .due = 3870000000u + static_cast<std::uint32_t>(jobs - i) * 86400u,
                                     .price = static_cast<double>(i)}));
        }
        kb::showJobHistory(app);
        return *app.findWindow<history>();
    }
    // The default range, 1 to 32767, takes in the whole report. Exactly one recorded job is
    // expected, so call this once per test.
    const kb::headless::PrintJob& print(history& w, int first = 1, int last = 32767) {
        backend.dialogs.expectPageSetup(true);
        backend.dialogs.expectPrint(true, first, last);
        drv.click(*w.Print);
        EXPECT_EQ(backend.printJobs.size(), 1u);
        return backend.printJobs.back();
    }
    // The pointers refer into the page's own ops and are valid only as long as the page is.
    static std::vector<const DrawOp*> at(const PrintedPage& p, double x) {
        std::vector<const DrawOp*> out;
        for (const DrawOp& op : p.ops)
            if (op.kind == DrawOp::Text && op.x == x) out.push_back(&op);
        return out;
    }
};

TEST_F(HistoryReportTest, TwentySevenRowsAPageAndTheHeadsAgain) {
    // 27 rows fill the first page exactly, the edge case in which a second page follows with heads
    // and foot but no rows.
    history& w = openWith(27);
    const auto& job = print(w);
    ASSERT_EQ(job.pages.size(), 2u);
    const PrintedPage& one = job.pages[0];
    const DrawOp* title = one.findText("Job History for Acme Press");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->size, 18);
    EXPECT_EQ(title->y, 25);
    ASSERT_NE(one.findText(kb::Date::now().shortDate()), nullptr);
    EXPECT_NE(one.findText("Date             Job #         Qty"), nullptr);
    const auto numbers = at(one, 74);
    ASSERT_EQ(numbers.size(), 27u);
    EXPECT_EQ(numbers.front()->text, "1") << "newest first, as the list shows";
    EXPECT_EQ(numbers.front()->y, 81);
    // Rows are 24 apart: 81 + 26 * 24 = 705. The foot follows one step lower, at 729.
    EXPECT_EQ(numbers.back()->y, 705);
    EXPECT_EQ(at(one, 449).front()->text, "1.00");
    const auto foot = at(one, 302);
    ASSERT_EQ(foot.size(), 1u);
    EXPECT_EQ(foot[0]->text, "1");
    EXPECT_EQ(foot[0]->y, 729);

    const PrintedPage& two = job.pages[1];
    EXPECT_EQ(two.findText("Job History for"), nullptr);
    EXPECT_NE(two.findText(std::string(88, '_')), nullptr);
    EXPECT_TRUE(at(two, 74).empty());
    ASSERT_EQ(at(two, 302).size(), 1u);
    EXPECT_EQ(at(two, 302)[0]->text, "2");
    EXPECT_EQ(at(two, 302)[0]->y, 725);
}

TEST_F(HistoryReportTest, APrintRangeLaysOutTheWholeReport) {
    history& w = openWith(90);
    // Pages 1 and 2 are laid out but not recorded, so page 3 is the only one here. It starts at
    // row 2 * 27 + 1 = 55, ends at 3 * 27 = 81 and keeps its own page number.
    const auto& job = print(w, 3, 3);
    ASSERT_EQ(job.pages.size(), 1u);
    const PrintedPage& three = job.pages[0];
    EXPECT_EQ(three.findText("Job History for"), nullptr) << "no title after page 1";
    EXPECT_NE(three.findText("Amount"), nullptr);
    const auto numbers = at(three, 74);
    ASSERT_EQ(numbers.size(), 27u);
    EXPECT_EQ(numbers.front()->text, "55");
    EXPECT_EQ(numbers.back()->text, "81");
    EXPECT_EQ(at(three, 302)[0]->text, "3");
}

TEST_F(HistoryReportTest, ACancelledDialogPrintsNothing) {
    history& w = openWith(1);
    // Cancelled at the page setup, so no print dialog is queued for the first click; the second
    // click gets as far as the print dialog.
    backend.dialogs.expectPageSetup(false);
    drv.click(*w.Print);
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(false);
    drv.click(*w.Print);
    EXPECT_TRUE(backend.printJobs.empty());
}

} // namespace
} // namespace kbtest
