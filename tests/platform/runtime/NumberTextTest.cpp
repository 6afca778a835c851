// Number patterns, Val, Str and CDbl: the texts every window and document shows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/runtime/LocaleInfo.h"
#include "platform/runtime/NumberText.h"

namespace kb {
namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(Format, PatternLanguage) {
    const FormatCase cases[] = {
        // The point is always written; "#" positions vanish when not needed.
        {12, "######.#", "12."},
        {0, "####.00", ".00"},
        {0.5, "####.00", ".50"},
        {12.345, "######.#", "12.3"},
        // Optional trailing decimals.
        {1.5, "####.00#", "1.50"},
        {1.505, "####.00#", "1.505"},
        {1.5055, "####.00#", "1.506"},
        {2.5, "###.##", "2.5"},
        {2, "###.##", "2."},
        // Required digits.
        {5, "00", "05"},
        {123, "00", "123"},
        {0.25, "0.000", "0.250"},
        {0, "-######0.00", "0.00"},
        // The whole part is never cut.
        {1234567, "###", "1234567"},
        {12345.678, "##.00", "12345.68"},
        // Signs: "-" only for a negative result; no "-", no sign; never "-0.00".
        {-5, "-###0.00", "-5.00"},
        {-5, "###0.00", "5.00"},
        {-0.001, "-###0.00", "0.00"},
        {-0.004, "-######0.00", "0.00"},
        {-0.005, "-######0.00", "-0.01"},
        {-12.5, "(#######0.00)", "(12.50)"},
        {12.5, "(#######0.00)", "(12.50)"},
        // Rounding half away from zero on the decimal value.
        {2.5, "###", "3"},
        {-2.5, "-###", "-3"},
        {1.005, "0.00", "1.01"},
        {2.675, "0.00", "2.68"},
        {0.1 + 0.2, "0.0000000000000000", "0.3000000000000000"},
        {9.995, "##.00", "10.00"},
        {0.5, "#", "1"},
        {0.4, "#", ""},
        {0.4, "0", "0"},
        {0, "###", ""},
        {-0.4, "-###", ""},
        {-7, "-###", "-7"},
        {0.05, "#0.0##", "0.05"},
        // Literals and escapes: money patterns as formatMoney builds them.
        {1234.5, "-\\$######0.00", "$1234.50"},
        {-1234.5, "-\\$######0.00", "-$1234.50"},
        {1234.5, "-######0.00\\ \\$", "1234.50 $"},
        {7, "-\\C\\H\\F###0.00", "CHF7.00"},
        {7, "\\#0", "#7"},
        {7, "0\\", "7\\"},
        {7.25, "###0.00 each", "7.25 each"},
        // "," is a literal, no grouping: written only after a digit to its left.
        {5, "#,##0", "5"},
        {1234, "#,##0", "1,234"},
        {1234567, "#,##0", "1234,567"},
        // Decimals only.
        {12.5, ".00", "12.50"},
        {1e20, "###", "100000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
    }
}

TEST(Format, NotANumberIsNeverShownAsADigit) {
    EXPECT_EQ(Format(std::nan(""), "###0.00"), "NaN");
    EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), "###0.00"), "INF");
}

TEST(Val, ReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"1,000", 1},
        {"$12.50", 0},
        {"12.5 per foot", 12.5},
        {"  -3.25", -3.25},
        {"+4", 4},
        {".5", 0.5},
        {"-.5", -0.5},
        {"1.2.3", 1.2},
        {"", 0},
        {"-", 0},
        {".", 0},
        {"abc", 0},
        {"\t7", 7},
        {"1e3", 1},
        {"0019.99", 19.99},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Str, PlainNumberText) {
    EXPECT_EQ(Str(2.3f), "2.3");
    EXPECT_EQ(Str(33.3f), "33.3");
    EXPECT_EQ(Str(19.0), "19");
    EXPECT_EQ(Str(8.5), "8.5");
    EXPECT_EQ(Str(-8.5), "-8.5");
    EXPECT_EQ(Str(0.0), "0");
    EXPECT_EQ(Str(-0.0), "0");
    EXPECT_EQ(Str(1234567.0), "1234567");
    EXPECT_EQ(Str(1234567.8), "1234568");
    EXPECT_EQ(Str(0.1 + 0.2), "0.3");
    EXPECT_EQ(Str(2.0 / 3.0), "0.6666667");
    EXPECT_EQ(Str(0.000125), "0.000125");
    EXPECT_EQ(Str(25000000.0), "25000000");
    EXPECT_EQ(Str(12345678.0), "1.234568e+7");
    EXPECT_EQ(Str(0.0000001), "1e-7");
    EXPECT_EQ(Str(std::int32_t{-42}), "-42");
    EXPECT_EQ(Str(std::int64_t{9000000000}), "9000000000");
    EXPECT_EQ(Str(std::uint32_t{4294967295u}), "4294967295");
}

