// The digital job window, reached from the main menu through the customer
// finder as the estimator reaches it: its controls and keyboard order, the
// number up through the engine's sheet cut, colour capability, the checks of
// OK in their order, the bytes it stores, the standard paper it gives a new
// job, and a stored job shown and stored again unchanged.

#include "support/AppTestFixture.h"
#include "quoting/QuotingTestSupport.h"
#include "support/ControlInventory.h"
#include "support/FileBytes.h"
#include "customers/CustomerTestSupport.h"

#include "app/MainMenu.h"
#include "controls/MenuBar1.h"
#include "app/PendingAction.h"
#include "customers/findCustomer.h"
#include "digital/digJob.h"
#include "quoting/entry/EnterSpecs.h"
#include "quoting/entry/JobOwner.h"
#include "quoting/summary/calcSummary.h"
#include "quoting/charges/miscCharges.h"
#include "quoting/paper/paperSpecs.h"
#include "engine/digital/DigitalSheet.h"
#include "engine/EngineNotifier.h"
#include "engine/PricingContext.h"
#include "platform/runtime/Date.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "records/materialRec.h"
#include "records/store/stock/StockPapers.h"

namespace kbtest {
namespace {

using kb::digJob;
using K = kb::ui::ControlKind;
using kb::test::hexAt;

// Gives the offsets at which two record images differ, so a failed comparison with "" names the
// bytes at fault instead of printing two binary images. "abc" against "axd" gives "1 2 ". The loop
// stops at the end of the shorter string, so the result speaks for the common length and not for a
// difference in length.
std::string differingBytes(const std::string& a, const std::string& b) {
    std::string out;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) out += std::to_string(i) + " ";
    return out;
}

// What OK says when the number up is below 1, for zero and for a negative count alike. Leaving the
// number-up field has its own, shorter message, so the two texts must not be merged into one
// constant.
const char* const kNoItemsMessage =
    "You must have at least 1 item per pressheet!\rPlease check finished flat size, bleeds, gripper and press sheet "
    "run size.";

// The tests share one set of tables, laid down before a window opens, because the window's lists,
// sizes and colour rules are read from them. Row numbers and sizes expected further down depend on
// these values, so a change here reaches into many tests.
class DigJobTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        // Three of twenty categories have names, yet the category list is expected to show twenty
        // rows: an empty name does not shorten it.
        for (int i = 1; i <= 20; ++i) app.mitem(1, i) = i <= 3 ? "Category " + std::to_string(i) : "";
        // Printer 4 is left without a name to prove that its row stays. Without that row, printers
        // 5 and 6 would move up and list row + 1 would no longer be the printer number.
        for (int i = 1; i <= 6; ++i) app.mitem(5, i) = i == 4 ? "" : "Printer " + std::to_string(i);
        const char* proofs[] = {"No proof", "Laser", "Inkjet", "Digital", "Color laser",
                                "Blueline", "Matchprint", "Chromalin", "Wet proof"};
        for (int i = 1; i <= 9; ++i) app.mitem(8, i) = proofs[i - 1];
        for (int i = 1; i <= 7; ++i) app.mitem(11, i) = i <= 6 ? "Sheet " + std::to_string(i) : "";
        // The preset names are cleared first, so that the list is made up of the four set next and
        // nothing else.
        for (int r = 0; r <= 20; ++r) app.mitem(17, r) = "";
        app.mitem(17, 0) = "Letter";
        app.mitem(17, 1) = "Card";
        app.mitem(17, 2) = "AB";   // two characters end the list
        app.mitem(17, 3) = "After";
        // Sizes here are in hundredths: 1100 is shown as 11.00 and 850 as 8.50. Column 3 is the
        // length and column 4 the width. Column 6 marks a preset as its own parent sheet, column 5
        // as its own run sheet, and the two flags lead to different results when the preset is
        // chosen.
        app.shtSize(0, 3) = 1100;  // Letter: 11 long, 8.5 wide, its own parent sheet
        app.shtSize(0, 4) = 850;
        app.shtSize(0, 6) = 1;
        app.shtSize(1, 3) = 1100;  // a card that is its own run sheet
        app.shtSize(1, 4) = 850;
        app.shtSize(1, 5) = 1;
        for (int i = 1; i <= 10; ++i) app.dig.set_fileHand(i, "Files " + std::to_string(i));
        // A value of 1 means black only and 2 means colour. With a single black printer among
        // colour ones, a lookup that is off by one row greys the inks for the wrong printer and is
        // caught.
        for (int n = 0; n <= 6; ++n) app.dig.set_colorCapable(n, n == 2 ? 1 : 2);   // printer 2: black only
        // Standard sheets: 1 letter, 2 letter again, 3 tabloid, 4 12 x 18.
        const int sizes[][2] = {{0, 0}, {850, 1100}, {850, 1100}, {1100, 1700}, {1200, 1800}, {0, 0}, {0, 0}};
        // Standard sizes are kept in five-hundredths of the unit, hence hundredths times 5: 1800
        // becomes 9000, and 9000 / 500 is the 18.00 the run length shows. Sizes 5 and 6 are zero,
        // and size 5 is filled in later by the metric part of a test.
        for (int s = 1; s <= 6; ++s) {
            app.dig.set_stdWidth(s, sizes[s][0] * 5);
            app.dig.set_stdLength(s, sizes[s][1] * 5);
        }

