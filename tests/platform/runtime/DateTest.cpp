// Dates: calendar parts, stored range, short forms in the locale and parsing.
#include <gtest/gtest.h>

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/LocaleInfo.h"
#include "support/TempFolder.h"

// Checks a Date built from seconds counted since the start of 1904 against its calendar parts, its
// stored form and its text under several locales. Table rows carry their own LocaleInfo, which a
// ScopedLocale makes current for one pass of the loop, so that formatting and parsing see the same
// conventions. Clock cases put a VirtualClock behind a ScopedClock in the same way, which keeps
// Date::now() and Ticks() off real time. One locale is compiled by a child process and read
// through LOCPATH.
extern char** environ;

namespace kb {
namespace {

// A default-constructed LocaleInfo stands for the US here: month first, a twelve-hour clock. The
// other helpers set only the fields they name and keep the US value for the rest.
LocaleInfo usLocale() { return LocaleInfo{}; }

LocaleInfo britishLocale() {
    LocaleInfo l;
    l.countryCode = "GB";
    l.shortDateFormat = "%d/%m/%y";
    l.twelveHourClock = false;
    l.metric = true;
    l.currencySymbol = "£";
    return l;
}

// The separators are multi-byte characters and one follows the day, so parsing has to get past
// text after the last number.
LocaleInfo japaneseLocale() {
    LocaleInfo l;
    l.shortDateFormat = "%Y年%m月%d日";
    l.twelveHourClock = false;
    return l;
}

LocaleInfo germanLocale() {
    LocaleInfo l;
    l.shortDateFormat = "%d.%m.%Y";
    l.twelveHourClock = false;
    return l;
}

// %b asks for a month name, yet the short form expected below is "07 03 2026": the month comes out
// as a number, which parses back.
LocaleInfo namedMonthLocale() {
    LocaleInfo l;
    l.shortDateFormat = "%d %b %Y";
    l.twelveHourClock = false;
    return l;
}

LocaleInfo isoLocale() {
    LocaleInfo l;
    l.shortDateFormat = "%Y-%m-%d";
    l.twelveHourClock = false;
    return l;
}

// Weekdays count from 1 for Sunday, so Friday is 6. 3786912000 is 43830 days of 86400 seconds, the
// 120 years from 1904 to 2024 with their 30 leap days; 59 days more (31 + 28) land on February 29.
TEST(Date, PartsFromSeconds) {
    const struct {
        std::int64_t seconds;
        int y, m, d, hh, mm, ss, dow;
    } cases[] = {
        {0, 1904, 1, 1, 0, 0, 0, 6},                      // a Friday
        {3786912000, 2024, 1, 1, 0, 0, 0, 2},             // Monday
        {3786912000 + 59 * 86400, 2024, 2, 29, 0, 0, 0, 5},  // leap day, Thursday
        {4294967295, 2040, 2, 6, 6, 28, 15, 2},           // the last stored second
        {-1, 1903, 12, 31, 23, 59, 59, 5},
        {2082844800, 1970, 1, 1, 0, 0, 0, 5},
    };
    // The row at -1 needs division that rounds down: it must give 23:59:59 on the day before, not
    // a negative second.
    for (const auto& c : cases) {
        Date d = Date::fromSeconds(c.seconds);
        EXPECT_EQ(d.year(), c.y) << c.seconds;
        EXPECT_EQ(d.month(), c.m) << c.seconds;
        EXPECT_EQ(d.day(), c.d) << c.seconds;
        EXPECT_EQ(d.hour(), c.hh) << c.seconds;
        EXPECT_EQ(d.minute(), c.mm) << c.seconds;
        EXPECT_EQ(d.second(), c.ss) << c.seconds;
        EXPECT_EQ(d.dayOfWeek(), c.dow) << c.seconds;
        EXPECT_EQ(Date::fromParts(c.y, c.m, c.d, c.hh, c.mm, c.ss).totalSeconds(), c.seconds);
    }
    EXPECT_EQ(Date::fromParts(2024, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(Date::fromParts(2023, 12, 31).dayOfYear(), 365);
}

TEST(Date, ArithmeticCarriesOver) {
    // Parts outside their range carry over: month 13 is January of the next year, month 0 the
    // December before, day 0 the last day of the month before.
    EXPECT_EQ(Date::fromParts(2024, 13, 1), Date::fromParts(2025, 1, 1));
    EXPECT_EQ(Date::fromParts(2024, 3, 0), Date::fromParts(2024, 2, 29));
    EXPECT_EQ(Date::fromParts(2024, 0, 15), Date::fromParts(2023, 12, 15));
    EXPECT_EQ(Date::fromParts(2024, 1, 31).addDays(30), Date::fromParts(2024, 3, 1));
    EXPECT_EQ(Date::fromParts(2024, 1, 1).addSeconds(-1), Date::fromParts(2023, 12, 31, 23, 59, 59));
    EXPECT_EQ(Date::fromParts(2024, 5, 6, 13, 14, 15).startOfDay(), Date::fromParts(2024, 5, 6));
}

TEST(Date, StoredFormRefusesWhatAUInt32CannotHold) {
    EXPECT_EQ(Date::fromParts(1904, 1, 1).toStored(), std::optional<std::uint32_t>(0));
    EXPECT_EQ(Date::fromParts(2040, 2, 6, 6, 28, 15).toStored(), std::optional<std::uint32_t>(4294967295u));
    // One second past the largest 32-bit unsigned value, or one before 1904, gives an empty
    // optional rather than a wrapped number.
    EXPECT_FALSE(Date::fromParts(2040, 2, 6, 6, 28, 16).toStored());
    EXPECT_FALSE(Date::fromParts(1903, 12, 31, 23, 59, 59).toStored());
    EXPECT_FALSE(Date::fromParts(2100, 1, 1).toStored());
    EXPECT_EQ(Date::fromStored(3786912000u), Date::fromParts(2024, 1, 1));
}

TEST(Date, NowComesFromTheCurrentClock) {
    VirtualClock clock(Date::fromParts(2026, 12, 16, 9, 30).totalSeconds());
    ScopedClock scoped(clock);
    EXPECT_EQ(Date::now(), Date::fromParts(2026, 12, 16, 9, 30));
    // At 60 ticks a second, 5400 ticks are 90 seconds, so 9:30:00 becomes 9:31:30. A
    // default-constructed Date reads the current clock too.
    clock.advanceTicks(60 * 90);
    EXPECT_EQ(Date().minute(), 31);
    EXPECT_EQ(Date().second(), 30);
}

TEST(Date, ShortFormsFollowTheLocaleAndParseBack) {
    // The seconds are zero because the short time leaves them out; otherwise the text parsed back
    // could not equal d.
    Date d = Date::fromParts(2026, 3, 7, 15, 5);
    Date early = Date::fromParts(1955, 11, 5, 0, 0);
    const struct {
        LocaleInfo loc;
        const char* date;
        const char* time;
    } cases[] = {
        {usLocale(), "03/07/2026", "3:05 PM"},
        {britishLocale(), "07/03/2026", "15:05"},
        {isoLocale(), "2026-03-07", "15:05"},
        {japaneseLocale(), "2026年03月07日", "15:05"},
        {germanLocale(), "07.03.2026", "15:05"},
        {namedMonthLocale(), "07 03 2026", "15:05"},
    };
    for (const auto& c : cases) {
        ScopedLocale scoped(c.loc);
        EXPECT_EQ(d.shortDate(), c.date);
        EXPECT_EQ(d.shortTime(), c.time);
        EXPECT_EQ(Date::parse(d.shortDate()), d.startOfDay()) << c.date;
        EXPECT_EQ(Date::parse(early.shortDate()), early) << "a four-digit year keeps its century";
        EXPECT_EQ(Date::parse(d.shortDate() + " " + d.shortTime()), d);
    }
    ScopedLocale us(usLocale());
    EXPECT_EQ(Date::fromParts(2026, 1, 1, 0, 0).shortTime(), "12:00 AM");
    EXPECT_EQ(Date::fromParts(2026, 1, 1, 12, 0).shortTime(), "12:00 PM");
    EXPECT_EQ(d.longDate(), "March 7, 2026");
}

// The century turns between two-digit years 39 and 40: "1.2.39" is 2039 and "1/2/40" is 1940,
// while the three-digit 126 is refused. A four-digit year in front is read as year, month, day
// even under the US locale.
TEST(Date, ParsesTypedDates) {
    const struct {
        LocaleInfo loc;
        const char* text;
        std::optional<Date> expected;
    } cases[] = {
        {usLocale(), "3/7/26", Date::fromParts(2026, 3, 7)},
        {usLocale(), "3/7/2026", Date::fromParts(2026, 3, 7)},
        {usLocale(), " 12-31-99 ", Date::fromParts(1999, 12, 31)},
        {usLocale(), "1.2.39", Date::fromParts(2039, 1, 2)},
        {usLocale(), "1/2/40", Date::fromParts(1940, 1, 2)},
        {usLocale(), "2026-03-07", Date::fromParts(2026, 3, 7)},
        {usLocale(), "2/29/2024", Date::fromParts(2024, 2, 29)},
        {usLocale(), "3/7/26 9:15 am", Date::fromParts(2026, 3, 7, 9, 15)},
        {usLocale(), "3/7/26 12:15 AM", Date::fromParts(2026, 3, 7, 0, 15)},
        {usLocale(), "3/7/26 21:15:09", Date::fromParts(2026, 3, 7, 21, 15, 9)},
        {britishLocale(), "7/3/26", Date::fromParts(2026, 3, 7)},
        {britishLocale(), "31/12/2026", Date::fromParts(2026, 12, 31)},
        {usLocale(), "2/30/2024", std::nullopt},
        {usLocale(), "2/29/2023", std::nullopt},
        {usLocale(), "13/1/2024", std::nullopt},
        {britishLocale(), "12/31/2026", std::nullopt},
        {germanLocale(), "7.3.26", Date::fromParts(2026, 3, 7)},
        {germanLocale(), "7. 3. 2026", Date::fromParts(2026, 3, 7)},
        {usLocale(), "3//7/26", Date::fromParts(2026, 3, 7)},
        {usLocale(), "3/7", std::nullopt},
        {usLocale(), "", std::nullopt},
        {usLocale(), "tomorrow", std::nullopt},
        {usLocale(), "3/7/26x", std::nullopt},
        {usLocale(), "3/7/126", std::nullopt},
        {usLocale(), "3/7/26 25:00", std::nullopt},
        {usLocale(), "3/7/26 13:00 PM", std::nullopt},
        {usLocale(), "3/7/26 9:5", std::nullopt},
    };
    // Leftover text, a day the month lacks, hour 25, 13 with PM or a one-digit minute makes the
    // whole text fail with an empty optional. Doubled separators and spaces around the date are
    // accepted.
    for (const auto& c : cases) {
        ScopedLocale scoped(c.loc);
        EXPECT_EQ(Date::parse(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(LocaleInfo, InstalledLocaleIsCurrentAndSystemReadIsSane) {
    LocaleInfo fr;
    fr.firstMonthName = "JANVIER";
    fr.countryCode = "CA";
    fr.currencyLeads = false;
    {
        ScopedLocale scoped(fr);
        EXPECT_EQ(currentLocale().firstMonthName, "JANVIER");
        EXPECT_FALSE(currentLocale().currencyLeads);
    }
    EXPECT_NE(&currentLocale(), nullptr);
    // The C locale carries no shop conventions: the defaults stand.
    LocaleInfo c = LocaleInfo::fromName("C");
    EXPECT_EQ(c.currencySymbol, "$");
    EXPECT_EQ(c.firstMonthName, "JANUARY");
    EXPECT_EQ(c.decimalSeparator, ".");
    LocaleInfo missing = LocaleInfo::fromName("xx_NOWHERE.UTF-8");
    EXPECT_EQ(missing.countryCode, "US");
}

// Reads a real French-Canadian locale, compiled for the test into a folder
// of its own (the build machine need not have it installed).
TEST(LocaleInfo, ReadsARealSystemLocale) {
    if (!std::filesystem::exists("/usr/share/i18n/locales/fr_CA")) GTEST_SKIP() << "no locale sources";
    test::TempFolder dir;
    const std::string out = (dir / "fr_CA.UTF-8").string();
    const char* argv[] = {"localedef", "-i", "fr_CA", "-f", "UTF-8", out.c_str(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so nonzero means that no child was started.
    // The argument list must end in a null pointer.
    if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        GTEST_SKIP() << "no localedef";
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!std::filesystem::exists(out)) GTEST_SKIP() << "locale could not be compiled";

    ::setenv("LOCPATH", dir.path().c_str(), 1);
    // glibc looks in LOCPATH when it loads a locale, so the variable has to be set around this
    // call. It is removed right after, so that later lookups go by the system's own paths.
    LocaleInfo fr = LocaleInfo::fromName("fr_CA.UTF-8");
    ::unsetenv("LOCPATH");
    EXPECT_EQ(fr.countryCode, "CA");
    EXPECT_EQ(fr.firstMonthName, "JANVIER");
    EXPECT_EQ(fr.currencySymbol, "$");
    EXPECT_FALSE(fr.currencyLeads);
    EXPECT_TRUE(fr.metric);
    EXPECT_EQ(fr.decimalSeparator, ",");
    EXPECT_FALSE(fr.twelveHourClock);
    EXPECT_EQ(fr.shortDateFormat, "%Y-%m-%d");
    ScopedLocale scoped(fr);
    Date d = Date::fromParts(2026, 3, 7, 15, 5);
    EXPECT_EQ(d.shortDate(), "2026-03-07");
    EXPECT_EQ(Date::parse(d.shortDate()), d.startOfDay());
    EXPECT_DOUBLE_EQ(CDbl("12,5"), 12.5);
}

TEST(Clock, VirtualClockMovesOnlyWhenTold) {
    VirtualClock clock(1000.0);
    EXPECT_EQ(clock.ticks(), 0);
    // Sleeping moves this clock itself: 30 ticks are half a second, so 1000.0 becomes 1000.5.
    clock.sleepTicks(30);
    EXPECT_EQ(clock.ticks(), 30);
    EXPECT_DOUBLE_EQ(clock.secondsSince1904(), 1000.5);
    clock.advanceTicks(-5);
    EXPECT_EQ(clock.ticks(), 30) << "ticks never go back";
    // Setting the wall time leaves the tick count alone, so intervals measured in ticks don't jump
    // with it.
    clock.setSecondsSince1904(5000.0);
    EXPECT_DOUBLE_EQ(clock.secondsSince1904(), 5000.0);
    EXPECT_EQ(clock.ticks(), 30);
    {
        ScopedClock scoped(clock);
        EXPECT_EQ(&currentClock(), &clock);
        EXPECT_EQ(Ticks(), 30);
        VirtualClock inner;
        {
            // Scopes nest: the end of the inner one brings back the clock that was current before
            // it, not the system clock.
            ScopedClock nested(inner);
            EXPECT_EQ(&currentClock(), &inner);
        }
        EXPECT_EQ(&currentClock(), &clock);
    }
    EXPECT_NE(&currentClock(), &clock);
    // The system clock's wall time is in the span a record can hold.
    EXPECT_GT(currentClock().secondsSince1904(), 3786912000.0);
}

} // namespace
} // namespace kb
