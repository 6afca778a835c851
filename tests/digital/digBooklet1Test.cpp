// The first page of a digital booklet, reached from the main menu through
// the customer finder as the estimator reaches it: its controls and keyboard
// order, what it shows of a stored job, the presets, the number up through
// the engine's sheet cut, the field rules, the checks of OK and the bytes it
// stores, and the customer a booklet keeps on every road but the finder's.

#include "jobs/history/otherQty.h"
#include "support/AppTestFixture.h"
#include "quoting/QuotingTestSupport.h"
#include "support/ControlInventory.h"
#include "support/FileBytes.h"
#include "customers/CustomerTestSupport.h"

#include "app/MainMenu.h"
#include "controls/MenuBar1.h"
#include "app/PendingAction.h"
#include "customers/findCustomer.h"
#include "digital/digBooklet1.h"
#include "engine/copy/CopyJob.h"
#include "engine/EngineNotifier.h"
#include "engine/EngineOutputs.h"
#include "quoting/entry/JobOwner.h"
#include "quoting/summary/calcSummary.h"
#include "quoting/charges/miscCharges.h"
#include "quoting/paper/paperSpecs.h"
#include "platform/runtime/Date.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"

namespace kbtest {
namespace {

using kb::digBooklet1;
using K = kb::ui::ControlKind;
using kb::test::hexAt;

// Both texts are matched against the message box that OK brings up, so a change of wording in the
// page must be made here too. The sizes text covers blank, zero and negative sizes alike.
const char* const kPapersMessage = "You must use 1 to a maximum of 6 papers";
const char* const kSizesMessage = "Please enter a finished size and a run size larger than 0.";

// Lists the offsets, counted from 0, at which two record images differ, so a failed comparison
// names the bytes that moved: "abc" against "abd" gives "2 ". An empty result means no difference
// over the length the two share; a difference in length alone does not show.
std::string differingBytes(const std::string& a, const std::string& b) {
    std::string out;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) out += std::to_string(i) + " ";
    return out;
}

// Tests run against a seeded application: the lists, preset sizes and two customers are known
// beforehand, and the page is reached either as a new booklet through reach() or as a recalled one
// through storedJob() and showStored(). Expected rows and sizes in the tests are derived from the
// values in SetUp, so changing one there means changing them too.
class DigBooklet1Test : public AppTest {
protected:
    void SetUp() override {
        startApp();
        // Rows 4 to 20 have empty names on purpose. The category list keeps its 20 rows all the
        // same, unlike the finished sizes and the contacts, which stop at a name that is too
        // short.
        for (int i = 1; i <= 20; ++i) app.mitem(1, i) = i <= 3 ? "Category " + std::to_string(i) : "";
        for (int i = 1; i <= 6; ++i) app.mitem(5, i) = "Printer " + std::to_string(i);
        // Nine names are more than the page offers: its proof list has 6 rows, the last being
        // "additional piece/set". A stored proof kind past 6 therefore has no row to select.
        const char* proofs[] = {"No proof", "Laser", "Inkjet", "Digital", "Color laser",
                                "Blueline", "Matchprint", "Chromalin", "Wet proof"};
        for (int i = 1; i <= 9; ++i) app.mitem(8, i) = proofs[i - 1];
        // Row 7 stands for a size typed by hand: choosing it leaves the run size fields as they
        // are, where sheets 1 to 6 are there to fill them.
        for (int i = 1; i <= 7; ++i) app.mitem(11, i) = i <= 6 ? "Sheet " + std::to_string(i) : "Custom";
        // Clearing rows 0 to 20 first means that the names set below are the only presets in this
        // range, whatever startApp() loaded.
        for (int r = 0; r <= 20; ++r) app.mitem(17, r) = "";
        app.mitem(17, 0) = "Letter";
        app.mitem(17, 1) = "Card";
        app.mitem(17, 2) = "Postcard";
        app.mitem(17, 3) = "AB";   // two characters end the list
        // Has a usable length but comes after the short name, so it must not turn up in the list.
        // That tells ending at a short name from merely skipping it.
        app.mitem(17, 4) = "After";
        app.shtSize(0, 3) = 1100;  // Letter: 11 long, 8.5 wide, its own parent sheet
        app.shtSize(0, 4) = 850;
        // A 1 in column 6 makes the choice of this preset turn finishAsPressSheet on; choosing a
        // row without it turns the flag off.
        app.shtSize(0, 6) = 1;
        app.shtSize(1, 3) = 1100;  // a card that is its own run sheet
        app.shtSize(1, 4) = 850;
        // A 1 in column 5 makes the preset fill the run size as well as the finished size. Row 0
        // lacks it and leaves the run size alone.
        app.shtSize(1, 5) = 1;
        app.shtSize(2, 3) = 29700; // stored in hundredths, no conversion
        app.shtSize(2, 4) = 210;
        for (int k = 1; k <= 10; ++k) app.dig.set_fileHand(k, "Files " + std::to_string(k));
        // Standard sheet 1: 12 x 18; sheet 2: 330 x 488 for the metric cases.
        app.dig.set_stdWidth(1, 6000);
        // Standard sizes are kept in 500ths of a unit: 9000 / 500 = 18 and 6000 / 500 = 12. The
        // metric sheet follows the same rule, so its products divide back to 330 and 488.
        app.dig.set_stdLength(1, 9000);
        app.dig.set_stdWidth(2, 330 * 500);
        app.dig.set_stdLength(2, 488 * 500);

        // The last value becomes the customer's first contact, so "Sales" is row 0 of the page's
        // contact list.
        kb::ncompanyRec acme = makeCustomer({1234, "Acme Press", "Springfield", "Sales"});
        acme.set_contact(1, "B");   // shorter than 2: the list ends here
        // Stands behind the entry that ends the list, so the page must show one contact for this
        // customer and not two.
        acme.set_contact(2, "Office");
        acme.set_salesman(7);
        appendCustomer(acme);
        kb::ncompanyRec beta = makeCustomer({555, "Beta Print", "Shelbyville", "Bart"});
        // Differs from the 7 of the first customer, so the salesmaker field reveals whose record
        // the page was filled from.
        beta.set_salesman(9);
        appendCustomer(beta);
    }

    // Null when the page is not open, which is how the tests check that OK or a menu item closed
    // it. It is looked up anew at each call, so it also follows a page that was closed and shown
    // again.
    digBooklet1* window() { return app.findWindow<digBooklet1>(); }

