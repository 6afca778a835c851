#pragma once
// Selling amount of a job's paper per quantity, from the paper's two price
// brackets per 1000 parent sheets.

#include "engine/PricingContext.h"

namespace kb {

// Prices njobRec.paperSell(i) from njobRec.pressSheets(i) for quantity index
// 1 (onlyFirst True) or 1..5 (False, misc jobs, which also add it onto
// njobRec.paperAmount(i)). A press sheet that does not fit its parent sheet
// (number out 0) has no paper price: the amount is 0 and the paper window
// reports the layout.
void calcPaperPrice(PricingContext& ctx, bool onlyFirst);
// The same on the application's current job (the paper, forced-cut and misc
// job windows).
void calcPaperPrice(bool onlyFirst);

} // namespace kb
