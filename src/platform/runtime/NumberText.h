#pragma once
// Numbers as text, the way the framework the system was written against wrote
// and read them: Format with a number pattern, Val reading the number at the
// start of a text, Str writing plain number text, and CDbl reading a number
// typed in the user's own locale. The decimal point of Format, Val and Str is
// always "." whatever the locale, so stored texts and templates never change
// with the workstation's settings.

#include <cstdint>
#include <string>
#include <optional>
#include <string_view>

namespace kb {

// Writes value through a number pattern:
//   #  a digit shown only when the value has one there
//   0  a digit always shown
//   .  the decimal point, always written when the pattern has one
//      (12 with "######.#" is "12.", 0 with "####.00" is ".00");
//      "#" after the point are decimals dropped when they are trailing zeros
//   -  a minus sign, written only when the shown result is negative
//      (no "-" in the pattern: no sign at all; never "-0.00")
//   \  the next character is written as it stands (money patterns put one
//      before every character of the currency symbol)
// Every other character is written as it stands. A comma is one of those: the
// system's patterns never group digits, so "," is no thousands separator here,
// only a literal. A literal that stands between digit positions of the whole
// part is written only once a digit has been written to its left.
// Rounding is half away from zero on the decimal value (1.005 with "0.00" is
// "1.01"); the whole part is never cut: 12345 with "##0" is "12345".
std::string Format(double value, std::string_view pattern);

// The number at the start of a text: blanks skipped, an optional sign, digits
// and at most one "."; anything else ends the number, and a text that does not
// begin with one reads 0 ("1,000" is 1, "$12.50" is 0, "12.5 per foot" 12.5).
double Val(std::string_view text);

// Plain number text: integers as digits with a minus sign when negative;
// Double and Single with at most seven significant digits, no trailing zeros
// and no point when whole (19, 8.5, a Single 2.3 is "2.3"). A value whose
// seven digits cannot be written plainly is written as "1.234568e+7".
std::string Str(double value);
std::string Str(float value);
std::string Str(std::int64_t value);
std::string Str(std::int32_t value);
std::string Str(std::int16_t value);
std::string Str(std::uint32_t value);
std::string Str(std::uint64_t value);

// A number typed in the user's locale: the current LocaleInfo's decimal
// separator, its thousands separator skipped, an optional sign and exponent.
// Like Val, what follows the number is ignored and no number reads 0.
double CDbl(std::string_view text);

// The one reading of a number the user typed into an entry field, in every
// window of both programs: the locale's decimal sign or a period as the
// decimal point, the locale's digit grouping accepted between digits of the
// whole part ("1,200" is twelve hundred), an optional sign and exponent.
// What follows the number is ignored and no number reads 0, as with Val.
double typedNumber(std::string_view text);

// The same reading of a typed number, for a field that must hold one number
// and nothing else (blanks around it allowed): nothing when the text holds
// no number or anything after it ("1,250.00" is 1250, "12 dollars" nothing).
std::optional<double> wholeTypedNumber(std::string_view text);

// What an entry field held once read for storing: the value, or nothing;
// beyondRange tells a number too large for its field (refused with
// outOfRangeText) from a text that holds no number at all.
template <class T>
struct TypedValue {
    std::optional<T> value;
    bool beyondRange = false;
    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const { return *value; }
};

// The one refusal of a typed number its field cannot hold, naming the field:
// "Cost must be a number from -922337203685477 to 922337203685477."
std::string outOfRangeText(std::string_view field, std::int64_t lo, std::int64_t hi);

} // namespace kb
