// The report window: its controls, the captions of each mode, the OK that
// runs the report pendingAction names, and the line printer's pages.

#include "accounting/reports/ReportsTestSupport.h"

#include "accounting/reports/ReportPager.h"
#include "platform/headless/RecordingGraphics.h"
#include "platform/ui/controls/Label.h"
#include "support/ControlInventory.h"

namespace kbtest {
namespace {

using kb::report2;

// Opens the window in one mode for the full control check, then once per other mode for the parts
// that change: the caption of the first date, the end date with its label, and the one-month note.
TEST_F(ReportTest, WindowInventoryAndCaptionsByMode) {
    report2& w = kb::showReport("ARECV");
    EXPECT_EQ(w.title(), "Report");
    EXPECT_EQ(w.width(), 415);
    EXPECT_EQ(w.height(), 432);
    EXPECT_FALSE(w.resizable());
    EXPECT_EQ(w.backColor().value(), 0xC7C3C3u);
    using K = kb::ui::ControlKind;
    // Each row holds name, kind, caption, left, top, width and height. The two rectangles edge the
    // window: 427 + 5 is its height of 432, and 410 + 5 its width of 415.
    expectInventory(w, {
                           {"Rectangle1", K::Rectangle, {}, 0, 427, 415, 5},
                           {"Rectangle2", K::Rectangle, {}, 410, 0, 5, 429},
                           {"OK", K::BevelButton, "OK", 278, 276, 80, 22},
                           {"Canvas1", K::Canvas, {}, 20, 118, 203, 235},
                           {"StaticText1", K::Label, "Starting date", 155, 34, 81, 20},
                           {"StaticText2", K::Label, "Ending date", 155, 88, 81, 20},
                           {"startDate", K::TextField, {}, 248, 33, 110, 22},
                           {"endDate", K::TextField, {}, 248, 88, 110, 22},
                           {"cancel", K::BevelButton, "Cancel", 278, 178, 80, 22},
                           {"ProgressBar1", K::ProgressBar, {}, 75, 387, 265, 20},
                           {"ProgMsg", K::Label, "", 20, 352, 375, 20},
                           {"Label1", K::Label, "Enter dates up to\r1 full month", 30, 33, 113, 48},
                       });
    expectTabOrder(w, {"startDate", "endDate"});
    // The inventory lists the note's text even though it is hidden here; only the SALES case below
    // shows it.
    EXPECT_FALSE(w.Label1->visible());
    drv.click(*w.cancel);
    EXPECT_FALSE(w.isOpen());

    // endShown covers the end date field and its label together, because ABAL needs a single date
    // and hides both.
    struct Case {
        const char* mode;
        const char* first;
        bool endShown, noteShown;
    };
    for (const Case& c : {Case{"ABAL", "Balance Date", false, false}, Case{"SALES", "Starting date", true, true},
                          Case{"PACCT", "Starting date", true, false}, Case{"CAT", "Starting date", true, false},
                          Case{"PANAL", "Starting date", true, false}}) {
        SCOPED_TRACE(c.mode);
        report2& v = kb::showReport(c.mode);
        EXPECT_EQ(v.StaticText1->text(), c.first);
        EXPECT_EQ(v.endDate->visible(), c.endShown);
        EXPECT_EQ(v.StaticText2->visible(), c.endShown);
        EXPECT_EQ(v.Label1->visible(), c.noteShown);
        // An open window is handed back with its old captions, so each case must close it before
        // the next mode is asked for.
        v.close();
    }
}

// Separates what the window shows from what OK does: the second request leaves captions and typed
// text from ABAL but moves pendingAction on to PANAL, and OK follows pendingAction.
TEST_F(ReportTest, OkRunsTheModePendingNowAndIgnoresUnknownOnes) {
    report2& w = kb::showReport("ABAL");
    w.startDate->setText("12/31/2023");
    // A second request reuses the window as it was opened.
    report2& again = kb::showReport("PANAL");
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(w.StaticText1->text(), "Balance Date");
    EXPECT_EQ(w.startDate->text(), "12/31/2023");
    // The analysis reads the period typed: no end date, its message.
    backend.dialogs.expectMsgBox("Bad end date format!");
    // The start date typed for ABAL is read without complaint. The end date field was never filled
    // in, so the analysis stops there with the scripted message and leaves the window open.
    drv.click(*w.OK);
    EXPECT_TRUE(w.isOpen());

    // Set directly, since no button or menu gives such a keyword. No dialog is scripted for this
    // click, because none should come up.
    app.pendingAction = "XYZ";
    drv.click(*w.OK);
    EXPECT_TRUE(w.isOpen()) << "an unknown keyword does nothing";
    EXPECT_TRUE(backend.printJobs.empty());
}

// Cancels at each of the two dialogs in turn: CAT at page setup, then PACCT at the print dialog
// after page setup was accepted. Neither may leave a print job, but only PACCT keeps its window.
TEST_F(ReportTest, ADialogCancelledPrintsNothing) {
    report2& w = kb::showReport("CAT");
    w.startDate->setText(shortDate(2023, 1, 1));
    w.endDate->setText(shortDate(2023, 1, 31));
    // The answers are queued before the click, because OK runs the whole report, dialogs included,
    // before it returns.
    backend.dialogs.expectPageSetup(false);
    drv.click(*w.OK);
    EXPECT_FALSE(w.isOpen()) << "the sales by category report closes its window in every case";
    EXPECT_TRUE(backend.printJobs.empty());

    report2& v = kb::showReport("PACCT");
    v.startDate->setText(shortDate(2023, 1, 1));
    v.endDate->setText(shortDate(2023, 1, 31));
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(false);
    drv.click(*v.OK);
    EXPECT_TRUE(v.isOpen()) << "the account entries stay open after a cancelled print";
    EXPECT_EQ(v.startDate->text(), shortDate(2023, 1, 1));
}

// Modes differ in what a bad date does to the window: PACCT closes it, while ARECV, SALES and CAT
// leave it open with the typed text.
TEST_F(ReportTest, BadDatesAreRefusedInTheirWords) {
    struct Case {
        const char* mode;
        const char* start;
        const char* end;
        const char* message;
        bool closes;
    };
    // In the first case both dates are bad and only the start is reported, so the start date is
    // checked first. An empty date and an impossible one such as 13/45/2023 are refused like plain
    // words.
    for (const Case& c : {Case{"PACCT", "soon", "nope", "Bad start date format!", true},
                          Case{"PACCT", "1/2/2023", "", "Bad end date format!", true},
                          Case{"ARECV", "1/2/2023", "13/45/2023", "Bad end date format!", false},
                          Case{"SALES", "", "1/2/2023", "Bad start date format!", false},
                          Case{"CAT", "x", "1/2/2023", "Bad start date format!", false}}) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.start + " " + c.end);
        report2& w = kb::showReport(c.mode);
        w.startDate->setText(c.start);
        w.endDate->setText(c.end);
        backend.dialogs.expectMsgBox(c.message);
        drv.click(*w.OK);
        EXPECT_EQ(w.isOpen(), !c.closes);
        if (w.isOpen()) {
            EXPECT_EQ(w.startDate->text(), c.start) << "the window keeps what was typed";
            w.close();
        }
    }
    EXPECT_TRUE(backend.printJobs.empty());
    const auto& shown = backend.dialogs.shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "Important");
}

