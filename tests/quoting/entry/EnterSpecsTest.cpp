// The job specs window of a sheet-fed job, reached from the main menu
// through the customer finder as the estimator reaches it: its controls and
// keyboard order, showing a stored job, the checks and messages of OK, the
// bytes it stores, the field events, proofs, presets, help tags and menus.

#include "jobs/history/otherQty.h"
#include "support/AppTestFixture.h"
#include "quoting/QuotingTestSupport.h"
#include "support/ControlInventory.h"
#include "support/FileBytes.h"
#include "customers/CustomerTestSupport.h"

#include "app/MainMenu.h"
#include "app/PendingAction.h"
#include "customers/findCustomer.h"
#include "platform/runtime/Date.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "digital/digJob.h"
#include "quoting/entry/EnterSpecs.h"
#include "quoting/paper/paperSpecs.h"

namespace kbtest {
namespace {

using kb::EnterSpecs;
using K = kb::ui::ControlKind;
using kb::test::hexAt;

// The byte offsets at which two record images differ ("" when none).
std::string differingBytes(const std::string& a, const std::string& b) {
    // The loop runs to the end of the shorter image, so both are expected to have the same length.
    // Each offset is followed by a space: a single change at byte 6624 gives "6624 ", which a test
    // below compares literally.
    std::string out;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) out += std::to_string(i) + " ";
    return out;
}

// Sets up the price book, presses, sheet sizes and two customers that the expected numbers below
// rest on. A test then opens the window either through reach(), for a new job, or through
// storedJob() and showStored(), for one already in the record.
class EnterSpecsTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        // Only three categories have names, yet the menu is expected to list all twenty rows: an
        // empty name does not end this list, unlike the coverage names further down.
        for (int i = 1; i <= 20; ++i) app.mitem(1, i) = i <= 3 ? "Category " + std::to_string(i) : "";
        for (int i = 1; i <= 12; ++i) app.mitem(2, i) = "Press " + std::to_string(i);
        // The row decides how a proof is treated: row 0 is no proof, row 2 is handled as
        // computer-made and row 5 as pre-press. The record keeps row + 1, so 1 stands for no proof
        // and 6 for the blueline.
        const char* proofs[] = {"No proof", "Laser", "Inkjet", "Digital", "Color laser",
                                "Blueline", "Matchprint", "Chromalin", "Wet proof"};
        for (int i = 1; i <= 9; ++i) app.mitem(8, i) = proofs[i - 1];
        for (int i = 1; i <= 7; ++i) app.mitem(12, i) = "Difficulty " + std::to_string(i);
        for (int r = 0; r <= 20; ++r) app.mitem(16, r) = app.mitem(17, r) = "";
        // mitem(16) names the press sheets and mitem(17) the finished sizes. From the rows below,
        // the press sheet menu gets three entries and the finished sizes two, so "After" is not
        // listed.
        app.mitem(16, 0) = "26 x 20";
        app.mitem(16, 1) = "19 x 13";
        app.mitem(16, 2) = "AB";   // two characters are a press-sheet name
        app.mitem(17, 0) = "Letter";
        app.mitem(17, 1) = "Tabloid sheet";
        app.mitem(17, 2) = "AB";   // but end the finished sizes
        app.mitem(17, 3) = "After";
        // Sizes are in hundredths, 2600 being 26.00. Columns 1 and 2 hold the length and gripper
        // edge of a press sheet, 3 and 4 the length and width of a finished size; 5 and 6 are
        // flags of the finished size.
        app.shtSize(0, 1) = 2600;
        app.shtSize(0, 2) = 2000;
        app.shtSize(1, 1) = 1900;
        app.shtSize(1, 2) = 1300;
        app.shtSize(0, 3) = 1100;   // Letter: 11 long, 8.5 wide, its own parent sheet
        app.shtSize(0, 4) = 850;
        app.shtSize(0, 6) = 1;
        app.shtSize(1, 3) = 1700;   // Tabloid: also the press sheet
        app.shtSize(1, 4) = 1100;
        app.shtSize(1, 5) = 1;
        // The factors count from 0 and the stored difficulties from 1: difficulty 3 reads
        // presetdf(2), 1.25. There are six factors for seven menu rows; a factor typed by hand
        // selects the seventh row.
        const double df[] = {1.0, 1.1, 1.25, 1.5, 1.75, 2.0};
        for (int i = 0; i < 6; ++i) app.std.set_presetdf(i, df[i]);
        for (int p = 0; p <= 12; ++p) {
            app.dig.set_gripMargin(p, 250);
            // 500 units make one unit of the edge to grip, so 10000 is a limit of 20; 10125 would
            // be 20.25. These tables are read with the press number from 1, in contrast to
            // pressColors and plateType below, which start at 0 for press 1.
            app.dig.set_pressWidth(p, 20 * 500);
        }
        for (int i = 1; i <= 10; ++i) app.dig.set_fileHand(i, "Files " + std::to_string(i));
        app.extraStds.set_inkCovName(0, "Light");
        app.extraStds.set_inkCovName(1, "Medium");
        app.extraStds.set_inkCovName(2, "Heavy");
        // The empty fourth name ends the coverage list at three rows.
        app.extraStds.set_inkCovName(3, "");
        app.extraStds.set_pressColors(0, 4);   // press 1: four units, metal plates
        app.extraStds.set_pressColors(1, 2);   // press 2: two-unit perfector, direct plates
        app.extraStds.set_pressPerfector(1, 1);
        // Type 0 sends the plate count to the metal plates field and type 1 to the direct plates
        // field, so changing the press moves the count from one field to the other.
        app.std.set_plateType(0, 0);
        app.std.set_plateType(1, 1);

