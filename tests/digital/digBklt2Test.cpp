// The booklet paper page: its controls and keyboard order, what it shows of
// a three-paper booklet, the difficulty figures, the copies and press sheets,
// the checks and bytes of a saved paper, the change of paper through the
// cutting window, OK on to the misc charges, and the faults of the pricing
// road it mends.

#include "support/AppTestFixture.h"
#include "quoting/QuotingTestSupport.h"
#include "support/ControlInventory.h"
#include "support/FileBytes.h"

#include "app/MainMenu.h"
#include "controls/MenuBar1.h"
#include "digital/digBklt2.h"
#include "paper/standards/StdDigPaper.h"
#include "paper/standards/supplierPapers.h"
#include "digital/digBooklet1.h"
#include "engine/copy/CopyJob.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ImageWell.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Line.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/paper/choosePaperCat.h"
#include "quoting/charges/miscCharges.h"
#include "quoting/paper/paperCut.h"
#include "quoting/paper/standardPapers.h"
#include "records/myDigRec.h"
#include "records/store/stock/StockPapers.h"

#include <limits>

namespace kbtest {
namespace {

using kb::digBklt2;
using K = kb::ui::ControlKind;
using kb::test::hexAt;

// Expected texts of two message boxes. The bracket test also compares this one against the start
// of the box's text, so it has to match the program's wording exactly, punctuation included.
const char* const kBrackets = "You must enter a paper price in both brackets!";
const char* const kParent = "Run size is larger than parent size!";

// Each test starts from the same tables and stored booklet. The tables are filled before the page
// opens, because the page fills its popups and buttons from them when it is shown. A test that
// changes a table or record afterwards has to show the page again or make a choice on it to see
// the effect.
class DigBklt2Test : public AppTest {
protected:
    void SetUp() override {
        startApp();
        // Menu texts for two popups: list 23 gives the difficulty levels and list 24 the staples.
        // The staple popup puts "None" ahead of its eleven texts, so it has 12 rows and "Staple 2"
        // stands in row 2.
        for (int i = 1; i <= 4; ++i) app.mitem(23, i) = "Level " + std::to_string(i);
        for (int i = 1; i <= 11; ++i) app.mitem(24, i) = "Staple " + std::to_string(i);
        for (int i = 0; i < 8; ++i) app.std.set_paperCatName(i, "Category " + std::to_string(i));
        for (int j = 1; j <= 10; ++j) {
            app.dig.set_progDesc(j, "Task " + std::to_string(j));
            // Task times are kept in units of 1/500 minute: task 1 gets 500 * 15 = 7500, which the
            // page shows as 15.00 minutes. Each task has a different time, so a wrong row shows up
            // as a wrong figure.
            app.dig.set_progMin(j, 500 * 15 * j);
        }
        // Printer 1: 8.5 x 11 on the copy price grid, colour; printer 2 black only.
        app.dig.set_stdWidth(1, 4250);
        // Sizes in this table are in units of 1/500 inch: 4250 / 500 = 8.5 and 5500 / 500 = 11,
        // the same as the run size storedJob gives the booklet.
        app.dig.set_stdLength(1, 5500);
        app.dig.set_priceMethod(1, 1);
        // The price method decides what the page offers: 1 is the copy price grid, 2 the cost per
        // click and 3 an hourly rate. Printers 1 and 2 differ here so that switching the job's
        // printer shows both sides.
        app.dig.set_priceMethod(2, 2);
        app.dig.set_colorCapable(1, 2);
        // 2 means the printer can do colour and 1 that it is black only. With printer 2 the colour
        // originals show 0 and the two-sided colour field is disabled.
        app.dig.set_colorCapable(2, 1);
        app.std.set_foldIPH(1000);   // the stored booklet is folded offline
        app.std.set_rafoldIPH(1000);
        storedJob();
    }

    // A booklet of three papers, each slot with its own figures.
    void storedJob() {
        // Values are picked so that each paper and each field differs where it can; reading the
        // wrong slot then gives a visibly wrong figure. The test of the price brackets calls this
        // again for each case, because an accepted case overwrites paper 2.
        kb::njobRec& g = app.grec;
        g.set_jobType("X");
        g.set_jobNumber(52);
        g.set_printer(1);
        g.set_quantity(1, 250);
        // 250 booklets at 2 up give 250 / 2 = 125 copies of each original, the factor behind the
        // copies and press sheets the tests expect.
        g.set_numberUp(1, 2);
        g.set_pressGripper(1, 8.5);
        g.set_pressLength(1, 11.0);
        g.set_finishedWidth(8.5f);
        g.set_finishedLength(11.0f);
        g.set_numPapers(3);
        // The stored choice is the popup row plus one: 11 is row 10, "Task 10"; 1 is row 0,
        // "Auto"; 0 means nothing chosen and selects no row.
        g.set_programming(11);
        // Programming minutes are stored in tenths, so 125 shows as 12.5.
        g.set_programMinutes(125);
        // Also the row plus one: 3 is row 2, "Staple 2", and 1 is "None".
        g.set_staple(3);
        g.set_holePunch(1);
        g.set_onlineTrim(0);
        g.set_onlineFold(false);
        // Slot 2 of this field holds the "Cut Before fold" tick; clearing the box and saving turns
        // it to 0.
        g.set_closeRegisters(2, 1);
        g.set_parallelFolds(1, 2);
        g.set_rightAngleFolds(1, 1);
        for (int k = 1; k <= 3; ++k) {
            g.set_paperDesc(k, "Paper " + std::to_string(k));
            // 1 is a text paper and 3 a cover, so paper 2 opens with the Cover button set while
            // its neighbours would show Text.
            g.set_paperKind(k, k == 2 ? 3 : 1);
            g.set_parentWidth(k, 12.5 + k);
            g.set_parentLength(k, 18.0 + k);
            // Stored in lower case on purpose: the page shows and saves the supplier in capitals,
            // "AB".
            g.set_paperSupplier(k, "ab");
            g.set_supplierStockNum(k, "STK-" + std::to_string(k));
            g.set_bracket1Price(k, kb::Currency::fromDouble(47.3 + k));
            g.set_bracket2Price(k, kb::Currency::fromDouble(30 + k));
            g.set_qtyForBracket2(k, 1000 * k);
            // Coverage is stored as row plus one, so paper 2 holds 2 and shows the second choice,
            // "10% - 25%".
            g.set_coverage(k, static_cast<std::int8_t>(k));
            // The originals are k times 1, 2, 3, 4 and 5 down the five rows. Paper 2 therefore
            // holds 2, 4, 6, 8 and 10, and no two of its rows share a value.
            g.set_color1sOriginals(k, k);
            g.set_color2sOriginals(k, 2 * k);
            g.set_bw1sOriginals(k, 3 * k);
            g.set_bw2sOriginals(k, 4 * k);
            g.set_blankPages(k, 5 * k);
            // One more than the paper number, so that the level cannot be mistaken for the slot:
            // paper 2 holds 3, which is "Level 3" in row 2 of the popup.
            g.set_digDifficulty(k, static_cast<std::int8_t>(k + 1));
        }
        // Papers count from 1 while popup rows count from 0, so paper 2 is row 1, "B". Starting in
        // the middle catches a page that opens at the first paper regardless.
        app.curPaper = 2;
    }