    // The road of a new booklet: "digital Booklet", the customer's number in
    // the finder, Find.
    digBooklet1& reach(const char* number = "1234") {
        drv.click(*kb::MainMenuInstance().digitalBkltBtn);
        findCustomerNumber(drv, number);
        digBooklet1* w = window();
        // EXPECT is used because Google Test's ASSERT macros return without a value and so do not
        // compile in a function that returns a reference.
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // Typing goes through the driver, so the rules tied to keys and to leaving a field run as they
    // do for an estimator. Where a test needs a value in place without them, it calls setText on
    // the field instead.
    void enter(kb::ui::TextField& f, const std::string& text) { typeOver(drv, f, text); }

    // A booklet as the estimator left it, with all six paper slots in use.
    void storedJob() {
        // Writes straight into the application's current record. The values are picked to differ
        // from the defaults and, in several fields, from what the page can display, so a careless
        // store shows up as changed bytes.
        kb::njobRec& g = app.grec;
        g.set_jobType("X");
        g.set_jobNumber(41);
        g.set_customerNumber(1234);
        g.set_companyName("Acme Press");
        g.set_contact(0);
        g.set_description("Annual report");
        g.set_poNumber("PO-9");
        // The extra 3600 * 13 seconds put the due date at 13 hours into the day. The field shows a
        // date without a time, so storing the shown text again would lose those 46800 seconds.
        g.set_dueDate(kb::Date::fromParts(2027, 1, 15).toStored().value() + 3600 * 13);
        g.set_salesmaker(7);
        g.set_rush(10);
        g.set_quantity(1, 250);
        // Twice quantity 1, which is what OK stores here (2 * 250 = 500). With another value, OK
        // without edits would change the record and the round trip test would fail.
        g.set_quantity(6, 500);
        // Gives 200, 300, 400 and 500. The page does not show these four, and OK has to leave them
        // alone.
        for (int i = 2; i <= 5; ++i) g.set_quantity(i, 100 * i);
        g.set_originals(3);
        g.set_numFiles(2);
        g.set_finishedLength(11.0f);
        g.set_finishedWidth(8.125f);   // shown rounded as 8.13
        // With this 12 x 18 run sheet the finished 8.125 x 11 piece would go twice: 18 / 8.125
        // gives 2 and 12 / 11 gives 1. The stored number up below is 1, so the two can be told
        // apart.
        g.set_pressLength(1, 18.0);
        g.set_pressGripper(1, 12.0);
        g.set_numberUp(1, 1);          // typed over the worked-out count
        // Kinds are counted from 1 and list rows from 0, so kind 3 selects row 2. Category, file
        // type and printer follow the same rule, while the contact set above is itself a row
        // counted from 0.
        g.set_proofKind(0, 3);
        g.set_proofQty(0, 2);
        g.set_numPapers(6);
        g.set_category(2);
        g.set_fileType(4);
        g.set_variableData(2);         // any value from 1 is a variable-data job
        g.set_noRip(1);
        g.set_printer(3);
        g.set_staple(1);
        // Each value in a slot differs from what a reset slot holds (1 for coverage and
        // difficulty, 0 or empty for the rest), so a slot that was cleared cannot be mistaken for
        // one that was kept. The description alone carries the slot number.
        for (int i = 1; i <= 6; ++i) {
            g.set_paperDesc(i, "Paper " + std::to_string(i));
            g.set_paperSupplier(i, "AB");
            g.set_parentWidth(i, 12);
            g.set_parentLength(i, 18);
            g.set_bracket1Price(i, kb::Currency::fromDouble(40));
            g.set_bracket2Price(i, kb::Currency::fromDouble(30));
            g.set_qtyForBracket2(i, 5000);
            g.set_coverage(i, 3);
            g.set_color1sOriginals(i, 4);
            g.set_color2sOriginals(i, 5);
            g.set_bw1sOriginals(i, 6);
            g.set_bw2sOriginals(i, 7);
            g.set_blankPages(i, 2);
            g.set_digDifficulty(i, 3);
        }
    }

    // The stored booklet, recalled as the summary's redo shows it.
    digBooklet1& showStored() {
        // Needs a job in the current record, normally from storedJob(). The page fills itself from
        // that record and looks up the job's customer by the number in it.
        kb::showDigBook();
        return *window();
    }

    // The texts of the message boxes shown so far, oldest and newest together. A test can compare
    // the count to prove that a step stayed silent.
    std::vector<std::string> messages() const { return backend.dialogs.messages(); }
};

// ---------------------------------------------------------------- the window as built

TEST_F(DigBooklet1Test, ControlsAndKeyboardOrder) {
    // A window built and not yet filled: empty fields and lists, and no record touched.
    const std::string before = app.grec.StringValue(false);
    digBooklet1& fresh = kb::digBooklet1Instance();
    EXPECT_EQ(&kb::digBooklet1Instance(), &fresh) << "one window";
    // Compares the whole record image, so a constructor that wrote any default into the job would
    // be caught here.
    EXPECT_EQ(app.grec.StringValue(false), before);
    // The quantity presets are part of the window as built. The lists checked next depend on
    // application data and stay empty until the page is shown.
    EXPECT_EQ(fresh.qtyPop->text(), "50");
    for (kb::ui::PopupMenu* p : {fresh.category, fresh.fileTypePop, fresh.printerPop, fresh.finishedPop,
                                 fresh.runSize, fresh.proofPop, fresh.contact})
        EXPECT_EQ(p->listCount(), 0) << p->name();
    EXPECT_EQ(fresh.custNo->text(), "");
    EXPECT_EQ(fresh.quantity->text(), "");
    EXPECT_FALSE(fresh.noRip->value());
    // Closed so that the page found by reach() has to be opened by the road through the main menu.
    fresh.close();

    digBooklet1& w = reach();
    EXPECT_EQ(w.title(), "Digital Booklet 1");
    EXPECT_EQ(w.width(), 684);
    EXPECT_EQ(w.height(), 356);
    EXPECT_FALSE(w.resizable());
    EXPECT_TRUE(w.hasCloseBox());
    EXPECT_TRUE(w.hasMinimizeBox());
    EXPECT_EQ(w.backColor().value(), 0xD1CBCDu);
    // ASSERT stops the test on a wrong count before row 17, the last of 18, is read.
    ASSERT_EQ(w.qtyPop->listCount(), 18);
    EXPECT_EQ(w.qtyPop->list(17), "10000");
    EXPECT_TRUE(w.qtyPop->arrowOnly());
    EXPECT_TRUE(w.changeCust->bold());
    EXPECT_EQ(w.changeCust->textColor().value(), 0x150888u);
    EXPECT_EQ(w.description->maxLength, 50);
    EXPECT_EQ(w.ponum->maxLength, 15);
    EXPECT_EQ(w.Rectangle1->fillColor().value(), 0x90B6B6u);
    EXPECT_EQ(w.Rectangle3->borderColor().value(), 0xE5DFE2u);
    EXPECT_EQ(w.Rectangle3->borderWidth(), 3);
    EXPECT_EQ(w.numUp->format(), "###");
    EXPECT_EQ(w.rush->format(), "-###");
    EXPECT_EQ(w.pressLength->format(), "######.00");
    EXPECT_EQ(w.find<kb::ui::Label>("StaticText1")->textSize(), 10);
    EXPECT_EQ(w.find<kb::ui::Label>("StaticText2")->textSize(), 10);
    EXPECT_EQ(w.quantity->textSize(), 13);
    EXPECT_TRUE(w.find<kb::ui::Label>("StaticText30")->multiline());
    EXPECT_FALSE(w.OKbtn->tabStop()) << "OK leaves the focus in the field being edited";

    // The four numbers are left, top, width and height. Rectangle1 ends at 351 + 5 = 356, the
    // height of the window, and Rectangle2 at 679 + 5 = 684, its width. The customer number and
    // name are those reach() used, so this list holds only after the page has been filled.
    expectInventory(w, {
        {"Rectangle1", K::Rectangle, {}, 0, 351, 683, 5},
        {"Rectangle2", K::Rectangle, {}, 679, 0, 5, 356},
        {"custNo", K::Label, "1234", 103, 15, 68, 20},
        {"company", K::Label, "Acme Press", 183, 15, 249, 20},
        {"StaticText6", K::Label, "Qty:", 14, 119, 30, 20},
        {"StaticText9", K::Label, "Description", 14, 49, 75, 20},
        {"StaticText14", K::Label, "Category:", 437, 83, 60, 20},
        {"StaticText15", K::Label, "PO #", 464, 48, 33, 20},
        {"StaticText16", K::Label, "Date Due", 14, 85, 61, 20},
        {"StaticText17", K::Label, "Rush", 325, 83, 32, 20},
        {"StaticText18", K::Label, "%", 406, 84, 14, 20},
        {"StaticText19", K::Label, "Salesmaker", 184, 83, 80, 22},
        {"StaticText20", K::Label, "File type:", 326, 118, 61, 20},
        {"StaticText22", K::Label, "Proof 1:", 127, 273, 54, 20},
        {"StaticText23", K::Label, "qty:", 409, 272, 33, 20},
        {"StaticText24", K::Label, "# Files", 576, 119, 43, 20},
        {"StaticText26", K::Label, "Printer:", 14, 159, 54, 20},
        {"description", K::TextField, {}, 90, 46, 342, 22},
        {"ponum", K::TextField, {}, 504, 46, 160, 22},
        {"duedate", K::TextField, {}, 90, 82, 88, 22},
        {"salesmaker", K::TextField, {}, 268, 82, 40, 22},
        {"rush", K::TextField, {}, 362, 82, 40, 22},
        {"category", K::PopupMenu, {}, 504, 82, 160, 22},
        {"qtyPop", K::PopupMenu, {}, 48, 118, 20, 20},
        {"quantity", K::TextField, {}, 70, 118, 95, 22},
        {"orig", K::TextField, {}, 268, 118, 40, 22},
        {"fileTypePop", K::PopupMenu, {}, 392, 118, 141, 22},
        {"numFiles", K::TextField, {}, 624, 118, 40, 22},
        {"printerPop", K::PopupMenu, {}, 64, 158, 168, 22},
        {"noRip", K::CheckBox, "No RIP charge (rerun)", 382, 155, 162, 20},
        {"variableData", K::CheckBox, "Variable data", 561, 155, 105, 20},
        {"StaticText28", K::Label, "Originals", 200, 112, 57, 20},
        {"Rectangle3", K::Rectangle, {}, 16, 194, 350, 58},
        {"finishedPop", K::PopupMenu, {}, 130, 210, 20, 20},
        {"finishedWidth", K::TextField, {}, 154, 210, 80, 22},
        {"finishedLength", K::TextField, {}, 268, 211, 80, 22},
        {"StaticText27", K::Label, "X", 246, 212, 17, 20},
        {"StaticText1", K::Label, "flat sheet", 48, 232, 69, 14},
        {"StaticText10", K::Label, "Finished size:", 37, 211, 85, 20},
        {"Rectangle4", K::Rectangle, {}, 373, 194, 291, 57},
        {"StaticText21", K::Label, "Run size:", 379, 211, 60, 20},
        {"StaticText25", K::Label, "X", 551, 210, 17, 20},
        {"runSize", K::PopupMenu, {}, 444, 209, 20, 20},
        {"pressGripper", K::TextField, {}, 467, 209, 80, 22},
        {"pressLength", K::TextField, {}, 573, 209, 80, 22},
        {"numUp", K::TextField, {}, 52, 272, 40, 22},
        {"StaticText30", K::Label, "Number of papers or paper trays", 500, 268, 119, 36},
        {"proofPop", K::PopupMenu, {}, 182, 272, 212, 22},
        {"proof1Qty", K::TextField, {}, 448, 271, 40, 22},
        {"StaticText2", K::Label, "(hard copy)", 196, 132, 69, 14},
        {"numPapers", K::TextField, {}, 624, 271, 40, 22},
        {"StaticText31", K::Label, "#up", 16, 273, 28, 20},
        {"contact", K::PopupMenu, {}, 470, 14, 194, 22},
        {"changeCust", K::Label, "Customer :", 14, 16, 75, 22},
        {"OKbtn", K::BevelButton, "OK", 584, 316, 80, 22},
    });
    // The order does not follow the layout throughout: contact sits in the top row but comes last.
    // OK is absent because it is no tab stop.
    expectTabOrder(w, {"description", "ponum",        "duedate",      "salesmaker",   "rush",        "category",
                       "qtyPop",      "quantity",     "orig",         "fileTypePop",  "numFiles",    "printerPop",
                       "noRip",       "variableData", "finishedPop",  "finishedWidth", "finishedLength",
                       "runSize",     "pressGripper", "pressLength",  "numUp",        "proofPop",    "proof1Qty",
                       "numPapers",   "contact"});
    // Tab from the run length goes to the number up.
    drv.focus(*w.pressLength);
    drv.tab();
    EXPECT_EQ(w.focus(), w.numUp);

    // The 51st character of the description is refused with a beep; control keys pass.
    enter(*w.description, std::string(50, 'a'));
    // The counter runs on through the whole test, so the beep is measured against the value just
    // before the key.
    const int beeps = backend.beeps;
    drv.type("b");
    EXPECT_EQ(w.description->text(), std::string(50, 'a'));
    EXPECT_EQ(backend.beeps, beeps + 1);
    drv.key(kb::ui::keys::Backspace);
    EXPECT_EQ(w.description->text().size(), 49u);
}

// Follows a new booklet from the finder to the filled page. The checks on the record come first
// because the page takes its values from there: job type, customer and extra quantities must be in
// place before anything is shown.
TEST_F(DigBooklet1Test, ANewBookletFromTheMainMenuShowsItsBlankDefaults) {
    digBooklet1& w = reach();
    EXPECT_EQ(app.findWindow<kb::findCustomer>(), nullptr);
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(app.grec.jobType(), "X");
    EXPECT_EQ(app.grec.customerNumber(), 1234);
    EXPECT_EQ(app.grec.companyName(), "Acme Press");
    // Belong to quantities 2 to 5, so quantity i is at index i - 2: quantity 2 is 100 and quantity
    // 5 is 1000.
    const int others[] = {100, 200, 500, 1000};
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(app.grec.quantity(i), others[i - 2]) << i;
    EXPECT_EQ(app.grec.staple(), 1);
    EXPECT_EQ(w.custNo->text(), "1234");
    EXPECT_EQ(w.company->text(), "Acme Press");
    ASSERT_EQ(w.contact->listCount(), 1) << "the contacts end at the first shorter than 2";
    EXPECT_EQ(w.contact->list(0), "Sales");
    EXPECT_EQ(w.contact->listIndex(), 0);
    EXPECT_EQ(w.salesmaker->text(), "7") << "the customer's salesman";
    EXPECT_EQ(w.description->text(), "");
    EXPECT_EQ(w.quantity->text(), "0");
    EXPECT_EQ(w.orig->text(), "0");
    EXPECT_EQ(w.numFiles->text(), "1");
    EXPECT_EQ(w.numPapers->text(), "1");
    EXPECT_EQ(w.rush->text(), "0");
    EXPECT_EQ(w.category->listIndex(), 0);
    // Row 1 and not row 0, unlike the other lists of stored choices on a new booklet.
    EXPECT_EQ(w.fileTypePop->listIndex(), 1);
    EXPECT_EQ(w.printerPop->listIndex(), 0);
    EXPECT_EQ(w.proofPop->listIndex(), 0);
    EXPECT_EQ(w.proof1Qty->text(), "0");
    EXPECT_FALSE(w.noRip->value());
    EXPECT_FALSE(w.variableData->value());
    // Taken from the record's own date, so the test gives the same result on whatever day it runs.
    EXPECT_EQ(w.duedate->text(), kb::Date::fromStored(app.grec.dueDate()).shortDate());

    // All 20 rows are there although just three have a name; rows must stay in step with the
    // stored number, which is the row + 1.
    EXPECT_EQ(w.category->listCount(), 20);
    ASSERT_EQ(w.proofPop->listCount(), 6);
    EXPECT_EQ(w.proofPop->list(5), "additional piece/set");
    EXPECT_EQ(w.printerPop->listCount(), 6);
    ASSERT_EQ(w.fileTypePop->listCount(), 10);
    EXPECT_EQ(w.fileTypePop->list(9), "Files 10");
    ASSERT_EQ(w.runSize->listCount(), 7);
    EXPECT_EQ(w.runSize->list(6), "Custom");
    EXPECT_EQ(w.finishedPop->listCount(), 3) << "the presets end at the first name shorter than 3";
    // These three lists are presets that fill other fields. They stand for no stored choice, so
    // none of their rows is selected when the page is shown.
    EXPECT_EQ(w.qtyPop->listIndex(), -1);
    EXPECT_EQ(w.runSize->listIndex(), -1);
    EXPECT_EQ(w.finishedPop->listIndex(), -1);

    // Showing again leaves each list with its rows once.
    w.showDigBook();
    // The lists have to be emptied before they are filled; otherwise the second showing would
    // leave 40 categories and 12 proofs.
    EXPECT_EQ(w.category->listCount(), 20);
    EXPECT_EQ(w.proofPop->listCount(), 6);
}

// ---------------------------------------------------------------- showing a stored job

TEST_F(DigBooklet1Test, AStoredBookletAsShown) {
    storedJob();
    digBooklet1& w = showStored();
    EXPECT_EQ(w.description->text(), "Annual report");
    EXPECT_EQ(w.ponum->text(), "PO-9");
    EXPECT_EQ(w.quantity->text(), "250");
    EXPECT_EQ(w.orig->text(), "3");
    EXPECT_EQ(w.finishedLength->text(), "11.00");
    EXPECT_EQ(w.finishedWidth->text(), "8.13");
    EXPECT_EQ(w.pressLength->text(), "18.00");
    EXPECT_EQ(w.numUp->text(), "1") << "the stored number up, not the worked-out one";
    EXPECT_EQ(w.numPapers->text(), "6");
    // The record counts from 1 and the list from 0: category 2 is row 1, file type 4 is row 3 and
    // printer 3 is row 2.
    EXPECT_EQ(w.category->listIndex(), 1);
    EXPECT_EQ(w.fileTypePop->listIndex(), 3);
    EXPECT_EQ(w.printerPop->listIndex(), 2);
    EXPECT_TRUE(w.variableData->value()) << "variable data stored as 2";
    EXPECT_TRUE(w.noRip->value());

    // One stored state and what the page must make of it. The file type and its letter decide
    // fileRow, the proof kind and quantity decide proofRow and proofShown, and the last four
    // compare how the two length fields write the same number.
    struct Case {
        const char* what;
        std::int8_t fileType;
        const char* flag;
        int fileRow;
        std::int8_t proofKind;
        std::int16_t proofQty;
        int proofRow;
        const char* proofShown;
        float finished;
        double run;
        const char* finishedShown;
        const char* runShown;
    };
    // The letter counts when the file type is 0: C gives row 0, N row 9, F row 1. Otherwise the
    // type decides, so 3 gives row 2 and 12, past the 10 rows, gives none. The first proof shows 0
    // copies even with 5 stored, and another proof stored with 0 shows 1. A half reads "0.50" as
    // finished length and ".50" as run length, since the two fields have different patterns.
    const Case cases[] = {
        {"letter C", 0, "C", 0, 6, 4, 5, "4", 8.5f, 8.5, "8.50", "8.50"},
        {"letter N", 0, "N", 9, 1, 5, 0, "0", 0.0f, 0.0, "0.00", ".00"},
        {"letter F", 0, "F", 1, 2, 0, 1, "1", 0.5f, 0.5, "0.50", ".50"},
        {"type 3 whatever the letter", 3, "N", 2, 2, 2, 1, "2", 11.0f, 11.0, "11.00", "11.00"},
        {"type past the list", 12, "C", -1, 0, 0, -1, "0", 1.0f, 1.0, "1.00", "1.00"},
    };
    // The same open page is shown again for each case, so a selection left over from the case
    // before would be caught too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.grec.set_fileType(c.fileType);
        app.grec.set_fileOrTaxFlag(c.flag);
        app.grec.set_proofKind(0, c.proofKind);
        app.grec.set_proofQty(0, c.proofQty);
        app.grec.set_finishedLength(c.finished);
        app.grec.set_pressLength(1, c.run);
        w.showDigBook();
        EXPECT_EQ(w.fileTypePop->listIndex(), c.fileRow);
        EXPECT_EQ(w.proofPop->listIndex(), c.proofRow);
        EXPECT_EQ(w.proof1Qty->text(), c.proofShown);
        EXPECT_EQ(w.finishedLength->text(), c.finishedShown);
        EXPECT_EQ(w.pressLength->text(), c.runShown);
    }
}

// The page shows less than the record holds: 8.125 appears as 8.13, the due date without its
// hours, variable data 2 as a plain check mark. The stored number up also differs from the
// worked-out one. OK must therefore leave a value alone when its field was not edited, instead of
// reading the shown text back.
TEST_F(DigBooklet1Test, ShowThenOkWithoutEditsLeavesTheRecordUnchanged) {
    storedJob();
    digBooklet1& w = showStored();
    // Taken after the page was shown, so the comparison covers what OK does and not what showing
    // did.
    const std::string before = app.grec.StringValue(false);
    drv.click(*w.OKbtn);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(differingBytes(app.grec.StringValue(false), before), "") << "OK without edits changed the record";
}

// Each value set here lies past its list: contact row 6 with one contact, category 30 with 20
// rows, printer 9 and proof 8 with 6 rows each, file type 11 with 10. No selection must mean "keep
// the stored value"; storing row + 1 would turn -1 into 0 and lose the job's choice.
TEST_F(DigBooklet1Test, StoredChoicesWithoutARowShowNothingAndKeepTheirValues) {
    storedJob();
    app.grec.set_contact(6);
    app.grec.set_category(30);
    app.grec.set_printer(9);
    app.grec.set_proofKind(0, 8);
    app.grec.set_fileType(11);
    digBooklet1& w = showStored();
    for (kb::ui::PopupMenu* p : {w.contact, w.category, w.printerPop, w.proofPop, w.fileTypePop})
        EXPECT_EQ(p->listIndex(), -1) << p->name();
    drv.click(*w.OKbtn);
    EXPECT_EQ(app.grec.contact(), 6);
    EXPECT_EQ(app.grec.category(), 30);
    EXPECT_EQ(app.grec.printer(), 9);
    EXPECT_EQ(app.grec.proofKind(0), 8);
    EXPECT_EQ(app.grec.fileType(), 11);
}

// ---------------------------------------------------------------- presets

TEST_F(DigBooklet1Test, PresetsFillTheQuantityAndTheSizes) {
    digBooklet1& w = reach();
    drv.choose(*w.qtyPop, "10000");
    EXPECT_EQ(w.quantity->text(), "10000");

    // What one finished size preset does to the page. Row 0 leaves the run sheet at 5 x 4 and
    // turns the parent sheet flag on, row 1 copies its size to the run sheet, and row 2 shows the
    // hundredths: 29700 becomes 297.00 and 210 becomes 2.10.
    struct FinishedCase {
        int row;
        const char* length;
        const char* width;
        const char* runLength;   // the run sheet left or filled
        const char* runWidth;
        int parentSameSize;
    };
    // The sizes a preset gives show through the fields' pattern.
    const FinishedCase finished[] = {
        {0, "11.00", "8.50", "5.00", "4.00", 1},
        {1, "11.00", "8.50", "11.00", "8.50", 0},
        {2, "297.00", "2.10", "5.00", "4.00", 0},
    };
    for (const FinishedCase& c : finished) {
        SCOPED_TRACE(c.row);
        w.pressLength->setText("5");
        w.pressGripper->setText("4");
        // Starts the flag at the opposite of the expected value, so a preset that did not touch it
        // would fail.
        app.finishAsPressSheet = c.parentSameSize ? 0 : 1;
        // Drops the earlier selection, so each case starts from no chosen row.
        w.finishedPop->setListIndex(-1);
        drv.choose(*w.finishedPop, c.row);
        EXPECT_EQ(w.finishedLength->text(), c.length);
        EXPECT_EQ(w.finishedWidth->text(), c.width);
        EXPECT_EQ(w.pressLength->text(), c.runLength);
        EXPECT_EQ(w.pressGripper->text(), c.runWidth);
        EXPECT_EQ(app.finishAsPressSheet, c.parentSameSize);
    }

    // What one run size does in a given unit mode. Mode 0 shows two decimals and mode 2 whole
    // numbers.
    struct RunCase {
        int row;
        int unitMode;
        const char* length;
        const char* width;
    };
    // Sheet 2 gives 244000 / 500 = 488 by 165000 / 500 = 330. Sheet 1 reads 18.00 in mode 0 and 18
    // in mode 2, so the mode changes the format and not the size. Row 6 is Custom and keeps the 7
    // x 6 set beforehand.
    const RunCase runs[] = {
        {0, 0, "18.00", "12.00"}, {1, 2, "488", "330"}, {0, 2, "18", "12"}, {6, 0, "7.00", "6.00"},
    };
    for (const RunCase& c : runs) {
        SCOPED_TRACE(c.row);
        app.unitMode = c.unitMode;
        w.pressLength->setText("7");
        w.pressGripper->setText("6");
        w.runSize->setListIndex(-1);
        drv.choose(*w.runSize, c.row);
        EXPECT_EQ(w.pressLength->text(), c.length);
        EXPECT_EQ(w.pressGripper->text(), c.width);
    }
}

// ---------------------------------------------------------------- number up

TEST_F(DigBooklet1Test, NumberUpThroughTheEngineSheetCut) {
    // Two finished sides, two run sides and the count they must give. The sizes are texts because
    // they are typed, and an empty text stands for a side not entered yet.
    struct Case {
        const char* finWidth;
        const char* finLength;
        const char* runWidth;
        const char* runLength;
        const char* numUp;
    };
    // 4 x 6 on 12 x 18 gives 3 * 3 = 9. 5 x 7 gives 5, where a plain grid gives at most 2 * 2 = 4:
    // split the 12 into 7 + 5, and the column 7 wide takes 18 / 5 = 3 turned pieces while the one
    // 5 wide takes 18 / 7 = 2. The 20 x 30 piece has both sides but does not fit, so its 0 comes
    // from the cut itself.
    const Case cases[] = {
        {"8.5", "11", "12", "18", "2"}, {"4", "6", "12", "18", "9"}, {"5", "7", "12", "18", "5"},
        {"8.5", "11", "", "18", "0"},   {"8.5", "11", "12", "", "0"}, {"", "11", "12", "18", "0"},
        {"8.5", "0", "12", "18", "0"},  {"20", "30", "12", "18", "0"},
    };
    digBooklet1& w = reach();
    // The count depends on the ratio of the sizes and not on the unit, so both modes must give the
    // same numbers.
    for (int unitMode : {0, 2}) {
        app.unitMode = unitMode;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.finWidth) + " x " + c.finLength + " on " + c.runWidth + " x " + c.runLength +
                         (unitMode ? " metric" : " inch"));
            // All four sides are blanked first. Otherwise a side left from the case before would
            // let the cut run while the new sizes are still being typed, and the marker set below
            // would be overwritten.
            for (kb::ui::TextField* f : {w.finishedWidth, w.finishedLength, w.pressGripper, w.pressLength})
                f->setText("");
            // A side without a size never reaches the sheet cut, which divides by it.
            kb::engineOutputs().cutInstruction = "untouched";
            enter(*w.finishedWidth, c.finWidth);
            enter(*w.finishedLength, c.finLength);
            enter(*w.pressGripper, c.runWidth);
            enter(*w.pressLength, c.runLength);
            EXPECT_EQ(w.numUp->text(), c.numUp);
            // The 20 x 30 case is left out because there the cut does run and answers 0. In the
            // other cases with 0 a side is missing or zero, and the marker must survive all the
            // typing.
            if (std::string(c.numUp) == "0" && std::string(c.finWidth) != "20")
                EXPECT_EQ(kb::engineOutputs().cutInstruction, "untouched");
        }
    }

    // Every key in a size field counts again, replacing a number up typed by hand.
    enter(*w.finishedWidth, "4");
    enter(*w.finishedLength, "6");
    enter(*w.pressGripper, "12");
    enter(*w.numUp, "4");
    drv.focus(*w.pressLength);
    // With the old text selected, the first key replaces it, so the field holds "1" and then "18".
    w.pressLength->selectAll();
    // After this key the run sheet is 12 x 1, which takes no 4 x 6 piece, so the typed 4 gives way
    // to 0. The next key makes it 12 x 18 and the count 3 * 3 = 9.
    drv.type("1");
    EXPECT_EQ(w.numUp->text(), "0");
    drv.type("8");
    EXPECT_EQ(w.numUp->text(), "9");
}

