// Large-format jobs worked by hand, roll and sheet media, cost based and
// simplified, and what the pricing refuses instead of dividing by nothing.

#include <functional>

#include "engine/JobFixture.h"
#include "engine/JobPriceRefresh.h"
#include "engine/largeformat/LargeFormatJob.h"

namespace kb::test {
namespace {

// Every test starts from the sample roll job: pieces of 2 x 3 ft, two across the roll. Parts are
// stored in tenths, so 10 means one piece per item.
struct RollJobTest : JobFixture {
    RollJobTest() { loadSampleRollJob(); }
};

// Ten pieces at two across take 5 rows of 3 ft. On a roll pressSheets counts tenths of a foot,
// hence 150, while paperAmount is the area of the pieces alone, 10 x 6 = 60 sq ft.
TEST_F(RollJobTest, CostBasedNewCost) {
    const PriceResult r = calcLargeFormatJob(ctx, 10);
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_EQ(job.numberUp(1), 2);
    EXPECT_EQ(job.pressSheets(1), 150);  // 15 ft of roll
    EXPECT_DOUBLE_EQ(job.paperAmount(1), 60.0);
    EXPECT_EQ(job.paperSell(5), money(18.0));
    EXPECT_EQ(job.paperSell(6), money(36.0));
    EXPECT_NEAR(time.press(), 0.72, 1e-12);
    EXPECT_NEAR(cost.press(), 131.0496, 1e-9);
    EXPECT_NEAR(out.inkCost, 59.568, 1e-9);
    EXPECT_NEAR(cost.trim(), 11.9136, 1e-9);
    EXPECT_NEAR(out.miscPrice1, 38.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.price, 241.0);
}

// With lfNewCost off, paperSell(5) keeps its 18 but paperSell(6) drops from 36 to 32. The price
// falls by the same 4, from 241 to 237, so paperSell(6) is the amount that reaches it.
TEST_F(RollJobTest, CostBasedOldCostPricesTheMediumByArea) {
    prod.set_lfNewCost(0);
    const PriceResult r = calcLargeFormatJob(ctx, 10);
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_EQ(job.paperSell(5), money(18.0));
    EXPECT_EQ(job.paperSell(6), money(32.0));
    EXPECT_DOUBLE_EQ(r.price, 237.0);
}

// 25 items of 2 pieces are 50 pieces of 1.5 sq ft. The 75 sq ft cost 4 for the colour side plus 2
// for the black-and-white side: 450. Rush and discount give 450 x 1.1 x 0.9 = 445.5, and the cents
// are dropped.
TEST_F(RollJobTest, SheetsSimplifiedTwoSides) {
    module->extraStds.set_lfPricingMethod(2, 2);
    job.set_printer(2);
    job.set_rollMedia(false);
    job.set_pressGripper(1, 24.0);
    job.set_pressLength(1, 36.0);
    // Sheets in the box that bracket1Price(1) pays for. 50 pieces at 4 up use 12.5 sheets, and
    // 12.5 x 120 / 50 = 30 is the media amount, which is recorded but not added to this price.
    job.set_qtyForBracket2(1, 50);
    job.set_bracket1Price(1, money(120.0));
    job.set_bracket1Price(2, money(4.0));  // colour a sq ft
    job.set_bracket1Price(3, money(2.0));  // black and white
    job.set_finishedWidth(12.0f);
    job.set_finishedLength(18.0f);
    job.set_parts(20);
    job.set_inkMode(1);
    job.set_lfColor(2, 2);
    job.set_digDifficulty(2, 1);
    job.set_coverage(2, 1);
    // Clears the sample's charge line and delivery, so the price rests on the square-foot charge,
    // rush and discount alone.
    job.set_miscLinePreset(1, 0);
    job.set_deliveryCharge(Currency());
    job.set_rush(10);
    ctx.customerDiscount = 10;
    const PriceResult r = calcLargeFormatJob(ctx, 25);
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_EQ(job.numberUp(1), 4);
    // For sheet media this is the number of pieces, not of sheets and not tenths of a length.
    EXPECT_EQ(job.pressSheets(1), 50);
    EXPECT_DOUBLE_EQ(job.paperAmount(1), 75.0);
    EXPECT_EQ(job.paperSell(5), money(30.0));
    EXPECT_EQ(job.paperSell(6), Currency());
    EXPECT_NEAR(cost.press(), 450.0, 1e-9);
    EXPECT_EQ(out.inkCost, 0.0);
    EXPECT_DOUBLE_EQ(r.price, 445.0);
}

TEST_F(RollJobTest, Edges) {
    struct Case {
        const char* name;
        std::function<void(JobRecords&)> change;
        std::function<void(const JobRecords&)> check;
    };
    const Case cases[] = {
        {"1.5 parts print 15 pieces, not 10",
         [](JobRecords& t) { t.job.set_parts(15); },
         [](const JobRecords& t) {
             // 15 pieces at two across need 7.5 rows, rounded up to 8, but the area still counts
             // 15 pieces: 15 x 6 = 90.
             EXPECT_EQ(t.job.pressSheets(1), 240);  // 8 rows of 3 ft
             EXPECT_DOUBLE_EQ(t.job.paperAmount(1), 90.0);
         }},
        {"half a part of one piece is a piece, not none",
         [](JobRecords& t) {
             t.job.set_parts(5);
             t.job.set_quantity(1, 1);
         },
         [](const JobRecords& t) {
             EXPECT_EQ(t.job.pressSheets(1), 20);  // one piece, turned: 2 ft
             EXPECT_DOUBLE_EQ(t.job.paperAmount(1), 6.0);
         }},
        {"a forced count across is kept",
         [](JobRecords& t) {
             // specialCut turns numberUp into an input; otherwise 2 across would be chosen. One
             // across doubles the roll length, and with it the media from 18 to 36.
             t.job.set_specialCut(1, true);
             t.job.set_numberUp(1, 1);
         },
         [](const JobRecords& t) {
             EXPECT_EQ(t.job.numberUp(1), 1);
             EXPECT_EQ(t.job.pressSheets(1), 300);  // 10 rows of 3 ft
             EXPECT_EQ(t.job.paperSell(5), toCurrency(36.0));
         }},
        {"a forced count out of a sheet is kept",
         [](JobRecords& t) {
             t.job.set_rollMedia(false);
             t.job.set_pressGripper(1, 48.0);
             t.job.set_pressLength(1, 72.0);
             t.job.set_qtyForBracket2(1, 10);
             t.job.set_specialCut(1, true);
             // The sheet has room for 4 pieces, so a result of 3 shows the forced count was used.
             // Ten pieces take 3.33 sheets at 180 / 10 = 18 each, 60 in all; the last sheet is not
             // rounded up.
             t.job.set_numberUp(1, 3);
         },
         [](const JobRecords& t) {
             EXPECT_EQ(t.job.numberUp(1), 3);
             EXPECT_EQ(t.job.pressSheets(1), 10);
             EXPECT_EQ(t.job.paperSell(5), toCurrency(10.0 / 3 * 180.0 / 10));
         }},
        {"a speed factor of 0 counts as 1",
         [](JobRecords& t) { t.job.set_difficultyFactor(1, 0.0f); },
         [](const JobRecords& t) { EXPECT_NEAR(t.time.press(), 0.6, 1e-12); }},
        {"an ink factor of 0 counts as 1",
         [](JobRecords& t) { t.job.set_difficultyFactor(2, 0.0f); },
         [](const JobRecords& t) { EXPECT_NEAR(t.out.inkCost, 59.568, 1e-9); }},
        {"simplified pricing without a speed gives no hours",
         [](JobRecords& t) {
             // Under method 2 a speed of 0 is accepted. The cost-based sample refuses the same
             // speed with "no output rate".
             t.module->extraStds.set_lfPricingMethod(1, 2);
             t.module->extraStds.set_lfSpeedRate(1, 0.0);
         },
         [](const JobRecords& t) { EXPECT_EQ(t.time.press(), 0.0); }},
        {"simplified pricing without a roll size has no media amounts",
         [](JobRecords& t) {
             t.module->extraStds.set_lfPricingMethod(1, 2);
             t.job.set_pressLength(1, 0.0);
         },
         [](const JobRecords& t) {
             EXPECT_EQ(t.job.paperSell(5), Currency());
             EXPECT_EQ(t.job.paperSell(6), Currency());
         }},
        {"metric sizes are millimetres, areas square metres",
         [](JobRecords& t) {
             t.module->unitMode = 2;
             t.job.set_pressGripper(1, 1370.0);
             t.job.set_pressLength(1, 45.7);
             t.job.set_finishedWidth(600.0f);
             t.job.set_finishedLength(900.0f);
             t.job.set_quantity(1, 4);
         },
         [](const JobRecords& t) {
             EXPECT_EQ(t.job.numberUp(1), 2);
             // Two rows of 900 mm, in tenths of a metre.
             EXPECT_EQ(t.job.pressSheets(1), 18);  // 1.8 m
             EXPECT_NEAR(t.job.paperAmount(1), 2.16, 1e-9);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh records keep one case's change out of the next. The quantity is read back from the
        // job because some cases set it.
        JobRecords t;
        t.loadSampleRollJob();
        c.change(t);
        const PriceResult r = calcLargeFormatJob(t.ctx, t.job.quantity(1));
        ASSERT_TRUE(r.ok) << r.failure;
        c.check(t);
    }
}

TEST(LargeFormatFailures, EachNamesWhatIsWrong) {
    struct Case {
        const char* name;
        std::function<void(JobRecords&)> change;
        const char* words;
    };
    // Each case spoils a sample job that otherwise prices, and words is the part of the message
    // that must name the cause. The sheet cases first switch the media, so they also have to
    // supply whatever they are not testing.
    const Case cases[] = {
        {"printer outside 1..10", [](JobRecords& t) { t.job.set_printer(11); }, "large-format printer 11"},
        {"speed outside 1..12", [](JobRecords& t) { t.job.set_digDifficulty(1, 13); }, "printing speed of side 1"},
        {"colour outside its choices", [](JobRecords& t) { t.job.set_lfColor(1, 4); }, "colour of side 1"},
        {"coverage outside its bands", [](JobRecords& t) { t.job.set_coverage(1, 6); }, "coverage of side 1"},
        {"speed of no output", [](JobRecords& t) { t.module->extraStds.set_lfSpeedRate(1, 0.0); },
         "no output rate"},
        {"markup of 100 %", [](JobRecords& t) { t.module->extraStds.set_lfMarkup(100); }, "large-format markup"},
        {"roll without width", [](JobRecords& t) { t.job.set_pressGripper(1, 0.0); }, "roll width"},
        {"roll without length", [](JobRecords& t) { t.job.set_pressLength(1, 0.0); }, "roll length"},
        {"piece wider than the roll", [](JobRecords& t) { t.job.set_pressGripper(1, 20.0); },
         "fits across the roll width"},
        {"sheet without size",
         [](JobRecords& t) {
             t.job.set_rollMedia(false);
             t.job.set_pressGripper(1, 0.0);
         },
         "sheet size"},
        {"sheets per box of 0",
         [](JobRecords& t) {
             t.job.set_rollMedia(false);
             t.job.set_pressGripper(1, 48.0);
             t.job.set_pressLength(1, 72.0);
         },
         "sheets per box"},
        {"piece larger than the sheet",
         [](JobRecords& t) {
             t.job.set_rollMedia(false);
             t.job.set_pressGripper(1, 12.0);
             t.job.set_pressLength(1, 18.0);
             // Without a box count the job could fail for its sheets per box instead of for the 24
             // x 36 piece that does not fit 12 x 18.
             t.job.set_qtyForBracket2(1, 10);
         },
         "fits on a sheet"},
        {"finishing preset outside the shop's forty", [](JobRecords& t) { t.job.set_miscLinePreset(1, 42); },
         "finishing of charge line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobRecords t;
        t.loadSampleRollJob();
        c.change(t);
        const PriceResult r = calcLargeFormatJob(t.ctx, 10);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.failure.find(c.words), std::string::npos) << r.failure;
    }
}

// Every quantity is priced through the same working fields, so the last one calculated is the one
// they describe. Quantity 1 has to come last: curQty 10 and 150 tenths of a foot are its figures.
TEST_F(RollJobTest, RefreshPricesSixQuantitiesQuantityOneLast) {
    job.set_quantity(2, 5);
    job.set_quantity(3, 40);
    ASSERT_TRUE(refreshJobPrices(ctx));
    EXPECT_TRUE(notifier.failures.empty());
    EXPECT_EQ(module->curQty, 10);
    EXPECT_EQ(job.pressSheets(1), 150) << "the working fields describe quantity 1";
    EXPECT_EQ(job.price(1), toCurrency(241.0));
    EXPECT_EQ(job.quantity(6), 20);
    EXPECT_GT(job.price(6), job.price(1));
    EXPECT_LT(job.price(2), job.price(1));
    EXPECT_EQ(job.price(4), toCurrency(35.0)) << "quantity 0 pays the finishing setup and delivery";
}

// The bad printer spoils all six quantities, yet the user gets one message, and no slot may keep
// an earlier price.
TEST_F(RollJobTest, RefreshReportsAFailureOnce) {
    job.set_printer(0);
    EXPECT_FALSE(refreshJobPrices(ctx));
    ASSERT_EQ(notifier.failures.size(), 1u);
    EXPECT_NE(notifier.failures[0].text.find("large-format printer 0"), std::string::npos);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(job.price(k), Currency()) << k;
}

} // namespace
} // namespace kb::test
