// Number patterns, Val, Str and CDbl (see NumberText.h for the rules).
#include "platform/runtime/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "platform/runtime/LocaleInfo.h"

namespace kb {

namespace {

// The exponent after the "e" of to_chars' scientific text. Read with
// from_chars, never strtod or atoi: number text must not follow the locale
// the program runs under (a decimal comma would stop strtod at the ".").
int exponentAt(const std::string& text, std::size_t ePos) {
    std::size_t i = ePos + 1;
    if (i < text.size() && text[i] == '+') ++i;
    int exp10 = 0;
    std::from_chars(text.data() + i, text.data() + text.size(), exp10);
    return exp10;
}

// The decimal digits of |value| rounded half away from zero to `decimals`
// places: returns whole-part digits (no leading zeros, empty for zero) and
// exactly `decimals` fraction digits. The value is first taken at 15
// significant digits, what a double holds reliably, so that 1.005 (binary
// 1.00499999...) rounds as the 1.005 the user sees and sums like
// 0.1 + 0.2 lose their binary noise.
void roundedDigits(double value, int decimals, std::string& whole, std::string& frac) {
    whole.clear();
    frac.assign(static_cast<std::size_t>(decimals), '0');
    double a = std::fabs(value);
    if (a == 0.0) return;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
    std::string text(buf, res.ptr);  // d.ddddddddddddddde[+-]xx
    std::string digits;
    std::size_t pos = 0;
    for (; pos < text.size() && text[pos] != 'e'; ++pos) {
        if (text[pos] != '.') digits += text[pos];
    }
    int exp10 = exponentAt(text, pos);
    // value = 0.<digits> x 10^(exp10 + 1); keep exp10 + 1 + decimals digits.
    long keep = static_cast<long>(exp10) + 1 + decimals;
    if (keep < 0) return;
    std::string kept;
    bool roundUp = false;
    if (keep < static_cast<long>(digits.size())) {
        kept = digits.substr(0, static_cast<std::size_t>(keep));
        roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
    } else {
        kept = digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
    }
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[static_cast<std::size_t>(i)];
        } else {
            kept.insert(kept.begin(), '1');
        }
    }
    if (static_cast<long>(kept.size()) < decimals) {
        kept.insert(0, static_cast<std::size_t>(decimals) - kept.size(), '0');
    }
    std::size_t wholeLen = kept.size() - static_cast<std::size_t>(decimals);
    whole = kept.substr(0, wholeLen);
    frac = kept.substr(wholeLen);
    std::size_t nz = whole.find_first_not_of('0');
    whole = nz == std::string::npos ? std::string() : whole.substr(nz);
}

enum class TokKind { Digit0, DigitHash, Point, Minus, Literal };

struct Tok {
    TokKind kind;
    char ch;  // the literal character
};

std::vector<Tok> tokenize(std::string_view pattern) {
    std::vector<Tok> toks;
    bool seenPoint = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\') {
            if (i + 1 < pattern.size()) {
                toks.push_back({TokKind::Literal, pattern[++i]});
            } else {
                toks.push_back({TokKind::Literal, c});
            }
        } else if (c == '#') {
            toks.push_back({TokKind::DigitHash, c});
        } else if (c == '0') {
            toks.push_back({TokKind::Digit0, c});
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            toks.push_back({TokKind::Point, c});
        } else if (c == '-') {
            toks.push_back({TokKind::Minus, c});
        } else {
            toks.push_back({TokKind::Literal, c});
        }
    }
    return toks;
}

bool isDigitTok(const Tok& t) { return t.kind == TokKind::Digit0 || t.kind == TokKind::DigitHash; }

} // namespace

