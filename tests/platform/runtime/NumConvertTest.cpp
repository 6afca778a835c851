// Checked conversions and Currency: stored money and scaled rates must be exact.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/runtime/Currency.h"
#include "platform/runtime/NumConvert.h"

namespace kb {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(NumConvert, ToCurrencyRoundsHalfAwayFromZero) {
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
        EXPECT_EQ(Currency::fromDouble(c.value).raw(), c.raw) << c.value;
    }
    EXPECT_THROW(toCurrency(std::nan("")), NotANumberError);
    EXPECT_THROW(toCurrency(kInf), NotANumberError);
    EXPECT_THROW(toCurrency(-kInf), NotANumberError);
}

// One rule for every scaled value a window stores: the exact decimal product,
// rounded half away from zero.
TEST(NumConvert, ScaleToIsExactDecimalThenRoundsHalfAway) {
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
    EXPECT_EQ(scaleTowardZero(12.001, 500), 6000);
    EXPECT_EQ(scaleTowardZero(2.01, 500), 1005);
    EXPECT_EQ(scaleTowardZero(-12.3456, 500), -6172);
}

TEST(NumConvert, ScaleToSaturatesAtTheField) {
    EXPECT_EQ(scaleTo<std::int32_t>(1e7, 500), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(scaleTo<std::int32_t>(-1e7, 500), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(scaleTo<std::int16_t>(100, 500), std::numeric_limits<std::int16_t>::max());
    EXPECT_EQ(scaleTo<std::uint32_t>(-1, 500), 0u);
    EXPECT_EQ(scaleTo<std::int64_t>(1e300, 500), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(scaleTo<std::int64_t>(-1e300, 500), std::numeric_limits<std::int64_t>::min());
}

TEST(NumConvert, TruncateAndRound) {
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
    Currency b = Currency::fromRaw(1);
    EXPECT_EQ((a + b).raw(), 199901);
    EXPECT_EQ((a - b).raw(), 199899);
    EXPECT_EQ((-a).raw(), -199900);
    a += b;
    EXPECT_EQ(a.raw(), 199901);
    EXPECT_LT(b, a);
    EXPECT_EQ(Currency::fromDouble(19.99), Currency::fromCents(1999));
}

} // namespace
} // namespace kb