        kb::ncompanyRec acme = makeCustomer({1234, "Acme Press", "Springfield", "Wile"});
        acme.set_contact(1, "Road Runner");
        // The two customers have different salesmakers, 7 and 9, so a test can tell whose number
        // was copied into the job. This one has two contacts and the other has one.
        acme.set_salesman(7);
        appendCustomer(acme);
        kb::ncompanyRec other = makeCustomer({555, "Beta Print", "Shelbyville", "Bart"});
        other.set_salesman(9);
        appendCustomer(other);
    }

    // Gives null when the window is not open, which is how the tests see that OK was accepted. A
    // reference taken earlier is not used again after that.
    EnterSpecs* window() { return app.findWindow<EnterSpecs>(); }

    // The road of a new sheet-fed quote: O on the main menu, the customer's
    // number in the finder, Find.
    EnterSpecs& reach(const char* number = "1234") {
        drv.key("o");
        findCustomerNumber(drv, number);
        EXPECT_EQ(app.findWindow<kb::findCustomer>(), nullptr);
        EnterSpecs* w = window();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // A sheet-fed job as the estimator left it, shown as the pending action shows it.
    EnterSpecs& showStored() {
        // The customer is loaded by hand because this way round the finder does not run, and the
        // window needs the contacts and the name. Call storedJob() first when the test wants its
        // values.
        kb::loadCustomerByNumber(app, 1234);
        app.pendingAction = "SPECS";
        kb::runPendingAction();
        return *window();
    }

    // Fills the record only and opens nothing. Fields not set here keep what they held. Several
    // values differ on purpose from what the window would work out, so a recalculation while
    // showing the job would be noticed.
    void storedJob() {
        kb::njobRec& g = app.grec;
        g.set_jobType("O");
        g.set_customerNumber(1234);
        g.set_companyName("Acme Press");
        g.set_contact(1);
        g.set_quantity(1, 2500);
        // Quantity 6 is twice quantity 1, the relation OK itself stores. With another number here,
        // OK without a change would alter the record.
        g.set_quantity(6, 5000);
        // Versions are kept in tenths, so 15 is 1.5.
        g.set_parts(15);   // one and a half versions, shown as 2
        g.set_versions(1);
        g.set_description("Spring catalogue");
        g.set_finishedLength(11.0f);
        g.set_finishedWidth(8.125f);
        g.set_poNumber("PO-77");
        g.set_dueDate(kb::Date::fromParts(2027, 1, 15).toStored().value());
        g.set_salesmaker(7);
        g.set_numFiles(3);
        g.set_rush(10);
        g.set_nonBlackInks(1, 2);
        g.set_inkSides(1, "4/1 PMS 185");
        g.set_parallelFolds(1, 1);
        g.set_rightAngleFolds(1, 2);
        g.set_closeRegisters(1, 1);
        g.set_bleedsLR(1, 1);
        g.set_bleedsTB(1, 0);
        g.set_gripperTB(1, 1);
        g.set_pressLength(1, 26.0);
        g.set_pressGripper(1, 20.0);
        g.set_numberUp(1, 6);   // typed over the worked-out count
        g.set_passes(1, 3);
        g.set_metalPlates(1, 12);
        g.set_directPlates(1, 0);
        // Proof lines count from 0 and kinds from 1: this is menu row 2 for the first line. The
        // second line gets kind 1 with no copies, the consistent form of no proof.
        g.set_proofKind(0, 3);
        g.set_proofQty(0, 2);
        g.set_proofSize(0, 1);
        g.set_proofKind(1, 1);
        g.set_proofQty(1, 0);
        g.set_proofSize(1, 1);
        g.set_category(2);
        g.set_press(1, 1);
        g.set_difficulty(1, 6);
        // The preset factor of the sixth difficulty is 2.0, so a 1.40 in the window can only come
        // from the job.
        g.set_difficultyFactor(1, 1.4f);
        // File type 0 leaves the choice of the row to the flag: N is shown as row 9. OK then
        // stores the row + 1, 10.
        g.set_fileType(0);
        g.set_fileOrTaxFlag("N");
        g.set_rerun(1);
        g.set_workAndTurn(0);
        g.set_coverage(1, 2);
        g.set_outStraight(0, 1.0f);
    }

    // Puts a text into a field through the keyboard, replacing what it holds.
    void enter(kb::ui::TextField& f, const std::string& text) { typeOver(drv, f, text); }

    // The texts come in the order shown, so back() is the latest message.
    std::vector<std::string> messages() const { return backend.dialogs.messages(); }
};

// ---------------------------------------------------------------- the window as built

