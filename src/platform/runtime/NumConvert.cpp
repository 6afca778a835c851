#include "platform/runtime/NumConvert.h"

#include <charconv>
#include <optional>
#include <string>

namespace kb {

namespace {

enum class Rounding { TowardZero, HalfAwayFromZero };

// value x factor, taken on the shortest decimal text that reads back as value,
// so the result is what a person computing with the shown number would get.
// Nothing when the product lies beyond 64 bits.
std::optional<std::int64_t> exactScale(double value, std::int64_t factor, Rounding mode) {
    if (std::isnan(value) || std::isinf(value)) {
        throw NotANumberError("a calculation produced a value that is not a number");
    }
    constexpr auto maxI = std::numeric_limits<std::int64_t>::max();
    // Only a quick way out for values far beyond the range: near the limit the
    // exact product below decides (922337203685477 x 10000 still fits).
    double approx = value * static_cast<double>(factor);
    if (approx >= 1e19 || approx <= -1e19) return std::nullopt;

    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string text(buf, res.ptr);
    // text: [-]d[.ddd]e[+-]xx
    bool negative = false;
    std::size_t pos = 0;
    if (text[pos] == '-') { negative = true; ++pos; }
    std::string digits;
    for (; pos < text.size() && text[pos] != 'e'; ++pos) {
        if (text[pos] != '.') digits += text[pos];
    }
    // The exponent is read with from_chars: never through the locale.
    int exp10 = 0;
    std::size_t expAt = pos + 1;
    if (expAt < text.size() && text[expAt] == '+') ++expAt;
    std::from_chars(text.data() + expAt, text.data() + text.size(), exp10);
    // value = 0.digits... : integer digits D with decimal exponent (exp10 - (len-1))
    int scale = exp10 - static_cast<int>(digits.size() - 1);
    // Strip to a manageable count: at most 17 significant digits come back.
    __int128 mant = 0;
    for (char c : digits) mant = mant * 10 + (c - '0');
    __int128 num = mant * factor;
    __int128 result;
    if (scale >= 0) {
        result = num;
        for (int i = 0; i < scale; ++i) {
            result *= 10;
            if (result > static_cast<__int128>(maxI)) return std::nullopt;
        }
    } else {
        __int128 div = 1;
        int steps = -scale;
        if (steps > 36) return 0;
        for (int i = 0; i < steps; ++i) div *= 10;
        result = num / div;
        __int128 rem = num % div;
        if (mode == Rounding::HalfAwayFromZero && rem * 2 >= div) result += 1;
    }
    if (result > static_cast<__int128>(maxI)) return std::nullopt;
    auto r = static_cast<std::int64_t>(result);
    return negative ? -r : r;
}

// The exact product held at the range's end.
std::int64_t decimalScale(double value, std::int64_t factor, Rounding mode) {
    if (std::optional<std::int64_t> r = exactScale(value, factor, mode)) return *r;
    return value < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

} // namespace

Currency toCurrency(double value) {
    return Currency::fromRaw(decimalScale(value, Currency::kScale, Rounding::HalfAwayFromZero));
}

Currency Currency::fromDouble(double value) { return toCurrency(value); }

std::int64_t scaleToInt64(double value, std::int64_t factor) {
    return decimalScale(value, factor, Rounding::HalfAwayFromZero);
}

std::optional<std::int64_t> checkedScaleToInt64(double value, std::int64_t factor) {
    if (!std::isfinite(value)) return std::nullopt;
    return exactScale(value, factor, Rounding::HalfAwayFromZero);
}

std::optional<Currency> checkedCurrency(double value) {
    constexpr std::int64_t limit = Currency::kWholeMax * Currency::kScale;
    const std::optional<std::int64_t> raw = checkedScaleToInt64(value, Currency::kScale);
    if (!raw || *raw > limit || *raw < -limit) return std::nullopt;
    return Currency::fromRaw(*raw);
}

std::int64_t scaleTowardZero(double value, std::int64_t factor) {
    return decimalScale(value, factor, Rounding::TowardZero);
}

} // namespace kb
