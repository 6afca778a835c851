/*
 * Turns the counts and costs of a digital run into selling amounts for the run and its paper, and
 * prices single copies for the grid through the same two formulas. Each grid function builds a
 * GridCell, fills a DigitalRunCounts from it and hands that to the matching run function. The
 * result goes through perCopy, which spreads it over the sheets and turns a refused price into
 * not-a-number. Nothing is kept between calls; every rate comes from the myDigRec passed in.
 */
#include "engine/digital/DigitalRunPrice.h"

#include <cmath>
#include <limits>

#include "engine/digital/ClickCost.h"
#include "engine/digital/DigitalSheet.h"
#include "engine/PricingContext.h"
#include "records/myDigRec.h"

namespace kb {

namespace {

// The markup is a share of the selling price, not of the cost: a stored 10000 is 0.2, so the
// divisor is 0.8 and a cost of 80 sells at 100.
double markupShare(std::int32_t stored) { return stored / 50000.0; }

// What every grid cell shares: the counts of originals x copies, the RIP
// charges of the originals, the standard paper of the cell.
struct GridCell {
    bool large = false;
    // Size alone does not double anything; the printer must also be set to count a large sheet as
    // two clicks.
    bool twoClicks = false;
    std::int64_t sheets = 0;
    double setupAndRip = 0.0;
    double paperCost = 0.0;
    double toner = 0.0;
};

GridCell gridCell(const myDigRec& dig, std::int32_t unitMode, int n, int s, std::int64_t originals,
                  std::int64_t copies, int source, int m) {
    GridCell c;
    c.large = isLargeStandardSize(dig, unitMode, s);
    c.twoClicks = c.large && dig.tabloid2Clicks(n) > 0;
    c.sheets = copies * originals;
    const DigitalRipRates rip = digitalRipRates(dig, n, source);
    // Setup and the RIP charge per job are taken once and the page charge once per original, so
    // more copies spread them thinner.
    c.setupAndRip = (rip.perJob + dig.basicSetup(n) / 500.0) + static_cast<double>(originals) * rip.perPage;
    // The paper price is per thousand sheets: a stored 5000 is 10.00, so 2000 sheets cost 20.00.
    c.paperCost = static_cast<double>(c.sheets) * (dig.stdPaperPrice(myDigRec::paperSlot(n, s, m)) / 500.0) / 1000.0;
    // Colour entries follow the six black and white ones, so printer 2 in colour reads entry 8.
    c.toner = dig.toner(n + 6 * (m - 1)) / 50000.0;
    return c;
}

// A cell's price per copy; nothing finite when it has none.
template <typename Price>
double perCopy(std::int64_t sheets, Price&& price) {
    // The pricing runs inside the try block, which is why it arrives as a callable. With 0 sheets
    // the floating-point division gives a non-finite value, which becomes not-a-number as well.
    try {
        const double p = price().total() / static_cast<double>(sheets);
        return std::isfinite(p) ? p : std::numeric_limits<double>::quiet_NaN();
    } catch (const PricingError&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

} // namespace

DigitalRunPrice priceRunByClicks(const myDigRec& dig, int n, const DigitalRunCounts& run) {
    const double runDivisor = 1.0 - markupShare(dig.dMarkup());
    const double paperDivisor = 1.0 - markupShare(dig.dPaperMarkup());
    const double maxDiscount = dig.prodDisc(n) / 5000.0;
    const double slide = dig.clickSlide(n);

    DigitalRunPrice p;
    // Set in both price modes, but the new mode's amounts below do not carry it.
    p.discountFactor = 1.0 - slidingFraction(maxDiscount, static_cast<double>(run.clicks), slide);
    if (dig.newCpcMode()) {
        // The new mode measures the discount in sheets, never doubled.
        p.lowQtyBump = lowQuantityBump(dig, n, static_cast<double>(run.clicks));
        p.paperSlide = slidingFraction(maxDiscount, static_cast<double>(run.sheets), slide);
        const char* what = "digital markup, productivity discount and low-quantity bump";
        // The discount widens the divisor and the bump narrows it: 0.8 + 0.1 - 0.05 is 0.85, so a
        // cost of 85 sells at 100.
        p.paperSell = dividePrice(run.paperCost, paperDivisor + p.paperSlide - p.lowQtyBump, what);
        p.runSell = dividePrice(run.runCost, runDivisor + p.paperSlide - p.lowQtyBump, what);
    } else {
        // Here the discount comes after the markup: a cost of 80 at divisor 0.8 and factor 0.9
        // sells at 90.
        p.runSell = dividePrice(run.runCost, runDivisor, "digital markup") * p.discountFactor;
        p.paperSell = dividePrice(run.paperCost, paperDivisor, "digital paper markup") * p.discountFactor;
    }
    return p;
}

DigitalRunPrice priceRunByHours(const myDigRec& dig, int n, const DigitalRunCounts& run) {
    DigitalRunPrice p;
    p.discountFactor = 1.0 - slidingFraction(dig.prodDisc(n) / 5000.0, run.hours, dig.slideHr(n) / 50.0);
    // The caller must leave the hours out of runCost, or they would be charged twice.
    const double runCost = run.runCost + run.hours * (dig.bhrHourly(n) / 500.0);
    p.runSell = dividePrice(runCost, 1.0 - markupShare(dig.dMarkup()), "digital markup") * p.discountFactor;
    p.paperSell =
        dividePrice(run.paperCost, 1.0 - markupShare(dig.dPaperMarkup()), "digital paper markup") * p.discountFactor;
    return p;
}

double copyGridCellByClicks(const myDigRec& dig, std::int32_t unitMode, int n, int s, std::int64_t originals,
                            std::int64_t copies, int source, int m) {
    const GridCell c = gridCell(dig, unitMode, n, s, originals, copies, source, m);
    const double cpc = (m == 2 ? dig.cpcColor(n) : dig.cpcBW(n)) / 5000.0;
    // A two-click sheet doubles the clicks and the price of each click, toner included.
    const double clickCost = c.twoClicks ? (cpc + c.toner) * 2.0 : cpc + c.toner;
    DigitalRunCounts run;
    run.sheets = c.sheets;
    run.clicks = c.twoClicks ? 2 * c.sheets : c.sheets;
    // With 0.05 a click and 0.01 toner, a two-click sheet costs 0.12, so 100 sheets add 12.00 to
    // the setup and RIP.
    run.runCost = c.setupAndRip + clickCost * static_cast<double>(copies) * static_cast<double>(originals);
    run.paperCost = c.paperCost;
    return perCopy(c.sheets, [&] { return priceRunByClicks(dig, n, run); });
}

double copyGridCellByHours(const myDigRec& dig, std::int32_t unitMode, int n, int s, std::int64_t originals,
                           std::int64_t copies, int source, int m) {
    const GridCell c = gridCell(dig, unitMode, n, s, originals, copies, source, m);
    const double speed = m == 2 ? (c.large ? dig.cpmClrTab(n) : dig.cpmClrLetter(n))
                                : (c.large ? dig.cpmBwTab(n) : dig.cpmBwLetter(n));
    // Only the charge per click doubles on a two-click sheet; the toner is
    // charged once per copy.
    const double clickCost = (c.twoClicks ? dig.bhrCpc(n) * 2.0 : static_cast<double>(dig.bhrCpc(n))) / 5000.0;
    const double prints = static_cast<double>(copies) * static_cast<double>(originals);
    DigitalRunCounts run;
    run.sheets = c.sheets;
    run.clicks = c.twoClicks ? 2 * c.sheets : c.sheets;
    // Hours follow the sheets, not the doubled clicks. A speed of 0 makes them non-finite, and
    // perCopy then reports no price.
    run.hours = static_cast<double>(c.sheets) / (speed * 60.0);
    run.runCost = c.setupAndRip + clickCost * prints + c.toner * prints;
    run.paperCost = c.paperCost;
    return perCopy(c.sheets, [&] { return priceRunByHours(dig, n, run); });
}

} // namespace kb