        kb::ncompanyRec acme = makeCustomer({1234, "Acme Press", "Springfield", "Wile"});
        // A further contact gives the contact list its second row, which the storing test chooses
        // and finds again as contact 1 in the record.
        acme.set_contact(1, "Road Runner");
        // The two customers have different salesmakers, 7 and 9, so the salesmaker field shows
        // whether the window really took over the customer that was found.
        acme.set_salesman(7);
        appendCustomer(acme);
        kb::ncompanyRec other = makeCustomer({555, "Beta Print", "Shelbyville", "Bart"});
        other.set_salesman(9);
        appendCustomer(other);
    }

    // Looks the window up anew at each call and gives null once it is closed, which is how the
    // tests tell that OK or a menu item has closed it.
    digJob* window() { return app.findWindow<digJob>(); }

    // The road of a new digital job: "Digital estimate", the customer's number
    // in the finder, Find.
    digJob& reach(const char* number = "1234") {
        drv.click(*kb::MainMenuInstance().digitalBtn);
        findCustomerNumber(drv, number);
        digJob* w = window();
        // EXPECT is used because the fatal ASSERT macros return without a value and so do not
        // compile in a function that returns a reference.
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // Enters text as the user does, so going on to another field runs the check of the field left
    // behind. That is why a message is sometimes queued between two calls. Tests that want a wrong
    // value in a field without its check use setText instead.
    void enter(kb::ui::TextField& f, const std::string& text) { typeOver(drv, f, text); }

    // A digital job as the estimator left it.
    void storedJob() {
        // The values are picked to expose a save that rewrites what it merely displayed: many of
        // them cannot be rebuilt from the text or tick on the screen. They must also agree with
        // each other, since OK works some of them out again and the record has to come back byte
        // for byte.
        kb::njobRec& g = app.grec;
        g.set_jobType("D");
        g.set_customerNumber(1234);
        g.set_companyName("Acme Press");
        g.set_contact(1);
        g.set_quantity(1, 2500);
        // Quantity 6 is quantity 1 times the versions rounded up: 1.5 versions count as 2, and
        // 2500 x 2 = 5000. Another figure here would be changed by OK and break the
        // unchanged-record test.
        g.set_quantity(6, 5000);
        // Versions are kept in tenths, so this is 1.5. The field shows it as "2", and a save that
        // read the field back without an edit would store 20.
        g.set_parts(15);
        g.set_description("Spring flyer");
        g.set_finishedLength(11.0f);
        g.set_finishedWidth(8.125f);   // shown rounded as 8.13
        g.set_poNumber("PO-77");
        // The date carries a time of 13:00. A save that rebuilt it from the day alone would drop
        // 46800 seconds and change the stored bytes.
        g.set_dueDate(kb::Date::fromParts(2027, 1, 15).toStored().value() + 3600 * 13);
        g.set_salesmaker(7);
        g.set_numFiles(3);
        g.set_rush(10);
        g.set_parallelFolds(1, 1);
        g.set_rightAngleFolds(1, 0);
        g.set_bleedsLR(1, 1);
        g.set_gripperTB(1, 1);
        g.set_pressLength(1, 17.0);
        g.set_pressGripper(1, 11.0);
        g.set_numberUp(1, 3);   // typed over the worked-out count
        // Kind 3 needs the copies set on the next line: OK turns a proof with no copies into kind
        // 1, and the record would then differ.
        g.set_proofKind(0, 3);
        g.set_proofQty(0, 2);
        g.set_category(2);
        g.set_printer(3);
        g.set_fileType(4);
        g.set_variableData(2);   // any value from 1 is a variable-data job
        g.set_noRip(1);
        g.set_coverage(1, 2);
        // Ink mode 5 goes with the 4/4 button, as mode 4 goes with 4/1. The text on the next line
        // must match the mode, because OK stores both from the chosen button.
        g.set_inkMode(5);
        g.set_inkSides(1, "4/4 color digital prints");
        g.set_holePunch(3);
        g.set_onlineFold(1);
        g.set_paperDesc(1, "70# offset");
    }

    // Shows the job that is already in the application's record, where reach() starts a new one.
    // The customer is loaded first because the window shows its number, name and contacts; the
    // pending action "DIG" then makes the common road open this window.
    digJob& showStored() {
        kb::loadCustomerByNumber(app, 1234);
        app.pendingAction = "DIG";
        kb::runPendingAction();
        return *window();
    }

    // The message boxes shown so far; the tests of the roads back use it to prove that a step
    // raised none.
    std::vector<std::string> messages() const { return backend.dialogs.messages(); }
};

// ---------------------------------------------------------------- the window as built

