// Copy and booklet jobs worked by hand on each pricing method, and the rules
// the booklet windows, the schedule and the production analysis rely on.

#include <cmath>

#include "engine/JobFixture.h"
#include "engine/copy/CopyJob.h"
#include "engine/JobPriceRefresh.h"

namespace kb::test {
namespace {

struct CopyJobTest : JobFixture {
    CopyJobTest() { loadSampleCopyJob(); }
};

TEST_F(CopyJobTest, CopyPriceGrid) {
    const PriceResult r = calcCopyJob(ctx, 500);
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_EQ(out.copyJobCopies, 500);
    EXPECT_EQ(job.pressSheets(1), 5000);
    EXPECT_EQ(job.numberOut(1), 4.0f);
    EXPECT_EQ(out.digClicks, 5000);
    EXPECT_NEAR(cost.press(), 250.0, 1e-9);      // 5000 x 0.05
    EXPECT_NEAR(cost.booklet4(), 12.5, 1e-9);    // (10.00 - 8.00) x 5 / 0.8
    EXPECT_DOUBLE_EQ(out.digPaperSell, cost.booklet4());
    EXPECT_NEAR(time.cut(), 1.0, 1e-12);         // twice through the guillotine
    EXPECT_NEAR(cost.cut(), 37.5, 1e-9);
    EXPECT_EQ(cost.trim(), 0.0);
    EXPECT_EQ(out.inkCost, 0.0);
    EXPECT_EQ(module->curQty, 500);
    EXPECT_DOUBLE_EQ(r.price, 270.00);
}

TEST(CopyJobGrid, Edges) {
    struct Case {
        const char* name;
        // A lambda without captures converts to this plain function pointer. The loop gives each
        // case fresh records, so a change cannot reach the next case.
        void (*change)(JobRecords&);
        double press;
        double paper;
    };
    const Case cases[] = {
        {"total-copies mode counts every copy of every original, originals range 1",
         [](JobRecords& t) {
             t.prod.set_totalCopies(0, 1.0);
             t.module->cpriceB(1, 1, 1, 9, 2, 1) = 1000;  // 5000 copies in range 9: 0.02
         },
         100.0, 12.5},
        {"the second side of a two-sided original deducts its standard paper",
         [](JobRecords& t) {
             t.job.set_bw1sOriginals(1, 0);
             t.job.set_bw2sOriginals(1, 10);  // 5 sheets a set
             // The grid counts standard paper in each of the 5000 prints, but two-sided work uses
             // 2500 sheets, so 2500 x 8.00 / 1000 / 0.8 = 25.00 comes off.
             t.dig.set_deductPaper(1, 1);
         },
         // 5000 prints at 0.05 less 2500 second sides x 8.00 per 1000 / 0.8
         250.0 - 25.0, 6.25},
        {"a paper that is the standard paper pays nothing beside the grid",
         [](JobRecords& t) { t.job.set_paperDesc(1, "laser 20#"); }, 250.0, 0.0},
        {"blank sheets pay the blank click and their whole paper",
         [](JobRecords& t) {
             t.job.set_blankPages(1, 2);  // 1000 blank sheets
             // Blank sheets lie outside the grid, so none of their paper is prepaid: 5 x 2.00 + 1
             // x 10.00 = 20.00, and over 0.8 that makes 25.00.
             t.dig.set_cpcBlank(1, 60);   // 0.012 a blank sheet
         },
         // printed sheets (10.00 - 8.00) x 5, blank sheets 10.00 x 1, / 0.8
         250.0 + 1000 * 0.012 / 0.6, 25.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobRecords t;
        t.loadSampleCopyJob();
        c.change(t);
        const PriceResult r = calcCopyJob(t.ctx, 500);
        ASSERT_TRUE(r.ok) << r.failure;
        EXPECT_NEAR(t.cost.press(), c.press, 1e-9);
        EXPECT_NEAR(t.cost.booklet4(), c.paper, 1e-9);
    }
}

TEST_F(CopyJobTest, RunSizeLargerThanEveryStandardSizeFails) {
    job.set_pressGripper(1, 14.0);
    job.set_pressLength(1, 20.0);
    const PriceResult r = calcCopyJob(ctx, 500);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, " Run size is larger than any standard size!");
    EXPECT_EQ(r.failureTitle, "Important!");
    EXPECT_EQ(r.price, 0.0);
    EXPECT_EQ(cost.press(), 0.0) << "nothing of an earlier price shows";
}

TEST_F(CopyJobTest, APaperWithoutParentSheetCostsNothingAndDoesNotFail) {
    job.set_numPapers(2);
    job.set_bw1sOriginals(2, 4);
    job.set_digDifficulty(2, 1);
    job.set_parentWidth(2, 8.0);  // the run sheet fits it neither way
    job.set_parentLength(2, 10.0);
    job.set_bracket1Price(2, money(500.0));
    job.set_qtyForBracket2(2, 5000);
    // The grid is entered with 10 + 4 = 14 originals: the second paper still counts towards the
    // range and adds its 2000 clicks, although its number out of 0 keeps its 500.00 price out of
    // the paper charge.
    module->cpriceB(1, 1, 4, 6, 2, 1) = 2500;  // 14 originals
    const PriceResult r = calcCopyJob(ctx, 500);
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_EQ(job.numberOut(2), 0.0f);
    EXPECT_EQ(job.pressSheets(2), 2000);
    EXPECT_NEAR(cost.booklet4(), 12.5, 1e-9);  // only the first paper
    EXPECT_NEAR(cost.press(), 7000 * 0.05, 1e-9);
}

struct BookletJobTest : JobFixture {
    BookletJobTest() { loadSampleBookletJob(); }
};

// 100 x 1.03 + 0.4 = 103.4 gives 103 copies of 1 + 3 sheets; 412 sheets at 4 clicks make 1648. One
// factor, 1 - 0.01648 = 0.98352, scales both press and paper after their own divisors of 0.6 and
// 0.7. The four charges add to 214.11, and a tenth on top gives 235.53.
TEST_F(BookletJobTest, CostPerClickOldMode) {
    const PriceResult r = calcCopyJob(ctx, 100);
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_EQ(out.copyJobCopies, 103);
    EXPECT_EQ(job.pressSheets(1), 103);
    EXPECT_EQ(job.pressSheets(2), 309);
    EXPECT_EQ(out.digClicks, 1648);
    const double factor = 1 - 0.1 * 1648 / 10000.0;
    EXPECT_NEAR(out.clickDiscountFactor, factor, 1e-12);
    EXPECT_NEAR(out.digRunCost, 98.624 + 18.54, 1e-9);
    EXPECT_NEAR(cost.press(), 98.624 / 0.6 * factor, 1e-9);
    EXPECT_NEAR(cost.booklet4(), 18.54 * factor / 0.7, 1e-9);
    EXPECT_NEAR(cost.fold(), 8.90, 1e-9);    // online, per press sheet
    EXPECT_NEAR(cost.stitch(), 17.50, 1e-9);  // stapling 12.50 and online trimming 5.00
    EXPECT_DOUBLE_EQ(r.price, 235.53);
}

TEST_F(BookletJobTest, CostPerClickNewMode) {
    dig.set_newCpcMode(true);
    dig.set_lowQtyHinge(2, 2000);
    dig.set_lqMaxIncrease(2, 1000);  // 20 %
    const PriceResult r = calcCopyJob(ctx, 100);
    ASSERT_TRUE(r.ok) << r.failure;
    // The new mode moves the divisor instead of scaling the result: a low quantity makes it
    // smaller, a long run larger. Here 1648 clicks lie below the hinge of 2000, so 0.6 + 0.00412 -
    // 0.0352 = 0.56892, and the press costs 173.35 against 161.66 in the old mode.
    const double bump = 0.2 * (1 - 1648 / 2000.0);
    const double slide = 0.1 * 412 / 10000.0;  // sheets, not clicks
    EXPECT_NEAR(out.lowQtyBump, bump, 1e-12);
    EXPECT_NEAR(out.paperSlideDisc, slide, 1e-12);
    EXPECT_NEAR(cost.press(), 98.624 / (0.6 + slide - bump), 1e-9);
    EXPECT_NEAR(cost.booklet4(), 18.54 / (0.7 + slide - bump), 1e-9);
}

TEST_F(BookletJobTest, HourlyRateChargesThePressHours) {
    dig.set_priceMethod(2, 3);
    dig.set_cpmClrTab(2, 20);
    dig.set_cpmBwTab(2, 40);
    dig.set_bhrHourly(2, 30000);  // 60.00 an hour
    dig.set_bhrCpc(2, 50);        // 0.01 a print, doubled
    dig.set_stdPaperPrice(myDigRec::paperSlot(2, 2, 2), 25000);  // 50.00 per 1000, colour
    dig.set_stdPaperPrice(myDigRec::paperSlot(2, 2, 1), 5000);   // 10.00, black and white
    const PriceResult r = calcCopyJob(ctx, 100);
    ASSERT_TRUE(r.ok) << r.failure;
    // 103 colour and 309 black sheets print on two sides, giving 206 and 618 prints. Each group
    // runs at its own speed, 20 and 40 a minute: 0.17 + 0.26 hours.
    const double hours = (206 / 1200.0 + 618 / 2400.0) * 1.0;  // no fold factor set
    EXPECT_NEAR(time.press(), hours, 1e-12);
    const double run = 10.0 + 5.40 + 824 * 0.02 + 206 * 0.01 * 5 + 618 * 0.004 + hours * 60.0;
    // The standard paper, 5.15 + 3.09 = 8.24, is sold inside the press price but over the paper
    // divisor 0.7. With the 10.30 of dearer paper charged separately it makes the job's whole
    // 18.54, so no paper is charged twice.
    const double stdPaper = 103 * 0.050 + 309 * 0.010;
    // No slide hours set: the full 10 % discount at once.
    EXPECT_NEAR(out.clickDiscountFactor, 0.9, 1e-12);
    EXPECT_NEAR(cost.press(), (run / 0.6 + stdPaper / 0.7) * 0.9, 1e-9);
    // Printed sheets pay what their paper costs over the standard paper.
    EXPECT_NEAR(cost.booklet4(), (103 * (0.120 - 0.050) + 309 * (0.020 - 0.010)) * 0.9 / 0.7, 1e-9);
    EXPECT_EQ(out.digClicks, 1648);
}

TEST_F(BookletJobTest, OfflineFoldingAndTheGuillotineCountPieces) {
    job.set_onlineFold(false);
    job.set_onlineTrim(0);
    job.set_closeRegisters(2, 1);
    job.set_numberUp(1, 2);  // 2 booklets a sheet, folded apart
    prod.set_foldIPH(1000);
    prod.set_foldRate(40.0);
    prod.set_cutRate(30.0);
    prod.set_cutSheetsHr(1000);
    prod.set_CvrCutSheetsHr(500);
    job.set_paperKind(1, 3);  // cover stock cuts slower
    const PriceResult r = calcCopyJob(ctx, 200);
    ASSERT_TRUE(r.ok) << r.failure;
    // 200 / 2 x 1.03 + 0.4: 103 copies, 412 sheets, 824 pieces to fold.
    EXPECT_EQ(out.copyJobCopies, 103);
    EXPECT_NEAR(time.fold(), 824 / 1000.0, 1e-12);
    EXPECT_NEAR(cost.fold(), 824 / 1000.0 * 40 * 1.25, 1e-9);
    EXPECT_NEAR(cost.stitch(), 1.25 * (5.00 + 200 * 0.05), 1e-9);  // stapling only
    // Two pieces up: 2 trimming cuts a sheet at each paper's stock speed.
    EXPECT_EQ(job.trimCuts(1), 2);
    // 0.412 hours for the cover stock plus 0.618 for the other paper; a single speed for both
    // would miss this sum.
    EXPECT_NEAR(time.trim(), 2 * 103 / 500.0 + 2 * 309 / 1000.0, 1e-12);
    EXPECT_EQ(time.cut(), 0.0);  // bought at the run size
}

TEST_F(BookletJobTest, ProofCopiesRunWithTheJobAndANumberUpOfZeroCountsOne) {
    job.set_proofKind(0, 6);
    job.set_proofQty(0, 5);
    // The quantity is divided by the number up, so zero has to count as one. The 5 proofs are
    // added after the factor: 5 + 0.4 + 100 x 1.03 = 108.4 gives 108, and 3 blanks a copy make
    // 324.
    job.set_numberUp(1, 0);
    ASSERT_TRUE(calcCopyJob(ctx, 100).ok);
    EXPECT_EQ(out.copyJobCopies, 108);  // 5 + 0.4 + 103
    job.set_blankPages(2, 3);
    ASSERT_TRUE(calcCopyJob(ctx, 100).ok);
    EXPECT_EQ(out.copyJobBlankInserts, 324);
}

// Each pricing overwrites the same working fields, so quantity 1 has to come last for them to
// match the first price. Slot 6, which is not set here, takes over quantity 3 and its price.
TEST_F(BookletJobTest, RefreshPricesSixQuantitiesQuantityOneLast) {
    job.set_quantity(2, 50);
    job.set_quantity(3, 200);
    ASSERT_TRUE(refreshJobPrices(ctx));
    EXPECT_TRUE(notifier.failures.empty());
    EXPECT_EQ(module->curQty, 100);
    EXPECT_EQ(out.copyJobCopies, 103) << "the working fields describe quantity 1";
    EXPECT_EQ(job.price(1), toCurrency(235.53));
    EXPECT_EQ(job.quantity(6), 200);
    EXPECT_EQ(job.price(6), job.price(3));
    EXPECT_GT(job.price(2).raw(), 0);
    EXPECT_LT(job.price(2), job.price(1));
}

TEST_F(BookletJobTest, RefreshReportsTheSizeFailureOnce) {
    job.set_pressGripper(1, 14.0);
    job.set_pressLength(1, 20.0);
    EXPECT_FALSE(refreshJobPrices(ctx));
    // The six quantities share the oversized sheet, yet the failure is reported once. The ASSERT
    // stops the test before an empty list is indexed.
    ASSERT_EQ(notifier.failures.size(), 1u);
    EXPECT_EQ(notifier.failures[0].text, kRunSizeLargerThanStandard);
    EXPECT_EQ(notifier.failures[0].title, "Important!");
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(job.price(k), Currency()) << k;
}

} // namespace
} // namespace kb::test
