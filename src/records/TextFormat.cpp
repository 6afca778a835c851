#include "records/TextFormat.h"

#include <algorithm>

#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "records/AppState.h"

namespace kb {

std::string formatMoney(std::string_view currencySymbol, bool currencyLeads, std::int32_t digits, bool cents) {
    std::int32_t hashes = std::clamp<std::int32_t>(digits - 1, 0, 15);
    std::string h(static_cast<std::size_t>(hashes), '#');
    std::string number = h + "0" + (cents ? ".00" : "");
    std::string sym(currencySymbol);
    if (currencyLeads) return "-\\" + sym + number;
    return "-" + number + "\\ \\" + sym;
}

std::string formatMoney(const ModuleState& state, std::int32_t digits, bool cents) {
    return formatMoney(state.currencySymbol, state.currencyLeads, digits, cents);
}

std::string formatMoney(std::int32_t digits, bool cents) { return formatMoney(AppInstance(), digits, cents); }

std::string formatHours(double hours) {
    // Round the whole amount to minutes first: splitting first and rounding the
    // minutes afterwards turns 1.999 h into "1:60".
    std::int64_t totalMinutes = roundTo<std::int64_t>(hours * 60.0);
    std::int64_t whole = totalMinutes / 60;  // toward zero, as the hours' whole part
    std::int64_t minutes = totalMinutes % 60;
    if (minutes < 0) minutes = -minutes;
    std::string hoursText = whole != 0 ? Str(whole) : std::string(" ");
    return hoursText + ":" + Format(static_cast<double>(minutes), "00");
}

namespace {

// Byte offsets of the first n characters of a UTF-8 text (whole characters).
std::size_t utf8Prefix(std::string_view s, std::int64_t n) {
    std::size_t at = 0;
    for (std::int64_t k = 0; k < n && at < s.size(); ++k) {
        ++at;
        while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

} // namespace

std::string dotLeader(std::string_view text, std::int32_t keep, std::int32_t width) {
    if (keep <= 0) return std::string();
    std::string kept(text.substr(0, utf8Prefix(text, keep)));
    if (static_cast<std::int64_t>(width) - keep >= 2) {
        return kept + " " + std::string(static_cast<std::size_t>(width - keep - 1), '.');
    }
    return std::string(std::string_view(kept).substr(0, utf8Prefix(kept, std::max(width, 0))));
}

namespace {

// The byte at 1-based position pos, 0 outside the text.
int byteAt(std::string_view s, std::int64_t pos) {
    if (pos < 1 || pos > static_cast<std::int64_t>(s.size())) return 0;
    return static_cast<unsigned char>(s[static_cast<std::size_t>(pos - 1)]);
}

// 1-based position of what in s, searching from 1-based start; 0 when absent.
std::int64_t inStr(std::int64_t start, std::string_view s, std::string_view what) {
    if (start < 1) start = 1;
    if (start > static_cast<std::int64_t>(s.size())) return 0;
    std::size_t at = s.find(what, static_cast<std::size_t>(start - 1));
    return at == std::string_view::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

bool isLineBreak(int c) { return c == 13 || c == 10; }

} // namespace

// The placeholder's line ends at the template's paragraph break: the first
// "\par" after the second "]" (skipping control words such as "\pard", whose
// "\par" is followed by a letter). What stands around that "\par" tells how
// many line breaks the pattern must swallow.
std::string rtfBreakPattern(std::string_view t, bool useBtemp) {
    std::int64_t first = inStr(1, t, "]");
    if (first == 0) return useBtemp ? "\\r...." : "....\\s";

    std::int64_t last = inStr(first + 10, t, "]");
    std::int64_t o = 0;
    for (int search = 1;; ++search) {
        o = inStr(last + 5, t, "\\par");
        if (o > 0 && byteAt(t, o + 4) < 33) break;
        if (search >= 10000) return "....\\s";
        last = o;
    }

    if (byteAt(t, o + 4) == 13) return byteAt(t, o + 5) == 10 ? ".*\\s\\s" : ".*\\s";
    if (isLineBreak(byteAt(t, o - 2))) {
        return isLineBreak(byteAt(t, o - 3)) ? ".*\\s\\s\\s....." : ".*\\s\\s.....";
    }
    return isLineBreak(byteAt(t, o - 1)) ? ".*\\s....." : ".*\\\\par";
}

std::string rtfBreakPattern(std::string_view templateText) {
    return rtfBreakPattern(templateText, AppInstance().std.useBtemp() != 0);
}

} // namespace kb
