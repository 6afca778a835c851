#include "engine/copy/CopyJob.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "engine/digital/ClickCost.h"
#include "engine/digital/CopyPressTime.h"
#include "engine/digital/DigitalJob.h"
#include "engine/digital/DigitalRunPrice.h"
#include "engine/digital/DigitalSheet.h"
#include "engine/DigitalTotals.h"
#include "engine/EngineMath.h"
#include "engine/FileHandling.h"
#include "engine/FoldStitch.h"
#include "engine/NumberOut.h"
#include "engine/Prepress.h"
#include "engine/PricingContext.h"
#include "engine/Proofs.h"
#include "engine/digital/RipCharges.h"
#include "engine/Trimming.h"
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
constexpr int kBlackAndWhite = 1;
constexpr int kColour = 2;

const char* const kTooLarge =
    "The job's quantity and originals make more press sheets than can be priced. Please check the quantity and "
    "each paper's originals.";

std::int64_t times(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) throw PricingError(kTooLarge);
    return r;
}

std::int32_t asCount(std::int64_t v) {
    if (v > std::numeric_limits<std::int32_t>::max() || v < std::numeric_limits<std::int32_t>::min()) {
        throw PricingError(kTooLarge);
    }
    return static_cast<std::int32_t>(v);
}

// Two pages of one colour mode share a sheet.
std::int64_t sheetsOfTwoSided(std::int64_t originals) { return (originals + 1) / 2; }

// One paper of the job for the quantity priced.
struct CopyPaper {
    int slot = 0;
    std::int64_t originals[3] = {0, 0, 0};    // by colour mode (1 B/W, 2 colour)
    std::int64_t prints[3] = {0, 0, 0};       // by colour mode
    std::int64_t secondSides[3] = {0, 0, 0};  // by colour mode
    std::int64_t blankSheets = 0;
    std::int64_t sheets = 0;
    double stdPrice = 0.0;  // the standard paper the press price holds, per 1000 sheets
    double price = 0.0;     // its own paper per 1000 press sheets; 0 when no sheet fits its parent
    int coverage = 1;

    std::int64_t allPrints() const { return prints[kBlackAndWhite] + prints[kColour]; }
    std::int64_t printedSheets() const { return sheets - blankSheets; }
};

CopyPaper countPaper(PricingContext& ctx, int i, std::int32_t copies, int sheetSize, bool exactSize) {
    njobRec& job = ctx.job;
    const myDigRec& dig = ctx.dig;
    CopyPaper paper;
    paper.slot = i;
    paper.coverage = job.coverage(i);
    const std::int64_t c1 = job.color1sOriginals(i), c2 = job.color2sOriginals(i);
    const std::int64_t b1 = job.bw1sOriginals(i), b2 = job.bw2sOriginals(i), blank = job.blankPages(i);
    paper.originals[kColour] = c1 + c2;
    paper.originals[kBlackAndWhite] = b1 + b2;
    for (int m : {kBlackAndWhite, kColour}) paper.prints[m] = times(copies, paper.originals[m]);
    paper.secondSides[kColour] = times(copies, c2 / 2);
    paper.secondSides[kBlackAndWhite] = times(copies, b2 / 2);
    paper.blankSheets = times(copies, blank);
    paper.sheets = times(copies, c1 + b1 + blank + sheetsOfTwoSided(c2) + sheetsOfTwoSided(b2));
    job.set_pressSheets(i, asCount(paper.sheets));

    calcNumberOut(ctx, i);
    const double numberOut = job.numberOut(i);
    const int p = job.printer();
    const int mode = paper.originals[kColour] > 0 ? kColour : kBlackAndWhite;
    const int k = myDigRec::paperSlot(p, sheetSize, mode);
    paper.stdPrice = dig.stdPaperPrice(k) / 500.0;
    if (numberOut > 0) {
        const double parents = static_cast<double>(
            truncateTo<std::int64_t>(static_cast<double>(paper.sheets) / numberOut + 0.99));
        const Currency bracket = parents > job.qtyForBracket2(i) ? job.bracket2Price(i) : job.bracket1Price(i);
        paper.price = bracket.toDouble() / numberOut;
    }
    // A standard paper slot without a description holds no standard paper:
    // a paper left undescribed is not it.
    const std::string stdDesc = dig.stdPaperDesc(k);
    if (exactSize && !stdDesc.empty() && equalsText(job.paperDesc(i), stdDesc)) {
        // The paper is the printer's standard paper.
        job.set_bracket1Price(i, toCurrency(paper.stdPrice));
        job.set_bracket2Price(i, toCurrency(paper.stdPrice));
        if (numberOut > 0) paper.price = paper.stdPrice;
    }
    return paper;
}

