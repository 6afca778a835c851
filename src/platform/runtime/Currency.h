#pragma once
// Money as the framework held it: a signed 64-bit count of ten-thousandths.

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace kb {

// Raised when a sum or difference of money would lie beyond what money can
// hold. Amounts read from records can be damaged; a caller that can name the
// record asks first with Currency::checkedAdd / checkedSub.
class MoneyRangeError : public std::overflow_error {
public:
    MoneyRangeError() : std::overflow_error("an amount of money too large to add up") {}
};

class Currency {
public:
    static constexpr std::int64_t kScale = 10000;
    // The whole units money holds either way of zero (922337203685477): the
    // range a typed amount must lie in.
    static constexpr std::int64_t kWholeMax = INT64_MAX / kScale;

    constexpr Currency() = default;
    // The stored form: ten-thousandths of the currency unit.
    static constexpr Currency fromRaw(std::int64_t tenThousandths) {
        Currency c;
        c.raw_ = tenThousandths;
        return c;
    }
    // Rounds to the nearest ten-thousandth, halves away from zero; values beyond
    // the range saturate and NaN or infinity is refused (toCurrency, NumConvert.h).
    static Currency fromDouble(double value);
    static constexpr Currency fromCents(std::int64_t cents) { return fromRaw(cents * 100); }

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / static_cast<double>(kScale); }

    // a + b, a - b and -a, or nothing when the result lies beyond what money
    // can hold: a damaged amount is refused, never wrapped. Every sum of
    // stored amounts that can name its record is taken this way.
    static constexpr std::optional<Currency> checkedAdd(Currency a, Currency b) {
        std::int64_t r = 0;
        if (__builtin_add_overflow(a.raw_, b.raw_, &r)) return std::nullopt;
        return fromRaw(r);
    }
    static constexpr std::optional<Currency> checkedSub(Currency a, Currency b) {
        std::int64_t r = 0;
        if (__builtin_sub_overflow(a.raw_, b.raw_, &r)) return std::nullopt;
        return fromRaw(r);
    }
    static constexpr std::optional<Currency> checkedNeg(Currency a) { return checkedSub(Currency{}, a); }
    // Adds o when the sum fits, and says whether it did; a sum beyond the
    // range leaves the value as it was, for the caller to name the record.
    constexpr bool tryAdd(Currency o) {
        const std::optional<Currency> s = checkedAdd(*this, o);
        if (s) *this = *s;
        return s.has_value();
    }

    // The plain operators never wrap either: a result beyond the range raises
    // MoneyRangeError, so a sum nobody checked ends its operation instead of
    // printing or storing a wrong figure.
    constexpr auto operator<=>(const Currency&) const = default;
    constexpr Currency operator+(Currency o) const { return orRaise(checkedAdd(*this, o)); }
    constexpr Currency operator-(Currency o) const { return orRaise(checkedSub(*this, o)); }
    constexpr Currency operator-() const { return orRaise(checkedNeg(*this)); }
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }

private:
    static constexpr Currency orRaise(std::optional<Currency> c) {
        if (!c) throw MoneyRangeError();
        return *c;
    }

    std::int64_t raw_ = 0;
};

} // namespace kb
