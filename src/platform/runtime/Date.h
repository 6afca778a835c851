#pragma once
// Dates as the system counts them: local wall-clock seconds since 1904-01-01
// 00:00, with no time zone or daylight-saving shift (a stored 9:00 is 9:00
// wherever and whenever it is read). Records keep a date as an unsigned 32-bit
// count of those seconds, which covers 1904-01-01 00:00:00 to 2040-02-06
// 06:28:15; a date outside that span is refused when it is to be stored,
// never wrapped round.

#include <compare>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace kb {

class Date {
public:
    static constexpr std::int64_t kSecondsPerDay = 86400;
    // Seconds from 1904-01-01 to 1970-01-01.
    static constexpr std::int64_t k1904To1970 = 2082844800;

    // Now, from the current clock (Clock.h).
    Date();
    static Date now() { return Date(); }
    static Date fromSeconds(std::int64_t secondsSince1904);
    // From parts; months and days outside their range carry over as the
    // framework's date does (month 13 is January of the next year, day 0 the
    // last day of the previous month).
    static Date fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // A POSIX time as the local wall clock shows it.
    static Date fromTimeT(std::time_t t);

    std::int64_t totalSeconds() const { return seconds_; }

    int year() const;
    int month() const;      // 1..12
    int day() const;        // 1..31
    int hour() const;       // 0..23
    int minute() const;
    int second() const;
    int dayOfWeek() const;  // 1 = Sunday .. 7 = Saturday, as the framework counts
    int dayOfYear() const;  // 1..366

    Date addDays(std::int64_t days) const { return fromSeconds(seconds_ + days * kSecondsPerDay); }
    Date addSeconds(std::int64_t s) const { return fromSeconds(seconds_ + s); }
    // The same moment at 00:00.
    Date startOfDay() const;

    // The stored form, or nothing when the date lies outside what a UInt32
    // holds (before 1904 or after 2040-02-06 06:28:15).
    std::optional<std::uint32_t> toStored() const;
    static Date fromStored(std::uint32_t stored) { return fromSeconds(stored); }

    // The locale's short date, always with a four-digit year so that it parses
    // back to the same day whatever the century ("12/16/2026").
    std::string shortDate() const;
    // The locale's short time: "3:05 PM" on a twelve-hour clock, else "15:05".
    std::string shortTime() const;
    // Long date: "December 16, 2026" (month names from the locale).
    std::string longDate() const;

    // Reads a date in the system's forms: the short date in the locale's
    // order of day, month and year with "/", "-", "." or a blank between
    // (m/d/yy, m/d/yyyy in a US locale, d/m/yyyy in a British one), a
    // year-first yyyy-mm-dd, each optionally followed by a time "h:mm" or
    // "h:mm:ss" with AM or PM. Two-digit years 00 to 39 are 2000 to 2039,
    // 40 to 99 are 1940 to 1999. Nothing when the text is no valid date.
    static std::optional<Date> parse(std::string_view text);

    auto operator<=>(const Date&) const = default;

private:
    struct FromSeconds {};
    Date(FromSeconds, std::int64_t s) : seconds_(s) {}
    std::int64_t seconds_ = 0;
};

} // namespace kb