TEST_F(DigBooklet1Test, TheFieldRulesOfNumberUpProofAndDueDate) {
    digBooklet1& w = reach();
    // Tab out of an empty number up: the message, 1, and the focus stays.
    enter(*w.numUp, "");
    // The expected box is announced before the key, since the message appears while the key is
    // being handled.
    backend.dialogs.expectMsgBox("You must have at least 1 item per pressheet!");
    drv.key(kb::ui::keys::Tab);
    EXPECT_EQ(w.numUp->text(), "1");
    EXPECT_EQ(w.focus(), w.numUp);
    EXPECT_EQ(backend.dialogs.shown().back().title, "Important");
    enter(*w.numUp, "3");
    drv.key(kb::ui::keys::Tab);
    EXPECT_EQ(w.focus(), w.proofPop);
    // 0 and a click elsewhere: no message.
    enter(*w.numUp, "0");
    // The rule hangs on the Tab key and not on leaving the field. No check follows here; the count
    // of messages at the end of the test would give away an extra one.
    drv.focus(*w.quantity);

    // A new booklet has 0 copies, so choosing a proof raises the quantity to 1. A quantity already
    // above 0 is kept when the proof changes, and going back to row 0 sets it to 0 again.
    drv.choose(*w.proofPop, 2);
    EXPECT_EQ(w.proof1Qty->text(), "1");
    enter(*w.proof1Qty, "2");
    drv.choose(*w.proofPop, 5);
    EXPECT_EQ(w.proof1Qty->text(), "2");
    drv.choose(*w.proofPop, 0);
    EXPECT_EQ(w.proof1Qty->text(), "0");
    drv.choose(*w.proofPop, 3);
    enter(*w.proof1Qty, "");
    // Leaving the quantity empty counts as wanting no proof: the list falls back to row 0 and the
    // field shows 0. This happens when the focus moves, before OK is involved.
    drv.focus(*w.numPapers);
    EXPECT_EQ(w.proofPop->listIndex(), 0);
    EXPECT_EQ(w.proof1Qty->text(), "0");

    enter(*w.duedate, "");
    backend.dialogs.expectMsgBox("Bad start date format!");
    drv.focus(*w.salesmaker);
    // Uses the platform's own short date text, so the test does not depend on one fixed way of
    // writing dates.
    enter(*w.duedate, kb::Date::fromParts(2027, 5, 6).shortDate());
    drv.focus(*w.salesmaker);
    // The two are the number up message and the one for the empty date. The count also proves that
    // the 0 typed over the number up stayed silent.
    EXPECT_EQ(messages().size(), 2u) << "a date that reads shows nothing";
}

