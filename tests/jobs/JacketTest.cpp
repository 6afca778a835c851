// The job jackets drawn on a recorded page: the standalone jacket's frame,
// customer block and sections, the form-style jacket's grid over the form,
// the shared prepared texts (sizes, sell prices, leaders, proofs, plates),
// true sheet counts, long jackets continued on a further page, and odd
// records that print an empty item instead of failing.

#include "support/AppTestFixture.h"
#include "customers/CustomerTestSupport.h"

#include "engine/EngineOutputs.h"
#include "jobs/JacketForm.h"
#include "jobs/JacketStandalone.h"
#include "platform/runtime/Currency.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace kbtest {
namespace {

using kb::headless::DrawOp;
using kb::headless::PrintedPage;

// Draws job jackets on a recorded page and checks the text, position, font and size of the drawing
// operations. SetUp fills one offset job and its customer with figures that work out by hand; each
// test changes a few fields and draws again through stand, standLF, form or formLF. These four go
// through draw, which prints to the recording backend and returns the pages. Drawing reads the
// job, the standards and the font settings from app at that moment, so a change takes effect only
// with the next draw. It also writes to app, for instance the current quantity.
class JacketTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        kb::ncompanyRec c = makeCustomer({1234, "Acme Press", "Springfield", "Wile"});
        c.set_addressLine1(0, "1 Main St");
        c.set_phone(0, "555-0100");
        c.set_fax(0, "555-0101");
        c.set_st(0, "IL");
        c.set_zip(0, "62701");
        c.set_instructions1("Deliver to back door");
        app.custdata = c;
        kb::njobRec& g = app.grec;
        g.set_jobType("O");
        g.set_jobNumber(4711);
        g.set_customerNumber(1234);
        g.set_companyName("Acme Press");
        g.set_description("Letterhead");
        g.set_quantity(1, 500);
        // Parts are held in tenths: 10 is one part and prints no factor, while 25 prints as "x
        // 2.5".
        g.set_parts(10);
        g.set_numPapers(1);
        g.set_numberUp(1, 2);
        g.set_pressGripper(1, 12.5);
        g.set_pressLength(1, 19);
        g.set_parentWidth(1, 25);
        g.set_parentLength(1, 38);
        g.set_numberOut(1, 4);
        // Four out straight follows from the sizes: 25 / 12.5 = 2 across and 38 / 19 = 2 along.
        g.set_outStraight(1, 4);
        g.set_outTurned(1, 2);
        // One sheet more than a multiple of 4, so that the parent sheet count has to round up:
        // 1001 / 4 = 250.25 gives 251.
        g.set_pressSheets(1, 1001);
        g.set_finishedWidth(8.5f);
        g.set_finishedLength(11);
        g.set_paperDesc(1, "70# Offset");
        g.set_paperSupplier(1, "ABC");
        g.set_price(1, kb::Currency::fromCents(12345));
        for (int i = 1; i <= 12; ++i) {
            // This is a copy of the charge, so a change reaches the job only through
            // set_aaCharges.
            kb::aaMiscrec aa = g.aaCharges(i);
            aa.set_desc(" ");
            g.set_aaCharges(i, aa);
        }
        app.std.set_showSellPrice(1);
        app.std.set_jobTicketStyle(0);
        app.unitMode = 0;
        app.propFontReg = "Helvetica";
        app.propFontBold = "Helvetica Bold";
        // With this flag the regular font is drawn with the bold attribute; without it the jacket
        // switches to propFontBold.
        app.okToBoldPropFont = true;
        app.MonoOkToBold = true;
    }

    // Draws one jacket on a fresh recorded page; the pages it gave.
    const std::vector<PrintedPage>& draw(const std::function<void(kb::ui::Graphics&)>& jacket) {
        {
            // The Graphics has to be gone before the pages are read, hence the inner scope.
            std::unique_ptr<kb::ui::Graphics> g = kb::ui::OpenPrinter(nullptr);
            jacket(*g);
        }
        return backend.printJobs.back().pages;
    }
    const PrintedPage& stand() {
        // Gives the first page only; a test of a jacket that runs on to further pages has to call
        // draw itself.
        return draw([&](kb::ui::Graphics& g) { kb::jacket::standjacket(app, g); }).front();
    }
    const PrintedPage& standLF() {
        return draw([&](kb::ui::Graphics& g) { kb::jacket::standLFjacket(app, g); }).front();
    }
    const PrintedPage& form() {
        // The form-style jackets get the customer as an argument, while the standalone ones take
        // it from app.
        return draw([&](kb::ui::Graphics& g) { kb::jacket::printjacket(app, g, app.custdata); }).front();
    }
    const PrintedPage& formLF() {
        return draw([&](kb::ui::Graphics& g) { kb::jacket::printLFjacket(app, g, app.custdata); }).front();
    }

    static const DrawOp& find(const PrintedPage& p, const std::string& s) {
        // Matches a part of a drawn text as well, so "Springfield" finds the whole city line. Use
        // exact where the rest of the text matters.
        const DrawOp* op = p.findText(s);
        if (!op) {
            ADD_FAILURE() << "not drawn: " << s << "\n" << p.text();
            // Static because a reference to it is returned. The failure is already recorded, and
            // the caller can go on comparing without a crash.
            static DrawOp none;
            return none;
        }
        return *op;
    }
    static bool has(const PrintedPage& p, const std::string& s) { return p.findText(s) != nullptr; }
    // The text drawn exactly so (whole op), or null.
    static const DrawOp* exact(const PrintedPage& p, const std::string& s) {
        for (const DrawOp& op : p.ops)
            if (op.kind == DrawOp::Text && op.text == s) return &op;
        return nullptr;
    }
};

