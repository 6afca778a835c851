#pragma once
// Press run price of a digital sheet job whose printer is priced by cost per
// click.

#include <cstdint>

#include "engine/PricingContext.h"

namespace kb {

// Selling price of the run: clicks with toner by coverage, basic setup and
// RIP charges, with the digital markup and the sliding-scale productivity
// discount, and in the new price mode the low-quantity bump. Leaves
// totalClicks, clickDiscountFactor, digRunCost (the run at cost) and
// pressPaperSell (0: the click price holds no paper) in ctx.out, and in the
// new mode lowQtyBump, the paper's discount paperSlideDisc and the click
// discounts of the colours used (colorClickDisc colour, bwClickDisc
// black). `sides` is accepted for symmetry with calcDigitalRunCost and unused.
double calcClickCost(PricingContext& ctx, std::int32_t sheetSize, std::int32_t sides, std::int32_t colorMode,
                     std::int32_t ripSource, std::int32_t ripPages, std::int32_t clicks);

// The sliding-scale share of a count: grows with the count up to
// maxDiscount at the slide count, and is maxDiscount at once above a slide of
// 0 or less (nothing for no count).
double slidingFraction(double maxDiscount, double count, double slide);

// The low-quantity increase of the new cost-per-click mode for `clicks` on
// printer n: up to the printer's maximum, falling to 0 at its hinge (none
// without a hinge).
double lowQuantityBump(const myDigRec& dig, int n, double clicks);

// Toner multiplier of a digital coverage band (1 "up to 10%" .. 4 "over 50%").
double tonerCoverageFactor(int coverageBand);

// Toner cost of one click from the toner slot given (printer n, n + 6 for
// colour) at the job's coverage band.
double tonerPerClick(const myDigRec& dig, int tonerSlot, int coverageBand);

// RIP charges of a digital run on printer n: per page by the pages' source
// (1 hard copy, else files, which also pay the per-job charge); none when the
// job is marked not to be ripped.
struct DigitalRipRates {
    double perPage = 0.0;
    double perJob = 0.0;
};
DigitalRipRates digitalRipRates(const njobRec& job, const myDigRec& dig, int n, std::int32_t ripSource);
// The same rates whatever the job (the price grid of the setup program).
DigitalRipRates digitalRipRates(const myDigRec& dig, int n, std::int32_t ripSource);

// d / divisor for a price divisor made of the digital markup and discounts;
// a divisor that is not above 0 (a markup of 100 % or a bump that eats the
// whole margin) has no meaningful price and is reported as a PricingError.
double dividePrice(double amount, double divisor, const char* what);

} // namespace kb