// ---------------------------------------------------------------- OK

// Pricing a booklet whose run sheet no standard size holds says so and
// brings the first page forward, where the run size is entered.
TEST_F(DigBooklet1Test, TheRunSizeTooLargeMessageBringsThePageForward) {
    digBooklet1& w = reach();
    // Puts the main menu in front first; without this the page would already be the front window
    // and the last check would prove nothing.
    kb::MainMenuInstance().show();
    backend.dialogs.expectMsgBox(kb::kRunSizeLargerThanStandard);
    // Calls the notifier directly with the message, so no job has to be priced to get there.
    kb::engineNotifier().pricingFailed(kb::kRunSizeLargerThanStandard, "Important!");
    EXPECT_EQ(app.frontWindow(), &w);
}

TEST_F(DigBooklet1Test, OkRefusesANumberOfPapersOutsideOneToSix) {
    digBooklet1& w = reach();
    // This text and valid sizes are entered first, so the number of papers is the one thing OK can
    // object to, and the typed text can be checked for survival after each refusal.
    enter(*w.description, "Typed");
    enter(*w.finishedWidth, "8.5");
    enter(*w.finishedLength, "11");
    drv.choose(*w.runSize, 0);
    const std::string before = app.grec.StringValue(false);
    // Just outside the range on both sides, then an empty field and a text that is no number; the
    // last two are refused in the same way as 0.
    for (const char* papers : {"0", "7", "", "abc"}) {
        SCOPED_TRACE(papers);
        enter(*w.numPapers, papers);
        backend.dialogs.expectMsgBox(kPapersMessage);
        drv.click(*w.OKbtn);
        EXPECT_EQ(backend.dialogs.shown().back().title, "Important");
        EXPECT_EQ(backend.dialogs.shown().back().style & 48, 48);
        EXPECT_EQ(window(), &w) << "the window stays open";
        EXPECT_EQ(differingBytes(app.grec.StringValue(false), before), "") << "nothing is stored";
        EXPECT_EQ(w.description->text(), "Typed");
    }
    // 6.9 is set, not typed: the field's pattern would show it as 7 once left.
    enter(*w.quantity, "100");
    w.numPapers->setText("6.9");
    drv.click(*w.OKbtn);
    // The fraction is cut and not rounded: 6.9 passes as 6, where rounding would give 7 and a
    // refusal.
    EXPECT_EQ(app.grec.numPapers(), 6);
}