TEST(CDbl, TakesTheLocaleSeparators) {
    LocaleInfo fr;
    fr.decimalSeparator = ",";
    fr.thousandsSeparator = " ";
    {
        ScopedLocale scoped(fr);
        EXPECT_DOUBLE_EQ(CDbl("12,5"), 12.5);
        EXPECT_DOUBLE_EQ(CDbl("1 234,5"), 1234.5);
        EXPECT_DOUBLE_EQ(CDbl("-0,25 kg"), -0.25);
        EXPECT_DOUBLE_EQ(CDbl("x"), 0);
    }
    LocaleInfo us;
    ScopedLocale scoped(us);
    EXPECT_DOUBLE_EQ(CDbl("1,234.5"), 1234.5);
    EXPECT_DOUBLE_EQ(CDbl("2.5e2"), 250);
    EXPECT_DOUBLE_EQ(CDbl("2.5e"), 2.5);
}

// The one reader of typed numbers: the locale's decimal sign or a period, the
// locale's grouping accepted, for every entry field of both programs.
TEST(TypedNumber, ReadsTheLocaleSignsAndThePeriod) {
    const struct {
        const char* decimal;
        const char* thousands;
        const char* text;
        double expected;
    } cases[] = {
        {".", ",", "1,200", 1200},  // not 1: a group sign is no end of the number
        {".", ",", "1,000.5", 1000.5},
        {".", ",", " -2.01 ", -2.01},
        {".", ",", "8.125", 8.125},
        {".", ",", ",5", 0},  // a group sign before any digit ends the number
        {".", ",", "12.5 per foot", 12.5},
        {".", ",", "$12", 0},
        {".", ",", "2.5e2", 250},
        {".", ",", "", 0},
        {",", ".", "8,5", 8.5},
        {",", ".", "8.50", 8.5},  // what the program shows, in any locale
        {",", ".", "1.234,5", 1234.5},
        {",", " ", "1 234,5", 1234.5},
        {",", " ", "8.125", 8.125},
        {",", " ", "1,200", 1.2},
    };
    for (const auto& c : cases) {
        LocaleInfo loc;
        loc.decimalSeparator = c.decimal;
        loc.thousandsSeparator = c.thousands;
        ScopedLocale scoped(loc);
        EXPECT_DOUBLE_EQ(typedNumber(c.text), c.expected) << '"' << c.text << "\" with " << c.decimal;
    }
}

// A number beyond what a double holds reads as what it is: too small to
// hold is zero (with its sign), too large an infinity, which the fields
// then refuse as beyond their range.
TEST(TypedNumber, ANumberBeyondADoubleIsZeroWhenTooSmallAndInfiniteWhenTooLarge) {
    const std::string tiny = "0." + std::string(400, '0') + "1";
    const std::string huge = "1" + std::string(400, '0');
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::string text;
        double typed;  // typedNumber
        double val;    // Val: no exponent
    } cases[] = {
        {"1e-999", 0, 1},
        {"-1e-999", 0, -1},
        {"1e999", inf, 1},
        {"-1e999", -inf, -1},
        {"0.0001e-400", 0, 0.0001},
        {"123e-330", 0, 123},  // 1.23e-328: below the smallest double
        {"1e-300", 1e-300, 1},
        {"0.5e309", inf, 0.5},
        {tiny, 0, 0},
        {"-" + tiny, 0, 0},
        {huge, inf, inf},
        {huge + "e-500", 1e-100, inf},
        {"1e99999999999999999999", inf, 1},
        {"1e-99999999999999999999", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(typedNumber(c.text), c.typed);
        EXPECT_EQ(Val(c.text), c.val);
        EXPECT_EQ(std::signbit(typedNumber(c.text)), c.text[0] == '-');
    }
    EXPECT_EQ(wholeTypedNumber("1e-999"), 0.0);
}

} // namespace
} // namespace kb