TEST_F(JacketTest, StandaloneFrameHeadingQuantityAndCustomerBlock) {
    const PrintedPage& p = stand();
    const DrawOp& company = find(p, "Acme Press");
    EXPECT_EQ(company.x, 14);
    EXPECT_EQ(company.y, 25);
    EXPECT_EQ(company.size, 20);
    EXPECT_TRUE(company.bold);
    EXPECT_EQ(find(p, "4711").x, 450);
    const DrawOp* qty = exact(p, "500  Letterhead");
    // Asserted, not expected, because the pointer is dereferenced on the next lines.
    ASSERT_NE(qty, nullptr);
    EXPECT_EQ(qty->y, 72);
    EXPECT_EQ(qty->size, 14);
    EXPECT_EQ(find(p, "Wile").y, 96);
    EXPECT_EQ(find(p, "Salesmaker # 0").x, 254);
    EXPECT_EQ(find(p, "Due Date: ").x, 440);
    EXPECT_EQ(find(p, "Phone: 555-0100").y, 108);
    // Address line 2 empty: the city line moves up.
    const DrawOp& city = find(p, "Springfield IL 62701");
    EXPECT_EQ(city.y, 120);
    EXPECT_EQ(find(p, "Fax: 555-0101").y, 120);
    EXPECT_EQ(find(p, "Customer # 1234").y, 132);
    // The first banner on grid line 7 with top 64.
    const DrawOp& banner = find(p, " ------------------------------------------ PRE-PRESS");
    EXPECT_EQ(banner.y, 148);
    EXPECT_EQ(banner.size, 14);
    // Drawing the jacket sets the current quantity; SetUp does not.
    EXPECT_EQ(app.curQty, 500);
    EXPECT_EQ(find(p, "Delivery....").font, "Courier");
    // A shop whose regular font may not be made bold uses its bold font.
    app.okToBoldPropFont = false;
    const DrawOp& bold = find(stand(), "Acme Press");
    EXPECT_EQ(bold.font, "Helvetica Bold");
    EXPECT_FALSE(bold.bold);
}

