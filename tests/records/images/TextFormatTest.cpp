// Money patterns, hours as h:mm, dot leaders and the template line-break tail.

#include <gtest/gtest.h>

#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "records/AppState.h"
#include "records/TextFormat.h"

namespace kb {
namespace {

// The digit count covers the final 0, so 7 gives six # signs and a 0. Counts below 1 act as 1 and
// large ones stop at 16 places, as the rows for 0 and 20 show. A backslash makes the following
// symbol or space literal.
TEST(FormatMoney, BuildsThePatternAroundTheSymbol) {
    struct Case {
        const char* symbol;
        bool leads;
        int digits;
        bool cents;
        std::string pattern;
    };
    const Case cases[] = {
        {"$", true, 7, true, "-\\$######0.00"},
        {"$", false, 7, true, "-######0.00\\ \\$"},
        {"$", true, 3, false, "-\\$##0"},
        {"$", true, 1, true, "-\\$0.00"},
        {"$", true, 0, true, "-\\$0.00"},
        {"$", true, 20, false, "-\\$" + std::string(15, '#') + "0"},
        {"F\\r", false, 4, true, "-###0.00\\ \\F\\r"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatMoney(c.symbol, c.leads, c.digits, c.cents), c.pattern) << c.symbol << c.digits;
    }
}

TEST(FormatMoney, UsesTheInstalledLocaleSettings) {
    AppState app;
    ScopedAppState install(app);
    EXPECT_EQ(formatMoney(7, true), "-\\$######0.00");
    // The settings are changed after the state was installed and still take effect, so formatMoney
    // reads the live object each time.
    app.currencySymbol = "\u20AC";
    app.currencyLeads = false;
    EXPECT_EQ(formatMoney(5, true), "-####0.00\\ \\\u20AC");
    EXPECT_EQ(Format(-1234.5, formatMoney(app, 7, true)), "-1234.50 \u20AC");
}

TEST(FormatHours, HoursAndMinutes) {
    struct Case {
        double hours;
        const char* text;
    };
    // Minutes are rounded as one total before being split: 1.999 hours is 119.94 minutes, so 120,
    // shown as 2:00. Below one hour a space stands in for the hour digit.
    const Case cases[] = {
        {2.5, "2:30"}, {1.75, "1:45"}, {0.5, " :30"}, {0.25, " :15"}, {0.0, " :00"},
        {10.0, "10:00"},
        {1.999, "2:00"},    // rounds the total first: never "1:60"
        {0.9999, "1:00"},
        {1.0 + 29.4 / 60.0, "1:29"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatHours(c.hours), c.text) << c.hours;
    EXPECT_THROW(formatHours(std::nan("")), NotANumberError);
}

TEST(DotLeader, FillsToWidthOrCuts) {
    struct Case {
        const char* text;
        int keep;
        int width;
        const char* out;
    };
    // The text is first cut to keep characters, then a space and dots fill it to width: "Fold" at
    // 10 leaves room for five dots. At 5 no dot fits, so the space is dropped as well.
    const Case cases[] = {
        {"Fold", 4, 10, "Fold ....."},
        {"Fold", 4, 6, "Fold ."},
        {"Fold", 4, 5, "Fold"},
        {"Fold", 0, 10, ""},
        {"Fold", -1, 10, ""},
        {"Folding", 7, 5, "Foldi"},
        {"Folding and trimming", 4, 8, "Fold ..."},
        {"Caf\u00e9", 4, 7, "Caf\u00e9 .."},
    };
    for (const Case& c : cases) EXPECT_EQ(dotLeader(c.text, c.keep, c.width), c.out) << c.text << c.width;
}

TEST(RtfBreakPattern, ReadsWhatSurroundsTheParagraphBreak) {
    const std::string head = "{\\rtf1 [Company] xxxxxxxxxx [Address] text";
    struct Case {
        std::string tmpl;
        bool useBtemp;
        const char* pattern;
    };
    // Each line-break character next to \par adds one \s, so \r\n gives two. \pard and
    // \pardeftab720 merely begin like \par and do not count as a break. Without placeholders or
    // without a break, useBtemp selects the fallback.
    const Case cases[] = {
        {"{\\rtf1 no placeholders\\par\r\n}", false, "....\\s"},
        {"{\\rtf1 no placeholders\\par\r\n}", true, "\\r...."},
        {head + "\\par\r\nmore}", false, ".*\\s\\s"},
        {head + "\\par\rmore}", false, ".*\\s"},
        {head + "\\pard\\plain\\par more}", false, ".*\\\\par"},
        {head + "\n\\par more}", false, ".*\\s....."},
        {head + "\r\n\\par more}", false, ".*\\s\\s....."},
        {head + "\n\r\n\\par more}", false, ".*\\s\\s\\s....."},
        {head + " \\pard\\pardeftab720 }", false, "....\\s"},  // no break at all
    };
    for (const Case& c : cases) EXPECT_EQ(rtfBreakPattern(c.tmpl, c.useBtemp), c.pattern) << c.tmpl;
}

TEST(RtfBreakPattern, TakesTheShopSettingFromTheStandards) {
    AppState app;
    ScopedAppState install(app);
    // The overload with one argument takes useBtemp from the installed state, where it is stored
    // as a number: unset gives the first fallback, 1.0 the second.
    EXPECT_EQ(rtfBreakPattern("no brackets"), "....\\s");
    app.std.set_useBtemp(1.0);
    EXPECT_EQ(rtfBreakPattern("no brackets"), "\\r....");
}

} // namespace
} // namespace kb