// Checks the order of the refusals as well as their texts: papers, then sizes, then number up. A
// refused OK stores nothing, not even the description typed beforehand, so the checks must all
// come before the first write to the record.
TEST_F(DigBooklet1Test, OkRefusesSizesAndNumberUpThatCannotBePriced) {
    digBooklet1& w = reach();
    enter(*w.quantity, "100");
    enter(*w.description, "Typed");
    const std::string before = app.grec.StringValue(false);
    // The papers come first; then a size of 0, or a run sheet that takes no piece.
    enter(*w.numPapers, "0");
    backend.dialogs.expectMsgBox(kPapersMessage);
    drv.click(*w.OKbtn);
    enter(*w.numPapers, "1");
    struct Case {
        const char* finWidth;
        const char* finLength;
        const char* runWidth;
        const char* runLength;
        const char* message;
    };
    // A missing or zero side also makes the number up 0, so the first rows meet both conditions
    // and must still give the sizes message. Only the last row, with four good sizes and no fit,
    // gets as far as the number up.
    const Case cases[] = {
        {"", "", "", "", kSizesMessage},        {"8.5", "0", "12", "18", kSizesMessage},
        {"8.5", "11", "0", "18", kSizesMessage}, {"8.5", "11", "12", "-18", kSizesMessage},
        {"20", "30", "12", "18", "You must have at least 1 item per pressheet!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        w.finishedWidth->setText(c.finWidth);
        w.finishedLength->setText(c.finLength);
        w.pressGripper->setText(c.runWidth);
        w.pressLength->setText(c.runLength);
        backend.dialogs.expectMsgBox(c.message);
        drv.click(*w.OKbtn);
        EXPECT_EQ(window(), &w);
        EXPECT_EQ(differingBytes(app.grec.StringValue(false), before), "");
    }
    EXPECT_EQ(w.description->text(), "Typed");
}

// Edits a stored job throughout and then reads the result as bytes at fixed offsets of the record
// image. Comparing through getters alone would miss a field that moved, because getter and setter
// would move together.
TEST_F(DigBooklet1Test, OkStoresThePageAtItsOffsetsAndResetsThePapersBeyond) {
    storedJob();
    // The job claims 4 papers while storedJob() filled 6 slots. Slots 5 and 6 hold leftovers, so
    // OK has to clear everything past the new number and not just the papers the job used to
    // count.
    app.grec.set_numPapers(4);
    digBooklet1& w = showStored();
    app.finishAsPressSheet = 0;
    drv.choose(*w.finishedPop, 0);   // Letter: its own parent sheet
    EXPECT_EQ(app.finishAsPressSheet, 1);
    enter(*w.description, "Spring catalogue");
    enter(*w.ponum, "PO-77");
    enter(*w.duedate, kb::Date::fromParts(2027, 3, 4).shortDate());
    enter(*w.salesmaker, "12");
    enter(*w.rush, "-5");
    // The fraction separates two orders of work: doubling first gives 25 for quantity 6, cutting
    // first would give 24.
    enter(*w.quantity, "12.5");
    enter(*w.orig, "8");
    enter(*w.numFiles, "4");
    drv.choose(*w.runSize, 0);
    enter(*w.proof1Qty, "3");
    enter(*w.numPapers, "2");
    drv.choose(*w.category, 2);
    drv.choose(*w.fileTypePop, 9);
    // Both boxes were checked from the stored job, so one click on each clears them.
    drv.click(*w.variableData);
    drv.click(*w.noRip);
    drv.choose(*w.printerPop, 5);
    // Chosen after the 3 copies were typed, and a new choice keeps a quantity above 0, so both
    // values reach the record.
    drv.choose(*w.proofPop, 5);

    drv.click(*w.OKbtn);
    EXPECT_EQ(window(), nullptr) << "OK closes the page before the papers page";
    EXPECT_EQ(app.finishAsPressSheet, 0) << "the preset's parent sheet must not reach a later job";

    // Read once after OK; the offsets below count into this copy. Numbers are stored with the high
    // byte first, and texts start with a length byte.
    const std::string img = app.grec.StringValue(false);
    EXPECT_EQ(hexAt(img, 7013, 1), "00") << "contact row, counted from 0";
    EXPECT_EQ(hexAt(img, 52, 4), "10 53 70 72") << "length 16, \"Spr\"";
    // 05 is the length and the five bytes after it are the characters "PO-77".
    EXPECT_EQ(hexAt(img, 360, 6), "05 50 4F 2D 37 37");
    EXPECT_EQ(app.grec.dueDate(), kb::Date::fromParts(2027, 3, 4).toStored().value());
    EXPECT_EQ(hexAt(img, 1057, 2), "00 0C") << "salesmaker";
    // A negative rush is stored in two's complement: FFFB is 65531, and 65531 - 65536 = -5.
    EXPECT_EQ(hexAt(img, 2155, 2), "FF FB") << "rush -5";
    // In a numbered field, element n lies n times the element size past the base. Quantities take
    // 4 bytes, so quantity 1 is at 1747 + 4 and quantity 6 at 1747 + 24.
    EXPECT_EQ(hexAt(img, 1747 + 4, 4), "00 00 00 0C") << "quantity 1: 12 of 12.5";
    EXPECT_EQ(hexAt(img, 1747 + 24, 4), "00 00 00 19") << "quantity 6: 25, doubled before the cut";
    EXPECT_EQ(hexAt(img, 1747 + 8, 4), "00 00 00 C8") << "quantity 2 as it was";
    EXPECT_EQ(hexAt(img, 6620, 4), "00 00 00 08") << "originals";
    EXPECT_EQ(hexAt(img, 6625, 1), "04") << "files";
    // A 4-byte IEEE float: 41300000 is 1.375 * 8 = 11. The width below is 1.0625 * 8 = 8.5, while
    // the run sizes are 8-byte doubles.
    EXPECT_EQ(hexAt(img, 2952, 4), "41 30 00 00") << "finished length 11";
    EXPECT_EQ(hexAt(img, 2900, 4), "41 08 00 00") << "finished width 8.5";
    // The + 8 is one double past the base, which makes this element 1, the same index storedJob()
    // sets.
    EXPECT_EQ(hexAt(img, 1831 + 8, 8), "40 32 00 00 00 00 00 00") << "run length 18";
    EXPECT_EQ(hexAt(img, 1855 + 8, 8), "40 28 00 00 00 00 00 00") << "run width 12";
    EXPECT_EQ(hexAt(img, 2198 + 2, 2), "00 02") << "8.5 x 11 twice on 12 x 18";
    EXPECT_EQ(hexAt(img, 2701, 4), "3F 80 00 00") << "the turned layout of the cut, stored with the page";
    EXPECT_EQ(hexAt(img, 3028, 2), "00 03") << "proof quantity";
    EXPECT_EQ(hexAt(img, 6626, 1), "02") << "papers";
    EXPECT_EQ(hexAt(img, 1166, 1), "03") << "category row + 1";
    EXPECT_EQ(hexAt(img, 6627, 2), "00 00") << "variable data cleared";
    EXPECT_EQ(hexAt(img, 2208, 1), "00") << "no RIP cleared";
    EXPECT_EQ(hexAt(img, 1925, 2), "00 06") << "printer 6";
    EXPECT_EQ(hexAt(img, 2944, 1), "06") << "additional piece/set";
    EXPECT_EQ(hexAt(img, 6624, 1), "0A") << "file type 10";
    // A text of length 1 whose character 58 is "X"; storing the page must not change the kind of
    // job.
    EXPECT_EQ(hexAt(img, 1162, 2), "01 58") << "still an X job";

    // Papers 1 and 2 keep everything; 3 to 6 start afresh.
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const bool kept = i <= 2;
        EXPECT_EQ(app.grec.paperDesc(i), kept ? "Paper " + std::to_string(i) : "");
        // "Paper 1" has 7 characters and the supplier "AB" has 2. The length byte is checked
        // besides the text, as a cleared slot must hold length 0 in the record itself.
        EXPECT_EQ(hexAt(img, 376 + i, 1), kept ? "07" : "00") << "description length";
        EXPECT_EQ(hexAt(img, 873 + i, 1), kept ? "02" : "00") << "supplier length";
        EXPECT_EQ(app.grec.parentWidth(i), kept ? 12.0 : 0.0);
        EXPECT_EQ(app.grec.parentLength(i), kept ? 18.0 : 0.0);
        EXPECT_EQ(app.grec.bracket1Price(i), kept ? kb::Currency::fromDouble(40) : kb::Currency());
        EXPECT_EQ(app.grec.bracket2Price(i), kept ? kb::Currency::fromDouble(30) : kb::Currency());
        EXPECT_EQ(app.grec.qtyForBracket2(i), kept ? 5000 : 0);
        // Coverage and difficulty start afresh at 1 and not at 0, unlike the counts and prices of
        // a reset slot.
        EXPECT_EQ(hexAt(img, 6633 + i, 1), kept ? "03" : "01") << "coverage";
        EXPECT_EQ(app.grec.color1sOriginals(i), kept ? 4 : 0);
        EXPECT_EQ(app.grec.color2sOriginals(i), kept ? 5 : 0);
        EXPECT_EQ(app.grec.bw1sOriginals(i), kept ? 6 : 0);
        EXPECT_EQ(app.grec.bw2sOriginals(i), kept ? 7 : 0);
        EXPECT_EQ(app.grec.blankPages(i), kept ? 2 : 0);
        EXPECT_EQ(hexAt(img, 6827 + i, 1), kept ? "03" : "01") << "difficulty";
    }
}