TEST_F(JacketTest, QuantityLineAndAddressLineTwo) {
    app.grec.set_parts(25);
    // Three characters still count as an empty second address line and four do not. The fourth one
    // moves the city line from 120 to 132 and the banner from 148 to 160.
    app.custdata.set_addressLine2(0, "Ste");
    const PrintedPage& a = stand();
    EXPECT_NE(exact(a, "500 x 2.5  Letterhead"), nullptr);
    EXPECT_FALSE(has(a, "Ste"));
    EXPECT_EQ(find(a, "Springfield").y, 120);
    app.custdata.set_addressLine2(0, "Ste4");
    const PrintedPage& b = stand();
    EXPECT_EQ(find(b, "Ste4").y, 120);
    EXPECT_EQ(find(b, "Springfield").y, 132);
    EXPECT_EQ(find(b, " ------------------------------------------ PRE-PRESS").y, 160);
}

TEST_F(JacketTest, SellPricesShownOrBlanked) {
    app.grec.set_designCharge(kb::Currency::fromCents(5000));
    const PrintedPage& shown = stand();
    // Compared as a whole text, so that the amount is not found inside a longer one.
    EXPECT_NE(exact(shown, "$50.00"), nullptr);
    EXPECT_NE(exact(shown, "$123.45"), nullptr);
    EXPECT_TRUE(has(shown, "Grand Total .................."));
    app.std.set_showSellPrice(0);
    const PrintedPage& hidden = stand();
    EXPECT_EQ(exact(hidden, "$50.00"), nullptr);
    EXPECT_FALSE(has(hidden, "Grand Total"));
    EXPECT_FALSE(has(hidden, "------------\n"));
    // With prices hidden the label and its dots stay, condensed into a width of 270; only the
    // amount goes.
    const DrawOp& design = find(hidden, "Design/Layout ...............................");
    EXPECT_TRUE(design.condense);
    EXPECT_EQ(design.wrapWidth, 270);
    const DrawOp* blank = nullptr;
    // The amount is replaced by a single space in the price column, so look for an operation on
    // the label's own line.
    for (const DrawOp& op : hidden.ops)
        if (op.text == " " && op.y == design.y) blank = &op;
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->x, 450);
}

TEST_F(JacketTest, SizesFollowTheUnitMode) {
    for (int mode : {2, 15, 108}) {
        app.unitMode = mode;
        // These modes print whole numbers with halves rounded up: 12.5 gives 13 and 8.5 gives 9,
        // where rounding to even would give 12 and 8.
        EXPECT_TRUE(has(stand(), " Press sheet: 13 x 19    Finished: 9 x 11")) << mode;
    }
    app.unitMode = 0;
    EXPECT_TRUE(has(stand(), " Press sheet: 12.50 x 19.00    Finished: 8.50 x 11.00"));
}

TEST_F(JacketTest, ParentSheetCountsAreTrueCeilings) {
    struct Case { std::int32_t sheets; float out; const char* count; };
    // An exact division must not gain a sheet (1000 / 4 = 250), and the smallest remainder must
    // add one: 200001 / 200 = 1000.005 gives 1001.
    for (const Case& c : {Case{1000, 4, "250"}, Case{1001, 4, "251"}, Case{1000, 3, "334"}, Case{200001, 200, "1001"}}) {
        app.grec.set_pressSheets(1, c.sheets);
        app.grec.set_numberOut(1, c.out);
        // Kept equal to numberOut so that the job remains a straight cut whatever the count.
        app.grec.set_outStraight(1, c.out);
        EXPECT_TRUE(has(stand(), std::string(" You need ") + c.count + " sheets of 25.00  x 38.00 70# Offset ABC"))
            << c.sheets << "/" << c.out;
        EXPECT_TRUE(has(form(), std::string(" You need ") + c.count + " sheets of ")) << c.sheets << "/" << c.out;
    }
}

