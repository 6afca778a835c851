// The media window of a large-format job: its controls, the yield of a roll
// or a sheet and the sell price per area from the worked cases, the checks
// and bytes of OK, a medium taken from the standard list and tried on the
// job for its stock, Learn, and the ways out.

#include "LargeFormatTestSupport.h"
#include "support/ControlInventory.h"

#include "controls/CursorPushbutton.h"
#include "controls/MenuBar1.h"
#include "largeformat/LFmiscCharges.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"
#include "records/store/stock/LFMedia.h"

#include <cmath>
#include <fstream>

namespace kbtest {
namespace {

using kb::LFpaper;
using K = kb::ui::ControlKind;

// Fixture for the media window, built on the started application, standards and stored job of
// LargeFormatTest. A test calls rollJob, overrides the fields it is about in app.grec and then
// calls show, because the window takes its entries from the record when it is shown.
class LFpaperTest : public LargeFormatTest {
protected:
    // A roll job: a piece of w x l, quantity q, parts in tenths, on a roll.
    void rollJob(double roll, float w, float l, int q, int partsTenths = 10, double rollLength = 150) {
        // storedJob fills the whole job and the lines below overwrite part of it, so it has to
        // come first. It leaves a bleed count of 2, which bears on how many pieces fit; both
        // counts are set back to zero below so that a piece of 24 x 36 is laid out at just that
        // size.
        storedJob();
        kb::njobRec& g = app.grec;
        g.set_rollMedia(true);
        // The medium's width travels in pressGripper(1) and its length in pressLength(1). The
        // length of a roll counts in feet and that of a sheet in inches, so the default of 150
        // means a roll of 150 feet.
        g.set_pressGripper(1, roll);
        g.set_pressLength(1, rollLength);
        g.set_finishedWidth(w);
        g.set_finishedLength(l);
        g.set_quantity(1, q);
        g.set_parts(partsTenths);
        g.set_bleedsTB(1, 0);
        g.set_bleedsLR(1, 0);
        // With no forced cut and a count of 0 the window works out the layout itself. A test that
        // wants a count of its own sets specialCut and numberUp after this call.
        g.set_specialCut(1, false);
        g.set_numberUp(1, 0);
        g.set_bracket1Price(1, kb::toCurrency(180));
        kb::loadCustomerByNumber(app, 1234);
    }

