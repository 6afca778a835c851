/*
 * Turns the job, customer and standards into wording, with no state kept between calls. Prices
 * take two steps: quotePairs formats and sorts them, then makeTemplatePrices or letterPrices skips
 * repeated quantities and sets the rest in rows of three through priceLine. Booklet counts are
 * worked out by bookletCounts and handed to inkSidesPhrase, so both need the same form. Numbers
 * that index the mitem, preset, file and coverage tables are checked first, and one out of range
 * gives empty text.
 */
#include "quoting/documents/QuotePhrases.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "records/AppState.h"

namespace kb {

namespace {

constexpr const char* kCRLF = "\r\n";

bool isType(const AppState& app, char t) { return app.grec.isJobType(t); }

std::string num(std::int64_t n) { return std::to_string(n); }

// mitem text, empty outside the table (a damaged record must not stop a quote).
std::string mitemText(const AppState& app, int row, int col) {
    // Callers may therefore pass a stored number, such as a proof kind, without checking it first.
    if (row < 0 || row > 25 || col < 0 || col > 30) return std::string();
    return app.mitem(row, col);
}

} // namespace

std::string quoteSizeFormat(std::int32_t unitMode) {
    return ModuleState::isMetricUnitMode(unitMode) ? "######" : "##.00";
}

// Takes the character after a backslash as it is, so a doubled backslash gives one. A backslash at
// the very end has nothing after it and is kept.
std::string plainCurrencySymbol(std::string_view stored) {
    std::string out;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] == '\\' && i + 1 < stored.size()) ++i;
        out += stored[i];
    }
    return out;
}

// Prices 1 to 4 belong to quantities 2 to 5, price 5 to the doubled quantity and price 6 to
// quantity 1. Each is tied to its quantity before the sort, since positions mean nothing
// afterwards.
QuotePairs quotePairs(const AppState& app, QuoteForm form) {
    const bool cents = isType(app, 'D') || isType(app, 'X') || (form == QuoteForm::Template && isType(app, 'M'));
    const char* pattern = cents ? "####0.00" : "######";
    QuotePairs p{};
    for (int i = 1; i <= 4; ++i) p[i] = {app.qty[i + 1], Format(app.price[i], pattern)};
    const std::int64_t q1 = app.grec.quantity(1);
    p[6] = {q1, Format(app.price[6], pattern)};
    const bool miscTemplate = form == QuoteForm::Template && isType(app, 'M');
    // A misc job in the template repeats quantity 1 here. The price rows print just the first of
    // equal quantities, so no doubled quantity appears.
    p[5] = {miscTemplate ? q1 : 2 * q1, Format(app.price[5], pattern)};
    // The shop's documents list equal quantities in this order: quantity 1,
    // the sixth quantity, then quantities 5 down to 2.
    for (int i = 1; i <= 6; ++i) {
        for (int j = i; j <= 6; ++j) {
            // The >= swaps equal quantities too, which yields the order above: with six equal
            // entries the first pass brings slot 6 to the front and the second pass slot 5. A
            // plain > would change which of the equal prices is printed.
            if (p[i].qty >= p[j].qty) std::swap(p[i], p[j]);
        }
    }
    return p;
}

std::string shownPresetName(const AppState& app, std::int32_t preset) {
    // Flag at p - 1, name at p: both tables run 0..42.
    if (preset < 1 || preset > 42) return std::string();
    if (app.extraStds.miscShowOnQuote(preset - 1) != 1) return std::string();
    return app.extraStds.miscName(preset);
}