TEST_F(JacketTest, CuttingLineByLayout) {
    const PrintedPage& straight = stand();
    // The count out is compared with the two layouts. 4 equals outStraight, so the press width
    // 12.50 is taken from the parent width.
    EXPECT_NE(exact(straight, " Take the 12.50 out of the 25.00"), nullptr);
    EXPECT_EQ(find(straight, "Get 4 press sheet(s) out of each 25.00 x 38.00").x, 284);
    // 2 equals outTurned, so the sheet lies turned and its 19.00 side is taken from the parent
    // width.
    app.grec.set_numberOut(1, 2);
    EXPECT_NE(exact(stand(), " Take the 19.00 out of the 25.00"), nullptr);
    // 3 matches neither layout, which the jacket reports as a forced cut.
    app.grec.set_numberOut(1, 3);
    EXPECT_TRUE(has(stand(), " Special paper cut has been forced; check special instructions"));
}

TEST_F(JacketTest, ProofLines) {
    kb::njobRec& g = app.grec;
    app.proofNames[1] = "Laser";
    app.proofNames[6] = "Colour match";
    g.set_proofQty(0, 2);
    // The kind selects the entry of proofNames, here 1 for "Laser"; size 3 prints as "Legal size".
    g.set_proofKind(0, 1);
    g.set_proofSize(0, 3);
    EXPECT_NE(exact(stand(), " Make 2 Legal size Laser for customer approval"), nullptr);
    g.set_proofQty(1, 1);
    g.set_proofKind(1, 6);
    g.set_proofSize(1, 1);
    // The second proof is appended to the same line, which then ends in a full stop.
    EXPECT_NE(exact(stand(), " Make 2 Legal size Laser for customer approval and 1 Colour match for customer approval."),
              nullptr);
    g.set_jobType("D");
    // Without a first proof the line still begins with " and", and for this job type the second
    // one is called a piece/set instead of by its proof name.
    g.set_proofQty(0, 0);
    EXPECT_NE(exact(stand(), " and 1 additional piece/set for customer approval."), nullptr);
    EXPECT_NE(exact(form(), " and 1 additional piece/set for customer approval."), nullptr);
}

TEST_F(JacketTest, PlatesRowWithAndWithoutRerun) {
    kb::njobRec& g = app.grec;
    // Times are decimal hours printed as hours and minutes: 0.75 is :45 and 1.5 is 1:30. A time
    // left unset prints as :00.
    app.time.set_negs(0.75);
    app.time.set_plates(1.5);
    g.set_metalPlates(1, 4);
    g.set_directPlates(1, 2);
    const PrintedPage& p = stand();
    EXPECT_EQ(find(p, " Burn 4 metal plates and 2 direct plates.").x, 14);
    EXPECT_EQ(find(p, "   Negs>  :45").x, 204);
    EXPECT_EQ(find(p, "   Strip>  :00").x, 284);
    EXPECT_EQ(find(p, "   Plate> 1:30").x, 364);
    const PrintedPage& f = form();
    EXPECT_EQ(find(f, " Burn 4 metal plates").x, 6);
    EXPECT_EQ(find(f, "   Negs> ").x, 186);
    EXPECT_EQ(find(f, "   Plate> ").x, 346);
    // A rerun puts its note where the negatives time stood and drops that time; the plate time
    // moves from 364 to 354.
    g.set_rerun(1);
    const PrintedPage& r = stand();
    EXPECT_EQ(find(r, " Rerun - reuse old flats !!").x, 204);
    EXPECT_EQ(find(r, "   Plate> ").x, 354);
    EXPECT_FALSE(has(r, "Negs>"));
    // A rerun without plates leaves an empty line; without rerun no line.
    g.set_metalPlates(1, 0);
    g.set_directPlates(1, 0);
    // Only the height is kept, because the same banner is measured again on a second drawing.
    const double rerunBindery = find(stand(), " -------------------------------------------- BINDERY").y;
    g.set_rerun(0);
    const double plainBindery = find(stand(), " -------------------------------------------- BINDERY").y;
    EXPECT_EQ(rerunBindery - plainBindery, 12);
}

