#include "engine/Prepress.h"

#include <algorithm>

#include "engine/EngineMath.h"
#include "engine/offset/Imagesetting.h"
#include "records/ModuleState.h"
#include "records/njobRec.h"
#include "records/productionRec.h"
#include "records/rateRec.h"

namespace kb {

namespace {

constexpr SizeClassBounds kInchBounds = {0.0, 187.0, 280.5, 374.0, 561.0, 748.0};
constexpr SizeClassBounds kMetricBounds = {0.0, 124740.0, 187110.0, 249480.0, 374220.0, 498960.0};

struct FilmRow {
    int pages;
    int timeFactor;
};

// Film shot from hard copy. The lowest bound is compared strictly, and the
// smallest sheets take four times the camera work of the base size.
FilmRow filmRowOf(double area, const SizeClassBounds& b) {
    if (area >= b[5]) return {8, 4};
    if (area >= b[4]) return {6, 3};
    if (area >= b[3]) return {4, 2};
    if (area >= b[2]) return {3, 2};
    if (area > b[1]) return {2, 1};
    return {1, 4};
}

} // namespace

std::int32_t calcPrepress(PricingContext& ctx) {
    const njobRec& job = ctx.job;
    const productionRec& prod = ctx.prod;
    const double area = job.pressLength(1) * job.pressGripper(1);
    const SizeClassBounds& bounds = ctx.module.isMetric() ? kMetricBounds : kInchBounds;

    if (job.isJobType('D') || job.isJobType('X')) return sizeClassOf(area, bounds);

    const double f = markupFactor(prod.markup());
    // A negative plate count is no plates.
    const double plates = std::max<int>(job.metalPlates(1), 0);
    const int pressNumber = job.press(1);
    if (pressNumber < 1 || pressNumber > 12) {
        throw PricingError("The job has no press chosen (press " + std::to_string(pressNumber) +
                           "). Please choose the press in the job's specifications.");
    }
    const int p = pressNumber - 1;

    const int fileType = job.fileType();
    if (fileType >= 2 && fileType <= 9) {
        calcImagesetting(ctx, area, bounds);
        if (prod.whichImageset() != 1) ctx.cost.set_negs(ctx.cost.negs() * f);
    } else if (fileType == 10) {
        ctx.time.set_negs(0.0);
        ctx.cost.set_negs(0.0);
    } else if (fileType == 1) {
        const FilmRow row = filmRowOf(area, bounds);
        const double baseHours = prod.negMinutes() / 60.0 * plates;
        const double hours = baseHours * row.timeFactor;
        ctx.time.set_negs(hours);
        ctx.cost.set_negs((hours * prod.prePressRate() + prod.negMaterial() * row.pages * plates) * f);
    } else {
        // Older records may hold file type 0: nothing is furnished to make
        // film from, so no film is charged (rather than whatever the slot
        // held from the previous calculation).
        ctx.time.set_negs(0.0);
        ctx.cost.set_negs(0.0);
    }

    ctx.time.set_prep8(0.0);
    ctx.cost.set_prep8(0.0);

    const double stripHours = prod.stripTime(p) / 60.0 * plates;
    ctx.time.set_strip(stripHours);
    ctx.cost.set_strip((stripHours * prod.prePressRate() + prod.stripMat(p) * plates) * f);

    return sizeClassOf(area, bounds);
}

std::int32_t calcPrepress() {
    PricingContext ctx = appPricingContext();
    return calcPrepress(ctx);
}

} // namespace kb
