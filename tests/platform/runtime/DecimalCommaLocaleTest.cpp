// Number text and number reading under a process locale with a decimal comma:
// the Qt program runs under the desktop's locale, and stored texts, templates
// and shown numbers must not change with it. Only CDbl reads the user's own
// separators.
#include <gtest/gtest.h>

#include "support/DecimalCommaLocale.h"
#include "platform/runtime/LocaleInfo.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"

namespace kb {
namespace {

TEST(DecimalCommaLocale, NumberTextAndReadingIgnoreTheProcessLocale) {
    test::DecimalCommaLocale german;
    KB_UNDER_DECIMAL_COMMA(german);

    struct StrCase {
        double value;
        const char* expected;
    };
    const StrCase strs[] = {
        {25000000.0, "25000000"},  // "2.5e+7" when the check read back through strtod
        {120000000.0, "120000000"},
        {12345678.0, "1.234568e+7"},
        {8.5, "8.5"},
        {-0.25, "-0.25"},
        {2.0 / 3.0, "0.6666667"},
        {0.0000001, "1e-7"},
        {1.5e20, "1.5e+20"},
    };
    for (const StrCase& c : strs) EXPECT_EQ(Str(c.value), c.expected) << c.expected;
    EXPECT_EQ(Str(2.3f), "2.3");

    EXPECT_EQ(Format(1234.5, "####.00"), "1234.50");
    EXPECT_EQ(Format(1.005, "0.00"), "1.01");
    EXPECT_EQ(Format(-12.5, "-##0.0"), "-12.5");

    EXPECT_DOUBLE_EQ(Val("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(Val("1,5"), 1.0);  // a comma ends the number, whatever the locale

    EXPECT_EQ(toCurrency(19.99), Currency::fromRaw(199900));
    EXPECT_EQ(scaleTo<std::int32_t>(2.01, 500), 1005);
    EXPECT_EQ(scaleTo<std::int32_t>(1.5e-7, 50000), 0);
}

TEST(DecimalCommaLocale, CDblReadsTheUsersOwnSeparators) {
    test::DecimalCommaLocale german;
    KB_UNDER_DECIMAL_COMMA(german);
    ScopedLocale user(LocaleInfo::fromName("de_DE.UTF-8"));
    ASSERT_EQ(currentLocale().decimalSeparator, ",");
    EXPECT_DOUBLE_EQ(CDbl("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(CDbl("1.234,5"), 1234.5);
}

} // namespace
} // namespace kb
