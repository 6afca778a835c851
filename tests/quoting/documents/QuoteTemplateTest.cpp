// Written quotations without windows: the template filled byte for byte, its
// traps, the phrases of both forms and the plain-text estimate.

#include "quoting/documents/FixedQuote.h"
#include "quoting/documents/QuotePhrases.h"
#include "quoting/documents/QuoteTemplate.h"

#include "platform/runtime/Currency.h"
#include "records/AppState.h"

#include <gtest/gtest.h>

#include <string>

namespace kbtest {
namespace {

using kb::AppState;
using kb::QuoteForm;

// A sheet-fed quote of 8.5 x 11 letterhead with every phrase filled.
void fillJob(AppState& app) {
    kb::njobRec& g = app.grec;
    // The accented letter is two bytes of UTF-8 and the braces are RTF group marks, so this one
    // name exercises both character conversion and escaping. The plain-text estimate must show the
    // same name untouched.
    g.set_companyName("Caf\xC3\xA9 & Sons {West}");
    // The backslash and "$5" are there because a pattern replacement could read them as an escape
    // or a group number. They must reach the document as text, the backslash doubled only where
    // the template is RTF.
    g.set_description("Letterhead C:\\temp $5");
    g.set_jobType("O");
    g.set_finishedWidth(8.5f);
    g.set_finishedLength(11.0f);
    g.set_paperDesc(1, "70# Offset");
    g.set_inkSides(1, "Black/Black");
    g.set_parallelFolds(1, 2);
    // File type 2 picks the name stored at fileHand 2, "PDF", which gives "properly prepared PDF
    // file".
    g.set_fileType(2);
    g.set_bleedsLR(1, 1);
    // Coverage counts from 1 while the coverage names count from 0, so coverage 2 reads inkCovName
    // 1, "Light 10%".
    g.set_coverage(1, 2);
    // Of the three preset lines only this one reaches the quote. Preset 5 has its name at index 5
    // but its show flag at index 4, which is set below. Preset 1 is never shown, and preset 7 has
    // a name, "Padding", but no flag.
    g.set_miscLinePreset(0, 5);
    g.set_miscLinePreset(1, 1);
    g.set_miscLinePreset(2, 7);
    // Proof kind 2 reads mitem(8, 2), "PDF proof". Kind 1 in the second place has no text here, so
    // the template's proofB line is dropped.
    g.set_proofKind(0, 2);
    g.set_proofKind(1, 1);
    // Parts are held in tenths of a version: 10 is one version and adds nothing to a price line,
    // while 20 prints "x 2 vers.".
    g.set_parts(10);
    g.set_jobNumber(1234);
    // Quantity 1 equals quantity 3 on purpose, and its double, 2000, equals quantity 4, so the
    // price rows must cope with two repeated quantities.
    g.set_quantity(1, 1000);
    app.dig.set_fileHand(2, "PDF");
    app.extraStds.set_inkCovName(1, "Light 10%");
    app.extraStds.set_miscName(5, "Numbering");
    app.extraStds.set_miscShowOnQuote(4, 1);
    app.extraStds.set_miscName(7, "Padding");
    app.mitem(8, 2) = "PDF proof";
    app.mitem(8, 3) = "Color laser";
    // The leading blank belongs to the text, since it is set straight after the quantity: "500"
    // and " net" give "500 net".
    app.mitem(20, 1) = " net";
    app.std.set_turnTime(5);
    // With a base of 5 days, 12.5 press hours add two, hence the "7 working days" in the expected
    // texts.
    app.time.set_press(12.5);
    app.custdata.set_fax(0, "555-1234");
    app.custdata.set_email(0, "buyer@acme.test");
    app.custdata.set_city(0, "Springfield");
    app.custdata.set_st(0, "IL");
    // Only elements 2 to 5 are copied, because quantity 1 lives in the job record and the sixth
    // quantity is worked out as its double.
    const int q[] = {0, 0, 500, 1000, 2000, 5000};
    for (int i = 2; i <= 5; ++i) app.qty[i] = q[i];
    // Prices are not in step with quantities: prices 1 to 4 belong to quantities 2 to 5, price 5
    // to twice quantity 1, and price 6 to quantity 1 itself. So 1000 costs 80 and the doubled 2000
    // costs 140.
    const double p[] = {0, 50, 80, 120, 250, 140, 80};
    for (int i = 1; i <= 6; ++i) app.price[i] = p[i];
}

// Each field has some text between its key word and the closing bracket, because the patterns ask
// for at least one character there. The code page named in the head decides how accented letters
// are written, here as 1252 bytes.
const char* const kStandardTemplate =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\n"
    "{\\fonttbl{\\f0 Helvetica;}}\n"
    "\\pard Quote for [company name]\\par\n"
    "Date: [date of quote]\\par\n"
    "Job: [description of job]\\par\n"
    "Size: [finished size flat]\\par\n"
    "Paper: [paper stock]\\par\n"
    "Ink: [ink sides used]\\par\n"
    "Folding: [folding phrase]\\par\n"
    "Furnished: [furnished items]\\par\n"
    "Specs: [other specsA line]\\par\n"
    "[other specsB line]\\par\n"
    "[other specsC line]\\par\n"
    "[other specsD line]\\par\n"
    "Proof: [proofA name]\\par\n"
    "[proofB name]\\par\n"
    "Delivery: [delivery place]\\par\n"
    "[turnaroundA text] [turnaroundB text]\\par\n"
    "[pricesA row]\\par\n"
    "[pricesB row]\\par\n"
    "[pricesC row]\\par\n"
    "Contact: [fax and email]\\par\n"
    "Ref: [quote number]\\par\n"
    "}";

// Empty specs and proof lines lose their \par and leave three blanks before the line feed, whereas
// an empty price row keeps its \par. Repeated quantities print once with the price of the first
// pair in sorted order, so 2000 shows $140 (the double of quantity 1) and not the $120 of quantity
// 4.
TEST(QuoteTemplate, StandardTemplateFilledByteForByte) {
    AppState app;
    fillJob(app);
    const std::string filled = kb::fillQuoteTemplate(kStandardTemplate, app, "12/17/2026");
    const std::string expected =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\n"
        "{\\fonttbl{\\f0 Helvetica;}}\n"
        "\\pard Quote for Caf\\'e9 & Sons \\{West\\}\\par\n"
        "Date: 12/17/2026\\par\n"
        "Job: Letterhead C:\\\\temp $5\\par\n"
        "Size: 8.50 x 11.00\\par\n"
        "Paper: 70# Offset\\par\n"
        "Ink: Black/Black\\par\n"
        "Folding: 2 parallel folds down to #10\\par\n"
        "Furnished: properly prepared PDF file\\par\n"
        "Specs: no close register, bleeds 1 edge, Light 10% coverage.\\par\n"
        "Numbering\\par\n"
        "   \n"
        "   \n"
        "Proof: PDF proof\\par\n"
        "   \n"
        "Delivery: customer to pickup\\par\n"
        "7 working days from receipt of customer supplied materials or proof approval.\\par\n"
        "500 net $50  \t1000 net $80  \t2000 net $140  \t\\par\n"
        "5000 net $250  \t\\par\n"
        "\\par\n"
        "Contact: 555-1234, email: buyer@acme.test\\par\n"
        "Ref: q1234\\par\n"
        "}";
    EXPECT_EQ(filled, expected);
    // All of it ASCII: the document's bytes are the same either way.
    EXPECT_EQ(kb::quoteDocumentBytes(filled, "MSWD"), expected);
}

// The text in what is added to a failure message, so that the failing row of the table can be told
// from the others.
struct TrapCase {
    const char* what;
    const char* templ;
    const char* expected;
};

// A field's pattern is its bracket and key word, at least one more character, then the nearest
// closing bracket on the same line. In "[company]" that one character is the bracket itself, so
// the match needs a second one: it finds none in the first case, and in the second it runs on to
// the end of "[date x]". The date then lands in "[date y]", the first date field still left.
TEST(QuoteTemplate, PlaceholderTraps) {
    AppState app;
    fillJob(app);
    app.grec.set_companyName("Acme");
    const TrapCase cases[] = {
        {"no text after the key word, nothing after on the line", "A [company]\nB", "A [company]\nB"},
        {"no text after the key word swallows the next placeholder", "[company] on [date x]\n[date y]",
         "Acme\n12/17/2026"},
        {"letter case does not matter", "[COMPANY Name]", "Acme"},
        {"only the first of two occurrences", "[quote number] [quote number]", "q1234 [quote number]"},
        {"a placeholder broken over two lines stays", "[company\nname]", "[company\nname]"},
    };
    for (const TrapCase& c : cases) {
        EXPECT_EQ(kb::fillQuoteTemplate(c.templ, app, "12/17/2026"), c.expected) << c.what;
    }
}

// Company is placed before the date, so a filler that searched its own output would put the date
// inside the company name. The description holds "\1" and "$1", which must not be taken for group
// references. No RTF head is present, so its backslashes stay single.
TEST(QuoteTemplate, PhrasesNeverCaptureLaterPlaceholders) {
    AppState app;
    fillJob(app);
    app.grec.set_companyName("Acme [date of order]");
    app.grec.set_description("100\\$ \\1 $1");
    EXPECT_EQ(kb::fillQuoteTemplate("[company x] [date y] [description z]", app, "1/2/2027"),
              "Acme [date of order] 1/2/2027 100\\$ \\1 $1");
}

// A dropped paper line goes together with its \par and whichever line ending the template uses, so
// CR LF and CR alone are both tried. Nothing is left in its place, unlike the three blanks of a
// dropped specs line.
TEST(QuoteTemplate, DroppedLinesFollowTheTemplatesBreaks) {
    AppState app;
    fillJob(app);
    app.grec.set_jobType("X");
    app.grec.set_paperDesc(2, "Gloss cover");
    app.grec.set_paperDesc(3, "");
    // A two-letter description is kept as text but still loses its line break, so "ab" runs into
    // what follows and the result reads "abend".
    app.grec.set_paperDesc(4, "ab");
    struct Case {
        const char* what;
        const char* templ;
        const char* expected;
    } cases[] = {
        {"CR LF after \\par",
         "{\\rtf1\\mac [company name] x\\par\r\n[paperB one]\\par\r\n[paperC one]\\par\r\n[paperD one]\\par\r\nend",
         "{\\rtf1\\mac Acme x\\par\r\nGloss cover\\par\r\nabend"},
        {"CR after \\par",
         "{\\rtf1\\mac [company name] x\\par\r[paperB one]\\par\r[paperC one]\\par\rend",
         "{\\rtf1\\mac Acme x\\par\rGloss cover\\par\rend"},
        {"no bracket at all", "{\\rtf1 plain\\par\n}", "{\\rtf1 plain\\par\n}"},
    };
    app.grec.set_companyName("Acme");
    for (const Case& c : cases) EXPECT_EQ(kb::fillQuoteTemplate(c.templ, app, "d"), c.expected) << c.what;
}

// Six paper lines cover the cases side by side: filled lines keep their break, the empty third one
// vanishes, and the two-letter fourth one joins the next, giving "abBond 20".
TEST(QuoteTemplate, BookletTemplateRunsEveryPaperCase) {
    AppState app;
    kb::njobRec& g = app.grec;
    g.set_jobType("X");
    g.set_companyName("Acme");
    g.set_jobNumber(77);
    const char* papers[] = {"", "Gloss 100", "Matte 80", "", "ab", "Bond 20", "Cover 65"};
    for (int k = 1; k <= 6; ++k) g.set_paperDesc(k, papers[k]);
    // Eight two-sided originals need 4 sheets and the two one-sided ones below need 2, so the ink
    // line counts 6.
    g.set_color2sOriginals(1, 8);
    g.set_bw1sOriginals(2, 2);
    // Staple 2 is the saddle stitch. Together with the fold it sends the reader to the folded size
    // instead of printing 11 x 17, and in the template it turns "sheets" into "four pg sigs".
    g.set_staple(2);
    g.set_parallelFolds(1, 1);
    // Two-up halves the long side, 17 / 2 = 8.5, which gives the stitched size 8.50 x 11.00.
    g.set_numberUp(1, 2);
    g.set_finishedWidth(11);
    g.set_finishedLength(17);
    const std::string t =
        "{\\rtf1\\mac [company name]\\par\r\nSize: [finished size x]\\par\r\n[paperA x]\\par\r\n"
        "[paperB x]\\par\r\n[paperC x]\\par\r\n[paperD x]\\par\r\n[paperE x]\\par\r\n[paperF x]\\par\r\n"
        "[ink sides x]\\par\r\n[folding x]\\par\r\n[quote number]\\par\r\n}";
    EXPECT_EQ(kb::fillQuoteTemplate(t, app, "d"),
              "{\\rtf1\\mac Acme\\par\r\nSize: see folded size below\\par\r\nGloss 100\\par\r\n"
              "Matte 80\\par\r\nabBond 20\\par\r\nCover 65\\par\r\n"
              "6 four pg sigs with 8 full color and 2 b/w sides.\\par\r\n"
              "Fold and saddlestitch to 8.50 x 11.00\\par\r\nq77\\par\r\n}");
}

// Filling keeps the text in UTF-8, and the conversion is a separate last step that depends on the
// creator code. For "BOBO" the bytes C3 A9 stay; for "MSWD" they become the single Mac Roman byte
// 8E.
TEST(QuoteTemplate, DocumentIsMacRomanUnlessTheCreatorIsBOBO) {
    AppState app;
    fillJob(app);
    app.grec.set_companyName("Caf\xC3\xA9");
    const std::string filled = kb::fillQuoteTemplate("Dear [company name]", app, "d");
    EXPECT_EQ(filled, "Dear Caf\xC3\xA9");
    EXPECT_EQ(kb::quoteDocumentBytes(filled, "BOBO"), "Dear Caf\xC3\xA9");
    EXPECT_EQ(kb::quoteDocumentBytes(filled, "MSWD"), "Dear Caf\x8E");
    // A single-byte template is left as it is.
    EXPECT_EQ(kb::quoteDocumentBytes("Caf\x8E", "MSWD"), "Caf\x8E");
}

TEST(QuoteTemplate, RtfEscapingFollowsTheDocumentsCodePage) {
    EXPECT_EQ(kb::rtfEscape("a\\b{c}", "{\\rtf1\\ansi"), "a\\\\b\\{c\\}");
    EXPECT_EQ(kb::rtfEscape("Caf\xC3\xA9", "{\\rtf1\\mac"), "Caf\\'8e");
    EXPECT_EQ(kb::rtfEscape("Caf\xC3\xA9 \xE2\x82\xAC", "{\\rtf1\\ansi\\ansicpg1252"), "Caf\\'e9 \\'80");
    EXPECT_EQ(kb::rtfEscape("\xE2\x82\xAC", "{\\rtf1\\mac"), "\\'db");
    EXPECT_EQ(kb::rtfEscape("\xD0\x96", "{\\rtf1\\mac"), "\\u1046?");
    EXPECT_EQ(kb::rtfEscape("\xD0\x96", "{\\rtf1\\ansi\\ansicpg1251"), "\\u1046?");
}

// The extension is appended as stored and no dot is added, so "rtf" gives "quoteTemplatertf". The
// booklet set is longer by five because it has paper lines A to F where the other sets have a
// single one.
TEST(QuoteTemplate, TemplateNamesAndPlaceholderSets) {
    AppState app;
    app.grec.set_jobType("X");
    app.mitem(20, 4) = ".rtf";
    EXPECT_EQ(kb::templateFileName(app), "BkltQuoteTemplate.rtf");
    EXPECT_EQ(kb::templatePlaceholders(app).size(), 27u);
    app.grec.set_jobType("L");
    app.mitem(20, 4) = "rtf";
    EXPECT_EQ(kb::templateFileName(app), "quoteTemplatertf");
    const auto list = kb::templatePlaceholders(app);
    // This stops the test when the size is wrong, because the lines below index into the list up
    // to element 21.
    ASSERT_EQ(list.size(), 22u);
    EXPECT_EQ(list[4].pattern, "[[]paper.+?[]]");
    // Replacement cases keep the numbering of the 27-entry booklet list. With one paper field
    // instead of six, ink sides is element 5 here but still case 11, and the quote number is
    // element 21 but case 27.
    EXPECT_EQ(list[5].replacementCase, 11);
    // For large format the pattern starts at the word "Folding" and not at a bracket, so the
    // printed label is removed along with the field.
    EXPECT_EQ(list[6].pattern, "Folding.+?[]]");
    EXPECT_EQ(list[21].replacementCase, 27);
}

// The job has folds, yet large format drops the whole folding line, label included. "[folding]"
// has no text after its key word but still matches, because the match starts at the label and
// ignores letter case. Ink mode 2 joins the second side after seven tabs, and the ink field takes
// its \par with it.
TEST(QuoteTemplate, LargeFormatFoldingLineAndInkJoin) {
    AppState app;
    fillJob(app);
    app.grec.set_jobType("L");
    app.grec.set_inkMode(2);
    app.grec.set_inkSides(2, "CMYK back");
    app.grec.set_inkSides(1, "CMYK");
    const std::string t = "{\\rtf1 [company name] is\\par\nInk: [ink sides used]\\par\nnext\\par\nFolding: [folding]\\par\nend";
    EXPECT_EQ(kb::fillQuoteTemplate(t, app, "d"),
              "{\\rtf1 Caf\\u233? & Sons \\{West\\} is\\par\nInk: CMYK\t\t\t\t\t\t\tCMYK back\nnext\\par\n   \nend");
}

// ---- working values and price lines

TEST(QuotePairs, SortOrderOfEqualAndZeroQuantities) {
    // The sixth quantity is twice quantity 1, so the mixed row sorts 500, 1000, 2000, 5000, 1000
    // and 2000. Zeros are sorted to the front and not removed. Element 0 of expected is padding,
    // as the pairs count from 1.
    struct Case {
        const char* what;
        int q[6];  // quantities 2..5, then quantity 1
        int expected[7];
    } cases[] = {
        {"mixed", {500, 1000, 2000, 5000, 1000}, {0, 500, 1000, 1000, 2000, 2000, 5000}},
        {"all equal", {7, 7, 7, 7, 7}, {0, 7, 7, 7, 7, 7, 14}},
        {"zeros first", {0, 0, 0, 0, 100}, {0, 0, 0, 0, 0, 100, 200}},
    };
    for (const Case& c : cases) {
        AppState app;
        app.grec.set_jobType("O");
        for (int i = 0; i < 4; ++i) {
            app.qty[i + 2] = c.q[i];
            app.price[i + 1] = i + 1;  // price i+1 marks quantity i+2
        }
        app.grec.set_quantity(1, c.q[4]);
        // Price 5 marks the doubled quantity and price 6 quantity 1 itself. Among equal quantities
        // the higher price number comes first, and this order matters because the price rows print
        // only the first of a repeated quantity.
        app.price[5] = 5;
        app.price[6] = 6;
        const kb::QuotePairs p = kb::quotePairs(app, QuoteForm::Letter);
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(p[i].qty, c.expected[i]) << c.what << " element " << i;
        if (std::string(c.what) == "mixed") {
            // 500 (q2), 1000 (q1), 1000 (q3), 2000 (sixth), 2000 (q4), 5000 (q5)
            const char* prices[] = {"", "1", "6", "2", "5", "3", "4"};
            for (int i = 1; i <= 6; ++i) EXPECT_EQ(p[i].price, prices[i]) << i;
        }
        if (std::string(c.what) == "all equal") {
            // quantity 1, then quantities 5, 4, 3, 2, then the sixth (doubled)
            const char* prices[] = {"", "6", "4", "3", "2", "1", "5"};
            for (int i = 1; i <= 6; ++i) EXPECT_EQ(p[i].price, prices[i]) << i;
        }
    }
}

// For job type M the template form does not double quantity 1: both last pairs hold 300, and
// prices keep their cents. The letter form doubles it to 600 and rounds 12.50 to 13.
TEST(QuotePairs, MiscJobsTemplateKeepsQuantityOneTwiceWithCents) {
    AppState app;
    app.grec.set_jobType("M");
    app.grec.set_quantity(1, 300);
    app.price[5] = 12.5;
    app.price[6] = 12.5;
    const kb::QuotePairs t = kb::quotePairs(app, QuoteForm::Template);
    EXPECT_EQ(t[5].qty, 300);
    EXPECT_EQ(t[6].qty, 300);
    EXPECT_EQ(t[6].price, "12.50");
    const kb::QuotePairs l = kb::quotePairs(app, QuoteForm::Letter);
    EXPECT_EQ(l[6].qty, 600);
    EXPECT_EQ(l[6].price, "13");
}

// Three prices fit in a row. The template skips 1000 altogether, as its first pair is unpriced and
// the second is a repeat, so 5000 moves up into row A and rows B and C stay empty. The letter
// prints 1000 at $0, which pushes 5000 to a second row.
TEST(PriceLines, BothFormsWithVersionsSymbolAndRows) {
    AppState app;
    app.grec.set_parts(20);
    app.currencySymbol = "$";
    kb::QuotePairs p{};
    const int q[] = {0, 500, 1000, 1000, 2000, 2000, 5000};
    for (int i = 1; i <= 6; ++i) p[i] = {q[i], i == 2 ? "0" : std::to_string(i) + ".00"};
    const kb::TemplatePrices t = kb::makeTemplatePrices(app, p);
    // 1000's first pair has no price: the template leaves the quantity out.
    EXPECT_EQ(t.a, "500 x 2 vers. $1.00  \t2000 x 2 vers. $4.00  \t5000 x 2 vers. $6.00  \t");
    EXPECT_EQ(t.b, "");
    EXPECT_EQ(t.c, "");
    EXPECT_EQ(kb::letterPrices(app, p),
              "Prices: \r\n500 x 2 vers. $1.00    1000 x 2 vers. $0    2000 x 2 vers. $4.00    \r\n"
              "5000 x 2 vers. $6.00    \r\n\r\n");

    app.grec.set_parts(10);
    // A symbol that does not lead is set after the price with a blank between. The forms differ in
    // what ends an entry: four blanks in the letter, two blanks and a tab in the template.
    app.currencyLeads = false;
    app.currencySymbol = "k\\r";  // stored with its pattern backslash
    EXPECT_EQ(kb::priceLine(app, {1000, "123.00"}, QuoteForm::Letter), "1000 123.00 kr    ");
    EXPECT_EQ(kb::priceLine(app, {1000, "123.00"}, QuoteForm::Template), "1000 123.00 kr  \t");
}

// ---- phrases

TEST(QuotePhrases, FoldingRuleChain) {
    // Parallel folds divide the long side by their number plus one, and a right-angle fold halves
    // the short side: 11 x 17 with one of each gives 17 / 2 = 8.50 by 11 / 2 = 5.50. Two folds of
    // 8.5 x 11 are named "#10" whichever way round the sheet is entered. A null letter text means
    // both forms must agree; they part only for a one-up saddle stitch, where the letter gives no
    // size.
    struct Case {
        const char* what;
        const char* type;
        float w, l;
        int P, R, staple, up, unitMode;
        const char* templ;
        const char* letter;
    } cases[] = {
        {"#10", "O", 8.5f, 11, 2, 0, 0, 1, 0, "2 parallel folds down to #10", nullptr},
        {"#10 turned", "O", 11, 8.5f, 2, 0, 0, 1, 0, "2 parallel folds down to #10", nullptr},
        {"one fold", "O", 11, 17, 1, 0, 0, 1, 0, "1 parallel folds down to 8.50 x 11.00", nullptr},
        {"both", "O", 11, 17, 1, 1, 0, 1, 0, "1 parallel folds and 1 Right angle down to 8.50 x 5.50", nullptr},
        {"two of 11x17", "O", 11, 17, 2, 0, 0, 1, 0, "2 parallel folds down to 5.67 x 11.00", nullptr},
        {"short side 9.5", "O", 9.5f, 12, 2, 0, 0, 1, 0, "2 parallel folds down to 4.00 x 9.50", nullptr},
        {"millimetres", "O", 210, 297, 2, 0, 0, 1, 2, "2 parallel folds down to 99 x 210", nullptr},
        {"flat", "O", 8.5f, 11, 0, 0, 0, 1, 0, "none (flat)", nullptr},
        {"right angle alone", "O", 11, 17, 0, 1, 0, 1, 0, "1 Right angle folds down to 17.00 x 5.50", nullptr},
        {"saddle 2-up", "X", 11, 17, 1, 0, 2, 2, 0, "Fold and saddlestitch to 8.50 x 11.00", nullptr},
        {"saddle 1-up", "X", 11, 17, 1, 0, 2, 1, 0, "Fold and saddlestitch to 17.00 x 11.00", "Fold and saddlestitch"},
        {"saddle 6-up", "X", 11, 17, 1, 0, 2, 6, 0, "Fold and saddlestitch", nullptr},
        {"saddle 4-up", "X", 17, 22, 1, 0, 2, 4, 0, "Fold and saddlestitch to 5.50 x 4.25", nullptr},
        {"staple option", "X", 11, 17, 1, 0, 5, 1, 0, "Staple Corner", nullptr},
        {"saddle without folds", "X", 11, 17, 0, 0, 2, 1, 0, "none (flat)", nullptr},
        {"staple ignored off booklets", "O", 8.5f, 11, 0, 0, 5, 1, 0, "none (flat)", nullptr},
    };
    for (const auto& c : cases) {
        AppState app;
        app.unitMode = c.unitMode;
        // Staple option 5 takes its wording from entry 4 of this list. It counts for booklets
        // only, as the last row shows.
        app.mitem(24, 4) = "Corner";
        app.grec.set_jobType(c.type);
        app.grec.set_finishedWidth(c.w);
        app.grec.set_finishedLength(c.l);
        app.grec.set_parallelFolds(1, static_cast<std::int8_t>(c.P));
        app.grec.set_rightAngleFolds(1, static_cast<std::int8_t>(c.R));
        app.grec.set_staple(static_cast<std::int8_t>(c.staple));
        app.grec.set_numberUp(1, static_cast<std::int16_t>(c.up));
        // The format follows the unit mode: mode 0 prints two decimals and mode 2 whole
        // millimetres, so 297 / 3 prints as 99.
        const std::string fmt = kb::quoteSizeFormat(c.unitMode);
        EXPECT_EQ(kb::foldingPhrase(app, QuoteForm::Template, fmt), c.templ) << c.what;
        EXPECT_EQ(kb::foldingPhrase(app, QuoteForm::Letter, fmt), c.letter ? c.letter : c.templ) << c.what;
    }
}

// Two-sided originals count half a sheet and one-sided ones a whole, so 8 / 2 + 2 = 6. The sides
// named in the phrase are the originals themselves, 8 and 2.
TEST(QuotePhrases, BookletCountsAndInkSides) {
    AppState app;
    app.grec.set_jobType("X");
    app.grec.set_color2sOriginals(1, 8);
    app.grec.set_bw1sOriginals(2, 2);
    kb::BookletCounts b = kb::bookletCounts(app, QuoteForm::Template);
    EXPECT_EQ(kb::inkSidesPhrase(app, QuoteForm::Template, b), "6 sheets with 8 full color and 2 b/w sides.");
    EXPECT_EQ(kb::inkSidesPhrase(app, QuoteForm::Letter, kb::bookletCounts(app, QuoteForm::Letter)),
              "6 sheets with 8 color and 2 b/w sides.");

    AppState three;
    three.grec.set_jobType("X");
    // Three two-sided originals make 1.5 sheets, and the half is dropped.
    three.grec.set_color2sOriginals(3, 3);
    EXPECT_EQ(kb::bookletCounts(three, QuoteForm::Letter).sheets, 1);

    // A shown "Saddle Stitching" charge on line 1 makes four-page signatures
    // in the template only; preset numbers outside the tables are ignored.
    app.grec.set_miscLinePreset(0, 0);
    app.grec.set_miscLinePreset(1, 9);
    app.grec.set_miscLinePreset(2, 100);
    app.extraStds.set_miscName(9, "Saddle Stitching");
    // Preset 9 has its show flag at index 8. Clearing it further down brings "sheets" back, so the
    // name alone is not enough.
    app.extraStds.set_miscShowOnQuote(8, 1);
    EXPECT_EQ(kb::bookletCounts(app, QuoteForm::Template).unit, " four pg sigs");
    EXPECT_EQ(kb::bookletCounts(app, QuoteForm::Letter).unit, " sheets");
    app.extraStds.set_miscShowOnQuote(8, 0);
    EXPECT_EQ(kb::bookletCounts(app, QuoteForm::Template).unit, " sheets");
}

TEST(QuotePhrases, QuantitiesAndSheetCountsBeyondTheStoredRange) {
    // Twice quantity 1 is the sixth quantity's place: above 1,073,741,823 it
    // passes the range of a stored quantity, and the line still shows it.
    AppState app;
    app.grec.set_jobType("O");
    app.grec.set_quantity(1, 1500000000);
    // Both prices must be above zero, since the template leaves out an unpriced quantity. The four
    // unset quantities sort ahead as zeros, which puts these two at elements 5 and 6 and both in
    // the first printed row.
    app.price[5] = 900;
    app.price[6] = 500;
    for (QuoteForm form : {QuoteForm::Template, QuoteForm::Letter}) {
        const kb::QuotePairs p = kb::quotePairs(app, form);
        EXPECT_EQ(p[5].qty, 1500000000);
        EXPECT_EQ(p[6].qty, 3000000000LL);
    }
    const std::string line = kb::makeTemplatePrices(app, kb::quotePairs(app, QuoteForm::Template)).a;
    EXPECT_NE(line.find("1500000000"), std::string::npos) << line;
    EXPECT_NE(line.find("3000000000"), std::string::npos) << line;

    // Six papers of originals sum past the range as well.
    AppState b;
    b.grec.set_jobType("X");
    // Each count fits a 32-bit field by itself; only the sum of the six, 12,000,000,000, does not.
    // The side count must be summed in the wider type too, giving 12000000003.
    for (int k = 1; k <= 6; ++k) b.grec.set_color1sOriginals(k, 2000000000);
    b.grec.set_color2sOriginals(1, 3);
    const kb::BookletCounts counts = kb::bookletCounts(b, QuoteForm::Letter);
    EXPECT_EQ(counts.sheets, 12000000001LL);  // 12,000,000,000 + 1.5, the half dropped
    EXPECT_EQ(kb::inkSidesPhrase(b, QuoteForm::Template, counts),
              "12000000001 sheets with 12000000003 full color and 0 b/w sides.");
}

TEST(QuotePhrases, FinishedSizeAndPapers) {
    AppState app;
    app.grec.set_jobType("X");
    app.grec.set_finishedWidth(11);
    app.grec.set_finishedLength(17);
    app.grec.set_parallelFolds(1, 1);
    app.grec.set_staple(2);
    EXPECT_EQ(kb::finishedSizePhrase(app, "##.00"), "see folded size below");
    // With staple 3 in place of the saddle stitch the flat size is printed, even though the fold
    // is still set.
    app.grec.set_staple(3);
    EXPECT_EQ(kb::finishedSizePhrase(app, "##.00"), "11.00 x 17.00");
    // The second paper is left blank, and the letter keeps its place between the separators
    // instead of closing the gap.
    app.grec.set_numPapers(3);
    app.grec.set_paperDesc(1, "A");
    app.grec.set_paperDesc(3, "C");
    EXPECT_EQ(kb::letterPaperLine(app), "Paper: A,  ,  C");
    app.grec.set_jobType("M");
    app.grec.set_description("Tickets");
    // Only the template form ends the description of a type M job with a comma and a blank.
    EXPECT_EQ(kb::descriptionPhrase(app, QuoteForm::Template), "Tickets, ");
    EXPECT_EQ(kb::descriptionPhrase(app, QuoteForm::Letter), "Tickets");
}

TEST(QuotePhrases, Furnished) {
    // The cases are tried in order. A rerun wins over a design charge, and a charge of even one
    // cent wins over the file type. The film negatives wording needs a charge of exactly zero: at
    // -100 cents type 10 falls through to the general phrase. A file type without a name leaves
    // two blanks before "file".
    struct Case {
        bool rerun;
        std::int64_t designCents;
        int fileType;
        const char* templ;
        const char* letter;
    } cases[] = {
        {true, 500, 10, " nothing required, job is an exact repeat", "Design and Layout : none required, job is an exact repeat"},
        {false, 0, 10, "film negatives (right reading emulsion down)", "Customer To Furnish: film negatives (right reading emulsion down)"},
        {false, 0, 1, "hard copy", "Customer To Furnish: hard copy"},
        {false, 1, 1, "copy for design and layout (included)", "Design and Layout: included"},
        {false, -100, 10, "properly prepared Film file", "Customer To Furnish: properly prepared Film file"},
        {false, 0, 4, "properly prepared  file", "Customer To Furnish: properly prepared  file"},
        {false, 0, 55, "properly prepared  file", "Customer To Furnish: properly prepared  file"},
    };
    for (const Case& c : cases) {
        AppState app;
        app.dig.set_fileHand(10, "Film");
        app.grec.set_rerun(c.rerun);
        app.grec.set_designCharge(kb::Currency::fromCents(c.designCents));
        app.grec.set_fileType(static_cast<std::int8_t>(c.fileType));
        EXPECT_EQ(kb::furnishedPhrase(app, QuoteForm::Template), c.templ) << c.fileType;
        EXPECT_EQ(kb::furnishedPhrase(app, QuoteForm::Letter), c.letter) << c.fileType;
    }
}

TEST(QuotePhrases, OtherSpecs) {
    AppState app;
    app.grec.set_jobType("O");
    app.grec.set_closeRegisters(1, 1);
    // The edges are the sum of both directions, 2 + 2 = 4. A total of one takes the singular
    // "edge", which the last check of this test covers.
    app.grec.set_bleedsLR(1, 2);
    app.grec.set_bleedsTB(1, 2);
    app.grec.set_coverage(1, 1);
    app.extraStds.set_inkCovName(0, "Heavy 50% / 50%");
    EXPECT_EQ(kb::otherSpecsA(app, QuoteForm::Template), "close register, bleeds 4 edges, Heavy 50% / 50% coverage.");
    // The letter starts with a blank and rewrites only the first percent sign as " pct", so the
    // second "50%" stays.
    EXPECT_EQ(kb::otherSpecsA(app, QuoteForm::Letter), " close register, bleeds 4 edges, Heavy 50 pct / 50% coverage.");
    app.grec.set_coverage(1, 0);  // outside the table: no name rather than a crash
    EXPECT_EQ(kb::otherSpecsA(app, QuoteForm::Template), "close register, bleeds 4 edges,  coverage.");

    // Misc charges: 1 and 42 never shown; shown presets by their flag.
    app.grec.set_miscLinePreset(0, 3);
    app.grec.set_miscLinePreset(1, 42);
    app.grec.set_miscLinePreset(2, 4);
    app.extraStds.set_miscName(3, "Drilling");
    app.extraStds.set_miscShowOnQuote(2, 1);
    app.extraStds.set_miscName(4, "Hidden");
    // Index 41 is the flag of preset 42. It is switched on to show that this preset stays off the
    // quote regardless of its flag, while "Hidden" stays off for want of one.
    app.extraStds.set_miscShowOnQuote(41, 1);
    EXPECT_EQ(kb::letterOtherSpecs(app), "Other specs:  close register, bleeds 4 edges,  coverage.,  Drilling");

    // Large format: finishing lines by description, misc charge last in the
    // template and first in the letter.
    app.grec.set_jobType("L");
    app.grec.set_miscLinePreset(1, 2);
    app.grec.set_miscLineDesc(1, "Grommets");
    app.grec.set_miscLineDesc(2, "Lamination");
    app.grec.set_miscLinePreset(2, 1);
    EXPECT_EQ(kb::otherSpecsItem(app, QuoteForm::Template, 0), "Grommets");
    EXPECT_EQ(kb::otherSpecsItem(app, QuoteForm::Template, 1), "");
    EXPECT_EQ(kb::otherSpecsItem(app, QuoteForm::Template, 2), "Drilling");
    EXPECT_EQ(kb::otherSpecsA(app, QuoteForm::Template), "close register, bleeds 4 edges.");
    EXPECT_EQ(kb::letterOtherSpecs(app), "Other specs:  close register, bleeds 4 edges,  Drilling,  Grommets");
    app.grec.set_jobType("X");
    EXPECT_EQ(kb::otherSpecsA(app, QuoteForm::Letter), "Digital print job");
    app.grec.set_jobType("O");
    app.grec.set_bleedsLR(1, 0);
    app.grec.set_bleedsTB(1, 1);
    app.grec.set_closeRegisters(1, 0);
    app.grec.set_coverage(1, 1);
    EXPECT_EQ(kb::otherSpecsA(app, QuoteForm::Template), "no close register, bleeds 1 edge, Heavy 50% / 50% coverage.");
}

TEST(QuotePhrases, ProofsDeliveryTurnaroundContact) {
    AppState app;
    app.grec.set_jobType("D");
    app.mitem(8, 6) = "Press check";
    // For job type D, kind 6 has a fixed wording that overrides the stored name; other jobs read
    // the list. A kind beyond the list gives an empty name.
    EXPECT_EQ(kb::proofName(app, 6), "additional piece/set");
    app.grec.set_jobType("O");
    EXPECT_EQ(kb::proofName(app, 6), "Press check");
    EXPECT_EQ(kb::proofName(app, 99), "");

    app.custdata.set_city(0, "Springfield");
    app.custdata.set_st(0, "IL");
    EXPECT_EQ(kb::deliveryPhrase(app), "customer to pickup");
    app.std.set_freeDel(1);
    EXPECT_EQ(kb::deliveryPhrase(app), "Springfield, IL");
    // The free delivery flag is cleared first, so that the one-cent charge alone has to bring out
    // the city and state.
    app.std.set_freeDel(0);
    app.grec.set_deliveryCharge(kb::Currency::fromCents(1));
    EXPECT_EQ(kb::deliveryPhrase(app), "Springfield, IL");

    app.std.set_turnTime(5);
    // The limits fall on different sides: exactly 6 hours adds no day and anything above adds one,
    // while exactly 18 already adds the third.
    const double hours[] = {6, 6.01, 17.99, 18};
    const int days[] = {5, 6, 7, 8};
    for (int i = 0; i < 4; ++i) {
        app.time.set_press(hours[i]);
        EXPECT_EQ(kb::turnaroundDays(app), days[i]) << hours[i];
    }
    app.grec.set_jobType("M");  // the press hours are another job's
    EXPECT_EQ(kb::turnaroundDays(app), 5);
    // With neither number nor address stored, the separator and the label are still printed.
    EXPECT_EQ(kb::faxPhrase(app), ", email: ");
}

// ---- the plain-text estimate

TEST(FixedQuote, WholeTextWithCrLfAndFooter) {
    AppState app;
    fillJob(app);
    // The second proof is switched to kind 3, which has a name, so the joining of two proofs can
    // be seen; the kind from fillJob has none.
    app.grec.set_proofKind(1, 3);
    app.currencySymbol = "$";
    // The estimate is plain text, so the braces, the backslash and the UTF-8 letter appear
    // unescaped. The footer is appended as given, and its lone CR is not turned into CR LF.
    const std::string t = kb::quoteLetterText(app, "12/17/2026", "Terms: net 30.\rThanks");
    const std::string expected =
        "Quotation Prepared for Caf\xC3\xA9 & Sons {West}\r\n"
        "\r\n12/17/2026\r\n\r\n"
        "Description: Letterhead C:\\temp $5\r\n\r\n"
        "Finished Size (flat): 8.50 x 11.00\r\n\r\n"
        "Paper: 70# Offset\r\n"
        "\r\nInk/Sides: Black/Black\r\n\r\n"
        "Folding: 2 parallel folds down to #10\r\n\r\n"
        "Customer To Furnish: properly prepared PDF file\r\n\r\n"
        "Other specs:  no close register, bleeds 1 edge, Light 10 pct coverage.,  Numbering\r\n\r\n"
        "Proof: PDF proof,  Color laser\r\n\r\n"
        "Delivery: customer to pickup\r\n\r\n"
        "Turnaround: 7 working days from receipt of customer supplied materials or proof approval.\r\n\r\n"
        "Prices: \r\n"
        "500 net $50    1000 net $80    2000 net $140    \r\n"
        "5000 net $250    \r\n\r\n"
        "q1234\r\n\r\n"
        "Terms: net 30.\rThanks";
    EXPECT_EQ(t, expected);
}

TEST(FixedQuote, LargeFormatHasNoFoldingAndTwoSides) {
    AppState app;
    fillJob(app);
    app.grec.set_jobType("L");
    app.grec.set_inkMode(2);
    app.grec.set_inkSides(2, "Back");
    // The rerun flag changes two sections at once: nothing is asked of the customer, and the proof
    // becomes a fax of the previous printing in place of the stored proof names.
    app.grec.set_rerun(true);
    const std::string t = kb::quoteLetterText(app, "d", "");
    EXPECT_NE(t.find("\r\nInk/Sides: Black/Black\r\nBack\r\n\r\nDesign and Layout : none"), std::string::npos);
    EXPECT_EQ(t.find("Folding"), std::string::npos);
    EXPECT_NE(t.find("Proof: fax of previous printing (job is a rerun)\r\n\r\n"), std::string::npos);
    // With an empty footer the text ends after the quote number and a blank line: five characters
    // and two CR LF pairs make the nine compared.
    EXPECT_EQ(t.substr(t.size() - 9), "q1234\r\n\r\n");
}

} // namespace
} // namespace kbtest
