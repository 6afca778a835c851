// Regular expressions as the template fillers use them, and Base64 storage.
#include <gtest/gtest.h>

#include "platform/runtime/Base64.h"
#include "platform/runtime/RegEx.h"

namespace kb {
namespace {

// Each row is a pattern, a text and the whole expected match. The patterns write literal brackets
// as the classes [[] and []]. Between them .+? needs at least one character, so "[ink sides]"
// fails: the only character left for .+? is the closing bracket, and nothing remains to match []].
TEST(RegEx, SearchCases) {
    const struct {
        const char* pattern;
        const char* text;
        // The offset moves only where the search begins; the reported position still counts from
        // the start of the text, so "x-x" searched from 1 gives 2. An offset at or past the end
        // finds nothing instead of throwing.
        std::size_t start;
        bool found;
        // Compared only when a match is expected, so the 0 and "" in the other rows are fillers.
        std::size_t position;
        const char* matched;
    } cases[] = {
        {"[[]company.+?[]]", "Dear [Company Name],", 0, true, 5, "[Company Name]"},
        {"[[]company.+?[]]", "x [COMPANY name] y", 0, true, 2, "[COMPANY name]"},
        {"[[]ink sides.+?[]]", "[ink sides]", 0, false, 0, ""},
        {"[[]ink sides.+?[]]", "[ink sides 1]", 0, true, 0, "[ink sides 1]"},
        // "." crosses no line break, whichever kind.
        {"a.b", "a\rb", 0, false, 0, ""},
        {"a.b", "a\nb", 0, false, 0, ""},
        {"[[]company.+?[]]", "[company\r name]", 0, false, 0, ""},
        {"a.*", "abc\r\ndef", 0, true, 0, "abc"},
        // "\s" does.
        {"a\\sb", "a\rb", 0, true, 0, "a\rb"},
        {"a\\s\\sb", "a\r\nb", 0, true, 0, "a\r\nb"},
        {".*\\s\\s", "text\\par\r\nmore", 0, true, 0, "text\\par\r\n"},
        // Start offset.
        {"x", "x-x", 1, true, 2, "x"},
        {"x", "x-x", 3, false, 0, ""},
        {"x", "x", 9, false, 0, ""},
        // Letters beyond ASCII, case ignored in UTF-8.
        {"été", "L'ÉTÉ", 0, true, 2, "ÉTÉ"},
        // An unmatched "]" is a literal, not an empty class.
        {"[]]", "a]b", 0, true, 1, "]"},
    };
    for (const auto& c : cases) {
        RegEx re(c.pattern);
        auto m = re.search(c.text, c.start);
        // Leaves the test at the first wrong row; past this line m is set exactly when the row
        // expects a match.
        ASSERT_EQ(m.has_value(), c.found) << c.pattern << " in " << c.text;
        if (m) {
            EXPECT_EQ(m->position, c.position) << c.pattern;
            EXPECT_EQ(m->text(), c.matched) << c.pattern;
            // Lengths count bytes: ÉTÉ is three letters but five bytes in UTF-8.
            EXPECT_EQ(m->length, std::string(c.matched).size());
        }
    }
}

TEST(RegEx, GroupsAndOptions) {
    RegEx re("(\\d+)x(\\d+)(mm)?");
    auto m = re.search("size 85x11 in");
    ASSERT_TRUE(m);
    // Entry 0 is the whole match, so three pairs of parentheses give four entries.
    ASSERT_EQ(m->groups.size(), 4u);
    EXPECT_EQ(m->groups[1], "85");
    EXPECT_EQ(m->groups[2], "11");
    EXPECT_EQ(m->groups[3], "");
    // A group that took no part has empty text like one that matched nothing; only the missing
    // position tells them apart.
    EXPECT_FALSE(m->groupPositions[3]);
    // "size " fills offsets 0 to 4, 85 takes 5 and 6, x takes 7, so 11 starts at 8.
    EXPECT_EQ(m->groupPositions[2], std::optional<std::size_t>(8));

    RegEx exact("Name", RegExOptions{.caseSensitive = true});
    EXPECT_FALSE(exact.search("NAME"));
    // With greedy off, a plain + takes as little as it can: "a" and one more character.
    RegEx lazy("a.+", RegExOptions{.greedy = false});
    EXPECT_EQ(lazy.search("aaaa")->text(), "aa");
    // In multiline mode a lone carriage return starts a new line, so ^ matches at offset 2;
    // without the option it matches only at the start of the text.
    RegEx lines("^b", RegExOptions{.multiline = true});
    EXPECT_EQ(lines.search("a\rb")->position, 2u);
    EXPECT_FALSE(RegEx("^b").search("a\rb"));

    // A malformed pattern is reported by the constructor, before any search.
    EXPECT_THROW(RegEx("(unclosed"), RegExError);
    // A raw template that is not valid UTF-8 is still searched.
    EXPECT_EQ(RegEx("[[]name[]]").search(std::string("\xA5\xFF [name]"))->position, 3u);
}

TEST(RegEx, ReplacesOnlyTheFirstMatchFromTheStart) {
    RegEx re("[[]price[]]");
    const std::string text = "{[price] and [price]}";
    EXPECT_EQ(re.replace(text, "\\$12"), "{$12 and [price]}");
    // The first "[" stands at offset 1, so starting at 2 passes it by and the second [price] is
    // replaced; the text before the offset is still part of the result.
    EXPECT_EQ(re.replace(text, "\\$12", 2), "{[price] and $12}");
    // The text has 21 characters, so nothing is searched from 30 and it comes back unchanged.
    EXPECT_EQ(re.replace(text, "\\$12", 30), text);
    EXPECT_EQ(RegEx("nothing").replace(text, "x"), text);

    const struct {
        // In Pattern mode a backslash yields the character after it, and one at the very end
        // stays. $1 is no group reference: it comes out as written. Literal mode copies the
        // backslashes too.
        const char* replacement;
        RegEx::ReplaceMode mode;
        const char* expected;
    } cases[] = {
        {"\\$12", RegEx::ReplaceMode::Pattern, "$12"},
        {"\\C\\H\\F 5", RegEx::ReplaceMode::Pattern, "CHF 5"},
        {"a\\\\b", RegEx::ReplaceMode::Pattern, "a\\b"},
        {"$1 \\0", RegEx::ReplaceMode::Pattern, "$1 0"},
        {"end\\", RegEx::ReplaceMode::Pattern, "end\\"},
        {"\\$12", RegEx::ReplaceMode::Literal, "\\$12"},
        {"", RegEx::ReplaceMode::Pattern, ""},
    };
    // The pattern matches the whole text "X", so the result is the expanded replacement and
    // nothing else.
    RegEx one("X");
    for (const auto& c : cases) {
        EXPECT_EQ(one.replace("X", c.replacement, 0, c.mode), c.expected) << c.replacement;
    }
    // The replaced line runs to its break, not beyond.
    RegEx line("[[]company.+?[]].*\\s");
    // The .* stops before the carriage return and the closing \s consumes it, so the line goes
    // together with its break and "next" follows the first line directly.
    EXPECT_EQ(line.replace("a\r[company x] tail\rnext", ""), "a\rnext");
}

TEST(Base64, EncodesInLinesAndDecodesAnyLayout) {
    const struct {
        const char* plain;
        const char* encoded;
    } cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
    };
    // Plain lengths 0 to 5 meet each remainder of three: one byte left over ends in two padding
    // signs, two bytes in one, none in no padding.
    for (const auto& c : cases) {
        EXPECT_EQ(encodeBase64(c.plain), c.encoded);
        EXPECT_EQ(decodeBase64(c.encoded), std::optional<std::string>(c.plain));
    }
    std::string bytes;
    // Multiples of 7 cut to a byte run through all 256 values before repeating, zero and those
    // above 127 included. The 300 bytes encode to 400 characters, enough for several lines.
    for (int i = 0; i < 300; ++i) bytes += static_cast<char>(i * 7);
    std::string enc = encodeBase64(bytes);
    std::size_t lineStart = 0;
    // Walks the lines: each one followed by a break must be exactly 76 characters, and only the
    // last may be shorter. Here that is five full lines and 20 characters.
    while (true) {
        std::size_t br = enc.find("\r\n", lineStart);
        std::size_t len = (br == std::string::npos ? enc.size() : br) - lineStart;
        if (br == std::string::npos) {
            EXPECT_LE(len, 76u);
            break;
        }
        EXPECT_EQ(len, 76u);
        lineStart = br + 2;
    }
    EXPECT_EQ(decodeBase64(enc), bytes);
    // Other line breaks and blanks anywhere.
    std::string relaid;
    for (char ch : encodeBase64(bytes, 0)) {
        relaid += ch;
        // The size includes the blanks already inserted, so breaks come after 10 characters and
        // then after every 6, falling both inside and between the groups of four.
        if (relaid.size() % 10 == 0) relaid += "\n \t\r";
    }
    EXPECT_EQ(decodeBase64(relaid), bytes);
    EXPECT_EQ(decodeBase64("Zm9v\rYg=="), std::optional<std::string>("foob"));
    EXPECT_EQ(decodeBase64("Zm9vYg"), std::optional<std::string>("foob")) << "padding may be left off";

    // In order: a character outside the alphabet, two inputs whose single leftover character holds
    // six bits and so no whole byte, data after padding, padding in front, and two padded texts
    // joined.
    for (const char* bad : {"Zm9v!", "Z", "Zm9vY", "Zg=a", "=Zg=", "Zg==Zg=="}) {
        EXPECT_FALSE(decodeBase64(bad)) << bad;
    }
}

} // namespace
} // namespace kb