TEST_F(DigJobTest, ControlsAndKeyboardOrder) {
    digJob& w = reach();
    EXPECT_EQ(w.title(), "Digital Copy Job");
    EXPECT_EQ(w.width(), 675);
    EXPECT_EQ(w.height(), 473);
    EXPECT_FALSE(w.resizable());
    EXPECT_EQ(w.backColor().value(), 0xD1CBCDu);
    // Twenty preset quantities, so row 19 is the last one.
    EXPECT_EQ(w.qtyPop->listCount(), 20);
    EXPECT_EQ(w.qtyPop->list(19), "50000");
    EXPECT_TRUE(w.changeCust->bold());
    EXPECT_EQ(w.changeCust->textColor().value(), 0x150888u);
    EXPECT_EQ(w.description->maxLength, 50);
    EXPECT_EQ(w.ponum->maxLength, 15);
    EXPECT_EQ(w.Rectangle1->fillColor().value(), 0x8F3A3Du);
    EXPECT_EQ(w.Rectangle3->borderColor().value(), 0xE5DFE2u);
    EXPECT_FALSE(w.OKbtn->tabStop()) << "OK leaves the focus in the field being edited";

    // The numbers are left, top, width and height. Rectangle2 at 670, 0, 5, 473 is thus the strip
    // along the right edge of the 675 x 473 window. Where the text is given as {} no particular
    // text is claimed: custno, for one, already shows the customer's number by now.
    expectInventory(w, {
        {"GroupBox3", K::GroupBox, "", 10, 366, 327, 36},
        {"Rectangle6", K::Rectangle, {}, 10, 366, 327, 36},
        {"oneZero", K::RadioButton, "1/0", 23, 376, 48, 20},
        {"oneOne", K::RadioButton, "1/1", 85, 376, 48, 20},
        {"fourZero", K::RadioButton, "4/0", 148, 376, 48, 20},
        {"fourOne", K::RadioButton, "4/1", 211, 376, 48, 20},
        {"fourFour", K::RadioButton, "4/4", 273, 376, 48, 20},
        {"description", K::TextField, {}, 86, 41, 350, 22},
        {"ponum", K::TextField, {}, 500, 41, 160, 22},
        {"due", K::TextField, {}, 86, 75, 88, 22},
        {"salesmaker", K::TextField, {}, 264, 75, 40, 22},
        {"rush", K::TextField, {}, 358, 75, 40, 22},
        {"catPop", K::PopupMenu, {}, 500, 75, 160, 22},
        {"qtyPop", K::PopupMenu, {}, 44, 110, 20, 20},
        {"quantity", K::TextField, {}, 67, 110, 95, 22},
        {"parts", K::TextField, {}, 188, 110, 40, 22},
        {"filePop", K::PopupMenu, {}, 358, 110, 141, 22},
        {"numFiles", K::TextField, {}, 620, 110, 40, 22},
        {"noRip", K::CheckBox, "No RIP charge (rerun)", 378, 143, 162, 20},
        {"varData", K::CheckBox, "Variable data", 557, 143, 105, 20},
        {"printerPop", K::PopupMenu, {}, 60, 274, 168, 22},
        {"coveragePop", K::PopupMenu, {}, 334, 274, 148, 22},
        {"StaticText7", K::Label, "Description", 10, 44, 75, 20},
        {"StaticText13", K::Label, "PO #", 460, 43, 33, 20},
        {"StaticText14", K::Label, "Date Due", 10, 78, 61, 20},
        {"StaticText17", K::Label, "Salesmaker", 186, 76, 73, 20},
        {"StaticText15", K::Label, "Rush", 321, 76, 32, 20},
        {"StaticText16", K::Label, "%", 402, 77, 14, 20},
        {"StaticText12", K::Label, "Category:", 433, 76, 60, 20},
        {"StaticText4", K::Label, "Qty:", 10, 111, 30, 20},
        {"StaticText5", K::Label, "X", 167, 111, 17, 20},
        {"StaticText6", K::Label, "vers./\rparts", 235, 109, 36, 29},
        {"StaticText18", K::Label, "File type:", 292, 110, 61, 20},
        {"StaticText28", K::Label, "# Files", 572, 111, 43, 20},
        {"StaticText32", K::Label, "Printer:", 10, 275, 54, 20},
        {"StaticText19", K::Label, "Coverage:", 266, 275, 65, 20},
        {"Rectangle3", K::Rectangle, {}, 11, 146, 354, 106},
        {"StaticText8", K::Label, "Finished size:", 21, 171, 85, 20},
        {"StaticText29", K::Label, "(flat sheet)", 31, 194, 69, 14},
        {"StaticText9", K::Label, "Width", 154, 153, 50, 14},
        {"StaticText10", K::Label, "Length", 285, 153, 50, 14},
        {"StaticText31", K::Label, "Bleeds L-R", 135, 201, 57, 20},
        {"StaticText11", K::Label, "Bleeds T-B", 270, 201, 57, 20},
        {"finPop", K::PopupMenu, {}, 113, 170, 20, 20},
        {"finishedWidth", K::TextField, {}, 139, 170, 80, 22},
        {"finishedLength", K::TextField, {}, 272, 170, 80, 22},
        {"bleedLR", K::TextField, {}, 199, 198, 20, 22},
        {"gripperLR", K::CheckBox, "Has gripper margin", 105, 223, 116, 20},
        {"bleedTB", K::TextField, {}, 332, 198, 20, 22},
        {"gripperTB", K::CheckBox, "Has gripper margin", 239, 223, 116, 20},
        {"Rectangle4", K::Rectangle, {}, 374, 172, 286, 57},
        {"StaticText22", K::Label, "Run size:", 379, 199, 60, 20},
        {"StaticText23", K::Label, "Length", 484, 179, 50, 15},
        {"StaticText24", K::Label, "Edge to grip", 584, 179, 63, 15},
        {"StaticText30", K::Label, "X", 555, 199, 17, 20},
        {"runPop", K::PopupMenu, {}, 443, 198, 20, 20},
        {"pressLength", K::TextField, {}, 471, 198, 80, 22},
        {"pressGripper", K::TextField, {}, 575, 198, 80, 22},
        {"StaticText25", K::Label, "Items per pressheet (#up)", 16, 319, 167, 20},
        {"numUp", K::TextField, {}, 186, 318, 40, 22},
        {"bklt", K::CheckBox, "Work and T (Even #up)", 266, 320, 172, 20},
        {"StaticText26", K::Label, "Proof 1:", 10, 427, 54, 20},
        {"proofPop", K::PopupMenu, {}, 65, 427, 250, 22},
        {"StaticText27", K::Label, "qty:", 329, 428, 33, 20},
        {"proof1Qty", K::TextField, {}, 368, 427, 40, 22},
        {"Rectangle1", K::Rectangle, {}, 0, 468, 675, 5},
        {"Rectangle2", K::Rectangle, {}, 670, 0, 5, 473},
        {"custno", K::Label, {}, 97, 10, 68, 20},
        {"company", K::Label, {}, 188, 10, 260, 20},
        {"punch", K::CheckBox, "3 hole punch (online)", 509, 244, 160, 20},
        {"StaticText33", K::Label, "Folding", 522, 266, 54, 20},
        {"GroupBox4", K::GroupBox, "", 512, 287, 148, 122},
        {"Rectangle5", K::Rectangle, {}, 512, 287, 148, 122},
        {"StaticText20", K::Label, "Parallel folds", 522, 349, 81, 20},
        {"StaticText21", K::Label, "R angle folds", 518, 381, 84, 20},
        {"online", K::RadioButton, "online", 581, 298, 62, 20},
        {"offline", K::RadioButton, "offline", 581, 321, 62, 20},
        {"parFolds", K::TextField, {}, 607, 347, 40, 22},
        {"raFolds", K::TextField, {}, 607, 378, 40, 22},
        {"contact", K::PopupMenu, {}, 466, 9, 194, 22},
        {"changeCust", K::Label, "Customer :", 11, 11, 75, 22},
        {"OKbtn", K::BevelButton, "OK", 580, 427, 80, 22},
    });
    // The order of the Tab key, which does not follow the layout: the ink buttons near the bottom
    // come first and the contact list at the top comes last. OK is missing from the list because
    // it is no tab stop.
    expectTabOrder(w, {"oneZero",    "oneOne",         "fourZero",     "fourOne",    "fourFour",   "description",
                       "ponum",      "due",            "salesmaker",   "rush",       "catPop",     "qtyPop",
                       "quantity",   "parts",          "filePop",      "numFiles",   "noRip",      "varData",
                       "finPop",     "finishedWidth",  "finishedLength", "bleedLR",  "gripperLR",  "bleedTB",
                       "gripperTB",  "runPop",         "pressLength",  "pressGripper", "printerPop", "coveragePop",
                       "numUp",      "bklt",           "proofPop",     "proof1Qty",  "punch",      "online",
                       "offline",    "parFolds",       "raFolds",      "contact"});
}

// Covers what a new job starts with: the customer's own data, the lists with their row counts, and
// the default choices. Later tests lean on these defaults without setting them.
TEST_F(DigJobTest, TheRoadFromTheMainMenuShowsTheNewJobAndItsCustomer) {
    digJob& w = reach();
    // The finder has to be gone, or it would stay open beside the job window it has just led to.
    EXPECT_EQ(app.findWindow<kb::findCustomer>(), nullptr);
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.custno->text(), "1234");
    EXPECT_EQ(w.company->text(), "Acme Press");
    ASSERT_EQ(w.contact->listCount(), 2);
    EXPECT_EQ(w.contact->listIndex(), 0);
    EXPECT_EQ(app.grec.jobType(), "D");
    EXPECT_EQ(app.grec.customerNumber(), 1234);
    // The number comes from the customer's record; nothing was typed into the field.
    EXPECT_EQ(w.salesmaker->text(), "7");
    EXPECT_EQ(w.catPop->listCount(), 20);
    EXPECT_EQ(w.printerPop->listCount(), 6);
    EXPECT_EQ(w.printerPop->list(3), "") << "an empty printer name keeps its row";
    EXPECT_EQ(w.filePop->listCount(), 10);
    EXPECT_EQ(w.runPop->listCount(), 7);
    // Rows "Letter" and "Card". The two-character name "AB" closes the list, so "After" behind it
    // does not appear.
    EXPECT_EQ(w.finPop->listCount(), 2);
    ASSERT_EQ(w.proofPop->listCount(), 6);
    EXPECT_EQ(w.proofPop->list(5), "additional piece/set");
    ASSERT_EQ(w.coveragePop->listCount(), 4);
    EXPECT_EQ(w.coveragePop->list(3), "over 50%");
    // No preset quantity is selected at the start, because the quantity field may hold a figure
    // that is not in the list.
    EXPECT_EQ(w.qtyPop->listIndex(), -1);
    EXPECT_TRUE(w.oneOne->value());
    EXPECT_TRUE(w.offline->value());
    EXPECT_EQ(w.proof1Qty->text(), "0");
    EXPECT_EQ(w.parFolds->text(), "0");

    // Showing twice leaves each list with its rows once.
    w.showDig();
    EXPECT_EQ(w.catPop->listCount(), 20);
    EXPECT_EQ(w.proofPop->listCount(), 6);
}

