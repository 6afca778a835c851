/*
 * Fills the shop's quotation template and prepares its bytes. fillQuoteTemplate pairs each pattern
 * from templatePlaceholders with the text templatePhrase gives for the same case number, then
 * hands the list to fillTemplatePlaceholders. That function puts the phrases into a TemplateText,
 * and assembleTemplate escapes them if the template is RTF. quoteDocumentBytes is a separate last
 * step on the finished text. The case numbers tie the pattern table to the switch, so both must
 * change together.
 */
#include "quoting/documents/QuoteTemplate.h"

#include <algorithm>
#include <cstdio>

#include "platform/runtime/MacRoman.h"
#include "platform/runtime/RegEx.h"
#include "quoting/documents/QuotePhrases.h"
#include "quoting/documents/TemplateText.h"
#include "records/AppState.h"
#include "records/TextFormat.h"

namespace kb {

namespace {

// The placeholders of both templates, by replacement case (1..27).
const char* const kCasePatterns[28] = {
    "",
    "[[]company.+?[]]",     "[[]date.+?[]]",          "[[]description.+?[]]",  "[[]finished size.+?[]]",
    "[[]paperA.+?[]]",      "[[]paperB.+?[]]",        "[[]paperC.+?[]]",       "[[]paperD.+?[]]",
    "[[]paperE.+?[]]",      "[[]paperF.+?[]]",        "[[]ink sides.+?[]]",    "[[]folding.+?[]]",
    "[[]furnished.+?[]]",   "[[]other specsA.+?[]]",  "[[]other specsB.+?[]]", "[[]other specsC.+?[]]",
    "[[]other specsD.+?[]]", "[[]proofA.+?[]]",       "[[]proofB.+?[]]",       "[[]delivery.+?[]]",
    "[[]turnaroundA.+?[]]", "[[]turnaroundB.+?[]]",   "[[]pricesA.+?[]]",      "[[]pricesB.+?[]]",
    "[[]pricesC.+?[]]",     "[[]fax.+?[]]",           "[[]quote numb.+?[]]",
};

// The values one build works out before its placeholders.
struct TemplateBuild {
    // Held by reference, so the AppState must outlive the build. The booklet and prices below
    // start empty and have to be filled before the first call of templatePhrase.
    const AppState& app;
    std::string sizeFormat;
    std::string quoteDate;
    BookletCounts booklet;
    TemplatePrices prices;
};

struct TemplatePhrase {
    std::string text;
    // When set, the pattern is extended by the template's break pattern, so the line end is
    // replaced along with the placeholder.
    bool dropLine = false;
};

constexpr const char* kThreeBlanks = "   ";

TemplatePhrase templatePhrase(const TemplateBuild& b, int replacementCase) {
    const AppState& app = b.app;
    const njobRec& g = app.grec;
    switch (replacementCase) {
    case 1: return {g.companyName()};
    case 2: return {b.quoteDate};
    case 3: return {descriptionPhrase(app, QuoteForm::Template)};
    case 4: return {finishedSizePhrase(app, b.sizeFormat)};
    case 5: return {g.paperDesc(1)};
    case 6: case 7: case 8: case 9: case 10: {
        // Cases 6 to 10 stand for papers 2 to 6. A description under three characters counts as an
        // unused paper and takes its line out.
        const int k = replacementCase - 4;
        return {g.paperDesc(k), g.paperDesc_len(k) < 3};
    }
    case 11: return {inkSidesPhrase(app, QuoteForm::Template, b.booklet), g.isJobType('L')};
    case 12:
        if (g.isJobType('L')) return {kThreeBlanks, true};
        // A misc job shows its sixth paper description here in place of a folding.
        if (g.isJobType('M')) return {g.paperDesc(6)};
        return {foldingPhrase(app, QuoteForm::Template, b.sizeFormat)};
    case 13: return {furnishedPhrase(app, QuoteForm::Template)};
    case 14: return {otherSpecsA(app, QuoteForm::Template)};
    case 15: case 16: case 17: {
        std::string item = otherSpecsItem(app, QuoteForm::Template, replacementCase - 15);
        if (item.empty()) return {kThreeBlanks, true};
        return {item};
    }
    case 18: return {g.rerun() ? std::string(kRerunProof) : proofName(app, g.proofKind(0))};
    case 19:
        if (g.proofKind(1) >= 2) return {proofName(app, g.proofKind(1))};
        return {kThreeBlanks, true};
    case 20: return {deliveryPhrase(app)};
    // The sentence is split over this case and the next, so a new wording has to change both, and
    // the one-piece version in quoteLetterText too.
    case 21: return {std::to_string(turnaroundDays(app)) + " working days from receipt of customer supplied"};
    case 22: return {"materials or proof approval."};
    case 23: return {b.prices.a};
    case 24: return {b.prices.b};
    // makeTemplatePrices leaves c empty, so this placeholder is replaced by nothing.
    case 25: return {b.prices.c};
    case 26: return {faxPhrase(app)};
    case 27: return {"q" + std::to_string(g.jobNumber())};
    default: return {};
    }
}

// The next character of a UTF-8 text; an invalid byte reads as itself.
char32_t nextChar(std::string_view s, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // A sequence cut off by the end of the text skips this block and is read as a single byte. A
    // whole one is joined six bits at a time: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9, and i
    // moves on by two.
    if (c >= 0x80 && extra > 0 && i + static_cast<std::size_t>(extra) < s.size() + 0) {
        char32_t v = c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d & 0xC0) != 0x80) ok = false;
            v = (v << 6) | (d & 0x3F);
        }
        if (ok) {
            i += static_cast<std::size_t>(extra) + 1;
            return v;
        }
    }
    ++i;
    return c;
}