TEST_F(JacketTest, NumberingPresetOf5000IsClearedAndPrintsNoLine) {
    kb::njobRec& g = app.grec;
    // Preset numbers count from 1 and the settings from 0, so preset 3 is governed by entry 2.
    g.set_miscLinePreset(0, 3);
    g.set_startingNumber(1500);
    app.extraStds.set_miscAskStartNum(2, 5000);
    EXPECT_FALSE(has(stand(), "Number starting with"));
    // The drawing itself clears the setting, so it has to be set again before the line can be
    // printed.
    EXPECT_EQ(app.extraStds.miscAskStartNum(2), 0);
    app.extraStds.set_miscAskStartNum(2, 1);
    EXPECT_TRUE(has(stand(), " Number starting with 1500"));
    EXPECT_TRUE(has(form(), " Number starting with 1500"));
}

TEST_F(JacketTest, BookletOriginalsGrid) {
    kb::njobRec& g = app.grec;
    g.set_jobType("X");
    // The second paper is there to be measured against: its Use line shows how many lines the
    // first paper's items took.
    g.set_numPapers(2);
    struct Case { std::array<std::int32_t, 5> counts; std::vector<std::pair<const char*, double>> at; int nextLine; };
    // Per case: the items' x and line (relative to the paper's Use line), and
    // where the next paper's " Use " line stands.
    const Case cases[] = {
        {{5, 0, 0, 0, 0}, {{"Color 1 sided", 14}}, 2},
        {{5, 6, 0, 0, 0}, {{"Color 1 sided", 14}, {"Color 2 sided", 254}}, 3},
        {{5, 6, 7, 8, 9}, {{"Color 1 sided", 14}, {"Color 2 sided", 254}, {"B/W one", 14}, {"B/W two", 254}, {"Blank Inserts: 500 each of 9 orig. ", 14}}, 4},
        {{0, 6, 0, 0, 9}, {{"Color 2 sided", 14}, {"Blank Inserts", 254}}, 2},
        {{0, 0, 0, 0, 0}, {}, 2},
    };
    for (const Case& c : cases) {
        // All five counts are set in each case, so nothing remains from the case before.
        g.set_color1sOriginals(1, c.counts[0]);
        g.set_color2sOriginals(1, c.counts[1]);
        g.set_bw1sOriginals(1, c.counts[2]);
        g.set_bw2sOriginals(1, c.counts[3]);
        g.set_blankPages(1, c.counts[4]);
        const PrintedPage& p = stand();
        std::vector<const DrawOp*> uses;
        for (const DrawOp& op : p.ops)
            if (op.text.rfind(" Use ", 0) == 0) uses.push_back(&op);
        ASSERT_EQ(uses.size(), 2u);
        // Items with a zero count leave no gap. The others fill the columns at 14 and 254 in turn,
        // so two-sided colour stands at 254 after one-sided colour but at 14 without it.
        for (const auto& [text, x] : c.at) EXPECT_EQ(find(p, text).x, x) << text;
        EXPECT_EQ(uses[1]->y - uses[0]->y, 12 * c.nextLine) << c.counts[0] << c.counts[1] << c.counts[4];
    }
}

TEST_F(JacketTest, BookletOfFourPapersPrintsAtNinePoints) {
    kb::njobRec& g = app.grec;
    g.set_jobType("X");
    g.set_numPapers(3);
    EXPECT_EQ(find(stand(), "Delivery....").size, 10);
    // The fourth paper brings the text down from 10 to 9 points, while the banners keep their 14.
    g.set_numPapers(4);
    const PrintedPage& p = stand();
    EXPECT_EQ(find(p, "Delivery....").size, 9);
    EXPECT_EQ(find(p, " -------------------------------------------- BINDERY").size, 14);
}

