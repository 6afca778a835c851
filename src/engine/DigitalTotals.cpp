/*
 * Builds the selling price of one quantity of a digital job and, along the way, stores the job's
 * cost in the job record. calcDigitalTotals clears the unused amounts, fills the cost record for
 * folding, files and trimming, and passes on to sumDigitalTotals, which adds charges, rush and
 * discount. The steps share ctx: the misc prices and the quantity charge must be in ctx.out before
 * addMiscCharges reads them. The press and programming amounts and digRunCost must be set before
 * either function is called.
 */
#include "engine/DigitalTotals.h"

#include "engine/FileHandling.h"
#include "engine/FoldStitch.h"
#include "engine/MiscCharges.h"
#include "engine/Trimming.h"
#include "platform/runtime/NumConvert.h"
#include "records/ModuleState.h"
#include "records/njobRec.h"
#include "records/productionRec.h"
#include "records/rateRec.h"

namespace kb {

double presetMiscLinePrice(PricingContext& ctx, int line) {
    const njobRec& job = ctx.job;
    return calcPricedLine(ctx, job.miscLineFirstPrice(line).toDouble(), job.miscLineAddlPrice(line).toDouble(),
                          job.miscLinePreset(line), job.miscLineSetSize(line), job.miscLineBasis(line),
                          job.miscLineMinimum(line));
}

// These lines have no preset, set size or basis of their own, so fixed values stand in. The
// minimum is the first price in cents: 12.50 gives 1250.
double freeTextMiscLinePrice(PricingContext& ctx, int line) {
    const double first = ctx.job.miscLineFirstPrice(line).toDouble();
    return calcPricedLine(ctx, first, ctx.job.miscLineAddlPrice(line).toDouble(), 22, 1, 1,
                          roundTo<std::int32_t>(first * 100.0));
}

void priceMiscChargeLines(PricingContext& ctx) {
    checkChargePresets(ctx);
    ctx.out.miscPrice1 = presetMiscLinePrice(ctx, 1);
    ctx.out.miscPrice2 = presetMiscLinePrice(ctx, 2);
    ctx.out.miscPrice0 = presetMiscLinePrice(ctx, 0);
    ctx.out.miscPrice3 = freeTextMiscLinePrice(ctx, 3);
    ctx.out.miscPrice4 = freeTextMiscLinePrice(ctx, 4);
}

// Quantities count from 1 and their charges from 0, hence i - 1. The loop does not stop at a
// match, so if slots 2 and 4 both hold 500, slot 4's charge applies. No match gives zero.
double fixedChargeOfQuantity(const PricingContext& ctx, std::int32_t quantity) {
    double charge = 0.0;
    for (int i = 1; i <= 6; ++i) {
        if (ctx.job.quantity(i) == quantity) charge = ctx.job.qtyCharge(i - 1).toDouble();
    }
    return charge;
}

double addMiscCharges(const PricingContext& ctx, double start, double aa) {
    const EngineOutputs& out = ctx.out;
    return start + ctx.job.designCharge().toDouble() + ctx.job.deliveryCharge().toDouble() + out.miscPrice1 +
           out.miscPrice2 + out.miscPrice3 + out.miscPrice4 + out.miscPrice0 + aa + out.qtyChargeNow;
}

// With production 1000, charges 200 and rush 10, a zero setting gives rush 100 and total 1300;
// otherwise rush is 120 and the total 1320.
RushedTotal addChargesAndRush(const PricingContext& ctx, double production, double aa) {
    const double rush = ctx.job.rush();
    RushedTotal r;
    if (ctx.prod.rushOnMisc() == 0) {
        r.rush = production * rush / 100.0;
        r.total = addMiscCharges(ctx, production + r.rush, aa);
    } else {
        const double beforeRush = addMiscCharges(ctx, production, aa);
        r.rush = beforeRush * rush / 100.0;
        r.total = beforeRush + r.rush;
    }
    return r;
}

double calcDigitalTotals(PricingContext& ctx, std::int32_t quantity, double markupFactor) {
    ctx.out.inkCost = 0.0;  // a digital sheet job carries no ink cost
    // Cleared first because sumDigitalTotals adds the box amount, and one left from an earlier
    // calculation would enter this price.
    ctx.time.set_box(0.0);
    ctx.cost.set_box(0.0);
    calcFoldStitch(ctx, quantity, markupFactor);
    calcFileHandling(ctx);
    calcTrimming(ctx, true);
    return sumDigitalTotals(ctx, quantity, markupFactor, ctx.job.paperSell(1).toDouble());
}

double sumDigitalTotals(PricingContext& ctx, std::int32_t quantity, double markupFactor, double paperSell) {
    njobRec& job = ctx.job;
    EngineOutputs& out = ctx.out;
    const rateRec& cost = ctx.cost;
    ctx.module.curQty = quantity;

    const double production = paperSell + cost.negs() + cost.prep8() + cost.strip() + cost.proofs() + cost.plates() +
                              cost.press() + cost.fold() + cost.dtp();
    const double bindery = (cost.box() + out.inkCost) + cost.cut() + cost.trim() + cost.fileHandle() + cost.stitch();

    priceMiscChargeLines(ctx);
    const double aa = sumAAChargeAmounts(ctx);
    out.qtyChargeNow = fixedChargeOfQuantity(ctx, quantity);

    const RushedTotal rushed = addChargesAndRush(ctx, production + bindery, aa);
    const double total = rushed.total;
    const double rushAmount = rushed.rush;

    // Paper, press run and programming leave the total at their selling
    // amounts and come back at cost (all held in digRunCost); delivery counts
    // at face value; the rest is brought back to cost by the general markup.
    const double delivery = job.deliveryCharge().toDouble();
    // With total 1000, paper 200, delivery 50, rush 100, press 150, no programming, factor 1.25
    // and digRunCost 250, this gives 500 / 1.25 + 50 + 250 = 700. Rush is removed and not added
    // back. The factor must not be zero.
    const double jobCost =
        (total - paperSell - delivery - rushAmount - cost.press() - cost.dtp()) / markupFactor + delivery +
        out.digRunCost;
    // Held in hundredths, so 700 is stored as 70000. It comes from the total before the customer
    // discount.
    job.set_jobCost(toCurrency(jobCost * 100.0));

    return static_cast<double>(roundTo<std::int64_t>(priceAfterDiscount(ctx, total) * 100.0)) / 100.0;
}

// The discount is a percentage: 1000 at 10 percent with an adjustment of 25 gives 925.
double priceAfterDiscount(const PricingContext& ctx, double total) {
    // The discount does not touch the price adjustment of the summary.
    return total * (100.0 - ctx.customerDiscount) / 100.0 + ctx.job.miscLineFirstPrice(8).toDouble();
}

} // namespace kb
