#pragma once
// Small shared routines that turn numbers and texts into what windows,
// printed documents and templates show: the money pattern, hours as h:mm, dot
// leaders for the jackets' charge lines, and the regular-expression tail that
// removes an empty placeholder's whole line from a rich-text template.
//
// Each routine comes twice: over explicit state (for tests and batch callers)
// and under the system's own name over the installed application object.

#include <cstdint>
#include <string>
#include <string_view>

namespace kb {

struct ModuleState;

// The number-format pattern for money: a minus sign, the currency symbol
// before or after the number as the locale places it, digits positions and,
// when cents, two decimals. currencySymbol is taken as stored (a backslash
// before every character after the first).
std::string formatMoney(std::string_view currencySymbol, bool currencyLeads, std::int32_t digits, bool cents);
std::string formatMoney(const ModuleState& state, std::int32_t digits, bool cents);
std::string formatMoney(std::int32_t digits, bool cents);

// Hours as h:mm: 2.5 gives "2:30", 0.25 gives " :15" (a blank for no whole
// hours). The total is rounded to whole minutes before it is split, so 1.999
// gives "2:00", never "1:60".
std::string formatHours(double hours);

// The first keep characters of text, filled with a blank and dots to width
// characters when there is room for at least the blank and one dot, otherwise
// cut to width. Callers pass the text's stored length as keep.
std::string dotLeader(std::string_view text, std::int32_t keep, std::int32_t width);

// The regular-expression tail that matches the rest of a placeholder's line
// through the template's paragraph break (see TextFormat.cpp). useBtemp is the
// shop setting "Macs use rtf1".
std::string rtfBreakPattern(std::string_view templateText, bool useBtemp);
std::string rtfBreakPattern(std::string_view templateText);

} // namespace kb