// Windows-1252's byte for a character, 0 when it has none.
unsigned char cp1252Byte(char32_t c) {
    static const char32_t high[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                      0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    // From A0 to FF the code page and Unicode share the same numbers.
    if (c >= 0xA0 && c <= 0xFF) return static_cast<unsigned char>(c);
    for (int k = 0; k < 32; ++k) {
        if (high[k] != 0 && high[k] == c) return static_cast<unsigned char>(0x80 + k);
    }
    return 0;
}

enum class CodePage { Mac, Ansi, Other };

CodePage headerCodePage(std::string_view header) {
    // The order matters: \ansi is also the start of \ansicpg, so the numbered form is tested
    // first. There \ansicpg1252 gives Ansi and any other number Other, while a bare \ansi counts
    // as Ansi.
    if (header.find("\\mac") != std::string_view::npos) return CodePage::Mac;
    const std::size_t cpg = header.find("\\ansicpg");
    if (cpg != std::string_view::npos) return header.substr(cpg + 8, 4) == "1252" ? CodePage::Ansi : CodePage::Other;
    if (header.find("\\ansi") != std::string_view::npos) return CodePage::Ansi;
    return CodePage::Other;
}

bool isRtf(std::string_view text) {
    const std::size_t at = text.find_first_not_of(" \t\r\n");
    return at != std::string_view::npos && text.substr(at, 5) == "{\\rtf";
}

} // namespace

std::vector<TemplatePlaceholder> templatePlaceholders(const AppState& app) {
    std::vector<TemplatePlaceholder> list;
    const bool booklet = app.grec.isJobType('X');
    for (int c = 1; c <= 27; ++c) {
        // Without a booklet there is one paper line: case 5 gets a pattern that accepts any paper
        // label, and the five further papers are left out.
        if (!booklet && c >= 6 && c <= 10) continue;
        std::string pattern = kCasePatterns[c];
        if (!booklet && c == 5) pattern = "[[]paper.+?[]]";
        // The standard template's large-format folding line goes from its
        // label on.
        if (!booklet && c == 12 && app.grec.isJobType('L')) pattern = "Folding.+?[]]";
        list.push_back({pattern, c});
    }
    return list;
}

