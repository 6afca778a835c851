// The paper window, the cutting window and the forced cutting window,
// reached as the estimator reaches them: their controls and keyboard order,
// the form to and from the job, the bracket check, the digital difficulty
// figures, the cutting texts, forcing and recalculating the cut, the road on
// to the misc charges and the save of an edited standard paper.

#include "digital/digBklt2.h"
#include "support/AppTestFixture.h"
#include "support/ControlInventory.h"
#include "support/FileBytes.h"
#include "quoting/QuotingTestSupport.h"
#include "customers/CustomerTestSupport.h"

#include "app/PendingAction.h"
#include "customers/findCustomer.h"
#include "platform/runtime/Currency.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EnterSpecs.h"
#include "quoting/paper/paperCut.h"
#include "quoting/charges/miscCharges.h"
#include "quoting/paper/paperSpecs.h"
#include "quoting/paper/standardPapers.h"
#include "platform/ui/controls/ListBox.h"
#include "records/materialRec.h"
#include "records/store/stock/StockPapers.h"
#include "jobs/miscJob.h"

namespace kbtest {
namespace {

using K = kb::ui::ControlKind;
using kb::paperCut;
using kb::paperSpecs;
using kb::forceCut;
using kb::test::fileBytes;

// Each test starts the app with one customer, eight category names and four difficulty classes.
// The usual path is sheetJob, which fills the current job app.grec, then open, which shows the
// paper window filled from that job, then typing and clicking through drv, and last a look at
// app.grec and at the windows findWindow still finds. The job must be filled before open, because
// the form is read from it as the window shows. app.grec is the state the steps share, and
// sheetJob overwrites only the fields it names, so cut counts and flags from an earlier step stay.
class PaperSpecsTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        const char* cats[] = {"Bond", "Text", "Cover", "Index", "Label", "Envelope", "Digital", "Other"};
        // Category names count from 0, while the class names below count from 1, hence the i - 1
        // into their array.
        for (int i = 0; i < 8; ++i) app.std.set_paperCatName(i, cats[i]);
        const char* classes[] = {"Easy", "Coated", "Heavy", "Synthetic"};
        // These four entries become the rows of the difficulty popup; ShowsAndStoresPaperSlotOne
        // counts them.
        for (int i = 1; i <= 4; ++i) app.mitem(23, i) = classes[i - 1];
        appendCustomer(makeCustomer({1234, "Acme Press", "Springfield", "Wile"}));
    }

    // A sheet-fed job on a 12 x 19 press sheet with a 25 x 38 parent sheet.
    void sheetJob(const char* type = "O") {
        // The reference writes straight into the app's current job, so the next window shown sees
        // the values with no further step.
        kb::njobRec& g = app.grec;
        g.set_jobType(type);
        g.set_customerNumber(1234);
        g.set_quantity(1, 1000);
        g.set_finishedLength(11.0f);
        g.set_finishedWidth(8.5f);
        // The sizes are chosen so the best cut is known: 12 goes into 25 twice and 19 into 38
        // twice, which makes 4 out. Turned, 19 goes into 25 once and 12 into 38 three times, only
        // 3. The tests that expect 4 out rest on these figures.
        g.set_pressLength(1, 19.0);
        g.set_pressGripper(1, 12.0);
        g.set_numberUp(1, 2);
        g.set_press(1, 1);
        g.set_parts(10);
        g.set_passes(1, 1);
        g.set_paperDesc(1, "70lb Opaque Smooth");
        g.set_paperKind(1, 1);
        g.set_parentWidth(1, 25.0);
        g.set_parentLength(1, 38.0);
        // Lower case on purpose: the form is expected to show KP.
        g.set_paperSupplier(1, "kp");
        // Bracket 1 is the dearer price for small quantities. Both are given in cents, so 9550
        // reads 95.50 in the form.
        g.set_bracket1Price(1, kb::Currency::fromCents(9550));
        g.set_bracket2Price(1, kb::Currency::fromCents(8800));
        g.set_qtyForBracket2(1, 2000);
        g.set_supplierStockNum(1, "OP-7025");
        // Classes are stored from 1, so class 2 is row 1 of the popup.
        g.set_digDifficulty(1, 2);
    }