// A date that cannot be read is reported but does not stop OK, in contrast to the papers, the
// sizes and the number up. The message comes twice: once when the focus leaves the field for the
// description, and once more when OK reads it.
TEST_F(DigBooklet1Test, ABadDueDateKeepsTheOldDateAndStoresTheRest) {
    storedJob();
    const std::uint32_t due = app.grec.dueDate();
    digBooklet1& w = showStored();
    enter(*w.duedate, "next week");
    backend.dialogs.expectMsgBox("Bad start date format!");
    enter(*w.description, "Changed");
    backend.dialogs.expectMsgBox("Bad start date format!");
    drv.click(*w.OKbtn);
    EXPECT_EQ(app.grec.dueDate(), due);
    EXPECT_EQ(app.grec.description(), "Changed");
    EXPECT_EQ(window(), nullptr) << "and the papers page follows";
}

TEST_F(DigBooklet1Test, AProofWithoutCopiesIsStoredAsTheFirstProof) {
    storedJob();
    digBooklet1& w = showStored();
    // Set without typing or leaving the field, so the rule that resets the proof on leaving has
    // not run and the list still stands on row 2. OK has to apply the same rule itself: kind 1, no
    // copies.
    w.proof1Qty->setText("0");
    EXPECT_EQ(w.proofPop->listIndex(), 2);
    drv.click(*w.OKbtn);
    EXPECT_EQ(app.grec.proofKind(0), 1);
    EXPECT_EQ(app.grec.proofQty(0), 0);
}

