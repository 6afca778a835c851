// Complete digital sheet jobs, one per pricing method, every figure worked
// by hand, and the rules that keep one price from leaning on the last.

#include <cmath>

#include "engine/JobFixture.h"
#include "engine/digital/DigitalJob.h"
#include "engine/digital/DigitalSheet.h"
#include "engine/JobPriceRefresh.h"

namespace kb::test {
namespace {

struct DigitalJobTest : JobFixture {
    DigitalJobTest() { loadSampleDigitalJob(); }

    // Figures shared by every method: 250 press sheets, 1 original per side
    // (2 counted), trimming 2 cuts, cutting from 4 out.
    static constexpr double kSheets = 250;
    static constexpr double kBindery = 12.5 + 12.5;
    // 500 counted copies at 50 a minute, one sixth of an hour. The grid and per-click tests divide
    // it by 0.8; the hourly rate uses the plain hours.
    static constexpr double kPressHours = 500 / (50 * 60.0);

    // Rebuilds price and job cost from the press charge and run cost of one method, so it must
    // follow the pricing call. The paper is read back from the record and therefore carries the
    // record's rounding. Paper, press, 25.00 bindery and a further 10.00 make the total; the price
    // is nine tenths of it, rounded to cents.
    void expectTotals(const PriceResult& r, double press, double runCost) {
        // A failed ASSERT leaves just this helper, and the calling test carries on with its next
        // line.
        ASSERT_TRUE(r.ok) << r.failure;
        const double paper = job.paperSell(1).toDouble();
        EXPECT_NEAR(cost.cut(), 12.5, 1e-9);
        EXPECT_NEAR(cost.trim(), 12.5, 1e-9);
        EXPECT_EQ(job.trimCuts(1), 2);
        const double total = paper + press + kBindery + 10.0;
        // Bindery is taken back to cost by 1.25 and the 10.00 goes in unchanged, while the run
        // cost stands in for paper and press. The record holds the sum times 100; in the first
        // grid test the sum is 20 + 10 + 24.53.
        EXPECT_EQ(job.jobCost(), toCurrency(((total - paper - 10.0 - press) / 1.25 + 10.0 + runCost) * 100));
        EXPECT_DOUBLE_EQ(r.price, std::round(total * 0.9 * 100) / 100);
    }
};

TEST_F(DigitalJobTest, CopyPriceGridOldMode) {
    dig.set_deductPaper(1, 1);
    const PriceResult r = calcDigitalJob(ctx, 500);
    EXPECT_EQ(job.pressSheets(1), 250);
    EXPECT_EQ(job.numberOut(1), 4.0f);
    EXPECT_NEAR(time.press(), kPressHours / 0.8, 1e-12);
    // Grid 2 x 250 x 0.05, difficulty 5.00 at cost, second side's paper off.
    const double press = 25.0 + 1.0 * 5.0 / 0.7 - 0.025 * kSheets / 0.8;
    // The press comes to 25.00 + 7.14 - 7.81 = 24.33. With 1.56 paper, 25.00 bindery and the 10.00
    // the total is 60.89, and nine tenths of it is 54.80.
    EXPECT_NEAR(cost.press(), press, 1e-9);
    EXPECT_NEAR(out.pressPaperSell, 7.8125, 1e-12);
    EXPECT_NEAR(out.digPaperCost, 1.25, 1e-12);  // 30.00 over 25.00 per 1000
    EXPECT_EQ(job.paperSell(1), money(1.5625));
    const double runCost = 6.25 + (25 - 7.8125) * 0.7 + 5.0 + 1.25;
    EXPECT_NEAR(out.digRunCost, runCost, 1e-9);
    EXPECT_EQ(out.clickDiscountFactor, 1.0);
    expectTotals(r, press, runCost);
    EXPECT_DOUBLE_EQ(r.price, 54.8);
}

TEST_F(DigitalJobTest, CopyPriceGridOnTheStandardPaper) {
    job.set_paperDesc(1, "laser 80#");  // the same text, whatever the case
    const PriceResult r = calcDigitalJob(ctx, 500);
    ASSERT_TRUE(r.ok);
    // A match replaces the job's own 120.00 bracket price with the standard 25.00, so the
    // difference charged beside the grid becomes zero.
    EXPECT_EQ(job.bracket1Price(1), money(25.0));
    EXPECT_EQ(job.bracket2Price(1), money(25.0));
    EXPECT_EQ(out.digPaperCost, 0.0);
    EXPECT_EQ(job.paperSell(1), Currency());
}

// An unnamed paper on a printer whose standard slot is empty keeps its own
// price; an empty name matches no standard paper.
TEST_F(DigitalJobTest, AnUnnamedPaperIsNotTheStandardPaperOfAnEmptySlot) {
    dig.set_stdPaperDesc(2, "");
    job.set_paperDesc(1, "");
    const PriceResult r = calcDigitalJob(ctx, 500);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(job.bracket1Price(1), money(120.0));
    EXPECT_NEAR(out.digPaperCost, 1.25, 1e-12);  // 30.00 over 25.00 per 1000
}

TEST_F(DigitalJobTest, CostPerClickOldMode) {
    dig.set_priceMethod(1, 2);
    const PriceResult r = calcDigitalJob(ctx, 500);
    // Run 5 setup + 5 RIP per job + 0.07 x 500 clicks + 2 pages x 0.10 = 45.20.
    const double factor = 1 - 0.1 * 500 / 10000;
    // 500 clicks against a slide of 10000 give 0.995, and the difficulty is discounted along with
    // the run: 64.25 + 7.11 = 71.36.
    const double press = 45.2 * factor / 0.7 + factor * 5.0 / 0.7;
    EXPECT_NEAR(cost.press(), press, 1e-9);
    EXPECT_NEAR(out.clickDiscountFactor, factor, 1e-12);
    EXPECT_NEAR(out.digPaperCost, 7.5, 1e-12);  // the whole paper
    EXPECT_EQ(job.paperSell(1), toCurrency(7.5 * factor / 0.8));
    const double runCost = 45.2 + 5.0 + 7.5;
    EXPECT_NEAR(out.digRunCost, runCost, 1e-9);
    EXPECT_NEAR(time.press(), kPressHours / 0.8, 1e-12);
    expectTotals(r, press, runCost);
    EXPECT_DOUBLE_EQ(r.price, 104.12);
}

TEST_F(DigitalJobTest, CostPerClickNewMode) {
    dig.set_priceMethod(1, 2);
    dig.set_newCpcMode(1);
    dig.set_lowQtyHinge(1, 1000);
    dig.set_lqMaxIncrease(1, 1000);
    const PriceResult r = calcDigitalJob(ctx, 500);
    // Bump 0.2 x (1 - 500 / 1000); black discount by 2 x 250 sheets; paper by 250.
    EXPECT_NEAR(out.lowQtyBump, 0.1, 1e-12);
    EXPECT_NEAR(out.bwClickDisc, 0.005, 1e-12);
    EXPECT_NEAR(out.paperSlideDisc, 0.0025, 1e-12);
    // Each divisor loses the bump of 0.1, but the click discount reaches the run and not the
    // difficulty: 45.2 / 0.605 + 5 / 0.6 = 74.71 + 8.33.
    const double press = 45.2 / (0.7 + 0.005 - 0.1) + 5.0 / (0.7 - 0.1);
    EXPECT_NEAR(cost.press(), press, 1e-9);
    EXPECT_EQ(job.paperSell(1), toCurrency(7.5 / (0.8 + 0.0025 - 0.1)));
    expectTotals(r, press, 45.2 + 5.0 + 7.5);
}

TEST_F(DigitalJobTest, BudgetedHourlyRateChargesOnlyThePaperAboveTheStandard) {
    dig.set_priceMethod(1, 3);
    const PriceResult r = calcDigitalJob(ctx, 500);
    const double hours = 500 / 3000.0;
    // The discount grows with hours here, not clicks: one sixth of an hour against 2 hours gives 1
    // - 0.1 / 12 = 0.99167.
    const double factor = 1 - 0.1 * hours / 2;
    const double run = 5 + 5 + (0.01 * 500 + 0.02 * 500) + 2 * 0.1 + hours * 60;  // 35.20
    // Standard paper is sold within the press price, 7.75 here, and paperSell(1) carries just the
    // 5.00 per 1000 above it.
    const double paperSell = 25 * (factor * 250) / 1000 / 0.8;
    const double press = factor * run / 0.7 + paperSell;
    EXPECT_NEAR(cost.press(), press, 1e-9);
    EXPECT_NEAR(out.pressPaperSell, paperSell, 1e-12);
    EXPECT_NEAR(time.press(), hours, 1e-12);  // the rate reckons its own difficulty
    EXPECT_NEAR(out.digPaperCost, 1.25, 1e-12);
    EXPECT_EQ(job.paperSell(1), toCurrency(1.25 * factor / 0.8));
    const double runCost = run + 6.25 + 1.25;
    EXPECT_NEAR(out.digRunCost, runCost, 1e-9);
    expectTotals(r, press, runCost);
    EXPECT_DOUBLE_EQ(r.price, 84.75);

    // On the standard paper itself the paper is in the press price once.
    job.set_paperDesc(1, "Laser 80#");
    ASSERT_TRUE(calcDigitalJob(ctx, 500).ok);
    EXPECT_EQ(out.digPaperCost, 0.0);
    EXPECT_EQ(job.paperSell(1), Currency());
}

TEST_F(DigitalJobTest, PrinterWithoutAPricingMethodIsRefused) {
    dig.set_priceMethod(1, 2);
    // The good price first shows that the missing method alone causes the refusal.
    ASSERT_TRUE(calcDigitalJob(ctx, 500).ok);
    dig.set_priceMethod(1, 0);
    const PriceResult r = calcDigitalJob(ctx, 500);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.failure.find("Digital printer 1 has no pricing method"), std::string::npos);
}

TEST_F(DigitalJobTest, NewModeGridPriceDoesNotBorrowTheLastBump) {
    dig.set_newCpcMode(1);
    dig.set_lowQtyHinge(1, 1000);
    dig.set_lqMaxIncrease(1, 1000);
    dig.set_priceMethod(1, 2);
    ASSERT_TRUE(calcDigitalJob(ctx, 500).ok);
    // Without a bump left over from the first price, the checks on the second would prove nothing.
    ASSERT_GT(out.lowQtyBump, 0.0);

    dig.set_priceMethod(1, 1);
    const PriceResult r = calcDigitalJob(ctx, 500);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(out.lowQtyBump, 0.0);
    EXPECT_EQ(out.paperSlideDisc, 0.0);
    EXPECT_NEAR(cost.press(), 25.0 + 5.0 / 0.7, 1e-9);
    EXPECT_EQ(job.paperSell(1), money(1.5625));
}

TEST_F(DigitalJobTest, FourOverOneOnTheGridAndTheProofsThatRunWithTheJob) {
    job.set_inkMode(4);
    dig.set_cpmClrLetter(1, 40);
    dig.set_cpmBwLetter(1, 51);
    dig.set_stdPaperPrice(38, 12500);  // colour paper slot of printer 1, size 2
    module->cpriceB(1, 2, 2, 5, 2, 1) = 1000;  // black back side
    // The 4 proofs count on the colour side alone when the range is chosen: 248 black copies stay
    // in range 5, while 252 colour copies pass the break at 250 into range 6.
    module->cpriceB(1, 2, 2, 6, 2, 2) = 4000;  // colour front side: 248 + 4 copies
    job.set_proofKind(0, 6);
    job.set_proofQty(0, 4);
    time.set_proofs(3.0);
    cost.set_proofs(3.0);
    ASSERT_TRUE(calcDigitalJob(ctx, 496).ok);
    EXPECT_EQ(job.pressSheets(1), 250);  // (496 + 4) / 2
    EXPECT_EQ(cost.proofs(), 0.0);
    EXPECT_NEAR(time.press(), 500 / (46 * 60.0) / 0.8, 1e-12);  // Round((40 + 51) / 2) copies a minute
    EXPECT_NEAR(cost.press(), 250 * 0.02 + 250 * 0.08 + 5.0 / 0.7, 1e-9);
}

struct GridRangeCase {
    std::int32_t quantity;
    bool totalCopies;
    int originalsRange;
    int copiesRange;
};

struct GridRangeTest : DigitalJobTest, ::testing::WithParamInterface<GridRangeCase> {};

TEST_P(GridRangeTest, CopiesFallIntoTheirBreakPointRange) {
    const GridRangeCase& c = GetParam();
    // With no difficulty charge the press price is the grid alone, so copies that land in another
    // cell price at zero and show up.
    dig.set_cpcDif(1, 0);
    prod.set_totalCopies(0, c.totalCopies ? 1.0 : 0.0);
    module->cpriceB(1, 2, c.originalsRange, c.copiesRange, 2, 1) = 5000;  // 0.10 a copy; every other cell 0
    ASSERT_TRUE(calcDigitalJob(ctx, c.quantity).ok);
    EXPECT_NEAR(cost.press(), 2 * job.pressSheets(1) * 0.1, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Breaks, GridRangeTest,
                         ::testing::Values(GridRangeCase{500, false, 2, 5},     // 250 copies: on the break
                                           GridRangeCase{502, false, 2, 6},     // 251 copies
                                           GridRangeCase{60000, false, 2, 12},  // 30000: above the last
                                           GridRangeCase{0, false, 2, 1},
                                           GridRangeCase{500, true, 1, 6}));    // 2 x 500 / 2 = 500 copies in all

TEST_F(DigitalJobTest, LargeSheets) {
    struct Case { int unitMode; double width; double length; bool large; };
    // Width and length cannot be swapped: 12 x 9 is large and 9 x 12 is not. In inches a width of
    // 9 is still small, and 9.01 is already large.
    for (const Case& c : {Case{0, 12, 18, true}, Case{0, 12, 9, true}, Case{0, 9, 12, false},
                          Case{0, 9.01, 12, true}, Case{7, 9, 12, false}, Case{2, 297, 420, true},
                          Case{15, 210, 297, false}, Case{108, 217, 305, false}}) {
        module->unitMode = c.unitMode;
        dig.set_stdWidth(3, x(c.width, 500));
        dig.set_stdLength(3, x(c.length, 500));
        EXPECT_EQ(isLargeDigitalSheet(ctx, 3), c.large) << c.width << " x " << c.length;
    }
}

TEST_F(DigitalJobTest, ParentSheetBracketAtTheBreakAndNoSpeedNoTime) {
    // A printer without a speed must give no time instead of a division by zero.
    dig.set_cpmBwLetter(1, 0);
    job.set_parentWidth(1, 8.5);
    job.set_parentLength(1, 22.0);  // 2 out: 125 parent sheets
    // 125 parent sheets are one past this break and pay the second price, 90.00. With the break at
    // 125 they still pay the first, 120.00, so the break quantity itself belongs to the first
    // bracket.
    job.set_qtyForBracket2(1, 124);
    ASSERT_TRUE(calcDigitalJob(ctx, 500).ok);
    EXPECT_NEAR(out.digPaperCost, (45.0 - 25.0) * 250 / 1000, 1e-12);  // 90.00 / 2 out
    EXPECT_EQ(time.press(), 0.0);
    job.set_qtyForBracket2(1, 125);
    ASSERT_TRUE(calcDigitalJob(ctx, 500).ok);
    EXPECT_NEAR(out.digPaperCost, (60.0 - 25.0) * 250 / 1000, 1e-12);  // 120.00 / 2 out
}

TEST_F(DigitalJobTest, ChosenSizeNeverRunsOnTheStandardPaper) {
    job.set_pressGripper(1, 8.0);
    job.set_pressLength(1, 10.0);
    job.set_parentWidth(1, 16.0);
    job.set_parentLength(1, 20.0);  // still 4 out
    // The name matches the standard paper, but the 8 x 10 sheet is not the standard size, so the
    // job keeps its own price: 120.00 / 4 out = 30.00 per 1000.
    job.set_paperDesc(1, "Laser 80#");
    ASSERT_TRUE(calcDigitalJob(ctx, 500).ok);
    EXPECT_EQ(job.bracket1Price(1), money(120.0));
    EXPECT_NEAR(out.digPaperCost, 1.25, 1e-12);  // the job's own 30.00 against 25.00
}

TEST_F(DigitalJobTest, RefreshPricesQuantityOneLast) {
    dig.set_deductPaper(1, 1);
    job.set_quantity(2, 1000);
    job.set_quantity(3, 2000);
    ASSERT_TRUE(refreshJobPrices(ctx));
    EXPECT_EQ(job.price(1), money(54.8));
    // 250 sheets belong to 500 copies; had quantity 2 been priced last, 500 sheets would stand
    // here.
    EXPECT_EQ(job.pressSheets(1), 250);
    EXPECT_EQ(module->curQty, 500);
}

} // namespace
} // namespace kb::test
