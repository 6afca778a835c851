#pragma once
// The parts of the user's locale the system reads: the currency symbol and its
// place, metric or inch units, the country, the language (told by the name of
// the first month), the short date and time forms and the decimal separator.
// Read once from the system locale; tests install their own, like the clock.

#include <string>

namespace kb {

struct LocaleInfo {
    std::string currencySymbol = "$";    // plain, no escaping
    bool currencyLeads = true;           // the symbol stands before the amount
    bool metric = false;                 // the locale measures in metric units
    std::string countryCode = "US";      // two-letter code, upper case
    std::string firstMonthName = "JANUARY";  // long name of January, upper case
    // Short date form, strftime-like with %d %m %Y (%y is read as %Y when a
    // date is written, so a written date always parses back), e.g. "%m/%d/%Y".
    std::string shortDateFormat = "%m/%d/%Y";
    bool twelveHourClock = true;         // short time "3:05 PM" rather than "15:05"
    std::string amText = "AM";
    std::string pmText = "PM";
    std::string decimalSeparator = ".";
    std::string thousandsSeparator = ",";
    std::string monthNames[12] = {"January", "February", "March", "April", "May", "June", "July",
                                  "August", "September", "October", "November", "December"};

    // The locale the user runs under (LANG / LC_* as the C library reads them).
    // A C or POSIX locale, which has no currency or date conventions of its
    // own, gives the defaults above.
    static LocaleInfo fromSystem();
    // A named locale ("fr_CA.UTF-8"); the defaults when it is not installed.
    static LocaleInfo fromName(const std::string& name);
};

// The current locale: read from the system on first use unless one is installed.
const LocaleInfo& currentLocale();

// Installs a locale for the life of this object, restoring the previous one after.
class ScopedLocale {
public:
    explicit ScopedLocale(const LocaleInfo& info);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    const LocaleInfo* previous_;
    LocaleInfo info_;
};

} // namespace kb
