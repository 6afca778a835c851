// The combined quote's letter from a fixture template: the placeholders,
// the dropped lines of absent parts, the two price layouts, the price
// pattern and the currency symbol, the turnaround from the parts' own press
// hours, a hostile record text, and a missing template.

#include "support/AppTestFixture.h"
#include "customers/CustomerTestSupport.h"

#include "quoting/documents/CombinedQuoteLetter.h"
#include "quoting/documents/WrittenQuote.h"
#include "records/store/jobs/JobStore.h"

#include <fstream>

namespace kbtest {
namespace {

namespace fs = std::filesystem;
using kb::Currency;

// Each placeholder for a further part stands alone on its line, so the whole line can be dropped
// when the part is absent. The lines for part A carry a label, which lets the tests find them by
// their start. The price lines hold two placeholders each and stay in place with blanks.
const char* const kTemplate =
    "{\\rtf1\\mac\n"
    "To [company name]\\par\n"
    "Job: [descriptionA here]\\par\n"
    "[descriptionB here]\\par\n"
    "[descriptionC here]\\par\n"
    "Size: [sizeA here]\\par\n"
    "[sizeB here]\\par\n"
    "[sizeC here]\\par\n"
    "Paper: [paperA here]\\par\n"
    "[paperB here]\\par\n"
    "[paperC here]\\par\n"
    "Ink: [ink-sidesA here]\\par\n"
    "[ink-sidesB here]\\par\n"
    "[ink-sidesC here]\\par\n"
    "Fold: [foldA here]\\par\n"
    "[foldB here]\\par\n"
    "[foldC here]\\par\n"
    "Furnished: [furnished here]\\par\n"
    "Specs: [other specsA here]\\par\n"
    "[other specsB here]\\par\n"
    "Proof: [proofA here]\\par\n"
    "[proofB here]\\par\n"
    "Delivery: [delivery here]\\par\n"
    "Time: [turnaroundA here] [turnaroundB here]\\par\n"
    "A1=[priceA1 here]|B1=[priceB1 here]\\par\n"
    "A2=[priceA2 here]|B2=[priceB2 here]\\par\n"
    "A3=[priceA3 here]|B3=[priceB3 here]\\par\n"
    "A4=[priceA4 here]|B4=[priceB4 here]\\par\n"
    "C=[pricesC here]\\par\n"
    "Fax: [fax here]\\par\n"
    "Ref [quote number here]\\par\n"
    "}";

// Fills the letter from two stored parts and a combined record that is itself never stored, only
// handed over or made current. Tests change that record or add parts before calling fill().
class CombinedQuoteLetterTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        // Five days is the least turnaround; the press hours of the parts can only lengthen it.
        app.std.set_turnTime(5);
        app.mitem(20, 1) = " only";
        // The parts name their proof by its place in this list: proof kind 4 is this text.
        app.mitem(8, 4) = "color proof";
        app.custdata.set_fax(0, "555-0101");
        app.custdata.set_email(0, "ann@example.com");
        app.currencySymbol = "$";
        app.currencyLeads = true;
        // Part 1: 1000 (500, 1000, 2000, 5000), a price for every slot.
        part(100, "O", "Catalogue cover", 1000, {500, 1000, 2000, 5000}, {1000, 200, 300, 400, 500, 600});
        part(101, "O", "Catalogue text", 1000, {500, 1000, 2000, 5000}, {50, 2, 3, 4, 5, 6});
        combined.set_jobType("C");
        combined.set_jobNumber(2001);
        combined.set_combinedJobNums(0, 100);
        combined.set_combinedJobNums(1, 101);
        combined.set_bindingChoice(1);
        // The stored total, 1000 + 50 for quantity 1. The one-quantity layout prints this amount.
        combined.set_price(1, Currency::fromCents(105000));
    }

    // Stores a part; prices by index 1..6 (price 1 is quantity 1's).
    kb::njobRec part(std::int32_t n, const char* type, const char* description, std::int32_t q1,
                     std::array<std::int32_t, 4> others, std::array<double, 6> prices) {
        kb::njobRec g;
        g.set_jobType(type);
        g.set_jobNumber(n);
        g.set_companyName("Acme Press");
        g.set_description(description);
        g.set_quantity(1, q1);
        for (int k = 0; k < 4; ++k) g.set_quantity(k + 2, others[k]);
        for (int k = 0; k < 6; ++k) g.set_price(k + 1, Currency::fromDouble(prices[k]));
        g.set_finishedWidth(8.5f);
        g.set_finishedLength(11.0f);
        g.set_paperDesc(1, std::string(description) + " paper");
        g.set_inkSides(1, "4/4");
        g.set_parallelFolds(1, 2);
        g.set_proofKind(0, 4);
        // Kind 1 means no proof, so a line for a second proof is dropped.
        g.set_proofKind(1, 1);
        std::int32_t asNew = 0;
        EXPECT_TRUE(kb::JobStore::save(g, n, false, kb::JobStore::kQuotes, asNew));
        return g;
    }

