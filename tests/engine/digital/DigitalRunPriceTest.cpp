// The cost-per-click and hourly-rate formulas on a run's counts, through the
// price grid's cells, whose worked examples the setup program shows.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/digital/DigitalRunPrice.h"
#include "records/myDigRec.h"

namespace kb::test {
namespace {

// Printer 1, letter size 1, colour, from file: 2 originals x 50 copies.
myDigRec cellStandards() {
    myDigRec d;
    d.set_stdWidth(1, 4250);
    d.set_stdLength(1, 5500);
    d.set_cpcColor(1, 400);
    d.set_toner(7, 500);
    d.set_basicSetup(1, 2500);
    d.set_ripPerPageFile(1, 500);
    d.set_ripPerJob(1, 1000);
    d.set_prodDisc(1, 500);
    d.set_clickSlide(1, 1000);
    d.set_lowQtyHinge(1, 200);
    d.set_lqMaxIncrease(1, 1000);
    d.set_stdPaperPrice(37, 25000);
    d.set_dMarkup(20000);
    d.set_dPaperMarkup(15000);
    d.set_cpmClrLetter(1, 50);
    d.set_bhrHourly(1, 30000);
    d.set_bhrCpc(1, 100);
    d.set_slideHr(1, 100);
    return d;
}

TEST(CopyGridCell, WorkedExamples) {
    myDigRec d = cellStandards();
    d.set_newCpcMode(true);
    EXPECT_NEAR(copyGridCellByClicks(d, 0, 1, 1, 2, 50, 2, 2), 0.39961427, 5e-9);
    d.set_newCpcMode(false);
    EXPECT_NEAR(copyGridCellByClicks(d, 0, 1, 1, 2, 50, 2, 2), 0.33801429, 5e-9);
    EXPECT_NEAR(copyGridCellByHours(d, 0, 1, 1, 2, 50, 2, 2), 0.27430397, 5e-9);
}

TEST(CopyGridCell, Edges) {
    myDigRec d = cellStandards();
    d.set_prodDisc(1, 0);
    // 1 x 100 and 100 x 1 differ only by the RIP per page (0.10 a page).
    const double one = copyGridCellByClicks(d, 0, 1, 1, 1, 100, 2, 2);
    const double hundred = copyGridCellByClicks(d, 0, 1, 1, 100, 1, 2, 2);
    EXPECT_NEAR((hundred - one) * 100, 99 * 0.10 / 0.6, 1e-9);
    // From hard copy there is no RIP per job.
    d.set_ripPerPageHard(1, 500);
    EXPECT_NEAR((copyGridCellByClicks(d, 0, 1, 1, 2, 50, 2, 2) - copyGridCellByClicks(d, 0, 1, 1, 2, 50, 1, 2)) * 100,
                2.0 / 0.6, 1e-9);
    // A 9 x 12 sheet is letter class; a width of 9.002 makes it tabloid, and
    // two clicks double click and toner, not the paper.
    d.set_stdWidth(1, 4500);
    d.set_stdLength(1, 6000);
    d.set_tabloid2Clicks(1, 1);
    const double letter = copyGridCellByClicks(d, 0, 1, 1, 2, 50, 2, 2);
    d.set_stdWidth(1, 4501);
    EXPECT_NEAR(copyGridCellByClicks(d, 0, 1, 1, 2, 50, 2, 2) - letter, 100 * 0.09 / 0.6 / 100, 1e-9);
    // In millimetres the limits are 217 x 305.
    d.set_stdWidth(1, 217 * 500);
    d.set_stdLength(1, 305 * 500);
    EXPECT_NEAR(copyGridCellByClicks(d, 2, 1, 1, 2, 50, 2, 2), letter, 1e-12);
    // No copies, no speed or a markup of 100 %: no price.
    EXPECT_TRUE(std::isnan(copyGridCellByClicks(d, 0, 1, 1, 2, 0, 2, 2)));
    d.set_cpmClrLetter(1, 0);
    EXPECT_TRUE(std::isnan(copyGridCellByHours(d, 2, 1, 1, 2, 50, 2, 2)));
    d.set_dMarkup(50000);
    EXPECT_TRUE(std::isnan(copyGridCellByClicks(d, 2, 1, 1, 2, 50, 2, 2)));
    // Counts beyond 32 bits are counted, not wrapped.
    d.set_dMarkup(20000);
    EXPECT_TRUE(std::isfinite(copyGridCellByClicks(d, 0, 1, 1, 100000, 100000, 2, 2)));
}

TEST(CopyGridCell, HourlyRateTwoClicksDoubleOnlyTheClickCharge) {
    myDigRec d = cellStandards();
    d.set_prodDisc(1, 0);
    d.set_cpmClrTab(1, 50);
    const double letter = copyGridCellByHours(d, 0, 1, 1, 2, 50, 2, 2);
    // A tabloid-class sheet at the same speed without two clicks: the same price.
    d.set_stdWidth(1, 4501);
    EXPECT_NEAR(copyGridCellByHours(d, 0, 1, 1, 2, 50, 2, 2), letter, 1e-12);
    // Two clicks: the charge per click (0.02) doubles on 100 prints; toner,
    // hours and paper stay.
    d.set_tabloid2Clicks(1, 1);
    EXPECT_NEAR((copyGridCellByHours(d, 0, 1, 1, 2, 50, 2, 2) - letter) * 100, 100 * 0.02 / 0.6, 1e-9);
    // The tabloid speed is used: half the speed, twice the hours.
    d.set_cpmClrTab(1, 25);
    const double hoursCost = 100 / 3000.0 * 60.0 / 0.6;
    EXPECT_NEAR((copyGridCellByHours(d, 0, 1, 1, 2, 50, 2, 2) - letter) * 100, 100 * 0.02 / 0.6 + hoursCost, 1e-9);
}

TEST(DigitalRunPrice, SlideAndHingeLimits) {
    myDigRec d = cellStandards();
    DigitalRunCounts run;
    run.runCost = 60.0;
    run.sheets = 1000;
    run.clicks = 200;
    // Clicks at the hinge: no low-quantity increase; sheets at the slide: the full discount.
    d.set_newCpcMode(true);
    DigitalRunPrice p = priceRunByClicks(d, 1, run);
    EXPECT_EQ(p.lowQtyBump, 0.0);
    EXPECT_NEAR(p.paperSlide, 0.1, 1e-12);
    run.clicks = 199;
    EXPECT_GT(priceRunByClicks(d, 1, run).lowQtyBump, 0.0);
    // Run hours at the slide hours: the full discount.
    run.hours = 2.0;
    EXPECT_NEAR(priceRunByHours(d, 1, run).discountFactor, 0.9, 1e-12);
}

} // namespace
} // namespace kb::test
