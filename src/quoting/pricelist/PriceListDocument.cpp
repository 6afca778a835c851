/*
 * Turns one job and its priced run into rich text, in one of two markups. facts() first reads the
 * job record and the standards into a Facts, and the two builders then work from that struct and
 * the run without reading the record themselves. row() supplies the price cells to both. The text
 * stays UTF-8 until priceListDocumentBytes converts the finished document. A change to what is
 * shown belongs in facts(), while a change to wording or spacing has to be made in each builder.
 */
#include "quoting/pricelist/PriceListDocument.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/runtime/MacRoman.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "quoting/pricelist/PriceListRun.h"
#include "records/AppState.h"
#include "records/TextFormat.h"

namespace kb {

namespace {

const std::string CR = "\r";
const std::string LF = "\n";
const std::string TAB = "\t";

// Characters, not bytes: a price with a symbol beyond ASCII is as wide as
// one with "$".
std::size_t characters(std::string_view utf8) {
    std::size_t n = 0;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are not counted. A
    // pound sign is C2 A3: C2 counts, A3 does not, which makes one.
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string num(std::int64_t v) { return std::to_string(v); }

// Everything the two forms show, worked out once from the job and the
// standards. Texts are ready for the document (escaped).
struct Facts {
    // facts() tests 'X' before 'D' and turns any other type into 'O', so the builders need to
    // compare with these three values only.
    char type = 'O';  // 'X', 'D' or any other
    std::string date, description, width, length;
    std::string misc;  // ", name" for each listed misc charge
    // "X" jobs
    std::int64_t pages = 0, sheets = 0, colourOriginals = 0, bwOriginals = 0;
    std::string unitLabel;
    std::vector<std::string> papers;  // paper 1 and the further papers of "X" and "D" jobs
    std::string inks;
    std::int64_t nonBlackInks = 0, directPlates = 0, metalPlates = 0, passes = 0;
    std::int64_t parallelFolds = 0, rightAngleFolds = 0;
    enum class Furnish { Film, HardCopy, Design, File } furnish = Furnish::File;
    std::string fileHandling;
    std::string registerText, bleedsText, coverageName;
    bool staple = false;
    std::string stapleName;
    bool rerun = false;
    std::string proof0, proof1;
    bool secondProof = false;
    std::string versions;
    std::string moneyPattern;
};

// The name of misc-charge line `line` when its preset is shown on quotes; a
// line without a preset (0), or one beyond the table, has none.
std::string shownMiscName(const AppState& app, int line) {
    const int p = app.grec.miscLinePreset(line);
    // Presets run from 1 to 42. The show flag is indexed from 0 and the name from 1, so preset 5
    // looks at flag 4 and name 5.
    if (p < 1 || p > 42) return {};
    if (app.extraStds.miscShowOnQuote(p - 1) != 1) return {};
    return app.extraStds.miscName(p);
}

std::string mitemName(const AppState& app, int row, int entry) {
    // An entry outside 0 to 30 gives an empty text instead of a lookup, so callers can pass a code
    // from the record, or that code less one, unchecked.
    if (entry < 0 || entry > 30) return {};
    return app.mitem(row, entry);
}

std::string proofName(const AppState& app, int kind, char type) {
    // For "D" and "X" jobs kind 6 has this fixed wording, whatever the table holds in row 8.
    if ((type == 'D' || type == 'X') && kind == 6) return "additional piece/set";
    return mitemName(app, 8, kind);
}

Facts facts(const AppState& app, std::string_view date) {
    const njobRec& j = app.grec;
    Facts f;
    // The order matters if a job answers to both types: 'X' wins.
    f.type = j.isJobType('X') ? 'X' : j.isJobType('D') ? 'D' : 'O';
    f.date = std::string(date);
    f.description = rtfRecordText(j.description());
    f.width = Format(j.finishedWidth(), "####.##");
    f.length = Format(j.finishedLength(), "####.##");

    const std::string shown[3] = {shownMiscName(app, 1), shownMiscName(app, 2), shownMiscName(app, 0)};
    // A job counts as saddle stitched by its staple code or by the word "saddle" in a charge name.
    // Just the names shown on quotes are searched, since shownMiscName returns nothing for the
    // others.
    bool saddle = j.staple() == 2;
    for (const std::string& name : shown) {
        // Names of one or two characters are left out. Each name brings its own ", " in front, so
        // "Pad" and "Drill" give ", Pad, Drill", and a builder that starts a line with the list
        // cuts the first two characters off.
        if (characters(name) > 2) f.misc += ", " + rtfRecordText(name);
        if (Lowercase(name).find("saddle") != std::string::npos) saddle = true;
    }

    if (f.type == 'X') {
        std::int64_t c1 = 0, c2 = 0, b1 = 0, b2 = 0, e = 0;
        for (int i = 1; i <= 6; ++i) {
            c1 += j.color1sOriginals(i);
            c2 += j.color2sOriginals(i);
            b1 += j.bw1sOriginals(i);
            b2 += j.bw2sOriginals(i);
            e += j.blankPages(i);
        }
        // Two-sided originals take half a sheet each; the fraction is dropped.
        f.sheets = static_cast<std::int64_t>(std::trunc(static_cast<double>(c1 + b1 + e) +
                                                        static_cast<double>(c2 + b2) / 2.0));
        f.unitLabel = saddle ? "4 page sigs" : "Sheets";
        // Pages follow from the whole sheets, after the fraction is gone. Three one-sided or blank
        // and five two-sided originals make 3 + 2.5, so 5 sheets: 10 pages, or 20 when saddle
        // stitched.
        f.pages = (saddle ? 4 : 2) * f.sheets;
        // Blank pages took part in the sheet count but are not originals, so e is in neither
        // total.
        f.colourOriginals = c1 + c2;
        f.bwOriginals = b1 + b2;
    }

    // The first paper is added for every type, even when its text is empty, because both builders
    // read papers[0] without a check.
    f.papers.push_back(rtfRecordText(j.paperDesc(1)));
    // The loop stops at paper 6 even if the job's own count is higher. A count of 0 or 1 adds
    // nothing.
    if (f.type != 'O')
        for (int i = 2; i <= std::min<int>(j.numPapers(), 6); ++i) f.papers.push_back(rtfRecordText(j.paperDesc(i)));
    // Inks, plates, passes and folds are those of entry 1, also for jobs that list several papers.
    f.inks = rtfRecordText(j.inkSides(1));
    f.nonBlackInks = j.nonBlackInks(1);
    f.directPlates = j.directPlates(1);
    f.metalPlates = j.metalPlates(1);
    f.passes = j.passes(1);
    f.parallelFolds = j.parallelFolds(1);
    f.rightAngleFolds = j.rightAngleFolds(1);

    // The order of the tests decides. Film and hard copy need a design charge of exactly zero, a
    // positive charge means design whatever the file type, and what remains, a negative charge
    // included, falls to File.
    const std::int64_t design = j.designCharge().raw();
    if (design == 0 && j.fileType() == 10) f.furnish = Facts::Furnish::Film;
    else if (design == 0 && j.fileType() == 1) f.furnish = Facts::Furnish::HardCopy;
    else if (design > 0) f.furnish = Facts::Furnish::Design;
    else f.furnish = Facts::Furnish::File;
    // A file type outside 0 to 10 leaves the handling text empty.
    if (j.fileType() >= 0 && j.fileType() <= 10) f.fileHandling = rtfRecordText(app.dig.fileHand(j.fileType()));

    f.registerText = j.closeRegisters(1) > 0 ? " close register, " : " no close register, ";
    const std::int16_t l = j.bleedsLR(1), t = j.bleedsTB(1);
    if (l == 0 && t == 0) {
        f.bleedsText = "no bleeds, ";
    } else {
        // The two bleed counts are added into one number of edges: 2 and 1 give "bleeds 3 edges,
        // ". The text ends in ", " because the coverage follows directly.
        const auto s = static_cast<std::int16_t>(l + t);
        if (s > 1) f.bleedsText = "bleeds " + num(s) + " edges, ";
        else if (s == 1) f.bleedsText = "bleeds 1 edge, ";
    }
    // The record counts coverages from 1 and the names from 0. A coverage of 0 becomes -1, fails
    // the range test and leaves the name empty.
    const int coverage = j.coverage(1) - 1;
    if (coverage >= 0 && coverage <= 10) f.coverageName = rtfRecordText(app.extraStds.inkCovName(coverage));

    // Codes 0 and 1 mean no staple line. From 2 on the name is at the code less one, so code 2
    // reads entry 1 of row 24.
    f.staple = j.staple() > 1;
    if (f.staple) f.stapleName = rtfRecordText(mitemName(app, 24, j.staple() - 1));
    f.rerun = j.rerun();
    f.proof0 = rtfRecordText(proofName(app, j.proofKind(0), f.type));
    // The first proof is always named, the second just when its kind is above 1.
    f.secondProof = j.proofKind(1) > 1;
    if (f.secondProof) f.proof1 = rtfRecordText(proofName(app, j.proofKind(1), f.type));
    // Parts are kept in tenths: a stored 15 is shown as 1.5.
    f.versions = Str(static_cast<double>(j.parts()) / 10.0);
    // The price pattern is found once here and used by row() for all sixty prices.
    f.moneyPattern = formatMoney(app, 6, f.type != 'O');
    return f;
}

struct Cells {
    std::string c1, c2, c3;
};

// Row r (1..20): the quantities k = r - 1, r + 19 and r + 39 of the run.
Cells row(const PriceListRun& run, const Facts& f, int r) {
    // Quantities run down the columns, not across: row 1 shows indexes 0, 20 and 40, row 20 shows
    // 19, 39 and 59. The run must hold sixty entries, since nothing here checks k.
    auto cell = [&](int k) {
        const auto i = static_cast<std::size_t>(k);
        return num(run.quantity[i]) + ": ---- " + Format(run.price[i].toDouble(), f.moneyPattern);
    };
    return {cell(r - 1), cell(r + 19), cell(r + 39)};
}

// A short cell gets one more tab, so that the next column lines up. Quantity 500 takes ten
// characters up to the price, so a price of four characters makes 14 and is short, while one of
// five makes 15 and is not.
bool shortCell(const std::string& c) { return characters(c) < 15; }

} // namespace

std::string rtfRecordText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Going byte by byte is enough for UTF-8, because the bytes of a longer character are never
    // equal to these three ASCII signs.
    for (char c : text) {
        if (c == '\\' || c == '{' || c == '}') out += '\\';
        out += c;
    }
    return out;
}

std::string makeplistDoc(const AppState& app, const PriceListRun& run, std::string_view date) {
    const Facts f = facts(app, date);
    // Each of these prefixes opens a group that the text after it must close with "}". The
    // paragraph itself ends at "\par", so a label closed without one shares its line with the
    // value that follows. The size 24 is in half points, which is 12 point.
    const std::string bold = "{\\plain\\b\\f16\\fs24\\cf1 ";
    const std::string plain = "{\\plain\\f16\\fs24\\cf1 ";
    const std::string boldPara = "\\pard\\ql" + bold;
    const std::string plainPara = "\\pard\\ql" + plain;
    const std::string emptyBold = boldPara + "\\par }";
    const std::string emptyPlain = plainPara + "\\par }";

    std::string d;
    d.reserve(8192);
    d += "{\\rtf0\\mac\\ansicpg10000\\deff21{\\fonttbl{\\f0 \\fswiss Chicago;}{\\f22 \\fmodern Courier;}"
         "{\\f3\\fswiss Geneva;}{\\f21 \\fswiss Helvetica;}{\\f4 \\fmodern Monaco;}"
         "{\\f15 \\fswiss N Helvetica Narrow;}{\\f34 \\froman New Century Schlbk;}"
         "{\\f2 \\froman New York;}{\\f16 \\froman Times New Roman;}}";
    // The table has no empty entry in front, so index 0 is white and index 1 black. The \cf1 in
    // the prefixes relies on that: an entry put before these would shift the text to white.
    d += "{\\colortbl\\red255\\green255\\blue255;\\red0\\green0\\blue0;\\red255\\green0\\blue0;"
         "\\red0\\green255\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;"
         "\\red255\\green0\\blue255;\\red255\\green255\\blue0;}";
    d += "{\\stylesheet{\\sbasedon222\\snext Normal;}}" + CR;
    // Measures are in twips, 1440 to the inch: a page of 8.5 by 11 inches, margins of one inch and
    // default tab stops every half inch. No other stops are set, so the \tab counts below depend
    // on the 720.
    d += "\\paperw12240\\paperh15840\\margt1440\\margb1440\\margl1440\\margr1440"
         "\\widowctrl\\ftnbj\\ftnrestart\\ftnstart1\\pgnstart1\\deftab720\\sectd\\linemod0\\linex0\\cols1\\colsx0";

    d += "\\pard\\plain" + emptyBold + CR;
    d += emptyBold + CR;
    d += emptyBold;
    d += "\\pard\\qc" + bold + f.date + " Price List For " + f.description + "\\par }";
    d += emptyBold;
    d += boldPara + "Finished Size (flat) :  }" + CR;
    d += plain + f.width + "  x  " + f.length + " \\par }";

    if (f.type == 'X') {
        d += emptyPlain + CR;
        d += boldPara + "Pages : }" + CR;
        d += plain + num(f.pages) + " \\tab \\tab }";
        d += bold + f.unitLabel + " : }" + CR;
        d += plain + num(f.sheets) + " \\tab \\tab }";
        d += bold + "Run size originals   Full color : }" + CR;
        d += plain + num(f.colourOriginals) + " \\tab }";
        d += bold + "B/W : }" + CR;
        d += plain + num(f.bwOriginals) + " \\par }";
    }
    d += emptyPlain + CR;

    if (f.type != 'O') {
        d += boldPara + "Paper : }" + CR;
        d += plain + "\\tab " + f.papers[0] + " \\par }";
        // Further papers each get a paragraph of their own, with a tab in place of the "Paper : "
        // label.
        for (std::size_t i = 1; i < f.papers.size(); ++i)
            d += boldPara + "\\tab}" + CR + plain + f.papers[i] + "\\par }";
        d += emptyPlain + CR;
        d += boldPara + "Inks :}" + CR;
        d += plain + f.inks + " \\par }";
    } else {
        d += boldPara + "Paper-Ink : }" + CR;
        d += plain + f.papers[0] + " printed " + f.inks + " \\par }";
        d += emptyPlain + CR;
        d += boldPara + "#Washups : }" + CR;
        d += plain + num(f.nonBlackInks) + " \\tab }";
        d += bold + "Direct Plates : }" + CR;
        d += plain + num(f.directPlates) + " \\tab }";
        d += bold + "Metal Plates : }" + CR;
        d += plain + num(f.metalPlates) + " \\tab }" + CR;
        d += bold + "#Passes :  }" + CR;
        d += plain + num(f.passes) + " \\par }";
    }

    d += emptyBold + CR;
    d += boldPara + "Folding :  }" + CR;
    // This leaves the paragraph open on purpose: the furnish text goes on the same line, and each
    // case of the switch ends it with "\par".
    d += plain + num(f.parallelFolds) + " par.  " + num(f.rightAngleFolds) + " r.a.  }";
    switch (f.furnish) {
    case Facts::Furnish::Film: d += bold + "\\tab Customer to Furnish : }" + CR + plain + "  film \\par }"; break;
    case Facts::Furnish::HardCopy: d += bold + "\\tab Customer to Furnish : }" + CR + plain + "  hard copy\\par }"; break;
    case Facts::Furnish::Design: d += bold + "\\tab Design and Layout : }" + CR + plain + "  included \\par }"; break;
    case Facts::Furnish::File:
        d += bold + "\\tab Customer To Furnish : }" + CR + plain + f.fileHandling + " file.\\par }";
        break;
    }
    d += emptyPlain + CR;

    // Kept as a prefix because it can appear twice, once for the specifications and once for the
    // staple.
    const std::string otherSpecs = boldPara + "Other specs :}" + CR + plain;
    // Here the charges follow "coverage", so their leading ", " is wanted. An "X" job starts its
    // line with them and drops it, or has no such line when there are none.
    if (f.type != 'X')
        d += otherSpecs + f.registerText + f.bleedsText + f.coverageName + " coverage" + f.misc + "\\par }";
    else if (characters(f.misc) > 2)
        d += otherSpecs + f.misc.substr(2) + "\\par }";
    if (f.staple) d += emptyPlain + CR + otherSpecs + "\\tab Staple " + f.stapleName + "\\par }";
    d += emptyPlain + CR;

    d += boldPara + "Proof : }" + CR;
    // The rerun text does not end its paragraph, so Vers/Parts follows on the same line. The proof
    // text ends its own, which puts a second proof on a new line beginning with "and".
    if (f.rerun) {
        d += plain + " fax of previous printing (job is a rerun) }";
    } else {
        d += plain + " " + f.proof0 + " \\par";
        if (f.secondProof) d += " and " + f.proof1;
        d += " }" + CR;
    }
    if (f.type != 'X') d += bold + "   Vers/Parts :  }" + CR + plain + "  " + f.versions + "\\par }";
    else d += plain + " \\par }";
    d += plainPara + std::string(110, '-') + " \\par }" + CR;

    int group = 0;
    for (int r = 1; r <= 20; ++r) {
        const Cells c = row(run, f, r);
        d += plainPara + c.c1 + " \\tab ";
        if (shortCell(c.c1)) d += " \\tab ";
        d += "\\tab " + c.c2 + " \\tab";
        if (shortCell(c.c2)) d += " \\tab ";
        d += " \\tab " + c.c3 + " \\par }" + CR;
        // An empty line follows rows 5, 10 and 15. Row 20 is excluded because the document ends
        // there.
        if (++group > 4 && r != 20) {
            d += emptyPlain + CR;
            group = 0;
        }
    }
    // The first brace closes the group that plainPara opens, the last one the document itself.
    d += plainPara + "}" + CR + " } ";
    return d;
}

// Unlike the classic form, this one does not wrap each text in a group. Bold and font stay in
// force until switched, so each label needs a value prefix after it to return to regular text.
std::string plistRtfOne(const AppState& app, const PriceListRun& run, std::string_view date) {
    const Facts f = facts(app, date);
    // Stops stand every 720 twips up to 8640. The negative line spacing makes lines exactly 280
    // twips, or 14 points, high whatever they contain.
    const std::string tabs = "\\pard\\tx0\\tx720\\tx1440\\tx2160\\tx2880\\tx3600\\tx4320\\tx5040\\tx5760\\tx6480"
                             "\\tx7200\\tx7920\\tx8640\\sl-280";
    // In rich text a backslash before a line feed counts as a paragraph end, while a bare line
    // feed is ignored. Plain LFs in this form therefore just break up the source.
    const std::string end = "\\" + LF;         // ends a paragraph
    const std::string gap = end + end + LF;    // ends it and leaves one empty
    // Fonts 0 and 1 are both Times New Roman in the table above, so what sets a label apart is \b
    // alone.
    const std::string label = "\\f1\\b ";
    const std::string value = "\\f0\\b0 ";

    std::string d;
    d.reserve(8192);
    d += "{\\rtf1\\mac\\ansicpg10000\\cocoartf100" + LF;
    d += "{\\fonttbl\\f0\\froman\\fcharset77 Times New Roman;\\f1\\froman\\fcharset77 Times New Roman;}" + LF;
    d += "{\\colortbl;\\red255\\green255\\blue255;}" + LF;
    d += "\\margl1440\\margr1440\\vieww9360\\viewh7880\\viewkind0" + LF;
    d += tabs + LF + LF;
    d += "\\f0\\fs24 \\cf0 \\CocoaLigature0" + end + end + end;
    d += tabs + "\\qc" + LF + LF + label + "\\cf0 " + f.date + " Price List For " + f.description + end + end;
    // This paragraph makes the rest left-aligned; its label is still bold
    // from the title.
    d += tabs + LF + "\\cf0" + "Finished Size (flat) :  " + LF + value + f.width + "  x  " + f.length;

    if (f.type == 'X') {
        d += end + end + label + "Pages : " + LF + value + num(f.pages) + TAB + TAB + label + f.unitLabel + " : " + LF +
             value + num(f.sheets) + TAB + TAB + label + "Run size originals   Full color : " + LF + value +
             num(f.colourOriginals) + TAB + label + "B/W : " + LF + value + num(f.bwOriginals);
    }

    if (f.type != 'O') {
        d += gap + label + "Paper :  " + LF + value + TAB + f.papers[0] + end;
        // Further papers get two tabs and so stand one stop further in than the first.
        for (std::size_t i = 1; i < f.papers.size(); ++i) d += value + TAB + TAB + f.papers[i] + end + LF;
        d += end + LF + label + "Inks : " + LF + value + f.inks + TAB + LF;
    } else {
        d += gap + label + "Paper-Ink :  " + LF + value + f.papers[0] + " printed " + f.inks + end;
        d += end + LF + label + "#Washups : " + LF + value + num(f.nonBlackInks) + TAB + LF + label +
             "Direct Plates : " + LF + value + num(f.directPlates) + TAB + LF + label + "Metal Plates : " + LF + value +
             num(f.metalPlates) + TAB + LF + label + "#Passes :  " + LF + value + num(f.passes);
    }

    d += gap + label + "Folding :  " + LF + value + num(f.parallelFolds) + " par.  " + num(f.rightAngleFolds) + " r.a." + LF;
    // No space is needed after "\b" here, because the tab character ends the control word and
    // still counts as a tab.
    const std::string furnishLabel = "\\f1\\b" + TAB + TAB;
    switch (f.furnish) {
    case Facts::Furnish::Film: d += furnishLabel + "Customer to Furnish : " + LF + value + " film "; break;
    case Facts::Furnish::HardCopy: d += furnishLabel + "Customer to Furnish : " + LF + value + " hard copy "; break;
    case Facts::Furnish::Design: d += furnishLabel + "Design & Layout : " + LF + value + " included "; break;
    case Facts::Furnish::File:
        d += furnishLabel + "Customer to Furnish : " + LF + value + f.fileHandling + " file ";
        break;
    }

    if (f.type != 'X')
        d += gap + label + "Other Specs :" + LF + value + f.registerText + f.bleedsText + f.coverageName + " coverage" +
             f.misc;
    else if (characters(f.misc) > 2)
        d += gap + label + "Other Specs :" + LF + value + f.misc.substr(2);
    if (f.staple) d += gap + label + "Other specs :" + CR + value + " " + "Staple " + f.stapleName;

    d += gap + label + "Proof : " + LF;
    if (f.rerun) {
        d += value + " fax of previous printing (job is a rerun) ";
    } else {
        d += value + " " + f.proof0;
        // The second proof stays on the line of the first in this form.
        if (f.secondProof) d += " and " + value + f.proof1;
    }
    if (f.type != 'X') d += TAB + label + "Vers/Parts :  " + LF + value + f.versions;
    // The leading end closes whichever text came last, proof or Vers/Parts, before the dashed
    // rule.
    d += end + " " + std::string(110, '-') + " " + end;

    int group = 0;
    for (int r = 1; r <= 20; ++r) {
        const Cells c = row(run, f, r);
        d += c.c1 + TAB + TAB;
        // The same width test as in the classic form, here adding a tab character to the usual
        // two.
        if (shortCell(c.c1)) d += TAB;
        d += c.c2 + TAB;
        if (shortCell(c.c2)) d += TAB;
        d += TAB + c.c3 + end;
        if (++group > 4 && r != 20) {
            d += end;
            group = 0;
        }
    }
    // Past the header tables the form has opened just the document's own group, so one brace is
    // enough.
    d += end + "}";
    return d;
}

std::string priceListDocumentBytes(const AppState& app, const PriceListRun& run, std::string_view date) {
    // A setting of 0 gives the classic form, any other value the second. The conversion has to
    // come last, because the cell widths are counted on UTF-8 bytes. Its result matches the \mac
    // and \ansicpg10000 that both headers declare.
    return utf8ToMacRoman(app.std.useBtemp() == 0 ? makeplistDoc(app, run, date) : plistRtfOne(app, run, date));
}

} // namespace kb