    // The date is fixed so that the letter does not depend on the day of the run. Filling also
    // changes app, as it loads the parts into the current record.
    std::string fill(std::optional<bool> oneQty = false, const std::string& tmpl = kTemplate) {
        return kb::fillCombinedQuoteTemplate(tmpl, app, combined, oneQty, "12/01/2026");
    }

    static std::string line(const std::string& letter, const std::string& start) {
        const std::size_t at = letter.find(start);
        if (at == std::string::npos) return "<none>";
        return letter.substr(at, letter.find("\\par", at) - at);
    }

    kb::njobRec combined;
};

TEST_F(CombinedQuoteLetterTest, SeveralQuantitiesWithoutBindingAndTheDroppedLines) {
    const std::string l = fill();
    EXPECT_EQ(line(l, "To "), "To Acme Press");
    EXPECT_EQ(line(l, "Job: "), "Job: Catalogue cover") << "no own description: part 1's";
    // The leading line break proves that the text stands alone on its line, without a label.
    EXPECT_NE(l.find("\nCatalogue text\\par"), std::string::npos) << "descriptionB";
    EXPECT_EQ(l.find("[descriptionC"), std::string::npos) << "an absent part's line is dropped";
    EXPECT_EQ(line(l, "Size: "), "Size: 1) 8.50 x 11.00");
    EXPECT_NE(l.find("2) 8.50 x 11.00\\par"), std::string::npos);
    EXPECT_EQ(line(l, "Paper: "), "Paper: 1) Catalogue cover paper");
    EXPECT_EQ(line(l, "Ink: "), "Ink: 1)  4/4");
    EXPECT_EQ(line(l, "Fold: "), "Fold: 1)  2 parallel folds down to #10");
    EXPECT_EQ(l.find("[foldC"), std::string::npos);
    EXPECT_EQ(line(l, "Proof: "), "Proof: color proof");
    EXPECT_EQ(l.find("[proofB"), std::string::npos) << "no second proof";
    EXPECT_EQ(line(l, "Delivery: "), "Delivery: customer to pickup");
    EXPECT_EQ(line(l, "Fax: "), "Fax: 555-0101, email: ann@example.com");

    // 500 (slot 1), 1000 (slot 6's price), 1000, 2000 (slot 5's), 2000, 5000.
    EXPECT_EQ(line(l, "A1="), "A1=500 ea. combined total $202|B1=1000 ea. combined total $1050");
    // A quantity that appears twice is printed once and its first place left blank: 1000 empties
    // A2, and 2000 empties A3. The 2000 that remains uses slot 5, 600 + 6 = 606, and not slot 3's
    // 400 + 4.
    EXPECT_EQ(line(l, "A2="), "A2=|B2=2000 ea. combined total $606");
    EXPECT_EQ(line(l, "A3="), "A3=|B3=5000 ea. combined total $505");
    EXPECT_EQ(line(l, "A4="), "A4=|B4=");
    // The single total belongs to the one-quantity layout and stays empty here.
    EXPECT_EQ(line(l, "C="), "C=");
    EXPECT_EQ(line(l, "Ref "), "Ref q2001 combined quote of q100, q101");
    EXPECT_EQ(app.grec.jobNumber(), 100) << "part 1 is the current record afterwards";
    // Filling leaves this action behind together with part 1, so a caller that needs the combined
    // record afterwards has to set it again.
    EXPECT_EQ(app.pendingAction, "BQUOTE");
}