TEST_F(EnterSpecsTest, ControlsAndKeyboardOrder) {
    EnterSpecs& w = reach();
    EXPECT_EQ(w.title(), "Enter Specs");
    EXPECT_EQ(w.width(), 649);
    EXPECT_EQ(w.height(), 512);
    EXPECT_FALSE(w.resizable());
    EXPECT_EQ(w.backColor().value(), 0xD1CBCDu);
    EXPECT_EQ(w.quantityPop->listCount(), 18);
    EXPECT_EQ(w.quantityPop->list(17), "100000");
    EXPECT_EQ(w.controls().size(), 91u);
    EXPECT_TRUE(w.changeCust->bold());
    EXPECT_EQ(w.changeCust->textColor().value(), 0x150888u);
    EXPECT_EQ(w.description->maxLength, 50);
    EXPECT_EQ(w.POnumber->maxLength, 15);
    EXPECT_EQ(w.inkSides->maxLength, 51);
    EXPECT_EQ(w.Rectangle3->borderColor().value(), 0xE5DFE2u);
    EXPECT_EQ(w.Rectangle1->fillColor().value(), 0x5C9FD6u);

    // The four numbers are left, top, width and height: Rectangle1 at top 507 with height 5 ends
    // at the window's 512, and Rectangle2 at left 644 with width 5 at its 649. An empty {} stands
    // where no caption is given.
    expectInventory(w, {
        {"quantityPop", K::PopupMenu, {}, 44, 41, 20, 20},
        {"quantity", K::TextField, {}, 66, 41, 87, 22},
        {"multiplier", K::TextField, {}, 172, 41, 40, 22},
        {"description", K::TextField, {}, 300, 41, 329, 22},
        {"Rectangle3", K::Rectangle, {}, 14, 72, 343, 100},
        {"StaticText8", K::Label, "Width", 154, 79, 50, 14},
        {"StaticText9", K::Label, "Length", 280, 79, 50, 14},
        {"StaticText7", K::Label, "Finished size:", 28, 97, 85, 20},
        {"StaticText42", K::Label, "(flat sheet)", 37, 118, 71, 11},
        {"finishedSize", K::PopupMenu, {}, 120, 96, 20, 20},
        {"finishedWidth", K::TextField, {}, 143, 96, 80, 22},
        {"finishedLength", K::TextField, {}, 267, 96, 80, 22},
        {"StaticText10", K::Label, "Bleeds L-R", 141, 127, 57, 20},
        {"bleedsLR", K::TextField, {}, 203, 124, 20, 22},
        {"StaticText11", K::Label, "Bleeds T-B", 265, 127, 57, 20},
        {"bleedsTB", K::TextField, {}, 327, 124, 20, 22},
        {"gripperLR", K::CheckBox, "Has gripper margin", 110, 149, 116, 20},
        {"gripperTB", K::CheckBox, "Has gripper margin", 233, 149, 116, 20},
        {"StaticText12", K::Label, "Category:", 402, 88, 60, 20},
        {"category", K::PopupMenu, {}, 469, 87, 160, 22},
        {"StaticText13", K::Label, "PO #", 431, 136, 33, 20},
        {"POnumber", K::TextField, {}, 469, 134, 160, 22},
        {"StaticText14", K::Label, "Date Due", 14, 180, 61, 20},
        {"dueDate", K::TextField, {}, 80, 178, 88, 22},
        {"StaticText15", K::Label, "Rush", 274, 180, 32, 20},
        {"rush", K::TextField, {}, 312, 178, 40, 22},
        {"StaticText16", K::Label, "%", 357, 180, 17, 20},
        {"StaticText17", K::Label, "Salesmaker", 509, 180, 75, 20},
        {"salesmaker", K::TextField, {}, 589, 178, 40, 22},
        {"StaticText18", K::Label, "File type:", 14, 210, 61, 20},
        {"fileType", K::PopupMenu, {}, 80, 209, 141, 22},
        {"StaticText19", K::Label, "# Files", 265, 210, 42, 20},
        {"numFiles", K::TextField, {}, 312, 208, 40, 22},
        {"StaticText20", K::Label, "Press:", 419, 210, 42, 20},
        {"pressPop", K::PopupMenu, {}, 469, 208, 160, 22},
        {"StaticText21", K::Label, "# Washups", 14, 242, 67, 20},
        {"nonBlackInks", K::TextField, {}, 97, 241, 40, 22},
        {"StaticText22", K::Label, "Ink-sides (#/#)", 205, 241, 102, 20},
        {"inkSides", K::TextField, {}, 312, 241, 317, 22},
        {"StaticText23", K::Label, "Coverage:", 14, 272, 67, 20},
        {"coverage", K::PopupMenu, {}, 80, 271, 141, 22},
        {"StaticText24", K::Label, "Close registers", 312, 272, 96, 20},
        {"closeReg", K::TextField, {}, 413, 271, 40, 22},
        {"StaticText25", K::Label, "Parallel folds", 14, 319, 81, 20},
        {"parfolds", K::TextField, {}, 99, 317, 40, 22},
        {"StaticText26", K::Label, "R angle folds", 179, 320, 84, 20},
        {"rafolds", K::TextField, {}, 268, 317, 40, 22},
        {"Rectangle4", K::Rectangle, {}, 321, 300, 308, 56},
        {"StaticText28", K::Label, "Length", 445, 307, 50, 15},
        {"StaticText29", K::Label, "Edge to grip", 550, 307, 63, 15},
        {"StaticText27", K::Label, "Pressheet:", 336, 327, 66, 20},
        {"pressheetPop", K::PopupMenu, {}, 406, 326, 20, 20},
        {"pressLength", K::TextField, {}, 430, 326, 80, 22},
        {"StaticText39", K::Label, "X", 518, 327, 15, 20},
        {"pressGripper", K::TextField, {}, 541, 326, 80, 22},
        {"StaticText30", K::Label, "Items per pressheet (#up)", 14, 363, 170, 20},
        {"items", K::TextField, {}, 185, 362, 40, 22},
        {"bookletBtn", K::CheckBox, "Work and T (Even #up)", 272, 363, 165, 20},
        {"StaticText31", K::Label, "Passes thru press", 468, 363, 116, 20},
        {"passes", K::TextField, {}, 589, 362, 40, 22},
        {"StaticText32", K::Label, "Metal\rPlates", 14, 391, 43, 34},
        {"metalPlates", K::TextField, {}, 69, 395, 40, 22},
        {"StaticText33", K::Label, "Direct\rPlates", 131, 391, 43, 34},
        {"directPlates", K::TextField, {}, 185, 395, 40, 22},
        {"StaticText34", K::Label, "Difficulty:", 319, 398, 66, 20},
        {"difficultyPop", K::PopupMenu, {}, 394, 397, 181, 22},
        {"df", K::TextField, {}, 582, 395, 47, 22},
        {"StaticText35", K::Label, "Proof 1:", 14, 431, 54, 20},
        {"proofPop1", K::PopupMenu, {}, 69, 430, 183, 22},
        {"StaticText37", K::Label, "size:", 281, 431, 30, 20},
        {"proofSize1", K::PopupMenu, {}, 317, 430, 120, 22},
        {"StaticText40", K::Label, "qty:", 452, 429, 33, 20},
        {"proof1Qty", K::TextField, {}, 491, 428, 40, 22},
        {"StaticText36", K::Label, "Proof 2:", 14, 473, 54, 20},
        {"proofPop2", K::PopupMenu, {}, 69, 472, 183, 22},
        {"StaticText38", K::Label, "size:", 281, 473, 30, 20},
        {"proofSize2", K::PopupMenu, {}, 317, 472, 120, 22},
        {"StaticText41", K::Label, "qty:", 452, 469, 33, 20},
        {"proof2Qty", K::TextField, {}, 491, 468, 40, 22},
        {"rerunBtn", K::CheckBox, "Rerun", 559, 436, 68, 20},
        {"OKbtn", K::BevelButton, "OK", 549, 469, 80, 22},
        {"Rectangle1", K::Rectangle, {}, 0, 507, 649, 5},
        {"Rectangle2", K::Rectangle, {}, 644, 0, 5, 512},
        {"changeCust", K::Label, "Customer :", 14, 10, 75, 20},
        {"customerNum", K::Label, "1234", 97, 10, 68, 20},
        {"customerName", K::Label, "Acme Press", 177, 10, 236, 20},
        {"contact", K::PopupMenu, {}, 435, 8, 194, 22},
        {"StaticText3", K::Label, "Qty:", 14, 42, 30, 20},
        {"StaticText4", K::Label, "X", 157, 42, 11, 20},
        {"vers", K::BevelButton, "vers.", 215, 41, 38, 22},
        {"StaticText6", K::Label, "Desc.", 260, 42, 37, 20},
    });
    // The order follows the entry of a job and not the place on the screen: contact sits in the
    // top row but comes last.
    expectTabOrder(w, {"quantityPop", "quantity", "multiplier", "description", "finishedSize", "finishedWidth",
                       "finishedLength", "bleedsLR", "gripperLR", "bleedsTB", "gripperTB", "category", "POnumber",
                       "dueDate", "rush", "salesmaker", "fileType", "numFiles", "pressPop", "nonBlackInks",
                       "inkSides", "coverage", "closeReg", "parfolds", "rafolds", "pressheetPop", "pressLength",
                       "pressGripper", "items", "bookletBtn", "passes", "metalPlates", "directPlates",
                       "difficultyPop", "df", "proofPop1", "proofSize1", "proof1Qty", "proofPop2", "proofSize2",
                       "proof2Qty", "rerunBtn", "contact"});

    // Tab from the bleeds of the box goes on to the PO number outside it, and
    // from the press sheet's edge to the items.
    drv.focus(*w.bleedsTB);
    drv.tab();
    drv.tab();
    EXPECT_EQ(w.focus(), w.category);
    drv.focus(*w.pressGripper);
    // 20 is the largest edge the presses of the set-up take, 10000 / 500, so the Tab leaves the
    // field without a message.
    enter(*w.pressGripper, "20");
    drv.tab();
    EXPECT_EQ(w.focus(), w.items);
}

