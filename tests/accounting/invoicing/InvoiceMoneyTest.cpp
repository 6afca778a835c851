// The invoice's money rules: cents rounded once, half away from zero; taxes
// as an exact product of the rate in thousandths and the taxable amount;
// typed amounts read whole in the user's locale.

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "accounting/invoicing/InvoiceMoney.h"
#include "platform/runtime/LocaleInfo.h"

namespace kbtest {
namespace {

using kb::Currency;

Currency money(std::int64_t tenThousandths) { return Currency::fromRaw(tenThousandths); }

TEST(InvoiceMoney, PricesRoundToCentsHalfAwayFromZero) {
    const struct {
        std::int64_t raw, cents;
    } cases[] = {{123456, 1235}, {123450, 1235}, {123449, 1234}, {-250000, -2500}, {-50, -1}, {49, 0}};
    for (const auto& c : cases) EXPECT_EQ(kb::roundToCents(money(c.raw)), Currency::fromCents(c.cents)) << c.raw;
}

TEST(InvoiceMoney, TaxIsOneExactProductRoundedOnce) {
    const struct {
        std::int64_t taxableCents;
        std::int32_t rate;
        std::int64_t taxCents;
    } cases[] = {
        {1055, 7500, 79},     // 10.55 at 7.5 %: 0.79125
        {10000, 13000, 1300}, // 100.00 at 13 %
        {1000, 8250, 83},     // 10.00 at 8.25 %: 0.825, half away from zero
        {-1000, 8250, -83},   // a credit's tax rounds the same way down
        {2000, 0, 0},         // no rate, no tax
        {2000, -5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kb::taxOn(Currency::fromCents(c.taxableCents), c.rate), std::optional(Currency::fromCents(c.taxCents)))
            << c.taxableCents << " at " << c.rate;
}

TEST(InvoiceMoney, TaxOnTaxUsesTheRoundedFirstTax) {
    const Currency hundred = Currency::fromCents(10000);
    auto on = *kb::invoiceTotals(hundred, hundred, 5000, 10000, 1);
    EXPECT_EQ(on.tax1, Currency::fromCents(500));
    EXPECT_EQ(on.tax2, Currency::fromCents(1050));
    EXPECT_EQ(on.total, Currency::fromCents(11550));
    auto off = *kb::invoiceTotals(hundred, hundred, 5000, 10000, 0);
    EXPECT_EQ(off.tax2, Currency::fromCents(1000));
    EXPECT_EQ(off.total, Currency::fromCents(11500));
    // Without a first tax the second is on the taxable amount alone.
    auto alone = *kb::invoiceTotals(hundred, hundred, 0, 10000, 1);
    EXPECT_EQ(alone.tax2, Currency::fromCents(1000));
    // Lines that are not taxable count in the total only.
    auto part = *kb::invoiceTotals(hundred, Currency::fromCents(4000), 10000, 0, 0);
    EXPECT_EQ(part.total, Currency::fromCents(10400));
}

// A damaged price can hold nearly any amount: a tax or a total that money
// cannot hold is refused, never wrapped round into a wrong figure.
TEST(InvoiceMoney, SumsAndTaxesBeyondTheMoneyRangeAreRefused) {
    const Currency huge = Currency::fromRaw(std::numeric_limits<std::int64_t>::max() / 4);
    EXPECT_EQ(kb::taxOn(huge, 500000), std::nullopt) << "500 % of a quarter of the range";
    EXPECT_EQ(kb::taxOn(huge, 100000), std::optional(kb::roundToCents(huge))) << "100 % still fits";
    EXPECT_EQ(kb::invoiceTotals(huge, huge, 100000, 100000, 1), std::nullopt);
    EXPECT_EQ(kb::invoiceTotals(huge, huge, 100000, 0, 0)->total, huge + kb::roundToCents(huge));
    // Rounding at the very end of the range stays inside it.
    EXPECT_LE(kb::roundToCents(Currency::fromRaw(std::numeric_limits<std::int64_t>::max())).raw() % 100, 0);
}

TEST(InvoiceMoney, TypedAmountsAreReadWholeOrRefused) {
    EXPECT_EQ(kb::typedMoney("1,250.00").value, Currency::fromCents(125000)) << "grouping is a thousands separator, not the end";
    EXPECT_EQ(kb::typedMoney(" 12.50 ").value, Currency::fromCents(1250));
    EXPECT_EQ(kb::typedMoney("-50").value, Currency::fromCents(-5000)) << "read as typed; the window refuses the sign";
    EXPECT_EQ(kb::typedMoney("", 0.0).value, Currency{});
    for (const char* bad : {"", "$20", "12abc", "1.2.3", "-", "abc", ".", "1 000"})
        EXPECT_FALSE(kb::typedMoney(bad).value.has_value()) << bad;
    EXPECT_EQ(kb::typedRate("8.25"), 8250);
    EXPECT_EQ(kb::typedRate("2.01"), 2010);
    EXPECT_EQ(kb::typedRate(""), 0);
    EXPECT_FALSE(kb::typedRate("7,5%").has_value());
}

// An amount beyond the whole units money holds is told apart from a text that
// holds no number, so the window can name the range; it is never held at the
// range's end.
TEST(InvoiceMoney, TypedAmountsBeyondTheMoneyRangeAreRefusedAsSuch) {
    const struct {
        const char* typed;
        std::optional<std::int64_t> raw;
        bool beyond;
    } cases[] = {
        {"922337203685477", 9223372036854770000, false},
        {"-922337203685477", -9223372036854770000, false},
        {"922,337,203,685,477.00", 9223372036854770000, false},
        {"922337203685477.5", std::nullopt, true},
        {"922337203685478", std::nullopt, true},
        {"9999999999999999999", std::nullopt, true},
        {"-9999999999999999999", std::nullopt, true},
        {"1e400", std::nullopt, false},  // no plain number: refused as such
        {"12abc", std::nullopt, false},
    };
    for (const auto& c : cases) {
        const kb::TypedValue<Currency> v = kb::typedMoney(c.typed);
        EXPECT_EQ(v.value ? std::optional(v.value->raw()) : std::nullopt, c.raw) << c.typed;
        EXPECT_EQ(v.beyondRange, c.beyond) << c.typed;
    }
    EXPECT_EQ(kb::moneyRangeText("Deposit", false), "Deposit must be a number from 0 to 922337203685477.");
    EXPECT_EQ(kb::moneyRangeText("Tax 1", true), "Tax 1 must be a number from -922337203685477 to 922337203685477.");
}

TEST(InvoiceMoney, TypedAmountsFollowADecimalCommaLocale) {
    kb::LocaleInfo info;
    info.decimalSeparator = ",";
    info.thousandsSeparator = ".";
    kb::ScopedLocale comma(info);
    EXPECT_EQ(kb::typedMoney("1.250,75").value, Currency::fromCents(125075));
    EXPECT_EQ(kb::typedMoney("12.50").value, Currency::fromCents(1250)) << "a period stays a decimal point";
}

TEST(InvoiceMoney, PrintedFiguresAreTheStoredCents) {
    EXPECT_EQ(kb::moneyText(Currency::fromCents(1235), "-######0.00"), "12.35");
    EXPECT_EQ(kb::moneyText(Currency::fromCents(-2500), "-######0.00"), "-25.00");
    EXPECT_EQ(kb::moneyText(Currency::fromCents(0), "-######0.00"), "0.00");
    EXPECT_EQ(kb::moneyText(money(1234567890123), "-######0.00"), "123456789.01");
}

} // namespace
} // namespace kbtest
