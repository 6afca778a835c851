// The purchase-order document filled from the shop's template: each of its
// placeholders, the lines removed with their paragraph mark, the five comment
// lines and the word break, and a vendor name that carries RTF and
// replacement characters.

#include "support/AppTestFixture.h"
#include "customers/CustomerTestSupport.h"

#include "jobs/PurchaseOrder.h"
#include "platform/runtime/Date.h"
#include "records/AppState.h"

namespace kbtest {
namespace {

using kb::poCommentLines;
using kb::wordBreak;

TEST(PurchaseOrderWordBreak, MovesBackToTheBlankOrCutsAtTheWidth) {
    // Positions count from 1: the blank is the fourth character, so 10 moves back to 4.
    std::int32_t p = 10;
    wordBreak(p, "abc defghijkl");
    EXPECT_EQ(p, 4);
    p = 4;
    wordBreak(p, "abc defghijkl");
    EXPECT_EQ(p, 4) << "already on a blank";
    // No blank in the first 61 characters: the line is cut at 61 and the
    // routine ends.
    p = 61;
    wordBreak(p, std::string(80, 'x'));
    EXPECT_EQ(p, 61);
}

TEST(PurchaseOrderComments, SpreadOverFiveLines) {
    auto lines = poCommentLines("");
    for (const auto& l : lines) EXPECT_FALSE(l.has_value());

    lines = poCommentLines("ok");
    EXPECT_FALSE(lines[0]) << "one or two characters go to line B";
    EXPECT_EQ(lines[1].value_or("?"), "ok");

    const std::string forty(40, 'a');
    lines = poCommentLines(forty);
    EXPECT_EQ(lines[0].value_or("?"), forty);
    EXPECT_FALSE(lines[1]);

    // Words of nine characters and a blank: each line ends with its blank
    // at or before the 61st character.
    std::string words;
    // 35 words of ten characters make 350, more than the 305 that five lines of 61 can hold, so
    // line E has to be cut and the rest is left out.
    for (int i = 0; i < 35; ++i) words += "wordword" + std::to_string(i % 10) + " ";
    lines = poCommentLines(words);
    std::string joined;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(lines[i]) << i;
        EXPECT_LE(lines[i]->size(), 61u);
        EXPECT_EQ(lines[i]->back(), ' ');
        joined += *lines[i];
    }
    ASSERT_TRUE(lines[4]);
    EXPECT_EQ(lines[4]->size(), 61u) << "line E is cut at the width, mid-word if need be";
    // The joined lines must equal the start of the text, which shows that no character is dropped
    // or repeated between one line and the next.
    EXPECT_EQ(words.substr(0, joined.size()), joined);

    // A comment without blanks still ends, in lines of 61.
    lines = poCommentLines(std::string(250, 'z'));
    // 250 is four lines of 61, which make 244, and 6 left over for line E.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[i].value_or("").size(), 61u) << i;
    EXPECT_EQ(lines[4].value_or(""), std::string(6, 'z'));
}

// Labels and \par around the placeholders let a test tell a blank value from a line that was
// removed. The total has no blank before its placeholder, since the inserted text brings one:
// "Total[total x]" becomes "Total $1234.50".
const char* const kTemplate =
    "{\\rtf1\\ansi\\deff0\n"
    "Date: [date today]\\par\n"
    "To: [company name]\\par\n"
    "[addressA line]\\par\n"
    "[addressB line]\\par\n"
    "[city x], [st x] [myzip x]\\par\n"
    "Vendor # [mycust x]\\par\n"
    "Phone [phone x]\\par\n"
    "Fax [fax number]\\par\n"
    "PO [ponum x]\\par\n"
    "Due [duedate x]\\par\n"
    "Qty [qtyA x]\\par\n"
    "Desc [descA x]\\par\n"
    "Price [priceA x]\\par\n"
    "Line2 [inkA x]\\par\n"
    "Size [finished size x]\\par\n"
    "Paper [paper x]\\par\n"
    "Sheets [papersupplier x]\\par\n"
    "Ink [ink sides x]\\par\n"
    "Fold [folding x]\\par\n"
    "A [commentsA x]\\par\n"
    "B [commentsB x]\\par\n"
    "C [commentsC x]\\par\n"
    "D [commentsD x]\\par\n"
    "E [commentsE x]\\par\n"
    "Total[total x]\\par\n"
    "}";

// SetUp gives the job and the vendor their values. A test changes the fields it is about and then
// calls fill(), which reads them at that moment, so a change made after fill() does not reach the
// document.
class PurchaseOrderFillTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        app.unitMode = 0;
        // With today fixed at 2 March 2026, a turn time of 5 gives 6 March: the due date is four
        // days on, not five.
        app.std.set_turnTime(5);
        kb::njobRec& g = app.grec;
        g.set_jobType("M");
        g.set_jobNumber(1234);
        g.set_quantity(1, 2500);
        g.set_description("Spring flyer");
        // The slots of paperDesc feed different lines: 0 goes to Line2, 1 to Paper and 6 to Fold.
        g.set_paperDesc(0, "Two sided, trimmed");
        g.set_finishedWidth(8.5f);
        g.set_finishedLength(11.0f);
        g.set_paperDesc(1, "80# Gloss Text");
        g.set_pressSheets(1, 500);
        g.set_pressGripper(1, 12.5);
        g.set_pressLength(1, 19);
        g.set_inkSides(1, "4/4");
        g.set_paperDesc(6, "Letter fold");
        g.set_instructions("Rush please");
        g.set_qtyCharge(1, kb::Currency::fromCents(123450));
        // The vendor's number is negative in its record, and the order prints it without the sign,
        // as 42.
        vendor.set_number(-42);
        vendor.set_company(1, "Ink & Co");
        vendor.set_addressLine1(1, "1 Press Row");
        vendor.set_addressLine2(1, "Unit 5");
        vendor.set_city(1, "Springfield");
        vendor.set_st(1, "IL");
        vendor.set_zip(1, "62701");
        vendor.set_phone(1, "555-0100");
        vendor.set_fax(1, "555-0199");
    }
    std::string fill() { return kb::fillPurchaseOrder(kTemplate, app, vendor, today); }

    kb::ncompanyRec vendor;
    kb::Date today = kb::Date::fromParts(2026, 3, 2);
};

