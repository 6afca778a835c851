#include "engine/offset/OffsetJob.h"

#include <string>

#include "engine/DigitalTotals.h"
#include "engine/EngineMath.h"
#include "engine/FileHandling.h"
#include "engine/FoldStitch.h"
#include "engine/offset/InkCost.h"
#include "engine/MiscCharges.h"
#include "engine/NumberOut.h"
#include "engine/offset/PaperPrice.h"
#include "engine/Prepress.h"
#include "engine/PricingContext.h"
#include "engine/Proofs.h"
#include "engine/Trimming.h"
#include "platform/runtime/NumConvert.h"
#include "records/ModuleState.h"
#include "records/myDigRec.h"
#include "records/njobRec.h"
#include "records/productionRec.h"
#include "records/rateRec.h"

namespace kb {

namespace {

// Spoilage in percent: the first pass, each further pass, and folding (twice
// the fold waste once there is a right-angle fold).
double offsetSpoilage(const njobRec& job, const productionRec& prod) {
    double s = 100.0 + prod.wasteFirstPass() + prod.wasteAddPass() * (job.passes(1) - 1);
    if (job.rightAngleFolds(1) > 0) {
        s += 2.0 * prod.wasteFold();
    } else if (job.rightAngleFolds(1) == 0 && job.parallelFolds(1) > 0) {
        s += prod.wasteFold();
    }
    return s;
}

// Everything one job's price leaves on show; a job that cannot go on press
// must not show the figures of whatever was priced before it.
void clearPriceBreakdown(PricingContext& ctx) {
    ctx.time.clear();
    ctx.cost.clear();
    ctx.job.set_jobCost(Currency());
}

double priceOffsetJob(PricingContext& ctx, std::int32_t q) {
    njobRec& job = ctx.job;
    const productionRec& prod = ctx.prod;
    EngineOutputs& out = ctx.out;

    out.qtyChargeNow = 0.0;
    const double f = markupFactor(prod.markup());
    const double spoilage = offsetSpoilage(job, prod);

    const int p = job.press(1);
    if (p < 1) {
        clearPriceBreakdown(ctx);
        return 0.0;
    }
    const int t = p - 1;

    const std::int64_t metal = job.metalPlates(1);
    const std::int64_t direct = job.directPlates(1);
    const std::int64_t close = job.closeRegisters(1);
    const std::int64_t nonBlack = job.nonBlackInks(1);
    const std::int64_t passes = job.passes(1);
    const double difficulty = job.difficultyFactor(1);

    // Make-ready sheets per plate, register and difficulty, on top of the run.
    const std::int32_t makeReady = roundTo<std::int32_t>(prod.plateMR(t));
    if (job.numberUp(1) < 1) throw PricingError("You must have at least 1 item per pressheet!");
    const std::int32_t sheets = roundTo<std::int32_t>(
        q * (job.parts() / 10.0) * spoilage / (job.numberUp(1) * 100.0) +
        makeReady * (static_cast<double>(metal + direct + close) + difficulty - 1.0));
    job.set_pressSheets(1, sheets);

    calcNumberOut(ctx);
    calcPaperPrice(ctx, true);
    const std::int32_t sizeClass = calcPrepress(ctx);
    calcProofs(ctx, sizeClass);

    // Direct plates are imaged from a prepared file (types 2..9), otherwise
    // made from hard copy.
    const bool fromFile = job.fileType() >= 2 && job.fileType() <= 9;
    const double plateHours = prod.plateTime(t) / 60.0 * metal +
                              (fromFile ? prod.ctpTim(t) : prod.pplateTime(t)) / 60.0 * direct;
    const double plateMaterial = prod.plateMat(t) * metal + (fromFile ? prod.ctpMat(t) : prod.pplateMat(t)) * direct;

    const double makeReadyHours = prod.pressSetup(t) / 60.0 + prod.pressWash(t) / 60.0 * nonBlack +
                                  ctx.dig.mountPlate(p) / 30000.0 * (metal + direct) +
                                  prod.pressClose(t) / 60.0 * close;
    const double makeReadyMaterial = prod.pressMat(t) + 0.48 * nonBlack;

    if (prod.IPH(t) <= 0) {
        throw PricingError("The impressions per hour of press " + std::to_string(p) +
                           " are not set. Please correct them in the rate setup.");
    }
    double runHours = static_cast<double>(static_cast<std::int64_t>(sheets) * passes) / prod.IPH(t);
    runHours = runHours + runHours * 0.8 * (difficulty - 1.0);

    if (job.rerun()) {
        // An exact repeat needs no new film or stripping.
        for (int slot : {7, 8, 9}) {
            ctx.time.set_slot(slot, 0.0);
            ctx.cost.set_slot(slot, 0.0);
        }
    }
    ctx.time.set_plates(plateHours);
    ctx.cost.set_plates((plateHours * prod.prePressRate() + plateMaterial) * f);

    // The sliding-scale discount grows with the run hours up to its maximum
    // at slideHr hours (at once when no hours are set); make-ready is never
    // discounted.
    const double maxDiscount = prod.slidePercent() / 100.0;
    double discount = 0.0;
    if (prod.slideHr() > 0) {
        discount = runHours * prod.slidePercent() / (prod.slideHr() * 100.0);
    } else if (runHours > 0) {
        discount = maxDiscount;
    }
    if (discount > maxDiscount) discount = maxDiscount;
    const double pressHours = makeReadyHours + runHours * (1.0 - discount);
    ctx.time.set_press(pressHours);
    ctx.cost.set_press((makeReadyMaterial + pressHours * prod.pressRate(t)) * f);

    calcFoldStitch(ctx, q, f);
    calcTrimming(ctx, true);
    calcInkCost(ctx);

    // Boxing: every pass counts, plus a fixed allowance; a shop that does not
    // charge boxing labour still pays for the boxes.
    double boxHours =
        quotientOrZero(static_cast<double>(static_cast<std::int64_t>(sheets) * passes), prod.boxIPH()) + 0.1167;
    ctx.cost.set_box((boxHours * prod.boxRate() + prod.boxMat() / 1000.0 * sheets) * f);
    if (prod.boxRate() == 0) boxHours = 0.0;
    ctx.time.set_box(boxHours);

    calcFileHandling(ctx);
    ctx.module.curQty = q;

    const rateRec& cost = ctx.cost;
    const double paperSell = job.paperSell(1).toDouble();
    const double production = paperSell + out.inkCost + cost.cut() + cost.trim() + cost.fold() + cost.stitch() +
                              cost.dtp() + cost.box() + cost.negs() + cost.prep8() + cost.strip() + cost.plates() +
                              cost.proofs() + cost.press() + cost.fileHandle();

    priceMiscChargeLines(ctx);
    out.qtyChargeNow = fixedChargeOfQuantity(ctx, q);
    const double aa = sumAAChargeAmounts(ctx);
    const double misc = addMiscCharges(ctx, 0.0, aa);

    const double rush = job.rush();
    double rushAmount = 0.0;
    double total = 0.0;
    if (prod.rushOnMisc() == 0) {
        rushAmount = production * rush / 100.0;
        total = production + rushAmount + misc;
    } else {
        rushAmount = (production + misc) * rush / 100.0;
        total = production + misc + rushAmount;
    }

    // The general markup comes out of everything but paper and delivery, the
    // paper markup out of the paper; delivery counts at face value.
    const double delivery = job.deliveryCharge().toDouble();
    const double jobCost = (total - paperSell - delivery - rushAmount) / f + delivery +
                           paperSell * (1.0 - prod.paperMarkup() / 100.0);
    job.set_jobCost(toCurrency(jobCost * 100.0));

    // The discount does not touch the price adjustment; the sheet-fed price
    // keeps no cents.
    const double price = total * (100.0 - ctx.customerDiscount) / 100.0 + job.miscLineFirstPrice(8).toDouble();
    return static_cast<double>(truncateTo<std::int64_t>(price));
}

} // namespace

PriceResult calcOffsetJob(PricingContext& ctx, std::int32_t quantity) {
    ctx.out.reset();
    try {
        return PriceResult::success(priceOffsetJob(ctx, quantity));
    } catch (const PricingError& e) {
        return PriceResult::failed(e.what(), "Important");
    } catch (const NotANumberError& e) {
        return PriceResult::failed(e.what(), "Important");
    }
}

} // namespace kb
