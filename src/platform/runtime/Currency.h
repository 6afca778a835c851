#pragma once
// Money as the framework held it: a signed 64-bit count of ten-thousandths.

#include <compare>
#include <cstdint>

namespace kb {

class Currency {
public:
    static constexpr std::int64_t kScale = 10000;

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

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr Currency operator+(Currency o) const { return fromRaw(raw_ + o.raw_); }
    constexpr Currency operator-(Currency o) const { return fromRaw(raw_ - o.raw_); }
    constexpr Currency operator-() const { return fromRaw(-raw_); }
    Currency& operator+=(Currency o) { raw_ += o.raw_; return *this; }
    Currency& operator-=(Currency o) { raw_ -= o.raw_; return *this; }

private:
    std::int64_t raw_ = 0;
};

} // namespace kb
