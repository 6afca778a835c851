#include "engine/digital/DigitalRunCost.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/digital/ClickCost.h"
#include "engine/digital/DigitalSheet.h"
#include "records/myDigRec.h"
#include "records/njobRec.h"

namespace kb {

double calcDigitalRunCost(PricingContext& ctx, std::int32_t sheetSize, std::int32_t /*sides*/,
                          std::int32_t colorMode, std::int32_t ripSource, std::int32_t ripPages,
                          std::int32_t clicks) {
    const njobRec& job = ctx.job;
    const myDigRec& dig = ctx.dig;
    EngineOutputs& out = ctx.out;
    const int n = job.printer();

    const bool large = isLargeDigitalSheet(ctx, sheetSize);
    const double colorSpeed = large ? dig.cpmClrTab(n) : dig.cpmClrLetter(n);
    const double bwSpeed = large ? dig.cpmBwTab(n) : dig.cpmBwLetter(n);
    const double run = static_cast<double>(clicks);

    // Run hours; a speed that is not set gives no hours for its part.
    double hours = 0.0;
    double colorHalf = 0.0;
    double blackHalf = 0.0;
    if (colorMode == 2) {
        if (colorSpeed >= 1) {
            hours = run / (colorSpeed * 60.0);
            colorHalf = run / (colorSpeed * 120.0);
        }
        if (bwSpeed >= 1) blackHalf = run / (bwSpeed * 120.0);
    } else if (bwSpeed >= 1) {
        hours = run / (bwSpeed * 60.0);
    }

    const int d = job.digDifficulty(1);
    if (d > 1) {
        const double reduction = dig.ddf((n - 1) * 4 + d) / 50000.0;
        if (reduction >= 1.0) {
            throw PricingError("The speed reduction of difficulty " + std::to_string(d) + " of digital printer " +
                               std::to_string(n) + " must be below 100%. Please correct it in the digital setup.");
        }
        hours /= 1.0 - reduction;
        colorHalf /= 1.0 - reduction;
        blackHalf /= 1.0 - reduction;
    }
    if (job.onlineFold() && job.parallelFolds(1) + job.rightAngleFolds(1) >= 1) {
        const double slower = 1.0 + dig.foldFactor(n) / 50000.0;
        hours *= slower;
        colorHalf *= slower;
        blackHalf *= slower;
    }

    const double modeToner = tonerPerClick(dig, n + 6 * (colorMode - 1), job.coverage(1));
    const double blackToner = tonerPerClick(dig, n, job.coverage(1));

    // A large sheet counts two clicks for the production analysis only; every
    // charge here counts the run's own clicks.
    out.totalClicks = large && dig.tabloid2Clicks(n) > 0
                          ? static_cast<std::int32_t>(std::min<std::int64_t>(2LL * clicks, INT32_MAX))
                          : clicks;
    const double perClick = dig.bhrCpc(n) / 5000.0;

    const DigitalRipRates rip = digitalRipRates(job, dig, n, ripSource);
    const double ripPerPage = rip.perPage;
    const double ripPerJob = rip.perJob;
    const double base = ripPerJob + dig.basicSetup(n) / 500.0;
    const double hourly = dig.bhrHourly(n) / 500.0;

    double discountHours = 0.0;
    if (job.inkMode() == 4) {
        // "4/1": half the clicks colour, half black, each at its own speed.
        out.digRunCost = base + (perClick * run / 2.0 + modeToner * run / 2.0) + ripPages * ripPerPage +
                         colorHalf * hourly;
        out.digRunCost += (perClick * run / 2.0 + blackToner * run / 2.0) + blackHalf * hourly;
        discountHours = colorHalf + blackHalf;
    } else {
        out.digRunCost = base + (perClick * run + modeToner * run) + ripPages * ripPerPage + hours * hourly;
        discountHours = hours;
    }

    // The discount grows with the run hours up to its maximum at the slide
    // hours (at once when no slide is set).
    const double discount = slidingFraction(dig.prodDisc(n) / 5000.0, discountHours, dig.slideHr(n) / 50.0);
    out.clickDiscountFactor = 1.0 - discount;

    const double runPrice =
        dividePrice(out.clickDiscountFactor * out.digRunCost, 1.0 - dig.dMarkup() / 50000.0, "digital markup");

    // The standard paper joins the cost after the run price is taken, and
    // carries the run's discount in its selling price.
    const double paperPrice = dig.stdPaperPrice((colorMode - 1) * 36 + (n - 1) * 6 + sheetSize) / 500.0;
    const double sheets = job.pressSheets(1);
    out.digRunCost += paperPrice * sheets / 1000.0;
    out.pressPaperSell = dividePrice(paperPrice * (out.clickDiscountFactor * sheets) / 1000.0,
                                     1.0 - dig.dPaperMarkup() / 50000.0, "digital paper markup");
    return runPrice + out.pressPaperSell;
}

} // namespace kb
