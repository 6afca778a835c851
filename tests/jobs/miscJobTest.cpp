// The misc job window, reached from the main menu through the customer
// finder: its controls and keyboard order, the bytes it stores and shows,
// the quantity popup, the price chain, the margin guard, the customer and
// vendor choices, saving the quote and the job, and the purchase order that
// hands the job to production.

#include "accounting/invoicing/invoiceJobNum.h"
#include "platform/ui/controls/ListBox.h"
#include "support/AppTestFixture.h"
#include "quoting/QuotingTestSupport.h"
#include "support/ControlInventory.h"
#include "customers/CustomerTestSupport.h"

#include <fstream>

#include "app/MainMenu.h"
#include "controls/MenuBar1.h"
#include "customers/findCustomer.h"
#include "jobs/miscJob.h"
#include "quoting/entry/EnterSpecs.h"
#include "platform/runtime/Date.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextField.h"
#include "records/store/DataOpener.h"
#include "records/store/jobs/JobStore.h"

namespace kbtest {
namespace {

using kb::miscJob;
using K = kb::ui::ControlKind;

// Reads the whole file in binary, so the bytes compared are those on disk with no newline
// translation. The empty second iterator marks the end of the stream. A file that cannot be opened
// gives an empty string rather than an error.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Shared ground for the misc job tests: the shop settings, one customer and one vendor. The
// amounts asserted further down are worked out from the numbers set here, so changing a markup,
// discount or file cost shifts expected values in several tests.
class MiscJobTest : public AppTest {
protected:
    // Order matters: the application is started first, then settings and records are put in place,
    // and only after that does a test open the window, whose popups and prices draw on them.
    void SetUp() override {
        startApp();
        for (int i = 1; i <= 20; ++i) app.mitem(1, i) = "Category " + std::to_string(i);
        // The names stop after three and the rest are blank, which gives the proof popup its
        // expected count of 3.
        const char* proofs[] = {"No proof", "Laser", "Inkjet", "", "", "", "", "", ""};
        for (int i = 1; i <= 9; ++i) app.mitem(8, i) = proofs[i - 1];
        for (int i = 1; i <= 10; ++i) app.dig.set_fileHand(i, "Files " + std::to_string(i));
        app.std.set_markup(20);
        app.std.set_discMiscJob(0);
        app.std.set_wpextension("");
        app.mitem(20, 4) = "";
        // Money in this setting is held in 1/500 units, so 15 * 500 is 15.00 per file. Slot 2
        // belongs to the second entry of the file type popup, the one tests pick with index 1.
        app.dig.set_fileHandCost(2, 15 * 500);

        // Customer 1234 carries a second contact, a 10 % discount and salesperson 7. The discount
        // stays without effect until a test turns on discMiscJob, which is 0 here.
        kb::ncompanyRec acme = makeCustomer({1234, "Acme Press", "Springfield", "Wile"});
        acme.set_contact(1, "Road Runner");
        acme.set_discount(10);
        acme.set_salesman(7);
        appendCustomer(acme);
        // A vendor is kept as a customer record with a negative number: the record is -42, while
        // tests type 42 in the finder once a vendor is being sought.
        kb::ncompanyRec vendor = makeCustomer({-42, "Ink Supply", "Shelbyville", "Moe"});
        // The purchase order prints this second company line, not "Ink Supply", so the two must
        // differ for the document check to tell them apart.
        vendor.set_company(1, "Ink Supply Shipping");
        vendor.set_email(0, "orders@inksupply.example");
        const char* names[] = {"Standard", "Rush", "", "", "", "", ""};
        // Only two of the seven markups have names. The first is 25 and the others 40, so moving
        // from entry 0 to entry 1 visibly changes the price.
        for (int i = 0; i <= 6; ++i) {
            vendor.set_markupDesc(i, names[i]);
            vendor.set_markupValue(i, i == 0 ? 25 : 40);
        }
        appendCustomer(vendor);
    }

    // Looks the window up afresh and gives null when none is open, which is how tests check that a
    // save closed it. After a close and a new showMiscJob, fetch the window again instead of using
    // the earlier reference.
    miscJob* window() { return app.findWindow<miscJob>(); }

