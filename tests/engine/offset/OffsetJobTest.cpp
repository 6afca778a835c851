// A complete sheet-fed job priced through the refresh's entry, every
// intermediate figure worked by hand.

#include "engine/JobFixture.h"
#include "engine/JobPriceRefresh.h"
#include "engine/offset/OffsetJob.h"

namespace kb::test {
namespace {

// The constants follow the calculation step by step, each built on those before it, so a change to
// the sample job must be carried through all of them. The repeated 1.25 is 1 / (1 - 0.20), a 20 %
// markup taken on the selling price.
struct OffsetJobTest : JobFixture {
    OffsetJobTest() { loadSampleOffsetJob(); }

    // Figures of quantity 1000, by hand.
    static constexpr double kSheets = 325;                              // 1000 x 110 / 400 + 10 x 5
    // 4 / 3 is 1 / (1 - 0.25), the paper's own markup; the job cost takes it out again as 10 x
    // 0.75.
    static constexpr double kPaper = 4.0 / 3.0 * ((kSheets + 50) * 20.0 / 1000);  // 10.00
    // 1300 is 325 sheets x 4 pieces, and 650 in the run time below is 325 x 2.
    static constexpr double kInk = 1300 * 8.5 * 5.5 * 2 * (5 * 10 / 935.0) / 1000 * 1.25;  // 8.125
    static constexpr double kMakeReady = 0.5 + 0.5 + 2500 / 30000.0 * 4 + 0.1;
    static constexpr double kRun = 650 / 5000.0;                        // 0.13 h
    // The discount grows with the run hours: 0.13 h gives only 0.1625 %. It applies to the run,
    // not to the make-ready.
    static constexpr double kSlide = 0.13 * 10 / 800.0;
    static constexpr double kPressHours = kMakeReady + kRun * (1 - kSlide);
    static constexpr double kPressCost = (5.96 + kPressHours * 80) * 1.25;
    static constexpr double kPlates = (0.4 * 60 + 16) * 1.25;           // 50.00
    static constexpr double kProofs = 1.25 * (14.0 / 60 * 60 + 1);      // 18.75
    static constexpr double kFold = (0.2 + 0.1 + 0.25) * 30 * 1.25;     // 20.625
    static constexpr double kCut = 1.25 * 40 * (2 * kSheets / 2000.0);      // 16.25
    static constexpr double kTrim = 1.25 * 40 * (4 * kSheets / 2000.0);     // 32.50
    static constexpr double kBoxHours = 650 / 10000.0 + 0.1167;
    static constexpr double kBox = (kBoxHours * 20 + 15 / 1000.0 * kSheets) * 1.25;
    static constexpr double kProduction =
        kPaper + kInk + kCut + kTrim + kFold + 0 + 0 + kBox + 0 + 0 + 0 + kPlates + kProofs + kPressCost + 0;
    static constexpr double kMisc = 20 + 30 + 30 + 0 + 50 + 0 + 12 + 15 + 9;  // 166
};

// Production is about 330.65 and its 10 % rush 33.06; with 166 of other charges the total is
// 529.71. Then 529.71 x 0.95 + 10 = 513.23, cut to 513.
TEST_F(OffsetJobTest, CompleteJobEveryFigure) {
    const PriceResult r = calcOffsetJob(ctx, 1000);
    ASSERT_TRUE(r.ok) << r.failure;

    EXPECT_EQ(job.pressSheets(1), 325);
    EXPECT_EQ(job.numberOut(1), 4.0f);
    EXPECT_EQ(job.paperSell(1), money(10.0));
    EXPECT_NEAR(out.inkCost, 8.125, 1e-9);
    EXPECT_EQ(job.coverage(1), 1);
    EXPECT_NEAR(time.plates(), 0.4, 1e-12);
    EXPECT_NEAR(cost.plates(), 50.0, 1e-9);
    EXPECT_NEAR(time.proofs(), 14.0 / 60, 1e-12);
    EXPECT_NEAR(cost.proofs(), 18.75, 1e-9);
    EXPECT_NEAR(time.press(), kPressHours, 1e-12);
    EXPECT_NEAR(cost.press(), kPressCost, 1e-9);
    EXPECT_NEAR(time.fold(), 0.55, 1e-12);
    EXPECT_NEAR(cost.fold(), 20.625, 1e-9);
    EXPECT_EQ(job.trimCuts(1), 4);
    EXPECT_NEAR(cost.cut(), 16.25, 1e-9);
    EXPECT_NEAR(cost.trim(), 32.5, 1e-9);
    EXPECT_NEAR(time.box(), kBoxHours, 1e-12);
    EXPECT_NEAR(cost.box(), kBox, 1e-9);
    EXPECT_EQ(cost.negs(), 0.0);
    EXPECT_EQ(cost.strip(), 0.0);
    EXPECT_EQ(cost.fileHandle(), 0.0);

    EXPECT_EQ(module->curQty, 1000);
    EXPECT_DOUBLE_EQ(out.miscPrice1, 30.0);  // raised to its minimum
    EXPECT_DOUBLE_EQ(out.miscPrice2, 0.0);
    EXPECT_DOUBLE_EQ(out.miscPrice0, 12.0);
    EXPECT_DOUBLE_EQ(out.miscPrice3, 50.0);
    EXPECT_DOUBLE_EQ(out.qtyChargeNow, 9.0);
    EXPECT_DOUBLE_EQ(out.aaChargeTotal, 15.0);

    const double rush = kProduction * 10 / 100;
    const double total = kProduction + rush + kMisc;
    // Works back from selling price to cost: rush is removed, the 20 % markup is divided out, a
    // charge of 30 goes back in unchanged, and paper returns at its own cost.
    const double jobCost = (total - 10.0 - 30.0 - rush) / 1.25 + 30.0 + 10.0 * 0.75;
    EXPECT_EQ(job.jobCost(), toCurrency(jobCost * 100));
    EXPECT_EQ(r.price, std::trunc(total * 0.95 + 10.0));  // 513.2276... keeps no cents
    EXPECT_EQ(r.price, 513.0);
}

// Rush now covers the 166 as well, which adds 16.6 x 0.95 = 15.77 to the price. Truncation matters
// here: rounding would give 529.
TEST_F(OffsetJobTest, RushOnMiscCharges) {
    prod.set_rushOnMisc(1);
    const PriceResult r = calcOffsetJob(ctx, 1000);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.price, std::trunc((kProduction + kMisc) * 1.1 * 0.95 + 10.0));  // 528.99... gives 528
    EXPECT_EQ(r.price, 528.0);
}

// The factor of 1.5 turns the 4 in the make-ready formula into 6. The 350 sheets make 700
// impressions, and the two direct plates add 3 minutes each to the plate time.
TEST_F(OffsetJobTest, RerunDirectPlatesAndDifficulty) {
    job.set_rerun(1);
    job.set_fileType(5);  // a prepared file: direct plates imaged from it
    job.set_directPlates(1, 2);
    job.set_difficultyFactor(1, 1.5f);
    const PriceResult r = calcOffsetJob(ctx, 1000);
    ASSERT_TRUE(r.ok);
    // 275 + 10 x (4 + 2 + 1 + 0.5) = 350
    EXPECT_EQ(job.pressSheets(1), 350);
    EXPECT_NEAR(time.plates(), 0.4 + 3.0 / 60 * 2, 1e-12);
    EXPECT_NEAR(cost.plates(), ((0.4 + 0.1) * 60 + 16 + 14) * 1.25, 1e-9);
    const double run = 700 / 5000.0 * 1.4;  // grows by 40 %
    const double makeReady = 0.5 + 0.5 + 2500 / 30000.0 * 6 + 0.1;
    EXPECT_NEAR(time.press(), makeReady + run * (1 - run * 10 / 800), 1e-12);
    for (int slot : {7, 8, 9}) {
        EXPECT_EQ(time.slot(slot), 0.0);
        EXPECT_EQ(cost.slot(slot), 0.0);
    }
}

TEST_F(OffsetJobTest, SlidingDiscountStopsAtItsMaximum) {
    // 13 x 10 / 800 would be a discount of 16.25 %, so the limit of 10 % applies and 11.7 run
    // hours remain.
    prod.set_IPH(0, 50);  // 650 impressions: 13 run hours
    prod.set_boxRate(0.0);
    ASSERT_TRUE(calcOffsetJob(ctx, 1000).ok);
    EXPECT_NEAR(time.press(), kMakeReady + 13.0 * 0.9, 1e-9);
    EXPECT_EQ(time.box(), 0.0);  // no boxing labour, the boxes still cost
    EXPECT_NEAR(cost.box(), 15 / 1000.0 * 325 * 1.25, 1e-12);
}

// The first calculation fills the slots and outputs that the second must empty. A job without a
// press is not a failure: it succeeds with a price of 0.
TEST_F(OffsetJobTest, NoPressClearsWhatThePreviousJobLeft) {
    ASSERT_TRUE(calcOffsetJob(ctx, 1000).ok);
    job.set_press(1, 0);
    const PriceResult r = calcOffsetJob(ctx, 1000);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.price, 0.0);
    for (int slot = 0; slot < rateRec::kSlots; ++slot) {
        EXPECT_EQ(time.slot(slot), 0.0) << slot;
        EXPECT_EQ(cost.slot(slot), 0.0) << slot;
    }
    EXPECT_EQ(job.jobCost(), Currency());
    EXPECT_EQ(out.miscPrice0, 0.0);
    EXPECT_EQ(out.miscPrice3, 0.0);
    EXPECT_EQ(out.qtyChargeNow, 0.0);
    EXPECT_EQ(out.inkCost, 0.0);
}

