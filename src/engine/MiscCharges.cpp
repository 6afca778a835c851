#include "engine/MiscCharges.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineMath.h"
#include "records/TextFormat.h"
#include "records/ModuleState.h"
#include "records/extraStdsRec.h"
#include "records/njobRec.h"

namespace kb {

namespace {

constexpr int kNoCharge = 1;
constexpr int kFirstPreset = 2;
constexpr int kLastPreset = 41;
constexpr int kCustomCharge = 42;
constexpr std::size_t kDescWidth = 35;

// Rounds a count to the nearest whole number, a half upward.
double roundHalfUp(double x) { return std::floor(x + 0.5); }

// Units of a line at curQty on bases 3 and 4; a number up or set size of 0
// (an entry never made) counts no units rather than an infinite number.
double perNumberUpCount(const PricingContext& ctx, double pieces) {
    if (ctx.job.isJobType('X')) return pieces;
    return roundHalfUp(quotientOrZero(ctx.module.curQty, ctx.job.numberUp(1)));
}

double setCount(const PricingContext& ctx, double pieces, std::int32_t setSize) {
    double base = ctx.job.isJobType('X') ? static_cast<double>(ctx.module.curQty) : pieces;
    return roundHalfUp(quotientOrZero(base, setSize));
}

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The first n stored bytes of two texts, compared without regard to case as
// the system's text comparison does.
bool samePrefix(const std::string& a, const std::string& b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        char x = i < a.size() ? a[i] : '\0';
        char y = i < b.size() ? b[i] : '\0';
        if (asciiLower(x) != asciiLower(y)) return false;
    }
    return true;
}

} // namespace

double miscPieceCount(const PricingContext& ctx) {
    const njobRec& job = ctx.job;
    const double q = ctx.module.curQty;
    if (job.isJobType('X')) {
        double ones = 0.0, twos = 0.0;
        for (int p = 1; p <= 6; ++p) {
            ones += static_cast<double>(job.color1sOriginals(p)) + job.bw1sOriginals(p) + job.extra1sOriginals(p);
            twos += static_cast<double>(job.color2sOriginals(p)) + job.bw2sOriginals(p) + job.blankPages(p);
        }
        return roundHalfUp(q * (ones + twos / 2.0));
    }
    // parts holds ten times the number of parts; the whole part of the quotient.
    std::int64_t product = static_cast<std::int64_t>(job.parts()) * ctx.module.curQty;
    return static_cast<double>(product / 10);
}

double calcPricedLine(const PricingContext& ctx, double firstPrice, double addlPrice, std::int32_t preset,
                      std::int32_t setSize, std::int32_t basis, std::int32_t minimumCents) {
    const double minimum = minimumCents / 100.0;
    const double pieces = miscPieceCount(ctx);

    if (basis < 1 || basis > 4) {
        // No basis chosen: the first thousand at the first price, each piece
        // beyond at a thousandth of the further price; no minimum.
        if (pieces <= 1000.0) return firstPrice;
        return firstPrice + (pieces - 1000.0) * 0.001 * addlPrice;
    }
    if (preset == kNoCharge) return 0.0;

    double price = 0.0;
    switch (basis) {
    case 1:
        price = (firstPrice - addlPrice) + pieces * addlPrice / 1000.0;
        break;
    case 2:
        price = (firstPrice - addlPrice) + static_cast<double>(ctx.module.curQty) * addlPrice / 1000.0;
        break;
    case 3:
        price = (firstPrice - addlPrice) + perNumberUpCount(ctx, pieces) * addlPrice / 1000.0;
        break;
    default:
        price = (firstPrice - addlPrice) + setCount(ctx, pieces, setSize) * addlPrice;
        break;
    }
    if (price < minimum) price = minimum;
    return price;
}

void checkChargePresets(PricingContext& ctx) {
    njobRec& job = ctx.job;
    if (job.isJobType('L')) return;
    const extraStdsRec& presets = ctx.module.extraStds;
    for (int i = 0; i <= 2; ++i) {
        if (job.miscLineFirstPrice(i).raw() == 0) continue;
        int p = job.miscLinePreset(i);
        if (p < kFirstPreset || p > kLastPreset) {
            job.set_miscLinePreset(i, kCustomCharge);
            p = kCustomCharge;
        }
        std::size_t n = std::min<std::size_t>(presets.miscNameLen(p), kDescWidth);
        // The description may carry a set size after the preset's name, so only
        // the name's own length is compared, and the line's length byte is not
        // consulted.
        if (!samePrefix(presets.miscName_bytes(p), job.miscLineDesc_bytes(i), n)) {
            job.set_miscLinePreset(i, kCustomCharge);
        }
    }
}

std::string miscChargeTimeText(const PricingContext& ctx, double /*firstPrice*/, double /*addlPrice*/,
                               std::int32_t preset, std::int32_t setSize) {
    if (ctx.job.miscTextFlag() == 0) preset = kCustomCharge;
    if (preset < kFirstPreset || preset > kLastPreset) return "";
    const int k = preset - 1;
    const extraStdsRec& presets = ctx.module.extraStds;
    const double rate = presets.miscPerHour(k);
    if (rate == 0.0) return "";

    const double pieces = miscPieceCount(ctx);
    double units = 0.0;
    switch (presets.miscBasis(k)) {
    case 1: units = pieces; break;
    case 2: units = ctx.module.curQty; break;
    case 3: units = perNumberUpCount(ctx, pieces); break;
    case 4: units = setCount(ctx, pieces, setSize); break;
    default: return "";
    }
    return formatHours(units / rate);
}

double sumAAChargeAmounts(PricingContext& ctx) {
    double total = 0.0;
    for (int i = 1; i <= 12; ++i) total += ctx.job.aaCharges(i).amount16x500() / 500.0;
    ctx.out.aaChargeTotal = total;
    return total;
}

// The routines the windows call by name work on the application's records.
double calcPricedLine(double firstPrice, double addlPrice, std::int32_t preset, std::int32_t setSize,
                      std::int32_t basis, std::int32_t minimumCents) {
    PricingContext ctx = appPricingContext();
    return calcPricedLine(ctx, firstPrice, addlPrice, preset, setSize, basis, minimumCents);
}

void checkChargePresets() {
    PricingContext ctx = appPricingContext();
    checkChargePresets(ctx);
}

std::string miscChargeTimeText(double firstPrice, double addlPrice, std::int32_t preset, std::int32_t setSize) {
    PricingContext ctx = appPricingContext();
    return miscChargeTimeText(ctx, firstPrice, addlPrice, preset, setSize);
}

double sumAAChargeAmounts() {
    PricingContext ctx = appPricingContext();
    return sumAAChargeAmounts(ctx);
}

} // namespace kb
