#pragma once
// Press sheets out of one parent sheet for the job's first paper: the straight
// and the turned layout and the count used, with the mixed layouts that cut
// six small sheets from a 23 x 35 parent.

#include "engine/PricingContext.h"

namespace kb {

void calcNumberOut(PricingContext& ctx);
void calcNumberOut();

// The paper, cutting and misc-job windows know the same routine as
// calcNumberUp.
inline void calcNumberUp(PricingContext& ctx) { calcNumberOut(ctx); }
inline void calcNumberUp() { calcNumberOut(); }

} // namespace kb