// ---------------------------------------------------------------- number up

TEST_F(DigJobTest, NumberUpThroughTheEngineSheetCut) {
    // One layout with the number up expected for it. The sizes are text because they go in through
    // the window's fields, so the reading of the fields is covered along with the cut itself.
    struct Case {
        const char* what;
        const char* finLength;
        const char* finWidth;
        const char* runLength;
        const char* runGrip;
        const char* bleedTB;
        const char* bleedLR;
        bool grippers;
        bool workAndTurn;
        bool metric;
        const char* numUp;
    };
    // The margin comes off the run length when the pieces have no gripper margins of their own:
    // 20.5 - 0.375 = 20.125 holds two pieces of 10, while 20.5 - 9 = 11.5 holds one. In the same
    // way 17 is too short for two pieces of 8.5 once the margin is gone. Work and turn needs an
    // even count, so 5 drops to 4, but a single piece stays 1.
    const Case cases[] = {
        {"everything empty: nothing fits", "", "", "", "", "0", "0", false, false, false, "0"},
        {"letter on tabloid, the margin taken off", "11", "8.5", "17", "11", "0", "0", false, false, false, "1"},
        {"letter on tabloid, own gripper margins", "11", "8.5", "17", "11", "0", "0", true, false, false, "2"},
        {"a piece on its own size without margins", "11", "8.5", "11", "8.5", "0", "0", false, false, false, "0"},
        {"five up", "2", "1", "10", "1", "0", "0", true, false, false, "5"},
        {"five up in work and turn", "2", "1", "10", "1", "0", "0", true, true, false, "4"},
        {"one up in work and turn", "2", "1", "2", "1", "0", "0", true, true, false, "1"},
        {"inch margin 0.375", "10", "10", "20.5", "10", "0", "0", false, false, false, "2"},
        {"metric margin 9", "10", "10", "20.5", "10", "0", "0", false, false, true, "1"},
        {"two bleeds leave no gripper box", "11", "8.5", "11.25", "8.75", "2", "2", true, false, false, "0"},
    };
    digJob& w = reach();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set in each round, because the unit mode belongs to the application and would otherwise
        // carry over from the metric row to the one after it.
        app.unitMode = c.metric ? 2 : 0;
        // Emptying the sizes first keeps a count from being worked out with half of the last row's
        // sizes, and makes sure that the new texts are real changes.
        for (kb::ui::TextField* f : {w.finishedLength, w.finishedWidth, w.pressLength, w.pressGripper}) f->setText("");
        // The gripper boxes must be set before the bleeds. A bleed of 2 clears its gripper box,
        // and ticking the boxes afterwards would undo just what the last row checks.
        w.gripperLR->setValue(c.grippers);
        w.gripperTB->setValue(c.grippers);
        w.bklt->setValue(c.workAndTurn);
        w.bleedTB->setText(c.bleedTB);
        w.bleedLR->setText(c.bleedLR);
        w.finishedLength->setText(c.finLength);
        w.finishedWidth->setText(c.finWidth);
        w.pressLength->setText(c.runLength);
        w.pressGripper->setText(c.runGrip);
        // No key was pressed and no field was left: the change of a size text alone brings the new
        // count.
        EXPECT_EQ(w.numUp->text(), c.numUp);
        // Wrapped in std::string to compare the characters; two const char pointers would compare
        // their addresses.
        if (std::string(c.bleedTB) == "2") {
            EXPECT_FALSE(w.gripperTB->value());
            EXPECT_FALSE(w.gripperLR->value());
        }
    }
}

// Follows the chain from a chosen preset or standard size, through the size fields, to the number
// up, and the choices that one list clears in the other.
TEST_F(DigJobTest, PresetsAndStandardRunSizesFillTheSizes) {
    digJob& w = reach();
    drv.choose(*w.finPop, 0);
    EXPECT_EQ(w.finishedLength->text(), "11.00");
    EXPECT_EQ(w.finishedWidth->text(), "8.50");
    EXPECT_EQ(app.finishAsPressSheet, 1) << "letter is its own parent sheet";
    // Row 3 is standard size 4, 12 x 18, as list rows count from 0 and sizes from 1. Two pieces
    // 8.5 wide take 17 of the 18 inches and their length of 11 fits into 12, so two are up.
    drv.choose(*w.runPop, 3);
    EXPECT_EQ(w.pressLength->text(), "18.00");
    EXPECT_EQ(w.pressGripper->text(), "12.00");
    EXPECT_EQ(w.numUp->text(), "2");
    // The card fills the run size with its own measures. The same sheet without gripper margins
    // would give 0, as the row "a piece on its own size without margins" shows.
    drv.choose(*w.finPop, 1);
    EXPECT_EQ(app.finishAsPressSheet, 0);
    EXPECT_EQ(w.runPop->listIndex(), -1) << "a card that is its own run sheet clears the run size choice";
    EXPECT_EQ(w.pressLength->text(), "11.00");
    EXPECT_EQ(w.numUp->text(), "1") << "a new job's pieces have their own gripper margins";

    // Pressing the run-size list brings the chosen standard size back.
    drv.choose(*w.runPop, 2);
    // Overwrites the length while row 2, the tabloid, stays chosen. The click that follows must
    // therefore put 17.00 back even though the selection does not change.
    w.pressLength->setText("5");
    drv.click(*w.runPop);
    EXPECT_EQ(w.pressLength->text(), "17.00");
    app.unitMode = 2;
    // In metric mode the same scale of 500 holds: 225000 / 500 = 450 and 160000 / 500 = 320. Size
    // 5 is still zero at this point and is reached as row 4.
    app.dig.set_stdLength(5, 225000);
    app.dig.set_stdWidth(5, 160000);
    drv.choose(*w.runPop, 4);
    EXPECT_EQ(w.pressLength->text(), "450") << "whole millimetres, not the field's two decimals";
    EXPECT_EQ(w.pressGripper->text(), "320");
}

