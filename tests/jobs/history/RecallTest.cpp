// Recalling a job from the Job History window: by a click on any cell or a
// typed number, refused for a number not in this history and for a combined
// ticket, a misc job to its own window, the resets of a recall as a new job
// and a recall for edit and resave. The due date skips the weekend.

#include "jobs/history/HistoryTestSupport.h"

#include "app/PendingAction.h"
#include "jobs/history/HistoryRecall.h"
#include "jobs/history/history.h"
#include "jobs/miscJob.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/summary/QuoteListRows.h"
#include "quoting/summary/calcSummary.h"

namespace kbtest {
namespace {

using kb::history;

// Tests of recalling a job into app.grec. Jobs are stored in the history first, then open shows
// the window, and a cell click or the load button recalls one. The window closes on success and
// stays on a refusal, which window() tells apart.
class RecallTest : public HistoryTest {
protected:
    void SetUp() override {
        HistoryTest::SetUp();
        // The three days from which a new job's due date is counted.
        app.std.set_turnTime(3);
        // Every paper of these jobs is in the standard list at its price.
        putStock("stdstock", paper("", "", 0, 0, 0), 0);
    }
    history& open() {
        kb::showJobHistory(app);
        history* w = app.findWindow<history>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Null once a recall has closed the window.
    history* window() { return app.findWindow<history>(); }
};

TEST_F(RecallTest, AClickOnAnyCellRecallsItsRowAsANewJob) {
    // The fields set here hold values that a recall as a new job should reset, so each reset below
    // has something to undo.
    kb::njobRec old = historyJob({.number = 500, .quantity = 500, .price = 212.6});
    old.set_parts(30);
    old.set_startingNumber(1001);
    old.set_category(20);
    old.set_proofKind(0, 3);
    old.set_proofQty(1, 2);
    old.set_numFiles(4);
    old.set_combinedJobNums(2, 77);
    old.set_designCharge(kb::Currency::fromDouble(45));
    old.set_status(8);
    storeHistory(old);
    storeHistory(historyJob({.number = 501, .type = "D", .due = 3800000000u}));
    // With 0 the design charge of 45 is kept; the next test sets 1 and loses it.
    app.std.set_clrType(0);
    history& w = open();
    drv.clickCell(*w.quoteList, 0, 6);
    EXPECT_EQ(window(), nullptr) << "the window closes once a job is recalled";
    EXPECT_NE(app.findWindow<kb::calcSummary>(), nullptr);
    const kb::njobRec& g = app.grec;
    EXPECT_EQ(g.jobNumber(), 1) << "a new number from the counter";
    EXPECT_EQ(app.prevJobNum, 500);
    EXPECT_EQ(app.prevJobQty, 500);
    // The price of 212.6 is kept as a whole number, rounded up.
    EXPECT_EQ(app.prevJobPrice, 213);
    // Parts are held in tenths, so 30 is shown as 3.
    EXPECT_EQ(app.prevJobParts, 3);
    EXPECT_FALSE(app.historyJobLoaded);
    // Numbering goes on where the old job stopped: 1001 plus its 500 pieces.
    EXPECT_EQ(g.startingNumber(), 1501);
    EXPECT_EQ(g.category(), 1);
    EXPECT_EQ(g.proofKind(0), 1);
    EXPECT_EQ(g.proofKind(1), 1);
    EXPECT_EQ(g.proofQty(1), 0);
    EXPECT_EQ(g.numFiles(), 1);
    EXPECT_EQ(g.combinedJobNums(2), 0);
    EXPECT_TRUE(g.rerun());
    // An offset job comes back at stage 3, the digital one in the next test at stage 5.
    EXPECT_EQ(g.status(), 3);
    EXPECT_EQ(g.designCharge(), kb::Currency::fromDouble(45)) << "the shop keeps design charges";
    // Worked out with the turn time of 3 set in SetUp, so a weekend is skipped here too whatever
    // day the test runs.
    EXPECT_EQ(g.dueDate(), kb::recalledQuoteDueDate(kb::Date::now().totalSeconds(), 3));
}

TEST_F(RecallTest, TheShopsSettingsClearTheDesignChargeAndTheAlterations) {
    kb::njobRec old = historyJob({.number = 40, .type = "D"});
    old.set_designCharge(kb::Currency::fromDouble(45));
    old.editAaCharge(3, [](kb::aaMiscrec& l) { l.set_desc("Move logo"); l.set_sell500(5000); });
    // A job stored without papers must come back with at least one.
    old.set_numPapers(0);
    storeHistory(old);
    app.std.set_clrType(1);
    app.std.set_clrAA(1);
    history& w = open();
    w.number->setText("40");
    // The summary reprices the recalled job (this one has no press sheet yet).
    backend.dialogs.expectMsgBox("You must have at least 1 item per pressheet!");
    drv.click(*w.loadBtn);
    const kb::njobRec& g = app.grec;
    EXPECT_EQ(g.designCharge(), kb::Currency());
    // A cleared alteration line holds a single space as its description, not an empty text.
    EXPECT_EQ(g.aaCharges(3).desc(), " ");
    EXPECT_EQ(g.aaCharges(3).sell500(), 0);
    EXPECT_FALSE(g.rerun()) << "a digital job is no rerun";
    EXPECT_EQ(g.status(), 5);
    EXPECT_EQ(g.numPapers(), 1);
}

TEST_F(RecallTest, ATypedNumberWinsAndARowCountsOnlyAfterASearch) {
    storeHistory(historyJob({.number = 1007, .description = "Cards"}));
    storeHistory(historyJob({.number = 8, .description = "Flyers"}));
    history& w = open();
    // Selects the row without clicking it, because a click on a cell recalls the job at once.
    w.quoteList->setListIndex(0);
    backend.dialogs.expectMsgBox("Job could not be found!");
    drv.click(*w.loadBtn);
    EXPECT_EQ(window(), &w) << "an empty search does not use the selected row";

    // With a search text the selected row would count, so the typed number now has a rival.
    w.search->setText("Fly");
    w.number->setText("1,007");
    drv.click(*w.loadBtn);
    // Reading must go past the comma, as stopping there would give job 1.
    EXPECT_EQ(app.prevJobNum, 1007) << "the typed number, digit grouping and all, wins over the selected row";
}

TEST_F(RecallTest, AJobNotInThisHistoryOrACombinedTicketIsRefused) {
    storeHistory(historyJob({.number = 9, .type = "C"}));
    // Marks the current job, so that a refused recall which had already loaded something would be
    // noticed.
    app.grec.set_jobNumber(333);
    app.grec.set_description("In hand");
    history& w = open();
    w.number->setText("77");
    backend.dialogs.expectMsgBox("Job could not be found!");
    drv.click(*w.loadBtn);
    // Job 9 does exist; it is refused for its type "C" and not for its number.
    w.number->setText("9");
    backend.dialogs.expectMsgBox(
        "You may not recall the combined ticket from history. Please recall the individual jobs and recombine.");
    drv.click(*w.loadBtn);
    EXPECT_EQ(window(), &w);
    EXPECT_EQ(app.grec.jobNumber(), 333) << "the job in hand stays as it was";
    EXPECT_EQ(app.grec.description(), "In hand");
    const auto& shown = backend.dialogs.shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].title, "Important");
    EXPECT_EQ(shown[1].style, kb::ui::mb::Caution);
}

TEST_F(RecallTest, AMiscJobGoesToItsWindowUnpricedAtStageNine) {
    kb::njobRec old = historyJob({.number = 60, .type = "M", .price = 80});
    old.set_startingNumber(100);
    storeHistory(old);
    history& w = open();
    drv.clickCell(*w.quoteList, 0, 1);
    EXPECT_NE(app.findWindow<kb::miscJob>(), nullptr);
    EXPECT_EQ(app.findWindow<kb::calcSummary>(), nullptr);
    EXPECT_EQ(app.grec.jobNumber(), 1);
    // Stage 9 is the misc job's own, where the offset job above gets 3.
    EXPECT_EQ(app.grec.status(), 9);
    // An offset recall would have moved this on by the old quantity.
    EXPECT_EQ(app.grec.startingNumber(), 100) << "a misc job has no resets";
    EXPECT_EQ(app.grec.price(1), kb::Currency::fromDouble(80));
    EXPECT_EQ(app.prevJobNum, 60);
}

TEST_F(RecallTest, EditAndResaveKeepsNumberDueDateAndRates) {
    kb::njobRec old = historyJob({.number = 70, .due = 3870000000u});
    old.set_startingNumber(1001);
    old.set_numPapers(0);
    // With the price check running, this paper would raise the message that its price could not be
    // verified; the silence checked at the end shows that it is skipped.
    old.set_paperDesc(1, "Not in any list");
    storeHistory(old);
    history& w = open();
    // The choice has to be made before the cell is clicked, since the click recalls the job
    // straight away.
    drv.click(*w.editResave);
    drv.clickCell(*w.quoteList, 0, 3);
    const kb::njobRec& g = app.grec;
    EXPECT_EQ(g.jobNumber(), 70);
    EXPECT_EQ(g.dueDate(), 3870000000u);
    EXPECT_EQ(g.startingNumber(), 1001);
    // Set only for this kind of recall; one as a new job leaves it false.
    EXPECT_TRUE(app.historyJobLoaded);
    EXPECT_EQ(g.status(), 3);
    // The minimum of one paper holds here as well, although the other resets are left out.
    EXPECT_EQ(g.numPapers(), 1);
    EXPECT_TRUE(backend.dialogs.shown().empty()) << "no check runs";
}

TEST(SetTurnTest, AWeekendDueDateMovesToMondayAtTheRecallsTime) {
    // A bare state is enough, as setTurn needs only the turn time and the moment of recall.
    kb::AppState app;
    app.std.set_turnTime(3);
    struct Case {
        int recallDay;  // December 2026: the 16th is a Wednesday
        int dueDay;
    } cases[] = {{16, 21}, {17, 21}, {18, 21}, {14, 17}};
    // Three days from the 16th is Saturday the 19th and from the 17th Sunday the 20th, and both
    // move to Monday the 21st. From the 18th it is that Monday already, and from the 14th it is
    // Thursday the 17th, so neither moves.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recallDay);
        kb::setTurn(app, kb::Date::fromParts(2026, 12, c.recallDay, 14, 35, 10).totalSeconds());
        const kb::Date due = kb::Date::fromStored(app.grec.dueDate());
        EXPECT_EQ(due.day(), c.dueDay);
        // Moving the day must not touch the time: 14:35 is still there after a weekend is skipped.
        EXPECT_EQ(due.hour(), 14);
        EXPECT_EQ(due.minute(), 35);
    }
}

} // namespace
} // namespace kbtest
