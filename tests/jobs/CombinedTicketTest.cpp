// The combined job ticket window: opened after the head job of a combined
// group went into production, its controls, the missing combined quote, the
// drawn ticket (lines, whole-unit prices, optional lines), and the move of
// the combined job into the jobs pair on Yes, with the mended half-done move.

#include "support/AppTestFixture.h"
#include "support/ControlInventory.h"
#include "customers/CustomerTestSupport.h"

#include "jobs/printCombined.h"
#include "quoting/entry/JobOwner.h"
#include "platform/runtime/Currency.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/controls/Label.h"
#include "records/store/jobs/JobStore.h"

namespace kbtest {
namespace {

using kb::JobStore;
using kb::printCombined;
namespace mb = kb::ui::mb;

// Drives the window that prints the ticket of a combined group and moves the combined job from the
// quotes pair to the jobs pair. SetUp stores quote 517, keeps a copy of it in combined and leaves
// the head job in app.grec, whose combinedJobNums slot 2 names 517. Most tests open the window,
// queue the dialogs they expect and only then click OK, because the dialogs come up during the
// click. The outcome is read from the recorded print jobs, from the two file pairs through inFile,
// and from app.grec, which OK can replace with the combined job.
class CombinedTicketTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        kb::ncompanyRec c = makeCustomer({1234, "Acme Press", "Springfield", "Wile"});
        c.set_addressLine1(0, "1 Main St");
        app.custdata = c;
        // The combined quote 517 of quotes 501 and 502.
        kb::njobRec& q = app.grec;
        q.set_jobType("C");
        q.set_jobNumber(517);
        q.set_customerNumber(1234);
        q.set_companyName("Acme Press");
        q.set_description("Annual report set");
        q.set_quantity(1, 250);
        q.set_combinedJobNums(0, 501);
        q.set_combinedJobNums(1, 502);
        q.set_miscLineDesc(1, "Covers");
        q.set_miscLineDesc(2, "Inside pages");
        // Prices sit one slot above their descriptions: price slot 2 belongs to description 1
        // (Covers) and slot 3 to description 2 (Inside pages). The odd cents make the rounding on
        // the ticket visible.
        q.set_miscLineFirstPrice(2, kb::Currency::fromCents(123456));
        q.set_miscLineFirstPrice(3, kb::Currency::fromCents(50049));
        q.set_price(1, kb::Currency::fromCents(173505));
        EXPECT_TRUE(kb::saveAny(app, 517, false, JobStore::kQuotes));
        // q refers to app.grec itself, so the copy has to be taken before the head job overwrites
        // that record below.
        combined = q;
        // The head job, just put into production.
        kb::njobRec head;
        head.set_jobType("O");
        // Slot 2 of the head job carries the number of its combined quote. The head gets no job
        // number of its own, so a later 517 in app.grec can only have come from the stored quote.
        head.set_combinedJobNums(2, 517);
        app.grec = head;
        app.std.set_showSellPrice(1);
    }

    printCombined& open() {
        printCombined& w = kb::printCombinedInstance();
        w.show();
        return w;
    }
    // Looks the number up into a local record, so that checking the files does not disturb
    // app.grec.
    static bool inFile(std::int32_t number, std::int32_t fileSel) {
        kb::njobRec r;
        return JobStore::find(r, number, fileSel);
    }
    kb::njobRec combined;
};

TEST_F(CombinedTicketTest, ControlsOfTheWindow) {
    printCombined& w = open();
    EXPECT_EQ(w.title(), "Print Combined Job Ticket");
    EXPECT_EQ(w.width(), 493);
    EXPECT_EQ(w.height(), 183);
    using K = kb::ui::ControlKind;
    expectInventory(w, {
                           {"Rectangle1", K::Rectangle, {}, 0, 178, 493, 5},
                           {"Rectangle2", K::Rectangle, {}, 488, 0, 5, 180},
                           {"OK", K::BevelButton, "OK", 396, 143, 80, 22},
                           {"StaticText1", K::Label,
                            "This job is part of a combined group of jobs. \rPlease insert a blank sheet in the "
                            "printer to prepare to print the combined job ticket.\r\rClick OK when ready.",
                            27, 14, 432, 117},
                       });
    expectTabOrder(w, {});
    // Each \r counts as one character, so the three line breaks are included in the 156.
    EXPECT_EQ(w.StaticText1->text().size(), 156u);
    EXPECT_TRUE(w.OK->bold());
}

