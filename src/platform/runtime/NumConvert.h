#pragma once
// Checked numeric conversions. The system converts Doubles to integers and to
// Currency everywhere; the language leaves out-of-range and NaN conversions
// undefined, so every such conversion goes through these helpers.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "platform/runtime/Currency.h"

namespace kb {

// Raised when NaN or infinity would have to become a number that is stored.
class NotANumberError : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

// Truncates toward zero (the framework's assignment of a Double to an integer
// drops the fraction) and saturates at the target's limits. NaN and infinity
// are refused.
template <typename Int>
Int truncateTo(double value) {
    static_assert(std::is_integral_v<Int>);
    if (std::isnan(value) || std::isinf(value)) {
        throw NotANumberError("a calculation produced a value that is not a number");
    }
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    double t = std::trunc(value);
    if (t <= lo) return std::numeric_limits<Int>::min();
    if (t >= hi) return std::numeric_limits<Int>::max();
    return static_cast<Int>(t);
}

// Rounds half away from zero, then saturates; NaN and infinity are refused.
template <typename Int>
Int roundTo(double value) {
    static_assert(std::is_integral_v<Int>);
    if (std::isnan(value) || std::isinf(value)) {
        throw NotANumberError("a calculation produced a value that is not a number");
    }
    return truncateTo<Int>(std::round(value));
}

// Double -> Currency: nearest ten-thousandth, halves away from zero. The value
// is first rounded to 10 significant decimals of its ten-thousandths so that
// 19.99 (binary 19.989999...) gives 199900 exactly as typed.
Currency toCurrency(double value);

// A typed or shown decimal number scaled by an integer factor (x10, x100, x500,
// x5000, x50000, ...): the one rule every window stores scaled values by. The
// product is taken in exact decimal arithmetic on the shortest decimal text of
// the value and rounded half away from zero, so 2.01 x 500 stores 1005 and
// 1.15 x 100 stores 115 (a binary product would give 1004.99... and 114.99...),
// 12.3456 x 500 stores 6173 and -0.001 x 500 stores -1. Saturates at Int's
// limits; NaN and infinity are refused.
template <typename Int>
Int scaleTo(double value, std::int64_t factor);

std::int64_t scaleToInt64(double value, std::int64_t factor);

// The same exact products for a number someone typed or a file brought in,
// where holding it at the range's end would store a figure nobody gave:
// nothing when the product lies beyond Int or the value is no finite number,
// so the caller can refuse it naming the field. An amount of money is held
// to the whole units either way of zero (Currency::kWholeMax), the range a
// refusal names.
template <typename Int>
std::optional<Int> checkedScaleTo(double value, std::int64_t factor);
std::optional<std::int64_t> checkedScaleToInt64(double value, std::int64_t factor);
std::optional<Currency> checkedCurrency(double value);

// The same exact decimal product with its fraction dropped toward zero, for a
// calculation that compares a measure with scaled standards the way the
// system describes it (12.001 x 500 is 6000 there); stored values use scaleTo.
std::int64_t scaleTowardZero(double value, std::int64_t factor);

template <typename Int>
Int scaleTo(double value, std::int64_t factor) {
    std::int64_t v = scaleToInt64(value, factor);
    if (v < static_cast<std::int64_t>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    if (v > static_cast<std::int64_t>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

template <typename Int>
std::optional<Int> checkedScaleTo(double value, std::int64_t factor) {
    static_assert(std::is_integral_v<Int> && (sizeof(Int) < 8 || std::is_signed_v<Int>));
    const std::optional<std::int64_t> v = checkedScaleToInt64(value, factor);
    if (!v || *v < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
        *v > static_cast<std::int64_t>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(*v);
}

} // namespace kb
