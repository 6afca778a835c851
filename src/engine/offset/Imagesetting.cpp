#include "engine/offset/Imagesetting.h"

#include "records/njobRec.h"
#include "records/productionRec.h"
#include "records/rateRec.h"

namespace kb {

int sizeClassOf(double area, const SizeClassBounds& bounds) {
    if (!(area < bounds[5])) return 8;
    if (!(area < bounds[4])) return 6;
    if (!(area < bounds[3])) return 4;
    if (!(area < bounds[2])) return 3;
    if (!(area < bounds[1])) return 2;
    return 1;
}

void calcImagesetting(PricingContext& ctx, double area, const SizeClassBounds& bounds) {
    const productionRec& prod = ctx.prod;
    const int n = ctx.job.metalPlates(1);
    if (n <= 0) {
        ctx.time.set_negs(0.0);
        ctx.cost.set_negs(0.0);
        return;
    }
    const double pageMinutes = static_cast<double>(prod.dtpPageMin()) * n;
    const int k = sizeClassOf(area, bounds);
    if (prod.whichImageset() == 1) {
        // Bought out: a price per letter-size imageset, no time of our own.
        ctx.cost.set_negs(prod.imagesetPrice() * k * n);
        ctx.time.set_negs(0.0);
        return;
    }
    // In-house: the file is opened once; imaging time and material scale with
    // the negatives and their size.
    ctx.time.set_negs((static_cast<double>(prod.fileMin()) + pageMinutes * k) / 60.0);
    ctx.cost.set_negs(ctx.time.negs() * prod.dtpRate() + static_cast<double>(prod.dtpPageMat()) * k * n);
}

} // namespace kb
