// Reads the user's locale through the C library's per-locale queries, without
// touching the process-wide locale (number texts must keep their "." point).
#include "platform/runtime/LocaleInfo.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <memory>

namespace kb {

namespace {

const LocaleInfo* gCurrent = nullptr;

std::string upperAscii(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Upper case for the long month name: ASCII and the Latin-1 letters of
// UTF-8 text ("février" -> "FÉVRIER"; January has none, but be safe).
std::string upperMonth(const std::string& s) {
    std::string out = upperAscii(s);
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        auto b0 = static_cast<unsigned char>(out[i]);
        auto b1 = static_cast<unsigned char>(out[i + 1]);
        if (b0 == 0xC3 && b1 >= 0xA0 && b1 <= 0xBE && b1 != 0xB7) {
            out[i + 1] = static_cast<char>(b1 - 0x20);
            ++i;
        }
    }
    return out;
}

LocaleInfo readLocale(locale_t loc) {
    LocaleInfo info;
    auto item = [&](nl_item it) -> std::string {
        const char* s = nl_langinfo_l(it, loc);
        return s ? std::string(s) : std::string();
    };
    // The country and the measurement system are glibc's LC_ADDRESS and
    // LC_MEASUREMENT items (enum values, so tested through the library).
#ifdef __GLIBC__
    std::string country = item(_NL_ADDRESS_COUNTRY_AB2);
#else
    std::string country;
#endif
    // The C and POSIX locales name no country and carry no currency or date
    // conventions a shop would recognise: keep the defaults.
    if (country.empty()) return info;
    info.countryCode = upperAscii(country);

    std::string crncy = item(CRNCYSTR);
    if (crncy.size() > 1) {
        info.currencyLeads = crncy[0] != '+';
        info.currencySymbol = crncy.substr(1);
    }
#ifdef __GLIBC__
    const char* m = nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, loc);
    if (m) info.metric = m[0] == 1;
#endif
    std::string mon1 = item(MON_1);
    if (!mon1.empty()) info.firstMonthName = upperMonth(mon1);
    static const nl_item months[12] = {MON_1, MON_2, MON_3, MON_4, MON_5, MON_6,
                                       MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
    for (int i = 0; i < 12; ++i) {
        std::string name = item(months[i]);
        if (!name.empty()) info.monthNames[i] = name;
    }
    std::string dfmt = item(D_FMT);
    if (!dfmt.empty()) info.shortDateFormat = dfmt;
    std::string tfmt = item(T_FMT);
    std::string am = item(AM_STR);
    std::string pm = item(PM_STR);
    info.twelveHourClock = !am.empty() && (tfmt.find("%r") != std::string::npos || tfmt.find("%I") != std::string::npos ||
                                           tfmt.find("%l") != std::string::npos);
    if (!am.empty()) info.amText = am;
    if (!pm.empty()) info.pmText = pm;
    std::string radix = item(RADIXCHAR);
    if (!radix.empty()) info.decimalSeparator = radix;
    info.thousandsSeparator = item(THOUSEP);
    return info;
}

struct LocaleHandle {
    locale_t loc;
    ~LocaleHandle() {
        if (loc != static_cast<locale_t>(0)) freelocale(loc);
    }
};

LocaleInfo readNamed(const char* name) {
    LocaleHandle h{newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0))};
    if (h.loc == static_cast<locale_t>(0)) return LocaleInfo{};
    return readLocale(h.loc);
}

} // namespace

LocaleInfo LocaleInfo::fromSystem() { return readNamed(""); }

LocaleInfo LocaleInfo::fromName(const std::string& name) { return readNamed(name.c_str()); }

const LocaleInfo& currentLocale() {
    if (gCurrent) return *gCurrent;
    static const LocaleInfo system = LocaleInfo::fromSystem();
    return system;
}

ScopedLocale::ScopedLocale(const LocaleInfo& info) : previous_(gCurrent), info_(info) { gCurrent = &info_; }
ScopedLocale::~ScopedLocale() { gCurrent = previous_; }

} // namespace kb