// Other job types get zero counts and an empty unit. For type X, 3 one-sided originals, 1 blank
// page and 5 two-sided originals give (2 * 4 + 5) / 2 = 6 sheets.
BookletCounts bookletCounts(const AppState& app, QuoteForm form) {
    BookletCounts b;
    if (!isType(app, 'X')) return b;
    std::int64_t c1 = 0, c2 = 0, b1 = 0, b2 = 0, bl = 0;
    for (int k = 1; k <= 6; ++k) {
        c1 += app.grec.color1sOriginals(k);
        c2 += app.grec.color2sOriginals(k);
        b1 += app.grec.bw1sOriginals(k);
        b2 += app.grec.bw2sOriginals(k);
        bl += app.grec.blankPages(k);
    }
    b.colorOriginals = c1 + c2;
    b.bwOriginals = b1 + b2;
    // One-sided originals and blank pages take a sheet each, two-sided ones
    // half a sheet, the half dropped: whole numbers, so no rounding of a
    // Double can change a count however large.
    b.sheets = (2 * (c1 + b1 + bl) + (c2 + b2)) / 2;
    b.saddleStitched = app.grec.staple() == 2;
    // The template also goes by the names of the shown misc charges, in capitals or not. The flag
    // picks the unit's wording; the size and folding phrases test staple() themselves.
    if (!b.saddleStitched && form == QuoteForm::Template) {
        for (int line : {1, 2, 0}) {
            if (Lowercase(shownPresetName(app, app.grec.miscLinePreset(line))).find("saddle") != std::string::npos) b.saddleStitched = true;
        }
    }
    b.unit = b.saddleStitched ? " four pg sigs" : " sheets";
    return b;
}

std::string priceLine(const AppState& app, const PricePair& pair, QuoteForm form) {
    std::string line = num(pair.qty);
    const std::int32_t parts = app.grec.parts();
    // The stored count is in tenths: 25 becomes 2.5, and 10 or less prints no factor.
    if (parts > 10) line += " x " + Str(static_cast<double>(parts) / 10.0) + " vers.";
    line += mitemText(app, 20, 1);
    const std::string sym = plainCurrencySymbol(app.currencySymbol);
    line += app.currencyLeads ? " " + sym + pair.price : " " + pair.price + " " + sym;
    line += form == QuoteForm::Template ? "  \t" : "    ";
    return line;
}

TemplatePrices makeTemplatePrices(const AppState& app, const QuotePairs& pairs) {
    TemplatePrices t;
    int previous = 1, inRow = 0;
    bool firstRowFull = false;
    for (int i = 1; i <= 6; ++i) {
        // In sorted pairs a look at the one before is enough to skip repeats: 500, 500, 1000 give
        // two lines. The price test reads the formatted text, so an amount the pattern shows as
        // zero is dropped too.
        if ((i == 1 || pairs[previous].qty < pairs[i].qty) && Val(pairs[i].price) > 0) {
            (firstRowFull ? t.b : t.a) += priceLine(app, pairs[i], QuoteForm::Template);
            if (++inRow > 2) {
                // The first three printed lines go to a and the rest to b; c stays empty.
                firstRowFull = true;
                inRow = 0;
            }
        }
        previous = i;
    }
    return t;
}

// Unlike the template rows, this does not test the price. A line end follows every third printed
// line, and two more close the section.
std::string letterPrices(const AppState& app, const QuotePairs& pairs) {
    std::string s = std::string("Prices: ") + kCRLF;
    int previous = 1, inRow = 0;
    for (int i = 1; i <= 6; ++i) {
        if (i == 1 || pairs[previous].qty < pairs[i].qty) {
            std::string line = priceLine(app, pairs[i], QuoteForm::Letter);
            if (++inRow > 2) {
                line += kCRLF;
                inRow = 0;
            }
            s += line;
        }
        previous = i;
    }
    return s + kCRLF + kCRLF;
}

std::string descriptionPhrase(const AppState& app, QuoteForm form) {
    std::string d = app.grec.description();
    if (form == QuoteForm::Template && isType(app, 'M')) d += ", " + app.grec.paperDesc(0);
    return d;
}

std::string finishedSizePhrase(const AppState& app, std::string_view sizeFormat) {
    // The same type, fold and staple test opens the stitching rules in foldingPhrase, so the two
    // conditions must change together.
    if (isType(app, 'X') && app.grec.parallelFolds(1) >= 1 && app.grec.staple() == 2) return "see folded size below";
    return Format(app.grec.finishedWidth(), sizeFormat) + " x " + Format(app.grec.finishedLength(), sizeFormat);
}

