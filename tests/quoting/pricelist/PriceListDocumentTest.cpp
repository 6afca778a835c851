// The price-list document in both rich-text forms, from a job and a run of
// sixty prices: the quantity table, the job description paragraphs by job type,
// the booklet's pages and sheets, and the bytes the document keeps.

#include "support/AppTestFixture.h"

#include "quoting/pricelist/PriceListDocument.h"
#include "quoting/pricelist/PriceListRun.h"
#include "platform/runtime/StringUtil.h"

#include <algorithm>
#include <vector>

namespace kbtest {
namespace {

using kb::Currency;
using kb::PriceListRun;

// The classic form ends its lines with a carriage return and the second form with a line feed, so
// the separator is left to the caller.
std::vector<std::string> split(const std::string& text, char sep) { return kb::Split(text, std::string(1, sep)); }

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// The fixture holds one job and the shop's names and currency settings; run() supplies sixty
// quantities with prices, and classic() and second() turn both into the two forms of the document.
// Each call builds the text anew from app, so a test changes a field and renders again to see its
// effect.
class PriceListDocumentTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        kb::njobRec& g = app.grec;
        g.set_jobType("O");
        g.set_jobNumber(77);
        g.set_description("Letterhead");
        g.set_finishedWidth(8.5f);
        // 8.5 and 11.25 are exact in a float, so the sizes print without stray digits.
        g.set_finishedLength(11.25f);
        g.set_paperDesc(1, "70# Offset");
        g.set_inkSides(1, "2/0 black and PMS");
        // Coverage counts from 1 and the names from 0: coverage 1 picks the name set below at
        // index 0, light.
        g.set_coverage(1, 1);
        // Parts are held in tenths: 10 prints as 1 and 15 as 1.5.
        g.set_parts(10);
        app.extraStds.set_inkCovName(0, "light");
        app.currencySymbol = "$";
        app.currencyLeads = true;
    }

    // A run with the price of quantity q at q / 100 (whole units for q a
    // multiple of 100).
    PriceListRun run(std::int32_t start, std::int32_t step, double perPiece = 0.01) {
        // The result is taken without a check, so start and step have to be a pair that
        // priceListQuantities() accepts.
        PriceListRun r = *kb::priceListQuantities(start, step);
        // With the default of 0.01 a piece, quantity 2100 costs 21, so the expected price of a
        // cell can be read off its quantity.
        for (int k = 0; k < PriceListRun::kQuantities; ++k)
            r.price[static_cast<std::size_t>(k)] = Currency::fromDouble(r.quantity[static_cast<std::size_t>(k)] * perPiece);
        return r;
    }

    std::string classic(const PriceListRun& r) { return kb::makeplistDoc(app, r, "12/17/26"); }
    std::string second(const PriceListRun& r) { return kb::plistRtfOne(app, r, "12/17/26"); }

    // The classic form's table lines, after the rule.
    std::vector<std::string> tableLines(const std::string& doc) {
        // The rule of 110 dashes is the one landmark before the table; the lines start after the
        // carriage return that follows it.
        const std::size_t rule = doc.find(std::string(110, '-'));
        std::vector<std::string> lines = split(doc.substr(doc.find('\r', rule) + 1), '\r');
        return lines;
    }
};

TEST_F(PriceListDocumentTest, TwentyRowsOfThreeInFourGroups) {
    const std::vector<std::string> lines = tableLines(classic(run(100, 100)));
    const std::string row = "\\pard\\ql{\\plain\\f16\\fs24\\cf1 ";
    const std::string empty = row + "\\par }";
    // 20 rows, 3 empty paragraphs, the end
    ASSERT_EQ(lines.size(), 25u);
    // Quantities run down the columns, twenty in each, so row one shows entries 0, 20 and 40 of
    // the run: 100, 2100 and 4100.
    EXPECT_EQ(lines[0], row + "100: ---- $1 \\tab  \\tab \\tab 2100: ---- $21 \\tab \\tab  \\tab 4100: ---- $41 \\par }");
    for (std::size_t i : {5u, 11u, 17u}) EXPECT_EQ(lines[i], empty) << "after rows 5, 10 and 15";
    EXPECT_EQ(lines[22], row + "2000: ---- $20 \\tab  \\tab \\tab 4000: ---- $40 \\tab \\tab  \\tab 6000: ---- $60 \\par }");
    EXPECT_EQ(lines[23], row + "}");
    EXPECT_EQ(lines[24], " } ") << "no empty paragraph after row 20";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), empty), 3);
}

