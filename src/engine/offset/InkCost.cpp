#include "engine/offset/InkCost.h"

#include "engine/EngineMath.h"
#include "records/ModuleState.h"
#include "records/extraStdsRec.h"
#include "records/njobRec.h"
#include "records/productionRec.h"

namespace kb {

namespace {

bool isInkDigit(char c) { return c >= '1' && c <= '9'; }

// Square inches of a letter sheet, square millimetres of an A4 sheet: the
// reference sheet of the shop's ink costs.
constexpr double kLetterArea = 93.5;
constexpr double kA4Area = 62370.0;

} // namespace

int inkSidesCount(std::string_view inkSides) {
    const std::size_t slash = inkSides.find('/');
    // Without a slash there is no second side to print.
    if (slash == std::string_view::npos) return 1;
    if (slash + 1 >= inkSides.size() || !isInkDigit(inkSides[slash + 1])) return 1;
    if (slash == 0 || !isInkDigit(inkSides[slash - 1])) return 1;
    return 2;
}

void calcInkCost(PricingContext& ctx) {
    njobRec& job = ctx.job;
    const productionRec& prod = ctx.prod;
    const double f = markupFactor(prod.markup());
    double ink = 0.0;

    if (prod.oldInk() == 1.0f) {
        // Impressions at the shop's ink cost; each non-black ink adds a fixed
        // 2 and half the plain impression cost.
        const std::int64_t nonBlack = job.nonBlackInks(1);
        const std::int64_t impressions = static_cast<std::int64_t>(job.pressSheets(1)) * job.passes(1);
        ink = static_cast<double>(2 * nonBlack) +
              static_cast<double>(impressions) * (prod.inkPerImp() / 1000.0) * (nonBlack * 0.5 + 1.0);
        switch (job.coverage(1)) {
        case 2: ink *= 2.5; break;
        case 3: ink *= 5.0; break;
        case 4: ink *= 8.5; break;
        default: break;
        }
    } else {
        const int sides = job.workAndTurn() ? 2 : inkSidesCount(job.inkSides(1));
        if (job.coverage(1) == 0) job.set_coverage(1, 1);
        const int k = job.coverage(1) - 1;
        const double area = isMetricUnit(ctx.module.unitMode) ? kA4Area : kLetterArea;
        // The standards cost is for 10 % coverage; the entry's percentage scales it.
        const double perArea = prod.inkCost(k) * ctx.module.extraStds.inkCovPercent(k) / (area * 10.0);
        const double pieces = static_cast<double>(static_cast<std::int64_t>(job.pressSheets(1)) * job.numberUp(1));
        ink = pieces * static_cast<double>(job.finishedLength()) * static_cast<double>(job.finishedWidth()) * sides *
              perArea;
        ink = ink / 1000.0;
    }
    ctx.out.inkCost = ink * f;
}

} // namespace kb