// ---------------------------------------------------------------- the job's customer

TEST_F(DigBooklet1Test, ARecalledBookletKeepsItsCustomerOnEveryRoadBack) {
    storedJob();
    // Another customer was looked up since.
    kb::loadCustomerByNumber(app, 555);
    // The test means something only if a customer other than the job's is loaded at this point, so
    // it stops here otherwise.
    ASSERT_EQ(app.custdata.number(), 555);
    drv.chooseMenu(kb::menu::WindowEnterSpecs);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->custNo->text(), "1234");
    EXPECT_EQ(window()->company->text(), "Acme Press");
    EXPECT_EQ(window()->contact->list(0), "Sales");
    EXPECT_EQ(app.grec.customerNumber(), 1234);
    // Showing the page reloads the customer by the number in the job; the customer that happened
    // to be loaded must not take the job over.
    EXPECT_EQ(app.custdata.number(), 1234) << "the job's own customer is the current one again";

    // Back from the paper window and the summary's redo, with the other customer loaded again.
    kb::loadCustomerByNumber(app, 555);
    // Closed so that the back button has to bring the page up again; the same is done before the
    // summary's redo.
    window()->close();
    kb::showPaperspecs();
    drv.click(*app.findWindow<kb::paperSpecs>()->backBtn);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->custNo->text(), "1234");
    EXPECT_EQ(app.grec.companyName(), "Acme Press");

    kb::loadCustomerByNumber(app, 555);
    window()->close();
    kb::showCalcSummary();
    drv.click(*app.findWindow<kb::calcSummary>()->redo);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->custNo->text(), "1234");
    EXPECT_EQ(app.grec.customerNumber(), 1234);

    // A customer number nobody carries any more: the job keeps it, and no
    // other customer's name or contacts are shown.
    app.grec.set_customerNumber(999);
    app.grec.set_companyName("Gone Ltd");
    kb::loadCustomerByNumber(app, 555);
    const std::string before = app.grec.StringValue(false);
    kb::showDigBook();
    EXPECT_EQ(window()->custNo->text(), "999");
    // No customer carries 999, so the name can come only from the job's own record. The contact
    // list stays empty instead of showing those of 555.
    EXPECT_EQ(window()->company->text(), "Gone Ltd");
    EXPECT_EQ(window()->contact->listCount(), 0);
    // The failed lookup must not write to the job either, so its number, name and contact row
    // remain as stored.
    EXPECT_EQ(differingBytes(app.grec.StringValue(false), before), "");
}

