#pragma once
// The price of one quantity of a digital sheet job ("D").

#include <cstdint>
#include <string>

namespace kb {

struct PricingContext;
struct PriceResult;

// Prices `quantity` pieces of the digital job in ctx on its printer's pricing
// method (copy price grid, cost per click or budgeted hourly rate), rounded to
// the cent.
PriceResult calcDigitalJob(PricingContext& ctx, std::int32_t quantity);

// Why a digital printer without a pricing method cannot price.
std::string digitalNoMethodMessage(int printer);

// The selling amount of digital paper that costs paperCost, with the paper
// markup and the discount terms the run's price left in ctx.out (the
// productivity factor in the old price mode; the paper discount and the
// low-quantity bump in the new one).
double digitalPaperSell(const PricingContext& ctx, double paperCost);

} // namespace kb
