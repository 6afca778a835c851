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

namespace {

double presetLinePrice(PricingContext& ctx, int line) {
    const njobRec& job = ctx.job;
    return calcPricedLine(ctx, job.miscLineFirstPrice(line).toDouble(), job.miscLineAddlPrice(line).toDouble(),
                          job.miscLinePreset(line), job.miscLineSetSize(line), job.miscLineBasis(line),
                          job.miscLineMinimum(line));
}

// A free-text line is priced per thousand pieces, and its first price is
// also its minimum charge.
double freeTextLinePrice(PricingContext& ctx, int line) {
    const double first = ctx.job.miscLineFirstPrice(line).toDouble();
    return calcPricedLine(ctx, first, ctx.job.miscLineAddlPrice(line).toDouble(), 22, 1, 1,
                          roundTo<std::int32_t>(first * 100.0));
}

} // namespace

void priceMiscChargeLines(PricingContext& ctx) {
    checkChargePresets(ctx);
    ctx.out.miscPrice1 = presetLinePrice(ctx, 1);
    ctx.out.miscPrice2 = presetLinePrice(ctx, 2);
    ctx.out.miscPrice0 = presetLinePrice(ctx, 0);
    ctx.out.miscPrice3 = freeTextLinePrice(ctx, 3);
    ctx.out.miscPrice4 = freeTextLinePrice(ctx, 4);
}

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

double calcDigitalTotals(PricingContext& ctx, std::int32_t quantity, double markupFactor) {
    njobRec& job = ctx.job;
    EngineOutputs& out = ctx.out;
    const rateRec& cost = ctx.cost;

    out.inkCost = 0.0;  // a digital sheet job carries no ink cost
    ctx.time.set_box(0.0);
    ctx.cost.set_box(0.0);
    calcFoldStitch(ctx, quantity, markupFactor);
    calcFileHandling(ctx);
    calcTrimming(ctx, true);
    ctx.module.curQty = quantity;

    const double paperSell = job.paperSell(1).toDouble();
    const double production = paperSell + cost.negs() + cost.prep8() + cost.strip() + cost.proofs() + cost.plates() +
                              cost.press() + cost.fold() + cost.dtp();
    const double bindery = (cost.box() + out.inkCost) + cost.cut() + cost.trim() + cost.fileHandle() + cost.stitch();

    priceMiscChargeLines(ctx);
    const double aa = sumAAChargeAmounts(ctx);
    out.qtyChargeNow = fixedChargeOfQuantity(ctx, quantity);

    const double rush = job.rush();
    double total = 0.0;
    double rushAmount = 0.0;
    if (ctx.prod.rushOnMisc() == 0) {
        rushAmount = (production + bindery) * rush / 100.0;
        total = addMiscCharges(ctx, (production + bindery) + rushAmount, aa);
    } else {
        const double beforeRush = addMiscCharges(ctx, production + bindery, aa);
        rushAmount = beforeRush * rush / 100.0;
        total = beforeRush + rushAmount;
    }

    // Paper, press run and programming leave the total at their selling
    // amounts and come back at cost (all held in digRunCost); delivery counts
    // at face value; the rest is brought back to cost by the general markup.
    const double delivery = job.deliveryCharge().toDouble();
    const double jobCost =
        (total - paperSell - delivery - rushAmount - cost.press() - cost.dtp()) / markupFactor + delivery +
        out.digRunCost;
    job.set_jobCost(toCurrency(jobCost * 100.0));

    // The discount does not touch the price adjustment of the summary.
    const double price =
        total * (100.0 - ctx.customerDiscount) / 100.0 + job.miscLineFirstPrice(8).toDouble();
    return static_cast<double>(roundTo<std::int64_t>(price * 100.0)) / 100.0;
}

} // namespace kb
