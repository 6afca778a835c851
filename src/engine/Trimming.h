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

// Guillotine hours of one paper's press sheets.
struct GuillotineHours {
    double cut = 0.0;   // parent sheets cut down to press sheets
    double trim = 0.0;  // press sheets trimmed to finished pieces
};
// sheets press sheets of paper slot `paper`, numberOut of them from one
// parent sheet, each trimmed with `cuts` cuts, at its stock's guillotine
// speed (cover stock is slower); no speed set gives no hours.
GuillotineHours guillotineHours(const PricingContext& ctx, int paper, double sheets, double numberOut, double cuts);
// Prices guillotine hours into slots 0 (cut) and 1 (trim) of ctx.time and
// ctx.cost at the cutting rate and markup factor f; any real guillotine work
// pays at least the shop's minimum cut charge.
void priceGuillotine(PricingContext& ctx, const GuillotineHours& hours, double f);

} // namespace kb