TEST_F(PurchaseOrderFillTest, EveryPlaceholderFilled) {
    const std::string doc = fill();
    const std::string expected[] = {
        "Date: " + today.shortDate() + "\\par",
        "To: Ink & Co\\par",
        "1 Press Row\\par",
        "Unit 5\\par",
        "Springfield, IL 62701\\par",
        "Vendor # 42\\par",
        "Phone 555-0100\\par",
        "Fax 555-0199\\par",
        "PO 1234\\par",
        "Due " + today.addDays(4).shortDate() + "\\par",
        "Qty 2500\\par",
        "Desc Spring flyer\\par",
        "Price \\par",
        "Line2 Two sided, trimmed\\par",
        "Size 8.50 x 11.00\\par",
        "Paper 80# Gloss Text\\par",
        "Sheets supplied as 500 size 12.50 x 19.00\\par",
        "Ink 4/4\\par",
        "Fold Letter fold\\par",
        "A Rush please\\par",
        "Total $1234.50\\par",
    };
    // Each expected text ends in \par, so the value has to end there too. Price is expected blank
    // although the job has a charge; that amount shows up in the total.
    for (const std::string& line : expected) EXPECT_NE(doc.find(line), std::string::npos) << line << "\n" << doc;
    EXPECT_EQ(doc.find('['), std::string::npos) << doc;
    // The comment lines without text are gone with their paragraph mark.
    for (const char* gone : {"B \\par", "C \\par", "D \\par", "E \\par"})
        EXPECT_EQ(doc.find(gone), std::string::npos) << gone;
}

TEST_F(PurchaseOrderFillTest, MissingValuesRemoveTheirLines) {
    vendor.set_addressLine2(1, "");
    vendor.set_fax(1, "");
    // Three characters are too few for Line2: neither the text nor an empty Line2 paragraph is
    // expected.
    app.grec.set_paperDesc(0, "abc");
    app.grec.set_pressSheets(1, 0);
    // A quantity or turn time of zero prints as blank but keeps its label and paragraph mark,
    // unlike the fields above, which lose the mark as well.
    app.grec.set_quantity(1, 0);
    app.std.set_turnTime(0);
    // Unit mode 2 prints the size without decimals, 210 x 297, where mode 0 prints 8.50 x 11.00.
    app.unitMode = 2;
    app.grec.set_finishedWidth(210);
    app.grec.set_finishedLength(297);
    const std::string doc = fill();
    EXPECT_EQ(doc.find("Unit 5"), std::string::npos);
    // The second address goes with its \par, but the template's newline after it stays, hence two
    // newlines in a row.
    EXPECT_NE(doc.find("1 Press Row\\par\n\nSpringfield"), std::string::npos) << doc;
    EXPECT_EQ(doc.find("Fax"), std::string::npos) << "the label goes with an empty fax";
    EXPECT_EQ(doc.find("Line2 \\par"), std::string::npos);
    EXPECT_EQ(doc.find("abc"), std::string::npos);
    EXPECT_EQ(doc.find("Sheets \\par"), std::string::npos);
    EXPECT_EQ(doc.find("supplied"), std::string::npos);
    EXPECT_NE(doc.find("Qty \\par"), std::string::npos);
    EXPECT_NE(doc.find("Due \\par"), std::string::npos);
    EXPECT_NE(doc.find("Size 210 x 297\\par"), std::string::npos) << doc;
}

TEST_F(PurchaseOrderFillTest, HostileVendorNameIsPlainText) {
    // Each part of this name means something to one of the steps: $1 to a regular-expression
    // replacement, braces and backslashes to RTF, [ponum x] to the template. A brace or backslash
    // gains a backslash in front, so {\b becomes \{\\b.
    vendor.set_company(1, "$1 {\\b Bold} \\par [ponum x]");
    const std::string doc = fill();
    // Escaped for RTF, never taken as a replacement reference or as a
    // placeholder of its own.
    EXPECT_NE(doc.find("To: $1 \\{\\\\b Bold\\} \\\\par [ponum x]\\par"), std::string::npos) << doc;
    // The template's own placeholder must still get the number although the name carries the same
    // text.
    EXPECT_NE(doc.find("PO 1234\\par"), std::string::npos);
}

} // namespace
} // namespace kbtest
