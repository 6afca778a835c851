#include "engine/largeformat/RollNumberOut.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineMath.h"
#include "platform/runtime/NumConvert.h"
#include "records/ModuleState.h"
#include "records/extraStdsRec.h"
#include "records/njobRec.h"

namespace kb {

namespace {

struct RollLayout {
    double acrossSize = 0.0;  // piece side across the roll, bleeds included
    double alongSize = 0.0;   // piece side along the roll
    std::int64_t across = 0;  // pieces across, never more than the pieces to print
    double waste = 0.0;       // roll width left beside one row, times the row's length
};

RollLayout layOut(double rollWidth, double acrossSize, double alongSize, std::int64_t pieces) {
    RollLayout l;
    l.acrossSize = acrossSize;
    l.alongSize = alongSize;
    // A piece side of no size fits nothing rather than an infinite number.
    if (acrossSize > 0.0 && rollWidth > 0.0) {
        double fit = std::floor(rollWidth / acrossSize);
        if (std::isfinite(fit)) l.across = std::min<std::int64_t>(truncateTo<std::int64_t>(fit), pieces);
    }
    if (l.across < 0) l.across = 0;
    l.waste = (rollWidth - static_cast<double>(l.across) * acrossSize) * alongSize;
    return l;
}

} // namespace

void calcRollNumberOut(PricingContext& ctx, double& rollLengthUsed, double& wasteArea, std::int32_t& numberAcross,
                       double rollWidth, double pieceLength, double pieceWidth, std::int32_t lengthBleeds,
                       std::int32_t widthBleeds, std::int32_t quantity, std::int32_t parts) {
    njobRec& job = ctx.job;
    const double bl = ctx.module.extraStds.lfBleed(job.printer());
    const double divisor = ctx.module.isMetric() ? 1000.0 : 12.0;
    const std::int64_t pieces = static_cast<std::int64_t>(quantity) * parts;

    const double lengthWithBleed = pieceLength + bl * lengthBleeds;
    const double widthWithBleed = pieceWidth + bl * widthBleeds;
    const RollLayout straight = layOut(rollWidth, widthWithBleed, lengthWithBleed, pieces);
    const RollLayout turned = layOut(rollWidth, lengthWithBleed, widthWithBleed, pieces);
    if (straight.across + turned.across == 0) return;

    auto rowsOf = [pieces](std::int64_t n) { return (pieces + n - 1) / n; };  // rounded up

    // A forced layout with no number across (a job that never had one) has no
    // rows; it is laid out as if chosen here instead.
    if (job.specialCut(1) && numberAcross > 0) {
        const RollLayout& o = job.outStraight(0) == 0.0f ? straight : turned;
        const std::int64_t n = numberAcross;
        rollLengthUsed = static_cast<double>(rowsOf(n)) * o.alongSize / divisor;
        wasteArea = (rollWidth - static_cast<double>(n) * o.acrossSize) * o.alongSize;
        return;
    }

    const bool takeTurned = turned.across != 0 && (turned.waste < straight.waste || straight.across == 0);
    const RollLayout& o = takeTurned ? turned : straight;
    rollLengthUsed = static_cast<double>(rowsOf(o.across)) * o.alongSize / divisor;
    wasteArea = o.waste;
    numberAcross = truncateTo<std::int32_t>(static_cast<double>(o.across));
    job.set_outStraight(0, takeTurned ? 1.0f : 0.0f);
}

void calcRollNumberOut(double& rollLengthUsed, double& wasteArea, std::int32_t& numberAcross, double rollWidth,
                       double pieceLength, double pieceWidth, std::int32_t lengthBleeds, std::int32_t widthBleeds,
                       std::int32_t quantity, std::int32_t parts) {
    PricingContext ctx = appPricingContext();
    calcRollNumberOut(ctx, rollLengthUsed, wasteArea, numberAcross, rollWidth, pieceLength, pieceWidth,
                      lengthBleeds, widthBleeds, quantity, parts);
}

} // namespace kb
