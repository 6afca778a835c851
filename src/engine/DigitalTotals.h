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

// The summing part of the digital totals, shared with copy and booklet jobs
// whose finishing is priced by their own rules: adds the cost slots of every
// operation (slot 6 and ink included) to paperSell, the paper selling
// amount, then misc-charge lines, author's alterations, fixed charge,
// design, delivery and rush; records njobRec.jobCost (cents, the paper,
// press run and programming at their cost in out.digRunCost) and returns the
// price after the customer's discount plus the price adjustment, rounded to
// the cent. Sets curQty.
double sumDigitalTotals(PricingContext& ctx, std::int32_t quantity, double markupFactor, double paperSell);

// The price of misc-charge line 0, 1 or 2 as its preset, basis, set size and
// minimum say, at curQty.
double presetMiscLinePrice(PricingContext& ctx, int line);
// The price of free-text line 3 or 4 at curQty: per thousand pieces, its
// first price also its minimum charge.
double freeTextMiscLinePrice(PricingContext& ctx, int line);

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

// The total of a production amount with the misc charges (addMiscCharges)
// and the job's rush percentage, which covers the misc charges too when the
// standards say so.
struct RushedTotal {
    double total = 0.0;
    double rush = 0.0;
};
RushedTotal addChargesAndRush(const PricingContext& ctx, double production, double aa);

// total after the customer's discount, plus the summary's price adjustment,
// not rounded.
double priceAfterDiscount(const PricingContext& ctx, double total);

} // namespace kb