// The line printer on its own: the break at y + 24 > 720, page numbers at
// the foot, and print ranges.
TEST(ReportPagerTest, BreaksNumbersAndRanges) {
    // sheets counts the pages that reach the job, not the pages the pager goes through. The 150
    // lines make pages of 54, 54 and 42 lines, so 1-32767 gives 3 sheets and 2-2 gives 1.
    struct Case {
        int first, last;
        std::size_t sheets;
    };
    for (const Case& c : {Case{1, 32767, 3}, Case{2, 2, 1}, Case{3, 3, 1}, Case{1, 2, 2}}) {
        SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
        kb::headless::PrintJob job;
        job.firstPage = c.first;
        job.lastPage = c.last;
        {
            kb::headless::RecordingGraphics g(job);
            kb::reports::ReportPager p(g);
            // Lines 12 apart from 49: 54 lines fill page 1 (the last at 685).
            std::int32_t y = 49;
            for (int line = 1; line <= 150; ++line) {
                // printLine takes y by reference and puts it back to 49 when it starts a page. It
                // does not move on after a line, so the caller adds the 12.
                p.printLine("line " + std::to_string(line), 14, y);
                y += 12;
            }
            // A page gets its number when the next one starts, so the last page needs this call.
            // For the range 3-3 it is the only source of the 3 looked for below.
            p.numberLastPage(y);
            g.finish();
        }
        ASSERT_EQ(job.pages.size(), c.sheets);
        // The first printed sheet holds the lines of the first page asked for.
        const int firstLine = c.first == 1 ? 1 : c.first == 2 ? 55 : 109;
        const auto* op = exact(job.pages[0], "line " + std::to_string(firstLine));
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->y, c.first == 1 ? 49 : 49);
        EXPECT_NE(exact(job.pages[0], std::to_string(c.first)), nullptr) << "the page number at the foot";
        if (c.last == 2 && c.first == 1) {
            EXPECT_EQ(exact(job.pages[1], "line 109"), nullptr);
        }
    }

    // 696 still fits; 697 starts a page.
    for (int y0 : {696, 697}) {
        kb::headless::PrintJob job;
        {
            kb::headless::RecordingGraphics g(job);
            kb::reports::ReportPager p(g);
            std::int32_t y = y0;
            p.printLine("x", 10, y);
            // 696 + 24 is 720, not above the limit, so y stays as it was. 697 + 24 is 721, so the
            // line moves to y 49 of page 2.
            EXPECT_EQ(y, y0 == 696 ? 696 : 49);
            EXPECT_EQ(p.pnum, y0 == 696 ? 1 : 2);
            g.finish();
        }
        EXPECT_EQ(job.pages.size(), y0 == 696 ? 1u : 2u);
        if (y0 == 697) {
            // The number drawn at the break belongs to the page being left, so it is 1 on the
            // first sheet although pnum is already 2.
            const auto* n = exact(job.pages[0], "1");
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->x, 288);
            EXPECT_EQ(n->y, 720);
        }
    }
}

} // namespace
} // namespace kbtest
