/*
 * Prices a click-charged digital run from its cost, and holds the discount, toner, RIP and
 * division helpers that other run pricing shares. calcClickCost forms a price per click from click
 * charge and toner, adds setup and RIP charges, then turns that cost into a selling price through
 * dividePrice. The two price modes part at this last step: the old one multiplies the cost by a
 * discount factor, the new one shifts the divisor by a discount and the low-quantity bump. The
 * figures left in ctx.out matter afterwards, since digitalPaperSell reads the discounts and the
 * bump from there.
 */
#include "engine/digital/ClickCost.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/digital/DigitalSheet.h"
#include "records/myDigRec.h"
#include "records/njobRec.h"

namespace kb {

double slidingFraction(double maxDiscount, double count, double slide) {
    // Testing the count first keeps a zero slide out of the division: a positive count returns
    // here, and the next line catches 0 / 0. With a maximum of 0.1 and a slide of 1000, a count of
    // 250 gives 0.025.
    if (slide < count) return maxDiscount;
    if (slide <= 0) return 0.0;  // no count and no slide: nothing to discount
    return maxDiscount * count / slide;
}

double lowQuantityBump(const myDigRec& dig, int n, double clicks) {
    const double hinge = dig.lowQtyHinge(n);
    // With a hinge of 1000 and a stored maximum of 500 (0.1), 250 clicks give 0.1 * 0.75 = 0.075.
    // A hinge of 0 fails the comparison for counts from 0 up, so it is not divided by.
    return clicks < hinge ? dig.lqMaxIncrease(n) / 5000.0 * (1.0 - clicks / hinge) : 0.0;
}

double tonerCoverageFactor(int coverageBand) {
    switch (coverageBand) {
    case 2: return 2.5;
    case 3: return 5.0;
    case 4: return 8.5;
    default: return 1.0;
    }
}

double tonerPerClick(const myDigRec& dig, int tonerSlot, int coverageBand) {
    return dig.toner(tonerSlot) * tonerCoverageFactor(coverageBand) / 50000.0;
}

DigitalRipRates digitalRipRates(const njobRec& job, const myDigRec& dig, int n, std::int32_t ripSource) {
    if (job.noRip()) return DigitalRipRates{};
    return digitalRipRates(dig, n, ripSource);
}

DigitalRipRates digitalRipRates(const myDigRec& dig, int n, std::int32_t ripSource) {
    DigitalRipRates rates;
    if (ripSource == 1) {
        rates.perPage = dig.ripPerPageHard(n) / 5000.0;
    } else {
        rates.perPage = dig.ripPerPageFile(n) / 5000.0;
        rates.perJob = dig.ripPerJob(n) / 500.0;
    }
    return rates;
}

double dividePrice(double amount, double divisor, const char* what) {
    // The negated test refuses NaN as well; an infinite divisor would otherwise turn a finite
    // amount into a price of 0.
    if (!(divisor > 0.0) || !std::isfinite(divisor)) {
        throw PricingError(std::string("No price can be worked out with the ") + what +
                           " as set. Please correct the digital setup.");
    }
    return amount / divisor;
}

double calcClickCost(PricingContext& ctx, std::int32_t sheetSize, std::int32_t /*sides*/, std::int32_t colorMode,
                     std::int32_t ripSource, std::int32_t ripPages, std::int32_t clicks) {
    const njobRec& job = ctx.job;
    const myDigRec& dig = ctx.dig;
    EngineOutputs& out = ctx.out;
    const int n = job.printer();

    const bool large = isLargeDigitalSheet(ctx, sheetSize);
    const double modeToner = tonerPerClick(dig, n + 6 * (colorMode - 1), job.coverage(1));
    const double blackToner = tonerPerClick(dig, n, job.coverage(1));
    const double modeCpc = colorMode == 2 ? dig.cpcColor(n) : dig.cpcBW(n);

    double clickPrice = 0.0;
    double blackClickPrice = 0.0;
    if (large && dig.tabloid2Clicks(n) > 0) {
        // A large sheet counts two clicks: the doubling rides on the price per
        // click, the run still counts its own clicks.
        out.totalClicks = static_cast<std::int32_t>(std::min<std::int64_t>(2LL * clicks, INT32_MAX));
        // Toner doubles along with the click charge. The run count must stay undoubled below, or a
        // large sheet would be charged four times.
        clickPrice = 2.0 * (modeToner + modeCpc / 5000.0);
        blackClickPrice = 2.0 * (dig.cpcBW(n) / 5000.0 + blackToner);
    } else {
        out.totalClicks = clicks;
        clickPrice = modeToner + modeCpc / 5000.0;
        blackClickPrice = blackToner + dig.cpcBW(n) / 5000.0;
    }

    const DigitalRipRates rip = digitalRipRates(job, dig, n, ripSource);
    const double ripPerPage = rip.perPage;
    const double ripPerJob = rip.perJob;

    const double maxDiscount = dig.prodDisc(n) / 5000.0;
    const double slide = dig.clickSlide(n);
    out.clickDiscountFactor = 1.0 - slidingFraction(maxDiscount, out.totalClicks, slide);

    const double base = ripPerJob + dig.basicSetup(n) / 500.0;
    const double markup = dig.dMarkup() / 50000.0;
    const double run = static_cast<double>(clicks);
    const int inkMode = job.inkMode();
    double price = 0.0;

    if (!dig.newCpcMode()) {
        double cost = 0.0;
        if (inkMode == 4) {
            // "4/1": half the clicks are black.
            cost = base + clickPrice * run * 0.5 + ripPages * ripPerPage + blackClickPrice * run * 0.5;
        } else {
            cost = base + clickPrice * run + ripPages * ripPerPage;
        }
        out.digRunCost = cost;
        // A cost of 60 with a factor of 0.95 and a markup of 0.4 sells at 57 / 0.6 = 95.
        price = dividePrice(cost * out.clickDiscountFactor, 1.0 - markup, "digital markup");
    } else {
        out.lowQtyBump = lowQuantityBump(dig, n, out.totalClicks);
        // The new-mode discounts count press sheets per printed side.
        const double sheets = job.pressSheets(1);
        // Must be set before the paper is priced, because digitalPaperSell adds it to the paper's
        // divisor in this mode.
        out.paperSlideDisc = slidingFraction(maxDiscount, sheets, slide);
        const char* what = "digital markup, productivity discount and low-quantity bump";
        if (inkMode == 4) {
            out.colorClickDisc = slidingFraction(maxDiscount, sheets, slide);
            out.bwClickDisc = slidingFraction(maxDiscount, sheets, slide);
            // Setup and RIP charges go whole into the colour part, so they are charged once and
            // take the colour discount.
            const double colorPart = base + clickPrice * run * 0.5 + ripPages * ripPerPage;
            const double blackPart = blackClickPrice * run * 0.5;
            out.digRunCost = colorPart + blackPart;
            price = dividePrice(colorPart, (1.0 - markup) + out.colorClickDisc - out.lowQtyBump, what) +
                    dividePrice(blackPart, (1.0 - markup) + out.bwClickDisc - out.lowQtyBump, what);
        } else {
            const double cost = base + clickPrice * run + ripPages * ripPerPage;
            out.digRunCost = cost;
            double discount = 0.0;
            switch (inkMode) {
            // Two-sided modes count each sheet twice, so they reach the full discount at half the
            // sheets.
            case 1: discount = out.bwClickDisc = slidingFraction(maxDiscount, sheets, slide); break;
            case 2: discount = out.bwClickDisc = slidingFraction(maxDiscount, 2.0 * sheets, slide); break;
            case 3: discount = out.colorClickDisc = slidingFraction(maxDiscount, sheets, slide); break;
            default: discount = out.colorClickDisc = slidingFraction(maxDiscount, 2.0 * sheets, slide); break;
            }
            // A discount widens the divisor and a bump narrows it: markup 0.4, discount 0.1 and
            // bump 0.05 leave 0.65, so a cost of 65 sells at 100.
            price = dividePrice(cost, (1.0 - markup) + discount - out.lowQtyBump, what);
        }
    }
    out.pressPaperSell = 0.0;
    return price;
}

} // namespace kb
