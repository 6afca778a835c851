#pragma once
// Ink of a sheet-fed job at the quantity being priced.

#include <string_view>

#include "engine/PricingContext.h"

namespace kb {

// Leaves the ink selling amount in ctx.out.inkCost: by printed area against
// the shop's ink-coverage list, or by impressions when the shop keeps the old
// ink calculation. The area method puts a job without a coverage choice on
// the first entry of the list (njobRec.coverage(1) becomes 1).
void calcInkCost(PricingContext& ctx);

// Printed sides of an ink-sides text such as "4/4" or "4/0": 2 when the
// characters on both sides of its first "/" are digits 1..9, else 1.
int inkSidesCount(std::string_view inkSides);

} // namespace kb