TEST_F(EnterSpecsTest, TheRoadFromTheMainMenuShowsTheNewJobAndItsCustomer) {
    EnterSpecs& w = reach();
    EXPECT_EQ(w.customerNum->text(), "1234");
    EXPECT_EQ(w.customerName->text(), "Acme Press");
    ASSERT_EQ(w.contact->listCount(), 2);
    EXPECT_EQ(w.contact->list(1), "Road Runner");
    // The quantity menu only fills the field beside it, so it starts without a chosen row even
    // though a quantity is shown.
    EXPECT_EQ(w.quantityPop->listIndex(), -1);
    EXPECT_EQ(w.focus(), w.quantity);
    drv.type("750");
    EXPECT_EQ(w.quantity->text(), "750") << "typing at once replaces the quantity shown";
    EXPECT_EQ(app.grec.customerNumber(), 1234);
    EXPECT_EQ(app.grec.companyName(), "Acme Press");
    EXPECT_EQ(app.grec.salesmaker(), 7);
    EXPECT_EQ(w.salesmaker->text(), "7");
    EXPECT_EQ(app.grec.difficulty(1), 1) << "a job without a difficulty takes the first";
    EXPECT_EQ(w.finishedSize->listCount(), 2);
    EXPECT_EQ(w.pressheetPop->listCount(), 3);
    EXPECT_EQ(w.category->listCount(), 20);
    EXPECT_EQ(w.pressPop->listCount(), 12);
    EXPECT_EQ(w.difficultyPop->listCount(), 7);
    EXPECT_EQ(w.proofPop1->listCount(), 9);
    EXPECT_EQ(w.fileType->listCount(), 10);
    EXPECT_EQ(w.coverage->listCount(), 3);
    EXPECT_EQ(w.coverage->listIndex(), 0);
    EXPECT_TRUE(w.visible());
}

// ---------------------------------------------------------------- showing a stored job

TEST_F(EnterSpecsTest, ShowingAStoredJobLeavesItAsStored) {
    storedJob();
    // The whole record is compared as an image, so a change in a field this test does not name is
    // caught too.
    const std::string before = app.grec.StringValue(false);
    EnterSpecs& w = showStored();
    EXPECT_EQ(differingBytes(app.grec.StringValue(false), before), "") << "showing changed the job record";

    EXPECT_EQ(w.contact->listIndex(), 1);
    EXPECT_EQ(w.quantity->text(), "2500");
    // The field rounds 1.5 to 2 for display; the record has to keep its 15 tenths, as the next
    // line checks.
    EXPECT_EQ(w.multiplier->text(), "2");
    EXPECT_EQ(app.grec.parts(), 15);
    EXPECT_EQ(w.vers->caption(), "parts");
    EXPECT_TRUE(w.vers->value());
    EXPECT_EQ(w.finishedWidth->text(), "8.13");
    EXPECT_EQ(w.finishedLength->text(), "11.00");
    EXPECT_EQ(w.pressLength->text(), "26.00");
    EXPECT_EQ(w.dueDate->text(), kb::Date::fromParts(2027, 1, 15).shortDate());
    EXPECT_EQ(w.inkSides->text(), "4/1 PMS 185");
    EXPECT_EQ(w.items->text(), "6") << "the stored count, not the worked-out one";
    EXPECT_EQ(w.passes->text(), "3");
    EXPECT_EQ(w.metalPlates->text(), "12");
    EXPECT_EQ(w.directPlates->text(), "0");
    EXPECT_EQ(w.category->listIndex(), 1);
    EXPECT_EQ(w.pressPop->listIndex(), 0);
    EXPECT_EQ(w.difficultyPop->listIndex(), 5);
    EXPECT_EQ(w.df->text(), "1.40") << "the sixth difficulty shows the job's own factor, through its pattern";
    EXPECT_EQ(w.proofPop1->listIndex(), 2);
    EXPECT_EQ(w.proof1Qty->text(), "2");
    EXPECT_EQ(w.proofPop2->listIndex(), 0);
    EXPECT_EQ(w.proof2Qty->text(), "0");
    EXPECT_EQ(w.fileType->listIndex(), 9) << "file type 0 with the flag N";
    EXPECT_TRUE(w.rerunBtn->value());
    EXPECT_TRUE(w.gripperTB->value());
    EXPECT_FALSE(w.gripperLR->value());
    EXPECT_EQ(w.coverage->listIndex(), 1);

    // OK without a change stores what was there; the 8.125 shown as 8.13
    // stays. Only the file type shown from the old flag is now stored as its row.
    drv.click(*w.OKbtn);
    EXPECT_EQ(window(), nullptr);
    EXPECT_FLOAT_EQ(app.grec.finishedWidth(), 8.125f);
    // Byte 6624 is the file type, going from 0 to 10; no other byte may differ.
    EXPECT_EQ(differingBytes(app.grec.StringValue(false), before), "6624 ");
    EXPECT_EQ(app.grec.fileType(), 10);
}

TEST_F(EnterSpecsTest, APopupWithoutAChoiceKeepsTheStoredValue) {
    storedJob();
    // Row -1 means that the menu has no row for the stored value. Storing the row as it stands
    // would lose the 5 and the 25, so OK has to leave both fields alone.
    app.grec.set_contact(5);     // the customer lists two contacts now
    app.grec.set_category(25);   // beyond the twenty categories
    EnterSpecs& w = showStored();
    EXPECT_EQ(w.contact->listIndex(), -1);
    EXPECT_EQ(w.category->listIndex(), -1);
    drv.click(*w.OKbtn);
    EXPECT_EQ(app.grec.contact(), 5);
    EXPECT_EQ(app.grec.category(), 25);
    // The accepted OK went on to the paper window. It is closed here so that the second half
    // starts from the main menu again.
    app.closeIfOpen<kb::paperSpecs>();

    // A customer without contacts: never a contact of -1.
    appendCustomer({777, "No Contact Co"});
    EnterSpecs& n = reach("777");
    EXPECT_EQ(n.contact->listCount(), 0);
    // setText fills the fields without going through the keyboard. A finished size and one item
    // are what this job needs to pass the checks of OK.
    n.finishedWidth->setText("8.5");
    n.finishedLength->setText("11");
    n.items->setText("1");
    drv.click(*n.OKbtn);
    EXPECT_EQ(app.grec.contact(), 5) << "the job kept from the last start keeps its contact, never -1";
}

TEST_F(EnterSpecsTest, DifficultyFileTypeAndProofsAsShown) {
    struct Case {
        std::int16_t difficulty;
        const char* flag;
        std::int8_t proofKind;
        std::int16_t proofQty;
        const char* df;
        int fileRow;
        const char* qtyShown;
    };
    // The first case has no proof but 5 copies, shown as 0; the second has a proof without copies,
    // shown as 1; the third keeps its 2. The flags C, F and N give rows 0, 1 and 9. Of the factors
    // only the sixth difficulty uses the stored 1.4, while the others show their presets.
    for (Case c : {Case{0, "C", 1, 5, "1.00", 0, "0"}, Case{3, "F", 4, 0, "1.25", 1, "1"},
                   Case{6, "N", 3, 2, "1.40", 9, "2"}}) {
        // Refilling the job resets the file type to 0, so the flag decides the row again. Nothing
        // closes the window between the cases, so a later job is shown while it is still open.
        storedJob();
        app.grec.set_difficulty(1, c.difficulty);
        app.grec.set_difficultyFactor(1, 1.4f);
        app.grec.set_fileOrTaxFlag(c.flag);
        app.grec.set_proofKind(0, c.proofKind);
        app.grec.set_proofQty(0, c.proofQty);
        EnterSpecs& w = showStored();
        EXPECT_EQ(w.df->text(), c.df) << c.difficulty;
        EXPECT_EQ(w.fileType->listIndex(), c.fileRow) << c.flag;
        EXPECT_EQ(w.proof1Qty->text(), c.qtyShown) << int(c.proofKind);
        EXPECT_EQ(w.proofSize1->listIndex(), c.proofKind <= 5 ? 0 : 3);
        // Difficulty 0 is the one value that showing a job writes back, as 1; 3 and 6 stay as they
        // are.
        EXPECT_EQ(app.grec.difficulty(1), c.difficulty == 0 ? 1 : c.difficulty);
    }
}