TEST_F(PriceListDocumentTest, TheSecondFormPricesTheSameTable) {
    const std::string doc = second(run(100, 100));
    const std::string tail = doc.substr(doc.find(std::string(110, '-')));
    const std::vector<std::string> lines = split(tail, '\n');
    EXPECT_EQ(lines[1], "100: ---- $1\t\t\t2100: ---- $21\t\t\t4100: ---- $41\\");
    EXPECT_EQ(lines[6], "\\") << "an empty paragraph after row 5";
    EXPECT_EQ(lines[23], "2000: ---- $20\t\t\t4000: ---- $40\t\t\t6000: ---- $60\\");
    // Unlike the classic form, this one has an empty paragraph after row 20 too.
    EXPECT_EQ(lines[24], "\\");
    EXPECT_EQ(lines[25], "}");
}

TEST_F(PriceListDocumentTest, StepZeroGivesSixtyEqualCells) {
    const std::string doc = classic(run(500, 0));
    std::size_t cells = 0;
    // The blank at the end of the searched text keeps a price such as $50 from being counted as
    // $5.
    for (std::size_t at = doc.find("500: ---- $5 "); at != std::string::npos; at = doc.find("500: ---- $5 ", at + 1))
        ++cells;
    EXPECT_EQ(cells, 60u);
}

TEST_F(PriceListDocumentTest, CentsForDigitalJobsOnlyAndTheExtraTabByCellWidth) {
    // Prices rounded once, half away from zero: 1234.5 is 1235 whole, 1234.50 in cents.
    PriceListRun r = run(1, 0);
    for (auto& p : r.price) p = Currency::fromDouble(1234.5);
    // Entry 20 is the second column of row one. Its cell, 123456: ---- $1235, has 18 characters
    // and is followed by two tabs, where a shorter cell gets three.
    r.quantity[20] = 123456;  // a cell of 15 or more characters in column 2
    struct Case {
        const char* type;
        std::string cell1, between;
    };
    // The first cell has 13 characters with a whole price and 16 with cents, so the job type alone
    // moves it across the limit of 15 and takes away one tab.
    for (const Case& c : {Case{"O", "1: ---- $1235", " \\tab  \\tab \\tab 123456: ---- $1235 \\tab \\tab "},
                          Case{"D", "1: ---- $1234.50", " \\tab \\tab 123456: ---- $1234.50 \\tab \\tab "},
                          Case{"X", "1: ---- $1234.50", " \\tab \\tab 123456: ---- $1234.50 \\tab \\tab "}}) {
        SCOPED_TRACE(c.type);
        app.grec.set_jobType(c.type);
        const std::vector<std::string> lines = tableLines(classic(r));
        // The third cell repeats the first because step 0 gives entry 40 the same quantity, and
        // its price is the same.
        EXPECT_EQ(lines[0], "\\pard\\ql{\\plain\\f16\\fs24\\cf1 " + c.cell1 + c.between + c.cell1 + " \\par }");
    }
}

