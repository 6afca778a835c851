#pragma once
// Press run price of a digital sheet job whose printer is priced by budgeted
// hourly rate.

#include <cstdint>

#include "engine/PricingContext.h"

namespace kb {

// Selling price of the run including the standard paper of the sheet size,
// printer and colour mode: run hours at the hourly rate (slowed by the
// paper's difficulty and inline folding), a charge per click, toner, basic
// setup and RIP, discounted by a sliding scale on the run hours, with the
// digital markup and paper markup. Leaves totalClicks, clickDiscountFactor,
// digRunCost (run and paper at cost) and pressPaperSell in ctx.out. `sides`
// is accepted for symmetry with calcClickCost and unused.
double calcDigitalRunCost(PricingContext& ctx, std::int32_t sheetSize, std::int32_t sides, std::int32_t colorMode,
                          std::int32_t ripSource, std::int32_t ripPages, std::int32_t clicks);

} // namespace kb
