#pragma once
// Press sheets out of one parent sheet for the job's first paper: the straight
// and the turned layout and the count used, with the mixed layouts that cut
// six small sheets from a 23 x 35 parent.

#include "engine/PricingContext.h"

namespace kb {

void calcNumberOut(PricingContext& ctx);
void calcNumberOut();

} // namespace kb
