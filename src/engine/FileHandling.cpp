#include "engine/FileHandling.h"

#include "engine/EngineMath.h"
#include "records/myDigRec.h"
#include "records/njobRec.h"
#include "records/productionRec.h"
#include "records/rateRec.h"

namespace kb {

namespace {

// Stored programming minutes (x500) as hours.
double storedMinutesToHours(std::int32_t stored) { return stored / 30000.0; }

// Automatic programming of a booklet: variable data, each paper, each colour
// mode present, and each of stapling, inline folding and punching.
double automaticProgrammingHours(const njobRec& job, const myDigRec& dig) {
    double h = 0.0;
    if (job.variableData() > 0) h += storedMinutesToHours(dig.varDataPrg());
    // A count times a stored time is formed before the scale is divided out,
    // so that the hours are the same to the last digit however they are shown.
    h += static_cast<double>(job.numPapers()) * dig.numPaperPrg() / 30000.0;

    double bw = 0.0, colour = 0.0, blank = 0.0;
    for (int p = 1; p <= 6; ++p) {
        bw += static_cast<double>(job.bw1sOriginals(p)) + job.bw2sOriginals(p);
        colour += static_cast<double>(job.color1sOriginals(p)) + job.color2sOriginals(p);
        blank += job.blankPages(p);
    }
    // A single original of a kind is not worth a colour mode of its own.
    const int modes = (bw > 1 ? 1 : 0) + (colour > 1 ? 1 : 0) + (blank > 1 ? 1 : 0);
    h += static_cast<double>(modes) * dig.clrModePrg() / 30000.0;

    const double finishing = storedMinutesToHours(dig.staplePrg());
    if (job.staple() > 1) h += finishing;
    if (job.onlineFold() && job.parallelFolds(1) + job.rightAngleFolds(1) >= 1) h += finishing;
    if (job.holePunch() != 0) h += finishing;
    return h;
}

} // namespace

void calcFileHandling(PricingContext& ctx) {
    const njobRec& job = ctx.job;
    const productionRec& prod = ctx.prod;
    const myDigRec& dig = ctx.dig;

    const int fileType = job.fileType();
    if (fileType >= 2 && fileType <= 9 && job.numFiles() != 0) {
        const double markup = prod.markup();
        const double gf = markupFactor(markup);
        // Files times the stored charge first, then the scale, then the markup.
        const double cost = static_cast<double>(job.numFiles()) * dig.fileHandCost(fileType) / 500.0 * gf;
        ctx.cost.set_fileHandle(cost);
        // The cost before markup in hours of pre-press labour; without a
        // labour rate there are no hours to show, the charge still stands.
        ctx.time.set_fileHandle(quotientOrZero(cost * (1.0 - markup / 100.0), prod.dtpRate()));
    } else {
        ctx.time.set_fileHandle(0.0);
        ctx.cost.set_fileHandle(0.0);
    }

    ctx.time.set_dtp(0.0);
    ctx.cost.set_dtp(0.0);
    double hours = 0.0;
    if (job.isJobType('X')) {
        if (job.programming() == 1) {
            hours = automaticProgrammingHours(job, dig);
        } else {
            hours = job.programMinutes() / 600.0;
            if (job.variableData() > 0) hours += storedMinutesToHours(dig.varDataPrg());
        }
    } else if (job.isJobType('D')) {
        if (job.variableData() > 0) hours = storedMinutesToHours(dig.varDataPrg());
    } else {
        return;
    }
    ctx.time.set_dtp(hours);
    if (hours == 0.0) return;
    const double costBeforeMarkup = hours * dig.progRate() / 500.0;
    // The digital factor straight from the stored markup (percent x 500):
    // 1 / (1 - stored / 50000).
    const double digitalShare = dig.dMarkup() / 50000.0;
    if (!(digitalShare < 1.0)) {
        throw PricingError(
            "The digital markup in the standards must be below 100%. Please correct it in the rate setup.");
    }
    ctx.cost.set_dtp(costBeforeMarkup * (1.0 / (1.0 - digitalShare)));
    ctx.out.digRunCost += costBeforeMarkup;
}

void calcFileHandling() {
    PricingContext ctx = appPricingContext();
    calcFileHandling(ctx);
}

} // namespace kb
