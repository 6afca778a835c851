/*
 * Relates a job's press sheet to the six standard digital sizes, counts the press sheets a
 * quantity needs and finds the range of a count on the copy price grid. The standards are stored
 * in 1/500 of the unit, so they are divided by 500 or the job's sides are scaled up before
 * comparing. Only calcDigitalPressSheets changes anything: it stores its result in the job.
 */
#include "engine/digital/DigitalSheet.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <utility>

#include "engine/EngineMath.h"
#include "platform/runtime/NumConvert.h"
#include "records/ModuleState.h"
#include "records/myDigRec.h"
#include "records/njobRec.h"
#include "records/productionRec.h"

namespace kb {

int exactDigitalStandardSize(const PricingContext& ctx) {
    int found = 0;
    for (int s = 1; s <= 6; ++s) {
        if (std::fabs(ctx.job.pressLength(1) - ctx.dig.stdLength(s) / 500.0) < 0.01 &&
            std::fabs(ctx.job.pressGripper(1) - ctx.dig.stdWidth(s) / 500.0) < 0.01) {
            // The search goes on after a match, so with equal entries 2 and 5 the answer is 5,
            // while calcDigitalSheetChoice would give 2.
            found = s;
        }
    }
    return found;
}

std::int32_t calcDigitalSheetChoice(const PricingContext& ctx) {
    const myDigRec& dig = ctx.dig;
    std::array<std::pair<std::int32_t, std::int32_t>, 6> sizes;
    for (int s = 1; s <= 6; ++s) sizes[s - 1] = {dig.stdWidth(s), dig.stdLength(s)};
    // Narrowest first; equal widths keep their entry order.
    for (std::size_t i = 1; i < sizes.size(); ++i) {
        auto entry = sizes[i];
        std::size_t j = i;
        while (j > 0 && entry.first < sizes[j - 1].first) {
            sizes[j] = sizes[j - 1];
            --j;
        }
        sizes[j] = entry;
    }

    const double g = ctx.job.pressGripper(1);
    const double l = ctx.job.pressLength(1);
    // The sides in the standards' own scale, the fraction dropped.
    auto scaled = [](double side) {
        // 8.501 scales to 4250.5 and is cut to 4250, so it still fits a standard side of 8.5; the
        // clamp keeps huge sides within 32 bits.
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(scaleTowardZero(side, 500), INT32_MIN, INT32_MAX));
    };
    const std::int32_t shortSide = scaled(g < l ? g : l);
    const std::int32_t longSide = scaled(g < l ? l : g);

    for (const auto& [width, length] : sizes) {
        if (width >= shortSide && length >= longSide) {
            // Sorting lost the entry numbers, so the size is looked up again in the record. The
            // narrowest holder wins even when a wider one is shorter.
            for (int s = 1; s <= 6; ++s) {
                if (dig.stdWidth(s) == width && dig.stdLength(s) == length) return s;
            }
        }
    }
    return 0;
}

double digitalFoldSpoilage(const PricingContext& ctx) {
    const double waste = ctx.prod.wasteFold();
    // Tested first, so a job with both kinds of fold gets the double waste: with a waste of 3 it
    // is 106, not 103.
    if (ctx.job.rightAngleFolds(1) > 0) return 100.0 + 2.0 * waste;
    if (ctx.job.parallelFolds(1) > 0) return 100.0 + waste;
    return 100.0;
}

void calcDigitalPressSheets(PricingContext& ctx, std::int32_t quantity) {
    njobRec& job = ctx.job;
    if (job.numberUp(1) < 1) {
        // The job window refuses to store such a job; one read from elsewhere
        // cannot be priced.
        throw PricingError("You must have at least 1 item per pressheet!");
    }
    double base = quantity;
    // Added before the spoilage and the division by the number up, so these pieces are spoiled and
    // ganged like the rest.
    if (job.proofKind(0) == 6) base += job.proofQty(0);  // additional pieces or sets run with the job
    // Parts are in tenths. For 1000 pieces, parts 10, spoilage 103 and 4 up this is 257.5 sheets;
    // adding 0.4 before rounding gives 258, while an exact 250 stays 250.
    const double sheets = base * (job.parts() / 10.0) * digitalFoldSpoilage(ctx) / (job.numberUp(1) * 100.0);
    job.set_pressSheets(1, roundTo<std::int32_t>(sheets + 0.4));
}

bool isLargeDigitalSheet(const PricingContext& ctx, int sheetSize) {
    return isLargeStandardSize(ctx.dig, ctx.module.unitMode, sheetSize);
}

bool isLargeStandardSize(const myDigRec& dig, std::int32_t unitMode, int sheetSize) {
    const bool metric = isMetricUnit(unitMode);
    const double widthLimit = metric ? 217.0 : 9.0;
    const double lengthLimit = metric ? 305.0 : 12.0;
    // Both limits are strict: a 9 x 12 sheet is not large, an 8.5 x 14 one is.
    return dig.stdWidth(sheetSize) / 500.0 > widthLimit || dig.stdLength(sheetSize) / 500.0 > lengthLimit;
}

int copyGridRange(const ModuleState& module, int c, int r, int m, double count) {
    if (module.cbreak(c, r, m) < count) return m + 1;
    // The first break point not below the count wins, so they must ascend. With 100, 500 and 1000,
    // a count of 500 gives 2 and 501 gives 3.
    for (int i = 1; i <= m; ++i) {
        if (module.cbreak(c, r, i) >= count) return i;
    }
    return m + 1;
}

} // namespace kb
