#pragma once
// Runs a test under a locale that writes and reads numbers with a decimal
// comma, as the Qt program does on a German or French-Canadian desktop (Qt
// sets the process locale from the environment at start).
//
// The locale is taken from the system when it is installed; otherwise it is
// compiled once per test program with localedef into a temporary folder named
// by LOCPATH. When neither works the test is skipped with the reason.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "TempFolder.h"

namespace kb::test {

class DecimalCommaLocale {
public:
    // Installs the locale for the whole process; empty when it worked, else
    // why it could not.
    std::string install() {
        if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return {};
        static TempFolder compiled;
        static const bool built = [] {
            const std::string cmd = "localedef -i de_DE -f UTF-8 '" + (compiled / "de_DE.UTF-8").string() +
                                    "' >/dev/null 2>&1";
            return std::system(cmd.c_str()) == 0;
        }();
        if (!built) return "no de_DE.UTF-8 locale is installed and localedef could not make one";
        ::setenv("LOCPATH", compiled.path().c_str(), 1);
        setLocPath_ = true;
        if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return {};
        return "the locale compiled by localedef could not be set";
    }
    ~DecimalCommaLocale() {
        std::setlocale(LC_ALL, "C");
        if (setLocPath_) ::unsetenv("LOCPATH");  // later locale look-ups see the system's again
    }

    // True when the C library really writes a decimal comma now, so a test
    // that passes is known to have run under one.
    static bool writesDecimalComma() {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 2.5);
        return std::string(buf) == "2,5";
    }

private:
    bool setLocPath_ = false;
};

// Skips the current test when the locale cannot be installed.
#define KB_UNDER_DECIMAL_COMMA(guard)                                 \
    do {                                                              \
        const std::string why = (guard).install();                    \
        if (!why.empty()) GTEST_SKIP() << why;                        \
        ASSERT_TRUE(::kb::test::DecimalCommaLocale::writesDecimalComma()); \
    } while (0)

} // namespace kb::test