// What the job's papers come to together.
struct CopyCounts {
    std::int64_t sheets = 0;
    std::int64_t prints[3] = {0, 0, 0};
    std::int64_t originals[3] = {0, 0, 0};
    std::int64_t blankSheets = 0;
    std::int64_t allPrints() const { return prints[kBlackAndWhite] + prints[kColour]; }
};

// The paper the job pays for beside its press price: by cost per click
// every sheet at its paper's price; otherwise the press price holds the
// standard paper of the printed sheets, which pay only what their paper costs
// more, while blank sheets pay their whole paper.
double paperCost(int method, const std::array<CopyPaper, 7>& papers, int count) {
    double cost = 0.0;
    for (int i = 1; i <= count; ++i) {
        const CopyPaper& paper = papers[i];
        if (method == kCostPerClick) {
            cost += paper.price * static_cast<double>(paper.sheets) / 1000.0;
            continue;
        }
        if (paper.price - paper.stdPrice > 0.005) {
            cost += (paper.price - paper.stdPrice) * static_cast<double>(paper.printedSheets()) / 1000.0;
        }
        cost += paper.price * static_cast<double>(paper.blankSheets) / 1000.0;
    }
    return cost;
}

// The standard paper of the printed sheets at cost, which the grid and the
// hourly rate hold.
double standardPaperCost(const std::array<CopyPaper, 7>& papers, int count) {
    double cost = 0.0;
    for (int i = 1; i <= count; ++i) {
        cost += papers[i].stdPrice * static_cast<double>(papers[i].printedSheets()) / 1000.0;
    }
    return cost;
}

// Clicks and toner of every paper's prints at cost: clickPrice by colour mode
// (doubled on a two-click sheet or not, as the method says), the toner by
// each paper's coverage.
double printsCost(const PricingContext& ctx, const std::array<CopyPaper, 7>& papers, int count,
                  const double clickPrice[3], double tonerMultiple) {
    const int p = ctx.job.printer();
    double cost = 0.0;
    for (int i = 1; i <= count; ++i) {
        for (int m : {kBlackAndWhite, kColour}) {
            const double toner = tonerPerClick(ctx.dig, p + 6 * (m - 1), papers[i].coverage) * tonerMultiple;
            cost += static_cast<double>(papers[i].prints[m]) * (clickPrice[m] + toner);
        }
    }
    return cost;
}

