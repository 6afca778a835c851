// Filling a template: the shop's bytes and the placed phrases never mix. A
// seeded fuzz of templates and phrases, then the cases that once broke a
// written quotation.

#include "quoting/documents/QuoteTemplate.h"
#include "quoting/documents/TemplateText.h"

#include "platform/runtime/RegEx.h"
#include "records/AppState.h"
#include "records/TextFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace kbtest {
namespace {

using kb::AppState;

// The key words of the booklet template's 27 placeholders, in their order.
const char* const kKeys[] = {"company",       "date",         "description", "finished size", "paperA",
                             "paperB",        "paperC",       "paperD",      "paperE",        "paperF",
                             "ink sides",     "folding",      "furnished",   "other specsA",  "other specsB",
                             "other specsC",  "other specsD", "proofA",      "proofB",        "delivery",
                             "turnaroundA",   "turnaroundB",  "pricesA",     "pricesB",       "pricesC",
                             "fax",           "quote numb"};

// Every paragraph-break pattern a template can give.
const char* const kBreaks[] = {".*\\s\\s", ".*\\s", ".*\\s\\s\\s.....", ".*\\s\\s.....", ".*\\s.....",
                               ".*\\\\par", "....\\s", "\\r...."};

struct Generated {
    std::string text;
    std::vector<int> lineOf;  // template line of placeholder j, -1 when absent
};

// A template of a few lines: rich-text codes, control bytes, stray "]",
// blanks, and the placeholders (each at most once) wherever they fall.
Generated randomTemplate(std::mt19937& rng) {
    static const char* const filler[] = {"\\par ", "\\par", "\\pard ", " ", "ab", "{", "}", "\x01", "\x1f",
                                         "0",      "7",     "]",       "\t", "\\'e9", "\x01" "3\x01", "  "};
    static const char* const suffixes[] = {" x", " of quote", "1", " {\\b y}", "\x01" "0"};
    static const char* const ends[] = {"\r\n", "\n", "\r", "\r\n\r\n", "\n\n"};
    auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    Generated g;
    g.lineOf.assign(std::size(kKeys), -1);
    const int lines = 1 + pick(8);
    for (int line = 0; line < lines; ++line) {
        const int tokens = pick(6);
        for (int t = 0; t < tokens; ++t) {
            const int j = pick(static_cast<int>(std::size(kKeys)));
            if (pick(2) == 0 && g.lineOf[static_cast<std::size_t>(j)] < 0) {
                g.lineOf[static_cast<std::size_t>(j)] = line;
                g.text += std::string("[") + kKeys[j] + suffixes[pick(static_cast<int>(std::size(suffixes)))] + "]";
            } else {
                g.text += filler[pick(static_cast<int>(std::size(filler)))];
            }
        }
        if (line + 1 < lines) g.text += ends[pick(static_cast<int>(std::size(ends)))];
    }
    return g;
}

// Whether what is a subsequence of in.
bool subsequence(const std::string& what, const std::string& in) {
    std::size_t at = 0;
    for (char c : what) {
        at = in.find(c, at);
        if (at == std::string::npos) return false;
        ++at;
    }
    return true;
}

TEST(TemplateText, FuzzedTemplatesGetEveryPhraseWholeOrLoseItsLine) {
    std::mt19937 rng(20260117);
    auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (int round = 0; round < 2000; ++round) {
        const Generated g = randomTemplate(rng);
        const std::string breakPattern =
            pick(2) == 0 ? kb::rtfBreakPattern(g.text, pick(2) == 0) : kBreaks[pick(static_cast<int>(std::size(kBreaks)))];
        SCOPED_TRACE("round " + std::to_string(round) + " break " + breakPattern);

        // Each phrase is marked at both ends with bytes no template holds;
        // some run over lines, some hold bytes that look like the filler's.
        std::vector<std::string> phrases;
        std::vector<bool> drops;
        kb::TemplateText text(g.text);
        for (std::size_t j = 0; j < std::size(kKeys); ++j) {
            std::string phrase = "<" + std::to_string(j) + ":";
            static const char* const bodies[] = {"Acme", "", "\x01" "0\x01", "two\r\nlines", "$1 \\2 {x}", "[date x]"};
            phrase += bodies[pick(static_cast<int>(std::size(bodies)))];
            phrase += ">";
            const bool drop = pick(3) == 0;
            const std::string pattern = std::string("[[]") + kKeys[j] + ".+?[]]";
            ASSERT_NO_THROW(text.replaceFirst(kb::RegEx(drop ? pattern + breakPattern : pattern), phrase));
            phrases.push_back(phrase);
            drops.push_back(drop);
        }
        std::string out;
        ASSERT_NO_THROW(out = text.assemble([](std::string_view p) { return std::string(p); }));

        std::string rest = out;
        std::size_t whole = 0;
        for (std::size_t j = 0; j < phrases.size(); ++j) {
            const std::size_t at = rest.find(phrases[j]);
            if (at != std::string::npos) {
                ++whole;
                rest.erase(at, phrases[j].size());
                EXPECT_EQ(rest.find(phrases[j]), std::string::npos) << "phrase " << j << " twice";
                continue;
            }
            // A phrase not there was taken with a line that was dropped.
            const int line = g.lineOf[j];
            bool lineDropped = false;
            for (std::size_t k = 0; k < phrases.size(); ++k) lineDropped |= drops[k] && g.lineOf[k] == line;
            EXPECT_TRUE(line < 0 || lineDropped) << "phrase " << j << " lost from line " << line;
        }
        EXPECT_EQ(std::count(out.begin(), out.end(), '<'), static_cast<long>(whole)) << "a phrase cut apart";
        EXPECT_EQ(std::count(out.begin(), out.end(), '>'), static_cast<long>(whole)) << "a phrase cut apart";
        // Around the phrases, nothing but the template's own bytes in order.
        EXPECT_TRUE(subsequence(rest, g.text));
        if (HasFailure()) {
            ADD_FAILURE() << "template: " << ::testing::PrintToString(g.text) << "\nout: " << ::testing::PrintToString(out);
            return;
        }
    }
}

TEST(TemplateText, AnyBytesMakeADocument) {
    // Binary templates (a zipped document, random bytes): the filler runs to
    // the end and keeps every byte it does not replace.
    std::mt19937 rng(7);
    AppState app;
    app.grec.set_companyName("Acme");
    app.grec.set_jobNumber(12);
    for (int round = 0; round < 300; ++round) {
        std::string bytes(static_cast<std::size_t>(std::uniform_int_distribution<int>(0, 600)(rng)), '\0');
        for (char& c : bytes) c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
        if (round % 3 == 0) bytes.insert(bytes.size() / 2, "[company name]\r\n[paperB x]\\par\r\n[quote number]");
        if (round % 2 == 0) app.grec.set_jobType(round % 4 == 0 ? "X" : "O");
        std::string filled;
        ASSERT_NO_THROW(filled = kb::fillQuoteTemplate(bytes, app, "1/2/2027")) << round;
        ASSERT_NO_THROW(kb::quoteDocumentBytes(filled, "MSWD")) << round;
    }
}

TEST(QuoteTemplate, ADroppedLineLeavesTheNextLinesPhrasesWhole) {
    // A template saved with CR LF and "\par" at the start of each line: the
    // break pattern takes five bytes of the next line after a dropped one.
    AppState app;
    app.grec.set_companyName("Acme");
    app.grec.set_jobNumber(12);
    app.custdata.set_fax(0, "555-1234");
    const std::string fax = "555-1234, email: ";
    const std::string head = "{\\rtf1\\ansi Hello [date of q] abcdefghij [quote number x]\r\n\\par [other specsB x]\r\n";
    const struct {
        const char* what;
        std::string tail;
        std::string expected;
    } cases[] = {
        {"a later placeholder on the line", "\\par[company name] tail [fax x]\r\n\\par }",
         "\\par    Acme tail " + fax + "\r\n\\par }"},
        {"none after it", "\\par[company name] tail\r\n\\par }", "\\par    Acme tail\r\n\\par }"},
        {"a placeholder still to come", "\\par[fax x] tail\r\n\\par }", "\\par    " + fax + " tail\r\n\\par }"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kb::fillQuoteTemplate(head + c.tail, app, "1/2/2027"),
                  "{\\rtf1\\ansi Hello 1/2/2027 abcdefghij q12\r\n" + c.expected)
            << c.what;
    }
}

TEST(QuoteTemplate, TemplateBytesThatLookLikeBookkeepingStayAsTheyAre) {
    // Every control byte the filler could once have chosen for its marks,
    // and text between two of them that reads as no number.
    AppState app;
    app.grec.set_companyName("Acme");
    std::string t;
    for (char c : {'\x01', '\x02', '\x03', '\x04', '\x05', '\x06', '\x07', '\x0e', '\x0f', '\x10', '\x11'}) t += c;
    t += "\x1fx\x1f [company name] \x1f" "0\x1f";
    EXPECT_EQ(kb::fillQuoteTemplate(t, app, "d"), t.substr(0, 14) + " Acme \x1f" "0\x1f");
}

} // namespace
} // namespace kbtest