TEST_F(CombinedTicketTest, MissingCombinedQuoteIsSaid) {
    // Only the link is changed and quote 517 stays stored, so the lookup fails on the number
    // alone.
    app.grec.set_combinedJobNums(2, 999);
    printCombined& w = open();
    backend.dialogs.expectMsgBox("Quote number 999 could not be found!");
    drv.click(*w.OK);
    EXPECT_EQ(backend.dialogs.shown().back().title, "Important");
    // No print job at all, not even an empty one: the quote is looked up before a printer is
    // opened.
    EXPECT_EQ(backend.printJobs.size(), 0u);
    EXPECT_EQ(app.findWindow<printCombined>(), nullptr);
    EXPECT_TRUE(inFile(517, JobStore::kQuotes));
}

TEST_F(CombinedTicketTest, TicketLinesAndWholeUnitPrices) {
    // The drawing routine takes the job from app.grec, so the combined job has to stand there in
    // place of the head.
    app.grec = combined;
    {
        // The inner scope destroys the Graphics before the recorded pages are read.
        std::unique_ptr<kb::ui::Graphics> g = kb::ui::OpenPrinter(nullptr);
        kb::jacket::combinedTicket(app, *g);
    }
    const auto& p = backend.printJobs.back().pages.front();
    auto at = [&](const std::string& s) {
        const kb::headless::DrawOp* op = p.findText(s);
        EXPECT_NE(op, nullptr) << s << "\n" << p.text();
        // A missing text has already failed the check above; (-1, -1) avoids a null dereference
        // and matches no expected position.
        return op ? std::pair<double, double>{op->x, op->y} : std::pair<double, double>{-1, -1};
    };
    EXPECT_EQ(at("250  Annual report set"), (std::pair<double, double>{14, 72}));
    EXPECT_EQ(at("Wile"), (std::pair<double, double>{14, 96}));
    // City, state and zip are joined by single spaces; with state and zip empty the two separators
    // remain.
    EXPECT_EQ(at("Springfield  "), (std::pair<double, double>{14, 120}));
    EXPECT_EQ(at("Job 501 Covers"), (std::pair<double, double>{14, 156}));
    // 1234.56 rounds up to 1235.00, while 500.49 below rounds down to 500.00.
    EXPECT_EQ(at("$1235.00"), (std::pair<double, double>{300, 156}));
    EXPECT_EQ(at("Job 502 Inside pages"), (std::pair<double, double>{14, 168}));
    EXPECT_EQ(at("$500.00"), (std::pair<double, double>{300, 168}));
    EXPECT_EQ(at("------------"), (std::pair<double, double>{295, 180}));
    EXPECT_EQ(at("Grand Total .................."), (std::pair<double, double>{164, 192}));
    // The total is the job's own price of 1735.05 rounded once; here it agrees with the sum of the
    // rounded lines, 1235 + 500.
    EXPECT_EQ(at("$1735.00"), (std::pair<double, double>{300, 192}));
    EXPECT_EQ(p.findText("Binding: "), nullptr);
    // An unused slot of the group holds number 0 and must not give a ticket line.
    EXPECT_EQ(p.findText("Job 0"), nullptr);
}

TEST_F(CombinedTicketTest, NoLeavesTheFilesAsTheyWere) {
    printCombined& w = open();
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(true);
    backend.dialogs.expectMsgBox("Did the combined ticket print OK?", mb::AnswerNo);
    drv.click(*w.OK);
    EXPECT_EQ(backend.dialogs.shown().back().title, "Printing Status");
    EXPECT_TRUE(backend.printJobs.back().setup.landscape);
    EXPECT_TRUE(inFile(517, JobStore::kQuotes));
    EXPECT_FALSE(inFile(517, JobStore::kJobs));
    // OK loaded the combined job over the head job, and answering No leaves it there.
    EXPECT_EQ(app.grec.jobNumber(), 517);
    EXPECT_EQ(app.findWindow<printCombined>(), nullptr);
}