std::string Format(double value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    std::vector<Tok> toks = tokenize(pattern);
    std::size_t pointAt = toks.size();
    for (std::size_t i = 0; i < toks.size(); ++i) {
        if (toks[i].kind == TokKind::Point) { pointAt = i; break; }
    }
    // Whole-part positions (before the point) and decimal positions (after).
    std::vector<std::size_t> wholePos, fracPos;
    for (std::size_t i = 0; i < toks.size(); ++i) {
        if (!isDigitTok(toks[i])) continue;
        (i < pointAt ? wholePos : fracPos).push_back(i);
    }
    const int decimals = static_cast<int>(fracPos.size());

    std::string whole, frac;
    roundedDigits(value, decimals, whole, frac);
    const bool negative = value < 0 && (!whole.empty() || frac.find_first_not_of('0') != std::string::npos);

    // Whole part: the digits shown are at least as many as the leftmost "0"
    // position asks for; more digits than positions all go in front.
    const std::size_t n = wholePos.size();
    std::size_t minShown = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (toks[wholePos[k]].kind == TokKind::Digit0) { minShown = n - k; break; }
    }
    std::string shown = whole;
    if (shown.size() < minShown) shown.insert(0, minShown - shown.size(), '0');
    const std::size_t extra = shown.size() > n ? shown.size() - n : 0;

    // Decimals: trailing zeros in "#" positions are dropped.
    std::size_t fracShown = frac.size();
    while (fracShown > 0 && toks[fracPos[fracShown - 1]].kind == TokKind::DigitHash && frac[fracShown - 1] == '0') {
        --fracShown;
    }

    std::string out;
    bool wholeDigitWritten = false;
    bool wholeWrittenAnywhere = false;
    std::size_t wholeIdx = 0, fracIdx = 0;
    const std::size_t firstWhole = n ? wholePos.front() : toks.size();
    const std::size_t lastWhole = n ? wholePos.back() : 0;
    for (std::size_t i = 0; i < toks.size(); ++i) {
        const Tok& t = toks[i];
        // With no whole-part positions at all, the whole digits still go
        // right before the point (or the first decimal position).
        if (n == 0 && !wholeWrittenAnywhere && (t.kind == TokKind::Point || isDigitTok(t))) {
            out += whole;
            wholeWrittenAnywhere = true;
        }
        switch (t.kind) {
        case TokKind::Minus:
            if (negative) out += '-';
            break;
        case TokKind::Point:
            out += '.';
            break;
        case TokKind::Digit0:
        case TokKind::DigitHash:
            if (i < pointAt) {
                std::size_t r = n - 1 - wholeIdx;  // position from the right
                if (wholeIdx == 0 && extra) {
                    out.append(shown, 0, extra);
                    wholeDigitWritten = true;
                }
                if (r < shown.size()) {
                    out += shown[shown.size() - 1 - r];
                    wholeDigitWritten = true;
                }
                ++wholeIdx;
                wholeWrittenAnywhere = true;
            } else {
                if (fracIdx < fracShown) out += frac[fracIdx];
                ++fracIdx;
            }
            break;
        case TokKind::Literal:
            if (i > firstWhole && i < lastWhole && !wholeDigitWritten) break;
            out += t.ch;
            break;
        }
    }
    if (!wholeWrittenAnywhere) out += whole;
    return out;
}

namespace {

// A number text from_chars found beyond a double's range, read as what it
// is: one too small to hold is zero, one too large an infinity. text is the
// C form: digits with one ".", then perhaps "e", a sign and digits.
double outOfRange(std::string_view text) {
    const std::size_t e = text.find_first_of("eE");
    const std::string_view digits = text.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view ex = text.substr(e + 1);
        const bool down = !ex.empty() && ex.front() == '-';
        if (!ex.empty() && (ex.front() == '-' || ex.front() == '+')) ex.remove_prefix(1);
        // An exponent of more digits than a long long holds is past any
        // double either way.
        for (char c : ex) exponent = std::min<long long>(exponent * 10 + (c - '0'), 1LL << 40);
        if (down) exponent = -exponent;
    }
    // The place of the first digit that is not zero, from the point: 1 for
    // "5", 0 for "0.5", -2 for "0.005".
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t first = digits.find_first_not_of("0.");
    if (first == std::string_view::npos) return 0.0;
    const long long place = first < point ? static_cast<long long>(point - first)
                                          : -static_cast<long long>(first - point - 1);
    return place + exponent <= 0 ? 0.0 : HUGE_VAL;
}

} // namespace

double Val(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string num;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') num += '-';
        ++i;
    }
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            num += c;
            digits = true;
        } else if (c == '.' && !point) {
            num += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    double v = 0.0;
    // from_chars takes no leading "." or sign; give it a leading zero.
    std::string body = "0" + (num[0] == '-' ? num.substr(1) : num);
    auto r = std::from_chars(body.data(), body.data() + body.size(), v);
    if (r.ec == std::errc::result_out_of_range) v = outOfRange(body);
    return num[0] == '-' ? -v : v;
}

std::string Str(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0.0) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 6);
    std::string text(buf, res.ptr);  // [-]d.dddddde[+-]xx
    bool negative = text[0] == '-';
    std::size_t pos = negative ? 1 : 0;
    std::string digits;
    for (; pos < text.size() && text[pos] != 'e'; ++pos) {
        if (text[pos] != '.') digits += text[pos];
    }
    int exp10 = exponentAt(text, pos);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = negative ? "-" : "";
    const int nd = static_cast<int>(digits.size());
    // Plainly written when the seven digits fit without padding the fraction
    // with many zeros, or when the value is a whole number the seven digits
    // state exactly (25000000).
    auto sevenDigitsAreExact = [&] {
        const std::string seven = digits + "e" + std::to_string(exp10 - (nd - 1));
        double back = 0.0;
        std::from_chars(seven.data(), seven.data() + seven.size(), back);
        return std::fabs(value) == back;
    };
    bool plain = (exp10 >= -5 && exp10 < 7) ||
                 (exp10 >= 7 && exp10 < 15 && value == std::trunc(value) && sevenDigitsAreExact());
    if (plain) {
        if (exp10 < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exp10 - 1), '0');
            out += digits;
        } else if (exp10 + 1 >= nd) {
            out += digits;
            out.append(static_cast<std::size_t>(exp10 + 1 - nd), '0');
        } else {
            out += digits.substr(0, static_cast<std::size_t>(exp10 + 1));
            out += '.';
            out += digits.substr(static_cast<std::size_t>(exp10 + 1));
        }
        return out;
    }
    out += digits.substr(0, 1);
    if (nd > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += 'e';
    out += exp10 < 0 ? '-' : '+';
    out += std::to_string(std::abs(exp10));
    return out;
}