// ---------------------------------------------------------------- OK: checks and the store

TEST_F(EnterSpecsTest, OkShowsItsThreeMessagesInOrderAndLeavesTheJobAsItWas) {
    EnterSpecs& w = reach();
    enter(*w.finishedWidth, "8.5");
    enter(*w.finishedLength, "");
    w.dueDate->setText("next week");
    // Set after the sizes, because entering a size works out the count again and would overwrite
    // the 0.
    w.items->setText("0");
    enter(*w.quantity, "2500");
    // Taken after the typing, so the comparison covers what the store does and not what the field
    // events did.
    const std::string before = app.grec.StringValue(false);
    backend.dialogs.expectMsgBox("Please enter a finished size!");
    backend.dialogs.expectMsgBox("Bad start date format!");
    backend.dialogs.expectMsgBox(
        "You must have at least 1 item per pressheet!\rPlease check finished flat size, bleeds, gripper and press "
        "sheet run size.");
    // True means that the entry was refused. The checks do not stop at the first failure: all
    // three messages come from this one call, and the record is written only when none of them
    // failed.
    EXPECT_TRUE(w.saveEspecs());
    EXPECT_EQ(messages().size(), 3u);
    EXPECT_EQ(differingBytes(app.grec.StringValue(false), before), "") << "a failed check stored part of the entry";
    EXPECT_EQ(w.quantity->text(), "2500");
    EXPECT_EQ(w.dueDate->text(), "next week");

    // One failed check is enough to keep the window open on OK.
    w.dueDate->setText(kb::Date::fromParts(2027, 2, 1).shortDate());
    w.items->setText("4");
    backend.dialogs.expectMsgBox("Please enter a finished size!");
    drv.click(*w.OKbtn);
    EXPECT_EQ(window(), &w);
    EXPECT_EQ(differingBytes(app.grec.StringValue(false), before), "");
}

TEST_F(EnterSpecsTest, OkStoresTheEntryAtItsPlacesAndGoesOnToThePaperWindow) {
    EnterSpecs& w = reach();
    drv.choose(*w.contact, 1);
    enter(*w.quantity, "1,000");   // the locale's grouping
    enter(*w.multiplier, "3");
    enter(*w.description, "Spring catalogue");
    enter(*w.finishedWidth, "8.5");
    enter(*w.finishedLength, "11");
    enter(*w.bleedsLR, "1");
    ASSERT_TRUE(w.gripperLR->value()) << "a new job starts with both boxes ticked";
    // Clears the left-right box and leaves the top-bottom one ticked. The two gripper values read
    // from the image below differ because of this click.
    drv.click(*w.gripperLR);
    drv.choose(*w.category, 2);
    enter(*w.POnumber, "PO-77");
    enter(*w.dueDate, kb::Date::fromParts(2027, 3, 4).shortDate());
    enter(*w.rush, "10");
    enter(*w.numFiles, "4");
    // Row 0 is press 1 with four units and metal plates, so the count for 4/1 is expected in the
    // metal plates field.
    drv.choose(*w.pressPop, 0);
    enter(*w.inkSides, "4/1 black");
    enter(*w.pressLength, "26");
    enter(*w.pressGripper, "20");
    // Without bleeds, three pieces of 8.5 fill 25.5 of the 26 and stand 11 high; the strip of 9
    // left from the 20 takes two more on their side, 5 in all. The bleed costs one of these,
    // giving 4.
    EXPECT_EQ(w.items->text(), "4") << "a bleeding edge takes one from the offcut";
    EXPECT_EQ(w.metalPlates->text(), "5") << "3 versions on 4 up: 1 set of 5 plates";
    EXPECT_EQ(w.passes->text(), "2");
    drv.choose(*w.proofPop1, 5);
    drv.click(*w.rerunBtn);
    drv.choose(*w.coverage, 2);

    drv.click(*w.OKbtn);
    EXPECT_EQ(window(), nullptr);

    const std::string img = app.grec.StringValue(false);
    EXPECT_EQ(hexAt(img, 7013, 1), "01") << "contact row, as it stands";
    // Offsets are written as the start of an array plus index times element size: index 1 is + 4
    // for a four-byte number, + 8 for a double, + 2 for a two-byte and + 1 for a one-byte one.
    // Numbers are stored with the high byte first, so 1000 is 00 00 03 E8.
    EXPECT_EQ(hexAt(img, 1747 + 4, 4), "00 00 03 E8") << "quantity 1: 1000";
    // Twice the quantity entered, worked out by OK; no field of the window was given 2000.
    EXPECT_EQ(hexAt(img, 1747 + 24, 4), "00 00 07 D0") << "quantity 6: 2000";
    EXPECT_EQ(hexAt(img, 1059, 4), "00 00 00 1E") << "3 versions in tenths";
    EXPECT_EQ(hexAt(img, 7167, 1), "00");
    // Texts begin with their length byte: "Spring catalogue" has 16 characters, hex 10. The PO
    // number and the ink text below follow the same form, with 05 and 09.
    EXPECT_EQ(hexAt(img, 52, 4), "10 53 70 72") << "length 16, \"Spr\"";
    EXPECT_EQ(hexAt(img, 2900, 4), "41 08 00 00") << "width 8.5";
    EXPECT_EQ(hexAt(img, 2952, 4), "41 30 00 00") << "length 11";
    EXPECT_EQ(hexAt(img, 360, 6), "05 50 4F 2D 37 37");
    EXPECT_EQ(app.grec.dueDate(), kb::Date::fromParts(2027, 3, 4).toStored().value());
    EXPECT_EQ(hexAt(img, 2155, 2), "00 0A");
    EXPECT_EQ(hexAt(img, 6625, 1), "04");
    EXPECT_EQ(hexAt(img, 901 + 1, 1), "09") << "ink text length";
    EXPECT_EQ(hexAt(img, 2167 + 2, 2), "00 01") << "bleeds left-right";
    EXPECT_EQ(hexAt(img, 2179 + 2, 2), "00 01") << "gripper top-bottom";
    EXPECT_EQ(hexAt(img, 2185 + 2, 2), "00 00");
    EXPECT_EQ(hexAt(img, 1831 + 8, 8), "40 3A 00 00 00 00 00 00") << "press length 26";
    EXPECT_EQ(hexAt(img, 1855 + 8, 8), "40 34 00 00 00 00 00 00") << "edge to grip 20";
    EXPECT_EQ(hexAt(img, 2198 + 2, 2), "00 04");
    EXPECT_EQ(hexAt(img, 2209 + 1, 1), "02");
    EXPECT_EQ(hexAt(img, 2214 + 2, 2), "00 05");
    // Both proof lines lie side by side, one byte each. Row 5 is stored as 06, and the untouched
    // second line as 01.
    EXPECT_EQ(hexAt(img, 2944, 2), "06 01") << "a pre-press proof, then no proof";
    EXPECT_EQ(hexAt(img, 2946, 2), "04 01") << "tabloid for the pre-press proof";
    // Two copy counts of two bytes each: choosing the first proof set its count to 1 without
    // typing.
    EXPECT_EQ(hexAt(img, 3028, 4), "00 01 00 00");
    EXPECT_EQ(hexAt(img, 1166, 1), "03") << "category row + 1";
    EXPECT_EQ(hexAt(img, 1064 + 1, 1), "01");
    EXPECT_EQ(hexAt(img, 1927 + 2, 2), "00 01");
    EXPECT_EQ(hexAt(img, 1068, 1), "01");
    // Coverage row 2 is stored as 3; like the category, the record counts from 1.
    EXPECT_EQ(hexAt(img, 6633 + 1, 1), "03");
    EXPECT_EQ(hexAt(img, 6624, 1), "02") << "the new job's flag F: the second file type";
}