TEST_F(PriceListDocumentTest, BookletPagesAndSheets) {
    kb::njobRec& g = app.grec;
    g.set_jobType("X");
    g.set_color1sOriginals(1, 3);
    g.set_bw2sOriginals(2, 3);
    struct Case {
        int staple, blank;
        const char* text;
    };
    // Pages follow from the sheets: two to a sheet, so 4 give 8, and four to a signature, so 4
    // give 16. Two blank pages raise the sheets from 4 to 6 and the pages to 12, while the colour
    // and B/W counts below stay at 3.
    for (const Case& c : {Case{0, 0, "Pages : }\r{\\plain\\f16\\fs24\\cf1 8 \\tab \\tab }{\\plain\\b\\f16\\fs24\\cf1 Sheets : }\r"
                                      "{\\plain\\f16\\fs24\\cf1 4 \\tab \\tab }"},
                          Case{2, 0, "Pages : }\r{\\plain\\f16\\fs24\\cf1 16 \\tab \\tab }{\\plain\\b\\f16\\fs24\\cf1 4 page sigs : }\r"
                                      "{\\plain\\f16\\fs24\\cf1 4 \\tab \\tab }"},
                          Case{0, 2, "Pages : }\r{\\plain\\f16\\fs24\\cf1 12 \\tab \\tab }{\\plain\\b\\f16\\fs24\\cf1 Sheets : }\r"
                                      "{\\plain\\f16\\fs24\\cf1 6 \\tab \\tab }"}}) {
        SCOPED_TRACE(c.text);
        // Both values are set in every case, zeros included, so that nothing carries over from the
        // case before.
        g.set_staple(c.staple);
        g.set_blankPages(3, c.blank);
        const std::string doc = classic(run(100, 100));
        EXPECT_TRUE(has(doc, c.text));
        // Blank pages count in the sheets only.
        EXPECT_TRUE(has(doc, "Full color : }\r{\\plain\\f16\\fs24\\cf1 3 \\tab }{\\plain\\b\\f16\\fs24\\cf1 B/W : }\r"
                             "{\\plain\\f16\\fs24\\cf1 3 \\par }"));
    }
}

TEST_F(PriceListDocumentTest, ShownMiscNamesListedAndTakenForSaddleStitching) {
    kb::njobRec& g = app.grec;
    g.set_jobType("X");
    g.set_color1sOriginals(1, 4);
    app.extraStds.set_miscName(3, "Saddle Stitch");
    // The show flags count from 0 and the names from 1, so flag 2 belongs to name 3 and flag 4 to
    // name 5. Name 6 gets no flag.
    app.extraStds.set_miscShowOnQuote(2, 1);
    app.extraStds.set_miscName(5, "Sd");
    app.extraStds.set_miscShowOnQuote(4, 1);
    app.extraStds.set_miscName(6, "Hidden saddle");
    g.set_miscLinePreset(2, 5);
    g.set_miscLinePreset(0, 6);  // not shown on quotes
    std::string doc = classic(run(100, 100));
    EXPECT_FALSE(has(doc, "4 page sigs")) << "a name not shown on quotes takes no part";
    EXPECT_FALSE(has(doc, "Other specs")) << "a name of 2 characters is not listed";
    g.set_miscLinePreset(1, 3);
    doc = classic(run(100, 100));
    // The one shown name does two things: it changes the sheets to signatures, though no staple is
    // set, and it is listed under the other specs.
    EXPECT_TRUE(has(doc, "{\\plain\\b\\f16\\fs24\\cf1 4 page sigs : }"));
    EXPECT_TRUE(has(doc, "Other specs :}\r{\\plain\\f16\\fs24\\cf1 Saddle Stitch\\par }"));
    EXPECT_TRUE(has(second(run(100, 100)), "\\f1\\b Other Specs :\n\\f0\\b0 Saddle Stitch\\\n"));
}

TEST_F(PriceListDocumentTest, OtherSpecsBleedsAndCoverage) {
    struct Case {
        int lr, tb;
        const char* bleeds;
    };
    // The edges are added up, 2 + 2 giving 4. With 1 and -1 the sum is 0 and yet the text says
    // nothing about bleeds, so the words for no bleeds need both values to be 0.
    for (const Case& c : {Case{0, 0, "no bleeds, "}, Case{1, 0, "bleeds 1 edge, "}, Case{2, 2, "bleeds 4 edges, "},
                          Case{1, -1, ""}}) {
        SCOPED_TRACE(c.bleeds);
        app.grec.set_bleedsLR(1, c.lr);
        app.grec.set_bleedsTB(1, c.tb);
        EXPECT_TRUE(has(classic(run(100, 100)), std::string("{\\plain\\f16\\fs24\\cf1  no close register, ") + c.bleeds +
                                                    "light coverage\\par }"));
    }
}