TEST_F(DigBooklet1Test, AnotherCustomerThroughTheCustomerLabelKeepsWhatWasTyped) {
    digBooklet1& w = reach();
    enter(*w.description, "Typed before the finder");
    enter(*w.quantity, "300");
    drv.click(*w.changeCust);
    // The same finder window serves a new booklet from the main menu. With this action pending,
    // the found customer goes to the booklet at hand, and the page is not reset to its defaults.
    EXPECT_EQ(app.pendingAction, "COPY");
    kb::findCustomer* f = app.findWindow<kb::findCustomer>();
    ASSERT_NE(f, nullptr);
    enter(*f->customerNumber, "555");
    drv.click(*f->find);
    EXPECT_EQ(w.custNo->text(), "555");
    EXPECT_EQ(w.company->text(), "Beta Print");
    EXPECT_EQ(w.salesmaker->text(), "9");
    // Neither this text nor the quantity has been stored by OK, so refilling the page from the
    // record would lose them. Just the customer's number, name and salesmaker may change.
    EXPECT_EQ(w.description->text(), "Typed before the finder");
    EXPECT_EQ(w.quantity->text(), "300");
    EXPECT_EQ(app.grec.customerNumber(), 555);

    // Closed without a choice: the page stays as it is.
    enter(*w.description, "Second try");
    drv.click(*w.changeCust);
    // Leaving the finder by its close box picks nobody: the page keeps customer 555 from the first
    // round and the text typed since.
    drv.closeBox(*app.findWindow<kb::findCustomer>());
    EXPECT_EQ(w.custNo->text(), "555");
    EXPECT_EQ(w.description->text(), "Second try");
    EXPECT_EQ(app.pendingAction, "COPY");
}

// ---------------------------------------------------------------- the parent sheet of a preset

TEST_F(DigBooklet1Test, AFinishedSizePresetEndsWithItsJob) {
    digBooklet1& w = reach();
    drv.choose(*w.finishedPop, 0);
    // The flag belongs to the application and not to the job record, so it outlives the page
    // unless something clears it. OK clears it on the normal road; here the page is left without
    // OK, and starting another job has to do it.
    EXPECT_EQ(app.finishAsPressSheet, 1);
    // The estimator leaves the booklet and starts a sheet-fed job.
    kb::MainMenuInstance().show();
    drv.click(*kb::MainMenuInstance().offsetBtn);
    EXPECT_EQ(app.finishAsPressSheet, 0);
}

// ---------------------------------------------------------------- menus, help tags, one job

TEST_F(DigBooklet1Test, HelpTagsAndMenus) {
    digBooklet1& w = reach();
    EXPECT_EQ(w.numPapers->helpTag(), "The number of different papers or paper trays.") << "tags start on";
    EXPECT_EQ(w.quantity->helpTag(), "The number of finished booklets.");
    EXPECT_EQ(w.orig->helpTag(),
              "In the case of both hardcopy originals and a file, enter the number of hardcopy originals.");
    EXPECT_EQ(w.changeCust->helpTag(), "Assign a different  customer to the current estimate.");
    EXPECT_EQ(w.runSize->helpTag(), "Choose a preset size or enter the size manually.");
    // Not every field has a tag, so an empty one here is the expected state even while tags are
    // on.
    EXPECT_EQ(w.pressLength->helpTag(), "");
    drv.chooseMenu(kb::menu::HelpToggleHelpTags);
    EXPECT_EQ(w.numPapers->helpTag(), "");
    EXPECT_EQ(w.category->helpTag(), "");
    drv.chooseMenu(kb::menu::HelpToggleHelpTags);
    EXPECT_EQ(w.numPapers->helpTag(), "The number of different papers or paper trays.");

    // Typed but not stored, which lets the two menu items be told apart: Other Quantities leaves
    // the page as it is, while Enter Specs refills it.
    enter(*w.quantity, "750");
    drv.chooseMenu(kb::menu::FileOtherQuantities);
    EXPECT_NE(app.findWindow<kb::otherQty>(), nullptr);
    EXPECT_EQ(w.quantity->text(), "750");

    // Window > Enter Specs refills the page from the job.
    drv.chooseMenu(kb::menu::WindowEnterSpecs);
    EXPECT_EQ(window(), &w);
    // The record still holds 0, as OK was never clicked, so the typed 750 is gone after the
    // refill.
    EXPECT_EQ(w.quantity->text(), "0");
}

// The page edits whichever job is current, so a page that outlives its job could write booklet
// values into another one. OK has to notice this, say so, store nothing and close.
TEST_F(DigBooklet1Test, AWindowLeftOpenFromAnotherJobStoresNothing) {
    digBooklet1& old = reach();
    enter(*old.description, "Booklet");
    kb::MainMenuInstance().show();
    drv.click(*kb::MainMenuInstance().offsetBtn);
    kb::findCustomer* f = app.findWindow<kb::findCustomer>();
    ASSERT_NE(f, nullptr);
    enter(*f->customerNumber, "555");
    drv.click(*f->find);
    // The page must still be open after the offset job has begun, or the rest of the test would
    // have nothing to check. The reference taken at the start stays in use for the same reason.
    ASSERT_EQ(window(), &old);
    // Taken once the offset job is complete, so a byte that changes later can come only from the
    // left-over page.
    const std::string offsetJob = app.grec.StringValue(false);
    // Sizes typed into the left-over page work out its number up, and leave
    // the current job alone.
    drv.activate(old);
    enter(*old.finishedWidth, "5");
    enter(*old.finishedLength, "7");
    enter(*old.pressGripper, "12");
    enter(*old.pressLength, "18");
    // 5 x 7 on 12 x 18 gives 5, as in the number up test, so the page still calculates normally
    // although it may no longer store.
    EXPECT_EQ(old.numUp->text(), "5");

    backend.dialogs.expectMsgBox(kb::kAnotherJobMessage);
    drv.click(*old.OKbtn);
    EXPECT_EQ(differingBytes(app.grec.StringValue(false), offsetJob), "");
    EXPECT_EQ(window(), nullptr) << "the left-over window closes";
}

TEST_F(DigBooklet1Test, TheRoadsAwayCloseThePageWithoutStoring) {
    // One menu item and whether a message box is to be expected: an empty text for none, "*" for
    // the summary, whose pricing may object.
    struct Case {
        const char* item;
        const char* says;
    };
    const Case cases[] = {
        {kb::menu::WindowMainMenu, ""},
        {kb::menu::WindowPaperSpecs, ""},
        {kb::menu::WindowMiscCharges, ""},
        {kb::menu::WindowCalculationSummary, "*"},
    };
    reach();
    const std::string stored = app.grec.description();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The first round uses the page reach() opened. Later rounds find it closed by the item
        // before, so the comma expression shows it again and then looks it up.
        digBooklet1& open = window() ? *window() : (kb::showDigBook(), *window());
        enter(*open.description, "typed, not stored");
        backend.dialogs.clear();
        // The summary prices the job first; what the pricing says is not the point here.
        if (std::string(c.says) == "*") backend.dialogs.expectMsgBox("");
        else if (*c.says) backend.dialogs.expectMsgBox(c.says);
        EXPECT_TRUE(drv.chooseMenu(c.item));
        // Removes an expected box that was not used up, so it cannot answer for the next item.
        backend.dialogs.clear();
        EXPECT_EQ(window(), nullptr);
        // The typed text must be gone with the page: leaving by a menu item is no OK.
        EXPECT_EQ(app.grec.description(), stored);
    }
    // The misc charges' back button closes the page too.
    kb::showDigBook();
    // Opened on top of the booklet page, which is still open, so the back button has a page to
    // close.
    kb::showMiscCharges();
    drv.click(*app.findWindow<kb::miscCharges>()->backBtn);
    EXPECT_EQ(window(), nullptr);
}

} // namespace
} // namespace kbtest
