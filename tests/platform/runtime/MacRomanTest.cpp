// Mac Roman <-> UTF-8: stored texts must come back byte for byte.
#include <gtest/gtest.h>

#include "platform/runtime/MacRoman.h"

namespace kb {
namespace {

TEST(MacRoman, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    std::string utf8 = macRomanToUtf8(all);
    EXPECT_EQ(utf8ToMacRoman(utf8), all);
}

TEST(MacRoman, KnownCharacters) {
    const struct {
        const char* stored;
        const char* utf8;
    } cases[] = {
        {"Caf\x8E", "Café"},
        {"\xDB", "€"},
        {"\xA5", "•"},
        {"\xF0", "\xEF\xA3\xBF"},  // the Apple logo, a private-use character
        {"\xCA", "\xC2\xA0"},      // no-break space
        {"\xD5", "’"},
        {"\xAE\xCE", "ÆŒ"},
        {"a\rb", "a\rb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(macRomanToUtf8(c.stored), c.utf8) << c.utf8;
        EXPECT_EQ(utf8ToMacRoman(c.utf8), c.stored) << c.utf8;
    }
}

TEST(MacRoman, WhatMacRomanLacksBecomesAQuestionMark) {
    const struct {
        std::string utf8;
        std::string stored;
    } cases[] = {
        {"Ā", "?"},                       // not in Mac Roman
        {"x😀y", "x?y"},                  // four-byte character
        {"\xC3", "?"},                    // cut short at the end
        {"\xC3" "A", "?A"},               // cut short before ASCII
        {"\x80", "?"},                    // stray continuation byte
        {"\xFF", "?"},                    // never valid
        {std::string("\xC0\x80", 2), "?"},  // overlong NUL
        {"\xE0\x80\xAF", "?"},            // overlong "/"
    };
    for (const auto& c : cases) EXPECT_EQ(utf8ToMacRoman(c.utf8), c.stored) << c.utf8;
}

} // namespace
} // namespace kb