// Mended: a misc line without a preset and an ink coverage of 0 read element
// -1 of the standards' tables and stopped the document.
TEST_F(PriceListDocumentTest, NoPresetAndNoCoverageGiveNoNames) {
    app.grec.set_coverage(1, 0);
    app.grec.set_miscLinePreset(1, 0);
    // A staple without a name leaves its label standing with nothing behind it.
    app.grec.set_staple(40);  // beyond the staple names
    std::string doc;
    ASSERT_NO_THROW(doc = classic(run(100, 100)));
    // The two blanks before coverage mark the place where the ink name would stand.
    EXPECT_TRUE(has(doc, "no bleeds,  coverage\\par }"));
    EXPECT_TRUE(has(doc, "\\tab Staple \\par }"));
    ASSERT_NO_THROW(second(run(100, 100)));
}

TEST_F(PriceListDocumentTest, WhatTheCustomerFurnishes) {
    app.dig.set_fileHand(3, "PDF");
    app.dig.set_fileHand(10, "Film");
    struct Case {
        double design;
        int fileType;
        const char* text;
    };
    // The sign of the design charge chooses the text: 0 asks the customer to furnish, a positive
    // charge says the layout is included, and a negative one names the file from fileHand. The
    // capital in To tells the negative case from the zero case, where film is a fixed word in
    // small letters.
    for (const Case& c : {Case{0, 10, "Customer to Furnish : }\r{\\plain\\f16\\fs24\\cf1   film \\par }"},
                          Case{0, 1, "Customer to Furnish : }\r{\\plain\\f16\\fs24\\cf1   hard copy\\par }"},
                          Case{25, 10, "Design and Layout : }\r{\\plain\\f16\\fs24\\cf1   included \\par }"},
                          Case{-25, 3, "Customer To Furnish : }\r{\\plain\\f16\\fs24\\cf1 PDF file.\\par }"},
                          Case{-25, 10, "Customer To Furnish : }\r{\\plain\\f16\\fs24\\cf1 Film file.\\par }"}}) {
        SCOPED_TRACE(c.text);
        app.grec.set_designCharge(Currency::fromDouble(c.design));
        app.grec.set_fileType(c.fileType);
        EXPECT_TRUE(has(classic(run(100, 100)), c.text));
    }
}

TEST_F(PriceListDocumentTest, ProofsByKindRerunAndJobType) {
    app.mitem(8, 2) = "Laser proof";
    app.mitem(8, 6) = "Press proof";
    kb::njobRec& g = app.grec;
    g.set_proofKind(0, 2);
    // Kind 1 as the second proof adds nothing to the text; kind 6 further down adds its name after
    // an and.
    g.set_proofKind(1, 1);
    std::string doc = classic(run(100, 100));
    EXPECT_TRUE(has(doc, "Proof : }\r{\\plain\\f16\\fs24\\cf1  Laser proof \\par }\r"
                         "{\\plain\\b\\f16\\fs24\\cf1    Vers/Parts :  }\r{\\plain\\f16\\fs24\\cf1   1\\par }"));
    g.set_proofKind(1, 6);
    g.set_parts(15);
    EXPECT_TRUE(has(classic(run(100, 100)), " Laser proof \\par and Press proof }\r"));
    g.set_jobType("D");
    doc = classic(run(100, 100));
    // A job of type D keeps its first proof, but the second is replaced by a fixed phrase although
    // kind 6 is still set.
    EXPECT_TRUE(has(doc, " Laser proof \\par and additional piece/set }\r"));
    EXPECT_TRUE(has(doc, "{\\plain\\f16\\fs24\\cf1   1.5\\par }"));
    // The rerun text takes the place of both proofs, which are still set in the job at this point.
    g.set_rerun(1);
    EXPECT_TRUE(has(classic(run(100, 100)), "{\\plain\\f16\\fs24\\cf1  fax of previous printing (job is a rerun) }"
                                            "{\\plain\\b\\f16\\fs24\\cf1    Vers/Parts :  }"));
}