// The window was asked for by one job's resave; once another job has been
// started, its OK prints nothing and moves nothing into production.
TEST_F(CombinedTicketTest, LeftOpenFromAnotherJobMovesNothing) {
    printCombined& w = open();
    // The window has to be open before this call, since the test is about a window that outlives
    // the job it was opened for.
    app.anotherJob();
    kb::njobRec other;
    other.set_jobType("O");
    other.set_jobNumber(900);
    app.grec = other;
    backend.dialogs.expectMsgBox(kb::kAnotherJobMessage);
    drv.click(*w.OK);
    EXPECT_EQ(backend.printJobs.size(), 0u);
    EXPECT_TRUE(inFile(517, JobStore::kQuotes));
    EXPECT_FALSE(inFile(517, JobStore::kJobs));
    // The refusal comes before the combined quote is loaded, so the new job's record is still the
    // one in app.grec.
    EXPECT_EQ(app.grec.jobNumber(), 900);
    EXPECT_EQ(app.findWindow<printCombined>(), nullptr);
}

TEST_F(CombinedTicketTest, YesMovesTheCombinedJobIntoProduction) {
    printCombined& w = open();
    // With false no print dialog is queued, yet the question about the ticket still comes; the
    // answer to it decides the move.
    backend.dialogs.expectPageSetup(false);
    backend.dialogs.expectMsgBox("Did the combined ticket print OK?", mb::AnswerYes);
    drv.click(*w.OK);
    EXPECT_FALSE(inFile(517, JobStore::kQuotes));
    kb::njobRec stored;
    ASSERT_TRUE(JobStore::find(stored, 517, JobStore::kJobs));
    EXPECT_EQ(stored.description(), "Annual report set");
    // A finished move clears app.grec, unlike the answer No, which keeps 517 in it.
    EXPECT_EQ(app.grec.jobNumber(), 0);
}

TEST_F(CombinedTicketTest, HalfDoneMoveIsFinishedAndAnotherJobIsReported) {
    // A combined job stored by a move that stopped before freeing its quote.
    {
        const kb::njobRec head = app.grec;
        app.grec = combined;
        // saveAny stores what app.grec holds, so the combined job is swapped in for the save and
        // the head put back before the window opens.
        ASSERT_TRUE(kb::saveAny(app, 517, false, JobStore::kJobs));
        app.grec = head;
    }
    printCombined& w = open();
    backend.dialogs.expectPageSetup(false);
    backend.dialogs.expectMsgBox("Did the combined ticket print OK?", mb::AnswerYes);
    drv.click(*w.OK);
    // The copy already in the jobs pair equals the quote, so the move accepts it and only has to
    // free the quote.
    EXPECT_FALSE(inFile(517, JobStore::kQuotes));
    EXPECT_TRUE(inFile(517, JobStore::kJobs));
}

TEST_F(CombinedTicketTest, AnotherJobUnderTheNumberStopsTheMove) {
    {
        const kb::njobRec head = app.grec;
        app.grec = combined;
        // The job type is the one difference from the quote, and it is enough to make the stored
        // record count as another job.
        app.grec.set_jobType("O");
        ASSERT_TRUE(kb::saveAny(app, 517, false, JobStore::kJobs));
        app.grec = head;
    }
    printCombined& w = open();
    backend.dialogs.expectPageSetup(false);
    backend.dialogs.expectMsgBox("Did the combined ticket print OK?", mb::AnswerYes);
    backend.dialogs.expectMsgBox("The combined job was not moved");
    drv.click(*w.OK);
    EXPECT_TRUE(inFile(517, JobStore::kQuotes));
    // Quote and loaded record both survive the refusal, so nothing of the combined job is lost.
    EXPECT_EQ(app.grec.jobNumber(), 517);
}

} // namespace
} // namespace kbtest