    LFpaper& show() {
        kb::showLFpaper();
        return *media();
    }
};

// The window is taken from its instance function without a job being shown in it, so neither Roll
// nor Sheet is chosen and the list is still empty. The later tests go through show instead.
TEST_F(LFpaperTest, ControlsHeadingsAndKeyboardOrder) {
    LFpaper& w = kb::LFpaperInstance();
    EXPECT_EQ(w.title(), "Large Format Paper");
    EXPECT_EQ(w.width(), 800);
    EXPECT_EQ(w.height(), 550);
    EXPECT_FALSE(w.resizable());
    EXPECT_FALSE(w.rollBtn->value());
    EXPECT_FALSE(w.sheetBtn->value());
    ASSERT_EQ(w.sPapersList->columnCount(), 13);
    // The position in this array is the column number the other tests use in cell and clickCell: 2
    // is the width, 4 the description and 6 the word for roll or sheet.
    const char* headings[] = {"#", "Stock#", "Width", "Length", "Description", "Spl", "Rl/Sht",
                              "Cost", "Color", "B/W", "Gray", "Avail", "Order"};
    for (int c = 0; c < 13; ++c) EXPECT_EQ(w.sPapersList->heading(c), headings[c]);
    EXPECT_EQ(w.sPapersList->listCount(), 0);
    EXPECT_TRUE(w.SellSqFt->readOnly());
    EXPECT_EQ(w.Rectangle1->fillColor().value(), 0x5A832Bu);
    EXPECT_EQ(w.PaperAvailFld->textColor().value(), 0x150888u);
    // The two edge bars have to end on the window's border: Rectangle1 at 545 + 5 = 550, the
    // height, and Rectangle2 at 795 + 5 = 800, the width. A change of window size needs both
    // moved.
    expectInventory(w, {
        {"GroupBox1", K::GroupBox, ""}, {"rollBtn", K::RadioButton, "Roll"}, {"sheetBtn", K::RadioButton, "Sheet"},
        {"rollWidth", K::TextField, {}}, {"rollLength", K::TextField, {}}, {"PaperDesc", K::TextField, {}, -1, -1, 295},
        {"Supplier", K::TextField, {}, -1, -1, 31}, {"StkNum", K::TextField, {}}, {"shtsPerBox", K::TextField, {}},
        {"costPerBox", K::TextField, {}}, {"paperSpdFactor", K::TextField, {}}, {"paperInkFactor", K::TextField, {}},
        {"Rectangle1", K::Rectangle, {}, 0, 545, 800, 5}, {"Rectangle3", K::Rectangle, {}},
        {"StaticText15", K::Label, "Gray"}, {"StaticText17", K::Label, "B/W"}, {"StaticText18", K::Label, "Color"},
        {"simpleColor", K::TextField, {}}, {"simpleBW", K::TextField, {}}, {"simpleGray", K::TextField, {}},
        {"Rectangle2", K::Rectangle, {}, 795, 0, 5, 550}, {"numWide", K::TextField, {}},
        {"StaticText2", K::Label, "Width"}, {"LFwaste", K::TextField, {}}, {"StaticText4", K::Label, "Sq in trim waste"},
        {"linearFt", K::TextField, {}}, {"StaticText5", K::Label, "linear ft. req."},
        {"StaticText6", K::Label, "Ink factor"}, {"StaticText7", K::Label, "Speed factor"},
        {"sPapersList", K::ListBox, {}, 10, 10, 780, 255}, {"StaticText8", K::Label, "Stock#"},
        {"StaticText9", K::Label, "Length"}, {"StaticText10", K::Label, "Desc."}, {"StaticText11", K::Label, "Supplier"},
        {"costRollBox", K::Label, "Cost/roll"}, {"lenUnit", K::Label, "Ft."}, {"StaticText16", K::Label, "Shts/box"},
        {"StaticText19", K::Label, "Simplified Pricing $/sq. ft."}, {"SellSqFt", K::TextField, {}},
        {"StaticText20", K::Label, "Sell per Sq. Ft."}, {"Line1", K::Line, {}},
        {"learnBtn", K::PushButton, "Learn"}, {"StaticText21", K::Label, "Layout"}, {"StaticText22", K::Label, "of the"},
        {"FinWidth", K::TextField, {}}, {"switchText", K::Label, "edge(s) across the roll/sht width."},
        {"shtNumOut", K::TextField, {}}, {"StaticText23", K::Label, "# out"}, {"shtCut", K::TextArea, {}, -1, -1, 544, 47},
        {"PaperAvailFld", K::Label, ""}, {"OKbtn", K::BevelButton, "OK", -1, -1, 80},
        {"backBtn", K::BevelButton, "<", -1, -1, 20}, {"WidthUnit", K::Label, "in."},
    });
    // The help tags name the unit words of the unit mode.
    drv.activate(w);
    ASSERT_TRUE(drv.chooseMenu(kb::menu::HelpToggleHelpTags));
    // The menu item toggles, and the state at the start is not assumed. If the first choice
    // switched the tags off, a second one brings them back, so the texts below are read with tags
    // on in either case.
    if (!app.helpTagsOn) ASSERT_TRUE(drv.chooseMenu(kb::menu::HelpToggleHelpTags));
    EXPECT_EQ(w.rollLength->helpTag(), "For media in rolls, the length of the roll in feet. For sheets the length in inches.");
    EXPECT_EQ(w.SellSqFt->helpTag(), "The calculated price per square foot for the unprinted media including markup.");
    EXPECT_EQ(w.Supplier->helpTag(), "Two letter initials of the paper supplier.");
    EXPECT_EQ(w.simpleColor->helpTag(), "");
    ASSERT_TRUE(drv.chooseMenu(kb::menu::HelpToggleHelpTags));
    EXPECT_EQ(w.rollLength->helpTag(), "");
    // The results SellSqFt, LFwaste, linearFt and FinWidth are not in the keyboard order, nor are
    // Learn, OK and the back button. The count across comes before the list, the count out of a
    // sheet after it.
    expectTabOrder(w, {"rollBtn", "sheetBtn", "rollWidth", "rollLength", "PaperDesc", "Supplier", "StkNum", "shtsPerBox",
                       "costPerBox", "paperSpdFactor", "paperInkFactor", "simpleColor", "simpleBW", "simpleGray",
                       "numWide", "sPapersList", "shtNumOut", "shtCut"});
}

// Lays the piece both ways across the roll and expects the way with less trim. On 54 inches, 24
// across gives 2 pieces and a 6 inch strip, 6 x 36 = 216 square inches a row; 36 across gives 1
// piece and 18 x 24 = 432. So the width goes across, and 10 pieces in 5 rows of 36 inches take 180
// inches, or 15 feet.
TEST_F(LFpaperTest, RollYieldFromTheWorkedCases) {
    struct Case {
        const char* what;
        double roll;
        float w, l;
        int q, parts;
        bool metric;
        const char* across;
        const char* finWidth;
        const char* waste;
        double linear;
        float flag;
    };
    // At 40 inches the other way wins: a strip of 4 x 24 = 96 against 16 x 36 = 576. At 72 both
    // ways waste nothing and the width is taken. Three pieces on a roll that fits five count as 3
    // across, leaving 24 x 10 = 240. With 1.5 versions, 10 x 1.5 = 15 pieces need 8 rows, 288
    // inches or 24 feet.
    const Case cases[] = {
        {"54 in. roll: width across", 54, 24, 36, 10, 10, false, "2", "24", "216.00", 15, 0},
        {"40 in. roll: length across", 40, 24, 36, 10, 10, false, "1", "36", "96.00", 20, 1},
        {"equal waste: width across", 72, 24, 36, 10, 10, false, "3", "24", ".00", 12, 0},
        {"fewer pieces than fit", 54, 10, 10, 3, 10, false, "3", "10", "240.00", 10.0 / 12, 0},
        {"metric", 1370, 600, 900, 4, 10, true, "2", "600", "153000", 1.8, 0},
        {"a part begun is a piece", 54, 24, 36, 10, 15, false, "2", "24", "216.00", 24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.unitMode = c.metric ? 2 : 0;
        rollJob(c.roll, c.w, c.l, c.q, c.parts);
        // The flag in outStraight(0) comes out as 0 for the width across and 1 for the length
        // across. Starting from 7, which is neither, proves that showing the window wrote it.
        app.grec.set_outStraight(0, 7.0f);
        LFpaper& w = show();
        EXPECT_TRUE(w.rollBtn->value());
        EXPECT_EQ(w.numWide->text(), c.across);
        EXPECT_EQ(w.FinWidth->text(), c.finWidth);
        EXPECT_EQ(w.LFwaste->text(), c.waste);
        EXPECT_NEAR(w.linearFt->number(), c.linear, 1e-9);
        EXPECT_EQ(app.grec.outStraight(0), c.flag);
        // On a roll the count across can be edited and the count out of a sheet is disabled.
        EXPECT_TRUE(w.numWide->enabled());
        EXPECT_FALSE(w.shtNumOut->enabled());
        w.close();
    }
}

// A sheet of 24 x 36 gives 2 x 3 = 6 pieces with 8.5 along the 24, but 2 x 4 = 8 with 11 along it,
// so 8 is the count expected. The forced 6 differs from it, which lets the test see when the
// window goes back to its own result.
TEST_F(LFpaperTest, SheetYieldAndAForcedCount) {
    rollJob(24, 8.5f, 11, 100);
    app.grec.set_rollMedia(false);
    app.grec.set_pressLength(1, 36);
    LFpaper& w = show();
    EXPECT_TRUE(w.sheetBtn->value());
    EXPECT_EQ(w.shtNumOut->text(), "8");
    EXPECT_NE(w.shtCut->text(), "");
    EXPECT_EQ(w.costRollBox->text(), "Cost/Box");
    EXPECT_EQ(w.lenUnit->text(), "in.");

    // A count typed in forces the cut; a width typed anew lets it go.
    drv.focus(*w.shtNumOut);
    // The old count is selected so that the typed 6 replaces it; without this the digit would join
    // the 8 already there. The forced mark reaches the job at the keystroke, before OK.
    w.shtNumOut->selectAll();
    drv.type("6");
    EXPECT_TRUE(app.grec.specialCut(1));
    EXPECT_EQ(w.shtCut->text(), "Special cut has been forced.");
    EXPECT_EQ(w.shtNumOut->text(), "6");
    drv.focus(*w.rollWidth);
    drv.key(kb::ui::keys::Tab);
    EXPECT_TRUE(app.grec.specialCut(1)) << "Tab changes no width";
    drv.focus(*w.rollWidth);
    w.rollWidth->selectAll();
    // The same width is typed again, so it is the typing and not a changed value that lifts the
    // forced cut. The count then returns from 6 to the calculated 8.
    drv.type("24");
    EXPECT_FALSE(app.grec.specialCut(1));
    EXPECT_EQ(w.shtNumOut->text(), "8");
}

// Checks that the markup is a share of the selling price: cost is divided by 1 - markup / 100, not
// multiplied. A roll at 180 with 40 sells for 180 / 0.6 = 300, and over 150 x 4.5 = 675 square
// feet that is .44. Multiplying by 1.4 would give .37.
TEST_F(LFpaperTest, SellPerAreaFromTheWorkedCases) {
    struct Case {
        const char* what;
        bool metric, roll;
        int markup;
        double cost, length, width;
        int perBox;
        const char* sell;
    };
    // Sheets count the whole box: 120 / 0.6 = 200 over 50 sheets of 6 square feet is .67. The
    // metric roll is 150 / 0.5 = 300 over 45.7 x 1.37 = 62.6 square metres, or 4.79. A length of 0
    // leaves no area to divide by, and the field stays empty.
    const Case cases[] = {
        {"roll", false, true, 40, 180, 150, 54, 0, ".44"},
        {"sheets", false, false, 40, 120, 36, 24, 50, ".67"},
        {"metric roll", true, true, 50, 150, 45.7, 1370, 0, "4.79"},
        {"no length", false, true, 40, 180, 0, 54, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.unitMode = c.metric ? 2 : 0;
        app.extraStds.set_lfMarkup(c.markup);
        rollJob(c.width, 10, 10, 1, 10, c.length);
        app.grec.set_rollMedia(c.roll);
        app.grec.set_qtyForBracket2(1, c.perBox);
        app.grec.set_bracket1Price(1, kb::toCurrency(c.cost));
        LFpaper& w = show();
        EXPECT_EQ(w.SellSqFt->text(), c.sell);
        w.close();
    }
    // The metric captions.
    app.unitMode = 2;
    // The window is shown again because the captions follow the unit mode set just before. The job
    // is still the one of the last case, which does not matter to them.
    LFpaper& w = show();
    EXPECT_EQ(w.WidthUnit->text(), "mm");
    EXPECT_EQ(w.StaticText19->text(), "Simplified Pricing $/sq. meter.");
    EXPECT_EQ(w.StaticText5->text(), "linear meters req.");
    EXPECT_EQ(w.StaticText4->text(), "Sq mm trim waste");
    EXPECT_EQ(w.StaticText20->text(), "Sell per Sq. Meter");
}

// OK checks the count across before it stores. The first part tries counts around the limit and
// compares the whole record; the second types one entry for a range of fields and follows each to
// its place in the job.
TEST_F(LFpaperTest, OkChecksTheCountAcrossAndStoresTheMedium) {
    const char* const tooMany =
        "You cannot get that many out of the sheet or roll width!\rPlease check finished flat size, bleeds, and roll "
        "width.";
    const char* const none =
        "You must have at least 1 item across the width!\rPlease check finished flat size, bleeds, and roll width.";
    struct Case {
        double roll;
        float flag;
        const char* across;
        const char* message;  // nullptr: passes
    };
    // The flag decides which side lies across. On 54 inches 3 x 24 = 72 is too wide, while on 72
    // the same three fit exactly and pass. With the length across on 40 inches one piece of 36
    // fits and two do not. An empty count and 0.9 are both below one piece.
    const Case cases[] = {
        {54, 0, "2", nullptr}, {54, 0, "3", tooMany}, {72, 0, "3", nullptr}, {40, 1, "1", nullptr},
        {40, 1, "2", tooMany}, {54, 0, "", none},     {54, 0, "0.9", none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.roll) + " across " + c.across);
        rollJob(c.roll, 24, 36, 10);
        app.grec.set_specialCut(1, true);
        // The record starts with a forced count of 1, so a stored 2 or 3 can have come only from
        // the typed field.
        app.grec.set_numberUp(1, 1);
        app.grec.set_outStraight(0, c.flag);
        LFpaper& w = show();
        typeOver(drv, *w.numWide, c.across);
        // Taken after the typing, because keys in this window can change the job by themselves, as
        // the forced mark shows. What is compared is thus the effect of OK alone.
        const std::string before = app.grec.StringValue(false);
        // The expected box is announced before the click, since it comes up while OK is being
        // handled.
        if (c.message) backend.dialogs.expectMsgBox(c.message);
        drv.click(*w.OKbtn);
        // Stored: the charges come next.
        EXPECT_EQ(app.findWindow<kb::LFmiscCharges>() != nullptr, c.message == nullptr);
        // The charges window is closed so that the next case does not find one left over from this
        // case.
        app.closeIfOpen<kb::LFmiscCharges>();
        if (c.message) {
            EXPECT_EQ(media(), &w);
            EXPECT_EQ(app.grec.StringValue(false), before) << "a failed check stores nothing";
            w.close();
        } else {
            EXPECT_EQ(media(), nullptr);
            EXPECT_EQ(app.grec.numberUp(1), std::atoi(c.across));
        }
    }

    // The fields' bytes.
    rollJob(54, 24, 36, 10);
    LFpaper& w = show();
    // Entries are adjusted to the record as they are stored: the supplier turns into capitals and
    // a stock number of 20 digits is cut to 16. Learn treats the supplier differently and keeps
    // the case as typed.
    typeOver(drv, *w.Supplier, "xyz");
    typeOver(drv, *w.StkNum, "12345678901234567890");
    typeOver(drv, *w.PaperDesc, "Satin photo");
    typeOver(drv, *w.costPerBox, "199.995");
    typeOver(drv, *w.paperSpdFactor, "1.25");
    typeOver(drv, *w.simpleGray, "3.5");
    drv.click(*w.OKbtn);
    app.closeIfOpen<kb::LFmiscCharges>();
    const kb::njobRec& g = app.grec;
    EXPECT_EQ(g.paperSupplier(1), "XYZ");
    EXPECT_EQ(g.supplierStockNum(1), "1234567890123456");
    EXPECT_EQ(g.paperDesc(1), "Satin photo");
    // The cost is kept finer than the two decimals the window shows for a price, so 199.995 is not
    // rounded to a whole cent.
    EXPECT_EQ(g.bracket1Price(1), kb::toCurrency(199.995));
    EXPECT_FLOAT_EQ(g.difficultyFactor(1), 1.25f);
    EXPECT_EQ(g.bracket1Price(4), kb::toCurrency(3.5));
    EXPECT_TRUE(g.rollMedia());
    EXPECT_EQ(g.numberUp(1), 2);
    EXPECT_EQ(g.pressSheets(1), 150) << "15 feet of roll, in tenths";
}

// The job's medium shows its sizes and prices with two decimals, as the
// list does; a number stored finer than it shows is kept as it is when OK
// stores the window untouched.
TEST_F(LFpaperTest, TheJobsMediumShowsItsPatterns) {
    rollJob(54, 24, 36, 10, 10, 100);
    app.grec.set_bracket1Price(1, kb::toCurrency(250));
    app.grec.set_bracket1Price(2, kb::toCurrency(1.125));
    // Half an inch could not carry the 24 inch piece. It serves only to show the pattern's leading
    // zero, and this window is closed without OK, so the count check is not met.
    app.grec.set_pressGripper(1, 0.5);
    LFpaper& w = show();
    EXPECT_EQ(w.rollLength->text(), "100.00");
    EXPECT_EQ(w.costPerBox->text(), "250.00");
    EXPECT_EQ(w.rollWidth->text(), "0.50");
    EXPECT_EQ(w.simpleColor->text(), "1.13");
    EXPECT_EQ(w.simpleBW->text(), "0.00");
    typeOver(drv, *w.rollLength, "120.5");
    drv.tab();
    EXPECT_EQ(w.rollLength->text(), "120.5") << "what is typed stays as typed";
    w.close();

    // 100.125 is an exact binary fraction, so the comparison after OK needs no tolerance. Had OK
    // read back the shown text, the job would hold 100.13.
    rollJob(54, 24, 36, 10, 10, 100.125);
    app.grec.set_bracket1Price(2, kb::toCurrency(1.125));
    // The forced count of 2 fits, 2 x 24 = 48 on 54 inches, so OK gets past its check and stores.
    app.grec.set_specialCut(1, true);
    app.grec.set_numberUp(1, 2);
    LFpaper& v = show();
    EXPECT_EQ(v.rollLength->text(), "100.13");
    drv.click(*v.OKbtn);
    ASSERT_EQ(media(), nullptr);
    EXPECT_EQ(app.grec.pressLength(1), 100.125) << "shown rounded, stored as it was";
    EXPECT_EQ(app.grec.bracket1Price(2), kb::toCurrency(1.125));
}

// Clicking a row fills the fields from that medium and works out what the job would need of it,
// for the note on stock. The record is compared before and after, because a trial may leave behind
// only the few fields named below.
TEST_F(LFpaperTest, AMediumFromTheListIsTriedForItsStockAndTheJobIsKept) {
    mediaFile({medium("R-54", "Satin 54", 54, 150, true, 10), medium("R-72", "Matte 72", 72, 100, true, 40),
               medium("S-2436", "Board", 36, 24, false, 10)});
    rollJob(40, 24, 36, 10);
    // A count forced for the medium before must not make the note.
    app.grec.set_specialCut(1, true);
    // Were the forced count of 1 kept, ten rows of 36 inches would make the note say 30 feet. With
    // the mark dropped, two go across 54 inches, five rows are needed, and the note says 15.
    app.grec.set_numberUp(1, 1);
    app.grec.set_outStraight(0, 0);
    LFpaper& w = show();
    ASSERT_EQ(w.sPapersList->listCount(), 3);
    EXPECT_EQ(w.sPapersList->cell(2, 6), "shts");
    EXPECT_EQ(w.sPapersList->cell(0, 2), "54.00");
    // A copy, not a reference, and taken after show, so that what showing the window writes is not
    // counted as part of the trial.
    const kb::njobRec before = app.grec;

    drv.clickCell(*w.sPapersList, 0, 4);
    EXPECT_EQ(w.PaperAvailFld->text(), "Job requires 15 feet and only 10 are available.");
    EXPECT_EQ(w.rollWidth->text(), "54.00");
    EXPECT_EQ(w.StkNum->text(), "R-54");
    EXPECT_EQ(w.Supplier->text(), "ab");
    EXPECT_EQ(w.paperSpdFactor->text(), "1.25");
    EXPECT_EQ(w.numWide->text(), "2");
    kb::njobRec expected = before;
    // A click on row 0 puts 2 into the job as the standard medium number, so this number is not
    // the row index.
    expected.set_stdPaperNum(1, 2);
    expected.set_specialCut(1, false);
    // The layout flag is copied from the live record, which takes it out of the comparison; the
    // other bytes must match what is expected.
    expected.set_outStraight(0, app.grec.outStraight(0));
    EXPECT_EQ(differingBytes(expected.StringValue(false), app.grec.StringValue(false)), "")
        << "only the standard medium number, the forced mark and the layout change";
    EXPECT_EQ(app.pendingAction, "");

    // The note of the first row has to be cleared. On 72 inches the job takes 12 feet or less
    // whichever side lies across, well within the 40 on hand.
    drv.clickCell(*w.sPapersList, 1, 0);
    EXPECT_EQ(w.PaperAvailFld->text(), "") << "40 feet on hand cover 10 feet";

    // Sheets: 10 pieces of 24 x 36 need 10 sheets of 24 x 36.
    drv.clickCell(*w.sPapersList, 2, 0);
    EXPECT_TRUE(w.sheetBtn->value());
    EXPECT_EQ(w.PaperAvailFld->text(), "");
    // Ten sheets needed with ten on hand was enough, so one piece more is the smallest job that
    // brings the note. The row is clicked again because the need is worked out at the click.
    app.grec.set_quantity(1, 11);
    drv.clickCell(*w.sPapersList, 2, 0);
    EXPECT_EQ(w.PaperAvailFld->text(), "Job requires 11 sheets and only 10 are available.");
    EXPECT_EQ(messages().size(), 0u) << "the trial shows no message";
}

// Learn counts whole records of 584 bytes and writes after the last of them. The three records end
// at 1752 and the stray 100 bytes begin there, so the new record covers them and the file ends at
// 4 x 584 = 2336.
TEST_F(LFpaperTest, LearnAppendsTheMediumAfterTheWholeRecords) {
    mediaFile({medium("A", "First", 54, 150, true), medium("B", "Second", 60, 150, true),
               medium("C", "Third", 36, 24, false)});
    {
        // A damaged file: half a record at its end.
        std::ofstream out(kb::DataFolder::file("LFstock"), std::ios::binary | std::ios::app);
        // The stream lives in this inner block so that it is closed, and its bytes are in the
        // file, before the window reads the list.
        out << std::string(100, 'x');
    }
    rollJob(54, 24, 36, 10);
    LFpaper& w = show();
    ASSERT_EQ(w.sPapersList->listCount(), 3) << "only whole records are listed";
    EXPECT_EQ(w.sPapersList->cell(2, 0), "3");
    typeOver(drv, *w.StkNum, "D-1");
    typeOver(drv, *w.PaperDesc, "Vinyl");
    typeOver(drv, *w.Supplier, "ax");
    typeOver(drv, *w.paperSpdFactor, "1.25");
    typeOver(drv, *w.paperInkFactor, "0.8");
    typeOver(drv, *w.rollWidth, "54.5");
    drv.click(*w.learnBtn);
    ASSERT_EQ(w.sPapersList->listCount(), 4);
    EXPECT_EQ(w.sPapersList->cell(3, 4), "Vinyl");
    EXPECT_EQ(std::filesystem::file_size(kb::DataFolder::file("LFstock")), 4u * 584u);
    // This local hides the fixture's media() for the rest of the test, so the window is reached
    // through w from here on.
    const auto media = kb::readLFMedia();
    ASSERT_TRUE(media && media->size() == 4);
    const kb::materialRec& m = (*media)[3];
    // The medium's record keeps factors as whole hundredths: 1.25 becomes 125 and 0.8 becomes 80.
    // The job's own field holds the factor as a fraction instead.
    EXPECT_EQ(m.factor(1), 125);
    EXPECT_EQ(m.factor(2), 80);
    EXPECT_EQ(m.supplier(), "ax") << "as typed";
    EXPECT_EQ(m.mediaKind(), 1);
    EXPECT_EQ(m.parentWidth(), kb::toCurrency(54.5));
    EXPECT_EQ(m.price(4), kb::Currency());
    // A learned medium starts with no stock, whatever the current job needs.
    EXPECT_EQ(m.sheetsAvail(), 0);
}

// A number beyond what the job or the medium's record holds is refused with
// a message naming it: OK stores nothing and Learn adds nothing.
TEST_F(LFpaperTest, ANumberTheRecordCannotHoldIsRefused) {
    mediaFile({medium("A", "First", 54, 150, true)});
    struct Case {
        // The picker is a plain function pointer, so each lambda must return exactly TextField*.
        // Two of the fields are of another type, and the cast gives their lambdas the same
        // signature.
        kb::ui::TextField* (*field)(LFpaper&);
        const char* typed;
        const char* says;
    };
    // Each entry passes the limit of the place it goes to: 1e15 the currency type, 40000 a 16-bit
    // integer, 1e400 a double and 1e39 a float. The last two have no finite value there, so their
    // message gives no range.
    const Case cases[] = {
        {[](LFpaper& w) { return static_cast<kb::ui::TextField*>(w.costPerBox); }, "1e15",
         "The cost per roll or box must be a number from -922337203685477 to 922337203685477."},
        {[](LFpaper& w) { return w.numWide; }, "40000", "The number across must be a number from -32768 to 32767."},
        {[](LFpaper& w) { return w.rollWidth; }, "1e400", "Width must be a number."},
        {[](LFpaper& w) { return static_cast<kb::ui::TextField*>(w.paperSpdFactor); }, "1e39",
         "Speed factor must be a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        rollJob(54, 24, 36, 10);
        app.grec.set_specialCut(1, true);
        app.grec.set_numberUp(1, 2);
        LFpaper& w = show();
        typeOver(drv, *c.field(w), c.typed);
        // Read after the typing, because a new width may already have lifted the forced cut in the
        // job. Only a change made by OK would show up as a difference.
        const std::string before = app.grec.StringValue(false);
        backend.dialogs.expectMsgBox(c.says);
        drv.click(*w.OKbtn);
        EXPECT_EQ(media(), &w);
        EXPECT_EQ(app.findWindow<kb::LFmiscCharges>(), nullptr);
        EXPECT_EQ(differingBytes(app.grec.StringValue(false), before), "");
        w.close();
    }
    rollJob(54, 24, 36, 10);
    LFpaper& w = show();
    // Learn stores the factor in hundredths in 32 bits: 21474837 x 100 = 2147483700 is over
    // 2147483647, while 21474836 still fits. That is why this range differs from the limit OK met
    // above.
    typeOver(drv, *w.paperSpdFactor, "21474837");
    backend.dialogs.expectMsgBox("Speed factor must be a number from -21474836 to 21474836.");
    drv.click(*w.learnBtn);
    EXPECT_EQ(w.sPapersList->listCount(), 1);
    EXPECT_EQ(std::filesystem::file_size(kb::DataFolder::file("LFstock")), 584u) << "nothing added";
}

TEST_F(LFpaperTest, BackReturnsToTheJobWindowWithoutStoring) {
    rollJob(54, 24, 36, 10);
    LFpaper& w = show();
    typeOver(drv, *w.PaperDesc, "Not kept");
    drv.click(*w.backBtn);
    EXPECT_EQ(media(), nullptr);
    EXPECT_NE(window(), nullptr);
    EXPECT_EQ(app.grec.paperDesc(1), "");

    // And Window > Paper Specs comes back to the media window.
    drv.activate(*window());
    // The job window is brought to the front first, since the media window is gone and the menu is
    // used from there.
    ASSERT_TRUE(drv.chooseMenu(kb::menu::WindowPaperSpecs));
    EXPECT_NE(media(), nullptr);
}

} // namespace
} // namespace kbtest
