#pragma once
// Press sheets out of one parent sheet for one of the job's papers: the
// straight and the turned layout and the count used, with the mixed layouts
// that cut six small sheets from a 23 x 35 parent. Every paper is cut to the
// job's one press sheet (element 1); a booklet's papers each have their own
// parent sheet.

#include "engine/PricingContext.h"

namespace kb {

// paper: the paper slot 1..6 whose parent size, forced-cut flag and counts
// are used and written.
void calcNumberOut(PricingContext& ctx, int paper);
inline void calcNumberOut(PricingContext& ctx) { calcNumberOut(ctx, 1); }
void calcNumberOut();

// The paper, cutting and misc-job windows know the same routine as
// calcNumberUp.
inline void calcNumberUp(PricingContext& ctx) { calcNumberOut(ctx); }
inline void calcNumberUp() { calcNumberOut(); }

} // namespace kb