// The checks made while typing or on leaving a field differ in what they do next: the bleed goes
// back to 0 and the number up to 1, both keeping the focus, while a bad date stays as typed. A
// message has to be queued before the step that raises it.
TEST_F(DigJobTest, FieldChecksOfBleedsNumberUpVersionsAndDate) {
    digJob& w = reach();
    // Sets the wrong value without a message; it is the key pressed below that makes the window
    // look at the field.
    w.bleedLR->setText("3");
    drv.focus(*w.bleedLR);
    backend.dialogs.expectMsgBox("Only 0, 1, or 2 edges can bleed Left and Right!");
    drv.key("1");
    EXPECT_EQ(w.bleedLR->text(), "0");
    EXPECT_EQ(w.focus(), w.bleedLR);

    // An empty number up counts as less than 1. Tab is what leaves the field here, and the focus
    // has to come back to it.
    enter(*w.numUp, "");
    backend.dialogs.expectMsgBox("You must have at least 1 item per pressheet!");
    drv.key(kb::ui::keys::Tab);
    EXPECT_EQ(w.numUp->text(), "1");
    EXPECT_EQ(w.focus(), w.numUp);

    // Zero versions are noticed when the focus moves on to the file list.
    enter(*w.parts, "0");
    backend.dialogs.expectMsgBox("There must be at least one version!");
    drv.focus(*w.filePop);

    enter(*w.due, "next week");
    backend.dialogs.expectMsgBox("Bad start date format!");
    drv.focus(*w.salesmaker);
    // The text is left alone so that the estimator can correct it instead of typing the date
    // again.
    EXPECT_EQ(w.due->text(), "next week");
}

// ---------------------------------------------------------------- colour capability

TEST_F(DigJobTest, ABlackOnlyPrinterGreysTheColourInks) {
    digJob& w = reach();
    // 4/4 is chosen before the printer changes, so that the black-only printer meets a colour
    // choice already made. Greying the button must not move the choice to another one.
    drv.click(*w.fourFour);
    // Rows 0, 1, 2 and 5 are printers 1, 2, 3 and 6. Going from row 1 to row 2 also proves that
    // the greyed buttons come back.
    for (int row : {0, 1, 2, 5}) {
        SCOPED_TRACE(row);
        drv.choose(*w.printerPop, row);
        const bool colour = row != 1;
        EXPECT_EQ(w.fourZero->enabled(), colour);
        EXPECT_EQ(w.fourOne->enabled(), colour);
        EXPECT_EQ(w.fourFour->enabled(), colour);
        EXPECT_TRUE(w.oneZero->enabled());
        EXPECT_TRUE(w.oneOne->enabled());
        EXPECT_TRUE(w.fourFour->value()) << "the choice itself never changes";
    }
    // A printer number past the table reads the last printer, never beyond.
    app.grec.set_printer(40);
    // Printer 40 has no row, so nothing is selected. The colour rule takes the entry of printer 6,
    // which prints colour, and 4/4 stays available.
    w.showDig();
    EXPECT_EQ(w.printerPop->listIndex(), -1);
    EXPECT_TRUE(w.fourFour->enabled());
}

// ---------------------------------------------------------------- OK

TEST_F(DigJobTest, OkChecksInOrderAndLeavesTheJobAsItWas) {
    // One press of OK reports the four faults one after another, in a fixed order, and stores
    // nothing. The checks must all run before the first value is written, or a refused entry would
    // leave the job half changed.
    digJob& w = reach();
    enter(*w.quantity, "0");
    enter(*w.parts, "0");
    // Raised by leaving the versions field for the description, before OK is pressed. The zero
    // quantity left just before it raises no message of its own.
    backend.dialogs.expectMsgBox("There must be at least one version!");
    enter(*w.description, "Changed");
    // Put in with setText to get past the check made on leaving the field, so that OK itself has
    // to find the fault. The same goes for the number up on the next line.
    w.due->setText("next week");
    w.numUp->setText("0");
    // Taken after the wrong entries and before OK, so a later difference can only come from OK.
    const std::string before = app.grec.StringValue(false);
    backend.dialogs.expectMsgBox("Please enter a quantity from 1 to 1073741823.");
    backend.dialogs.expectMsgBox("There must be at least one version!");
    backend.dialogs.expectMsgBox("Bad start date format!");
    backend.dialogs.expectMsgBox(kNoItemsMessage);
    drv.click(*w.OKbtn);
    EXPECT_EQ(window(), &w) << "the window stays open";
    EXPECT_EQ(differingBytes(app.grec.StringValue(false), before), "") << "a failed check stored part of the entry";
    EXPECT_EQ(w.description->text(), "Changed");

    // A negative number up is refused too: pricing divides by it.
    enter(*w.quantity, "250");
    enter(*w.parts, "1");
    // A valid date in the short form, which leaves the number up as the one fault in the window.
    w.due->setText(kb::Date::fromParts(2027, 2, 1).shortDate());
    w.numUp->setText("-2");
    backend.dialogs.expectMsgBox(kNoItemsMessage);
    // True means that the save was refused, not that it was done. A caller that closes the window
    // or goes on to the paper must do so on false.
    EXPECT_TRUE(w.saveDig());
    EXPECT_EQ(differingBytes(app.grec.StringValue(false), before), "");
}

