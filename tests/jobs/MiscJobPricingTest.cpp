// The misc job's price arithmetic: print sell from cost and margin, the
// total in cents with the customer's discount, the page class of the
// finished size, the file handling with its proofs and the misc in-house
// charge of each quantity.

#include "support/AppTestFixture.h"

#include "engine/PricingContext.h"
#include "jobs/miscJobPricing.h"
#include "records/AppState.h"

namespace kbtest {
namespace {

using kb::miscPageClass;
using kb::miscTotalOf;
using kb::printSellOf;

TEST(MiscJobPricing, PrintSellIsCostOverOneLessMargin) {
    EXPECT_DOUBLE_EQ(*printSellOf(90.00, 25), 120.00);
    EXPECT_DOUBLE_EQ(*printSellOf(90.00, 0), 90.00);
    EXPECT_DOUBLE_EQ(*printSellOf(100, 20), 125.00);
    EXPECT_DOUBLE_EQ(*printSellOf(10, 33), 14.93);   // 14.9253.. to the cent
    EXPECT_TRUE(printSellOf(100, 99).has_value());
}

TEST(MiscJobPricing, MarginOfHundredOrMoreGivesNoPrice) {
    // No infinite or negative amount may reach a money field.
    EXPECT_FALSE(printSellOf(100, 100).has_value());
    EXPECT_FALSE(printSellOf(100, 150).has_value());
}

TEST(MiscJobPricing, TotalAddsTheShownCentsLessTheDiscount) {
    EXPECT_DOUBLE_EQ(miscTotalOf(100, 20, 30, 0, 1, 10), 135.00);
    EXPECT_DOUBLE_EQ(miscTotalOf(100, 20, 30, 0, 0, 10), 150.00);
    EXPECT_DOUBLE_EQ(miscTotalOf(125, 10, 30, 5, 1, 10), 153.00);
    // Each amount counts as its two-decimal text shows it: 0.005 three
    // times is 0.03 on screen, and the total says so.
    EXPECT_DOUBLE_EQ(miscTotalOf(0.005, 0.005, 0.005, 0, 0, 0), 0.03);
}

TEST(MiscJobPricing, PageClassesOfLetterAndA4Multiples) {
    const struct {
        double length, width;
        bool metric;
        int pages;
    } cases[] = {
        {11, 8.5, false, 1},  {17, 11, false, 2},   {18, 12, false, 2}, {22, 17, false, 4},
        {35, 23, false, 8},   {297, 210, true, 1},  {420, 297, true, 2}, {0, 0, false, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(miscPageClass(c.length, c.width, c.metric), c.pages) << c.length << " x " << c.width;
}

class MiscJobChargeTest : public AppTest {
protected:
    void SetUp() override { startApp(); }
};

TEST_F(MiscJobChargeTest, FileHandlingOfFilesWithMarkupAndProofsAlone) {
    app.std.set_markup(20);
    app.dig.set_fileHandCost(2, 15 * 500);
    kb::PricingContext ctx = kb::appPricingContext(app);
    ctx.cost.set_proofs(0);
    EXPECT_NEAR(kb::fileHandlingOf(ctx, 2, 3), 56.25, 1e-9);
    ctx.cost.set_proofs(12.5);
    ctx.cost.set_fileHandle(9);
    ctx.time.set_fileHandle(1);
    // The first and the last file type charge nothing for files.
    for (int type : {1, 10, 0}) {
        EXPECT_DOUBLE_EQ(kb::fileHandlingOf(ctx, type, 3), 12.5);
        EXPECT_EQ(ctx.cost.fileHandle(), 0);
        EXPECT_EQ(ctx.time.fileHandle(), 0);
    }
}

TEST_F(MiscJobChargeTest, PerThousandLineDesignChargeAndCurrentQuantity) {
    kb::njobRec& g = app.grec;
    g.set_jobType("M");
    g.set_parts(10);
    const int quantities[] = {500, 1000, 2500, 0, 5};
    for (int k = 1; k <= 5; ++k) g.set_quantity(k, quantities[k - 1]);
    g.set_miscLineFirstPrice(3, kb::Currency::fromCents(4000));
    g.set_miscLineAddlPrice(3, kb::Currency::fromCents(1000));
    kb::PricingContext ctx = kb::appPricingContext(app);
    EXPECT_NEAR(kb::miscChargeOf(ctx, 1), 40.00, 1e-9);
    EXPECT_NEAR(kb::miscChargeOf(ctx, 2), 40.00, 1e-9);
    EXPECT_NEAR(kb::miscChargeOf(ctx, 3), 55.00, 1e-9);

    g.set_miscLineFirstPrice(3, kb::Currency{});
    g.set_miscLineAddlPrice(3, kb::Currency{});
    g.set_designCharge(kb::Currency::fromCents(5000));
    for (int k = 1; k <= 5; ++k) EXPECT_NEAR(kb::miscChargeOf(ctx, k), 50.00, 1e-9) << k;
    EXPECT_EQ(app.curQty, 5) << "the quantity priced last";
}

} // namespace
} // namespace kbtest