std::string letterPaperLine(const AppState& app) {
    std::string s = "Paper: " + app.grec.paperDesc(1);
    if (isType(app, 'X')) {
        const int n = std::min<int>(app.grec.numPapers(), 6);
        for (int k = 2; k <= n; ++k) s += ",  " + app.grec.paperDesc(k);
    }
    return s;
}

std::string inkSidesPhrase(const AppState& app, QuoteForm form, const BookletCounts& b) {
    const bool letter = form == QuoteForm::Letter;
    if (isType(app, 'X')) {
        return num(b.sheets) + b.unit + " with " + num(b.colorOriginals) + (letter ? " color and " : " full color and ") +
               num(b.bwOriginals) + " b/w sides.";
    }
    // Ink mode 2 of a large-format job has a second ink text, set on a new line in the letter and
    // after seven tabs in the template.
    if (isType(app, 'L') && app.grec.inkMode() == 2) {
        return app.grec.inkSides(1) + (letter ? std::string(kCRLF) : std::string(7, '\t')) + app.grec.inkSides(2);
    }
    return app.grec.inkSides(1);
}

// The first matching rule wins, so special cases stand before general ones. In the general rules
// parallel folds divide the longer side and right-angle folds the shorter: 11 x 17 with one of
// each gives 17 / 2 by 11 / 2, shown in inches as 8.50 x 5.50.
std::string foldingPhrase(const AppState& app, QuoteForm form, std::string_view sizeFormat) {
    const njobRec& g = app.grec;
    const int P = g.parallelFolds(1);
    const int R = g.rightAngleFolds(1);
    const double w = g.finishedWidth();
    const double l = g.finishedLength();
    const double L = std::max(w, l);
    const double S = std::min(w, l);
    auto sz = [&](double v) { return Format(v, sizeFormat); };
    const int staple = g.staple();
    if (isType(app, 'X') && P >= 1 && staple == 2) {
        const int N = g.numberUp(1);
        if (N == 1) return form == QuoteForm::Template ? "Fold and saddlestitch to " + sz(L) + " x " + sz(S) : "Fold and saddlestitch";
        if (N == 2 || N == 3) return "Fold and saddlestitch to " + sz(L / N) + " x " + sz(S);
        if (N == 4) return "Fold and saddlestitch to " + sz(L / 4) + " x " + sz(S / 4);
        return "Fold and saddlestitch";
    }
    if (isType(app, 'X') && staple >= 3) return "Staple " + mitemText(app, 24, staple - 1);
    if (P >= 1 && R >= 1) {
        return num(P) + " parallel folds and " + num(R) + " Right angle down to " + sz(L / (P + 1)) + " x " + sz(S / (R + 1));
    }
    // Must stay ahead of the next rule, which also matches two parallel folds and would print a
    // size instead.
    if (P == 2 && R == 0 && S < 9.5) return num(P) + " parallel folds down to #10";
    if (P >= 1 && R == 0) return num(P) + " parallel folds down to " + sz(L / (P + 1)) + " x " + sz(S);
    if (P == 0 && R == 0) return "none (flat)";
    // Right-angle folds alone still fold the sheet: say so rather than nothing.
    if (P == 0 && R >= 1) return num(R) + " Right angle folds down to " + sz(L) + " x " + sz(S / (R + 1));
    // Reached only when a fold count is negative.
    return std::string();
}

// The order of the tests decides: a rerun needs nothing whatever its charge or file type, film and
// hard copy count when no design is charged, and a design charge hides the file type. What is left
// is named by its file type.
std::string furnishedPhrase(const AppState& app, QuoteForm form) {
    const njobRec& g = app.grec;
    const bool letter = form == QuoteForm::Letter;
    const std::string supply = letter ? "Customer To Furnish: " : "";
    const Currency design = g.designCharge();
    if (g.rerun()) return letter ? "Design and Layout : none required, job is an exact repeat" : " nothing required, job is an exact repeat";
    if (design == Currency() && g.fileType() == 10) return supply + "film negatives (right reading emulsion down)";
    if (design == Currency() && g.fileType() == 1) return supply + "hard copy";
    if (design > Currency()) return letter ? "Design and Layout: included" : "copy for design and layout (included)";
    const int type = g.fileType();
    const std::string name = type >= 0 && type <= 10 ? app.dig.fileHand(type) : std::string();
    return supply + "properly prepared " + name + " file";
}