TEST_F(JacketTest, LongBookletContinuesOnASecondPageUnderTheHeading) {
    kb::njobRec& g = app.grec;
    g.set_jobType("X");
    g.set_numPapers(6);
    for (int i = 1; i <= 6; ++i) {
        g.set_color1sOriginals(i, 4);
        g.set_color2sOriginals(i, 4);
        g.set_bw1sOriginals(i, 4);
        g.set_bw2sOriginals(i, 4);
        g.set_blankPages(i, 4);
        // SetUp gives these figures for paper 1 only; papers 2 to 6 need their own, as a zero
        // count out prints an empty sheet count.
        g.set_numberOut(i, 1);
        g.set_outStraight(i, 1);
    }
    const auto& pages = draw([&](kb::ui::Graphics& gr) { kb::jacket::standjacket(app, gr); });
    ASSERT_EQ(pages.size(), 2u);
    // Nothing on the first page may lie below 720; what would go further down belongs on the
    // second page.
    for (const DrawOp& op : pages[0].ops) EXPECT_LE(op.y, 720) << op.text;
    // The heading is drawn again at its usual place, so a loose second page can still be matched
    // to its job.
    EXPECT_EQ(find(pages[1], "Acme Press").y, 25);
    EXPECT_EQ(find(pages[1], "4711").x, 450);
    EXPECT_TRUE(has(pages[1], "Grand Total"));
    EXPECT_TRUE(has(pages[1], " Deliver to back door"));
}

TEST_F(JacketTest, RollLengthAndLargeFormatSheetCounts) {
    kb::njobRec& g = app.grec;
    g.set_jobType("L");
    g.data()[1063] = 2;  // any non-zero byte is roll media
    g.set_pressGripper(1, 54);
    app.lengthUnits = "feet";
    app.sizeUnits = "inches";
    // On roll media the press sheet field holds tenths of the length unit: 1234 prints as 123.4
    // feet.
    g.set_pressSheets(1, 1234);
    EXPECT_TRUE(has(standLF(), " You need 123.4 linear feet of 54  inches wide 70# Offset ABC"));
    g.set_pressSheets(1, 125);
    EXPECT_TRUE(has(formLF(), " You need 12.5 linear feet of 54  inches wide"));
    g.data()[1063] = 0;
    // Back on sheets, the run is divided by the number up and rounded up: 1201 / 12 = 100.08 gives
    // 101.
    g.set_pressSheets(1, 1201);
    g.set_numberUp(1, 12);
    EXPECT_TRUE(has(standLF(), " Run 101 70# Offset sheets size "));
    EXPECT_TRUE(has(formLF(), " Run 101 70# Offset sheets size "));
}

TEST_F(JacketTest, LargeFormatSheetCutIsOneInstructionOnTheFormTicket) {
    kb::njobRec& g = app.grec;
    g.set_jobType("L");
    g.set_pressGripper(1, 24);
    g.set_pressLength(1, 36);
    g.set_finishedWidth(5);
    g.set_finishedLength(7);
    // The job names press 1 so that the gripper margin set for that press below would come into
    // play if the cut used it.
    g.set_press(1, 1);
    app.dig.set_gripMargin(1, 500);  // a 1-inch press gripper must not reach a large-format cut
    const PrintedPage& p = formLF();
    std::vector<std::string> cuts;
    for (const DrawOp& op : p.ops)
        if (op.text.rfind(" Cut the ", 0) == 0) cuts.push_back(op.text);
    // The form ticket draws the cutting instruction in two places, and both have to give the same
    // cut.
    ASSERT_EQ(cuts.size(), 2u) << p.text();
    EXPECT_EQ(cuts[0], cuts[1]);
}

TEST_F(JacketTest, ChargesWithHiddenPrices) {
    kb::njobRec& g = app.grec;
    kb::aaMiscrec aa = g.aaCharges(3);
    aa.set_desc("Text edits");
    // Quantities are held in hundredths, so 150 prints as 1.5; an amount of 12500 prints as
    // $25.00, which is 12500 / 500.
    aa.set_qty100(150);
    aa.set_amount16x500(12500);
    g.set_aaCharges(3, aa);
    kb::aaMiscrec small = g.aaCharges(4);
    // A three-letter description without quantity or amount gives no charge line.
    small.set_desc("abc");
    g.set_aaCharges(4, small);
    const PrintedPage& shown = form();
    const DrawOp& line = find(shown, "1.5 Text edits ");
    EXPECT_EQ(line.x, 470);
    EXPECT_EQ(line.y, 351);
    EXPECT_EQ(line.size, 7);
    EXPECT_NE(exact(shown, "$25.00"), nullptr);
    EXPECT_FALSE(has(shown, "abc "));
    app.std.set_showSellPrice(0);
    const PrintedPage& hidden = form();
    // Hiding prices takes away the amount only; the shop still sees what was charged for.
    EXPECT_TRUE(has(hidden, "1.5 Text edits "));
    EXPECT_EQ(exact(hidden, "$25.00"), nullptr);
    EXPECT_FALSE(has(hidden, "Grand Total"));
    EXPECT_TRUE(has(hidden, "Customer #1234  Ph: 555-0100  Salesmaker # 0"));
}