    // Shows the page through the program's own entry point and then finds the window that
    // resulted. The check is an EXPECT because the fatal ASSERT forms need a function returning
    // void, and this one returns the window.
    digBklt2& open() {
        kb::showdigBklt2();
        digBklt2* w = app.findWindow<digBklt2>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Gives null once the page is closed, so tests use it to see whether the page is there and to
    // fetch it afresh after it was closed and shown again.
    digBklt2* window() { return app.findWindow<digBklt2>(); }
    // Replaces what the field holds; an empty text leaves the field empty. The caret ends after
    // the text, so drv.type can go on from there, as the keystroke check does when it turns 1 into
    // 12.
    void enter(kb::ui::TextField& f, const std::string& text) { typeOver(drv, f, text); }
    std::vector<std::string> rows(const kb::ui::PopupMenu& p) {
        std::vector<std::string> out;
        for (int i = 0; i < p.listCount(); ++i) out.push_back(p.list(i));
        return out;
    }
    // Reads one column of the copies table from top to bottom: colour 1 and 2 sided, black 1 and 2
    // sided, then blanks. The reference to an array of kRows makes the compiler reject an array of
    // another length.
    std::vector<std::string> column(kb::ui::Label* const (&labels)[digBklt2::kRows]) {
        std::vector<std::string> out;
        for (kb::ui::Label* l : labels) out.push_back(l->text());
        return out;
    }
};

// ---------------------------------------------------------------- the window

TEST_F(DigBklt2Test, ControlsAndKeyboardOrder) {
    digBklt2& w = open();
    // The page is a single instance: the window found on screen and the one the accessor returns
    // have to be the same object, or code using the accessor would change a page nobody sees.
    EXPECT_EQ(&kb::digBklt2Instance(), &w) << "one window";
    EXPECT_EQ(w.title(), "Digital Booklet 2");
    EXPECT_EQ(w.width(), 775);
    EXPECT_EQ(w.height(), 577);
    EXPECT_FALSE(w.resizable());
    EXPECT_TRUE(w.hasCloseBox());
    EXPECT_TRUE(w.hasMinimizeBox());
    EXPECT_EQ(w.backColor().value(), 0xD1CBCDu);
    EXPECT_EQ(w.Rectangle1->fillColor().value(), 0x7A4125u);
    EXPECT_EQ(w.Line5->x1(), 530);
    EXPECT_EQ(w.Line5->x2(), 760);
    EXPECT_EQ(w.Line5->borderWidth(), 3);
    EXPECT_EQ(w.paperDesc->maxLength, 70);
    EXPECT_EQ(w.paperSupplier->maxLength, 2);
    EXPECT_EQ(w.parentWidth->format(), "####0.00");
    EXPECT_TRUE(w.extraPerClick->readOnly());
    EXPECT_TRUE(w.numUp->readOnly());
    EXPECT_FALSE(w.OKbtn->tabStop());
    EXPECT_EQ(w.backBtn->textSize(), 10);
    EXPECT_EQ(w.PaperAvailFld->textColor().value(), 0x150888u);
    EXPECT_TRUE(w.StaticText3->multiline());
    // Each button opens its own category; the seventh from the top is index 7.
    EXPECT_EQ(w.paperCatBtn[7]->top(), 252);
    EXPECT_EQ(w.paperCatBtn[6]->top(), 287);
    EXPECT_EQ(w.paperCatBtn[7]->caption(), "Category 7");

    // Each entry gives name, kind, caption, left, top, width and height. The indexed controls, the
    // eight category buttons and the three columns of labels, are added by the loops below,
    // because their names and positions follow a pattern.
    std::vector<ControlSpec> inventory = {
        {"Rectangle1", K::Rectangle, {}, 0, 572, 775, 5},
        {"Rectangle2", K::Rectangle, {}, 771, 0, 5, 577},
        {"Line1", K::Line, {}, 7, 5, 755, 3},
        {"Line2", K::Line, {}, 7, 8, 3, 509},
        {"Line3", K::Line, {}, 529, 283, 3, 234},
        {"Line4", K::Line, {}, 7, 517, 525, 3},
        {"Line5", K::Line, {}, 529, 281, 233, 3},
        {"Line6", K::Line, {}, 759, 7, 3, 277},
        {"StaticText14", K::Label, "Paper:", 169, 18, 41, 20},
        {"paperPop", K::PopupMenu, {}, 214, 18, 65, 22},
        {"StaticText12", K::Label, "Standard Papers", 28, 13, 114, 17},
        {"Rectangle4", K::Rectangle, {}, 15, 32, 140, 281},
        {"StaticText1", K::Label, "Paper Description", 295, 18, 114, 20},
        {"paperDesc", K::TextField, {}, 412, 17, 340, 22},
        {"textBtn", K::RadioButton, "Text", 168, 58, 100, 20},
        {"coverBtn", K::RadioButton, "Cover", 167, 90, 100, 20},
        {"StaticText2", K::Label, "Parent width", 373, 53, 81, 20},
        {"parentWidth", K::TextField, {}, 457, 52, 80, 21},
        {"StaticText11", K::Label, "Parent length", 369, 85, 85, 20},
        {"parentLength", K::TextField, {}, 457, 84, 80, 21},
        {"StaticText3", K::Label, "Paper\rSupplier", 643, 52, 64, 37},
        {"paperSupplier", K::TextField, {}, 712, 53, 40, 22},
        {"StaticText23", K::Label, "Supplier Stk #", 351, 117, 101, 20},
        {"supStkFld", K::TextField, {}, 457, 116, 80, 22},
        {"StaticText4", K::Label, "Price per 1000", 193, 126, 116, 16},
        {"bracket1", K::TextField, {}, 167, 148, 80, 22},
        {"bracket2", K::TextField, {}, 259, 148, 80, 22},
        {"StaticText5", K::Label, "Bracket 1", 167, 176, 80, 16},
        {"StaticText6", K::Label, "Bracket 2", 259, 176, 80, 16},
        {"StaticText7", K::Label, "Qty for brkt 2", 365, 149, 87, 20},
        {"qtyForBkt2", K::TextField, {}, 457, 148, 80, 22},
        {"PaperAvailFld", K::Label, "", 373, 178, 379, 22},
        {"StaticText15", K::Label, "Coverage:", 554, 150, 63, 20},
        {"coveragePop", K::PopupMenu, {}, 623, 149, 129, 22},
        {"StaticText13", K::Label, "Digital Difficulty Factor", 289, 204, 213, 20},
        {"Rectangle3", K::Rectangle, {}, 169, 224, 451, 51},
        {"StaticText8", K::Label, "Difficulty:", 177, 236, 61, 20},
        {"digDifficultPop", K::PopupMenu, {}, 244, 235, 185, 22},
        {"extraPerClick", K::TextField, {}, 441, 234, 70, 22},
        {"StaticText9", K::Label, "Extra per click", 433, 257, 87, 12},
        {"speedReduction", K::TextField, {}, 533, 234, 70, 22},
        {"StaticText10", K::Label, "Speed reduction %", 523, 257, 90, 12},
        {"supplierBtn1", K::PushButton, "Supplier", 172, 287, 100, 20},
        {"stdDigitalBtn", K::PushButton, "Linked Digital", 290, 287, 115, 20},
        {"learnBtn", K::PushButton, "Learn", 422, 287, 100, 20},
        {"numUp", K::TextField, {}, 32, 320, 29, 20},
        {"StaticText47", K::Label, "up", 68, 324, 28, 16},
        {"StaticText16", K::Label, "# orig.\r(run size)", 123, 324, 59, 25},
        {"StaticText18", K::Label, "Copies\reach", 211, 322, 59, 23},
        {"StaticText40", K::Label, "X", 293, 326, 16, 16},
        {"StaticText38", K::Label, "Total\rcopies", 328, 323, 59, 23},
        {"StaticText41", K::Label, "=", 407, 326, 16, 16},
        {"StaticText39", K::Label, "Pressheets", 445, 326, 60, 16},
        {"StaticText17", K::Label, "1 sided", 69, 356, 50, 16},
        {"StaticText19", K::Label, "2 sided", 69, 385, 50, 16},
        {"StaticText20", K::Label, "1 sided", 69, 412, 50, 16},
        {"StaticText21", K::Label, "2 sided", 69, 437, 50, 16},
        {"StaticText22", K::Label, "# sheets\rper set", 69, 476, 50, 25},
        {"clr1sOrigEF", K::TextField, {}, 123, 352, 60, 22},
        {"clr2sOrigEF", K::TextField, {}, 123, 378, 60, 22},
        {"bw1sOrigEF", K::TextField, {}, 123, 407, 60, 22},
        {"bw2sOrigEF", K::TextField, {}, 123, 433, 60, 22},
        {"blanksEF", K::TextField, {}, 123, 476, 60, 22},
        {"ImageWell1", K::ImageWell, {}, 20, 347, 28, 53},
        {"ImageWell3", K::ImageWell, {}, 20, 406, 28, 49},
        {"ImageWell2", K::ImageWell, {}, 20, 461, 28, 55},
        {"Line7", K::Line, {}, 37, 402, 470, 1},
        {"Line8", K::Line, {}, 37, 458, 468, 1},
        {"StaticText42", K::Label, "Program:", 15, 536, 63, 20},
        {"programPop", K::PopupMenu, {}, 78, 535, 154, 22},
        {"progMinutes", K::TextField, {}, 249, 535, 49, 22},
        {"StaticText43", K::Label, "min.", 304, 538, 33, 16},
        {"StaticText44", K::Label, "Online staple:", 542, 290, 51, 34},
        {"staplePop", K::PopupMenu, {}, 601, 294, 151, 22},
        {"holePunchBtn", K::CheckBox, "3 hole punch online", 601, 329, 151, 20},
        {"onlineTrimBtn", K::CheckBox, "Online trim", 601, 355, 116, 20},
        {"GroupBox1", K::GroupBox, {}, 543, 385, 209, 115},
        {"Rectangle5", K::Rectangle, {}, 542, 387, 209, 115},
        {"onlineFoldBtn", K::RadioButton, "Online fold", 547, 394, 95, 20},
        {"offlineFoldBtn", K::RadioButton, "Offline fold", 653, 394, 95, 20},
        {"StaticText45", K::Label, "Parallel folds", 555, 422, 87, 20},
        {"parfolds", K::TextField, {}, 647, 418, 40, 22},
        {"StaticText46", K::Label, "R angle folds", 555, 445, 88, 20},
        {"rafolds", K::TextField, {}, 648, 444, 40, 22},
        {"cutB4Fold", K::CheckBox, "Cut Before fold", 547, 473, 126, 20},
        {"backBtn", K::BevelButton, "<", 648, 523, 20, 22},
        {"OKbtn", K::BevelButton, "OK", 672, 523, 80, 22},
    };
    // The button index at each place from the top. The last two are swapped: place 6 holds button
    // 7 at 42 + 35 * 6 = 252, and place 7 holds button 6 at 42 + 35 * 7 = 287.
    const int places[8] = {0, 1, 2, 3, 4, 5, 7, 6};
    for (int place = 0; place < 8; ++place) {
        const int i = places[place];
        inventory.push_back({"paperCatBtn[" + std::to_string(i) + "]", K::PushButton, "Category " + std::to_string(i),
                             31, 42 + 35 * place, 110, 20});
    }
    // Tops of the five table rows. They are listed one by one because the spacing is uneven, and
    // some sit a pixel off the entry field beside them, such as 408 against 407 for the black 1
    // sided row.
    const int tops[5] = {352, 378, 408, 434, 477};
    for (int r = 0; r < 5; ++r) {
        const std::string ix = "[" + std::to_string(r) + "]";
        inventory.push_back({"EFsets" + ix, K::Label, {}, 213, tops[r], 60, 20});
        inventory.push_back({"EFtotalCopies" + ix, K::Label, {}, 329, tops[r], 60, 20});
        inventory.push_back({"EFtotalSheets" + ix, K::Label, {}, 445, tops[r], 60, 20});
    }
    expectInventory(w, inventory);
    // The category buttons follow their place on screen, so 7 comes before 6 here too. The
    // read-only extraPerClick and numUp are not stops, and neither is the OK button, whose tabStop
    // is checked above.
    expectTabOrder(w, {"paperPop", "paperDesc", "textBtn", "coverBtn", "parentWidth", "parentLength",
                       "paperSupplier", "supStkFld", "bracket1", "bracket2", "qtyForBkt2", "coveragePop",
                       "digDifficultPop", "paperCatBtn[0]", "paperCatBtn[1]", "paperCatBtn[2]", "paperCatBtn[3]",
                       "paperCatBtn[4]", "paperCatBtn[5]", "paperCatBtn[7]", "paperCatBtn[6]", "clr1sOrigEF",
                       "clr2sOrigEF", "bw1sOrigEF", "bw2sOrigEF", "blanksEF", "programPop", "progMinutes",
                       "staplePop", "holePunchBtn", "onlineTrimBtn", "onlineFoldBtn", "offlineFoldBtn", "parfolds",
                       "rafolds", "cutB4Fold"});

    // Help tags from the program's table; the fold buttons carry none.
    EXPECT_EQ(w.paperPop->helpTag().substr(0, 32), "Choose another paper for use in ");
    EXPECT_EQ(w.EFtotalSheets[3]->helpTag(), "The number of run size pressheets (after considering multiple 'up').");
    EXPECT_EQ(w.onlineFoldBtn->helpTag(), "");
    // The menu item works as a switch for the page already open: the first choice blanks the tags
    // and the second brings them back without the page being shown again.
    EXPECT_TRUE(drv.chooseMenu(kb::menu::HelpToggleHelpTags));
    EXPECT_EQ(w.paperPop->helpTag(), "");
    EXPECT_TRUE(drv.chooseMenu(kb::menu::HelpToggleHelpTags));
    EXPECT_NE(w.paperPop->helpTag(), "");
}

// ---------------------------------------------------------------- showing

TEST_F(DigBklt2Test, OpeningShowsPaperCurPaperOfTheBooklet) {
    // The whole record as one string. Comparing it before and after catches a change to any field
    // it covers, where checking fields one at a time would miss a stray write.
    const std::string before = app.grec.StringValue(false);
    digBklt2& w = open();
    EXPECT_EQ(app.grec.StringValue(false), before) << "opening stores nothing";
    EXPECT_EQ(app.findWindow<kb::paperCut>(), nullptr);
    EXPECT_EQ(rows(*w.paperPop), (std::vector<std::string>{"A", "B", "C"}));
    // Row 1 for paper 2. Selecting that row while the page fills must not count as the user
    // changing paper, which would save the paper and open the cutting window; the check just above
    // rules that out.
    EXPECT_EQ(w.paperPop->listIndex(), 1);
    EXPECT_EQ(app.curPaper, 2);
    // Paper 2, from slot 2 of every per-paper field.
    EXPECT_EQ(w.paperDesc->text(), "Paper 2");
    EXPECT_TRUE(w.coverBtn->value());
    EXPECT_EQ(w.parentWidth->text(), "14.50");
    EXPECT_EQ(w.parentLength->text(), "20.00");
    EXPECT_EQ(w.paperSupplier->text(), "AB");
    EXPECT_EQ(w.supStkFld->text(), "STK-2");
    EXPECT_EQ(w.bracket1->text(), "49.30");
    EXPECT_EQ(w.bracket2->text(), "32.00");
    EXPECT_EQ(w.qtyForBkt2->text(), "2000");
    EXPECT_EQ(w.coveragePop->text(), "10% - 25%");
    EXPECT_EQ(w.clr1sOrigEF->text(), "2");
    EXPECT_EQ(w.clr2sOrigEF->text(), "4");
    EXPECT_TRUE(w.clr1sOrigEF->enabled());
    EXPECT_EQ(w.bw1sOrigEF->text(), "6");
    EXPECT_EQ(w.bw2sOrigEF->text(), "8");
    EXPECT_EQ(w.blanksEF->text(), "10");
    EXPECT_EQ(w.digDifficultPop->text(), "Level 3");
    // Booklet-wide: 250 booklets 2 up, task 10 with 12.5 minutes, staple 2.
    EXPECT_EQ(column(w.EFsets), std::vector<std::string>(5, "125"));
    // Originals times 125: 2, 4, 6, 8 and 10 give 250, 500, 750, 1000 and 1250.
    EXPECT_EQ(column(w.EFtotalCopies), (std::vector<std::string>{"250", "500", "750", "1000", "1250"}));
    // The two-sided rows need half as many sheets as copies: 500 becomes 250 and 1000 becomes 500.
    // The one-sided rows and the blanks keep the copies figure.
    EXPECT_EQ(column(w.EFtotalSheets), (std::vector<std::string>{"250", "250", "750", "500", "1250"}));
    EXPECT_EQ(w.numUp->text(), "2");
    ASSERT_EQ(w.programPop->listCount(), 11);
    EXPECT_EQ(w.programPop->list(0), "Auto");
    EXPECT_EQ(w.programPop->list(10), "Task 10");
    EXPECT_EQ(w.programPop->listIndex(), 10);
    // Filled from the record with one decimal. Picking a task in the popup writes the table's time
    // with two decimals instead, as in "15.00".
    EXPECT_EQ(w.progMinutes->text(), "12.5");
    EXPECT_TRUE(w.progMinutes->enabled());
    ASSERT_EQ(w.staplePop->listCount(), 12);
    EXPECT_EQ(w.staplePop->list(0), "None");
    EXPECT_EQ(w.staplePop->list(11), "Staple 11");
    EXPECT_EQ(w.staplePop->text(), "Staple 2");
    EXPECT_TRUE(w.holePunchBtn->value());
    EXPECT_FALSE(w.onlineTrimBtn->value());
    EXPECT_TRUE(w.offlineFoldBtn->value());
    EXPECT_TRUE(w.cutB4Fold->value());
    EXPECT_EQ(w.parfolds->text(), "2");
    EXPECT_EQ(w.rafolds->text(), "1");
    EXPECT_TRUE(w.stdDigitalBtn->visible()) << "printer 1 on the copy price grid";
    EXPECT_EQ(app.bookletOK, 0);

    // Opening again lists each popup once; a black-only printer shows no colour.
    app.grec.set_printer(2);
    // Shown again while still open, so the fill has to empty each popup first; otherwise the three
    // papers would become six rows and the eleven programming choices twenty-two.
    w.showdigBklt2();
    EXPECT_EQ(w.paperPop->listCount(), 3);
    EXPECT_EQ(w.programPop->listCount(), 11);
    EXPECT_EQ(w.clr1sOrigEF->text(), "0");
    EXPECT_EQ(w.clr2sOrigEF->text(), "0");
    EXPECT_FALSE(w.clr2sOrigEF->enabled());
    EXPECT_FALSE(w.stdDigitalBtn->visible()) << "cost per click";

    struct Case {
        const char* what;
        std::int16_t programming, minutes;
        std::int8_t staple;
        int programRow;
        const char* minutesShown;
        bool minutesOn;
        int stapleRow;
    };
    // Auto and no choice ignore the 300 stored as minutes and show a disabled 0.0; a task shows
    // the stored time, 200 tenths as 20.0. The staple codes run from 0, no row, through 1, "None",
    // to 12, the last row.
    const Case cases[] = {
        {"auto", 1, 300, 1, 0, "0.0", false, 0},
        {"no choice", 0, 300, 0, -1, "0.0", false, -1},
        {"first task", 2, 200, 12, 1, "20.0", true, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.grec.set_programming(c.programming);
        app.grec.set_programMinutes(c.minutes);
        app.grec.set_staple(c.staple);
        w.showdigBklt2();
        EXPECT_EQ(w.programPop->listIndex(), c.programRow);
        EXPECT_EQ(w.progMinutes->text(), c.minutesShown);
        EXPECT_EQ(w.progMinutes->enabled(), c.minutesOn);
        EXPECT_EQ(w.staplePop->listIndex(), c.stapleRow);
    }

    // Page 1 lowered the number of papers below the one last shown.
    app.curPaper = 3;
    app.grec.set_numPapers(2);
    // curPaper is pulled back into the range of papers the booklet has: 3 with two papers left
    // becomes 2, and below, 0 becomes 1. Without that the page would show a paper the booklet no
    // longer has.
    w.showdigBklt2();
    EXPECT_EQ(rows(*w.paperPop), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(app.curPaper, 2);
    EXPECT_EQ(w.paperDesc->text(), "Paper 2");
    app.curPaper = 0;
    w.showdigBklt2();
    EXPECT_EQ(w.paperPop->listIndex(), 0);
    EXPECT_EQ(app.curPaper, 1);
}

// Row 1 is task 1, whose 7500 units come to 15 minutes. Going back to Auto has to clear the time
// as well as disable the field, or the old minutes would stay on show.
TEST_F(DigBklt2Test, TheProgrammingChoiceFillsItsMinutes) {
    digBklt2& w = open();
    drv.choose(*w.programPop, 1);
    EXPECT_EQ(w.progMinutes->text(), "15.00");
    EXPECT_TRUE(w.progMinutes->enabled());
    drv.choose(*w.programPop, 0);
    EXPECT_EQ(w.progMinutes->text(), "0.0");
    EXPECT_FALSE(w.progMinutes->enabled());
}

// Both tables hold four levels for each of six printers, 24 slots in all, and the slot is (printer
// - 1) * 4 + row + 1. The extra per click is the table value / 5000 and the speed reduction the
// value / 500.
TEST_F(DigBklt2Test, DifficultyFigures) {
    for (int i = 1; i <= 24; ++i) {
        app.dig.set_cpcDif(i, 5 * i);
        app.dig.set_ddf(i, 500 * i);
    }
    // Slot 7 is printer 2, third level: (2 - 1) * 4 + 2 + 1. Its own values give 25 / 5000 = 0.005
    // and 5000 / 500 = 10.0, where the loop's values would have given 0.007 and 7.0.
    app.dig.set_cpcDif(7, 25);
    app.dig.set_ddf(7, 5000);
    app.dig.set_priceMethod(6, 1);
    struct Case {
        const char* what;
        std::int16_t printer;
        std::int16_t method;
        int row;
        const char* extra;
        const char* speed;
        bool extraOn;
    };
    // Printer 1 at the first level reads slot 1 and printer 6 at the fourth reads slot 24, the two
    // ends of the tables. An hourly rate has no click charge, so that field gets a single blank
    // and is disabled. Printers 0 and 9 have no slots, so both figures are emptied.
    const Case cases[] = {
        {"printer 2 cost per click, third level", 2, 2, 2, "0.005", "10.0", true},
        {"printer 1, first level", 1, 1, 0, "0.001", "1.0", true},
        {"printer 6, fourth level", 6, 1, 3, "0.024", "24.0", true},
        {"hourly rate", 2, 3, 2, " ", "10.0", false},
        {"no printer chosen", 0, 1, 0, "", "", true},
        {"printer past the table", 9, 1, 0, "", "", true},
    };
    digBklt2& w = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.grec.set_printer(c.printer);
        // Printers 0 and 9 lie outside the six the table holds, so no method is set for them.
        if (c.printer >= 1 && c.printer <= 6) app.dig.set_priceMethod(c.printer, c.method);
        // The hourly case disables the field, and the cases after it expect it enabled. Resetting
        // it here keeps each case independent of the one before.
        w.extraPerClick->setEnabled(true);
        // Picks another row first, so that choosing c.row is a real change even when that row was
        // already on show from the previous case.
        drv.choose(*w.digDifficultPop, c.row == 0 ? 1 : 0);
        drv.choose(*w.digDifficultPop, c.row);
        EXPECT_EQ(w.extraPerClick->text(), c.extra);
        EXPECT_EQ(w.speedReduction->text(), c.speed);
        EXPECT_EQ(w.extraPerClick->enabled(), c.extraOn);
    }
    // A method none of the three keeps what is shown.
    app.grec.set_printer(2);
    app.dig.set_priceMethod(2, 2);
    // Called directly to put a known figure on show. Row 0 is still chosen from the last case, so
    // printer 2 reads slot 5: 25 / 5000 = 0.005.
    w.setBkltdf();
    app.dig.set_priceMethod(2, 7);
    // Row 1 would read slot 6 and give 30 / 5000 = 0.006. With method 7 nothing is written, so the
    // 0.005 has to stay.
    drv.choose(*w.digDifficultPop, 1);
    EXPECT_EQ(w.extraPerClick->text(), "0.005");
}

TEST_F(DigBklt2Test, CopiesAndPressSheets) {
    EXPECT_EQ(kb::copiesEach(250, 2), 125);
    // A part set counts as a whole one, as 250 / 3 = 83.3 gives 84 and 1000 / 3 gives 334, while
    // 999 / 3 divides evenly and stays 333.
    EXPECT_EQ(kb::copiesEach(250, 3), 84);
    EXPECT_EQ(kb::copiesEach(1000, 3), 334);
    EXPECT_EQ(kb::copiesEach(999, 3), 333);
    // Zero up must not divide by zero: it gives 1 copy each when there is a quantity and 0 when
    // there is none.
    EXPECT_EQ(kb::copiesEach(500, 0), 1);
    EXPECT_EQ(kb::copiesEach(0, 0), 0);
    EXPECT_EQ(kb::copiesEach(0, 4), 0);

    struct Case {
        std::int32_t quantity;
        std::int16_t up;
        const char* typed;   // into every originals field
        const char* copies;
        const char* twoSided;
    };
    // Copies are the whole part of what was typed times the copies each, and the two-sided sheets
    // are half of that, rounded down. At 250 and 2 up, "3" gives 3 * 125 = 375 copies and 187
    // sheets; "2.9" counts as 2 and gives 250 and 125. Empty text and letters count as 0.
    const Case cases[] = {
        {250, 2, "3", "375", "187"}, {250, 3, "2", "168", "84"}, {100, 0, "7", "7", "3"},
        {0, 2, "9", "0", "0"},       {250, 2, "", "0", "0"},     {5, 5, "5", "5", "2"},
        {250, 2, "2.9", "250", "125"}, {250, 2, "abc", "0", "0"},
    };
    digBklt2& w = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.quantity) + " " + c.typed);
        app.grec.set_quantity(1, c.quantity);
        app.grec.set_numberUp(1, c.up);
        // Typing is what recalculates a row: changing the quantity in the record alone leaves the
        // labels as they were. So all five fields are typed into for each case.
        for (kb::SATextField* f : {w.clr1sOrigEF, w.clr2sOrigEF, w.bw1sOrigEF, w.bw2sOrigEF, w.blanksEF})
            enter(*f, c.typed);
        EXPECT_EQ(column(w.EFtotalCopies), std::vector<std::string>(5, c.copies));
        EXPECT_EQ(column(w.EFtotalSheets),
                  (std::vector<std::string>{c.copies, c.twoSided, c.copies, c.twoSided, c.copies}));
    }
    // Every keystroke counts: typing 12 shows the row for 1, then for 12.
    app.grec.set_quantity(1, 10);
    app.grec.set_numberUp(1, 1);
    enter(*w.bw1sOrigEF, "1");
    EXPECT_EQ(w.EFtotalCopies[2]->text(), "10");
    drv.type("2");
    EXPECT_EQ(w.EFtotalCopies[2]->text(), "120");
    // The totals use the record's present quantity, 10 at 1 up, but this label is written only
    // when the page is shown, so it still has the 125 from 250 at 2 up.
    EXPECT_EQ(w.EFsets[2]->text(), "125") << "copies each keeps what the opening wrote";
}

// ---------------------------------------------------------------- saving

TEST_F(DigBklt2Test, SavingAPaperStoresItAtItsOffsetsAndOpensTheCut) {
    digBklt2& w = open();
    enter(*w.paperDesc, "Gloss 100#");
    drv.click(*w.textBtn);
    enter(*w.parentWidth, "17");
    enter(*w.parentLength, "22.5");
    enter(*w.paperSupplier, "xy");
    // Twenty characters go in, and the record keeps the first 16.
    enter(*w.supStkFld, "12345678901234567890");
    enter(*w.bracket1, "12.5");
    enter(*w.bracket2, "10");
    enter(*w.qtyForBkt2, "2500");
    drv.choose(*w.coveragePop, 3);
    enter(*w.clr1sOrigEF, "11");
    enter(*w.clr2sOrigEF, "12");
    enter(*w.bw1sOrigEF, "13");
    enter(*w.bw2sOrigEF, "14");
    enter(*w.blanksEF, "abc");
    drv.choose(*w.digDifficultPop, 0);
    drv.choose(*w.programPop, 4);
    // Has to come after the choice of task, because choosing one overwrites the minutes with the
    // table's time.
    enter(*w.progMinutes, "12.5");
    drv.choose(*w.staplePop, 0);
    // Clicks turn the boxes over from what the record held: punch goes from on to off, trim from
    // off to on, and the cut before fold from on to off. Each saved value therefore differs from
    // the stored one.
    drv.click(*w.holePunchBtn);
    drv.click(*w.onlineTrimBtn);
    drv.click(*w.onlineFoldBtn);
    drv.click(*w.cutB4Fold);
    enter(*w.parfolds, "3");
    // An empty count of folds is saved as 0, not refused.
    enter(*w.rafolds, "");
    const std::string paper1 = app.grec.paperDesc(1) + app.grec.paperDesc(3);

    drv.click(*w.OKbtn);
    EXPECT_EQ(app.bookletOK, 1);
    ASSERT_NE(app.findWindow<kb::paperCut>(), nullptr) << "the cutting window opens for paper 2";
    const kb::njobRec& g = app.grec;
    // The record's bytes are checked next to its getters, since a setter and getter that share a
    // wrong offset would still agree with each other. An offset is written as the start of the
    // field plus slot times size, and numbers have their high byte first.
    const std::string rec = g.StringValue(false);
    // The sixteen fields of paper 2.
    EXPECT_EQ(g.paperDesc(2), "Gloss 100#");
    // The length of the description, one byte for each paper: 0A is 10, the number of characters
    // in "Gloss 100#".
    EXPECT_EQ(hexAt(rec, 376 + 2, 1), "0A");
    EXPECT_EQ(g.paperKind(2), 1);
    EXPECT_EQ(hexAt(rec, 2554 + 2, 1), "01");
    EXPECT_EQ(g.parentWidth(2), 17.0);
    EXPECT_EQ(g.parentLength(2), 22.5);
    EXPECT_EQ(g.paperSupplier(2), "XY");
    EXPECT_EQ(hexAt(rec, 880 + 2 * 3, 2), "58 59");
    EXPECT_EQ(g.supplierStockNum(2), "1234567890123456");
    EXPECT_EQ(g.bracket1Price(2).raw(), 125000);
    // Money is a whole number of ten-thousandths in eight bytes: 12.50 is 125000, which is 1E848
    // in hexadecimal.
    EXPECT_EQ(hexAt(rec, 2561 + 2 * 8, 8), "00 00 00 00 00 01 E8 48");
    EXPECT_EQ(g.bracket2Price(2).raw(), 100000);
    EXPECT_EQ(g.qtyForBracket2(2), 2500);
    EXPECT_EQ(g.coverage(2), 4);
    EXPECT_EQ(hexAt(rec, 6633 + 2, 1), "04");
    EXPECT_EQ(g.color1sOriginals(2), 11);
    EXPECT_EQ(hexAt(rec, 6640 + 2 * 4, 4), "00 00 00 0B");
    EXPECT_EQ(g.color2sOriginals(2), 12);
    EXPECT_EQ(g.bw1sOriginals(2), 13);
    EXPECT_EQ(g.bw2sOriginals(2), 14);
    EXPECT_EQ(g.blankPages(2), 0) << "letters count 0";
    EXPECT_EQ(g.digDifficulty(2), 1);
    EXPECT_EQ(hexAt(rec, 6827 + 2, 1), "01");
    // The nine booklet-wide fields.
    EXPECT_EQ(g.programming(), 5);
    EXPECT_EQ(hexAt(rec, 6629, 2), "00 05");
    EXPECT_EQ(g.programMinutes(), 125);
    EXPECT_EQ(hexAt(rec, 6631, 2), "00 7D");
    EXPECT_EQ(g.staple(), 1);
    // Four neighbouring bytes read at once: staple 1 for "None", punch off, trim on and online
    // fold on.
    EXPECT_EQ(hexAt(rec, 6808, 4), "01 00 01 01") << "staple, punch, trim, fold";
    EXPECT_EQ(g.closeRegisters(2), 0);
    EXPECT_EQ(g.parallelFolds(1), 3);
    EXPECT_EQ(hexAt(rec, 2224 + 1, 1), "03");
    EXPECT_EQ(g.rightAngleFolds(1), 0);
    EXPECT_EQ(g.paperDesc(1) + g.paperDesc(3), paper1) << "only the paper on show";
}

TEST_F(DigBklt2Test, ThePriceBracketsAndTheParentSheetAreChecked) {
    struct Case {
        const char* what;
        const char* b1;
        const char* b2;
        const char* says;
    };
    // A bracket 1 price of 12.50 needs a bracket 2 price, and 0.004 is too small to count as one.
    // Bracket 1 at exactly a cent, or left empty, asks for nothing. The limits in the last two
    // messages come from money held as a 64-bit count of ten-thousandths: 9223372036854775807 /
    // 10000 is a little over 922337203685477.
    const Case cases[] = {
        {"bracket 2 left empty", "12.50", "", kBrackets},
        {"bracket 2 below a cent", "12.50", "0.004", kBrackets},
        {"both empty", "", "", ""},
        {"bracket 2 only", "", "30", ""},
        {"exactly a cent", "0.01", "", ""},
        {"bracket 1 beyond money", "9999999999999999999", "30",
         "Bracket 1 must be a number from -922337203685477 to 922337203685477."},
        {"bracket 2 beyond money", "12.50", "-1e19",
         "Bracket 2 must be a number from -922337203685477 to 922337203685477."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An accepted case stores "Typed" and its prices in paper 2, so the booklet is put back
        // before the next case opens the page.
        storedJob();
        digBklt2& w = open();
        enter(*w.paperDesc, "Typed");
        enter(*w.bracket1, c.b1);
        enter(*w.bracket2, c.b2);
        // Taken after the typing and just before OK, so the comparison covers what the click
        // itself does.
        const std::string before = app.grec.StringValue(false);
        if (*c.says) backend.dialogs.expectMsgBox(c.says);
        drv.click(*w.OKbtn);
        if (*c.says) {
            EXPECT_EQ(backend.dialogs.shown().back().title, "Important");
            ASSERT_FALSE(backend.dialogs.shown().empty());
            // rfind with position 0 can match only at the very start, so the result is 0 when the
            // box's text begins with the expected words; more text may follow them.
            EXPECT_EQ(backend.dialogs.shown().back().text.rfind(c.says, 0), 0u) << "told, not stopped on an error";
            EXPECT_EQ(app.grec.StringValue(false), before) << "nothing of the paper is stored";
            EXPECT_EQ(app.findWindow<kb::paperCut>(), nullptr);
            EXPECT_EQ(w.paperDesc->text(), "Typed");
            EXPECT_EQ(app.bookletOK, 0) << "a later cut comes back to the page";
        } else {
            EXPECT_EQ(app.grec.paperDesc(2), "Typed");
            EXPECT_NE(app.findWindow<kb::paperCut>(), nullptr);
            // The cutting window is closed before the next case, because a refused case checks
            // that none is open.
            app.findWindow<kb::paperCut>()->close();
        }
        w.close();
    }

    // A parent sheet smaller than the run sheet: stored and priced, no cut.
    storedJob();
    digBklt2& w = open();
    // A marker that pricing replaces, so the check after the click can tell that a new price was
    // worked out. The 5 x 7 parent typed next is too small for the 8.5 x 11 run size.
    app.price(6) = -1;
    enter(*w.parentWidth, "5");
    enter(*w.parentLength, "7");
    backend.dialogs.expectMsgBox(kParent);
    drv.click(*w.OKbtn);
    EXPECT_EQ(app.grec.parentWidth(2), 5.0);
    EXPECT_NE(app.price(6), -1) << "the new pricing stays";
    EXPECT_EQ(app.findWindow<kb::paperCut>(), nullptr);
    EXPECT_EQ(w.paperPop->listIndex(), 1);
}

// The fields are reached through pointers to members, so one loop can type into different fields.
// All the limits have to be checked before the first store: the whole record is compared, so a
// paper saved ahead of a refused fold count would fail the test.
TEST_F(DigBklt2Test, BookletWideEntriesBeyondTheirFieldsAreRefused) {
    struct Case {
        kb::SATextField* digBklt2::*field;
        const char* typed;
        const char* says;
    };
    // Folds are held in a signed byte, -128 to 127. Minutes are held as tenths in a signed 16-bit
    // number: 3276.7 is 32767, the largest it can take, and 3276.8 would need 32768.
    const Case cases[] = {
        {&digBklt2::parfolds, "200", "Parallel folds must be a number from -128 to 127."},
        {&digBklt2::rafolds, "-129", "R angle folds must be a number from -128 to 127."},
        {&digBklt2::progMinutes, "3276.8", "Please enter programming minutes from 0 to 3276.7."},
        {&digBklt2::progMinutes, "-1", "Please enter programming minutes from 0 to 3276.7."},
    };
    digBklt2& w = open();
    const std::string before = app.grec.StringValue(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        enter(*(w.*c.field), c.typed);
        backend.dialogs.expectMsgBox(c.says);
        drv.click(*w.OKbtn);
        EXPECT_EQ(app.grec.StringValue(false), before) << "nothing stored";
        EXPECT_EQ(app.bookletOK, 0);
        EXPECT_EQ(app.findWindow<kb::paperCut>(), nullptr);
        EXPECT_EQ((w.*c.field)->text(), c.typed) << "the page keeps what was typed";
        // Fills the page from the unchanged record again, so the refused text of this case does
        // not set off its message in the next one.
        w.showdigBklt2();
    }
    // The largest minutes the record holds.
    enter(*w.progMinutes, "3276.7");
    drv.click(*w.OKbtn);
    EXPECT_EQ(app.grec.programMinutes(), 32767);
}

TEST_F(DigBklt2Test, ChangingPaperSavesTheShownPaperAndShowsTheNextAfterTheCut) {
    digBklt2& w = open();
    enter(*w.paperDesc, "Paper two, edited");
    // By the time the popup reports the change it already stands on row 2, so the save has to go
    // by curPaper, still 2, and not by the popup's row. Going by the row would write paper 2's
    // text over paper 3.
    drv.choose(*w.paperPop, 2);
    EXPECT_EQ(app.grec.paperDesc(2), "Paper two, edited") << "paper 2 is saved, not 3";
    EXPECT_EQ(app.grec.paperDesc(3), "Paper 3");
    EXPECT_EQ(app.grec.paperKind(2), 3) << "Cover";
    EXPECT_EQ(app.curPaper, 2);
    kb::paperCut* cut = app.findWindow<kb::paperCut>();
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(w.paperDesc->text(), "Paper two, edited") << "paper 3 shows after the cut";
    // Closing the cut with OK is the step that moves on: curPaper becomes 3 and the page is filled
    // from that slot.
    drv.click(*cut->OK);
    EXPECT_EQ(app.findWindow<kb::paperCut>(), nullptr);
    EXPECT_EQ(app.curPaper, 3);
    EXPECT_EQ(w.paperDesc->text(), "Paper 3");
    EXPECT_EQ(w.bw1sOrigEF->text(), "9");
    // Paper 3 has 3 * 3 = 9 originals in this row, and 9 * 125 = 1125.
    EXPECT_EQ(w.EFtotalCopies[2]->text(), "1125");

    // A failed check keeps the paper on show, stores nothing, and the popup
    // goes back without a second save.
    enter(*w.bracket2, "");
    const std::string before = app.grec.StringValue(false);
    backend.dialogs.expectMsgBox(kBrackets);
    drv.choose(*w.paperPop, 0);
    EXPECT_EQ(backend.dialogs.shown().size(), 1u) << "one message";
    // Back on paper 3, which is row 2. Putting the row back is itself a change of the popup, and
    // if it ran the save again the bracket message would appear a second time.
    EXPECT_EQ(w.paperPop->listIndex(), 2);
    EXPECT_EQ(app.curPaper, 3);
    EXPECT_EQ(app.grec.StringValue(false), before);
    EXPECT_EQ(w.paperDesc->text(), "Paper 3");
    EXPECT_EQ(app.findWindow<kb::paperCut>(), nullptr);
}

TEST_F(DigBklt2Test, OkGoesOnToTheMiscChargesAfterTheCutAndBackReturns) {
    digBklt2& w = open();
    // OK sets bookletOK, and that flag decides what the cutting window does when it closes: set,
    // it goes on to the misc charges; clear, it returns to the page for the paper chosen there.
    drv.click(*w.OKbtn);
    kb::paperCut* cut = app.findWindow<kb::paperCut>();
    ASSERT_NE(cut, nullptr);
    drv.click(*cut->OK);
    EXPECT_EQ(window(), nullptr) << "the page closes";
    kb::miscCharges* misc = app.findWindow<kb::miscCharges>();
    ASSERT_NE(misc, nullptr);
    // The misc charges' back shows the page again, with OK forgotten.
    drv.click(*misc->backBtn);
    ASSERT_NE(window(), nullptr);
    // If the flag stayed set, the next change of paper would leave for the misc charges after its
    // cut instead of showing the chosen paper.
    EXPECT_EQ(app.bookletOK, 0);
    EXPECT_EQ(window()->paperDesc->text(), "Paper 2");
    // The page's own back: the first page, nothing stored.
    enter(*window()->paperDesc, "not stored");
    drv.click(*window()->backBtn);
    EXPECT_EQ(window(), nullptr);
    EXPECT_NE(app.findWindow<kb::digBooklet1>(), nullptr);
    EXPECT_EQ(app.grec.paperDesc(2), "Paper 2");
    // The cutting window's Recalculate fills the page again at the saved paper.
    kb::showdigBklt2();
    drv.click(*window()->OKbtn);
    // Set to 1 after the cutting window has opened, so that the 0 found below can come only from
    // Recalculate.
    app.grec.set_specialCut(2, 1);
    drv.click(*app.findWindow<kb::paperCut>()->recalculateBtn);
    EXPECT_EQ(app.grec.specialCut(2), 0);
    ASSERT_NE(window(), nullptr);
    // Recalculate clears the flag as well, although OK had set it, so the user is back on the page
    // at paper 2 and has to press OK again to go on.
    EXPECT_EQ(app.bookletOK, 0);
    EXPECT_EQ(window()->paperPop->listIndex(), 1);
}

// A booklet whose third paper's width holds no number (a damaged record, as
// loaded): the cutting window's look at the stock matches that paper to no
// stock paper by size and still opens, and a paper known by its stock number
// is found as before.
TEST_F(DigBklt2Test, ADamagedPaperWidthMatchesNoStockAndTheCutStillOpens) {
    // Writes one stock paper at the given slot, opening the file for each call. An ASSERT that
    // fails in here leaves the lambda but not the test, so the test would carry on and fail at its
    // later checks too.
    auto stock = [](const char* stockNum, const char* desc, double w, double l, std::int32_t avail, int slot) {
        kb::materialRec m;
        m.set_stockNum(stockNum);
        m.set_supplier("ab");
        m.set_desc(desc);
        m.set_parentWidth(kb::Currency::fromDouble(w));
        m.set_parentLength(kb::Currency::fromDouble(l));
        m.set_sheetsAvail(avail);
        auto s = kb::openStdPaperFile(true);
        ASSERT_TRUE(s);
        ASSERT_TRUE(kb::writeMaterialRec(*s, m, slot));
    };
    // Stock for papers 1 and 3 is given the sizes storedJob gives them: 12.5 + 1 by 18 + 1, and
    // 12.5 + 3 by 18 + 3. With a sound width, paper 3 would match the 9000 sheets by description
    // and size.
    stock("STK-1", "Paper 1", 13.5, 19, 10, 0);     // by stock number
    stock("OTHER", "Paper 3", 15.5, 21, 9000, 1);  // by description and size only
    // A NaN compares unequal to every number, itself included, so no stock width can equal it.
    app.grec.set_parentWidth(3, std::numeric_limits<double>::quiet_NaN());
    digBklt2& w = open();
    drv.click(*w.OKbtn);
    EXPECT_EQ(backend.dialogs.messages(), std::vector<std::string>{}) << "the look did not stop on an error";
    kb::paperCut* cut = app.findWindow<kb::paperCut>();
    ASSERT_NE(cut, nullptr);
    EXPECT_NE(cut->cutInfo->text().find("of Paper 1 and only 10 are available."), std::string::npos)
        << cut->cutInfo->text();
    // A heading, then one figure for each paper in order: 10 sheets for paper 1, and 0 for paper
    // 2, which has no stock entry here. A 9000 in the last place would mean paper 3 had been
    // matched in spite of its width.
    EXPECT_EQ(app.paperAvailText, "Available\r10\r0\r0\r") << "paper 3 matches no stock paper by its size";
}

TEST_F(DigBklt2Test, AFailedPricingKeepsThePaperButNotItsPrice) {
    // No standard sheet holds a 13 x 19 run size.
    app.grec.set_pressGripper(1, 13.0);
    app.grec.set_pressLength(1, 19.0);
    digBklt2& w = open();
    // A price that is easy to recognise, put there before the save. If the failed pricing wrote
    // its result, this would be replaced.
    app.price(6) = 123.45;
    enter(*w.paperDesc, "Stored anyway");
    backend.dialogs.expectMsgBox(kb::kRunSizeLargerThanStandard);
    drv.click(*w.OKbtn);
    // The paper is stored before the pricing runs, so its entries are kept although the pricing
    // fails. What must not follow is the cutting window, which would open for a run size that has
    // no sheet.
    EXPECT_EQ(app.grec.paperDesc(2), "Stored anyway");
    EXPECT_EQ(app.price(6), 123.45) << "no price of 0 from the failed pricing";
    EXPECT_EQ(app.findWindow<kb::paperCut>(), nullptr) << "no cut over the first page";
    EXPECT_EQ(app.frontWindow(), app.findWindow<kb::digBooklet1>()) << "the first page comes forward";
    EXPECT_EQ(app.bookletOK, 0);
}

// Learn saves the paper through the same checks as OK before it asks for a category. When a check
// fails, the category window must stay shut, or a paper that was never stored could be filed.
TEST_F(DigBklt2Test, LearnFilesOnlyAPaperThatWasStored) {
    digBklt2& w = open();
    enter(*w.bracket2, "");
    backend.dialogs.expectMsgBox(kBrackets);
    drv.click(*w.learnBtn);
    EXPECT_EQ(app.findWindow<kb::choosePaperCat>(), nullptr);
    enter(*w.bracket2, "25");
    enter(*w.paperDesc, "Learnt paper");
    drv.click(*w.learnBtn);
    EXPECT_NE(app.findWindow<kb::choosePaperCat>(), nullptr);
    // The save made by Learn also opens the cutting window, as other saves do, so both windows are
    // open at the end.
    EXPECT_NE(app.findWindow<kb::paperCut>(), nullptr);
    EXPECT_EQ(app.grec.paperDesc(2), "Learnt paper");
}

TEST_F(DigBklt2Test, TheOtherPaperSourcesAndCategories) {
    digBklt2& w = open();
    // No standard paper has been linked in this setup, so the linked digital button first says so
    // and then opens the window where one can be linked.
    backend.dialogs.expectMsgBox("Please link a standard paper for this printer, size and color mode. ");
    drv.click(*w.stdDigitalBtn);
    EXPECT_NE(app.findWindow<kb::StdDigPaper>(), nullptr);
    drv.click(*w.supplierBtn1);
    EXPECT_NE(app.findWindow<kb::supplierPapers>(), nullptr);
    // Button 7 sits seventh from the top, above button 6. The category has to come from the
    // button's index and not its place, which would give 6.
    drv.click(*w.paperCatBtn[7]);
    EXPECT_EQ(app.paperCategory, 7);
    EXPECT_NE(app.findWindow<kb::standardPapers>(), nullptr);
}

TEST_F(DigBklt2Test, TheWindowMenuClosesThePageAndPaperSpecsShowsIt) {
    open();
    kb::MainMenuInstance();
    // Paper Specs is chosen while the page is open, and the page has to be there afterwards;
    // choosing the main menu next has to close it.
    EXPECT_TRUE(drv.chooseMenu(kb::menu::WindowPaperSpecs));
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(drv.chooseMenu(kb::menu::WindowMainMenu));
    EXPECT_EQ(window(), nullptr);
}

} // namespace
} // namespace kbtest