std::string templateFileName(const AppState& app) {
    return std::string(app.grec.isJobType('X') ? "BkltQuoteTemplate" : "quoteTemplate") + app.mitem(20, 4);
}

std::string rtfEscape(std::string_view utf8, std::string_view rtfHeader) {
    const CodePage page = headerCodePage(rtfHeader);
    std::string out;
    char buf[16];
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const char32_t c = nextChar(utf8, i);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        // Zero means that the code page has no byte for the character.
        unsigned char byte = 0;
        const std::string one(utf8.substr(start, i - start));
        if (page == CodePage::Mac && macRomanCanStore(one)) {
            const std::string mr = utf8ToMacRoman(one);
            if (mr.size() == 1) byte = static_cast<unsigned char>(mr[0]);
        } else if (page == CodePage::Ansi) {
            byte = cp1252Byte(c);
        }
        if (byte != 0) {
            std::snprintf(buf, sizeof buf, "\\'%02x", byte);
        } else {
            // RTF writes a Unicode character as a signed 16-bit number.
            long n = c > 0xFFFF ? 0x3F : static_cast<long>(c);
            // For example 0xFB01 is 64257 and is written as -1279. Characters beyond 16 bits were
            // already turned into a question mark, 0x3F.
            if (n > 32767) n -= 65536;
            std::snprintf(buf, sizeof buf, "\\u%ld?", n);
        }
        out += buf;
    }
    return out;
}

std::string fillQuoteTemplate(std::string_view templateText, const AppState& app, std::string_view quoteDate) {
    TemplateBuild b{app, quoteSizeFormat(app.unitMode), std::string(quoteDate), {}, {}};
    // Taken from the template itself and the shop's setting, because the pattern for a line end
    // has to suit the text it is matched against.
    const std::string breakPattern = rtfBreakPattern(templateText, app.std.useBtemp() != 0);
    b.booklet = bookletCounts(app, QuoteForm::Template);
    b.prices = makeTemplatePrices(app, quotePairs(app, QuoteForm::Template));

    std::vector<TemplateFill> fills;
    for (const TemplatePlaceholder& p : templatePlaceholders(app)) {
        TemplatePhrase phrase = templatePhrase(b, p.replacementCase);
        fills.push_back({phrase.dropLine ? p.pattern + breakPattern : p.pattern, std::move(phrase.text)});
    }
    return fillTemplatePlaceholders(templateText, fills);
}

std::string fillTemplatePlaceholders(std::string_view templateText, const std::vector<TemplateFill>& fills) {
    // Placeholders are looked for in the shop's text, never in the phrases
    // already placed; the phrases are escaped for the document as they go in.
    TemplateText text(templateText);
    // The fills are applied in list order, one replacement each.
    for (const TemplateFill& f : fills) text.replaceFirst(RegEx(f.pattern), f.phrase);

    return assembleTemplate(text, templateText);
}

std::string assembleTemplate(const TemplateText& filled, std::string_view templateText) {
    const bool rtf = isRtf(templateText);
    // The code page is looked for in the first 200 bytes only. A template that is not RTF gets its
    // phrases unchanged, as UTF-8.
    const std::string_view header = templateText.substr(0, std::min<std::size_t>(templateText.size(), 200));
    return filled.assemble(
        [&](std::string_view phrase) { return rtf ? rtfEscape(phrase, header) : std::string(phrase); });
}

std::string quoteDocumentBytes(std::string_view filled, std::string_view creator) {
    if (creator == "BOBO") return std::string(filled);
    // Valid UTF-8 only: bytes of a single-byte template are kept as they are.
    for (std::size_t i = 0; i < filled.size();) {
        const std::size_t at = i;
        const char32_t c = nextChar(filled, i);
        // A character of 0x80 or more that took a single byte was not valid UTF-8, so the whole
        // text is returned untouched; converting it would garble a template already stored in a
        // single-byte encoding. Pure ASCII and valid UTF-8 go on to the conversion.
        if (c >= 0x80 && i == at + 1) return std::string(filled);
    }
    return utf8ToMacRoman(filled);
}

} // namespace kb