// Enters a whole job by hand and then looks at the raw image of the record, because other readers
// rely on the place, width and byte order of each value. A setter and getter that were wrong in
// the same way would agree with each other; fixed offsets do not.
TEST_F(DigJobTest, OkStoresTheEntryAtItsOffsetsAndGoesOnToPaper) {
    digJob& w = reach();
    drv.choose(*w.contact, 1);
    enter(*w.quantity, "1500");
    enter(*w.parts, "1.5");
    enter(*w.description, "Spring flyer");
    enter(*w.finishedWidth, "8.5");
    enter(*w.finishedLength, "11");
    enter(*w.ponum, "PO-77");
    enter(*w.due, kb::Date::fromParts(2027, 3, 4).shortDate());
    enter(*w.rush, "10");
    enter(*w.numFiles, "4");
    drv.choose(*w.catPop, 2);
    drv.choose(*w.filePop, 9);
    drv.click(*w.varData);
    drv.click(*w.noRip);
    drv.choose(*w.printerPop, 2);
    drv.choose(*w.coveragePop, 3);
    drv.click(*w.fourOne);
    // Chosen after the finished size, so the number up is worked out from 8.5 x 11 on 18 x 12 and
    // gives the 2 that is looked for in the image.
    drv.choose(*w.runPop, 3);
    drv.choose(*w.proofPop, 5);
    // Choosing a proof raises the copies from 0 to 1. Without that the proof would be stored as no
    // proof.
    EXPECT_EQ(w.proof1Qty->text(), "1");
    drv.click(*w.punch);
    drv.click(*w.online);
    enter(*w.parFolds, "2");

    drv.click(*w.OKbtn);
    EXPECT_EQ(window(), nullptr) << "OK closes the window before the paper window";
    EXPECT_NE(app.findWindow<kb::paperSpecs>(), nullptr) << "and goes on to the paper window";

    // Numbers are stored with the high byte first. Arrays count from element 0, so element 1 lies
    // one element's width past the start: + 4 for a four-byte quantity, + 8 for a run size held as
    // a double.
    const std::string img = app.grec.StringValue(false);
    EXPECT_EQ(hexAt(img, 7013, 1), "01") << "contact row";
    EXPECT_EQ(hexAt(img, 1747 + 4, 4), "00 00 05 DC") << "quantity 1: 1500";
    // Element 6 is 1500 x 2 = 3000, or 0BB8: the 1.5 versions are rounded up to 2 for the total,
    // although they are stored as 15 tenths.
    EXPECT_EQ(hexAt(img, 1747 + 24, 4), "00 00 0B B8") << "quantity 6: 3000";
    EXPECT_EQ(hexAt(img, 1059, 4), "00 00 00 0F") << "1.5 versions in tenths";
    EXPECT_EQ(hexAt(img, 2179 + 2, 2), "00 01") << "gripper top-bottom, as a new job has it";
    // A text starts with its length byte, here 0C for the 12 characters of "Spring flyer",
    // followed by the characters.
    EXPECT_EQ(hexAt(img, 52, 4), "0C 53 70 72") << "length 12, \"Spr\"";
    EXPECT_EQ(hexAt(img, 2900, 4), "41 08 00 00") << "width 8.5";
    EXPECT_EQ(hexAt(img, 2952, 4), "41 30 00 00") << "length 11";
    EXPECT_EQ(hexAt(img, 360, 6), "05 50 4F 2D 37 37");
    EXPECT_EQ(app.grec.dueDate(), kb::Date::fromParts(2027, 3, 4).toStored().value());
    // List rows count from 0 and the record from 1, so row 2 is stored as 3. Printer, file type,
    // coverage and proof follow the same rule; the contact is stored as its row.
    EXPECT_EQ(hexAt(img, 1166, 1), "03") << "category row + 1";
    EXPECT_EQ(hexAt(img, 1925, 2), "00 03") << "printer 3";
    EXPECT_EQ(hexAt(img, 6624, 1), "0A") << "file type 10";
    EXPECT_EQ(hexAt(img, 6627, 2), "00 01") << "variable data";
    EXPECT_EQ(hexAt(img, 2208, 1), "01") << "no RIP";
    EXPECT_EQ(hexAt(img, 6633 + 1, 1), "04") << "coverage over 50%";
    EXPECT_EQ(hexAt(img, 6812, 2), "00 04") << "ink mode 4/1";
    // The lengths of the ink texts lie apart from their characters. Hex 12 is 18, the length of
    // "4/1 digital prints", and the characters of element 1 begin 51 bytes past those of element
    // 0.
    EXPECT_EQ(hexAt(img, 901 + 1, 1), "12") << "ink text of element 1: length 18";
    EXPECT_EQ(hexAt(img, 904 + 51, 4), "34 2F 31 20") << "\"4/1 digital prints\"";
    EXPECT_EQ(hexAt(img, 1831 + 8, 8), "40 32 00 00 00 00 00 00") << "run length 18";
    EXPECT_EQ(hexAt(img, 1855 + 8, 8), "40 28 00 00 00 00 00 00") << "edge to grip 12";
    EXPECT_EQ(hexAt(img, 2198 + 2, 2), "00 02") << "8.5 x 11 twice on 12 x 18";
    EXPECT_EQ(hexAt(img, 2944, 1), "06") << "additional piece/set";
    EXPECT_EQ(hexAt(img, 3028, 2), "00 01");
    EXPECT_EQ(hexAt(img, 6809, 1), "01") << "punch";
    EXPECT_EQ(hexAt(img, 6811, 1), "01") << "online folding";
}

TEST_F(DigJobTest, AProofWithoutCopiesIsStoredAsNoProof) {
    digJob& w = reach();
    enter(*w.quantity, "100");
    enter(*w.finishedWidth, "8.5");
    enter(*w.finishedLength, "11");
    drv.choose(*w.runPop, 3);
    drv.choose(*w.proofPop, 2);
    // Must come after the choice of the proof, which sets the copies to 1 by itself.
    w.proof1Qty->setText("0");
    drv.click(*w.OKbtn);
    // Kind 1 is the first row, "No proof".
    EXPECT_EQ(app.grec.proofKind(0), 1);
    EXPECT_EQ(app.grec.proofQty(0), 0);
}

// The window shows several values rounded or simplified. Saving must keep the stored value
// wherever the field was not edited, since opening a job and pressing OK must not alter its price.
TEST_F(DigJobTest, ShowThenOkWithoutEditsLeavesTheRecordUnchanged) {
    storedJob();
    digJob& w = showStored();
    const std::string before = app.grec.StringValue(false);
    EXPECT_EQ(w.finishedWidth->text(), "8.13");
    EXPECT_EQ(w.numUp->text(), "3") << "the stored number up, not the worked-out one";
    // 15 tenths shown as a whole number. The comparison at the end proves that 15 and not 20 is
    // still in the record.
    EXPECT_EQ(w.parts->text(), "2");
    EXPECT_TRUE(w.fourFour->value());
    EXPECT_TRUE(w.fourFour->enabled()) << "printer 3 prints colour";
    drv.click(*w.OKbtn);
    EXPECT_EQ(differingBytes(app.grec.StringValue(false), before), "") << "OK without edits changed the record";
}

// A record may hold a number with no row in its list. The list then shows no choice, and OK must
// not take that -1 for an answer: with the usual row + 1 it would store 0 over the old value.
TEST_F(DigJobTest, OutOfTableChoicesShowNothingAndKeepTheirValues) {
    storedJob();
    // The lists have 6 printers, 20 categories, 2 contacts and 6 proofs, so 9, 30, 6 and 8 each
    // lie past the end.
    app.grec.set_printer(9);
    app.grec.set_category(30);
    app.grec.set_contact(6);
    app.grec.set_proofKind(0, 8);
    digJob& w = showStored();
    EXPECT_EQ(w.printerPop->listIndex(), -1);
    EXPECT_EQ(w.catPop->listIndex(), -1);
    EXPECT_EQ(w.contact->listIndex(), -1);
    EXPECT_EQ(w.proofPop->listIndex(), -1);
    drv.click(*w.OKbtn);
    EXPECT_EQ(app.grec.printer(), 9);
    EXPECT_EQ(app.grec.category(), 30);
    EXPECT_EQ(app.grec.contact(), 6);
}