TEST_F(PriceListDocumentTest, PressSectionForSheetFedPaperListForDigital) {
    kb::njobRec& g = app.grec;
    g.set_nonBlackInks(1, 2);
    g.set_metalPlates(1, 4);
    g.set_passes(1, 1);
    std::string doc = classic(run(100, 100));
    EXPECT_TRUE(has(doc, "Paper-Ink : }\r{\\plain\\f16\\fs24\\cf1 70# Offset printed 2/0 black and PMS \\par }"));
    EXPECT_TRUE(has(doc, "#Washups : }\r{\\plain\\f16\\fs24\\cf1 2 \\tab }"));
    EXPECT_TRUE(has(doc, "Metal Plates : }\r{\\plain\\f16\\fs24\\cf1 4 \\tab }\r{\\plain\\b\\f16\\fs24\\cf1 #Passes :  }\r"));
    // The label Paper-Ink does not match this search, so it tells the digital paper list from the
    // press section.
    EXPECT_FALSE(has(doc, "Paper : }"));

    g.set_jobType("D");
    // The number of papers decides how many are listed: the first stands on the line of the label,
    // and each further one gets a paragraph of its own.
    g.set_numPapers(3);
    g.set_paperDesc(2, "100# Cover");
    g.set_paperDesc(3, "Vellum");
    doc = classic(run(100, 100));
    EXPECT_FALSE(has(doc, "Washups"));
    EXPECT_TRUE(has(doc, "Paper : }\r{\\plain\\f16\\fs24\\cf1 \\tab 70# Offset \\par }"
                         "\\pard\\ql{\\plain\\b\\f16\\fs24\\cf1 \\tab}\r{\\plain\\f16\\fs24\\cf1 100# Cover\\par }"
                         "\\pard\\ql{\\plain\\b\\f16\\fs24\\cf1 \\tab}\r{\\plain\\f16\\fs24\\cf1 Vellum\\par }"));
    EXPECT_TRUE(has(doc, "Inks :}\r{\\plain\\f16\\fs24\\cf1 2/0 black and PMS \\par }"));

    // The second form: one line per paper, further ones indented by two tabs.
    doc = second(run(100, 100));
    EXPECT_TRUE(has(doc, "\\f1\\b Paper :  \n\\f0\\b0 \t70# Offset\\\n\\f0\\b0 \t\t100# Cover\\\n\n"
                         "\\f0\\b0 \t\tVellum\\\n\n\\\n\n\\f1\\b Inks : \n\\f0\\b0 2/0 black and PMS\t\n"));
}

TEST_F(PriceListDocumentTest, TheShopSettingChoosesTheForm) {
    const PriceListRun r = run(100, 100);
    // Just an exact 0 chooses the classic form; negative and fractional settings choose the
    // second, so the value must not be cut to a whole number before the test.
    for (double setting : {0.0, 1.0, -0.5, 2.25}) {
        SCOPED_TRACE(setting);
        app.std.set_useBtemp(setting);
        const std::string bytes = kb::priceListDocumentBytes(app, r, "12/17/26");
        // Searching backwards from position 0 can match at the very start alone, which makes this
        // a test of how the document begins.
        EXPECT_EQ(bytes.rfind(setting == 0 ? "{\\rtf0\\mac\\ansicpg10000\\deff21" : "{\\rtf1\\mac\\ansicpg10000\\cocoartf100\n", 0),
                  0u);
    }
    const std::string doc = second(r);
    EXPECT_TRUE(has(doc, "\\qc\n\n\\f1\\b \\cf0 12/17/26 Price List For Letterhead\\\n\\\n"));
    EXPECT_TRUE(has(doc, "\\sl-280\n\\cf0Finished Size (flat) :  \n\\f0\\b0 8.5  x  11.25\\\n"));
    // Each form keeps to one kind of line end, and the split in the table tests depends on it.
    EXPECT_FALSE(has(doc, "\r"));
    EXPECT_FALSE(has(classic(r), "\n"));
}

TEST_F(PriceListDocumentTest, RecordTextsKeepTheirLettersAndCannotChangeTheMarkup) {
    app.grec.set_description("Caf\xC3\xA9 menu {\\field x}");
    const std::string bytes = kb::priceListDocumentBytes(app, run(100, 100), "12/17/26");
    // The two UTF-8 bytes of the accented letter become the single byte 8E of the Mac character
    // set that the header declares. Braces and backslash get a backslash in front, so a
    // description cannot open a group or start a control word.
    EXPECT_TRUE(has(bytes, "12/17/26 Price List For Caf\x8E menu \\{\\\\field x\\}\\par }"));
    EXPECT_EQ(kb::rtfRecordText("a\\b{c}"), "a\\\\b\\{c\\}");
}

} // namespace
} // namespace kbtest
