#pragma once
// Guillotine work of a job: cutting parent sheets to press sheets and
// trimming press sheets to finished pieces, with the shop's minimum cut charge.

#include "engine/PricingContext.h"

namespace kb {

// Counts the trimming cuts per press sheet into njobRec.trimCuts(1), then
// prices cutting (slot 0) and trimming (slot 1) of ctx.time and ctx.cost.
// onlyFirst True: quantity index 1 only (the quantity being priced); False:
// indexes 1..5 of a misc job, whose paper amount of each quantity starts as
// that quantity's cutting charge. The slots are left holding the last index.
void calcTrimming(PricingContext& ctx, bool onlyFirst);
// The same on the application's current job (the paper, forced-cut and misc
// job windows).
void calcTrimming(bool onlyFirst);

// The trimming cuts per press sheet of the job as it stands (what
// calcTrimming stores in njobRec.trimCuts(1)).
int trimCutCount(const PricingContext& ctx);

} // namespace kb
