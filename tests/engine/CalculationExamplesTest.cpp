// The worked examples of the single calculations: proofs, paper brackets,
// ink, click cost, hourly rate, RIP, sheet choice, press sheets, copy press
// time and the digital totals.

#include <cmath>

#include "JobFixture.h"
#include "engine/digital/ClickCost.h"
#include "engine/digital/CopyPressTime.h"
#include "engine/digital/DigitalJob.h"
#include "engine/digital/DigitalRunCost.h"
#include "engine/digital/DigitalSheet.h"
#include "engine/DigitalTotals.h"
#include "engine/offset/InkCost.h"
#include "engine/offset/PaperPrice.h"
#include "engine/Proofs.h"
#include "engine/digital/RipCharges.h"
#include "engine/Trimming.h"

namespace kb::test {
namespace {

// ---------------------------------------------------------------- proofs

struct ProofsTest : JobFixture {
    // Two proofs of kind 2 over the three pages given to calcProofs take 2 * (10 + 2 * 3) = 32
    // minutes. At 60.0 an hour that is 32.00, plus 0.5 * 2 * 3 = 3.00 of material. The markup is a
    // share of the selling price, so 35.00 becomes 35 / 0.8 = 43.75.
    ProofsTest() {
        prod.set_markup(20.0f);
        prod.set_prePressRate(60.0);
        prod.set_prevTimepf(0, 10.0);
        prod.set_pMin(0, 2.0f);
        prod.set_pMat(0, 0.5);
        prod.set_ps1Tim(0, 15.0);
        prod.set_ps1Mat(0, 8.0);
        job.set_proofKind(0, 2);
        job.set_proofQty(0, 2);
    }
};

TEST_F(ProofsTest, DtpProofChargesPreviewAndPages) {
    // The 99.0 values must vanish: calcProofs replaces the proof time and cost, so it can be run
    // again on the same records without adding up.
    time.set_proofs(99.0);
    cost.set_proofs(99.0);
    calcProofs(ctx, 3);
    EXPECT_NEAR(time.proofs(), 32.0 / 60.0, 1e-12);
    EXPECT_NEAR(cost.proofs(), 43.75, 1e-9);
}

// The second proof slot comes on top of the first one's 32 minutes and 43.75. Its 0.35 h is 21
// minutes, 6 more than the 15 of ps1Tim, and it raises the cost by 44.25.
TEST_F(ProofsTest, PrePressProofAddsFlatExposureAndSizeFactor) {
    job.set_proofKind(1, 6);
    job.set_proofQty(1, 1);
    job.set_proofSize(1, 4);  // Tabloid
    job.set_metalPlates(1, 4);
    calcProofs(ctx, 3);
    EXPECT_NEAR(time.proofs(), 32.0 / 60.0 + 0.35, 1e-12);
    EXPECT_NEAR(cost.proofs(), 88.0, 1e-9);
}

TEST_F(ProofsTest, KindsThatAreNoProofCostNothing) {
    for (int kind : {0, 1, 10, -3}) {
        job.set_proofKind(0, static_cast<std::int8_t>(kind));
        // A stale cost is planted before each call, so a calculation that merely skipped the
        // unknown kind would leave 5.0 behind and fail.
        cost.set_proofs(5.0);
        calcProofs(ctx, 3);
        EXPECT_EQ(cost.proofs(), 0.0) << kind;
        EXPECT_EQ(time.proofs(), 0.0) << kind;
    }
    EXPECT_EQ(proofSizeFactor(0), 1.0);
    EXPECT_EQ(proofSizeFactor(6), 10.0);
}

// ---------------------------------------------------------------- paper

struct PaperCase {
    // The break is tested in parent sheets, not press sheets: with four out of a parent, 1000
    // press sheets need 250 parents and 1001 need 251.
    std::int32_t pressSheets;
    float paperMarkup;
    double brokenPackage;
    double expectedSell;
};

struct PaperPriceTest : JobFixture, ::testing::WithParamInterface<PaperCase> {};

// The bracket prices are per thousand parents, so 80.00 at four out is 20.00 per thousand press
// sheets. A broken package of 50 adds 50 sheets: 1050 * 20 / 1000 = 21.00, and the 20 % markup
// divides by 0.8 to give 26.25. A quantity equal to qtyForBracket2 still takes the first bracket.
TEST_P(PaperPriceTest, BracketAtTheBreak) {
    const PaperCase& c = GetParam();
    job.set_jobType("O");
    job.set_numberOut(1, 4.0f);
    job.set_qtyForBracket2(1, 250);
    job.set_bracket1Price(1, money(80.0));
    job.set_bracket2Price(1, money(40.0));
    job.set_pressSheets(1, c.pressSheets);
    job.set_paperSell(2, money(3.0));
    prod.set_paperMarkup(c.paperMarkup);
    prod.set_brknPak(c.brokenPackage);
    calcPaperPrice(ctx, true);
    EXPECT_EQ(job.paperSell(1), money(c.expectedSell));
    EXPECT_EQ(job.paperSell(2), money(3.0));  // only the quantity being priced
}

INSTANTIATE_TEST_SUITE_P(
    Brackets, PaperPriceTest,
    ::testing::Values(PaperCase{1000, 20.0f, 50.0, 1.25 * (1050 * 20.0 / 1000)},  // 250 parents: bracket 1, 26.25
                      PaperCase{1000, 0.0f, 50.0, 21.0},
                      PaperCase{1001, 20.0f, 0.0, 1.25 * (1001 * 10.0 / 1000)},  // 251 parents: bracket 2
                      PaperCase{0, 0.0f, 50.0, 50 * 20.0 / 1000}));              // the surcharge alone

// The 400 press sheets cost 400 * (60 / 2) / 1000 = 12.00. The broken package is not charged on
// this job type; with it the price would be 13.50. calcTrimming puts the cutting charge into
// paperAmount, so it has to run before the paper price is added there.
TEST_F(JobFixture, MiscJobPaperAddsOntoItsCuttingCharge) {
    job.set_jobType("M");
    job.set_numberOut(1, 2.0f);
    job.set_qtyForBracket2(1, 500);
    job.set_bracket1Price(1, money(60.0));
    job.set_pressSheets(2, 400);
    job.set_paperAmount(2, 12.5);
    prod.set_brknPak(50.0);
    calcPaperPrice(ctx, false);
    EXPECT_EQ(job.paperSell(2), money(12.0));
    EXPECT_DOUBLE_EQ(job.paperAmount(2), 24.5);
}

// A number out of zero would be a divisor here. The price is set to zero instead, which also
// clears the 9.00 left from an earlier calculation.
TEST_F(JobFixture, PaperThatDoesNotFitItsParentSheetHasNoPrice) {
    job.set_jobType("O");
    job.set_numberOut(1, 0.0f);
    job.set_pressSheets(1, 500);
    job.set_bracket1Price(1, money(80.0));
    job.set_paperSell(1, money(9.0));
    calcPaperPrice(ctx, true);
    EXPECT_EQ(job.paperSell(1), Currency());
}

// ---------------------------------------------------------------- ink

struct InkTest : JobFixture {
    // The ink cost of 5.0 buys a thousand letter-size sides at 10 % coverage. Here 1000 sheets * 4
    // up * 2 sides = 8000 sides, which makes 40.00; a 20 % markup gives 40 / 0.8 = 50.00.
    InkTest() {
        prod.set_inkCost(0, 5.0);
        module->extraStds.set_inkCovPercent(0, 10.0);
        job.set_pressSheets(1, 1000);
        job.set_numberUp(1, 4);
        job.set_finishedWidth(8.5f);
        job.set_finishedLength(11.0f);
        job.set_inkSides(1, "4/4");
        job.set_coverage(1, 1);
    }
};

TEST_F(InkTest, AreaMethodInInchesAndMillimetres) {
    calcInkCost(ctx);
    EXPECT_NEAR(out.inkCost, 40.0, 1e-9);
    prod.set_markup(20.0f);
    calcInkCost(ctx);
    EXPECT_NEAR(out.inkCost, 50.0, 1e-9);

    prod.set_markup(0.0f);
    // In millimetres the reference page is A4, not a converted letter page: 210 x 297 again gives
    // exactly 40.00, where measuring it against 8.5 x 11 inches would give about 41.36.
    module->unitMode = 2;
    job.set_finishedWidth(210.0f);
    job.set_finishedLength(297.0f);
    calcInkCost(ctx);
    EXPECT_NEAR(out.inkCost, 40.0, 1e-9);
}

// Coverage 0 means nothing was chosen. The area method uses the first entry and writes 1 back into
// the job. At 50 % instead of 10 % the cost is five times 40.00.
TEST_F(InkTest, AreaMethodTakesTheFirstEntryWhenNoneIsChosen) {
    job.set_coverage(1, 0);
    module->extraStds.set_inkCovPercent(0, 50.0);
    calcInkCost(ctx);
    EXPECT_NEAR(out.inkCost, 200.0, 1e-9);
    EXPECT_EQ(job.coverage(1), 1);
}

// Two sides need a non-zero count on both halves of the text. A missing half, a missing slash or
// an empty text counts as one side, so a job is never priced with no printed side.
TEST_F(InkTest, PrintedSides) {
    struct Case { const char* text; int sides; };
    for (const Case& c : {Case{"4/0", 1}, Case{"0/4", 1}, Case{"1/1", 2}, Case{"4/4", 2}, Case{"4", 1},
                          Case{"/4", 1}, Case{"4/", 1}, Case{"", 1}}) {
        EXPECT_EQ(inkSidesCount(c.text), c.sides) << c.text;
    }
    job.set_inkSides(1, "4/0");
    job.set_workAndTurn(1);
    calcInkCost(ctx);
    EXPECT_NEAR(out.inkCost, 40.0, 1e-9);  // work-and-turn prints both sides
}

TEST_F(InkTest, OldMethodByImpressions) {
    prod.set_oldInk(1.0f);
    prod.set_inkPerImp(3.0);
    job.set_nonBlackInks(1, 2);
    job.set_passes(1, 2);
    job.set_coverage(1, 3);
    calcInkCost(ctx);
    EXPECT_NEAR(out.inkCost, 80.0, 1e-9);
    job.set_coverage(1, 0);
    calcInkCost(ctx);
    EXPECT_NEAR(out.inkCost, 16.0, 1e-9);
    EXPECT_EQ(job.coverage(1), 0);  // the old method leaves the choice as it was
}

// ---------------------------------------------------------------- click cost

struct ClickTest : JobFixture {
    // The digital standards are scaled integers with a scale that depends on the field: sizes,
    // money and percentages divide by 500, so 4250 is 8.5 in, 2500 is 5.00 and 20000 is 40 %. The
    // click and toner charges come to 0.07 a click, and the discount is 10 % when the slide of
    // 10000 clicks is reached.
    ClickTest() {
        job.set_printer(1);
        job.set_inkMode(1);
        job.set_coverage(1, 1);
        job.set_noRip(1);
        job.set_pressSheets(1, 1000);
        dig.set_stdWidth(1, 4250);
        dig.set_stdLength(1, 5500);
        dig.set_cpcBW(1, 250);
        dig.set_toner(1, 1000);
        dig.set_basicSetup(1, 2500);
        dig.set_dMarkup(20000);
        dig.set_prodDisc(1, 500);
        dig.set_clickSlide(1, 10000);
    }
    // The last argument is the number of clicks before any doubling for a large sheet; the tests
    // that need no clicks call calcClickCost directly.
    double price() { return calcClickCost(ctx, 1, 1, 1, 2, 1, 1000); }
};

// The run costs 5 + 0.07 * 1000 = 75.00. The discount is 0.1 * 1000 / 10000 = 0.01, and in this
// mode it multiplies the price: 75 * 0.99 / 0.6 = 123.75.
TEST_F(ClickTest, OldMode) {
    EXPECT_NEAR(price(), 123.75, 1e-9);
    EXPECT_NEAR(out.digRunCost, 75.0, 1e-9);
    EXPECT_NEAR(out.clickDiscountFactor, 0.99, 1e-12);
    EXPECT_EQ(out.totalClicks, 1000);
    EXPECT_EQ(out.pressPaperSell, 0.0);
}

// In the new mode the discount changes the margin instead of the price: the divisor is 1 - 0.4 +
// 0.01 = 0.61. With 1000 clicks already past the hinge of 500, no bump applies.
TEST_F(ClickTest, NewModeWithAndWithoutTheLowQuantityBump) {
    dig.set_newCpcMode(1);
    dig.set_lowQtyHinge(1, 500);
    EXPECT_NEAR(price(), 75.0 / 0.61, 1e-9);
    EXPECT_EQ(out.lowQtyBump, 0.0);
    EXPECT_NEAR(out.bwClickDisc, 0.01, 1e-12);

    // Below the hinge the increase shrinks in proportion to the clicks: 0.2 * (1 - 1000 / 2000) =
    // 0.1, so the divisor falls from 0.61 to 0.51.
    dig.set_lowQtyHinge(1, 2000);
    dig.set_lqMaxIncrease(1, 1000);
    EXPECT_NEAR(price(), 75.0 / 0.51, 1e-9);
    EXPECT_NEAR(out.lowQtyBump, 0.1, 1e-12);
    EXPECT_NEAR(out.paperSlideDisc, 0.01, 1e-12);
}

// Each large sheet counts as two clicks, so the run is 5 + 0.14 * 1000 = 145.00. The slide sees
// the doubled 2000 clicks and the discount becomes 0.02, which gives about 236.83.
TEST_F(ClickTest, LargeSheetDoublesThePricePerClick) {
    dig.set_stdWidth(1, 4505);  // 9.01 in
    dig.set_tabloid2Clicks(1, 1);
    EXPECT_NEAR(price(), (5.0 + 0.14 * 1000) * (1 - 0.1 * 2000 / 10000) / 0.6, 1e-9);
    EXPECT_EQ(out.totalClicks, 2000);
    dig.set_stdWidth(1, 4500);  // exactly 9 in is not large
    EXPECT_NEAR(price(), 123.75, 1e-9);
}

// A slide of zero would be a divisor, so it means no discount. What remains is the setup alone, 5
// / 0.6 = 8.33.
TEST_F(ClickTest, NoClicksAndNoSlideGiveNoDiscount) {
    dig.set_clickSlide(1, 0);
    EXPECT_EQ(calcClickCost(ctx, 1, 1, 1, 2, 1, 0), 5.0 / 0.6);
    EXPECT_EQ(out.clickDiscountFactor, 1.0);
}

// At no clicks the full bump applies and the divisor would be 0.6 - 1 = -0.4. Dividing by it would
// give a negative price, so the calculation throws.
TEST_F(ClickTest, AMarkupThatLeavesNoMarginIsRefused) {
    dig.set_newCpcMode(1);
    dig.set_lowQtyHinge(1, 2000);
    dig.set_lqMaxIncrease(1, 5000);  // a bump of 100 % at no clicks
    EXPECT_THROW(calcClickCost(ctx, 1, 1, 1, 2, 1, 0), PricingError);
}

// ---------------------------------------------------------------- hourly rate

struct HourlyTest : JobFixture {
    // Here the press is charged by the hour: 50 a minute is 3000 an hour, at 60.00 an hour. Each
    // black click adds 0.015 for the click charge and toner, paper costs 20.00 per thousand with
    // its own 25 % markup, and the discount slides over two hours instead of over clicks.
    HourlyTest() {
        job.set_printer(1);
        job.set_inkMode(1);
        job.set_coverage(1, 1);
        job.set_noRip(1);
        job.set_pressSheets(1, 1000);
        dig.set_stdWidth(1, 4250);
        dig.set_stdLength(1, 5500);
        dig.set_cpmBwLetter(1, 50);
        dig.set_bhrHourly(1, 30000);
        dig.set_bhrCpc(1, 50);
        dig.set_toner(1, 250);
        dig.set_basicSetup(1, 2500);
        dig.set_prodDisc(1, 500);
        dig.set_slideHr(1, 100);
        dig.set_dMarkup(20000);
        dig.set_stdPaperPrice(1, 10000);
        dig.set_dPaperMarkup(12500);
    }
};

// The run takes 1000 / 3000 = 1/3 h, so the press side is 5 + 15 + 20 = 40.00. digRunCost also
// includes the 20.00 of paper, but paper and press are marked up separately, by 0.75 and 0.6.
TEST_F(HourlyTest, BlackAndWhiteRun) {
    const double price = calcDigitalRunCost(ctx, 1, 1, 1, 2, 1, 1000);
    const double factor = 1 - 0.1 * (1.0 / 3) / 2;
    EXPECT_NEAR(out.clickDiscountFactor, factor, 1e-12);
    EXPECT_NEAR(out.digRunCost, 60.0, 1e-9);
    EXPECT_NEAR(out.pressPaperSell, 20 * factor * 1000 / 1000 / 0.75, 1e-9);
    EXPECT_NEAR(price, factor * 40 / 0.6 + 20 * factor / 0.75, 1e-9);  // 91.7777...
    EXPECT_EQ(out.totalClicks, 1000);
}

// Of the 1000 clicks, 500 run in colour at 3600 an hour and 500 in black at 3000. The colour
// clicks cost 0.04 each, or 20.00, and the black ones 0.015, or 7.50. Paper is subtracted so that
// the press part is checked on its own.
TEST_F(HourlyTest, FourOverOneRunsHalfInColour) {
    job.set_inkMode(4);
    job.set_pressSheets(1, 500);
    dig.set_cpmClrLetter(1, 60);
    dig.set_toner(7, 1500);
    const double price = calcDigitalRunCost(ctx, 1, 2, 2, 2, 1, 1000);
    const double hours = 1000.0 / 7200 + 1000.0 / 6000;
    const double factor = 1 - 0.1 * hours / 2;
    EXPECT_NEAR(price - out.pressPaperSell, factor * (5 + 20 + 7.5 + hours * 60) / 0.6, 1e-9);  // 83.4278
}

// Speed and slide are both divisors. A speed of zero adds no hours and a slide of zero leaves the
// factor at 1, so the setup is still charged.
TEST_F(HourlyTest, NoSpeedNoHoursAndNoSlideNoDiscount) {
    dig.set_cpmBwLetter(1, 0);
    dig.set_slideHr(1, 0);
    job.set_pressSheets(1, 0);
    EXPECT_NEAR(calcDigitalRunCost(ctx, 1, 1, 1, 2, 1, 0), 5.0 / 0.6, 1e-12);
    EXPECT_EQ(out.clickDiscountFactor, 1.0);
    EXPECT_EQ(out.pressPaperSell, 0.0);
}

// ---------------------------------------------------------------- RIP

TEST_F(JobFixture, RipChargesByPageAndJob) {
    // File pages are the total less the hard copies: 30 * 0.05 + 10 * 0.10 + 15.00 per job =
    // 17.50. The job charge applies only when there are file pages, so 10 of 10 hard copies cost
    // just 1.00.
    dig.set_ripPerPageHard(2, 500);
    dig.set_ripPerPageFile(2, 250);
    dig.set_ripPerJob(2, 7500);
    struct Case { std::int32_t total; std::int32_t hard; bool noRip; double expected; };
    for (const Case& c : {Case{40, 10, false, 17.5}, Case{10, 10, false, 1.0}, Case{40, 0, false, 17.0},
                          Case{0, 0, false, 0.0}, Case{1, 0, false, 15.05}, Case{40, 10, true, 0.0},
                          // more hard-copy originals than pages: no file pages, never a credit
                          Case{40, 50, false, 5.0}}) {
        job.set_originals(c.hard);
        job.set_noRip(c.noRip ? 1 : 0);
        EXPECT_NEAR(calcRipCharges(ctx, c.total, 2), c.expected, 1e-12) << c.total << " " << c.hard;
    }
}

// ---------------------------------------------------------------- sheet choice

struct SheetChoiceCase {
    double gripper;
    double length;
    int expected;
};

struct SheetChoiceTest : JobFixture, ::testing::WithParamInterface<SheetChoiceCase> {
    SheetChoiceTest() {
        const double sizes[6][2] = {{12, 18}, {8.5, 11}, {11, 17}, {13, 19}, {8.5, 14}, {0, 0}};
        for (int s = 1; s <= 6; ++s) {
            dig.set_stdWidth(s, x(sizes[s - 1][0], 500));
            dig.set_stdLength(s, x(sizes[s - 1][1], 500));
        }
    }
};

// The sheet's shorter side is compared with the width and its longer side with the length, so 12 x
// 8.5 fits the 8.5 x 14 size. The 12.001 case still takes size 1, which shows a small tolerance,
// and 0 means that no size holds the sheet.
TEST_P(SheetChoiceTest, NarrowestSizeThatHolds) {
    job.set_pressGripper(1, GetParam().gripper);
    job.set_pressLength(1, GetParam().length);
    EXPECT_EQ(calcDigitalSheetChoice(ctx), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SheetChoiceTest,
                         ::testing::Values(SheetChoiceCase{12, 8.5, 5}, SheetChoiceCase{9, 12, 3},
                                           SheetChoiceCase{12, 9, 3}, SheetChoiceCase{14, 20, 0},
                                           SheetChoiceCase{12.001, 18, 1}, SheetChoiceCase{8.5, 11, 2}));

// On equal sizes the lower number wins. The standard sizes themselves are not turned: 18 x 12
// compares its length of 12 with the long side of 18 and fails.
TEST_F(SheetChoiceTest, SameSizeTwiceAndTurnedSizes) {
    dig.set_stdWidth(4, 4250);
    dig.set_stdLength(4, 5500);  // size 4 now equals size 2
    dig.set_stdWidth(1, 9000);
    dig.set_stdLength(1, 6000);  // 18 x 12 holds no 12 x 18 sheet
    job.set_pressGripper(1, 8.0);
    job.set_pressLength(1, 10.0);
    EXPECT_EQ(calcDigitalSheetChoice(ctx), 2);
    job.set_pressGripper(1, 12.0);
    job.set_pressLength(1, 18.0);
    EXPECT_EQ(calcDigitalSheetChoice(ctx), 0);
}

// A choice of 0 becomes a failed result with price zero and a message, not an exception that
// reaches the caller. Code that reads the job after a refusal must expect the new press sheet
// count.
TEST_F(SheetChoiceTest, OversizeSheetIsRefusedWithTheMessage) {
    job.set_jobType("D");
    job.set_printer(1);
    job.set_pressGripper(1, 14.0);
    job.set_pressLength(1, 20.0);
    job.set_quantity(1, 1000);
    const PriceResult r = calcDigitalJob(ctx, 1000);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.price, 0.0);
    EXPECT_EQ(r.failure, "The sheet is larger than any standard size!");
    EXPECT_EQ(r.failureTitle, "Important");
    EXPECT_EQ(job.pressSheets(1), 1000);  // the press sheets are stored all the same
}

// ---------------------------------------------------------------- press sheets

struct PressSheetCase {
    // Parts are held in tenths: 10 is one part and 25 is two and a half, so 1000 copies at 4 up
    // need 1000 * 2.5 / 4 = 625 sheets.
    std::int32_t quantity;
    std::int32_t parts;
    std::int16_t numberUp;
    int parallel;
    int rightAngle;
    int proofKind;
    std::int32_t expected;
};

struct PressSheetTest : JobFixture, ::testing::WithParamInterface<PressSheetCase> {};

// A part sheet rounds up, 250.25 to 251, but a tiny rest such as 100.05 is dropped. One fold adds
// 3 %, 257.5 to 258, while two parallel folds with a right-angle one add 6 %, not 9 %. Five proofs
// of kind 6 are printed on the press and take 5 / 4 sheets more, giving 252; kind 2 adds none.
TEST_P(PressSheetTest, FoldSpoilageAndRunProofs) {
    const PressSheetCase& c = GetParam();
    prod.set_wasteFold(3.0f);
    job.set_parts(c.parts);
    job.set_numberUp(1, c.numberUp);
    job.set_parallelFolds(1, static_cast<std::int8_t>(c.parallel));
    job.set_rightAngleFolds(1, static_cast<std::int8_t>(c.rightAngle));
    job.set_proofKind(0, static_cast<std::int8_t>(c.proofKind));
    job.set_proofQty(0, 5);
    calcDigitalPressSheets(ctx, c.quantity);
    EXPECT_EQ(job.pressSheets(1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, PressSheetTest,
                         ::testing::Values(PressSheetCase{1000, 10, 4, 0, 0, 1, 250},
                                           PressSheetCase{1001, 10, 4, 0, 0, 1, 251},
                                           PressSheetCase{2001, 10, 20, 0, 0, 1, 100},
                                           PressSheetCase{1000, 25, 4, 0, 0, 1, 625},
                                           PressSheetCase{1000, 10, 4, 1, 0, 1, 258},
                                           PressSheetCase{1000, 10, 4, 2, 1, 1, 265},
                                           PressSheetCase{1000, 10, 4, 0, 0, 6, 252},
                                           PressSheetCase{1000, 10, 4, 0, 0, 2, 250},
                                           PressSheetCase{0, 10, 4, 0, 0, 1, 0}));

TEST_F(JobFixture, DigitalPressSheetsRefuseANumberUpOfZero) {
    job.set_numberUp(1, 0);
    EXPECT_THROW(calcDigitalPressSheets(ctx, 100), PricingError);
}

// ---------------------------------------------------------------- copy press time

struct CopyPressTimeTest : JobFixture {
    // One copy has 10 + 10 colour sides and 20 + 4 black ones, since blank pages pass through at
    // the black speed. A hundred copies make 2000 colour sides at 3000 an hour and 2400 black ones
    // at 6000.
    CopyPressTimeTest() {
        job.set_printer(2);
        job.set_numPapers(1);
        job.set_color1sOriginals(1, 10);
        job.set_color2sOriginals(1, 10);
        job.set_bw2sOriginals(1, 20);
        job.set_blankPages(1, 4);
        dig.set_cpmClrLetter(2, 50);
        dig.set_cpmBwLetter(2, 100);
    }
};

// The difficulty divides the time and online folding then multiplies it: 1.0667 / 0.8 = 1.3333,
// and * 1.1 = 1.4667. Each call starts afresh, so neither the 7.0 nor the previous result is
// carried over.
TEST_F(CopyPressTimeTest, SpeedsDifficultyAndFolding) {
    time.set_press(7.0);
    calcCopyPressTime(ctx, 0, 100);
    EXPECT_NEAR(time.press(), 2000.0 / 3000 + 2400.0 / 6000, 1e-12);

    dig.set_ddf(4 + 1, 10000);  // difficulty 1 of printer 2 slows by 20 %
    calcCopyPressTime(ctx, 0, 100);
    EXPECT_NEAR(time.press(), (2000.0 / 3000 + 2400.0 / 6000) / 0.8, 1e-12);

    job.set_onlineFold(1);
    job.set_parallelFolds(1, 1);
    dig.set_foldFactor(2, 5000);
    calcCopyPressTime(ctx, 0, 100);
    EXPECT_NEAR(time.press(), (2000.0 / 3000 + 2400.0 / 6000) / 0.8 * 1.1, 1e-12);  // 1.4667
}

// Without a colour speed the colour sides take no time, and the black 2400 / 6000 = 0.4 h remains.
// The second argument of 1 selects the tabloid speeds.
TEST_F(CopyPressTimeTest, NoColourSpeedAndTabloidSpeeds) {
    dig.set_cpmClrLetter(2, 0);
    calcCopyPressTime(ctx, 0, 100);
    EXPECT_NEAR(time.press(), 0.4, 1e-12);
    dig.set_cpmClrTab(2, 25);
    dig.set_cpmBwTab(2, 50);
    calcCopyPressTime(ctx, 1, 100);
    EXPECT_NEAR(time.press(), 2000.0 / 1500 + 2400.0 / 3000, 1e-12);
    job.set_numPapers(0);
    calcCopyPressTime(ctx, 1, 100);
    EXPECT_EQ(time.press(), 0.0);
}

// ---------------------------------------------------------------- digital totals

struct TotalsTest : JobFixture {
    TotalsTest() {
        job.set_jobType("D");
        job.set_printer(1);
        job.set_numberUp(1, 1);
        job.set_pressSheets(1, 0);
    }
};

TEST_F(TotalsTest, DiscountAndPriceAdjustment) {
    job.set_paperSell(1, money(123.456));
    ctx.customerDiscount = 10;
    job.set_miscLineFirstPrice(8, money(5.0));
    EXPECT_DOUBLE_EQ(calcDigitalTotals(ctx, 100, 1.0), 116.11);
    job.set_miscLineFirstPrice(8, Currency());
    EXPECT_DOUBLE_EQ(calcDigitalTotals(ctx, 100, 1.0), 111.11);
    ctx.customerDiscount = 100;
    job.set_miscLineFirstPrice(8, money(-2.5));
    EXPECT_DOUBLE_EQ(calcDigitalTotals(ctx, 100, 1.0), -2.5);
}

TEST_F(TotalsTest, RushAndJobCost) {
    prod.set_markup(25.0f);
    job.set_paperSell(1, money(10.0));
    cost.set_press(100.0);
    cost.set_negs(90.0);
    job.set_deliveryCharge(money(20.0));
    job.set_miscLineFirstPrice(3, money(30.0));
    job.set_rush(10);
    out.digRunCost = 60.0;
    EXPECT_DOUBLE_EQ(calcDigitalTotals(ctx, 100, 4.0 / 3.0), 270.0);
    EXPECT_EQ(job.jobCost(), money(17000.0));
    EXPECT_EQ(out.miscPrice3, 30.0);
    EXPECT_EQ(module->curQty, 100);
    EXPECT_EQ(out.inkCost, 0.0);

    prod.set_rushOnMisc(1);
    out.digRunCost = 60.0;
    EXPECT_DOUBLE_EQ(calcDigitalTotals(ctx, 100, 4.0 / 3.0), 275.0);
}

// Quantities are numbered from 1 but their charges from 0, so quantity i has its charge in slot i
// - 1. When a quantity occurs twice the later charge wins: 1000 is at places 2 and 6 and gets
// 60.00. An unlisted quantity gets nothing.
TEST_F(TotalsTest, FixedChargeOfTheLastMatchingQuantity) {
    const std::int32_t qty[6] = {500, 1000, 2000, 5000, 500, 1000};
    for (int i = 1; i <= 6; ++i) {
        job.set_quantity(i, qty[i - 1]);
        job.set_qtyCharge(i - 1, money(10.0 * i));
    }
    EXPECT_EQ(fixedChargeOfQuantity(ctx, 1000), 60.0);
    EXPECT_EQ(fixedChargeOfQuantity(ctx, 500), 50.0);
    EXPECT_EQ(fixedChargeOfQuantity(ctx, 700), 0.0);
    EXPECT_DOUBLE_EQ(calcDigitalTotals(ctx, 1000, 1.0), 60.0);
    EXPECT_EQ(out.qtyChargeNow, 60.0);
}

// The first price covers the first thousand and the additional price each further one. For 500 the
// formula gives 35 + 5 = 40.00, so the floor of 45.00 applies; for 3000 it gives 65.00.
TEST_F(TotalsTest, FreeTextLineNeverBelowItsFirstPrice) {
    job.set_miscLineFirstPrice(3, money(45.0));
    job.set_miscLineAddlPrice(3, money(10.0));
    EXPECT_DOUBLE_EQ(calcDigitalTotals(ctx, 500, 1.0), 45.0);
    EXPECT_DOUBLE_EQ(calcDigitalTotals(ctx, 3000, 1.0), 35.0 + 30.0);
}

// ---------------------------------------------------------------- trimming

struct TrimCase {
    std::int16_t numberUp;
    std::int16_t bleedsLR;
    std::int16_t bleedsTB;
    double gripper;
    double length;
    int cuts;
};

struct TrimCutTest : JobFixture, ::testing::WithParamInterface<TrimCase> {};

// With one up and no bleeds, each side that differs from the finished size costs a cut, in
// whichever direction the piece lies. Differences of 0.01 and 0.02 count as a fit, so 8.52 x 11
// needs no cut.
TEST_P(TrimCutTest, CutsPerPressSheet) {
    const TrimCase& c = GetParam();
    job.set_jobType("O");
    job.set_numberUp(1, c.numberUp);
    job.set_bleedsLR(1, c.bleedsLR);
    job.set_bleedsTB(1, c.bleedsTB);
    job.set_pressGripper(1, c.gripper);
    job.set_pressLength(1, c.length);
    job.set_finishedWidth(8.5f);
    job.set_finishedLength(11.0f);
    calcTrimming(ctx, true);
    EXPECT_EQ(job.trimCuts(1), c.cuts);
}

INSTANTIATE_TEST_SUITE_P(Rules, TrimCutTest,
                         ::testing::Values(TrimCase{1, 0, 0, 9, 12, 2}, TrimCase{1, 0, 0, 9, 11.01, 1},
                                           TrimCase{1, 0, 0, 8.52, 11, 0}, TrimCase{1, 0, 0, 8.52, 12, 1},
                                           TrimCase{1, 0, 0, 12, 9, 2}, TrimCase{1, 0, 0, 11, 9, 1},
                                           TrimCase{1, 1, 0, 9, 12, 2}, TrimCase{1, 2, 1, 9, 12, 3},
                                           TrimCase{4, 2, 2, 20, 30, 10}, TrimCase{4, 0, 0, 20, 30, 4}));

// Paper kind 3 runs at the cover speed of 2000 an hour. A number out of 1.5 counts as 2, so
// cutting takes 2 * 1000 / 2000 = 1 h; four trim cuts take 2 h. At 40.00 an hour and a 20 % markup
// that is 50.00 and 100.00.
TEST_F(JobFixture, TrimmingTimesCostsAndMinimumCharge) {
    job.set_jobType("O");
    job.set_numberUp(1, 4);
    job.set_numberOut(1, 1.5f);
    job.set_pressSheets(1, 1000);
    job.set_paperKind(1, 3);
    prod.set_cutSheetsHr(4000);
    prod.set_CvrCutSheetsHr(2000);
    prod.set_cutRate(40.0);
    prod.set_markup(20.0f);
    dig.set_minCut(x(15.0, 500));
    calcTrimming(ctx, true);
    EXPECT_DOUBLE_EQ(time.cut(), 1.0);
    EXPECT_DOUBLE_EQ(time.trim(), 2.0);
    EXPECT_DOUBLE_EQ(cost.cut(), 50.0);
    EXPECT_DOUBLE_EQ(cost.trim(), 100.0);

    // The minimum is compared with cutting and trimming together and stored wholly as the cutting
    // cost. The trim cost is cleared so that it is not charged twice, but the hours keep their
    // real values.
    job.set_pressSheets(1, 40);  // worth 6.00 together: the minimum instead
    calcTrimming(ctx, true);
    EXPECT_DOUBLE_EQ(cost.cut(), 15.0);
    EXPECT_EQ(cost.trim(), 0.0);
    EXPECT_DOUBLE_EQ(time.trim(), 0.08);
}

// With false, quantities 1 to 5 are worked through: quantity 1 costs 2 * 100 / 1000 h * 30.00 =
// 6.00 and quantity 5 costs 30.00. A quantity without press sheets gets zero.
TEST_F(JobFixture, MiscJobPaperAmountStartsAsCuttingCharge) {
    job.set_jobType("M");
    job.set_numberOut(1, 2.0f);
    prod.set_cutSheetsHr(1000);
    prod.set_cutRate(30.0);
    for (int i = 1; i <= 5; ++i) job.set_pressSheets(i, 100 * i);
    job.set_pressSheets(3, 0);
    calcTrimming(ctx, false);
    EXPECT_EQ(job.trimCuts(1), 0);
    EXPECT_DOUBLE_EQ(job.paperAmount(1), 6.0);
    EXPECT_EQ(job.paperAmount(3), 0.0);
    EXPECT_DOUBLE_EQ(job.paperAmount(5), 30.0);
    EXPECT_DOUBLE_EQ(cost.cut(), 30.0);  // the slots hold the last quantity
}

} // namespace
} // namespace kb::test
