#pragma once
// The last phase of a digital sheet job price, and the misc-charge tail that
// the sheet-fed price shares with it.

#include <cstdint>

#include "engine/PricingContext.h"

namespace kb {

// Folding, punching, file handling, programming and trimming of the quantity,
// then the misc-charge lines, author's alterations, fixed charge, design,
// delivery and rush; records njobRec.jobCost (cents) and returns the selling
// price after the customer's discount plus the price adjustment, rounded to
// the cent. markupFactor is the general markup factor of the calculation.
double calcDigitalTotals(PricingContext& ctx, std::int32_t quantity, double markupFactor);

// Prices misc-charge lines 1, 2 and 0 (preset lines) and 3 and 4 (free-text
// lines, whose first price is also their minimum) at the current quantity
// into ctx.out.miscPrice0..4. Brings lines 0..2 in line with their presets first.
void priceMiscChargeLines(PricingContext& ctx);

// The fixed charge entered for `quantity`: njobRec.qtyCharge(i - 1) of the
// last quantity index i (1..6) whose quantity equals it, else 0.
double fixedChargeOfQuantity(const PricingContext& ctx, std::int32_t quantity);

// `start` plus design, delivery, the misc-charge lines, the author's
// alterations `aa` and the fixed charge of the quantity, added one by one in
// the order the totals use.
double addMiscCharges(const PricingContext& ctx, double start, double aa);

} // namespace kb
