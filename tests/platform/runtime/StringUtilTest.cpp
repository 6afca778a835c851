// Text helpers: 1-based positions, case-insensitive search and fields.
#include <gtest/gtest.h>

#include "platform/runtime/StringUtil.h"

namespace kb {
namespace {

// A result of 0 means not found, which is free for that use because positions start at 1.
TEST(StringUtil, InStrIsOneBasedAndIgnoresCase) {
    const struct {
        // A start below 1 acts as 1. In "abcabc" the second match begins at 4, so a search from 5
        // misses it. An empty search text is found at the start position, unless that lies past
        // the end.
        int start;
        const char* source;
        const char* find;
        int expected;
    } cases[] = {
        {1, "Hello World", "world", 7},
        {1, "Hello World", "xyz", 0},
        {1, "abcabc", "abc", 1},
        {2, "abcabc", "abc", 4},
        {5, "abcabc", "abc", 0},
        {0, "abc", "a", 1},
        {1, "abc", "", 1},
        {9, "abc", "", 0},
        {1, "", "a", 0},
        {1, "Café Crème", "CRÈME", 6},  // positions count characters, not bytes
        {1, "ÉTÉ", "été", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InStr(c.start, c.source, c.find), c.expected) << c.source << " / " << c.find;
    }
    // Without a start the search begins at 1; the exact variant below tells "L" from "l".
    EXPECT_EQ(InStr("Hello", "L"), 3);
    EXPECT_EQ(InStrExact(1, "Hello", "L"), 0);
}

TEST(StringUtil, MidLeftRight) {
    EXPECT_EQ(Mid("abcdef", 3), "cdef");
    EXPECT_EQ(Mid("abcdef", 3, 2), "cd");
    EXPECT_EQ(Mid("abcdef", 5, 10), "ef");
    EXPECT_EQ(Mid("abcdef", 9, 2), "");
    // A start of 0 acts as 1 and still yields two characters, not one.
    EXPECT_EQ(Mid("abcdef", 0, 2), "ab");
    EXPECT_EQ(Mid("abcdef", 2, 0), "");
    // Positions and lengths count characters: à is the second character although it begins at the
    // third byte.
    EXPECT_EQ(Mid("éàü", 2, 1), "à");
    EXPECT_EQ(Left("abc", 2), "ab");
    EXPECT_EQ(Left("abc", 9), "abc");
    // A negative count gives an empty string, and one that is too large gives the whole text.
    EXPECT_EQ(Left("abc", -1), "");
    EXPECT_EQ(Left("éàü", 2), "éà");
    EXPECT_EQ(Right("abc", 2), "bc");
    EXPECT_EQ(Right("abc", 9), "abc");
    EXPECT_EQ(Right("éàü", 1), "ü");
    EXPECT_EQ(Len("éàü"), 3);
}

TEST(StringUtil, CaseAndTrim) {
    // × and ÷ sit among the accented letters, as far apart as É and é, but have no case, so a
    // fixed shift would turn one into the other. ÿ and œ have capitals outside that regular
    // spacing.
    EXPECT_EQ(Uppercase("janvier é ÿ œ x×÷"), "JANVIER É Ÿ Œ X×÷");
    EXPECT_EQ(Lowercase("ÉTÉ Ÿ Œ ABC"), "été ÿ œ abc");
    EXPECT_EQ(Trim(" \t a b \t"), "a b");
    EXPECT_EQ(LTrim("  a "), "a ");
    EXPECT_EQ(RTrim("  a "), "  a");
    EXPECT_EQ(compareText("apple", "APPLE"), 0);
    // Ordered without case: by bytes, the capital B would come before a.
    EXPECT_LT(compareText("apple", "Banana"), 0);
    EXPECT_GT(compareText("b", "A"), 0);
    EXPECT_LT(compareText("ab", "abc"), 0);
    EXPECT_TRUE(equalsText("Crème", "CRÈME"));
    EXPECT_NE(compareExact("a", "A"), 0);
}

// A delimiter at either end leaves an empty field there, but an empty text has no fields at all.
// An empty delimiter splits nothing and returns the text as one field.
TEST(StringUtil, SplitKeepsEmptyFields) {
    EXPECT_EQ(Split("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Split(",a,", ","), (std::vector<std::string>{"", "a", ""}));
    EXPECT_EQ(Split("", ","), std::vector<std::string>{});
    EXPECT_EQ(Split("a\r\nb", "\r\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Split("abc", ""), std::vector<std::string>{"abc"});
    EXPECT_EQ(Join({"a", "", "b"}, ","), "a,,b");
}

TEST(StringUtil, ReplaceAndFields) {
    EXPECT_EQ(ReplaceAll("a-A-a", "a", "x"), "x-x-x");
    // Replaced text is not searched again: the first two letters become one, the third is left,
    // giving "aa" and not "a".
    EXPECT_EQ(ReplaceAll("aaa", "aa", "a"), "aa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    // Only the first match is replaced, and case is ignored, so "A" hits the leading "a".
    EXPECT_EQ(Replace("a-A-a", "A", "x"), "x-A-a");
    EXPECT_EQ(ReplaceAllExact("a-A-a", "A", "x"), "a-x-a");
    EXPECT_EQ(ReplaceAll("Été été", "ÉTÉ", "summer"), "summer summer");

    const struct {
        const char* s;
        const char* delim;
        int count;
        // Fields count from 1. A number outside the range yields the same empty string as an empty
        // field, so only CountFields tells the two apart.
        int n;
        const char* nth;
    } cases[] = {
        {"a\tb\t\td", "\t", 4, 3, ""},
        {"a\tb\t\td", "\t", 4, 4, "d"},
        {"a\tb", "\t", 2, 5, ""},
        {"a\tb", "\t", 2, 0, ""},
        {"", "\t", 0, 1, ""},
        {"oneXtwo", "x", 2, 2, "two"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountFields(c.s, c.delim), c.count) << c.s;
        EXPECT_EQ(NthField(c.s, c.delim, c.n), c.nth) << c.s << " field " << c.n;
    }
}

} // namespace
} // namespace kb
