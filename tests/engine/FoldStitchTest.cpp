/*
 * Checks how calcFoldStitch turns a job's folds and hole punching into hours and charges in the
 * time and cost records. The fixture describes a sheet-fed job with folder standards; a test then
 * changes fold counts, job type or rates and often calls again on the same records, so a later
 * call must also replace what the earlier one left. The last argument multiplies the cost but not
 * the hours.
 */
#include "engine/FoldStitch.h"

#include <limits>

#include "EngineFixture.h"

namespace kb::test {
namespace {

class FoldStitch : public EngineTest {
protected:
    void SetUp() override {
        setJobType("O");
        r.job.set_parts(10);
        r.prod.set_foldSetup(30);
        r.prod.set_foldPlate(5);
        r.prod.set_foldIPH(10000);
        r.prod.set_rafoldIPH(4000);
        r.prod.set_foldRate(50);
    }
    void folds(int parallel, int rightAngle) {
        r.job.set_parallelFolds(1, static_cast<std::int8_t>(parallel));
        r.job.set_rightAngleFolds(1, static_cast<std::int8_t>(rightAngle));
    }
};

TEST_F(FoldStitch, OfflineWorkedExamples) {
    folds(2, 0);
    calcFoldStitch(ctx, 5000, 1.25);
    // Setup of 30 minutes, two plates at 5 minutes and 5000 / 10000 running make 1.1667 hours; at
    // 50 an hour times 1.25 that is 72.92.
    EXPECT_NEAR(r.time.fold(), 0.5 + 2 * 5 / 60.0 + 0.5, 1e-12);
    EXPECT_NEAR(r.cost.fold(), 72.916666666, 1e-6);
    folds(2, 1);
    calcFoldStitch(ctx, 5000, 1.25);
    // One right-angle fold puts the whole run at the slower speed: 0.5 setup, 0.25 for three
    // plates and 5000 / 4000 = 1.25 running.
    EXPECT_NEAR(r.time.fold(), 2.0, 1e-12);
    EXPECT_NEAR(r.cost.fold(), 125.0, 1e-9);
}

// Parts are scaled by ten: 25 parts make 4000 pieces run as 10000, one hour at the folder's speed.
TEST_F(FoldStitch, PartsCountInTheRunningTime) {
    folds(1, 0);
    r.job.set_parts(25);
    r.prod.set_foldSetup(0);
    r.prod.set_foldPlate(0);
    calcFoldStitch(ctx, 4000, 1.0);
    EXPECT_DOUBLE_EQ(r.time.fold(), 1.0);
}

TEST_F(FoldStitch, MinimumFoldCharge) {
    folds(1, 0);
    r.prod.set_foldSetup(0);
    r.prod.set_foldPlate(0);
    r.prod.set_foldRate(30);
    r.prod.set_foldIPH(1000);
    r.dig.set_minFold(15000);  // 30.00
    calcFoldStitch(ctx, 1000, 1.0);
    EXPECT_DOUBLE_EQ(r.cost.fold(), 30.0);  // exactly the minimum: computed amount stands
    calcFoldStitch(ctx, 999, 1.0);
    EXPECT_DOUBLE_EQ(r.cost.fold(), 30.0);  // below: raised
    EXPECT_DOUBLE_EQ(r.time.fold(), 0.999);
    calcFoldStitch(ctx, 0, 1.0);  // quantity 0: setup and plates only, held at the minimum
    EXPECT_DOUBLE_EQ(r.time.fold(), 0.0);
    EXPECT_DOUBLE_EQ(r.cost.fold(), 30.0);
    folds(0, 0);
    calcFoldStitch(ctx, 999, 1.0);  // no folds: no minimum
    EXPECT_EQ(r.cost.fold(), 0.0);
    EXPECT_EQ(r.time.fold(), 0.0);
}

TEST_F(FoldStitch, OnlineOnADigitalJob) {
    setJobType("D");
    folds(1, 0);
    r.job.set_onlineFold(1);
    r.job.set_pressSheets(1, 1250);
    r.dig.set_foldSetup(5000);
    r.dig.set_foldPerSht(50);
    r.time.set_fold(7);
    calcFoldStitch(ctx, 5000, 1.25);
    // Setup of 10.00 plus 1250 press sheets at 0.01 is 22.50, times 1.25.
    EXPECT_DOUBLE_EQ(r.cost.fold(), 28.125);
    EXPECT_EQ(r.time.fold(), 0.0);
    r.dig.set_minFold(15000);
    calcFoldStitch(ctx, 5000, 1.25);
    // The minimum is held against the marked-up 28.125 and is not itself multiplied, which would
    // give 37.50.
    EXPECT_DOUBLE_EQ(r.cost.fold(), 30.0);
    EXPECT_EQ(r.time.fold(), 0.0);
}

TEST_F(FoldStitch, OnlineFlagOnASheetFedJobFoldsOffline) {
    folds(2, 0);
    r.job.set_onlineFold(1);
    r.time.set_fold(99);
    r.cost.set_fold(99);
    calcFoldStitch(ctx, 5000, 1.25);
    EXPECT_NEAR(r.time.fold(), 0.5 + 2 * 5 / 60.0 + 0.5, 1e-12);
    EXPECT_NEAR(r.cost.fold(), 72.916666666, 1e-6);
}

TEST_F(FoldStitch, HolePunching) {
    setJobType("D");
    r.job.set_pressSheets(1, 1250);
    r.dig.set_punchSetup(2500);
    r.dig.set_punchPerSet(125);
    r.job.set_holePunch(1);
    calcFoldStitch(ctx, 5000, 1.25);
    // Setup of 5.00 plus 1250 sheets at 0.025 is 36.25, times 1.25.
    EXPECT_DOUBLE_EQ(r.cost.stitch(), 45.3125);
    EXPECT_EQ(r.cost.fold(), 0.0);
    r.job.set_holePunch(0);
    calcFoldStitch(ctx, 5000, 1.25);
    EXPECT_EQ(r.cost.stitch(), 0.0);
}

TEST_F(FoldStitch, ZeroFolderSpeedIsRefusedNotInfinite) {
    folds(1, 0);
    r.prod.set_foldIPH(0);
    EXPECT_THROW(calcFoldStitch(ctx, 5000, 1.25), PricingError);
    folds(0, 1);
    r.prod.set_foldIPH(10000);
    r.prod.set_rafoldIPH(0);
    EXPECT_THROW(calcFoldStitch(ctx, 5000, 1.25), PricingError);
    EXPECT_NO_THROW(calcFoldStitch(ctx, 0, 1.25));  // nothing to run
    // Setup and plate time remain at quantity 0, so an infinite factor would still make the charge
    // infinite.
    EXPECT_THROW(calcFoldStitch(ctx, 0, std::numeric_limits<double>::infinity()), PricingError);
}

} // namespace
} // namespace kb::test