// Each standard is put right before the next is spoiled, so every failure has one cause. A markup
// of 100 % would divide by 1 - 1.
TEST_F(OffsetJobTest, StandardsThatWouldDivideByZeroAreReported) {
    prod.set_IPH(0, 0);
    PriceResult r = calcOffsetJob(ctx, 1000);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.failure.find("impressions per hour"), std::string::npos);

    prod.set_IPH(0, 5000);
    prod.set_markup(100.0f);
    r = calcOffsetJob(ctx, 1000);
    EXPECT_FALSE(r.ok);

    prod.set_markup(20.0f);
    job.set_numberUp(1, 0);
    r = calcOffsetJob(ctx, 1000);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, "You must have at least 1 item per pressheet!");
}

TEST_F(OffsetJobTest, QuantityZeroPaysMakeReadyAndFixedCharges) {
    const PriceResult r = calcOffsetJob(ctx, 0);
    ASSERT_TRUE(r.ok);
    // Only the make-ready sheets, 10 x 5, are left.
    EXPECT_EQ(job.pressSheets(1), 50);
    EXPECT_GT(r.price, 0.0);
}

TEST_F(OffsetJobTest, SpoilageOfPassesAndFolds) {
    struct Case { int parallel; int rightAngle; std::int32_t sheets; };
    // 1000 x (100 + 5 + 3 + folds) / 400 + 10 x 5 make-ready
    prod.set_rafoldIPH(2000.0);
    // No folds: 1000 x 108 / 400 + 50 = 320. One fold adds 2 to the 108 and three add 4, giving
    // 325 and 330. In the last case -1 cancels the parallel fold, so nothing is added. Both counts
    // are set on every pass because the job is reused.
    for (const Case& c : {Case{0, 0, 320}, Case{1, 0, 325}, Case{2, 1, 330}, Case{1, -1, 320}}) {
        job.set_parallelFolds(1, static_cast<std::int8_t>(c.parallel));
        job.set_rightAngleFolds(1, static_cast<std::int8_t>(c.rightAngle));
        const PriceResult r = calcOffsetJob(ctx, 1000);
        ASSERT_TRUE(r.ok) << r.failure;
        EXPECT_EQ(job.pressSheets(1), c.sheets) << c.parallel << " " << c.rightAngle;
    }
}

// The larger quantities must not leave their sheets or curQty behind; price(1) equals the figure
// of the direct calculation.
TEST_F(OffsetJobTest, RefreshLeavesQuantityOne) {
    job.set_quantity(2, 500);
    job.set_quantity(4, 5000);
    job.set_quantity(5, 10000);
    ASSERT_TRUE(refreshJobPrices(ctx));
    EXPECT_EQ(job.price(1), money(513.0));
    EXPECT_EQ(job.pressSheets(1), 325);
    EXPECT_EQ(module->curQty, 1000);
    EXPECT_TRUE(notifier.failures.empty());
}

} // namespace
} // namespace kb::test
