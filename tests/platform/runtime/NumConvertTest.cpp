// Checked conversions and Currency: stored money and scaled rates must be exact.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/runtime/Currency.h"
#include "platform/runtime/NumConvert.h"

namespace kb {
namespace {

// Pins down how doubles become integers, for money kept as a 64-bit count of ten-thousandths and
// for values multiplied by a factor. Tables pair each input with the exact integer expected, so an
// error of one unit fails. The forms differ in how they treat what does not fit: plain conversions
// hold at the end of the field and throw for NaN or infinity, checked ones return an empty
// optional, and the plain money operators throw.
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(NumConvert, ToCurrencyRoundsHalfAwayFromZero) {
    // Raw units are ten-thousandths, so 19.99 becomes 199900. 0.00005 is half a unit and rounds
    // out to 1, its negative to -1, while 0.00004 is 0.4 of a unit and drops to 0.
    // 922337203685477.625 would need 9223372036854776250, just above the 64-bit maximum, so it is
    // held there.
    const struct {
        double value;
        std::int64_t raw;
    } cases[] = {
        {19.99, 199900},
        {-19.99, -199900},
        {0.00005, 1},
        {-0.00005, -1},
        {0.00004, 0},
        {1.23456, 12346},
        {-1.23455, -12346},
        {0.1 + 0.2, 3000},
        {0, 0},
        {-0.0, 0},
        {1e-300, 0},
        {922337203685477.0, 9223372036854770000},
        {-922337203685477.0, -9223372036854770000},
        {922337203685477.625, std::numeric_limits<std::int64_t>::max()},  // just beyond
        {1e20, std::numeric_limits<std::int64_t>::max()},
        {-1e20, std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toCurrency(c.value).raw(), c.raw) << c.value;
        // Both ways in must agree on every case, including the held ones.
        EXPECT_EQ(Currency::fromDouble(c.value).raw(), c.raw) << c.value;
    }
    EXPECT_THROW(toCurrency(std::nan("")), NotANumberError);
    // Infinity throws although a huge finite number such as 1e20 is held at the limit.
    EXPECT_THROW(toCurrency(kInf), NotANumberError);
    EXPECT_THROW(toCurrency(-kInf), NotANumberError);
}

// One rule for every scaled value a window stores: the exact decimal product,
// rounded half away from zero.
TEST(NumConvert, ScaleToIsExactDecimalThenRoundsHalfAway) {
    // The product is taken on the decimal digits, not in binary. 1.005 x 100 is 100.5 and gives
    // 101, whereas multiplying the doubles lands slightly below 100.5 and would give 100. Likewise
    // 12.3456 x 500 is 6172.8 and gives 6173, but 12.3446 x 500 is 6172.3 and gives 6172.
    const struct {
        double value;
        std::int64_t factor;
        std::int64_t expected;
    } cases[] = {
        {2.01, 500, 1005},
        {0.570, 5000, 2850},
        {1.15, 100, 115},
        {12.3456, 500, 6173},
        {12.3446, 500, 6172},
        {1.2399, 500, 620},
        {1.2389, 500, 619},
        {1.005, 100, 101},
        {0.043, 5000, 215},
        {8.2, 50, 410},
        {0.0725, 50000, 3625},
        {-2.01, 500, -1005},
        {-12.3456, 500, -6173},
        {-1.005, 100, -101},
        {0.29, 100, 29},
        {4.35, 100, 435},
        {1.1, 50000, 55000},
        {8.25, 1000, 8250},
        {0, 500, 0},
        {1e-30, 500, 0},
        {123456789012.0, 10, 1234567890120},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scaleTo<std::int64_t>(c.value, c.factor), c.expected) << c.value << " x " << c.factor;
    }
    EXPECT_THROW(scaleTo<std::int32_t>(std::nan(""), 500), NotANumberError);
    EXPECT_THROW(scaleTo<std::int32_t>(kInf, 500), NotANumberError);
}

TEST(NumConvert, ScaleTowardZeroDropsTheFractionOfTheExactProduct) {
    // The exact product is 6000.5 and loses its half. 2.01 x 500 is exactly 1005, so truncation
    // must not slip to 1004, and -6172.8 goes towards zero to -6172.
    EXPECT_EQ(scaleTowardZero(12.001, 500), 6000);
    EXPECT_EQ(scaleTowardZero(2.01, 500), 1005);
    EXPECT_EQ(scaleTowardZero(-12.3456, 500), -6172);
}

TEST(NumConvert, ScaleToSaturatesAtTheField) {
    EXPECT_EQ(scaleTo<std::int32_t>(1e7, 500), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(scaleTo<std::int32_t>(-1e7, 500), std::numeric_limits<std::int32_t>::min());
    // 100 x 500 is 50000, above the 16-bit maximum of 32767.
    EXPECT_EQ(scaleTo<std::int16_t>(100, 500), std::numeric_limits<std::int16_t>::max());
    // An unsigned field ends at 0, so -500 is held there instead of wrapping to a huge positive
    // number.
    EXPECT_EQ(scaleTo<std::uint32_t>(-1, 500), 0u);
    EXPECT_EQ(scaleTo<std::int64_t>(1e300, 500), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(scaleTo<std::int64_t>(-1e300, 500), std::numeric_limits<std::int64_t>::min());
}

TEST(NumConvert, TruncateAndRound) {
    // 0.49999999999999994 is the largest double below one half. Adding 0.5 to it and cutting the
    // fraction would give 1, because the sum itself rounds up, so rounding must not be done that
    // way.
    const struct {
        double value;
        std::int32_t truncated;
        std::int32_t rounded;
    } cases[] = {
        {2.7, 2, 3},
        {-2.7, -2, -3},
        {2.5, 2, 3},
        {-2.5, -2, -3},
        {0.49999999999999994, 0, 0},
        {3e9, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
        {-3e9, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(truncateTo<std::int32_t>(c.value), c.truncated) << c.value;
        EXPECT_EQ(roundTo<std::int32_t>(c.value), c.rounded) << c.value;
    }
    // Held at 255; keeping only the low eight bits would give 44.
    EXPECT_EQ(truncateTo<std::uint8_t>(300.0), 255);
    EXPECT_EQ(truncateTo<std::uint32_t>(-1.0), 0u);
    EXPECT_EQ(truncateTo<std::int64_t>(1e19), std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(truncateTo<std::int32_t>(std::nan("")), NotANumberError);
    EXPECT_THROW(roundTo<std::int32_t>(-kInf), NotANumberError);
}

TEST(Currency, ArithmeticAndForms) {
    Currency a = Currency::fromCents(1999);
    EXPECT_EQ(a.raw(), 199900);
    EXPECT_DOUBLE_EQ(a.toDouble(), 19.99);
    // One raw unit is 0.0001, a hundredth of a cent, so the sums below show that the last place is
    // kept.
    Currency b = Currency::fromRaw(1);
    EXPECT_EQ((a + b).raw(), 199901);
    EXPECT_EQ((a - b).raw(), 199899);
    EXPECT_EQ((-a).raw(), -199900);
    a += b;
    EXPECT_EQ(a.raw(), 199901);
    EXPECT_LT(b, a);
    EXPECT_EQ(Currency::fromDouble(19.99), Currency::fromCents(1999));
}

// A sum or difference of money beyond its range is said, never wrapped: the
// checked forms give nothing, the plain operators raise.
TEST(Currency, SumsBeyondTheRangeAreSaid) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // Each row takes one pair through both operations, as one may fit where the other does not.
    // kMin plus -1 falls below the range while kMin minus -1 is kMin + 1. 0 less kMin fails
    // because the positive side ends one short of kMin's magnitude.
    const struct {
        std::int64_t a, b;
        std::optional<std::int64_t> sum, difference;
    } cases[] = {
        {4643282066680594544, 4643282066680594544, std::nullopt, 0},  // two damaged due amounts
        {720726645916958857, -8570105956346031906, -7849379310429073049, std::nullopt},  // a total less its deposit
        {kMax / 2 + 1, kMax / 2, kMax, 1},
        {kMin, -1, std::nullopt, kMin + 1},
        {kMin, 1, kMin + 1, std::nullopt},
        {0, kMin, kMin, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
        const Currency a = Currency::fromRaw(c.a), b = Currency::fromRaw(c.b);
        const auto sum = Currency::checkedAdd(a, b);
        const auto difference = Currency::checkedSub(a, b);
        // Reduced to raw counts so that an empty result and a value compare in one step.
        EXPECT_EQ(sum ? std::optional(sum->raw()) : std::nullopt, c.sum);
        EXPECT_EQ(difference ? std::optional(difference->raw()) : std::nullopt, c.difference);
        Currency added = a;
        EXPECT_EQ(added.tryAdd(b), c.sum.has_value());
        // On overflow the expected value falls back to c.a, so a failed tryAdd that had already
        // changed its target would show here.
        EXPECT_EQ(added.raw(), c.sum.value_or(c.a)) << "added in place, or left as it was";
        if (c.sum) {
            EXPECT_EQ((a + b).raw(), *c.sum);
        } else {
            EXPECT_THROW(a + b, MoneyRangeError);
            Currency t = a;
            EXPECT_THROW(t += b, MoneyRangeError);
            // The range check must come before the store, so a caller who catches the error still
            // holds the old amount.
            EXPECT_EQ(t, a) << "left as it was";
        }
        if (c.difference) {
            EXPECT_EQ((a - b).raw(), *c.difference);
        } else {
            EXPECT_THROW(a - b, MoneyRangeError);
            Currency t = a;
            EXPECT_THROW(t -= b, MoneyRangeError);
            EXPECT_EQ(t, a) << "left as it was";
        }
    }
    // Negating the minimum would need the maximum plus one; the maximum itself negates without
    // trouble.
    EXPECT_EQ(Currency::checkedNeg(Currency::fromRaw(kMin)), std::nullopt);
    EXPECT_THROW(-Currency::fromRaw(kMin), MoneyRangeError);
    EXPECT_EQ(Currency::checkedNeg(Currency::fromRaw(kMax))->raw(), -kMax);
}

// The checked conversions say when a number lies beyond its field instead of
// holding it at the field's end.
TEST(NumConvert, CheckedFormsSayWhatLiesBeyondTheField) {
    // 4294967.294 x 500 is exactly 2147483647, the last value that fits; 0.002 more adds one and
    // is refused. The negative side reaches one further, to -2147483648.
    EXPECT_EQ(checkedScaleTo<std::int32_t>(4294967.294, 500), 2147483647);
    EXPECT_EQ(checkedScaleTo<std::int32_t>(4294967.296, 500), std::nullopt);
    EXPECT_EQ(checkedScaleTo<std::int32_t>(-4294967.296, 500), -2147483648);
    EXPECT_EQ(checkedScaleTo<std::int32_t>(-4294967.298, 500), std::nullopt);
    EXPECT_EQ(checkedScaleTo<std::int16_t>(2.01, 500), 1005);
    EXPECT_EQ(checkedScaleTo<std::int16_t>(100, 500), std::nullopt);
    EXPECT_EQ(checkedScaleToInt64(1e300, 500), std::nullopt);
    // Unlike scaleTo, the checked form does not throw for NaN or infinity: it gives the same empty
    // result as for a number out of range.
    EXPECT_EQ(checkedScaleToInt64(std::nan(""), 500), std::nullopt);
    EXPECT_EQ(checkedScaleToInt64(kInf, 500), std::nullopt);
    // The limit here is tighter than 64 bits: 922337203685477.5 would be 9223372036854775000,
    // which fits, yet it is refused because it lies past 922337203685477 whole units.
    const struct {
        double value;
        std::optional<std::int64_t> raw;
    } money[] = {
        {922337203685477.0, 9223372036854770000},
        {-922337203685477.0, -9223372036854770000},
        {922337203685477.5, std::nullopt},  // inside 64 bits, beyond the whole units a refusal names
        {9999999999999999999.0, std::nullopt},
        {-1e20, std::nullopt},
        {19.99, 199900},
    };
    for (const auto& c : money) {
        const std::optional<Currency> v = checkedCurrency(c.value);
        EXPECT_EQ(v ? std::optional(v->raw()) : std::nullopt, c.raw) << c.value;
    }
}

} // namespace
} // namespace kb