    paperSpecs& open() {
        // Some loops call this again while the paper window is still open, and they count on the
        // form being filled afresh from the job rather than keeping what the last case typed.
        kb::showPaperspecs();
        paperSpecs* w = app.findWindow<paperSpecs>();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // Text goes in through the driver as typing, so the field's own limits apply: "abx" typed into
    // the two-letter supplier field leaves "ab".
    void enter(kb::ui::TextField& f, const std::string& text) { typeOver(drv, f, text); }
};

// ---------------------------------------------------------------- the windows as built

TEST_F(PaperSpecsTest, PaperWindowControlsAndKeyboardOrder) {
    sheetJob();
    paperSpecs& w = open();
    EXPECT_EQ(w.title(), "Paper Specs");
    EXPECT_EQ(w.width(), 722);
    EXPECT_EQ(w.height(), 379);
    EXPECT_FALSE(w.resizable());
    EXPECT_EQ(w.backColor().value(), 0xD1CBCDu);
    EXPECT_EQ(w.Rectangle1->fillColor().value(), 0x7CA262u);
    EXPECT_EQ(w.Rectangle3->borderColor().value(), 0xE5DFE2u);
    EXPECT_EQ(w.PaperAvailFld->textColor().value(), 0x150888u);
    EXPECT_EQ(w.paperDescription->maxLength, 70);
    EXPECT_EQ(w.paperSupplier->maxLength, 2);
    EXPECT_EQ(w.parentWidth->format(), "####0.00");
    EXPECT_TRUE(w.extraPerClick->readOnly());
    EXPECT_EQ(w.defaultButton(), nullptr);
    EXPECT_EQ(w.focus(), w.paperCatBtn[0]) << "the first control of the keyboard order";

    // Each row gives name, kind, caption, left, top, width and height. The edge strips show how
    // the figures tie to the window: Rectangle1 starts at 374 and is 5 high, ending at the window
    // height of 379, and Rectangle2 starts at 717 and is 5 wide, ending at 722.
    std::vector<ControlSpec> table = {
        {"Rectangle3", K::Rectangle, {}, 12, 35, 140, 289},
        {"Rectangle1", K::Rectangle, {}, 0, 374, 722, 5},
        {"Rectangle2", K::Rectangle, {}, 717, 0, 5, 379},
        {"StaticText1", K::Label, "Paper Description", 215, 19, 114, 20},
        {"StaticText2", K::Label, "Parent width", 368, 60, 81, 20},
        {"StaticText4", K::Label, "Paper\rSupplier", 593, 55, 61, 33},
        {"StaticText5", K::Label, "Price per 1000", 185, 123, 129, 20},
        {"StaticText6", K::Label, "Bracket 1", 171, 174, 70, 16},
        {"StaticText7", K::Label, "Bracket 2", 253, 174, 70, 15},
        {"StaticText8", K::Label, "Qty for brkt 2", 362, 153, 87, 20},
        {"paperDescription", K::TextField, {}, 341, 19, 361, 22},
        {"StaticText12", K::Label, "Parent length", 364, 90, 85, 20},
        {"textBtn", K::RadioButton, "Text", 167, 59, 100, 20},
        {"coverBtn", K::RadioButton, "Cover", 166, 91, 100, 20},
        {"parentWidth", K::TextField, {}, 453, 58, 70, 22},
        {"parentLength", K::TextField, {}, 453, 89, 70, 22},
        {"paperSupplier", K::TextField, {}, 662, 68, 40, 22},
        {"bracket1", K::TextField, {}, 171, 148, 70, 22},
        {"bracket2", K::TextField, {}, 253, 148, 70, 22},
        {"qtyForBkt2", K::TextField, {}, 453, 151, 70, 22},
        {"supStk", K::TextField, {}, 453, 120, 70, 22},
        {"StaticText13", K::Label, "Standard Papers", 25, 10, 114, 20},
        {"stdDigitalBtn", K::BevelButton, "Linked Digital", 206, 339, 123, 22},
        {"learnBtn", K::BevelButton, "Learn", 410, 339, 100, 22},
        {"StaticText14", K::Label, "Digital Difficulty Factor", 288, 249, 213, 20},
        {"SupplierBtn", K::BevelButton, "Supplier", 27, 339, 110, 22},
        {"StaticText15", K::Label, "Supplier Stk #", 358, 122, 91, 20},
        {"Rectangle4", K::Rectangle, {}, 168, 272, 459, 52},
        {"StaticText9", K::Label, "Difficulty:", 181, 285, 61, 20},
        {"StaticText10", K::Label, "Extra per click", 437, 304, 87, 16},
        {"StaticText11", K::Label, "Speed reduction %", 527, 304, 90, 16},
        {"digDifficultPop", K::PopupMenu, {}, 248, 283, 185, 22},
        {"extraPerClick", K::TextField, {}, 445, 281, 70, 22},
        {"speedReduction", K::TextField, {}, 537, 281, 70, 22},
        {"PaperAvailFld", K::Label, "", 171, 200, 531, 39},
        {"backBtn", K::BevelButton, "<", 598, 337, 20, 22},
        {"OKbtn", K::BevelButton, "OK", 622, 337, 80, 22},
        {"StaticText16", K::Label, "(Sheets)", 527, 155, 70, 15},
    };
    // Each category button is named after its category when the window opens.
    const char* cats[] = {"Bond", "Text", "Cover", "Index", "Label", "Envelope", "Digital", "Other"};
    // The buttons step down by 35 from 45, so the last one, i = 7, starts at 290 and ends at 312,
    // inside the frame Rectangle3, which runs from 35 to 324.
    for (int i = 0; i < 8; ++i)
        table.push_back({"paperCatBtn[" + std::to_string(i) + "]", K::PushButton, cats[i], 27, 45 + 35 * i, 110, 22});
    expectInventory(w, table);
    EXPECT_EQ(w.controls()[1], w.paperCatBtn[0]) << "the category buttons come right after their frame";

    // The bevel buttons are not in the keyboard order. The extra per click field is, although it
    // is read-only.
    expectTabOrder(w, {"paperCatBtn[0]", "paperCatBtn[1]", "paperCatBtn[2]", "paperCatBtn[3]", "paperCatBtn[4]",
                       "paperCatBtn[5]", "paperCatBtn[6]", "paperCatBtn[7]", "paperDescription", "textBtn",
                       "coverBtn", "parentWidth", "parentLength", "supStk", "paperSupplier", "bracket1", "bracket2",
                       "qtyForBkt2", "digDifficultPop", "extraPerClick", "speedReduction"});
}

// The cutting window is shown directly here instead of through OK in the paper window, so the test
// itself puts in the counts that OK would have worked out.
TEST_F(PaperSpecsTest, CuttingWindowsControls) {
    sheetJob();
    app.grec.set_numberOut(1, 4.0f);
    app.grec.set_outStraight(1, 4.0f);
    kb::showPaperCut();
    paperCut& c = *app.findWindow<paperCut>();
    EXPECT_EQ(c.title(), "Paper Cut");
    EXPECT_EQ(c.width(), 715);
    EXPECT_EQ(c.height(), 304);
    EXPECT_EQ(c.Rectangle1->fillColor().value(), 0x760253u);
    expectInventory(c, {
        {"Rectangle1", K::Rectangle, {}, 4, 299, 711, 5},
        {"Rectangle2", K::Rectangle, {}, 710, 0, 5, 301},
        {"cutInfo", K::Label, {}, 32, 22, 651, 195},
        {"forcecutBtn", K::BevelButton, "Force Cut!", 175, 252, 100, 22},
        {"recalculateBtn", K::BevelButton, "Recalculate", 307, 252, 100, 22},
        {"OK", K::BevelButton, "OK", 439, 252, 100, 22},
    });
    // An empty list means that nothing in the cutting window takes part in the keyboard order; its
    // buttons are all bevel buttons.
    expectTabOrder(c, {});

    // The forced cutting window is reached only through this button, and the cutting window stays
    // open behind it.
    drv.click(*c.forcecutBtn);
    forceCut& f = *app.findWindow<forceCut>();
    EXPECT_EQ(f.title(), "Force Cut");
    EXPECT_EQ(f.width(), 317);
    EXPECT_EQ(f.height(), 160);
    EXPECT_EQ(f.backColor().value(), 0xF43C39u);
    expectInventory(f, {
        {"StaticText1", K::Label, "New number out:", 37, 24, 142, 20},
        {"numberOut", K::TextField, {}, 184, 23, 60, 22},
        {"OK", K::BevelButton, "OK", 118, 104, 80, 20},
    });
    expectTabOrder(f, {"numberOut"});
    EXPECT_EQ(f.focus(), f.numberOut);
    EXPECT_EQ(f.defaultButton(), nullptr) << "Return in the field presses nothing";
}

// ---------------------------------------------------------------- the road in

TEST_F(PaperSpecsTest, ReachedFromTheSpecificationWindowAndTheWindowMenu) {
    // No job is filled in beforehand: the job is started by key, and the customer number typed
    // below finds the customer that SetUp added.
    drv.key("o");
    kb::findCustomer* find = app.findWindow<kb::findCustomer>();
    ASSERT_NE(find, nullptr);
    enter(*find->customerNumber, "1234");
    drv.click(*find->find);
    kb::EnterSpecs* specs = app.findWindow<kb::EnterSpecs>();
    ASSERT_NE(specs, nullptr);
    enter(*specs->finishedWidth, "8.5");
    enter(*specs->finishedLength, "11");
    enter(*specs->pressLength, "19");
    enter(*specs->pressGripper, "12");
    drv.click(*specs->OKbtn);
    EXPECT_EQ(app.findWindow<kb::EnterSpecs>(), nullptr);
    paperSpecs* w = app.findWindow<paperSpecs>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(app.frontWindow(), w);
    // The same button reads Save when a standard paper is being edited, so the caption shows which
    // mode the window opened in.
    EXPECT_EQ(w->OKbtn->caption(), "OK");

    // Back returns to the job specs window and drops what was typed.
    enter(*w->paperDescription, "Typed and dropped");
    drv.click(*w->backBtn);
    EXPECT_EQ(app.findWindow<paperSpecs>(), nullptr);
    ASSERT_NE(app.findWindow<kb::EnterSpecs>(), nullptr);
    // The job was new and never had a description, so an empty one proves that Back did not store
    // the typed text.
    EXPECT_EQ(app.grec.paperDesc(1), "");

    // Window > Paper Specs closes the job specs window for the paper window.
    EXPECT_TRUE(drv.chooseMenu("WindowPaperSpecs"));
    // The menu replaces the specs window instead of opening the paper window beside it.
    EXPECT_EQ(app.findWindow<kb::EnterSpecs>(), nullptr);
    EXPECT_NE(app.findWindow<paperSpecs>(), nullptr);
}

// ---------------------------------------------------------------- form and job

TEST_F(PaperSpecsTest, ShowsAndStoresPaperSlotOne) {
    sheetJob();
    paperSpecs& w = open();
    EXPECT_EQ(w.paperDescription->text(), "70lb Opaque Smooth");
    // Paper kind 1 selects Text. Cover is stored as 3, not 2, as the save below shows.
    EXPECT_TRUE(w.textBtn->value());
    EXPECT_EQ(w.parentWidth->text(), "25.00");
    EXPECT_EQ(w.parentLength->text(), "38.00");
    EXPECT_EQ(w.paperSupplier->text(), "KP");
    EXPECT_EQ(w.bracket1->text(), "95.50");
    EXPECT_EQ(w.bracket2->text(), "88.00");
    EXPECT_EQ(w.qtyForBkt2->text(), "2000");
    EXPECT_EQ(w.supStk->text(), "OP-7025");
    EXPECT_EQ(w.digDifficultPop->listCount(), 4);
    // The popup row is the stored class less one: class 2 gives row 1.
    EXPECT_EQ(w.digDifficultPop->listIndex(), 1);

    // The supplier's initials: two letters at most, upper case on leaving.
    enter(*w.paperSupplier, "abx");
    // The length limit drops the x while typing, but the letters stay lower case until Tab leaves
    // the field.
    EXPECT_EQ(w.paperSupplier->text(), "ab");
    drv.tab();
    EXPECT_EQ(w.paperSupplier->text(), "AB");
    enter(*w.paperSupplier, "cd");
    drv.click(*w.coverBtn);
    enter(*w.parentWidth, "23");
    // A fraction tells cutting off from rounding: 1500.7 is stored as 1500, where rounding would
    // give 1501.
    enter(*w.qtyForBkt2, "1500.7");
    // Twenty characters are typed and the job keeps the first sixteen, ending in 1234.
    enter(*w.supStk, "A-123456789012345678");
    // Calling the save directly checks what is stored without the layout and pricing that OK would
    // start.
    w.savePaper();
    const kb::njobRec& g = app.grec;
    EXPECT_EQ(g.paperSupplier(1), "CD") << "stored upper case even before the field is left";
    EXPECT_EQ(g.paperKind(1), 3);
    EXPECT_EQ(g.parentWidth(1), 23.0);
    EXPECT_EQ(g.qtyForBracket2(1), 1500);
    EXPECT_EQ(g.supplierStockNum(1), "A-12345678901234");
    EXPECT_EQ(g.digDifficulty(1), 2);
}

// The parent sizes show two decimals: a typed size stays as typed through
// Tab and OK, and a stored size nobody touched keeps every decimal.
TEST_F(PaperSpecsTest, ParentSizesKeepTheirDecimals) {
    sheetJob();
    // OK on a sheet-fed job goes on to price quantity 1, so this rate is set before the click.
    app.std.set_IPH(0, 5000);
    // 38.0625 is exact in binary and has more decimals than the form shows. If the save read the
    // shown 38.06 back, the last check would fail.
    app.grec.set_parentLength(1, 38.0625);
    paperSpecs& w = open();
    EXPECT_EQ(w.parentLength->text(), "38.06");
    enter(*w.parentWidth, "25.125");
    drv.tab();
    EXPECT_EQ(w.parentWidth->text(), "25.125");
    // Entering and leaving the field without typing must not count as an edit, otherwise the
    // rounded text would replace the stored size.
    drv.focus(*w.parentLength);
    drv.tab();
    drv.click(*w.OKbtn);
    ASSERT_NE(app.findWindow<paperCut>(), nullptr);
    // 25.125 typed by hand must reach the job with its third decimal, although the field's format
    // has two.
    EXPECT_DOUBLE_EQ(app.grec.parentWidth(1), 25.125);
    EXPECT_DOUBLE_EQ(app.grec.parentLength(1), 38.0625);
}

// The two values sit just outside classes 1 to 4. Less one, 0 would give row -1 and 5 would give
// row 4, past the last row, so the window falls back to row 0. Saving then writes class 1 over the
// odd value, even though nobody touched the popup.
TEST_F(PaperSpecsTest, DifficultyOutsideItsClassesShowsTheFirst) {
    for (int stored : {0, 5}) {
        sheetJob();
        app.grec.set_digDifficulty(1, static_cast<std::int8_t>(stored));
        paperSpecs& w = open();
        EXPECT_EQ(w.digDifficultPop->listIndex(), 0) << stored;
        w.savePaper();
        EXPECT_EQ(app.grec.digDifficulty(1), 1) << stored;
    }
}

// The flag works for one showing: opening the window puts the finished 8.5 x 11 in the parent
// fields and clears the flag, so the second showing reads 25 from the job again. The job changes
// only when the form is saved.
TEST_F(PaperSpecsTest, FinishedSizeAsParentShowsOnce) {
    sheetJob();
    app.finishAsPressSheet = 1;
    paperSpecs& w = open();
    EXPECT_EQ(w.parentWidth->text(), "8.50");
    EXPECT_EQ(w.parentLength->text(), "11.00");
    EXPECT_EQ(app.finishAsPressSheet, 0);
    EXPECT_EQ(app.grec.parentWidth(1), 25.0) << "the job keeps its parent size until stored";
    w.showPaperspecs();
    EXPECT_EQ(w.parentWidth->text(), "25.00");
}

// What the form shows depends on job type and price method together. The extra per click needs a
// digital job and method 1 or 2, the speed reduction needs a digital job under any of the three
// methods, and the Linked Digital button follows method 1 whatever the job type. A figure that
// does not apply is disabled and holds a single space, not an empty text.
TEST_F(PaperSpecsTest, DigitalDifficultyFigures) {
    // Printer 2, third class: difficulty slot 7.
    app.dig.set_cpcDif(7, 125);    // 0.025 a click
    app.dig.set_ddf(7, 7500);      // 15 %
    struct Case {
        const char* type;
        int method;
        bool extraOn;
        const char* extra;
        bool speedOn;
        const char* speed;
        bool linked;
    } cases[] = {
        {"O", 1, false, " ", false, " ", true},
        {"O", 2, false, " ", false, " ", false},
        {"D", 1, true, "0.025", true, "15.0", true},
        {"D", 2, true, "0.025", true, "15.0", false},
        {"D", 3, false, " ", true, "15.0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " method " + std::to_string(c.method));
        // Closing first makes every case build its window anew, so enabled and visible states
        // cannot carry over from the case before.
        app.closeIfOpen<paperSpecs>();
        sheetJob(c.type);
        app.grec.set_printer(2);
        app.grec.set_digDifficulty(1, 3);
        app.dig.set_priceMethod(2, static_cast<std::int16_t>(c.method));
        paperSpecs& w = open();
        EXPECT_EQ(w.extraPerClick->enabled(), c.extraOn);
        EXPECT_EQ(w.extraPerClick->text(), c.extra);
        EXPECT_EQ(w.speedReduction->enabled(), c.speedOn);
        EXPECT_EQ(w.speedReduction->text(), c.speed);
        EXPECT_EQ(w.stdDigitalBtn->visible(), c.linked);
    }
    // Another class shows its own figures at once.
    app.dig.set_priceMethod(2, 1);
    // Popup row 1 is class 2, whose slot is 6, one below slot 7 of class 3. The figures are
    // scaled: 5000 / 5000 shows 1.000 just as 125 / 5000 shows 0.025, and 1000 / 500 shows 2.0
    // just as 7500 / 500 shows 15.0.
    app.dig.set_cpcDif(6, 5000);
    app.dig.set_ddf(6, 1000);
    paperSpecs& w = open();
    // The last case left the method at 3, which hides the extra per click. Showing the form again
    // makes it take up method 1 before the class is changed.
    w.showPaperspecs();
    drv.choose(*w.digDifficultPop, 1);
    EXPECT_EQ(w.extraPerClick->text(), "1.000");
    EXPECT_EQ(w.speedReduction->text(), "2.0");
}

// ---------------------------------------------------------------- OK

TEST_F(PaperSpecsTest, BracketCheck) {
    // Only one combination is refused: bracket 1 above 0.01 with bracket 2 empty. A price in
    // bracket 2 alone passes, and 0.01 in bracket 2 is enough to count as filled.
    struct Case {
        const char* b1;
        const char* b2;
        bool refused;
    } cases[] = {
        {"12.50", "", true},
        {"", "", false},
        {"", "40", false},
        {"0.01", "", false},   // strictly above 0.01 is refused
        {"12.50", "0.01", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.b1) + " / " + c.b2);
        // A cutting window left by an accepted case would make the next refused case look
        // accepted, so it is closed first.
        app.closeIfOpen<paperCut>();
        sheetJob("M");
        paperSpecs& w = open();
        enter(*w.bracket1, c.b1);
        enter(*w.bracket2, c.b2);
        if (c.refused) backend.dialogs.expectMsgBox("You must put price in bracket 1 AND bracket 2.");
        drv.click(*w.OKbtn);
        EXPECT_EQ(app.findWindow<paperCut>() != nullptr, !c.refused);
        // The paper window stays open either way: after a refusal for correcting the entry, after
        // acceptance behind the cutting window.
        EXPECT_NE(app.findWindow<paperSpecs>(), nullptr);
    }
    // The last case was accepted, so its typed 12.50 has replaced the 95.50 that sheetJob put in.
    EXPECT_EQ(app.grec.bracket1Price(1), kb::Currency::fromCents(1250));
}

// A price, size or count beyond what the paper's records hold is refused
// naming the field; nothing of the paper is stored and no cut is shown.
TEST_F(PaperSpecsTest, EntriesBeyondTheirFieldsAreRefusedNamingThem) {
    // Currency holds ten-thousandths in 64 bits: 9223372036854775807 / 10000 is
    // 922337203685477.58, whose whole part is the limit named here.
    const std::string money = " must be a number from -922337203685477 to 922337203685477.";
    // The field is a pointer to member, so one table can aim at different fields of whichever
    // window the loop has open. The entries cover several ways of being too large: 922337203685478
    // is one above the limit, 1e400 does not even fit a double, and 3000000000 fits 64 bits but
    // not the 32-bit quantity.
    const struct {
        kb::SATextField* paperSpecs::*field;
        const char* typed;
        std::string says;
    } cases[] = {
        {&paperSpecs::bracket1, "9999999999999999999", "Bracket 1" + money},
        {&paperSpecs::bracket2, "-1e19", "Bracket 2" + money},
        {&paperSpecs::parentWidth, "922337203685478", "Parent width" + money},
        {&paperSpecs::parentLength, "1e400", "Parent length" + money},
        {&paperSpecs::qtyForBkt2, "3000000000", "Qty for brkt 2 must be a number from -2147483648 to 2147483647."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        app.closeIfOpen<paperCut>();
        sheetJob("M");
        paperSpecs& w = open();
        // The whole job as text serves as the snapshot, so a change to any field it lists shows
        // up, not just one to the field under test.
        const std::string before = app.grec.StringValue(false);
        enter(*(w.*c.field), c.typed);
        backend.dialogs.expectMsgBox(c.says);
        drv.click(*w.OKbtn);
        // This stops the test when no message was shown, because back on an empty list is
        // undefined.
        ASSERT_FALSE(backend.dialogs.shown().empty());
        EXPECT_EQ(backend.dialogs.shown().back().text, c.says);
        EXPECT_EQ(app.grec.StringValue(false), before) << "nothing stored";
        EXPECT_EQ(app.findWindow<paperCut>(), nullptr);
        // The refused text stays in the field as typed, so it can be corrected.
        EXPECT_EQ((w.*c.field)->text(), c.typed);
    }
}

// 10 x 15 cannot hold a 12 x 19 press sheet either way round. Unlike an entry out of range, which
// stores nothing, this refusal comes after the form has gone into the job.
TEST_F(PaperSpecsTest, ParentSheetTooSmall) {
    sheetJob("M");
    paperSpecs& w = open();
    enter(*w.parentWidth, "10");
    enter(*w.parentLength, "15");
    backend.dialogs.expectMsgBox("Parent sheet smaller than press sheet!");
    drv.click(*w.OKbtn);
    EXPECT_EQ(app.findWindow<paperCut>(), nullptr);
    EXPECT_EQ(app.grec.parentWidth(1), 10.0) << "the form is stored before the check";
}

TEST_F(PaperSpecsTest, OkLaysOutTheSheetAndShowsTheCut) {
    for (const char* type : {"M", "O"}) {
        SCOPED_TRACE(type);
        app.closeIfOpen<paperCut>();
        sheetJob(type);
        // Starting from 0 makes the last check tell: a count above 0 can only come from the
        // pricing that OK did.
        app.grec.set_pressSheets(1, 0);
        app.std.set_IPH(0, 5000);
        paperSpecs& w = open();
        drv.click(*w.OKbtn);
        paperCut* c = app.findWindow<paperCut>();
        ASSERT_NE(c, nullptr);
        // 25 / 12 and 38 / 19 both give 2 whole cuts, so the layout finds 2 x 2 = 4 out.
        EXPECT_EQ(app.grec.numberOut(1), 4.0f);
        EXPECT_EQ(c->cutInfo->text(), "Number of pressheets out of a parent sheet is 4\r"
                                      "Take the 12 out of the 25\rand take the 19 out of the 38\r\r");
        EXPECT_NE(app.findWindow<paperSpecs>(), nullptr) << "the paper window stays behind";
        // A sheet-fed job has quantity 1 priced; a misc job only laid out.
        EXPECT_EQ(app.grec.pressSheets(1) > 0, std::string(type) == "O");
    }
}

// ---------------------------------------------------------------- cutting texts

TEST(CutInstructions, EachCase) {
    // The counts are handed in, not worked out from the sizes; the text comes from comparing them.
    // The forced flag wins over everything, then equal sheet sizes, then the number out matching
    // the straight count, then the turned count. A number matching neither, such as 5 against 4
    // and 2, is worded as a forced cut too. The square sheets match both ways round and get the
    // turned wording with its parentheses, so that comparison comes first.
    struct Case {
        const char* what;
        double parentW, parentL, grip, length;
        float out, straight, turned;
        bool forced;
        const char* text;
    } cases[] = {
        {"straight", 25, 38, 12, 19, 4, 4, 2, false,
         "Number of pressheets out of a parent sheet is 4\rTake the 12 out of the 25\rand take the 19 out of the 38\r\r"},
        {"equal counts take the straight wording", 25, 38, 12, 19, 4, 4, 4, false,
         "Number of pressheets out of a parent sheet is 4\rTake the 12 out of the 25\rand take the 19 out of the 38\r\r"},
        {"turned", 23, 35, 11.5, 17.5, 3, 2, 3, false,
         "Number of pressheets out of a parent sheet is 3\rTake the 17.5 out of the 23\rand take the 11.5 out of the "
         "35\r\r"},
        {"same size turned", 25, 38, 38, 25, 1, 1, 0, false,
         "\r No cutting of parent sheet\r (Parent sheet and pressheet same size.)\r\r"},
        {"same size straight", 25, 38, 25, 38, 1, 1, 0, false,
         "\r No cutting of parent sheet\r Parent sheet and pressheet same size.\r\r"},
        {"square sheets", 20, 20, 20, 20, 1, 1, 1, false,
         "\r No cutting of parent sheet\r (Parent sheet and pressheet same size.)\r\r"},
        {"forced", 25, 38, 12, 19, 6, 4, 2, true, "\rSpecial paper cut has been forced!\r\r"},
        {"neither count", 25, 38, 12, 19, 5, 4, 2, false,
         "Number of pressheets out of a parent sheet is 5\rSpecial paper cut has been forced\r\r"},
    };
    for (const Case& c : cases) {
        // A new record for each case keeps one case's sizes and counts out of the next.
        kb::njobRec g;
        g.set_jobType("O");
        g.set_parentWidth(1, c.parentW);
        g.set_parentLength(1, c.parentL);
        g.set_pressGripper(1, c.grip);
        g.set_pressLength(1, c.length);
        g.set_numberOut(1, c.out);
        g.set_outStraight(1, c.straight);
        g.set_outTurned(1, c.turned);
        g.set_specialCut(1, c.forced ? 1 : 0);
        EXPECT_EQ(kb::cutInstructions(g, 1, ""), c.text) << c.what;
    }
    // A booklet's shortage lines close the text.
    kb::njobRec g;
    // Only slot 3 is flagged and no sizes are set, which shows that the text reads the slot asked
    // for and that the flag alone settles the wording. The shortage text is joined on directly,
    // since the forced text already ends in two returns.
    g.set_specialCut(3, 1);
    EXPECT_EQ(kb::cutInstructions(g, 3, "Short 200 sheets"), "\rSpecial paper cut has been forced!\r\rShort 200 sheets");
}

// Sheet-fed, digital and misc jobs have their cut in slot 1, so the 4 asked for is ignored. A
// booklet job, type X, has several papers and keeps the slot asked for.
TEST(CutInstructions, SlotByJobKind) {
    kb::njobRec g;
    for (const char* t : {"O", "D", "M"}) {
        g.set_jobType(t);
        EXPECT_EQ(kb::cutSlot(g, 4), 1) << t;
    }
    g.set_jobType("X");
    EXPECT_EQ(kb::cutSlot(g, 4), 4);
}

// ---------------------------------------------------------------- forcing, recalculating, going on

TEST_F(PaperSpecsTest, ForcedCutRefusesNoSheetsThenGoesOn) {
    sheetJob("O");
    app.grec.set_numberOut(1, 4.0f);
    app.grec.set_outStraight(1, 4.0f);
    open();
    // Showing the cutting window over the paper window gives the chain of three windows that the
    // final OK must close.
    kb::showPaperCut();
    paperCut& c = *app.findWindow<paperCut>();
    drv.click(*c.forcecutBtn);
    // The flag is set by the click itself, before any number has been entered.
    EXPECT_EQ(app.grec.specialCut(1), 1);
    forceCut& f = *app.findWindow<forceCut>();
    EXPECT_EQ(f.numberOut->text(), "4");

    // Empty text and a word are refused with the same message as 0 and a negative number. The job
    // keeps its 4 and the window stays for another try.
    for (const char* bad : {"0", "", "-2", "none"}) {
        enter(*f.numberOut, bad);
        backend.dialogs.expectMsgBox("The number out must be more than 0.");
        drv.click(*f.OK);
        EXPECT_NE(app.findWindow<forceCut>(), nullptr) << bad;
        EXPECT_EQ(app.grec.numberOut(1), 4.0f) << bad;
    }
    // A fraction is allowed here and kept, unlike the bracket quantity, which loses its fraction.
    // 6.5 is exact in a float, so the plain comparison below holds.
    enter(*f.numberOut, "6.5");
    drv.click(*f.OK);
    EXPECT_EQ(app.grec.numberOut(1), 6.5f);
    EXPECT_EQ(app.findWindow<forceCut>(), nullptr);
    EXPECT_EQ(app.findWindow<paperCut>(), nullptr);
    EXPECT_EQ(app.findWindow<paperSpecs>(), nullptr);
    EXPECT_NE(app.findWindow<kb::miscCharges>(), nullptr) << "a sheet-fed job goes on to its misc charges";
}

// Forcing a misc job must redo the paper amounts, not just store the count. By plain division,
// 1000 press sheets need 250 parent sheets at 4 out but 500 at 2 out, so the selling price has to
// rise.
TEST_F(PaperSpecsTest, ForcedCutOfAMiscJobWorksThePaperOutAgain) {
    sheetJob("M");
    for (int i = 1; i <= 5; ++i) app.grec.set_pressSheets(i, 1000);   // the sheets required of the misc job
    paperSpecs& w = open();
    drv.click(*w.OKbtn);
    // The amount is copied before the cut is forced, because the second calculation overwrites it
    // in the job.
    const kb::Currency laidOut = app.grec.paperSell(1);
    drv.click(*app.findWindow<paperCut>()->forcecutBtn);
    forceCut& f = *app.findWindow<forceCut>();
    enter(*f.numberOut, "2");
    drv.click(*f.OK);
    EXPECT_NE(app.findWindow<kb::miscJob>(), nullptr) << "the misc job shows its new paper amounts";
    EXPECT_EQ(app.grec.numberOut(1), 2.0f);
    EXPECT_GT(app.grec.paperSell(1).raw(), laidOut.raw()) << "half the sheets out of each parent costs more";
}

// Force Cut sets the flag at once and the close box does not take it back, so the job ends up
// flagged as forced while its count and the text on show remain those of the calculated cut.
// Recalculate is what clears the flag.
TEST_F(PaperSpecsTest, CloseBoxOfTheForcedWindowLeavesTheCutForced) {
    sheetJob("M");
    drv.click(*open().OKbtn);
    paperCut& c = *app.findWindow<paperCut>();
    const std::string before = c.cutInfo->text();
    drv.click(*c.forcecutBtn);
    drv.closeBox(*app.findWindow<forceCut>());
    EXPECT_EQ(app.grec.specialCut(1), 1);
    EXPECT_EQ(app.grec.numberOut(1), 4.0f);
    EXPECT_EQ(c.cutInfo->text(), before);

    // Recalculate clears the flag and goes back to the paper window.
    drv.click(*c.recalculateBtn);
    EXPECT_EQ(app.grec.specialCut(1), 0);
    EXPECT_EQ(app.findWindow<paperCut>(), nullptr);
    EXPECT_EQ(app.frontWindow(), app.findWindow<paperSpecs>());
}

// Approving closes the cutting window and the next one depends on the job: misc charges for
// sheet-fed, the misc job window for M, the booklet page for X. The paper window closes for the
// first two but stays open for a booklet.
TEST_F(PaperSpecsTest, ApprovedCutGoesOnByJobKind) {
    struct Case {
        const char* type;
        const char* says;  // none: the misc charges window opens
    } cases[] = {
        {"O", nullptr},
        {"M", ""},        // the misc job window
        {"X", nullptr},   // the booklet paper page shows the paper chosen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        sheetJob(c.type);
        app.grec.set_numberOut(1, 4.0f);
        open();
        kb::showPaperCut();
        // A message is expected only for a non-empty text. The empty one for M merely marks that
        // no misc charges window follows, which the check on c.says below relies on.
        if (c.says && *c.says) backend.dialogs.expectMsgBox(c.says);
        drv.click(*app.findWindow<paperCut>()->OK);
        EXPECT_EQ(app.findWindow<paperCut>(), nullptr);
        const bool booklet = std::string(c.type) == "X";
        EXPECT_EQ(app.findWindow<kb::miscJob>() != nullptr, std::string(c.type) == "M");
        // The windows opened by one case are closed here and below, so that the next case's checks
        // find only its own.
        app.closeIfOpen<kb::miscJob>();
        EXPECT_EQ(app.findWindow<kb::miscCharges>() != nullptr, c.says == nullptr && !booklet);
        EXPECT_EQ(app.findWindow<kb::digBklt2>() != nullptr, booklet);
        app.closeIfOpen<kb::miscCharges>();
        app.closeIfOpen<kb::digBklt2>();
        EXPECT_EQ(app.findWindow<paperSpecs>() == nullptr, std::string(c.type) != "X");
        app.closeIfOpen<paperSpecs>();
    }
}

// ---------------------------------------------------------------- editing a standard paper

class StandardPaperEditTest : public PaperSpecsTest {
protected:
    std::filesystem::path stdstock() const { return h.kbdata() / "stdstock"; }

    // Place 4 (paper number 5) holds a paper with stock figures.
    void storedPaper() {
        // The stock figures are ones the paper form has no fields for, so finding them after a
        // save shows that the stored record was read and updated, not built anew from the form.
        kb::materialRec rec;
        rec.set_desc("Old description");
        rec.set_parentWidth(kb::Currency::fromCents(2500));
        rec.set_parentLength(kb::Currency::fromCents(3800));
        rec.set_factor(0, 77);
        rec.set_weight(9);
        rec.set_sheetsAvail(12000);
        rec.set_reorderPoint(3000);
        rec.set_reorderQty(10000);
        rec.set_sheetsRequired(400);
        rec.set_sheetsCol8(5000);
        auto s = kb::openStdPaperFile(true);
        ASSERT_TRUE(s);
        // Places count from 0 and paper numbers from 1, so place 4 is paper number 5.
        ASSERT_TRUE(kb::writeMaterialRec(*s, rec, 4));
    }
};

// An action starting with EPAP puts the paper window into standard paper editing: the button reads
// Save, Learn is off and the bracket check is skipped. Saving writes the form into the paper's
// place in the file, closes the window, shows the list on that paper and strips the prefix, so
// EPAPSPECS becomes SPECS.
TEST_F(StandardPaperEditTest, SaveRewritesItsPlaceKeepingTheStockFigures) {
    storedPaper();
    sheetJob();
    app.grec.set_stdPaperNum(1, 5);
    app.pendingAction = "EPAPSPECS";
    paperSpecs& w = open();
    EXPECT_EQ(w.OKbtn->caption(), "Save");
    EXPECT_FALSE(w.learnBtn->enabled());
    // No bracket check while a standard paper is edited.
    enter(*w.bracket2, "");
    drv.click(*w.coverBtn);
    drv.click(*w.OKbtn);
    EXPECT_EQ(app.findWindow<paperSpecs>(), nullptr);
    // The list shows again on the edited paper, and the edit is over.
    kb::standardPapers* list = app.findWindow<kb::standardPapers>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->sPapersList->listIndex(), 4);
    EXPECT_EQ(app.pendingAction, "SPECS");
    // Column 7 of the list shows the sheets available, which the form never held.
    EXPECT_EQ(list->sPapersList->cell(4, 7), "12000");

    const std::string img = fileBytes(stdstock());
    // Records are 584 bytes each and lie in place order, so writing place 4 makes a file of five
    // records, 2920 bytes.
    ASSERT_EQ(img.size(), 5u * 584u);
    const std::string r = img.substr(4 * 584, 584);
    using kb::test::hexAt;
    // Texts are stored as a length byte followed by the characters: hex 12 is 18, the length of
    // the description.
    EXPECT_EQ(hexAt(r, 0, 1), "12") << "description length";
    EXPECT_EQ(r.substr(1, 18), "70lb Opaque Smooth");
    EXPECT_EQ(hexAt(r, 72, 3), "02 4B 50") << "supplier KP";
    // Amounts are eight bytes, high byte first, in ten-thousandths: 38 x 10000 = 380000, which is
    // hex 05CC60. The prices follow the same scale, 95.50 being 955000 or hex 0E9278.
    EXPECT_EQ(hexAt(r, 76, 8), "00 00 00 00 00 05 CC 60") << "parent length 38";
    EXPECT_EQ(hexAt(r, 84, 8), "00 00 00 00 00 03 D0 90") << "parent width 25";
    EXPECT_EQ(hexAt(r, 92, 8), "00 00 00 00 00 0E 92 78") << "bracket 1 95.50";
    EXPECT_EQ(hexAt(r, 100, 8), "00 00 00 00 00 00 00 00") << "bracket 2 emptied";
    // Hex 4D is the 77 that storedPaper wrote.
    EXPECT_EQ(hexAt(r, 132, 4), "00 00 00 4D") << "factor kept";
    EXPECT_EQ(hexAt(r, 152, 2), "00 00") << "the spare word is 0";
    EXPECT_EQ(hexAt(r, 154, 2), "00 03") << "cover";
    EXPECT_EQ(hexAt(r, 156, 4), "00 00 07 D0") << "bracket 2 from 2000 sheets";
    EXPECT_EQ(hexAt(r, 250, 8), "07 4F 50 2D 37 30 32 35") << "stock number";
    EXPECT_EQ(hexAt(r, 282, 4), "00 00 00 02") << "difficulty class";
    EXPECT_EQ(hexAt(r, 310, 4), "00 00 01 90") << "sheets required kept";
    EXPECT_EQ(hexAt(r, 318, 4), "00 00 2E E0") << "sheets available kept";
    EXPECT_EQ(hexAt(r, 322, 4), "00 00 0B B8") << "reorder point kept";
    EXPECT_EQ(hexAt(r, 326, 4), "00 00 27 10") << "reorder quantity kept";
    EXPECT_EQ(hexAt(r, 330, 4), "00 00 13 88") << "on order kept";
    // The four places before it were never written and read as zero bytes.
    EXPECT_EQ(img.substr(0, 4 * 584), std::string(4 * 584, '\0')) << "no other place touched";
}

// The numbers lie just outside 1 to 800 on both sides, plus a negative one. The last case has a
// valid number but no width. The first three keep a good width so that only the number can be the
// reason for the refusal. In all of them the file must stay byte for byte as it was.
TEST_F(StandardPaperEditTest, SaveRefusesWhatHasNoPlace) {
    storedPaper();
    const std::string before = fileBytes(stdstock());
    struct Case {
        std::int16_t number;
        const char* width;
        const char* says;
    } cases[] = {
        {0, "25", "Standard paper number 0 is not a place of the standard paper list (1 to 800)."},
        {801, "25", "Standard paper number 801 is not a place of the standard paper list (1 to 800)."},
        {-3, "25", "Standard paper number -3 is not a place"},
        {5, "0", "A standard paper needs a parent width above 0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        sheetJob();
        app.grec.set_stdPaperNum(1, c.number);
        // The prefix alone, with nothing after it, is enough to start the editing mode.
        app.pendingAction = "EPAP";
        paperSpecs& w = open();
        enter(*w.parentWidth, c.width);
        backend.dialogs.expectMsgBox(c.says);
        drv.click(*w.OKbtn);
        EXPECT_NE(app.findWindow<paperSpecs>(), nullptr) << "the window stays with the entries";
        EXPECT_EQ(fileBytes(stdstock()), before);
    }
}

// The number arrives as a fraction and is cut to its whole part, so 12.9 is 12 and 0.5 is 0. A
// result of 0 stands for no paper, which is also what anything outside 1 to 800 gives.
TEST(StdPaperNumber, WholePartWithinTheList) {
    EXPECT_EQ(kb::stdPaperNumber(1), 1);
    EXPECT_EQ(kb::stdPaperNumber(800), 800);
    EXPECT_EQ(kb::stdPaperNumber(12.9), 12);
    EXPECT_EQ(kb::stdPaperNumber(0.5), 0);
    EXPECT_EQ(kb::stdPaperNumber(801), 0);
    EXPECT_EQ(kb::stdPaperNumber(-1), 0);
}

// ---------------------------------------------------------------- help tags

TEST_F(PaperSpecsTest, HelpTagsFollowTheMenu) {
    sheetJob();
    paperSpecs& w = open();
    // The tags are on from the start.
    EXPECT_EQ(w.bracket1->helpTag(), "The higher price per thousand for smaller quantities of paper.");
    // The same menu item switches the tags off and on again, and the window already open follows
    // at once without being reopened.
    EXPECT_TRUE(drv.chooseMenu("HelpToggleHelpTags"));
    EXPECT_EQ(w.bracket1->helpTag(), "");
    EXPECT_TRUE(drv.chooseMenu("HelpToggleHelpTags"));
    EXPECT_EQ(w.bracket1->helpTag(), "The higher price per thousand for smaller quantities of paper.");
    EXPECT_EQ(w.textBtn->helpTag(), "Choose for lighter weight paper which will have more sheets in a lift when cut.");
    app.grec.set_numberOut(1, 4.0f);
    // The cutting window is opened after the tags were switched back on, so this checks that a new
    // window picks up the current setting.
    kb::showPaperCut();
    EXPECT_EQ(app.findWindow<paperCut>()->OK->helpTag(), "Approve the cut.");
}

} // namespace
} // namespace kbtest
