#include "engine/digital/DigitalJob.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/digital/ClickCost.h"
#include "engine/digital/DigitalRunCost.h"
#include "engine/digital/DigitalSheet.h"
#include "engine/DigitalTotals.h"
#include "engine/EngineMath.h"
#include "engine/NumberOut.h"
#include "engine/Prepress.h"
#include "engine/PricingContext.h"
#include "engine/Proofs.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/StringUtil.h"
#include "records/ModuleState.h"
#include "records/myDigRec.h"
#include "records/njobRec.h"
#include "records/productionRec.h"
#include "records/rateRec.h"

namespace kb {

namespace {

constexpr int kCopyGrid = 1;
constexpr int kCostPerClick = 2;
constexpr int kHourlyRate = 3;

struct InkModeTraits {
    int sides;
    int colorMode;
};

InkModeTraits inkModeTraits(int inkMode) {
    switch (inkMode) {
    case 2: return {2, 1};  // 1/1
    case 3: return {1, 2};  // 4/0
    case 4: return {2, 2};  // 4/1
    case 5: return {2, 2};  // 4/4
    default: return {1, 1}; // 1/0 and anything unknown
    }
}

PriceResult priceDigitalJob(PricingContext& ctx, std::int32_t q) {
    njobRec& job = ctx.job;
    const myDigRec& dig = ctx.dig;
    const ModuleState& module = ctx.module;
    EngineOutputs& out = ctx.out;

    const double f = markupFactor(ctx.prod.markup());
    out.qtyChargeNow = 0.0;
    calcDigitalPressSheets(ctx, q);
    calcNumberOut(ctx);
    const double sheets = job.pressSheets(1);

    // The job's own paper per 1000 press sheets, by its bracket.
    const double numberOut = job.numberOut(1);
    const double parents = truncateTo<std::int64_t>(quotientOrZero(sheets, numberOut) + 0.99);
    const Currency bracketPrice = parents > job.qtyForBracket2(1) ? job.bracket2Price(1) : job.bracket1Price(1);
    double jobPaper = quotientOrZero(bracketPrice.toDouble(), numberOut);

    // Proof kinds from "additional piece/set" on are no proofs to price (that
    // kind is counted into the run instead).
    if (job.proofKind(0) < 6) {
        calcProofs(ctx, calcPrepress(ctx));
    } else {
        ctx.time.set_proofs(0.0);
        ctx.cost.set_proofs(0.0);
    }
    for (int slot : {7, 8, 9, 10}) {
        ctx.time.set_slot(slot, 0.0);
        ctx.cost.set_slot(slot, 0.0);
    }
    ctx.time.set_press(0.0);

    int s = exactDigitalStandardSize(ctx);
    const bool exactSize = s != 0;
    if (!exactSize) {
        s = calcDigitalSheetChoice(ctx);
        if (s == 0) return PriceResult::failed(kSheetLargerThanStandard, "Important");
    }
    const bool large = isLargeDigitalSheet(ctx, s);

    const int n = job.printer();
    const int inkMode = job.inkMode();
    const InkModeTraits ink = inkModeTraits(inkMode);
    const int S = ink.sides;
    const int C = ink.colorMode;
    const double colorSpeed = large ? dig.cpmClrTab(n) : dig.cpmClrLetter(n);
    const double blackSpeed = large ? dig.cpmBwTab(n) : dig.cpmBwLetter(n);
    double speed = C == 2 ? colorSpeed : blackSpeed;
    if (inkMode == 4) speed = roundTo<std::int32_t>((colorSpeed + blackSpeed) / 2.0);

    const int source = job.fileType() == 1 ? 1 : 2;  // hard copy or file
    std::int32_t originals = truncateTo<std::int32_t>((job.parts() / 10.0) / job.numberUp(1));
    if (originals < 1) originals = 1;
    originals *= S;

    // Copy price grid indexes.
    const bool totalCopiesMode = ctx.prod.totalCopies(n - 1) > 0;
    std::int64_t copies = 0;
    int originalsRange = 1;
    if (totalCopiesMode) {
        copies = roundTo<std::int64_t>(static_cast<double>(q) * originals / job.numberUp(1));
    } else {
        copies = roundTo<std::int64_t>(static_cast<double>(q) / job.numberUp(1));
        originalsRange = copyGridRange(module, C, 1, 5, originals);
    }
    if (job.proofKind(0) == 6) copies += job.proofQty(0);
    const int copiesRange = copyGridRange(module, C, 2, 11, static_cast<double>(copies));
    // "4/1": the black back side has its own indexes in the black rows,
    // counted in press sheets.
    const int blackCopiesRange = copyGridRange(module, 1, 2, 11, sheets);
    const int blackOriginalsRange = totalCopiesMode ? 1 : copyGridRange(module, 1, 1, 5, originals);

    const int method = dig.priceMethod(n);
    const int k = 36 * (C - 1) + 6 * (n - 1) + s;
    const double paperMarkupDivisor = 1.0 - dig.dPaperMarkup() / 50000.0;
    const double markupDivisor = 1.0 - dig.dMarkup() / 50000.0;
    const std::int32_t clicks = truncateTo<std::int32_t>(static_cast<double>(S) * sheets);

    double press = 0.0;
    switch (method) {
    case kCopyGrid: {
        out.clickDiscountFactor = 1.0;
        // The grid prices copies, but the run still makes its clicks (a
        // large sheet two), which the production analysis counts.
        out.totalClicks = large && dig.tabloid2Clicks(n) > 0
                              ? static_cast<std::int32_t>(std::min<std::int64_t>(2LL * clicks, INT32_MAX))
                              : clicks;
        if (inkMode == 4) {
            press = sheets * module.cpriceB(n, s, blackOriginalsRange, blackCopiesRange, source, 1) / 50000.0 +
                    sheets * module.cpriceB(n, s, originalsRange, copiesRange, source, 2) / 50000.0;
        } else {
            press = S * sheets * module.cpriceB(n, s, originalsRange, copiesRange, source, C) / 50000.0;
        }
        // The grid price holds the standard paper at its selling price; at
        // cost the run is the grid price without it, plus the paper at cost.
        const double paperCost = sheets * dig.stdPaperPrice(k) / 500000.0;
        out.pressPaperSell = dividePrice(paperCost, paperMarkupDivisor, "digital paper markup");
        out.digRunCost = paperCost + (press - out.pressPaperSell) * markupDivisor;
        break;
    }
    case kCostPerClick:
        press = calcClickCost(ctx, s, S, C, source, originals, clicks);
        break;
    case kHourlyRate:
        press = calcDigitalRunCost(ctx, s, S, C, source, originals, clicks);
        break;
    default:
        // Pricing such a printer would build on whatever the last calculation
        // left behind.
        return PriceResult::failed(digitalNoMethodMessage(n));
    }
    ctx.cost.set_press(press);

    if (speed > 0) {
        double hours = S * sheets / (speed * 60.0);
        if (job.onlineFold() && job.parallelFolds(1) + job.rightAngleFolds(1) >= 1) {
            hours *= 1.0 + dig.foldFactor(n) / 50000.0;
        }
        ctx.time.set_press(hours);
    }

    // Difficulty: the hourly rate reckons its own slow-down.
    if (method != kHourlyRate) {
        const int d = 4 * (n - 1) + job.digDifficulty(1);
        const double surcharge = S * sheets * dig.cpcDif(d) / 5000.0;
        if (dig.newCpcMode()) {
            ctx.cost.set_press(ctx.cost.press() +
                               dividePrice(surcharge, markupDivisor - out.lowQtyBump,
                                           "digital markup and low-quantity bump"));
        } else {
            ctx.cost.set_press(ctx.cost.press() +
                               dividePrice(out.clickDiscountFactor * surcharge, markupDivisor, "digital markup"));
        }
        out.digRunCost += surcharge;
        const double reduction = dig.ddf(d) / 50000.0;
        if (reduction >= 1.0) {
            throw PricingError("The speed reduction of difficulty " + std::to_string(job.digDifficulty(1)) +
                               " of digital printer " + std::to_string(n) +
                               " must be below 100%. Please correct it in the digital setup.");
        }
        ctx.time.set_press(ctx.time.press() / (1.0 - reduction));
    }

    // Paper.
    const double stdPaper = dig.stdPaperPrice(k) / 500.0;
    const int deduct = dig.deductPaper(6 * (C - 1) + n);
    // A standard paper slot without a description holds no standard paper: a
    // job paper without a name is not taken for it (it would run free).
    if (exactSize && !dig.stdPaperDesc(k).empty() && equalsText(job.paperDesc(1), dig.stdPaperDesc(k))) {
        // The job runs on the printer's standard paper.
        job.set_bracket2Price(1, toCurrency(stdPaper));
        job.set_bracket1Price(1, toCurrency(stdPaper));
        jobPaper = stdPaper;
    }
    switch (method) {
    case kCopyGrid:
    case kHourlyRate:
        // The press price already holds the standard paper: only a dearer
        // paper costs extra, and a cheaper one brings no credit.
        out.digPaperCost = jobPaper - stdPaper > 0.005 ? (jobPaper - stdPaper) * sheets / 1000.0 : 0.0;
        if (method == kCopyGrid && deduct >= 1 && inkMode != 1 && inkMode != 3) {
            // The second side of a two-sided copy does not take a second sheet.
            ctx.cost.set_press(ctx.cost.press() - dividePrice((stdPaper / 1000.0) * sheets, paperMarkupDivisor,
                                                              "digital paper markup"));
        }
        break;
    default:
        out.digPaperCost = jobPaper * sheets / 1000.0;  // the click price holds no paper
        break;
    }
    job.set_paperSell(1, toCurrency(digitalPaperSell(ctx, out.digPaperCost)));
    out.digRunCost += out.digPaperCost;

    return PriceResult::success(calcDigitalTotals(ctx, q, f));
}

} // namespace

std::string digitalNoMethodMessage(int printer) {
    return "Digital printer " + std::to_string(printer) +
           " has no pricing method. Please choose copy price grid, cost per click or budgeted hourly rate in "
           "the digital setup.";
}

double digitalPaperSell(const PricingContext& ctx, double paperCost) {
    const EngineOutputs& out = ctx.out;
    const double paperMarkupDivisor = 1.0 - ctx.dig.dPaperMarkup() / 50000.0;
    if (ctx.dig.newCpcMode()) {
        return dividePrice(paperCost, paperMarkupDivisor + out.paperSlideDisc - out.lowQtyBump,
                           "digital paper markup, paper discount and low-quantity bump");
    }
    return dividePrice(paperCost * out.clickDiscountFactor, paperMarkupDivisor, "digital paper markup");
}

PriceResult calcDigitalJob(PricingContext& ctx, std::int32_t quantity) {
    // lowQtyBump and paperSlideDisc included: a price never builds on what
    // was priced before it.
    ctx.out.reset();
    try {
        return priceDigitalJob(ctx, quantity);
    } catch (const PricingError& e) {
        return PriceResult::failed(e.what(), "Important");
    } catch (const NotANumberError& e) {
        return PriceResult::failed(e.what(), "Important");
    }
}

} // namespace kb
