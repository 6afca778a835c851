// Calendar arithmetic on local wall-clock seconds since 1904, short date and
// time texts in the locale's forms, and the date parser for typed dates.
#include "platform/runtime/Date.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/runtime/Clock.h"
#include "platform/runtime/LocaleInfo.h"
#include "platform/runtime/StringUtil.h"

namespace kb {

namespace {

// Date counts from 1904 while the two conversions below count from 1970, so callers add or
// subtract this many days when crossing between them.
constexpr std::int64_t kDays1904To1970 = Date::k1904To1970 / Date::kSecondsPerDay;  // 24107

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February belong to the previous year here, which puts the leap day at the very
    // end of the counted year, where it shifts no other month.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from 1 March as 0. The 153/5 slope reproduces the run of 31 and 30
    // day months: 25 December has month index 9, giving 1379 / 5 = 275, plus 24, so 299.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 Gregorian years always hold 146097 days; 719468 is the distance from 1 March of year 0
    // to 1970-01-01.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// A calendar date with month 1..12 and day 1..31; the year is wide and signed because day counts
// far before 1970 are converted too.
struct Civil {
    std::int64_t y;
    unsigned m, d;
};

Civil civilFromDays(std::int64_t z) {
    z += 719468;
    // Rounds down for negative day counts as well, so the day within the 400-year era stays in
    // 0..146096 and fits the unsigned arithmetic that follows.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far, so that the division by 365 does not move to the next
    // year too early on the last day of a leap year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula of daysFromCivil: day 299 gives 1497 / 153 = 9, which is December,
    // and 299 - 275 + 1 = 25.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // Plain division rounds toward zero, which would put the last second before 1904 on day 0;
    // stepping down when the signs differ gives day -1.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

bool isLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(std::int64_t y, int m) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// The order of day, month and year in a strftime-like short date form.
std::string fieldOrder(const std::string& fmt) {
    std::string order;
    for (std::size_t i = 0; i + 1 < fmt.size(); ++i) {
        if (fmt[i] != '%') continue;
        char c = fmt[++i];
        // A modifier stands between the percent sign and the letter, so it is skipped to reach the
        // letter that names the field.
        if (c == 'E' || c == 'O' || c == '-') {
            if (i + 1 >= fmt.size()) break;
            c = fmt[++i];
        }
        switch (c) {
        case 'd': case 'e': order += 'D'; break;
        case 'm': case 'b': case 'B': case 'h': order += 'M'; break;
        case 'y': case 'Y': order += 'Y'; break;
        case 'D': order += "MDY"; break;
        case 'F': order += "YMD"; break;
        default: break;
        }
    }
    // Accepts only one each of day, month and year, since parse indexes exactly three letters. A
    // form that repeats or lacks a field falls back to month first.
    if (order.size() != 3 || order.find('D') == std::string::npos || order.find('M') == std::string::npos ||
        order.find('Y') == std::string::npos) {
        return "MDY";
    }
    return order;
}

std::string twoDigits(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

} // namespace

Date::Date() : seconds_(static_cast<std::int64_t>(std::floor(currentClock().secondsSince1904()))) {}

Date Date::fromSeconds(std::int64_t s) { return Date(FromSeconds{}, s); }

Date Date::fromParts(int year, int month, int day, int hour, int minute, int second) {
    // Carry months into years first, then let days, hours and so on run over.
    std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
    std::int64_t y = year + floorDiv(m0, 12);
    // Brings the month back into 1..12 after the carry: month 0 of 2024 has m0 = -1, so the year
    // becomes 2023 and the month -1 + 12 + 1 = 12.
    auto m = static_cast<unsigned>(m0 - floorDiv(m0, 12) * 12 + 1);
    std::int64_t days = daysFromCivil(y, m, 1) + kDays1904To1970 + (static_cast<std::int64_t>(day) - 1);
    return fromSeconds(days * kSecondsPerDay + static_cast<std::int64_t>(hour) * 3600 +
                       static_cast<std::int64_t>(minute) * 60 + second);
}

Date Date::fromTimeT(std::time_t t) {
    // Breaking the time down locally and then counting those parts as UTC leaves the zone and
    // daylight shift inside the count, as Date requires.
    std::tm local{};
    localtime_r(&t, &local);
    return fromSeconds(static_cast<std::int64_t>(timegm(&local)) + k1904To1970);
}

int Date::year() const {
    return static_cast<int>(civilFromDays(floorDiv(seconds_, kSecondsPerDay) - kDays1904To1970).y);
}
int Date::month() const {
    return static_cast<int>(civilFromDays(floorDiv(seconds_, kSecondsPerDay) - kDays1904To1970).m);
}
int Date::day() const {
    return static_cast<int>(civilFromDays(floorDiv(seconds_, kSecondsPerDay) - kDays1904To1970).d);
}
// The floored remainder is never negative, so times before 1904 read correctly: -1 second leaves
// 86399 within its day, which is hour 23.
int Date::hour() const { return static_cast<int>((seconds_ - floorDiv(seconds_, kSecondsPerDay) * kSecondsPerDay) / 3600); }
int Date::minute() const { return static_cast<int>((seconds_ - floorDiv(seconds_, 3600) * 3600) / 60); }
int Date::second() const { return static_cast<int>(seconds_ - floorDiv(seconds_, 60) * 60); }

int Date::dayOfWeek() const {
    // 1904-01-01 was a Friday (6 when Sunday is 1).
    std::int64_t days = floorDiv(seconds_, kSecondsPerDay);
    // The second modulo handles days before 1904: day -6 gives -1, then 6, and so 7, a Saturday.
    return static_cast<int>(((days + 5) % 7 + 7) % 7) + 1;
}

int Date::dayOfYear() const {
    std::int64_t days = floorDiv(seconds_, kSecondsPerDay) - kDays1904To1970;
    Civil c = civilFromDays(days);
    return static_cast<int>(days - daysFromCivil(c.y, 1, 1)) + 1;
}

Date Date::startOfDay() const { return fromSeconds(floorDiv(seconds_, kSecondsPerDay) * kSecondsPerDay); }

std::optional<std::uint32_t> Date::toStored() const {
    if (seconds_ < 0 || seconds_ > static_cast<std::int64_t>(UINT32_MAX)) return std::nullopt;
    return static_cast<std::uint32_t>(seconds_);
}

std::string Date::shortDate() const {
    const std::string& fmt = currentLocale().shortDateFormat;
    std::string out;
    for (std::size_t i = 0; i < fmt.size(); ++i) {
        // A percent sign that ends the form has no letter after it and is copied as it is.
        if (fmt[i] != '%' || i + 1 >= fmt.size()) {
            out += fmt[i];
            continue;
        }
        char c = fmt[++i];
        // The modifier is dropped without effect, so a day with the no-padding mark still gets two
        // digits, which parse reads equally well.
        if ((c == 'E' || c == 'O' || c == '-') && i + 1 < fmt.size()) c = fmt[++i];
        switch (c) {
        case 'd': out += twoDigits(day()); break;
        case 'e': out += std::to_string(day()); break;
        // A month name in a short date would not read back in another
        // language: the month is written as its number.
        case 'm': case 'b': case 'B': case 'h': out += twoDigits(month()); break;
        case 'y': case 'Y': out += std::to_string(year()); break;
        case 'D': out += twoDigits(month()) + "/" + twoDigits(day()) + "/" + std::to_string(year()); break;
        case 'F': out += std::to_string(year()) + "-" + twoDigits(month()) + "-" + twoDigits(day()); break;
        case '%': out += '%'; break;
        default: break;  // names of days and months are not part of a short date
        }
    }
    return out;
}

std::string Date::shortTime() const {
    const LocaleInfo& loc = currentLocale();
    if (!loc.twelveHourClock) return twoDigits(hour()) + ":" + twoDigits(minute());
    // Hours 0 and 12 both leave 0 and are shown as 12, so 00:05 becomes 12:05 with the morning
    // text.
    int h = hour() % 12;
    if (h == 0) h = 12;
    return std::to_string(h) + ":" + twoDigits(minute()) + " " + (hour() < 12 ? loc.amText : loc.pmText);
}

std::string Date::longDate() const {
    return currentLocale().monthNames[month() - 1] + " " + std::to_string(day()) + ", " + std::to_string(year());
}

// Reads three numbers, assigns them to day, month and year by the locale's order, checks them,
// then reads a time if text remains. Text left over that is not understood makes the whole result
// empty.
std::optional<Date> Date::parse(std::string_view text) {
    const LocaleInfo& loc = currentLocale();
    std::string s = Trim(text);
    std::size_t i = 0;
    auto number = [&](int& value, int& len) {
        len = 0;
        value = 0;
        // Stopping after nine digits keeps the value within an int however long the typed run is.
        while (i < s.size() && s[i] >= '0' && s[i] <= '9' && len < 9) {
            value = value * 10 + (s[i] - '0');
            ++i;
            ++len;
        }
        return len > 0;
    };
    // Between the numbers: "/", "-", ".", "," or blanks, and the letters of
    // forms such as "2026年03月07日" (any non-ASCII character).
    auto isSep = [](char c) {
        return c == '/' || c == '-' || c == '.' || c == ',' || c == ' ' || static_cast<unsigned char>(c) >= 0x80;
    };

    int v[3], len[3];
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            if (i >= s.size() || !isSep(s[i])) return std::nullopt;
            while (i < s.size() && isSep(s[i])) ++i;
        }
        if (!number(v[k], len[k])) return std::nullopt;
    }
    while (i < s.size() && (static_cast<unsigned char>(s[i]) >= 0x80 || s[i] == '.')) ++i;
    // A first number of three or more digits can only be a year, so it overrides the locale's
    // order; a three-digit one is then refused by the length check below.
    std::string order = len[0] >= 3 ? std::string("YMD") : fieldOrder(loc.shortDateFormat);
    int year = 0, month = 0, day = 0, yearLen = 0;
    for (int k = 0; k < 3; ++k) {
        switch (order[static_cast<std::size_t>(k)]) {
        case 'Y': year = v[k]; yearLen = len[k]; break;
        case 'M': month = v[k]; break;
        default: day = v[k]; break;
        }
    }
    if (yearLen <= 2) year += year < 40 ? 2000 : 1900;
    else if (yearLen != 4) return std::nullopt;
    // The month must be checked before daysInMonth uses it as a table index, and the century must
    // already be settled: 2/29/23 is tested against 2023 and refused.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;

    // An optional time of day.
    int hour = 0, minute = 0, second = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == ',')) ++i;
    if (i < s.size()) {
        int hl = 0, ml = 0, sl = 0;
        if (!number(hour, hl) || hl > 2 || i >= s.size() || s[i] != ':') return std::nullopt;
        ++i;
        if (!number(minute, ml) || ml != 2) return std::nullopt;
        if (i < s.size() && s[i] == ':') {
            ++i;
            if (!number(second, sl) || sl != 2) return std::nullopt;
        }
        while (i < s.size() && s[i] == ' ') ++i;
        std::string rest = s.substr(i);
        if (!rest.empty()) {
            bool pm;
            if (equalsText(rest, loc.pmText) || equalsText(rest, "PM")) pm = true;
            else if (equalsText(rest, loc.amText) || equalsText(rest, "AM")) pm = false;
            else return std::nullopt;
            // Hour 0 or 13 makes no sense beside a morning or afternoon text. The modulo then
            // turns 12 AM into 0, keeps 12 PM at 12, and makes 3 PM 15.
            if (hour < 1 || hour > 12) return std::nullopt;
            hour = hour % 12 + (pm ? 12 : 0);
        }
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    }
    return fromParts(year, month, day, hour, minute, second);
}

} // namespace kb
