#pragma once
// The sheet-fed (offset) price of one quantity of the current job.

#include <cstdint>

namespace kb {

struct PricingContext;
struct PriceResult;

// Prices `quantity` pieces of the job in ctx: press sheets, paper, pre-press,
// proofs, plates, make-ready, run, bindery, ink, misc lines, rush and the
// customer's discount. The price keeps no cents (the fraction is dropped).
PriceResult calcOffsetJob(PricingContext& ctx, std::int32_t quantity);

} // namespace kb