TEST_F(JacketTest, FormStyleHeaderGridAndHeadings) {
    // For this job type the press section is headed DIGITAL PRINTING, and the PRESSWORK heading
    // must be gone.
    app.grec.set_jobType("D");
    const PrintedPage& p = form();
    const DrawOp& number = find(p, "4711");
    EXPECT_EQ(number.x, 660);
    EXPECT_EQ(number.y, 15);
    EXPECT_EQ(number.size, 20);
    EXPECT_EQ(find(p, " Pressheet size: 12.50 x 19.00").y, 347);
    EXPECT_EQ(find(p, " Get 4 press sheet(s) out of each 25.00 x 38.00").x, 200);
    EXPECT_EQ(find(p, " You need 251 sheets").y, 369);
    const DrawOp& heading = find(p, "- PRE-PRESS -");
    EXPECT_EQ(heading.y, 380);
    EXPECT_TRUE(heading.condense);
    EXPECT_EQ(heading.wrapWidth, 468);
    EXPECT_TRUE(has(p, "DIGITAL PRINTING"));
    EXPECT_FALSE(has(p, "PRESSWORK"));
}

TEST_F(JacketTest, FormPictureLiesUnderTheTexts) {
    const std::filesystem::path folder = backend.resFolder;
    // The folder may not exist yet. The file needs no real image, since the test looks only at the
    // recorded source name and position.
    std::filesystem::create_directories(folder);
    { std::ofstream(folder / "jjform.tif") << "II*"; }
    const PrintedPage& p = form();
    ASSERT_FALSE(p.ops.empty());
    // The picture has to be the first operation, because anything drawn before it would be covered
    // by the form.
    EXPECT_EQ(p.ops.front().kind, DrawOp::Picture);
    EXPECT_EQ(p.ops.front().x, 0);
    EXPECT_EQ(p.ops.front().y, 0);
    EXPECT_NE(p.ops.front().pictureSource.find("jjform.tif"), std::string::npos);
}

TEST_F(JacketTest, OddRecordsPrintEmptyItems) {
    kb::njobRec& g = app.grec;
    // Zero out would be a division by zero; the count is left empty, which is why two spaces
    // follow "need" in the expected text.
    g.set_numberOut(1, 0);
    g.set_outStraight(1, 0);
    g.set_proofQty(0, 1);
    g.set_proofSize(0, 9);
    g.set_proofKind(0, 1);
    g.set_press(1, 40);
    EXPECT_TRUE(has(stand(), " You need  sheets of 25.00"));
    EXPECT_TRUE(has(form(), " You need  sheets of 25.00"));
    g.set_jobType("X");
    g.set_staple(0);
    // With these values the test asks only that the drawing gets as far as the booklet heading.
    g.set_numPapers(9);
    EXPECT_TRUE(has(stand(), "DIGITAL BOOKLET"));
    g.set_jobType("L");
    // The number up divides the run on a large-format sheet job, so a zero leaves the count after
    // "Run" empty on both jackets.
    g.set_numberUp(1, 0);
    g.set_printer(30);
    EXPECT_TRUE(has(standLF(), " Run  70# Offset sheets size "));
    EXPECT_TRUE(has(formLF(), " Run  70# Offset sheets size "));
}

} // namespace
} // namespace kbtest
