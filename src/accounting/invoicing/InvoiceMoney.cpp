/*
 * Computes invoice money in integers of ten-thousandths and reads typed amounts and rates.
 * Products and sums are formed in 128 bits and narrowed through moneyOf, so a figure too large
 * comes back as nothing instead of wrapping. invoiceTotals builds on taxOn, while typedMoney and
 * typedRate first pass their text through wholeTypedNumber.
 */
#include "accounting/invoicing/InvoiceMoney.h"

#include <cctype>
#include <limits>
#include <string>

#include "platform/runtime/LocaleInfo.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"

namespace kb {

namespace {

// n / d rounded half away from zero, d > 0.
__int128 divRound(__int128 n, __int128 d) {
    // Integer division cuts toward zero, so half the divisor is added to the magnitude first: -50
    // / 100 becomes -(100 / 100) = -1.
    const __int128 half = d / 2;
    return n >= 0 ? (n + half) / d : -((-n + half) / d);
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A money amount of raw ten-thousandths, when it fits.
std::optional<Currency> moneyOf(__int128 raw) {
    if (raw > std::numeric_limits<std::int64_t>::max() || raw < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return Currency::fromRaw(static_cast<std::int64_t>(raw));
}

} // namespace

Currency roundToCents(Currency amount) {
    // For 12.3456, raw 123456 gives 1235 cents, and times 100 is raw 123500, or 12.35.
    const __int128 rounded = divRound(amount.raw(), 100) * 100;
    if (auto c = moneyOf(rounded)) return *c;
    // Past the last whole cent of the range: the last one inside it.
    return Currency::fromRaw(static_cast<std::int64_t>(rounded > 0 ? rounded - 100 : rounded + 100));
}

std::optional<Currency> taxOn(Currency taxable, std::int32_t rateThousandths) {
    // A negative rate is treated like 0 and gives no tax, not a negative one.
    if (rateThousandths <= 0) return Currency{};
    // raw x rate is the tax in ten-thousandths x 100000; cents need 10^7.
    const __int128 product = static_cast<__int128>(taxable.raw()) * rateThousandths;
    // 10.55 at 7.5 % is 105500 x 7500 = 791250000; divided by 10^7 and rounded that is 79 cents,
    // stored as raw 7900. Dividing once avoids rounding twice.
    return moneyOf(divRound(product, 10000000) * 100);
}

std::optional<InvoiceTotals> invoiceTotals(Currency subtotal, Currency taxable, std::int32_t rate1, std::int32_t rate2,
                                           std::int32_t taxOnTax) {
    InvoiceTotals t;
    t.subtotal = subtotal;
    t.taxable = taxable;
    const std::optional<Currency> tax1 = taxOn(taxable, rate1);
    if (!tax1) return std::nullopt;
    t.tax1 = *tax1;
    // With tax on tax, 100.00 at 5 % and then 10 % gives 5.00 and 10.50, the second on 105.00. A
    // base that overflows leaves base2 empty, and the next line passes that on as no result.
    const std::optional<Currency> base2 = taxOnTax > 0 ? Currency::checkedAdd(taxable, t.tax1) : taxable;
    const std::optional<Currency> tax2 = base2 ? taxOn(*base2, rate2) : std::nullopt;
    if (!tax2) return std::nullopt;
    t.tax2 = *tax2;
    // The three amounts are added in 128 bits, so only the final sum has to fit.
    const std::optional<Currency> total = moneyOf(static_cast<__int128>(subtotal.raw()) + t.tax1.raw() + t.tax2.raw());
    if (!total) return std::nullopt;
    t.total = *total;
    return t;
}

std::optional<double> wholeTypedNumber(std::string_view text, std::optional<double> emptyValue) {
    const std::string_view s = trimmed(text);
    if (s.empty()) return emptyValue;
    const LocaleInfo& loc = currentLocale();
    const std::string& dec = loc.decimalSeparator;
    const std::string& group = loc.thousandsSeparator;
    // The loop from here only checks the form of the text; the value itself comes from typedNumber
    // at the end. A lone sign fails because no digit follows.
    std::size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    bool digit = false;
    int periods = 0, decimals = 0;
    while (i < s.size()) {
        const std::string_view rest = s.substr(i);
        if (std::isdigit(static_cast<unsigned char>(s[i]))) {
            digit = true;
            ++i;
        } else if (!dec.empty() && dec != "." && rest.starts_with(dec)) {
            ++decimals;
            i += dec.size();
        } else if (s[i] == '.') {
            ++periods;
            ++i;
        } else if (digit && !group.empty() && rest.starts_with(group)) {
            i += group.size();
        } else {
            // Any other character refuses the whole text, and so does a grouping sign before the
            // first digit.
            return std::nullopt;
        }
    }
    // One decimal sign at most; periods repeat only as the digit grouping.
    if (!digit || decimals > 1 || (periods > 1 && group != ".") || (decimals == 1 && periods > 0 && group != "."))
        return std::nullopt;
    // With a comma as decimal sign and a period as grouping, "1.234,5" gets here with one of each,
    // and "1.234.567" with two periods.
    return typedNumber(s);
}

TypedValue<Currency> typedMoney(std::string_view text, std::optional<double> emptyValue) {
    const auto v = wholeTypedNumber(text, emptyValue);
    // Unreadable text returns without the range flag, so a caller can tell it from a number that
    // is too large.
    if (!v) return {};
    const std::optional<Currency> amount = checkedCurrency(*v);
    return {amount, !amount};
}

std::string moneyRangeText(std::string_view field, bool negativeAllowed) {
    return outOfRangeText(field, negativeAllowed ? -Currency::kWholeMax : 0, Currency::kWholeMax);
}

std::optional<std::int32_t> typedRate(std::string_view text) {
    const auto v = wholeTypedNumber(text, 0.0);
    // The upper limit of 100000 percent scales to 100000000, which still fits 32 bits. An empty
    // field reads as a rate of 0.
    if (!v || *v < 0 || *v > 100000) return std::nullopt;
    return scaleTo<std::int32_t>(*v, 1000);
}

std::string moneyText(Currency amount, std::string_view pattern) {
    // Cents are exact in a double up to far beyond any invoice, so the
    // pattern writes the very figure stored.
    return Format(static_cast<double>(roundToCents(amount).raw() / 100) / 100.0, pattern);
}

} // namespace kb