TEST_F(CombinedQuoteLetterTest, QuantityOneLayoutCentsSymbolAfterAndBinding) {
    part(103, "D", "Digital insert", 750, {0, 0, 0, 0}, {12.5, 0, 0, 0, 0, 0});
    // Leaves a gap between the first and third part, to show that a part keeps its own place and
    // number when the one before it is absent.
    combined.set_combinedJobNums(1, 0);
    combined.set_combinedJobNums(2, 103);
    combined.set_bindingChoice(2);
    combined.set_bindingDesc("Saddle stitch");
    combined.set_description("Spring catalogue");
    // The backslash must not reach the letter, where it would start an RTF control word; the
    // symbol is printed as kr.
    app.currencySymbol = "k\\r";
    app.currencyLeads = false;
    // This binding price is not added to the printed total: the letter shows the stored 1050.00,
    // not 1000 + 12.50 + 40.
    app.combinePrices[6] = 40.0;
    const std::string l = fill(true);
    EXPECT_EQ(line(l, "Job: "), "Job: Spring catalogue");
    EXPECT_EQ(l.find("Catalogue text"), std::string::npos) << "own description: B to D dropped";
    EXPECT_EQ(line(l, "Size: "), "Size: 8.5 x 11") << "bound: part 1's size in plain numbers";
    EXPECT_EQ(l.find("[sizeC"), std::string::npos);
    // The binding's name takes the place of the folds of part 1.
    EXPECT_EQ(line(l, "Fold: "), "Fold: Saddle stitch");
    EXPECT_EQ(line(l, "A1="), "A1=job100 1000  Catalogue cover|B1=");
    EXPECT_EQ(line(l, "A2="), "A2=|B2=");
    // The third part prints in row 3 and row 2 stays blank, whereas the reference line simply
    // lists q103 after q100.
    EXPECT_EQ(line(l, "A3="), "A3=job103 750  Digital insert|B3=");
    EXPECT_EQ(line(l, "C="), "C=Combined Total 1050.00 kr") << "a D part: two decimals";
    EXPECT_EQ(line(l, "Ref "), "Ref q2001 combined quote of q100, q103");
    EXPECT_EQ(line(l, "Ink: "), "Ink: 1)  4/4");
    // The ink lines keep their part numbers even when the job is bound, unlike the size.
    EXPECT_NE(l.find("3)  4/4\\par"), std::string::npos);
}

TEST_F(CombinedQuoteLetterTest, TurnaroundFromPressHoursAndAHostileCompanyName) {
    // 13.9 press hours add two days to the shop's five, while 6.0 hours add none.
    EXPECT_EQ(kb::combinedTurnaroundDays(app, 13.9), 7);
    EXPECT_EQ(kb::combinedTurnaroundDays(app, 6.0), 5);
    EXPECT_EQ(kb::combinedTurnaroundDays(app, 0.0), 5);

    kb::njobRec hostile;
    ASSERT_TRUE(kb::JobStore::find(hostile, 100, kb::JobStore::kQuotes));
    // The name holds RTF's braces and backslash, a text that looks like a placeholder, and $1,
    // which a regex replacement would read as a group. All of it has to come out as plain text.
    hostile.set_companyName("Evil}{\\par [date] $1");
    std::int32_t asNew = 0;
    // The true stores the record over the existing entry for 100, where part() passes false for a
    // new one.
    ASSERT_TRUE(kb::JobStore::save(hostile, 100, true, kb::JobStore::kQuotes, asNew));
    const std::string l = fill();
    // find() is used because line() would stop at the \par inside the escaped name.
    EXPECT_NE(l.find("To Evil\\}\\{\\\\par [date] $1\\par"), std::string::npos) << "escaped, never filled again";
}

TEST_F(CombinedQuoteLetterTest, AMissingPartAddsNothingAndAMissingTemplateMakesNoDocument) {
    // Quote 999 is not on file. It brings up one message and its lines are dropped, but the
    // reference line still names it.
    combined.set_combinedJobNums(2, 999);
    backend.dialogs.expectMsgBox("Can't find that quote.");
    const std::string l = fill();
    EXPECT_EQ(l.find("[paperC"), std::string::npos);
    EXPECT_EQ(line(l, "Ref "), "Ref q2001 combined quote of q100, q101, q999");
    // The same totals as with two parts only.
    EXPECT_EQ(line(l, "A1="), "A1=500 ea. combined total $202|B1=1000 ea. combined total $1050");

    // fill() has left part 1 as the current record, and makeWrittenQuote works from the current
    // one, so the combined quote is put back.
    app.grec = combined;
    app.mitem(20, 4) = ".rtf";
    app.std.set_wpextension(".rtf");
    backend.dialogs.expectMsgBox("Can't find KBdata:KBtext:CombinedQuoteTemplate.rtf.");
    // No template was written in this test. The result has to be reported before anything is
    // created, so neither a letter file nor a launch of the word processor may follow.
    EXPECT_EQ(kb::makeWrittenQuote(app), kb::WrittenQuoteResult::TemplateMissing);
    EXPECT_FALSE(fs::exists(h.kbdata() / "KBtext" / "q2001.rtf"));
    EXPECT_TRUE(backend.launches.empty());
}

} // namespace
} // namespace kbtest