    // The road of a new misc job: "broker/Misc", the customer's number in
    // the finder, Find.
    miscJob& reach() {
        drv.click(*kb::MainMenuInstance().miscJktBtn);
        findCustomerNumber(drv, "1234");
        miscJob* w = window();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // Types over the present content key by key, so a field that reacts to each key also sees the
    // intermediate values, such as 1 and 10 on the way to 100.
    void enter(kb::ui::TextField& f, const std::string& text) { typeOver(drv, f, text); }

    // Puts the purchase order template where Print PO looks for it. SetUp does not do this, so a
    // test that prints must call it first. Binary mode keeps the text exactly as given.
    void writeTemplate(const std::string& text) {
        std::ofstream(kb::DataFolder::file("KBtext", "POTemplate"), std::ios::binary) << text;
    }
};

// Pins the layout: sizes, length limits, colours, number formats, the list of controls and the tab
// order. Adding, renaming or moving a control on the window means updating the lists here as well.
TEST_F(MiscJobTest, ControlsAndKeyboardOrder) {
    miscJob& w = reach();
    EXPECT_EQ(w.title(), "Misc. Job");
    EXPECT_EQ(w.width(), 748);
    EXPECT_EQ(w.height(), 589);
    EXPECT_EQ(w.desc->maxLength, 50);
    EXPECT_EQ(w.desc1->maxLength, 70);
    EXPECT_EQ(w.ponumber->maxLength, 15);
    EXPECT_EQ(w.comments->maxLength, 250);
    EXPECT_EQ(w.paperDescription->maxLength, 70);
    EXPECT_EQ(w.vendorName->maxLength, 40);
    EXPECT_EQ(w.inkSides->maxLength, 50);
    EXPECT_EQ(w.foldFld->maxLength, 70);
    EXPECT_EQ(w.marginFld->maxLength, 40);
    // Of the two art buttons only the attaching one takes dropped files; the art test relies on
    // it.
    EXPECT_TRUE(w.attachArtBtn->acceptFileDrop);
    EXPECT_FALSE(w.OpenArtBtn->acceptFileDrop);
    EXPECT_EQ(w.sell->backColor().value(), 0xFFF7D9u);
    EXPECT_EQ(w.vendorName->backColor().value(), 0xD1CBCDu);
    EXPECT_EQ(w.changeCust->textColor().value(), 0x150888u);
    EXPECT_EQ(w.printSell->format(), "-#####0.00");
    // This pattern has no required digit before the point, unlike the print sell pattern above, so
    // a zero cost shows as ".00" and not "0.00".
    EXPECT_EQ(w.costFld->format(), "######.00");

    expectInventory(w, {
        {"Rectangle1", K::Rectangle, {}},
        {"Rectangle2", K::Rectangle, {}},
        {"StaticText2", K::Label, "Quantity"},
        {"StaticText3", K::Label, "Description"},
        {"StaticText4", K::Label, "PO #"},
        {"StaticText5", K::Label, "Date Due"},
        {"StaticText6", K::Label, "Salesmaker"},
        {"StaticText8", K::Label, "Category"},
        {"StaticText9", K::Label, "Total sell price"},
        {"StaticText10", K::Label, "Job #"},
        {"custno", K::Label, {}},
        {"company", K::Label, {}},
        {"desc", K::TextField, {}},
        {"desc1", K::TextField, {}},
        {"ponumber", K::TextField, {}},
        {"duedate", K::TextField, {}},
        {"salesmaker", K::TextField, {}},
        {"comments", K::TextField, {}},
        {"StaticText7", K::Label, "Comments"},
        {"category", K::PopupMenu, {}},
        {"sell", K::TextField, {}},
        {"jobnum", K::Label, {}},
        {"resave", K::BevelButton, "Resave job"},
        {"invoice", K::BevelButton, "Quick invoice"},
        {"SaveJobBtn", K::BevelButton, "Save job"},
        {"nonTax", K::CheckBox, "Non-taxable"},
        {"StaticText11", K::Label, "Description 2nd line"},
        {"contact", K::PopupMenu, {}},
        {"changeCust", K::Label, "Customer :"},
        {"miscChg", K::TextField, {}},
        {"printSell", K::TextField, {}},
        {"paperSell", K::TextField, {}},
        {"fileHandleFld", K::TextField, {}},
        {"StaticText15", K::Label, "File\rhandling"},
        {"fileTypePop", K::PopupMenu, {}},
        {"StaticText16", K::Label, "File type:"},
        {"numFiles", K::TextField, {}},
        {"StaticText17", K::Label, "# Files"},
        {"pressLength", K::TextField, {}},
        {"StaticText22", K::Label, "X"},
        {"pressGripper", K::TextField, {}},
        {"runSize", K::PopupMenu, {}},
        {"StaticText21", K::Label, "Cut size:"},
        {"finishedLength", K::TextField, {}},
        {"StaticText18", K::Label, "X"},
        {"finishedWidth", K::TextField, {}},
        {"finishedPop", K::PopupMenu, {}},
        {"StaticText20", K::Label, "Finished size:"},
        {"StaticText23", K::Label, "Paper"},
        {"paperDescription", K::TextField, {}},
        {"StaticText24", K::Label, "Paper Description"},
        {"Rectangle3", K::Rectangle, {}},
        {"StaticText25", K::Label, "File Handling"},
        {"Rectangle4", K::Rectangle, {}},
        {"vendorBtn", K::BevelButton, "Vendor:"},
        {"paperCutBtn", K::BevelButton, "Paper/cutting"},
        {"vendorName", K::TextField, {}},
        {"MiscBtn", K::BevelButton, "Misc in-house"},
        {"Rectangle5", K::Rectangle, {}},
        {"marginFld", K::TextField, {}},
        {"StaticText26", K::Label, "Margin"},
        {"costFld", K::TextField, {}},
        {"inkSides", K::TextField, {}},
        {"StaticText27", K::Label, "Ink-Sides"},
        {"StaticText28", K::Label, "Cost"},
        {"WritQteBtn", K::BevelButton, "Written quote"},
        {"saveQteBtn", K::BevelButton, "Save quote"},
        {"printPOBtn", K::BevelButton, "Print PO"},
        {"OpenArtBtn", K::BevelButton, "Open art"},
        {"attachArtBtn", K::BevelButton, "Attach art"},
        {"artFile", K::Label, {}},
        {"bleedsBtn", K::CheckBox, "Bleeds"},
        {"heavyCovBtn", K::CheckBox, "Heavy coverage"},
        {"numShts", K::TextField, {}},
        {"StaticText29", K::Label, "Qty cut sheets"},
        {"qtyPop", K::PopupMenu, {}},
        {"jobQty", K::TextField, {}},
        {"foldFld", K::TextField, {}},
        {"StaticText30", K::Label, "Folding"},
        {"StaticText31", K::Label, "Proof"},
        {"proofPop", K::PopupMenu, {}},
        {"calcBtn", K::BevelButton, "Calculate"},
        {"marginPop", K::PopupMenu, {}},
        {"closeRegBtn", K::CheckBox, "Close Register"},
        {"StaticText13", K::Label, "Printing\r(sell)"},    });
    // The keyboard order holds the window's text fields and check boxes, 28 in all; popups and
    // push buttons are left out. It differs from the inventory order: jobQty comes near the end
    // there but is first here.
    expectTabOrder(w, {"jobQty",        "desc",         "duedate",     "desc1",          "ponumber",
                       "salesmaker",    "finishedWidth", "finishedLength", "closeRegBtn", "bleedsBtn",
                       "heavyCovBtn",   "inkSides",     "foldFld",     "vendorName",     "marginFld",
                       "costFld",       "printSell",    "numFiles",    "fileHandleFld",  "pressGripper",
                       "pressLength",   "paperDescription", "numShts", "paperSell",      "miscChg",
                       "sell",          "nonTax",       "comments"});
}

// The salesperson 7 comes from the customer record, and the job number is already assigned when
// the window opens, before anything is saved.
TEST_F(MiscJobTest, TheRoadShowsTheNewJobWithItsCustomer) {
    miscJob& w = reach();
    EXPECT_EQ(w.custno->text(), "1234");
    EXPECT_EQ(w.company->text(), "Acme Press");
    EXPECT_EQ(app.grec.jobType(), "M");
    EXPECT_EQ(app.grec.salesmaker(), 7);
    EXPECT_EQ(w.category->listCount(), 20);
    EXPECT_EQ(w.proofPop->listCount(), 3) << "the proof names end at the first short one";
    // The contact given to makeCustomer plus the one added in SetUp.
    EXPECT_EQ(w.contact->listCount(), 2);
    EXPECT_EQ(w.qtyPop->listCount(), 5);
    EXPECT_EQ(w.jobnum->text(), std::to_string(app.grec.jobNumber()));
}

// Follows the amounts from cost to total. The print sell is cost / (1 - margin / 100), so a margin
// of 20 on 100 gives 100 / 0.80 = 125.00, not the 120.00 a plain 20 % addition would give.
TEST_F(MiscJobTest, PriceChainAndTheQuantityPopup) {
    miscJob& w = reach();
    enter(*w.marginFld, "20");
    enter(*w.costFld, "100");
    EXPECT_EQ(w.printSell->text(), "125.00");
    // File handling uses the shop's markup in the same way: 3 files at 15.00 make 45.00, and 45.00
    // / 0.80 = 56.25.
    drv.choose(*w.fileTypePop, 1);
    enter(*w.numFiles, "3");
    EXPECT_EQ(w.fileHandleFld->text(), "56.25");
    enter(*w.paperSell, "30");
    enter(*w.miscChg, "5");
    // 125 + 56.25 + 30 + 5, less the customer's 10 % only when the shop says so.
    EXPECT_EQ(w.sell->text(), "216.25");
    // Changing the setting does not reprice by itself here; the next entry does. With the misc
    // charge at 6 the sum is 217.25, and 10 % off leaves 195.525, shown as 195.53.
    app.std.set_discMiscJob(1);
    enter(*w.miscChg, "6");
    EXPECT_EQ(w.sell->text(), "195.53");

    // Quantity 2 and back: quantity 1's amounts exactly as entered.
    enter(*w.jobQty, "1000");
    // The click is a step of its own: opening the popup stores the amounts of the quantity on
    // screen, before the choice replaces them with those of another one.
    drv.click(*w.qtyPop);
    drv.choose(*w.qtyPop, 1);
    // myQty counts from 0 while the record's quantity slots count from 1, so myQty 1 goes with
    // slot 2 in the checks at the end.
    EXPECT_EQ(w.myQty, 1);
    EXPECT_EQ(w.costFld->text(), ".00");
    enter(*w.costFld, "200");
    drv.click(*w.qtyPop);
    drv.choose(*w.qtyPop, 0);
    EXPECT_EQ(w.jobQty->text(), "1000");
    EXPECT_EQ(w.costFld->text(), "100.00");
    EXPECT_EQ(w.printSell->text(), "125.00");
    EXPECT_EQ(w.miscChg->text(), "6.00");
    // The second quantity's amounts were stored when the popup was opened to go back: cost 200.00,
    // and at the unchanged margin of 20 a print sell of 200 / 0.80 = 250.00.
    EXPECT_EQ(app.grec.qtyCharge(2), kb::Currency::fromCents(20000));
    EXPECT_EQ(app.grec.printSell(2), kb::Currency::fromCents(25000));
}

// Gives the window's inputs distinct values and checks where each lands in the record. Several
// record fields are used for something other than their name says, so this test is the map between
// the two.
TEST_F(MiscJobTest, SaveStoresEachFieldAtItsPlace) {
    miscJob& w = reach();
    drv.choose(*w.contact, 1);
    drv.choose(*w.category, 2);
    drv.click(*w.bleedsBtn);
    drv.click(*w.heavyCovBtn);
    drv.choose(*w.fileTypePop, 1);
    drv.choose(*w.proofPop, 0);
    enter(*w.desc, "Envelopes");
    enter(*w.desc1, "Window #10");
    enter(*w.ponumber, "PO-77");
    // The date is typed in the form the program itself produces, so the test does not depend on
    // how the machine writes short dates.
    enter(*w.duedate, kb::Date::fromParts(2026, 4, 1).shortDate());
    enter(*w.salesmaker, "3");
    enter(*w.finishedWidth, "4.125");
    enter(*w.finishedLength, "9.5");
    enter(*w.inkSides, "2/0");
    enter(*w.foldFld, "none");
    enter(*w.vendorName, "Envelope Co");
    enter(*w.marginFld, "25");
    enter(*w.costFld, "90");
    enter(*w.numFiles, "2");
    enter(*w.pressGripper, "12");
    enter(*w.pressLength, "18");
    enter(*w.paperDescription, "24# wove");
    enter(*w.jobQty, "2500");
    enter(*w.numShts, "400");
    enter(*w.paperSell, "12.345");
    enter(*w.miscChg, "12.34");
    drv.click(*w.nonTax);
    enter(*w.comments, "Deliver Monday");
    ASSERT_TRUE(w.saveMiscJob());

    const kb::njobRec& g = app.grec;
    // The popups do not share one base: the contact is stored as its index counted from 0, whereas
    // category, file type and proof kind are stored as index plus 1, so category choice 2 becomes
    // 3.
    EXPECT_EQ(g.contact(), 1);
    EXPECT_EQ(g.category(), 3);
    // One check box sets both bleed directions. Close Register was left alone, hence the 0 below.
    EXPECT_EQ(g.bleedsLR(1), 2);
    EXPECT_EQ(g.bleedsTB(1), 2);
    EXPECT_EQ(g.closeRegisters(1), 0);
    EXPECT_EQ(g.coverage(1), 3);
    EXPECT_EQ(g.fileType(), 2);
    // The first proof entry means no proof: its kind is 1 and the quantity stays 0. A real proof,
    // checked at the end of this test, gets a quantity of 1.
    EXPECT_EQ(g.proofKind(0), 1);
    EXPECT_EQ(g.proofQty(0), 0);
    EXPECT_EQ(g.description(), "Envelopes");
    // The paperDesc slots are shared among unrelated texts: 0 holds the second description line, 1
    // the paper description and 6 the folding.
    EXPECT_EQ(g.paperDesc(0), "Window #10");
    EXPECT_EQ(g.poNumber(), "PO-77");
    EXPECT_EQ(g.dueDate(), kb::Date::fromParts(2026, 4, 1).toStored().value());
    EXPECT_EQ(g.salesmaker(), 3);
    EXPECT_FLOAT_EQ(g.finishedWidth(), 4.125f);
    EXPECT_EQ(g.inkSides(1), "2/0");
    EXPECT_EQ(g.paperDesc(6), "none");
    EXPECT_EQ(g.qtyChargeDesc(), "Envelope Co");
    EXPECT_EQ(g.marginPercent(), 25);
    EXPECT_EQ(g.numFiles(), 2);
    EXPECT_EQ(w.fileHandleFld->text(), "37.50");
    EXPECT_EQ(g.originals(), 18750) << "37.50 x 500 (2 files at 15.00 with 20 % markup)";
    EXPECT_EQ(g.pressGripper(1), 12);
    EXPECT_EQ(g.pressLength(1), 18);
    EXPECT_EQ(g.paperDesc(1), "24# wove");
    EXPECT_EQ(g.quantity(1), 2500);
    EXPECT_EQ(g.qtyCharge(1), kb::Currency::fromCents(9000));
    // A cost of 90.00 at margin 25 gives 90 / 0.75 = 120.00.
    EXPECT_EQ(g.printSell(1), kb::Currency::fromCents(12000));
    EXPECT_EQ(g.pressSheets(1), 400);
    // The paper amount keeps its third decimal in the record, although the total below counts it
    // as the 12.35 on screen.
    EXPECT_EQ(g.paperAmount(1), 12.345);
    // The misc charge is stored in blankPages in 1/500 units: 12.34 x 500 = 6170.
    EXPECT_EQ(g.blankPages(1), 6170);
    EXPECT_EQ(g.fileOrTaxFlag(), "Y");
    EXPECT_EQ(g.instructions(), "Deliver Monday");
    // The total is the sum of the amounts on screen: 120 + 37.50 + 12.35 + 12.34.
    EXPECT_EQ(g.price(1), kb::Currency::fromCents(18219));
    // Saving also copies the first quantity and the total into the application's own working
    // values, apart from the job record.
    EXPECT_EQ(app.qty(1), 2500);
    EXPECT_DOUBLE_EQ(app.price(6), 182.19);

    // Shown again and stored without edits: the record stays byte for byte.
    const std::string before = g.StringValue(false);
    // Refills the fields from the record and stores them again. The paper amount is the hard case:
    // the screen rounds 12.345 to 12.35, and storing that text back would change the record.
    w.showMiscJob();
    ASSERT_TRUE(w.saveMiscJob());
    EXPECT_EQ(g.StringValue(false), before);

    drv.choose(*w.proofPop, 2);
    ASSERT_TRUE(w.saveMiscJob());
    EXPECT_EQ(g.proofKind(0), 3);
    EXPECT_EQ(g.proofQty(0), 1);
}

// Two refusals in a row: an unreadable date, then a margin of 100, at which cost / (1 - margin /
// 100) would divide by zero. Both must leave the window open and the quote file empty.
TEST_F(MiscJobTest, BadDateAndMarginOfHundredStoreNothing) {
    miscJob& w = reach();
    enter(*w.marginFld, "25");
    enter(*w.costFld, "90");
    enter(*w.desc, "Flyer");
    enter(*w.duedate, "not a date");
    // An expected message is announced before the action that raises it, since the box is answered
    // while the click is still being handled.
    backend.dialogs.expectMsgBox("Bad start date format!");
    const std::string before = app.grec.StringValue(false);
    drv.click(*w.saveQteBtn);
    EXPECT_EQ(app.grec.StringValue(false), before) << "a refused entry stores nothing, not even the fields above it";
    // The cost of 90 was typed and valid, yet is not in the record: the entries are checked before
    // any of them is stored.
    EXPECT_EQ(app.grec.qtyCharge(1), kb::Currency{});
    ASSERT_EQ(window(), &w);

    enter(*w.duedate, kb::Date::fromParts(2026, 4, 1).shortDate());
    backend.dialogs.expectMsgBox("It may not be 100% or more.");
    enter(*w.marginFld, "100");
    drv.tab();
    // Typed key by key: the margin 10 on the way priced it; 100 keeps that.
    EXPECT_EQ(w.printSell->text(), "100.00") << "the last print sell stays";
    backend.dialogs.expectMsgBox("It may not be 100% or more.");
    drv.click(*w.saveQteBtn);
    EXPECT_EQ(window(), &w);
    // The quote file must exist for this check, as file_size throws when it does not; zero bytes
    // means that no quote was written.
    EXPECT_EQ(std::filesystem::file_size(kb::DataFolder::file("quotes")), 0u);
}

// A number beyond what its field of the job holds is refused with a message
// naming the field: nothing of the window is stored, no quote is saved, and
// the window stays with the number as typed.
struct TooLarge {
    // The control's name on the window. It also becomes the name of the test case, so it must be
    // unique among the cases and contain only letters, digits and underscores.
    const char* field;
    const char* typed;
    // The full message, compared for equality in the test, not just a part of it.
    const char* says;
};

class MiscJobTooLarge : public MiscJobTest, public ::testing::WithParamInterface<TooLarge> {
protected:
    // Finds a text field by its control name, so one test body can serve all cases. The cast gives
    // null both for an unknown name and for a control of another kind; the name is then printed
    // with the failure.
    kb::ui::TextField& field(miscJob& w, const std::string& name) {
        auto* f = dynamic_cast<kb::ui::TextField*>(w.control(name));
        EXPECT_NE(f, nullptr) << name;
        return *f;
    }
};

TEST_P(MiscJobTooLarge, IsRefusedAndNothingIsStored) {
    const TooLarge& c = GetParam();
    miscJob& w = reach();
    enter(*w.desc, "Flyer");
    enter(field(w, c.field), c.typed);
    // Both copies are taken after typing, so the comparison covers just what the save click does
    // to the job and the loaded customer.
    const std::string job = app.grec.StringValue(false);
    const std::string customer = app.custdata.StringValue(false);
    backend.dialogs.expectMsgBox(c.says);
    drv.click(*w.saveQteBtn);
    EXPECT_EQ(window(), &w);
    EXPECT_EQ(field(w, c.field).text(), c.typed);
    EXPECT_EQ(app.grec.StringValue(false), job);
    EXPECT_EQ(app.custdata.StringValue(false), customer);
    EXPECT_EQ(std::filesystem::file_size(kb::DataFolder::file("quotes")), 0u) << "no quote saved";
    // The refusal has to be the last message shown. A later "Quote has been saved." would mean
    // that the save carried on after it.
    EXPECT_EQ(backend.dialogs.shown().back().text, c.says) << "and nothing said it was";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, MiscJobTooLarge,
    ::testing::Values(TooLarge{"numFiles", "300", "# Files must be a number from -128 to 127."},
                      TooLarge{"salesmaker", "70000", "Salesmaker must be a number from -32768 to 32767."},
                      TooLarge{"jobQty", "3000000000", "Quantity must be a number from -2147483648 to 2147483647."},
                      TooLarge{"numShts", "-2147483649",
                               "Qty cut sheets must be a number from -2147483648 to 2147483647."},
                      TooLarge{"fileHandleFld", "4294968", "File handling must be a number from -4294967 to 4294967."},
                      TooLarge{"miscChg", "5000000", "The misc charge must be a number from -4294967 to 4294967."},
                      TooLarge{"costFld", "1e15",
                               "Cost must be a number from -922337203685477 to 922337203685477."},
                      TooLarge{"sell", "1e400", "Total sell price must be a number from -922337203685477 to "
                                                "922337203685477."},
                      TooLarge{"finishedWidth", "1e39", "The finished width must be a number."},
                      TooLarge{"pressLength", "1e999", "The cut size must be a number."}),
    [](const ::testing::TestParamInfo<TooLarge>& i) { return std::string(i.param.field); });

// The upper side of the limits above: values exactly on the edge are accepted. File handling is
// stored in 1/500 units in 32 bits, so 4294967 x 500 = 2147483500 still fits, while 4294968 would
// give 2147484000, over 2147483647.
TEST_F(MiscJobTest, AFileCountThatFitsIsStoredAsTyped) {
    miscJob& w = reach();
    enter(*w.numFiles, "127");
    enter(*w.salesmaker, "-32768");
    enter(*w.fileHandleFld, "4294967");
    ASSERT_TRUE(w.saveMiscJob());
    EXPECT_EQ(app.grec.numFiles(), 127);
    EXPECT_EQ(app.grec.salesmaker(), -32768);
    EXPECT_EQ(app.grec.originals(), 2147483500);
}

// The quote file busy at another workstation past the wait: the save fails
// with one message naming the file, and the quote stays in its window.
TEST_F(MiscJobTest, AQuoteThatCouldNotBeSavedStaysInItsWindow) {
    miscJob& w = reach();
    enter(*w.desc, "Bought-out envelopes");
    const std::int32_t number = app.grec.jobNumber();
    {
        // Holding this stream open is what makes the quote file busy. The braces close it again
        // before the checks, which read the file's size.
        auto other = kb::openDataStream(true, kb::DataFolder::file("quotes"));  // another workstation's save
        ASSERT_TRUE(other);
        backend.dialogs.expectMsgBox("Problem saving quote. Unable to open file quotes Check if file has been moved "
                                     "or in use and try again");
        drv.click(*w.saveQteBtn);
    }
    EXPECT_EQ(backend.dialogs.messages().size(), 1u) << "one failure, one message";
    EXPECT_EQ(backend.dialogs.shown().back().title, "Important");
    EXPECT_EQ(window(), &w) << "the window stays for another try";
    EXPECT_EQ(app.frontWindow(), &w);
    EXPECT_EQ(w.desc->text(), "Bought-out envelopes");
    // The pending action still names the quote save, and the job number below is unchanged, so
    // another try saves the same quote.
    EXPECT_EQ(app.pendingAction, "QSAVE");
    EXPECT_EQ(app.grec.jobNumber(), number);
    EXPECT_EQ(std::filesystem::file_size(kb::DataFolder::file("quotes")), 0u) << "no quote saved";
}

// Opening the quantity popup stores the quantity on screen, so a value that does not fit is
// refused at the click, before a choice is made. The valid cost typed beside it must not be stored
// either.
TEST_F(MiscJobTest, AQuantityThatDoesNotFitKeepsTheQuantityShown) {
    miscJob& w = reach();
    enter(*w.jobQty, "1000");
    drv.click(*w.qtyPop);
    // Choosing the same entry again completes a normal round, leaving 1000 in the record as the
    // value that must survive the refusal.
    drv.choose(*w.qtyPop, 0);
    ASSERT_EQ(app.grec.quantity(1), 1000);
    enter(*w.jobQty, "3000000000");
    enter(*w.costFld, "90");
    backend.dialogs.expectMsgBox("Quantity must be a number from -2147483648 to 2147483647.");
    drv.click(*w.qtyPop);
    EXPECT_EQ(app.grec.quantity(1), 1000);
    EXPECT_EQ(app.grec.qtyCharge(1), kb::Currency{}) << "nothing of the quantity half-stored";
    EXPECT_EQ(w.myQty, 0);
}

// A standard run size writes its sizes in its own pattern: whole
// millimetres, two decimals in inches; never the fields' two decimals for
// millimetres. A finished-size preset's plain sizes show as the fields do.
TEST_F(MiscJobTest, StandardRunSizesKeepTheirOwnPattern) {
    // Entry 0 of the finished sizes is "Custom", so popup index 1 matches size slot 1. The run
    // sizes have no such entry: their slots start at 1, and popup index 0 means slot 1.
    app.mitem(17, 0) = "Custom";
    app.mitem(17, 1) = "Tabloid";
    app.mitem(17, 2) = "A-poster";
    app.mitem(11, 1) = "SRA3";
    // Slot 3 is the length and slot 4 the width: 1700 shows as 17.00 and 850 as 8.50. Because slot
    // 5 is 1, this preset fills the cut size fields too.
    app.shtSize(1, 3) = 1700;   // hundredths of the unit
    app.shtSize(1, 4) = 850;
    app.shtSize(1, 5) = 1;      // also the cut size
    app.shtSize(2, 3) = 61000;
    app.shtSize(2, 4) = 30550;
    // The run sizes are in 1/500 units: 305 * 500 + 200 = 152700, and 152700 / 500 = 305.4. The
    // fraction is there to show the difference between the two patterns.
    app.dig.set_stdLength(1, 305 * 500 + 200);   // 305.4
    app.dig.set_stdWidth(1, 215 * 500);
    miscJob& w = reach();

    drv.choose(*w.finishedPop, 1);
    EXPECT_EQ(w.finishedLength->text(), "17.00");
    EXPECT_EQ(w.finishedWidth->text(), "8.50");
    EXPECT_EQ(w.pressLength->text(), "17.00");
    EXPECT_EQ(w.pressGripper->text(), "8.50");
    drv.choose(*w.runSize, 0);
    EXPECT_EQ(w.pressLength->text(), "305.40") << "inches: two decimals";

    // Mode 2 is millimetres. It is switched with the window open, so the next choice has to follow
    // the new unit.
    app.unitMode = 2;
    drv.choose(*w.finishedPop, 2);
    EXPECT_EQ(w.finishedLength->text(), "610.00");
    EXPECT_EQ(w.finishedWidth->text(), "305.50");
    // Entry 0 is still selected from the inches part, so going through entry 1 makes the second
    // choice a real change.
    drv.choose(*w.runSize, 1);
    drv.choose(*w.runSize, 0);
    EXPECT_EQ(w.pressLength->text(), "305") << "whole millimetres";
    EXPECT_EQ(w.pressGripper->text(), "215");
    ASSERT_TRUE(w.saveMiscJob());
    // The stored size comes from the text, 305, and not from the preset's 305.4, so the record
    // agrees with what the user saw.
    EXPECT_EQ(app.grec.pressLength(1), 305.0) << "the size the text shows";
    EXPECT_FLOAT_EQ(app.grec.finishedWidth(), 305.5f);
}

// A vendor chosen for a misc job, then a new sheet-fed job for a customer:
// the new job takes the low 16 bits of that customer's salesperson, and the
// misc job window left open writes nothing into it.
TEST_F(MiscJobTest, ASheetFedJobAfterAVendorTakesItsCustomersSalesperson) {
    miscJob& w = reach();
    // Typed but not saved. Pressing the vendor button stores the window first, which is why the
    // record holds 12 afterwards.
    enter(*w.salesmaker, "12");
    drv.click(*w.vendorBtn);
    findCustomerNumber(drv, "42");
    ASSERT_EQ(app.grec.vendorNumber(), -42);
    EXPECT_EQ(app.grec.salesmaker(), 12);
    // Vendor mode must end with the choice; otherwise the finder opened next for the sheet-fed job
    // would still be looking for a vendor.
    EXPECT_FALSE(app.vendorMode);
    kb::ncompanyRec beta = makeCustomer({555, "Beta Print", "Springfield", "Bea"});
    // 0x10007 is 65543, more than 16 bits hold. Its low 16 bits are 7, the value expected in the
    // job and in the window.
    beta.set_salesman(0x10007);
    appendCustomer(beta);
    drv.click(*kb::MainMenuInstance().offsetBtn);
    findCustomerNumber(drv, "555");
    auto* specs = app.findWindow<kb::EnterSpecs>();
    ASSERT_NE(specs, nullptr);
    EXPECT_EQ(&drv.front(), specs);
    EXPECT_EQ(app.grec.salesmaker(), 7);
    EXPECT_EQ(specs->salesmaker->text(), "7");
    // The misc job window is the earlier job's: it stores nothing here.
    backend.dialogs.expectMsgBox("This window was opened for another job.");
    // The old window still shows 12 while the application's current job is the new one. Storing
    // its fields would put 12 over the 7 and save the wrong job.
    drv.click(*w.saveQteBtn);
    EXPECT_EQ(app.grec.salesmaker(), 7);
    EXPECT_EQ(app.grec.vendorNumber(), 0);
}

// The customer and the vendor are picked through the same finder. Closing it without a choice must
// leave no customer change pending that the vendor pick would then complete.
TEST_F(MiscJobTest, VendorChoiceKeepsTheCustomer) {
    miscJob& w = reach();
    enter(*w.costFld, "90");
    // "Customer :" and the finder closed without a choice: a vendor chosen
    // later never becomes the job's customer.
    enter(*w.desc, "Typed before the finder");
    drv.click(*w.changeCust);
    EXPECT_EQ(app.grec.description(), "Typed before the finder") << "the window is stored first";
    auto* finder = app.findWindow<kb::findCustomer>();
    ASSERT_NE(finder, nullptr);
    drv.closeBox(*finder);
    drv.click(*w.vendorBtn);
    findCustomerNumber(drv, "42");
    EXPECT_EQ(app.grec.customerNumber(), 1234);
    EXPECT_EQ(app.custdata.number(), 1234);
    EXPECT_EQ(app.grec.vendorNumber(), -42);
    EXPECT_EQ(w.vendorName->text(), "Ink Supply");
    // The popup lists all seven markups, blank names included, so an index in the popup matches
    // the vendor's markup slot.
    EXPECT_EQ(w.marginPop->listCount(), 7);
    EXPECT_EQ(w.marginPop->listIndex(), 0);
    // Picking the vendor takes over its first markup and reprices at once: 90 / 0.75 = 120.00.
    // Entry 1 below has 40, which gives 90 / 0.60 = 150.00.
    EXPECT_EQ(w.marginFld->text(), "25");
    EXPECT_EQ(w.printSell->text(), "120.00");
    EXPECT_EQ(w.company->text(), "Acme Press");
    drv.choose(*w.marginPop, 1);
    EXPECT_EQ(w.printSell->text(), "150.00");
}

TEST_F(MiscJobTest, AJobWhoseCustomerIsGoneKeepsItsOwnCustomer) {
    miscJob& w = reach();
    drv.click(*w.vendorBtn);
    findCustomerNumber(drv, "42");
    // Customer 777 is not on file. The vendor was looked up just before, so this checks that its
    // record is not left loaded in the customer's place when the lookup fails.
    app.grec.set_customerNumber(777);
    app.grec.set_companyName("Gone Ltd");
    backend.dialogs.expectMsgBox("Customer number 777 could not be found!");
    w.showMiscJob();
    EXPECT_EQ(app.grec.customerNumber(), 777);
    EXPECT_EQ(app.grec.companyName(), "Gone Ltd");
    EXPECT_EQ(w.company->text(), "Gone Ltd");
    EXPECT_NE(app.custdata.number(), -42) << "the vendor never stands as the customer";
}

// Takes one job from saved quote to purchase order, then tries again. Print PO moves the record
// from the quotes to the jobs under the same number, writes the document from the template and
// prepares the mail.
TEST_F(MiscJobTest, PrintPOHandsTheJobToProductionOnce) {
    writeTemplate("{\\rtf1 PO [ponum x] for [company x]\\par Total[total x]\\par}");
    miscJob& w = reach();
    const std::int32_t n = app.grec.jobNumber();
    enter(*w.desc, "Bought-out labels");
    enter(*w.costFld, "1234.5");
    drv.click(*w.vendorBtn);
    findCustomerNumber(drv, "42");
    backend.dialogs.expectMsgBox("Quote has been saved.");
    drv.click(*w.saveQteBtn);
    ASSERT_EQ(window(), nullptr);

    // Saving closed the window, but the job is still the application's current one, so it can be
    // shown again without the finder.
    kb::showMiscJob();
    miscJob& again = *window();
    drv.click(*again.printPOBtn);
    EXPECT_EQ(window(), nullptr) << "the window closes after the first Print PO";
    kb::njobRec job;
    EXPECT_TRUE(kb::JobStore::find(job, n, kb::JobStore::kJobs));
    EXPECT_FALSE(kb::JobStore::find(job, n, kb::JobStore::kQuotes)) << "the quote is freed";
    EXPECT_EQ(app.grec.jobNumber(), n) << "the job keeps its number";
    const auto doc = kb::DataFolder::file("KBtext", "Purchases") / ("p" + std::to_string(n));
    // The bracketed tags are replaced and the rest of the template is kept. The total is the cost
    // of 1234.50, what the vendor is owed; the sell price at the vendor's 25 margin would be
    // 1646.00.
    EXPECT_EQ(slurp(doc), "{\\rtf1 PO " + std::to_string(n) + " for Ink Supply Shipping\\par Total $1234.50\\par}");
    EXPECT_EQ(app.awaitedDocNumber, n);
    EXPECT_EQ(app.mailSubject, "Purchase Order # " + std::to_string(n));
    EXPECT_EQ(app.mailBody, "Purchase Order is attached.");
    EXPECT_EQ(app.mailAddress, "orders@inksupply.example");
    // The vendor's record is needed for the company line and mail address, yet the customer must
    // be the one loaded afterwards.
    EXPECT_EQ(app.custdata.number(), 1234) << "the customer stays loaded";
    ASSERT_FALSE(backend.launches.empty());

    // The second Print PO: already a job; Cancel leaves everything.
    kb::showMiscJob();
    // Two messages in this order: the number is already a job, then the offer to reprint. Cancel
    // on the second one ends it with the window still open.
    backend.dialogs.expectMsgBox("Not Saved! A job with number " + std::to_string(n) +
                                 " already exists. Use the Resave button to overwrite and existing job. ");
    backend.dialogs.expectMsgBox("You already have a job by that number.\rWould you like to reprint this job ticket?",
                                 kb::ui::mb::AnswerCancel);
    drv.click(*window()->printPOBtn);
    EXPECT_NE(window(), nullptr);
}

TEST_F(MiscJobTest, AVendorNotOnFileIsReportedAndTheCustomerStays) {
    writeTemplate("{\\rtf1 PO [ponum x] to [company x]\\par}");
    miscJob& w = reach();
    const std::int32_t n = app.grec.jobNumber();
    // Set directly in the record, as the finder could not pick a vendor that is not there.
    app.grec.set_vendorNumber(-99);
    enter(*w.desc, "Labels");
    backend.dialogs.expectMsgBox("Vendor number -99 could not be found!");
    drv.click(*w.printPOBtn);
    EXPECT_EQ(window(), nullptr);
    const auto doc = kb::DataFolder::file("KBtext", "Purchases") / ("p" + std::to_string(n));
    // The order is still written, with nothing in place of the company. The mail address below is
    // empty too, and does not fall back on the customer's.
    EXPECT_EQ(slurp(doc), "{\\rtf1 PO " + std::to_string(n) + " to \\par}");
    EXPECT_EQ(app.custdata.number(), 1234);
    EXPECT_EQ(app.mailAddress, "");
}

TEST_F(MiscJobTest, ArtOfTheSameNameIsReplacedOnlyWhenTheUserSays) {
    miscJob& w = reach();
    // The artwork is copied to a folder per customer, "g" and the customer's number, under this
    // path. The job keeps only the file name.
    const auto art = h.root() / "art";
    std::filesystem::create_directories(art);
    app.dig.set_artFolderPath(art.string());
    const auto item = h.root() / "logo.pdf";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // file is dropped.
    std::ofstream(item) << "first";
    drv.dropFiles(*w.attachArtBtn, {item.string()});
    EXPECT_EQ(w.artFile->text(), "logo.pdf");
    EXPECT_EQ(app.grec.artFile(), "logo.pdf");
    std::ofstream(item) << "second";
    backend.dialogs.expectMsgBox("is already in the customer's artwork folder", kb::ui::mb::AnswerCancel);
    drv.dropFiles(*w.attachArtBtn, {item.string()});
    // The copy is read, not the original: after Cancel the folder still holds the first version.
    // The second time the message gets its default answer, and the file is replaced.
    EXPECT_EQ(slurp(art / "g1234" / "logo.pdf"), "first");
    backend.dialogs.expectMsgBox("is already in the customer's artwork folder");
    drv.dropFiles(*w.attachArtBtn, {item.string()});
    EXPECT_EQ(slurp(art / "g1234" / "logo.pdf"), "second");
}

// Unlike Save job, which refuses a number already in production, Quick invoice overwrites that job
// without asking. The job is then the single row offered in the invoice chooser.
TEST_F(MiscJobTest, QuickInvoiceSavesTheJobAndHandsItToTheJobChooser) {
    miscJob& w = reach();
    const std::int32_t n = app.grec.jobNumber();
    // Puts the job into production first and closes the window, hence the showMiscJob that
    // follows.
    drv.click(*w.SaveJobBtn);
    kb::showMiscJob();
    enter(*window()->desc, "Rewritten");
    // A job already in production is rewritten, without a message.
    drv.click(*window()->invoice);
    EXPECT_EQ(window(), nullptr);
    kb::njobRec job;
    ASSERT_TRUE(kb::JobStore::find(job, n, kb::JobStore::kJobs));
    EXPECT_EQ(job.description(), "Rewritten");
    kb::invoiceJobNum* chooser = app.findWindow<kb::invoiceJobNum>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->invJobsList->listCount(), 1);
    EXPECT_EQ(chooser->invJobsList->cell(0, 5), std::to_string(n));
    EXPECT_EQ(app.grec.status(), 0);
}

TEST_F(MiscJobTest, ResaveToHistoryOnlyForAJobLoadedFromIt) {
    miscJob& w = reach();
    drv.activate(w);
    EXPECT_FALSE(drv.menuEnabled(kb::menu::FileResavetoHistory));
    EXPECT_TRUE(drv.menuEnabled(kb::menu::FileDeleteThisQuote));
    EXPECT_TRUE(drv.menuEnabled(kb::menu::FileRemoveThisJob));
    // The flag alone enables the menu item, with no reopening of the window. No history record
    // exists here, so the command then reports that and leaves the window open.
    app.historyJobLoaded = true;
    EXPECT_TRUE(drv.menuEnabled(kb::menu::FileResavetoHistory));
    backend.dialogs.expectMsgBox("No job with that number exists in the history for Acme Press");
    EXPECT_TRUE(drv.chooseMenu(kb::menu::FileResavetoHistory));
    EXPECT_EQ(window(), &w);
}

// No template is written here. Print PO must then stop before making a document and keep the
// window, in contrast to the missing vendor, where the order is still written.
TEST_F(MiscJobTest, AMissingTemplateMakesNoDocument) {
    miscJob& w = reach();
    const std::int32_t n = app.grec.jobNumber();
    backend.dialogs.expectMsgBox("Can't find KBdata:KBtext:POTemplate.");
    drv.click(*w.printPOBtn);
    EXPECT_EQ(window(), &w) << "the window stays";
    EXPECT_FALSE(std::filesystem::exists(kb::DataFolder::file("KBtext", "Purchases") / ("p" + std::to_string(n))));
}

TEST_F(MiscJobTest, SaveJobTwiceSaysTheNumberIsTaken) {
    miscJob& w = reach();
    const std::int32_t n = app.grec.jobNumber();
    drv.click(*w.SaveJobBtn);
    EXPECT_EQ(window(), nullptr);
    kb::njobRec job;
    EXPECT_TRUE(kb::JobStore::find(job, n, kb::JobStore::kJobs));
    kb::showMiscJob();
    backend.dialogs.expectMsgBox("Not Saved! A job with number " + std::to_string(n) + " already exists.");
    // The number is looked up among the stored jobs. The second save is refused and the window
    // stays, so that the user's entries are not lost.
    drv.click(*window()->SaveJobBtn);
    EXPECT_NE(window(), nullptr);
}

} // namespace
} // namespace kbtest
