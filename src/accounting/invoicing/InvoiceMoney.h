#pragma once
// The money rules of an invoice, exact from the record to the page: each
// line's price is rounded to whole cents (half away from zero), each tax is
// the rate in thousandths of a percent times the taxable amount in
// ten-thousandths, an integer product rounded once to cents, and the total
// is the exact sum of the printed subtotal and taxes. Nothing else rounds.
// Typed amounts and rates are read here once, in the user's locale.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/runtime/Currency.h"
#include "platform/runtime/NumberText.h"

namespace kb {

// To whole cents, halves away from zero (12.3456 -> 12.35, -0.005 -> -0.01).
// At the very ends of the money range the whole cent inside it.
Currency roundToCents(Currency amount);

// The tax on taxable at rate (thousandths of a percent: 7.5 % is 7500),
// rounded once to cents (10.55 at 7.5 % is 0.79). A rate of 0 or less is no
// tax. Nothing when the tax lies beyond what money can hold.
std::optional<Currency> taxOn(Currency taxable, std::int32_t rateThousandths);

// The totals block of an invoice from its two sums.
struct InvoiceTotals {
    Currency subtotal;
    Currency taxable;
    Currency tax1;  // 0 when the first rate is 0 or less
    Currency tax2;  // 0 when the second rate is 0 or less
    Currency total; // subtotal + tax1 + tax2, the deposit not taken off
};
// Tax 2 is charged on the taxable amount plus tax 1 when taxOnTax is above 0.
// Nothing when a tax or the total lies beyond what money can hold.
std::optional<InvoiceTotals> invoiceTotals(Currency subtotal, Currency taxable, std::int32_t rate1, std::int32_t rate2,
                                           std::int32_t taxOnTax);

// A number typed into an entry field, read whole: blanks around it, a sign,
// digits with the locale's (or a period as) decimal sign and its digit
// grouping. Nothing when anything else stands in the text ("$12", "12abc",
// "1.2.3"); an empty text reads emptyValue (nothing when none is given).
std::optional<double> wholeTypedNumber(std::string_view text, std::optional<double> emptyValue = std::nullopt);
// The same as an exact amount of money; an amount beyond the whole units
// money holds (Currency::kWholeMax either way of zero) is nothing with
// beyondRange set, for the caller to refuse naming its field.
TypedValue<Currency> typedMoney(std::string_view text, std::optional<double> emptyValue = std::nullopt);
// "<field> must be a number from <lo> to 922337203685477." for an amount
// typed beyond the money range; lo is 0 for a field that takes no negative.
std::string moneyRangeText(std::string_view field, bool negativeAllowed);
// A typed percentage as thousandths of a percent (8.25 -> 8250), by the
// exact decimal rule every scaled value is stored by.
std::optional<std::int32_t> typedRate(std::string_view text);

// The two-decimal amount texts of the invoice ("-######0.00" and the like)
// written from the exact amount, so a printed figure is the stored one.
std::string moneyText(Currency amount, std::string_view pattern);

} // namespace kb