PriceResult priceCopyJob(PricingContext& ctx, std::int32_t q) {
    njobRec& job = ctx.job;
    const myDigRec& dig = ctx.dig;
    const ModuleState& module = ctx.module;
    EngineOutputs& out = ctx.out;

    // Nothing of an earlier calculation shows through a failed one.
    ctx.time.clear();
    ctx.cost.clear();
    ctx.module.curQty = q;
    const double f = markupFactor(ctx.prod.markup());

    const int p = job.printer();
    if (p < 1 || p > 6) {
        throw PricingError("The job's digital printer " + std::to_string(p) +
                           " is not one of the printers 1 to 6. Please choose its printer on the booklet's first page.");
    }
    const int numPapers = job.numPapers();
    if (numPapers < 0 || numPapers > 6) {
        throw PricingError("The job's number of papers (" + std::to_string(numPapers) +
                           ") must be from 0 to 6. Please check the booklet's papers.");
    }

    int s = exactDigitalStandardSize(ctx);
    const bool exactSize = s != 0;
    if (!exactSize) s = calcDigitalSheetChoice(ctx);
    if (s == 0) return PriceResult::failed(kRunSizeLargerThanStandard, kRunSizeFailureTitle);
    const bool large = isLargeDigitalSheet(ctx, s);

    const int method = dig.priceMethod(p);
    if (method != kCopyGrid && method != kCostPerClick && method != kHourlyRate) {
        return PriceResult::failed(digitalNoMethodMessage(p), "Important");
    }

    // Copies of each original with spoilage and proofs; a number-up below 1
    // counts as 1.
    const std::int64_t u = std::max<std::int64_t>(job.numberUp(1), 1);
    const std::int64_t proofCopies = job.proofKind(0) == 6 ? job.proofQty(0) : 0;
    const std::int32_t copies = asCount(roundTo<std::int64_t>(
        static_cast<double>(proofCopies) + 0.4 +
        static_cast<double>(q) * digitalFoldSpoilage(ctx) / (static_cast<double>(u) * 100.0)));
    out.copyJobCopies = copies;
    calcCopyPressTime(ctx, large ? 1 : 0, copies);

    std::array<CopyPaper, 7> papers;
    CopyCounts all;
    for (int i = 1; i <= numPapers; ++i) {
        papers[i] = countPaper(ctx, i, copies, s, exactSize);
        all.sheets += papers[i].sheets;
        all.blankSheets += papers[i].blankSheets;
        for (int m : {kBlackAndWhite, kColour}) {
            all.prints[m] += papers[i].prints[m];
            all.originals[m] += papers[i].originals[m];
        }
    }
    out.copyJobBlankInserts = asCount(all.blankSheets);
    const bool twoClicks = large && dig.tabloid2Clicks(p) > 0;
    const std::int64_t clicks = times(all.allPrints(), twoClicks ? 2 : 1);
    out.digClicks = clicks;
    out.totalClicks = static_cast<std::int32_t>(std::min<std::int64_t>(clicks, std::numeric_limits<std::int32_t>::max()));

    const double markupDivisor = 1.0 - dig.dMarkup() / 50000.0;
    const double paperMarkupDivisor = 1.0 - dig.dPaperMarkup() / 50000.0;
    const int source = job.fileType() == 1 ? 1 : 2;
    const double jobPaperCost = paperCost(method, papers, numPapers);
    const double blankCost = static_cast<double>(all.blankSheets) * dig.cpcBlank(p) / 5000.0;
    double press = 0.0;

    switch (method) {
    case kCopyGrid: {
        out.clickDiscountFactor = 1.0;
        const bool totalCopiesMode = ctx.prod.totalCopies(p - 1) == 1.0;
        const std::int64_t copiesEach = roundTo<std::int64_t>(static_cast<double>(q) / static_cast<double>(u)) + proofCopies;
        for (int m : {kBlackAndWhite, kColour}) {
            if (all.prints[m] == 0) continue;
            const std::int64_t originals = all.originals[m];
            const double copiesCount = totalCopiesMode ? static_cast<double>(copiesEach) * static_cast<double>(originals)
                                                       : static_cast<double>(copiesEach);
            const int originalsRange = totalCopiesMode ? 1 : copyGridRange(module, m, 1, 5, static_cast<double>(originals));
            const int copiesRange = copyGridRange(module, m, 2, 11, copiesCount);
            press += static_cast<double>(all.prints[m]) * module.cpriceB(p, s, originalsRange, copiesRange, source, m) /
                     50000.0;
        }
        press += dividePrice(blankCost, markupDivisor, "digital markup");
        // The grid price holds the printed sheets' standard paper at its
        // selling price; at cost the run is the grid price without it, plus
        // that paper at cost.
        const double stdCost = standardPaperCost(papers, numPapers);
        out.pressPaperSell = dividePrice(stdCost, paperMarkupDivisor, "digital paper markup");
        out.digRunCost = stdCost + (press - out.pressPaperSell) * markupDivisor;
        // The second side of a two-sided original does not take a second sheet.
        for (int m : {kBlackAndWhite, kColour}) {
            if (dig.deductPaper((m - 1) * 6 + p) == 0) continue;
            double deducted = 0.0;
            for (int i = 1; i <= numPapers; ++i) {
                deducted += static_cast<double>(papers[i].secondSides[m]) * papers[i].stdPrice / 1000.0;
            }
            press -= dividePrice(deducted, paperMarkupDivisor, "digital paper markup");
        }
        break;
    }
    case kCostPerClick: {
        const double doubling = twoClicks ? 2.0 : 1.0;
        const double clickPrice[3] = {0.0, dig.cpcBW(p) / 5000.0 * doubling, dig.cpcColor(p) / 5000.0 * doubling};
        DigitalRunCounts run;
        run.sheets = all.sheets;
        run.clicks = clicks;
        run.runCost = dig.basicSetup(p) / 500.0 +
                      calcRipCharges(ctx, asCount(all.originals[kBlackAndWhite] + all.originals[kColour]), p) +
                      printsCost(ctx, papers, numPapers, clickPrice, doubling) + blankCost;
        run.paperCost = jobPaperCost;
        const DigitalRunPrice price = priceRunByClicks(dig, p, run);
        press = price.runSell;
        out.clickDiscountFactor = price.discountFactor;
        out.paperSlideDisc = price.paperSlide;
        out.lowQtyBump = price.lowQtyBump;
        out.digRunCost = run.runCost;
        out.pressPaperSell = 0.0;
        break;
    }
    default: {
        // Budgeted hourly rate: a charge per print (doubled on a two-click
        // sheet), toner once per print, over the press hours.
        const double perPrint = (twoClicks ? dig.bhrCpc(p) * 2.0 : static_cast<double>(dig.bhrCpc(p))) / 5000.0;
        const double clickPrice[3] = {0.0, perPrint, perPrint};
        DigitalRunCounts run;
        run.sheets = all.sheets;
        run.clicks = clicks;
        run.hours = ctx.time.press();
        run.runCost = dig.basicSetup(p) / 500.0 +
                      calcRipCharges(ctx, asCount(all.originals[kBlackAndWhite] + all.originals[kColour]), p) +
                      printsCost(ctx, papers, numPapers, clickPrice, 1.0);
        run.paperCost = standardPaperCost(papers, numPapers);
        const DigitalRunPrice price = priceRunByHours(dig, p, run);
        press = price.total();
        out.clickDiscountFactor = price.discountFactor;
        out.pressPaperSell = price.paperSell;
        out.digRunCost = run.runCost + run.hours * (dig.bhrHourly(p) / 500.0) + run.paperCost;
        break;
    }
    }

    // Difficulty: the hourly rate reckons its own slow-down.
    if (method != kHourlyRate) {
        double surcharge = 0.0;
        for (int i = 1; i <= numPapers; ++i) {
            surcharge += static_cast<double>(papers[i].allPrints()) *
                         dig.cpcDif(myDigRec::difficultySlot(p, job.digDifficulty(i))) / 5000.0;
        }
        if (dig.newCpcMode()) {
            press += dividePrice(surcharge, markupDivisor - out.lowQtyBump, "digital markup and low-quantity bump");
        } else {
            press += dividePrice(out.clickDiscountFactor * surcharge, markupDivisor, "digital markup");
        }
        out.digRunCost += surcharge;
    }
    ctx.cost.set_press(press);

    out.digPaperCost = jobPaperCost;
    const double paperSell = digitalPaperSell(ctx, jobPaperCost);
    ctx.cost.set_booklet4(paperSell);
    out.digPaperSell = paperSell;
    out.digRunCost += jobPaperCost;

    // Proof kinds from "additional piece/set" on run with the job instead.
    if (job.proofKind(0) < 6) calcProofs(ctx, calcPrepress(ctx));
    for (int slot : {7, 8, 9, 10}) {
        ctx.time.set_slot(slot, 0.0);
        ctx.cost.set_slot(slot, 0.0);
    }

    // Finishing: the fold and punch count the booklet's press sheets (each
    // piece of it when its pieces are folded apart), stapling and online
    // trimming each set.
    out.inkCost = 0.0;
    const double pieces = static_cast<double>(all.sheets) * (job.closeRegisters(2) != 0 ? static_cast<double>(u) : 1.0);
    calcFoldStitch(ctx, FoldWork{pieces, pieces, static_cast<double>(all.sheets)}, f);
    double stitch = ctx.cost.stitch();
    if (job.staple() >= 2) {
        const int option = job.staple() - 1;
        stitch += f * (dig.stapleSetup(option) / 500.0 + static_cast<double>(q) * dig.staplePerSet(option) / 500.0);
    }
    const bool trimmedOnline = job.onlineTrim() != 0;
    if (trimmedOnline) stitch += f * (dig.trimSetup() / 500.0 + static_cast<double>(q) * dig.trimPerSet() / 500.0);
    ctx.cost.set_stitch(stitch);

    // The guillotine cuts each paper from its parent sheet at its stock's
    // speed, and trims what is not trimmed online.
    const int cuts = trimCutCount(ctx);
    job.set_trimCuts(1, truncateTo<std::int16_t>(cuts));
    GuillotineHours hours;
    for (int i = 1; i <= numPapers; ++i) {
        const GuillotineHours h = guillotineHours(ctx, i, static_cast<double>(papers[i].sheets), job.numberOut(i),
                                                  trimmedOnline ? 0.0 : cuts);
        hours.cut += h.cut;
        hours.trim += h.trim;
    }
    priceGuillotine(ctx, hours, f);

    calcFileHandling(ctx);
    return PriceResult::success(sumDigitalTotals(ctx, q, f, paperSell));
}

} // namespace

PriceResult calcCopyJob(PricingContext& ctx, std::int32_t quantity) {
    ctx.out.reset();
    try {
        return priceCopyJob(ctx, quantity);
    } catch (const PricingError& e) {
        return PriceResult::failed(e.what(), "Important");
    } catch (const NotANumberError& e) {
        return PriceResult::failed(e.what(), "Important");
    }
}

} // namespace kb