// ---------------------------------------------------------------- standard paper

TEST_F(DigJobTest, ANewJobTakesTheStandardPaperOfItsPrinterSizeAndInks) {
    // Slot 4 + 6 x (3 - 1) + 36 x (2 - 1) = 52 for size 4 (12 x 18), printer 3, colour.
    kb::materialRec m;
    // The description, supplier, sheet size, price and difficulty set here are what the job must
    // carry after OK.
    m.set_desc("80# gloss text");
    m.set_supplier("AB");
    m.set_parentLength(kb::Currency::fromDouble(18));
    m.set_parentWidth(kb::Currency::fromDouble(12));
    m.set_price(0, kb::Currency::fromDouble(95.5));
    m.set_paperKind(1);
    m.set_digDifficulty(2);
    {
        // The inner block ends the life of the file object before the window is used, so the test
        // does not hold the paper file while the job looks up its stock.
        auto s = kb::openStdPaperFile(true);
        ASSERT_TRUE(s);
        // Records in the file count from 0 and stock numbers from 1: the record written at 6 is
        // stock 7, the number entered for slot 52.
        ASSERT_TRUE(kb::writeMaterialRec(*s, m, 6));
    }
    app.dig.set_stdPaperStock(52, 7);
    // Slot 16 is the same printer and size without colour: 4 + 6 x (3 - 1) + 36 x (1 - 1) = 16.
    app.dig.set_stdPaperStock(16, 99);   // black and white: a stock past the file's end

    digJob& w = reach();
    enter(*w.quantity, "100");
    enter(*w.finishedWidth, "8.5");
    enter(*w.finishedLength, "11");
    // Row 2 is printer 3, and row 3 of the run sizes below is size 4. Together with the inks they
    // pick the slot, so 1/1 leads to slot 16 and 4/4 to slot 52.
    drv.choose(*w.printerPop, 2);
    drv.choose(*w.runPop, 3);
    drv.click(*w.oneOne);
    drv.click(*w.OKbtn);
    EXPECT_EQ(app.grec.paperDesc(1), "") << "no record to copy from: the paper stays empty";

    // The same job again, with its printer and run size as stored by the first OK. Its paper is
    // still empty, so the change of inks alone brings in the colour stock.
    digJob& again = showStored();
    drv.click(*again.fourFour);
    drv.click(*again.OKbtn);
    // storedJob() was not used: the job has no paper yet.
    EXPECT_EQ(app.grec.paperDesc(1), "80# gloss text");
    EXPECT_EQ(app.grec.paperSupplier(1), "AB");
    EXPECT_EQ(app.grec.parentLength(1), 18.0);
    EXPECT_EQ(app.grec.bracket1Price(1), kb::Currency::fromDouble(95.5));
    EXPECT_EQ(app.grec.digDifficulty(1), 2);
    EXPECT_EQ(again.standardPaper().desc(), "80# gloss text");

    // A job with a paper keeps it.
    app.grec.set_paperDesc(1, "Customer's own");
    // The slot still points to the gloss stock; the description already in the job is what keeps
    // it from being copied over.
    digJob& third = showStored();
    drv.click(*third.OKbtn);
    EXPECT_EQ(app.grec.paperDesc(1), "Customer's own");
}

// The slot of the standard paper depends on this size number, so the match has to allow for
// rounding and yet not take a nearby sheet for a standard one.
TEST_F(DigJobTest, TheStandardSizeOfTheRunIsTheEnginesOwn) {
    // Sizes 1 and 2 are equal: the higher wins; 0.005 off still matches, 0.02 does not.
    struct Case {
        double length, grip;
        int size;
    };
    // Length and edge to grip are not interchangeable: 18 x 12 is size 4, while 12 x 18 matches
    // nothing and gives 0.
    const Case cases[] = {{11, 8.5, 2}, {11.005, 8.495, 2}, {11.02, 8.5, 0}, {18, 12, 4}, {12, 18, 0}};
    for (const Case& c : cases) {
        kb::PricingContext ctx = kb::appPricingContext();
        ctx.job.set_pressLength(1, c.length);
        ctx.job.set_pressGripper(1, c.grip);
        EXPECT_EQ(kb::exactDigitalStandardSize(ctx), c.size) << c.length << " x " << c.grip;
    }
}

// ---------------------------------------------------------------- neighbours

TEST_F(DigJobTest, AnotherCustomerThroughTheCustomerLabel) {
    digJob& w = reach();
    enter(*w.description, "typed, not stored");
    drv.click(*w.changeCust);
    // The pending action tells the finder where to return to once a customer has been found.
    EXPECT_EQ(app.pendingAction, "DIG");
    kb::findCustomer* f = app.findWindow<kb::findCustomer>();
    ASSERT_NE(f, nullptr);
    enter(*f->customerNumber, "555");
    drv.click(*f->find);
    EXPECT_EQ(w.custno->text(), "555");
    // Customer 555 brings in its own salesmaker, 9 in place of 7.
    EXPECT_EQ(w.salesmaker->text(), "9");
    // The window is filled again from the job, which did not contain the typed text.
    EXPECT_EQ(w.description->text(), "");
}

TEST_F(DigJobTest, TheSheetTooLargeMessageBringsTheWindowForward) {
    digJob& w = reach();
    // Puts the main menu in front first; otherwise the job window would be the front window
    // already and the last check would prove nothing.
    kb::MainMenuInstance().show();
    backend.dialogs.expectMsgBox(kb::kSheetLargerThanStandard);
    kb::engineNotifier().pricingFailed(kb::kSheetLargerThanStandard, "Important");
    EXPECT_EQ(app.frontWindow(), &w);
}

// Tags can be switched while the window is open. Switching off empties the tag and switching on
// must bring the same text back without the window being opened again.
TEST_F(DigJobTest, HelpTagsAndMenus) {
    digJob& w = reach();
    EXPECT_EQ(w.numUp->helpTag(), "The number of finished pieces on one run size press sheet.") << "tags start on";
    drv.chooseMenu(kb::menu::HelpToggleHelpTags);
    EXPECT_EQ(w.numUp->helpTag(), "");
    drv.chooseMenu(kb::menu::HelpToggleHelpTags);
    EXPECT_EQ(w.numUp->helpTag(), "The number of finished pieces on one run size press sheet.");
    EXPECT_EQ(w.bklt->helpTag(), "Work and turn/tumble layout normally not used in digital printing.");
    EXPECT_EQ(w.changeCust->helpTag(), "Assign a different  customer to the current estimate.");
    EXPECT_EQ(w.Rectangle5->helpTag(),
              "If folded, enter the number of folds and if online or offline; otherwise enter zero folds.");

    // Window > Enter Specs refills the window from the job.
    enter(*w.description, "typed");
    drv.chooseMenu(kb::menu::WindowEnterSpecs);
    // The text typed but not stored is lost, since the window is filled from the record.
    EXPECT_EQ(w.description->text(), "");
}


