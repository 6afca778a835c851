#include "engine/NumberOut.h"

#include <cmath>

#include "engine/EngineMath.h"
#include "records/njobRec.h"

namespace kb {

namespace {

// Whole sheets of one side out of another; a side never entered (0) yields none.
double wholeOut(double parent, double press) {
    if (!(parent > 0.0) || !(press > 0.0)) return 0.0;
    return std::trunc(quotientOrZero(parent, press));
}

} // namespace

void calcNumberOut(PricingContext& ctx, int paper) {
    njobRec& job = ctx.job;
    const int i = paper;
    if (job.specialCut(i)) {
        // A forced cut keeps the count the estimator entered.
        job.set_outStraight(i, 0.0f);
        job.set_outTurned(i, 0.0f);
        return;
    }
    const double parentW = job.parentWidth(i);
    const double parentL = job.parentLength(i);
    const double grip = job.pressGripper(1);
    const double len = job.pressLength(1);

    const double straight = wholeOut(parentW, grip) * wholeOut(parentL, len);
    const double turned = wholeOut(parentW, len) * wholeOut(parentL, grip);
    job.set_outStraight(i, static_cast<float>(straight));
    job.set_outTurned(i, static_cast<float>(turned));

    double count = turned < straight ? straight : turned;
    // The mixed layouts of a 23 x 35 parent sheet only make sense for a press
    // sheet that has a size; without one nothing is cut at all.
    if (grip > 0.0 && len > 0.0) {
        const bool rule1 = parentW >= 23.0 && parentL >= 35.0 && grip == 8.5 && len <= 14.5;
        const bool rule2 = parentW >= 23.0 && parentL >= 35.0 && grip <= 8.75 && len <= 14.25;
        const bool rule3 = parentW >= 22.5 && parentL >= 35.0 && grip == 8.5 && len <= 14.0;
        if ((rule1 || rule2 || rule3) && count < 6.0) count = 6.0;
    }
    job.set_numberOut(i, static_cast<float>(count));
}

void calcNumberOut() {
    PricingContext ctx = appPricingContext();
    calcNumberOut(ctx);
}

} // namespace kb