std::string otherSpecsA(const AppState& app, QuoteForm form) {
    const njobRec& g = app.grec;
    const bool letter = form == QuoteForm::Letter;
    if (isType(app, 'X')) return "Digital print job";
    std::string s = std::string(letter ? " " : "") + (g.closeRegisters(1) > 0 ? "close register, " : "no close register, ");
    const std::int16_t lr = g.bleedsLR(1), tb = g.bleedsTB(1);
    if (lr == 0 && tb == 0) {
        s += "no bleeds";
    } else {
        const std::int16_t sum = static_cast<std::int16_t>(lr + tb);
        if (sum >= 2) s += "bleeds " + num(sum) + " edges";
        else if (sum == 1) s += "bleeds 1 edge";
    }
    if (isType(app, 'L')) return letter ? s : s + ".";
    const int c = g.coverage(1);
    // Coverage counts from 1 and the names from 0, so coverage 11 reads name 10.
    std::string cover = ", " + (c >= 1 && c <= 11 ? app.extraStds.inkCovName(c - 1) : std::string()) + " coverage.";
    if (letter) {
        const std::size_t pct = cover.find('%');
        if (pct != std::string::npos) cover.replace(pct, 1, " pct");
    }
    return s + cover;
}

namespace {

std::string byPreset(const AppState& app, int line) {
    const int p = app.grec.miscLinePreset(line);
    return p >= 2 && p <= 41 ? shownPresetName(app, p) : std::string();
}

// Gives the line's own description, so the shop's mark for showing a preset on quotations plays no
// part here.
std::string byDescription(const AppState& app, int line) {
    const int p = app.grec.miscLinePreset(line);
    return p >= 2 && p <= 41 ? app.grec.miscLineDesc(line) : std::string();
}

} // namespace

// The item must be 0, 1 or 2, because it indexes a three-element table for large format. For other
// jobs it is the misc line itself, in both forms.
std::string otherSpecsItem(const AppState& app, QuoteForm form, int item) {
    if (!isType(app, 'L')) return byPreset(app, item);
    // Large format: the letter names the misc charge first, the template last.
    static constexpr int templateLines[3] = {1, 2, 0};
    static constexpr int letterLines[3] = {0, 1, 2};
    const int line = (form == QuoteForm::Template ? templateLines : letterLines)[item];
    return line == 0 ? byPreset(app, 0) : byDescription(app, line);
}

std::string letterOtherSpecs(const AppState& app) {
    std::string s = "Other specs: " + otherSpecsA(app, QuoteForm::Letter);
    for (int item = 0; item < 3; ++item) {
        const std::string t = otherSpecsItem(app, QuoteForm::Letter, item);
        if (!t.empty()) s += ",  " + t;
    }
    return s;
}

std::string proofName(const AppState& app, std::int32_t kind) {
    if ((isType(app, 'D') || isType(app, 'X')) && kind == 6) return "additional piece/set";
    return mitemText(app, 8, kind);
}

std::string deliveryPhrase(const AppState& app) {
    if (app.grec.deliveryCharge() > Currency() || app.std.freeDel() > 0) {
        return app.custdata.city(0) + ", " + app.custdata.st(0);
    }
    return "customer to pickup";
}

std::int32_t turnaroundDays(const AppState& app) {
    std::int32_t days = app.std.turnTime();
    // A misc job is not calculated: the press hours are another job's.
    const double press = isType(app, 'M') ? 0.0 : app.time.press();
    // The division is in whole numbers: 6.5 hours add 6 / 6 = 1 day, 11.9 also add 1 and 12 add 2,
    // while exactly 6 add none. The cap keeps the cast within 32 bits.
    if (press > 6) days += static_cast<std::int32_t>(std::trunc(std::min(press, 1.0e9))) / 6;
    return days;
}

std::string faxPhrase(const AppState& app) { return app.custdata.fax(0) + ", email: " + app.custdata.email(0); }

} // namespace kb