// What the estimator typed is the value: the display patterns show the
// program's numbers, and never round a typed one as the focus leaves.
TEST_F(EnterSpecsTest, TypedNumbersStayAsTypedThroughTabAndOk) {
    EnterSpecs& w = reach();
    drv.choose(*w.pressPop, 0);
    const struct {
        // Each text has more decimals than its field's pattern shows, apart from the plain 11. The
        // fractions are exact in binary, so the comparisons with the record lose nothing to
        // rounding.
        kb::ui::TextField* field;
        const char* typed;
    } entries[] = {
        {w.multiplier, "1.5"},   // "####" would show 2
        {w.finishedWidth, "8.125"},
        {w.finishedLength, "11"},
        {w.pressLength, "25.125"},
        {w.pressGripper, "19.875"},
        {w.df, "1.125"},         // "0.00" would show 1.13
    };
    // Tab is where a display pattern would be applied, so the text is compared after it and not
    // just after typing. The gripper edge of 19.875 stays under the limit of 20, so that Tab is
    // not refused.
    for (const auto& e : entries) {
        enter(*e.field, e.typed);
        drv.tab();
        EXPECT_EQ(e.field->text(), e.typed) << e.field->name() << " after Tab";
    }
    drv.click(*w.OKbtn);
    // ASSERT, because the record holds the entry only when OK was accepted; on a refusal the first
    // message is printed as the reason.
    ASSERT_EQ(window(), nullptr) << (messages().empty() ? "" : messages().front());
    const std::string img = app.grec.StringValue(false);
    // 1.5 times ten is 15, hex 0F: the value is taken from the typed text and not from a rounded
    // 2, which would be 14.
    EXPECT_EQ(hexAt(img, 1059, 4), "00 00 00 0F") << "1.5 versions are parts 15";
    EXPECT_FLOAT_EQ(app.grec.finishedWidth(), 8.125f);
    EXPECT_FLOAT_EQ(app.grec.finishedLength(), 11.0f);
    EXPECT_DOUBLE_EQ(app.grec.pressLength(1), 25.125);
    EXPECT_DOUBLE_EQ(app.grec.pressGripper(1), 19.875);
    EXPECT_FLOAT_EQ(app.grec.difficultyFactor(1), 1.125f);
}

TEST_F(EnterSpecsTest, AProofWithoutCopiesIsStoredAsNoProof) {
    EnterSpecs& w = reach();
    enter(*w.finishedWidth, "8.5");
    enter(*w.finishedLength, "11");
    w.items->setText("2");
    drv.choose(*w.proofPop1, 3);
    EXPECT_EQ(w.proof1Qty->text(), "1");
    // setText avoids leaving the field by Tab, which would already turn the menu back to no proof.
    // This way OK has to settle the mismatch itself, storing kind 1 with 0 copies.
    w.proof1Qty->setText("0");
    drv.click(*w.OKbtn);
    EXPECT_EQ(app.grec.proofKind(0), 1);
    EXPECT_EQ(app.grec.proofQty(0), 0);
}

TEST_F(EnterSpecsTest, StoreRefusesBleedsAndNumbersTheRecordCannotHold) {
    EnterSpecs& w = reach();
    enter(*w.finishedWidth, "8.5");
    enter(*w.finishedLength, "11");
    w.items->setText("2");
    const std::string before = app.grec.StringValue(false);
    struct Case {
        kb::ui::TextField* field;
        const char* text;
        const char* says;
    };
    // The file count is one signed byte, so 300 is out of range. A quantity of 2,000,000,000 would
    // fit in four bytes, but its double, stored as quantity 6, would not. The message for it is
    // given by its beginning only.
    for (Case c : {Case{w.bleedsTB, "4", "Only 0, 1, or 2 edges can bleed Top and Bottom!"},
                   Case{w.bleedsLR, "3", "Only 0, 1, or 2 edges can bleed Left and Right!"},
                   Case{w.numFiles, "300", "# Files must be a number from -128 to 127."},
                   Case{w.quantity, "2000000000", "Qty must be a number from"}}) {
        const std::string old = c.field->text();
        // Putting the text in directly passes by the checks made on leaving a field, so it is OK
        // that has to refuse it.
        c.field->setText(c.text);
        backend.dialogs.expectMsgBox(c.says);
        drv.click(*w.OKbtn);
        EXPECT_EQ(window(), &w) << c.text;
        EXPECT_EQ(differingBytes(app.grec.StringValue(false), before), "") << c.text;
        // The good value goes back, so the next case fails for its own reason alone.
        c.field->setText(old);
    }
}

// ---------------------------------------------------------------- field events

TEST_F(EnterSpecsTest, BleedsAboveTwoAreRefusedByKeyAndWhenLeft) {
    EnterSpecs& w = reach();
    enter(*w.bleedsLR, "3");
    // Typing a 3 is accepted in silence; the check runs when the field is left. It then sets 0,
    // keeps the focus and selects the digit, so the next key replaces it.
    EXPECT_EQ(w.bleedsLR->text(), "3");
    EXPECT_TRUE(messages().empty());
    backend.dialogs.expectMsgBox("Only 0, 1, or 2 edges can bleed Left and Right!");
    drv.key(kb::ui::keys::Tab);
    EXPECT_EQ(w.bleedsLR->text(), "0");
    EXPECT_EQ(w.focus(), w.bleedsLR);
    EXPECT_EQ(w.bleedsLR->selLength(), 1);

    // Leaving with the mouse is refused too, before the count is worked out.
    enter(*w.finishedWidth, "8.5");
    enter(*w.bleedsTB, "4");
    backend.dialogs.expectMsgBox("Only 0, 1, or 2 edges can bleed Top and Bottom!");
    drv.clickText(*w.finishedLength, 0);
    EXPECT_EQ(w.bleedsTB->text(), "0");
    EXPECT_EQ(w.focus(), w.bleedsTB);
}

