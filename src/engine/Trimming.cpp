#include "engine/Trimming.h"

#include <cmath>

#include "engine/EngineMath.h"
#include "platform/runtime/NumConvert.h"
#include "records/myDigRec.h"
#include "records/njobRec.h"
#include "records/productionRec.h"
#include "records/rateRec.h"

namespace kb {

namespace {

constexpr int kCutSlot = 0;
constexpr int kTrimSlot = 1;
// Sizes closer than this (inches or millimetres, as entered) count as equal.
constexpr double kSizeTolerance = 0.02;

bool larger(double diff) { return diff > kSizeTolerance; }
bool same(double diff) { return std::fabs(diff) <= kSizeTolerance; }

} // namespace

int trimCutCount(const PricingContext& ctx) {
    const njobRec& job = ctx.job;
    if (job.isJobType('M')) return 0;  // misc jobs are cut as paper only

    const int b = job.bleedsLR(1) + job.bleedsTB(1);
    const int n = job.numberUp(1);
    int count = 0;
    if (n > 1 || b > 0) count = b > 0 ? b + 2 * (n - 1) : n;

    // One piece up: the press sheet may already be the finished size on one
    // or both edges. Held straight and turned; the first rule that fits wins,
    // and a rule only ever raises the count.
    if (n == 1) {
        const double g = job.pressGripper(1);
        const double l = job.pressLength(1);
        const double w = job.finishedWidth();
        const double h = job.finishedLength();
        if (larger(g - w) && larger(l - h)) {
            if (count < 2) count = 2;
        } else if (larger(g - h) && larger(l - w)) {
            if (count < 2) count = 2;
        } else if (larger(g - w) && same(l - h)) {
            if (count == 0) count = 1;
        } else if (larger(g - h) && same(l - w)) {
            if (count == 0) count = 1;
        } else if (same(g - w) && larger(l - h)) {
            if (count == 0) count = 1;
        } else if (same(g - h) && larger(l - w)) {
            if (count == 0) count = 1;
        }
    }
    return count;
}

GuillotineHours guillotineHours(const PricingContext& ctx, int paper, double sheets, double numberOut, double cuts) {
    const productionRec& prod = ctx.prod;
    // Cover stock cuts slower than text stock.
    const double sheetsPerHour = ctx.job.paperKind(paper) < 3 ? prod.cutSheetsHr() : prod.CvrCutSheetsHr();
    GuillotineHours h;
    if (sheetsPerHour > 0) {
        // Sheets cut from a parent sheet go through the guillotine twice.
        if (numberOut > 1) h.cut = 2.0 * sheets / sheetsPerHour;
        h.trim = cuts * sheets / sheetsPerHour;
    }
    return h;
}

void priceGuillotine(PricingContext& ctx, const GuillotineHours& hours, double f) {
    const double rate = ctx.prod.cutRate();
    ctx.time.set_slot(kCutSlot, hours.cut);
    ctx.time.set_slot(kTrimSlot, hours.trim);
    ctx.cost.set_slot(kCutSlot, f * rate * hours.cut);
    ctx.cost.set_slot(kTrimSlot, f * rate * hours.trim);

    // Any real guillotine work pays at least the minimum cut charge.
    const double minimumCharge = ctx.dig.minCut() / 500.0;
    const double work = ctx.cost.slot(kCutSlot) + ctx.cost.slot(kTrimSlot);
    if (work < minimumCharge && work > 0.001) {
        ctx.cost.set_slot(kCutSlot, minimumCharge);
        ctx.cost.set_slot(kTrimSlot, 0.0);
    }
}

void calcTrimming(PricingContext& ctx, bool onlyFirst) {
    njobRec& job = ctx.job;
    const double f = markupFactor(ctx.prod.markup());

    job.set_trimCuts(1, truncateTo<std::int16_t>(trimCutCount(ctx)));

    const bool misc = job.isJobType('M');
    const int last = onlyFirst ? 1 : 5;

    for (int i = 1; i <= last; ++i) {
        // Every quantity of a misc job is cut from the first paper.
        priceGuillotine(ctx, guillotineHours(ctx, 1, job.pressSheets(i), job.numberOut(1), job.trimCuts(1)), f);
        if (misc) job.set_paperAmount(i, ctx.cost.slot(kCutSlot));
    }
}

void calcTrimming(bool onlyFirst) {
    PricingContext ctx = appPricingContext();
    calcTrimming(ctx, onlyFirst);
}

} // namespace kb
