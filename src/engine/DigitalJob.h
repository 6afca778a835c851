#pragma once
// The price of one quantity of a digital sheet job ("D").

#include <cstdint>

namespace kb {

struct PricingContext;
struct PriceResult;

// Prices `quantity` pieces of the digital job in ctx on its printer's pricing
// method (copy price grid, cost per click or budgeted hourly rate), rounded to
// the cent.
PriceResult calcDigitalJob(PricingContext& ctx, std::int32_t quantity);

} // namespace kb