TEST_F(EnterSpecsTest, BothEdgesBleedingLeaveNoGripperMargin) {
    EnterSpecs& w = reach();
    // Both boxes are ticked on a new job, so these two clicks clear them.
    drv.click(*w.gripperTB);
    drv.click(*w.gripperLR);
    enter(*w.pressLength, "11");
    enter(*w.pressGripper, "8.5");
    enter(*w.finishedWidth, "8.5");
    enter(*w.finishedLength, "11");
    // Piece and press sheet are both 11 by 8.5. With the box cleared the press gripper needs room
    // of its own, and nothing fits; ticked, the margin within the piece serves for it and one item
    // fits.
    EXPECT_EQ(w.items->text(), "0") << "the press gripper takes the length";
    drv.click(*w.gripperTB);
    EXPECT_EQ(w.items->text(), "1");
    // With both edges bleeding there is no margin left for the gripper, so the box is cleared when
    // the field is left and refuses a tick until the bleeds drop to 1.
    enter(*w.bleedsTB, "2");
    drv.tab();
    EXPECT_FALSE(w.gripperTB->value()) << "leaving bleeds of 2 clears the box";
    drv.click(*w.gripperTB);
    EXPECT_FALSE(w.gripperTB->value()) << "and the box cannot be ticked again";
    enter(*w.bleedsTB, "1");
    drv.tab();
    drv.click(*w.gripperTB);
    EXPECT_TRUE(w.gripperTB->value());
}

TEST_F(EnterSpecsTest, NumberUpFollowsSizesAndTheBoxesButNotThePress) {
    EnterSpecs& w = reach();
    drv.choose(*w.pressPop, 0);
    enter(*w.inkSides, "4/4");
    drv.choose(*w.pressheetPop, 1);   // 19 x 13
    EXPECT_EQ(w.pressLength->text(), "19.00");
    EXPECT_EQ(w.pressGripper->text(), "13.00");
    enter(*w.finishedWidth, "4");
    enter(*w.finishedLength, "6");
    // 6 goes three times into 19 and 4 three times into 13, which makes 9. Turned the other way it
    // would be 4 by 2, only 8.
    EXPECT_EQ(w.items->text(), "9");
    EXPECT_EQ(w.metalPlates->text(), "8");
    drv.click(*w.bookletBtn);
    // Work and turn needs an even count, so 9 drops to 8. One set of plates then serves both
    // sides, and the 8 plates of 4/4 become 4.
    EXPECT_EQ(w.items->text(), "8");
    EXPECT_EQ(w.metalPlates->text(), "4");
    EXPECT_EQ(w.passes->text(), "2");
    // Another press changes the plates and passes at once, the count not.
    w.items->setText("7");
    drv.choose(*w.pressPop, 1);
    EXPECT_EQ(w.items->text(), "7");
    // Press 2 uses direct plates: the count moves to that field and the metal one is emptied
    // rather than set to 0. Passes follow the units, 8 colours by 2 making 4, where the four units
    // before gave 2.
    EXPECT_EQ(w.directPlates->text(), "4");
    EXPECT_EQ(w.metalPlates->text(), "");
    EXPECT_EQ(w.passes->text(), "4") << "8 colours on a two-unit perfector";
}

TEST_F(EnterSpecsTest, SizePresetsFillTheFields) {
    EnterSpecs& w = reach();
    drv.choose(*w.finishedSize, 0);
    EXPECT_EQ(w.finishedLength->text(), "11.00");
    EXPECT_EQ(w.finishedWidth->text(), "8.50");
    EXPECT_EQ(w.pressLength->text(), ".00") << "a preset that is not the press sheet leaves it";
    // Taken from column 6 of the sheet table, set for Letter only; choosing Tabloid below has to
    // put it back to 0.
    EXPECT_EQ(app.finishAsPressSheet, 1);
    drv.choose(*w.finishedSize, 1);
    // Column 5 marks Tabloid as a press sheet too, so the same choice fills both pairs of fields.
    // Piece and sheet are then equal and one item fits.
    EXPECT_EQ(w.pressLength->text(), "17.00");
    EXPECT_EQ(w.pressGripper->text(), "11.00");
    EXPECT_EQ(w.items->text(), "1");
    EXPECT_EQ(app.finishAsPressSheet, 0);
    drv.choose(*w.quantityPop, 4);
    EXPECT_EQ(w.quantity->text(), "2500");
}

TEST_F(EnterSpecsTest, TheFieldChecksOfTab) {
    EnterSpecs& w = reach();
    // Versions: the message, and the Tab still moves on.
    enter(*w.multiplier, "0");
    backend.dialogs.expectMsgBox("There must be at least one version!");
    drv.tab();
    EXPECT_EQ(w.focus(), w.description);

    // Due date: only Tab brings the message, and the focus stays.
    enter(*w.dueDate, "someday");
    backend.dialogs.expectMsgBox("Bad date format!");
    drv.tab();
    EXPECT_EQ(w.focus(), w.dueDate);
    EXPECT_EQ(w.dueDate->text(), "someday");

    // The largest edge to grip of the press: 20 passes, 20.5 not.
    drv.choose(*w.pressPop, 0);
    enter(*w.finishedWidth, "4");
    enter(*w.finishedLength, "6");
    enter(*w.pressLength, "26");
    enter(*w.pressGripper, "20");
    drv.tab();
    EXPECT_EQ(w.focus(), w.items);
    enter(*w.pressGripper, "20.5");
    backend.dialogs.expectMsgBox("Maximum gripper edge is 20.");
    drv.tab();
    EXPECT_EQ(w.focus(), w.pressGripper);
    EXPECT_EQ(w.pressGripper->text(), "20.5");
    // The four characters of 20.5 are selected but kept, ready to be typed over.
    EXPECT_EQ(w.pressGripper->selLength(), 4);
    EXPECT_EQ(messages().back(), "Maximum gripper edge is 20.") << "one point, after the number";
    // The edge is written with its decimals, and 0 as 0.
    for (const auto& [width, says] : {std::pair{10125, "Maximum gripper edge is 20.25."},
                                      std::pair{0, "Maximum gripper edge is 0."}}) {
        app.dig.set_pressWidth(1, width);
        backend.dialogs.expectMsgBox(says);
        drv.tab();
        EXPECT_EQ(messages().back(), says);
        EXPECT_EQ(w.focus(), w.pressGripper);
    }
    app.dig.set_pressWidth(1, 20 * 500);

    // Items: leaving 0 gives 1.
    enter(*w.items, "0");
    backend.dialogs.expectMsgBox("You must have at least 1 item per pressheet!");
    drv.tab();
    EXPECT_EQ(w.items->text(), "1");
}

TEST_F(EnterSpecsTest, DifficultyAndItsFactor) {
    EnterSpecs& w = reach();
    drv.choose(*w.difficultyPop, 2);
    EXPECT_EQ(w.df->text(), "1.25");
    // Typing a factor moves the menu to its last row, so a preset name does not stay beside a
    // number that is not its own. The text remains "1", without the pattern; choosing a preset
    // afterwards overwrites it.
    enter(*w.df, "1");
    EXPECT_EQ(w.difficultyPop->listIndex(), 6);
    EXPECT_EQ(w.df->text(), "1");
    drv.choose(*w.difficultyPop, 3);
    EXPECT_EQ(w.df->text(), "1.50");
    drv.key("x");
    EXPECT_EQ(w.difficultyPop->listIndex(), 3) << "a letter leaves the difficulty";
}

