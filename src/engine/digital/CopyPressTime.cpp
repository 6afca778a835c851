/*
 * Works out how long the printer runs for one quantity and books it as press time. Each paper is
 * slowed separately, because difficulty is set per paper, and folding lengthens the sum
 * afterwards. priceCopyJob has to call this before its hourly-rate branch, which reads the hours
 * back from ctx.time.
 */
#include "engine/digital/CopyPressTime.h"

#include <string>

#include "records/myDigRec.h"
#include "records/njobRec.h"
#include "records/rateRec.h"

namespace kb {

namespace {
constexpr int kPressSlot = 12;
}

void calcCopyPressTime(PricingContext& ctx, std::int32_t largeSheet, std::int32_t printsPerOriginal) {
    const njobRec& job = ctx.job;
    const myDigRec& dig = ctx.dig;
    const int p = job.printer();
    const double colorSpeed = largeSheet >= 1 ? dig.cpmClrTab(p) : dig.cpmClrLetter(p);
    const double bwSpeed = largeSheet >= 1 ? dig.cpmBwTab(p) : dig.cpmBwLetter(p);

    double colorTotal = 0.0;
    double bwTotal = 0.0;
    for (int i = 1; i <= job.numPapers(); ++i) {
        const std::int64_t colorPrints =
            static_cast<std::int64_t>(printsPerOriginal) *
            (static_cast<std::int64_t>(job.color1sOriginals(i)) + job.color2sOriginals(i));
        const std::int64_t bwPrints =
            static_cast<std::int64_t>(printsPerOriginal) *
            (static_cast<std::int64_t>(job.bw1sOriginals(i)) + job.bw2sOriginals(i) + job.blankPages(i));
        // Speeds are per minute: 3000 prints at 50 take 3000 / (50 * 60) = 1 hour. A speed below 1
        // adds no hours, which also avoids dividing by zero.
        const double colorHours = colorSpeed >= 1 ? colorPrints / (colorSpeed * 60.0) : 0.0;
        const double bwHours = bwSpeed >= 1 ? bwPrints / (bwSpeed * 60.0) : 0.0;

        const int d = job.digDifficulty(i);
        // Each printer has four slots, so printer 2 at difficulty 3 reads slot 7. A stored 10000
        // is 0.2 and stretches 1 hour to 1 / 0.8 = 1.25.
        const double reduction = dig.ddf((p - 1) * 4 + d) / 50000.0;
        if (reduction >= 1.0) {
            throw PricingError("The speed reduction of difficulty " + std::to_string(d) + " of digital printer " +
                               std::to_string(p) + " must be below 100%. Please correct it in the digital setup.");
        }
        colorTotal += colorHours / (1.0 - reduction);
        bwTotal += bwHours / (1.0 - reduction);
    }
    double hours = colorTotal + bwTotal;
    if (job.onlineFold() && job.parallelFolds(1) + job.rightAngleFolds(1) > 0) {
        hours *= 1.0 + dig.foldFactor(p) / 50000.0;
    }
    ctx.time.set_slot(kPressSlot, hours);
}

} // namespace kb