// ---------------------------------------------------------------- one job

TEST_F(DigJobTest, AWindowLeftOpenFromAnotherJobStoresNothing) {
    // The application has one current job, and an open window writes into whatever job that is. OK
    // therefore has to notice that the job is no longer the one the window was filled from, or the
    // digital entry would land in the offset estimate.
    digJob& old = reach();
    enter(*old.description, "Digital flyer");
    drv.click(*old.fourFour);
    // The estimator goes back to the main menu by clicking it and starts an
    // offset estimate for another customer; the digital window stays behind.
    kb::MainMenuInstance().show();
    drv.click(*kb::MainMenuInstance().offsetBtn);
    kb::findCustomer* f = app.findWindow<kb::findCustomer>();
    ASSERT_NE(f, nullptr);
    enter(*f->customerNumber, "555");
    drv.click(*f->find);
    ASSERT_NE(app.findWindow<kb::EnterSpecs>(), nullptr);
    // The old window must still be open, as pressing its OK is the point of the test.
    ASSERT_EQ(window(), &old);
    // Taken once the offset job has been set up, so that its own starting values are part of the
    // comparison.
    const std::string offsetJob = app.grec.StringValue(false);

    backend.dialogs.expectMsgBox(kb::kAnotherJobMessage);
    drv.click(*old.OKbtn);
    // Compares the whole strings, and so their lengths too; the list of offsets is there to
    // explain a failure.
    EXPECT_EQ(app.grec.StringValue(false), offsetJob) << "differs at " << differingBytes(app.grec.StringValue(false), offsetJob);
    EXPECT_EQ(app.grec.jobType(), "O");
    EXPECT_EQ(app.grec.customerNumber(), 555);
    EXPECT_EQ(window(), nullptr) << "the left-over window closes";
    EXPECT_EQ(app.findWindow<kb::paperSpecs>(), nullptr);

}

TEST_F(DigJobTest, TheWindowMenuClosesTheDigitalWindowWithoutStoring) {
    // A menu item with the test of what it should have opened. The lambdas capture nothing, so
    // they convert to plain function pointers, and they look for the window when called and not
    // when the table is built.
    struct Case {
        const char* item;
        bool (*opened)(kb::ui::Application&);
    };
    const Case cases[] = {
        {kb::menu::WindowMainMenu, [](kb::ui::Application& a) { return a.frontWindow() == &kb::MainMenuInstance(); }},
        {kb::menu::WindowPaperSpecs, [](kb::ui::Application& a) { return a.findWindow<kb::paperSpecs>() != nullptr; }},
        {kb::menu::WindowMiscCharges, [](kb::ui::Application& a) { return a.findWindow<kb::miscCharges>() != nullptr; }},
        {kb::menu::WindowCalculationSummary,
         [](kb::ui::Application& a) { return a.findWindow<kb::calcSummary>() != nullptr; }},
    };
    digJob& w = reach();
    // Read before anything is typed, for comparison after each menu item.
    const std::string stored = app.grec.description();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The first round uses the window from reach(). Each item closes it, so the later rounds
        // open it again from the same job.
        digJob& open = window() ? *window() : (kb::showDig(), *window());
        enter(*open.description, "typed, not stored");
        // The summary prices the job first; what the pricing says is not the point here.
        backend.dialogs.clear();
        if (std::string(c.item) == kb::menu::WindowCalculationSummary) backend.dialogs.expectMsgBox("");
        EXPECT_TRUE(drv.chooseMenu(c.item));
        // Clears what is left of the queue, so that a message tied to one menu item does not count
        // for the next.
        backend.dialogs.clear();
        EXPECT_EQ(window(), nullptr);
        EXPECT_TRUE(c.opened(app));
        EXPECT_EQ(app.grec.description(), stored);
    }
    (void)w;
}

// Checks the ways back from the later steps: which windows each one closes, and that this window
// is filled from the stored job again.
TEST_F(DigJobTest, TheRoadsBackLeadToTheDigitalWindow) {
    storedJob();
    kb::loadCustomerByNumber(app, 1234);
    // The paper window's "<" closes the later steps and refills this window.
    kb::showPaperspecs();
    kb::showMiscCharges();
    // Creates the summary without going through showCalcSummary(), so there is a window for the
    // way back to close.
    app.instance<kb::calcSummary>();
    drv.click(*app.findWindow<kb::paperSpecs>()->backBtn);
    EXPECT_EQ(app.findWindow<kb::paperSpecs>(), nullptr);
    EXPECT_EQ(app.findWindow<kb::miscCharges>(), nullptr);
    EXPECT_EQ(app.findWindow<kb::calcSummary>(), nullptr);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->description->text(), "Spring flyer");
    // Going back must not raise a message box, as it neither checks nor stores an entry.
    EXPECT_TRUE(messages().empty());

    // The summary's Redo button and its R key.
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "R key" : "Redo");
        // Closed first, so that finding the window afterwards proves that Redo opened it.
        window()->close();
        kb::showCalcSummary();
        kb::calcSummary& sum = *app.findWindow<kb::calcSummary>();
        if (byKey) drv.key("r");
        else drv.click(*sum.redo);
        EXPECT_EQ(app.findWindow<kb::calcSummary>(), nullptr);
        ASSERT_NE(window(), nullptr);
        EXPECT_EQ(window()->description->text(), "Spring flyer");
        EXPECT_TRUE(messages().empty());
    }

    // The misc charges' Back closes this window and the summary, then shows the paper.
    kb::showMiscCharges();
    // Both later windows are open again, next to the digital window left from the last round of
    // the loop.
    app.instance<kb::calcSummary>();
    drv.click(*app.findWindow<kb::miscCharges>()->backBtn);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(app.findWindow<kb::calcSummary>(), nullptr);
    EXPECT_NE(app.findWindow<kb::paperSpecs>(), nullptr);
}

// Whether these menu items are on depends on the window in front. With the digital job in front
// two of them are off, and the import comes back once the main menu is shown, although the job
// window was not closed.
TEST_F(DigJobTest, UpdateStandardsAndWebImportAreOffInFront) {
    reach();
    EXPECT_FALSE(drv.menuEnabled(kb::menu::FileUpdateStandards));
    EXPECT_FALSE(drv.menuEnabled(kb::menu::FileImportJobFromWebSite));
    EXPECT_TRUE(drv.menuEnabled(kb::menu::FileOtherQuantities));
    kb::MainMenuInstance().show();
    EXPECT_TRUE(drv.menuEnabled(kb::menu::FileImportJobFromWebSite));
}

} // namespace
} // namespace kbtest
