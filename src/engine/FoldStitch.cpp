/*
 * Turns the job's fold counts and punch flag into the fold slots and the stitch cost. The shorter
 * overloads end in the one taking FoldWork, which holds the pricing rules. Folding comes first,
 * then its minimum, then punching; a run that does not throw writes both cost slots, zeros
 * included, so no earlier quantity's figure stays behind.
 */
#include "engine/FoldStitch.h"

#include <cmath>

#include "records/myDigRec.h"
#include "records/njobRec.h"
#include "records/productionRec.h"
#include "records/rateRec.h"

namespace kb {

FoldWork sheetJobFoldWork(const PricingContext& ctx, std::int32_t quantity) {
    const double pressSheets = ctx.job.pressSheets(1);
    // parts is stored in tenths: 1000 pieces with parts at 25 make 2500 offline pieces. A fraction
    // is kept, not rounded.
    return FoldWork{pressSheets, static_cast<double>(quantity) * (ctx.job.parts() / 10.0), pressSheets};
}

void calcFoldStitch(PricingContext& ctx, std::int32_t quantity, double markupFactor) {
    calcFoldStitch(ctx, sheetJobFoldWork(ctx, quantity), markupFactor);
}

void calcFoldStitch(PricingContext& ctx, const FoldWork& work, double markupFactor) {
    // A factor computed as 1 / (1 - 1) arrives as infinity; it is stopped before any slot is
    // written.
    if (!std::isfinite(markupFactor)) {
        throw PricingError("The markup in the production standards must be below 100%. Please correct it in the rate setup.");
    }
    const njobRec& job = ctx.job;
    const productionRec& prod = ctx.prod;
    const myDigRec& dig = ctx.dig;
    const int parallel = job.parallelFolds(1);
    const int rightAngle = job.rightAngleFolds(1);
    const bool hasFolds = parallel > 0 || rightAngle > 0;

    if (!hasFolds) {
        ctx.time.set_fold(0.0);
        ctx.cost.set_fold(0.0);
    } else if (job.onlineFold() && (job.isJobType('D') || job.isJobType('X'))) {
        // Online on the digital press's finisher: charged per piece.
        ctx.cost.set_fold(markupFactor * (dig.foldSetup() / 500.0 + work.onlinePieces * dig.foldPerSht() / 5000.0));
        ctx.time.set_fold(0.0);
    } else {
        // Offline on the folder.
        const double folds = static_cast<double>(parallel) + rightAngle;
        const double pieces = work.offlinePieces;
        const double speed = rightAngle > 0 ? prod.rafoldIPH() : static_cast<double>(prod.foldIPH());
        double running = 0.0;
        // With no pieces the speed is not needed, so an empty speed entry stops only work that
        // would divide by it.
        if (pieces != 0.0) {
            if (!(speed > 0.0)) {
                throw PricingError(
                    "The folder speed (pieces per hour) in the bindery standards is 0. Please enter it in the rate "
                    "setup before pricing folded work.");
            }
            running = pieces / speed;
        }
        // Setup and the time per fold are in minutes. Setup 30, 15 per fold, 2 folds and 5000
        // pieces at 10000 an hour give 0.5 + 0.5 + 0.5 = 1.5 hours.
        ctx.time.set_fold(prod.foldSetup() / 60.0 + (prod.foldPlate() / 60.0) * folds + running);
        ctx.cost.set_fold(ctx.time.fold() * prod.foldRate() * markupFactor);
    }
    if (hasFolds) {
        // The minimum is compared with the marked-up charge, online or offline, and is not marked
        // up itself. The hours stay as worked out.
        const double minimum = dig.minFold() / 500.0;
        if (ctx.cost.fold() < minimum) ctx.cost.set_fold(minimum);
    }

    if (job.holePunch() > 0) {
        ctx.cost.set_stitch(markupFactor * (dig.punchSetup() / 500.0 + work.punchSheets * dig.punchPerSet() / 5000.0));
    } else {
        ctx.cost.set_stitch(0.0);
    }
}

void calcFoldStitch(std::int32_t quantity, double markupFactor) {
    PricingContext ctx = appPricingContext();
    calcFoldStitch(ctx, quantity, markupFactor);
}

} // namespace kb