std::string Str(float value) { return Str(static_cast<double>(value)); }
std::string Str(std::int64_t value) { return std::to_string(value); }
std::string Str(std::int32_t value) { return std::to_string(value); }
std::string Str(std::int16_t value) { return std::to_string(value); }
std::string Str(std::uint32_t value) { return std::to_string(value); }
std::string Str(std::uint64_t value) { return std::to_string(value); }

namespace {

// The number at the start of a text, with the given decimal signs and digit
// grouping; what follows the number is ignored, a text that begins with none
// reads 0. A group sign counts only between digits of the whole part.
double readGrouped(std::string_view text, const std::string& dec, const std::string& thou, bool periodIsPoint,
                   std::size_t* end = nullptr, bool* anyDigit = nullptr) {
    std::size_t i = 0;
    auto at = [&](const std::string& s) { return !s.empty() && text.substr(i, s.size()) == s; };
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string num = "0";  // rebuilt in the C form for from_chars
    bool digits = false, point = false;
    while (i < text.size()) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            num += c;
            digits = true;
            ++i;
        } else if (!point && at(dec)) {
            num += '.';
            point = true;
            i += dec.size();
        } else if (!point && periodIsPoint && c == '.') {
            num += '.';
            point = true;
            ++i;
        } else if (!point && digits && thou != dec && at(thou)) {
            i += thou.size();
        } else {
            break;
        }
    }
    if (anyDigit) *anyDigit = digits;
    if (end) *end = i;
    if (!digits) return 0.0;
    // An exponent only when digits follow it.
    if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string ex = "e";
        if (text[j] == '-' || text[j] == '+') ex += text[j++];
        const std::size_t start = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') ex += text[j++];
        if (j > start) {
            num += ex;
            if (end) *end = j;
        }
    }
    double v = 0.0;
    auto r = std::from_chars(num.data(), num.data() + num.size(), v);
    if (r.ec == std::errc::result_out_of_range) v = outOfRange(num);
    return negative ? -v : v;
}

std::string decimalSignOf(const LocaleInfo& loc) {
    return loc.decimalSeparator.empty() ? std::string(".") : loc.decimalSeparator;
}

} // namespace

double CDbl(std::string_view text) {
    const LocaleInfo& loc = currentLocale();
    return readGrouped(text, decimalSignOf(loc), loc.thousandsSeparator, false);
}

double typedNumber(std::string_view text) {
    const LocaleInfo& loc = currentLocale();
    const std::string dec = decimalSignOf(loc);
    // Where the locale groups digits with a period, a period is a group sign
    // only in a number that carries the locale's own decimal sign ("1.234,5");
    // elsewhere it is the decimal point the program itself shows numbers with.
    if (loc.thousandsSeparator == "." && dec != ".") {
        const bool localPoint = text.find(dec) != std::string_view::npos;
        return readGrouped(text, dec, localPoint ? loc.thousandsSeparator : std::string(), !localPoint);
    }
    return readGrouped(text, dec, loc.thousandsSeparator, true);
}

std::optional<double> wholeTypedNumber(std::string_view text) {
    const LocaleInfo& loc = currentLocale();
    const std::string dec = decimalSignOf(loc);
    std::size_t end = 0;
    bool digits = false;
    double v = 0;
    if (loc.thousandsSeparator == "." && dec != ".") {
        const bool localPoint = text.find(dec) != std::string_view::npos;
        v = readGrouped(text, dec, localPoint ? loc.thousandsSeparator : std::string(), !localPoint, &end, &digits);
    } else {
        v = readGrouped(text, dec, loc.thousandsSeparator, true, &end, &digits);
    }
    if (!digits) return std::nullopt;
    for (std::size_t i = end; i < text.size(); ++i)
        if (text[i] != ' ' && text[i] != '\t') return std::nullopt;
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::string outOfRangeText(std::string_view field, std::int64_t lo, std::int64_t hi) {
    return std::string(field) + " must be a number from " + Str(lo) + " to " + Str(hi) + ".";
}

} // namespace kb