TEST_F(EnterSpecsTest, ProofLinesStayConsistent) {
    EnterSpecs& w = reach();
    // Row 0 of the size menu, "dtp proof", belongs to computer-made proofs. Such a line refuses
    // any paper size, and a pre-press line refuses row 0; in both cases the former size stays.
    drv.choose(*w.proofPop1, 2);   // a computer-made proof
    EXPECT_EQ(w.proofSize1->text(), "dtp proof");
    EXPECT_EQ(w.proof1Qty->text(), "1");
    drv.choose(*w.proofSize1, 1);
    EXPECT_EQ(w.proofSize1->text(), "dtp proof") << "a DTP proof keeps its paper";
    w.proof1Qty->setText("3");
    // Changing the kind replaces a size that no longer suits it, here by Tabloid, but keeps the 3
    // copies. The count is set to 1 only when it was 0.
    drv.choose(*w.proofPop1, 5);   // a pre-press proof
    EXPECT_EQ(w.proofSize1->text(), "Tabloid");
    EXPECT_EQ(w.proof1Qty->text(), "3");
    drv.choose(*w.proofSize1, 0);
    EXPECT_EQ(w.proofSize1->text(), "Tabloid");
    drv.choose(*w.proofSize1, 1);
    EXPECT_EQ(w.proofSize1->text(), "Letter");
    // Going back to no proof clears the copies, while the size stays because it has no effect
    // without a proof.
    drv.choose(*w.proofPop1, 0);
    EXPECT_EQ(w.proof1Qty->text(), "0");
    EXPECT_EQ(w.proofSize1->text(), "Letter");
    drv.choose(*w.proofPop2, 6);
    // The rule works the other way too: leaving a count of 0 turns the menu back to no proof.
    enter(*w.proof2Qty, "0");
    drv.tab();
    EXPECT_EQ(w.proofPop2->listIndex(), 0);
}

TEST_F(EnterSpecsTest, VersOrPartsAndTheTypingLimits) {
    EnterSpecs& w = reach();
    drv.choose(*w.pressPop, 0);
    // One item per sheet keeps the versions from sharing a plate: 1/0 is one colour, times five
    // versions is 5 plates. As parts of one job they need 1.
    w.items->setText("1");
    enter(*w.multiplier, "5");
    enter(*w.inkSides, "1/0");
    EXPECT_EQ(w.metalPlates->text(), "5") << "five versions, five plates";
    drv.click(*w.vers);
    EXPECT_EQ(w.vers->caption(), "parts");
    EXPECT_EQ(w.metalPlates->text(), "1") << "parts share the plates";
    EXPECT_NE(w.focus(), nullptr);
    drv.click(*w.vers);
    EXPECT_EQ(w.vers->caption(), "vers.");

    enter(*w.POnumber, std::string(15, '7'));
    // Moves the cursor to the end and drops any selection. Typed over a selection, the 8 would
    // replace text instead of meeting the limit of 15, and there would be no beep.
    drv.key(kb::ui::keys::Right);
    drv.type("8");
    EXPECT_EQ(w.POnumber->text(), std::string(15, '7'));
    EXPECT_EQ(backend.beeps, 1);
}

// ---------------------------------------------------------------- customer, menus and help tags

TEST_F(EnterSpecsTest, AnotherCustomerThroughTheCustomerLabel) {
    EnterSpecs& w = reach();
    // Set in the record and not in the field, so seeing it in the window later proves that the
    // window was filled again from the job.
    app.grec.set_description("Keep me");
    drv.click(*w.changeCust);
    // This action tells the finder to return to the job at hand; choosing a customer then changes
    // the job's customer, name and salesmaker but does not start a new quote.
    EXPECT_EQ(app.pendingAction, "SPECS");
    kb::findCustomer* f = app.findWindow<kb::findCustomer>();
    ASSERT_NE(f, nullptr);
    enter(*f->customerNumber, "555");
    drv.click(*f->find);
    // The same window is updated in place, so the earlier reference still serves.
    EXPECT_EQ(w.customerNum->text(), "555");
    EXPECT_EQ(w.customerName->text(), "Beta Print");
    EXPECT_EQ(w.contact->listCount(), 1);
    EXPECT_EQ(app.grec.customerNumber(), 555);
    EXPECT_EQ(app.grec.companyName(), "Beta Print");
    EXPECT_EQ(app.grec.salesmaker(), 9);
    EXPECT_EQ(w.description->text(), "Keep me");
}

TEST_F(EnterSpecsTest, HelpTagsToggleOnceFromThisWindow) {
    EnterSpecs& w = reach();
    EXPECT_EQ(w.bleedsLR->helpTag(), "The number of edges that bleed left and right requiring more width (0,1 or 2)");
    EXPECT_EQ(w.pressLength->helpTag(), "");
    EXPECT_EQ(w.proof2Qty->helpTag(), w.proof1Qty->helpTag());
    // One command must flip the setting exactly once. If both the window and the application acted
    // on it, the second flip would leave the tags on.
    EXPECT_TRUE(drv.chooseMenu("HelpToggleHelpTags"));
    EXPECT_FALSE(app.helpTagsOn);
    EXPECT_EQ(w.bleedsLR->helpTag(), "");
    EXPECT_EQ(w.salesmaker->helpTag(), "");
    EXPECT_TRUE(drv.chooseMenu("HelpToggleHelpTags"));
    EXPECT_TRUE(app.helpTagsOn);
    EXPECT_EQ(w.salesmaker->helpTag(),
              "Enter a number that relates to a salesperson to keep track of who sold this job.");

    // Off elsewhere: the window opens without tags.
    w.close();
    // Switches the tags off while no specs window is open, so the window has to look at the
    // setting as it opens and not only when the menu command runs.
    app.SetHelp();
    showStored();
    EXPECT_EQ(window()->bleedsLR->helpTag(), "");
}

TEST_F(EnterSpecsTest, MenuCommands) {
    EnterSpecs& w = reach();
    drv.chooseMenu("FileOtherQuantities");
    EXPECT_NE(app.findWindow<kb::otherQty>(), nullptr);
    // The quantities open beside the specs window, which has to stay the same one.
    EXPECT_EQ(window(), &w);

    // Window > Enter Specs brings the window of the job's kind.
    w.close();
    // The job is still in the record after the close, so the menu brings the window back with its
    // customer, without the finder.
    EXPECT_TRUE(drv.chooseMenu("WindowEnterSpecs"));
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->customerName->text(), "Acme Press");
    window()->close();
    // The job type picks the window: with D the same command opens digJob. The specs window was
    // closed first, so the null check below shows that it was not opened again.
    app.grec.set_jobType("D");
    EXPECT_TRUE(drv.chooseMenu("WindowEnterSpecs"));
    EXPECT_EQ(window(), nullptr);
    EXPECT_NE(app.findWindow<kb::digJob>(), nullptr) << "a digital job has its own window";
}

} // namespace
} // namespace kbtest
