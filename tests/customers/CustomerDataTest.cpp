// The customer and vendor editor: showing a record, switching slots, taxes and
// markups, saving, another, deleting, the web request fill and the index rebuild.

#include "support/AppTestFixture.h"
#include "customers/CustomerTestSupport.h"
#include "quoting/QuotingTestSupport.h"

#include "controls/SharedControls.h"
#include "customers/customerData.h"
#include "customers/findCustomer.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"
#include "records/store/customers/AccountFiles.h"
#include "jobs/miscJob.h"

namespace kbtest {
namespace {

using kb::customerData;
using kb::ui::mb::AnswerCancel;
using kb::ui::mb::AnswerOK;

// Drives the editor through simulated clicks and keys, then reads the customer file back by
// position to see what was stored. SetUp puts two customers on file, so 500 is record 0, 1234 is
// record 1 and whatever a test appends next is record 2. The window, app.custdata and the file are
// three separate copies of a customer, and most tests check which of them a step has changed.
// Message boxes are announced to backend.dialogs before the click that raises them.
class CustomerDataTest : public AppTest {
protected:
    void SetUp() override {
        // The tax names run from 1 while the rates below run from 0, so "Tax 3" goes with
        // salesTax(2). Rates are in thousandths of a percent: 7500 shows as 7.5 and 13000 as 13.
        for (int i = 1; i <= 12; ++i) app.mitem(6, i) = "Tax " + std::to_string(i);
        app.dig.set_salesTax(0, 7500);
        app.dig.set_salesTax(2, 13000);
        appendCustomer({500, "Other Co"});
        kb::ncompanyRec r = makeCustomer({1234, "Acme Press", "Springfield", "Wile"});
        r.set_tax1Code(3);
        // Code 13 is one past the twelve taxes and selects the "No second tax" entry.
        r.set_tax2Code(13);
        // Interest is held in tenths of a percent, so 15 shows as 1.5.
        r.set_interestRate(15);
        r.set_addressLine3(0, "Building 7");
        r.set_email(0, "wile@acme.example");
        appendCustomer(r);
        app.pendingAction = "CUST";
    }

    // The editor on customer number, as the pending action "CUST" opens it.
    customerData& edit(std::int32_t number) {
        // The load has to come first, because showcustdata fills the window from app.custdata.
        // Loading also drops whatever an earlier step left in memory, so each call starts from
        // what is on file.
        kb::loadCustomerByNumber(app, number);
        EXPECT_EQ(app.custdata.number(), number);
        kb::showcustdata(number);
        return kb::customerDataInstance();
    }

    // Looks the window up without creating it, so it can be asked after a save or delete that
    // should have closed the editor.
    bool editorOpen() { return app.findWindow<customerData>() != nullptr; }
};

// Follows stored codes to the screen: tax code 3 is list index 2, whose rate 13000 appears as 13.
// The second tax list has one entry more than the first, for having no second tax, and then its
// rate field is empty.
TEST_F(CustomerDataTest, ShowsTaxesRatesInterestAndBillToSlot) {
    customerData& w = edit(1234);
    EXPECT_EQ(w.title(), "Customer Information");
    EXPECT_EQ(w.number->text(), "1234");
    EXPECT_EQ(w.salesTaxPop1->listCount(), 12);
    EXPECT_EQ(w.salesTaxPop2->listCount(), 13);
    EXPECT_EQ(w.salesTaxPop1->text(), "Tax 3");
    EXPECT_EQ(w.tax1->text(), "13");
    EXPECT_EQ(w.salesTaxPop2->text(), "No second tax");
    EXPECT_EQ(w.tax2->text(), "");
    EXPECT_EQ(w.myInterestRate->text(), "1.5");
    EXPECT_EQ(w.company->text(), "Acme Press");
    EXPECT_EQ(w.addressLine3->text(), "Building 7");
    // The third address line is filled although hidden; a save must carry it through, as the slot
    // test below checks.
    EXPECT_FALSE(w.addressLine3->visible());
    EXPECT_EQ(w.contactType->text(), "Bill To Contact");
    // Entries 0 and 1 are Bill To and Ship To, so the fifth other address is at index 6.
    EXPECT_EQ(w.addressType->list(6), "Other Address 5");
    EXPECT_TRUE(w.custBtn->value());

    drv.choose(*w.salesTaxPop2, 0);
    EXPECT_EQ(w.tax2->text(), "7.5");
}

// A record may hold code 0, which matches no list entry. The editor shows the first tax for it,
// and since a code is stored as list index plus one, saving turns 0 into 1 even when the user
// touched nothing.
TEST_F(CustomerDataTest, ZeroTaxCodesShowTheFirstTaxAndSaveAsOne) {
    kb::ncompanyRec r = makeCustomer({42, "Zero Tax"});
    r.set_tax1Code(0);
    r.set_tax2Code(0);
    appendCustomer(r);
    customerData& w = edit(42);
    EXPECT_EQ(w.salesTaxPop1->listIndex(), 0);
    EXPECT_EQ(w.salesTaxPop2->listIndex(), 0);
    EXPECT_EQ(w.tax1->text(), "7.5");
    drv.click(*w.saveBtn);
    EXPECT_EQ(recordAt(2).tax1Code(), 1);
    EXPECT_EQ(recordAt(2).tax2Code(), 1);
}

TEST_F(CustomerDataTest, SaveStoresTermsAndInterestTimesTen) {
    struct Case {
        std::string typed;
        std::int16_t stored;
    };
    // Text that is not a number is stored as 0 without a message, for interest and discount alike.
    // "1.5" becomes 15 by the factor of ten.
    for (const Case& c : {Case{"2", 20}, Case{"1.5", 15}, Case{"abc", 0}}) {
        // The save in the previous pass closed the editor and emptied the pending action, so both
        // are set up afresh.
        app.pendingAction = "CUST";
        customerData& w = edit(1234);
        w.myInterestRate->setText(c.typed);
        w.discount->setText("abc");
        w.daysDue->setText("30");
        drv.click(*w.saveBtn);
        EXPECT_FALSE(editorOpen());
        EXPECT_EQ(app.pendingAction, "");
        kb::ncompanyRec onDisk = recordAt(1);
        EXPECT_EQ(onDisk.interestRate(), c.stored) << c.typed;
        EXPECT_EQ(onDisk.discount(), 0);
        EXPECT_EQ(onDisk.daysDue(), 30);
    }
}

// The box and chargeInterest() carry the same value: ticked is stored as true and comes back
// ticked. The second half unticks it, so that both directions pass through the file.
TEST_F(CustomerDataTest, NoInterestBoxRoundTrips) {
    customerData& w = edit(1234);
    drv.click(*w.interestChkBox);
    drv.click(*w.saveBtn);
    EXPECT_TRUE(recordAt(1).chargeInterest());
    customerData& again = edit(1234);
    EXPECT_TRUE(again.interestChkBox->value());
    drv.click(*again.interestChkBox);
    drv.click(*again.saveBtn);
    EXPECT_FALSE(recordAt(1).chargeInterest());
}

TEST_F(CustomerDataTest, SlotEditsSurviveSwitchingAndLengthsStayWithinWidths) {
    customerData& w = edit(1234);
    w.company->setText("Acme Press Ltd");
    // Choosing another slot first stores the shown fields into the slot being left, here 0, and
    // then shows slot 4, which is empty. Without that store the new company name would be lost on
    // the way back.
    drv.choose(*w.addressType, 4);
    EXPECT_EQ(w.company->text(), "");
    EXPECT_EQ(app.custdata.company(0), "Acme Press Ltd");
    drv.choose(*w.addressType, 0);
    EXPECT_EQ(w.company->text(), "Acme Press Ltd");

    // Both texts are longer than their fields in the record, 70 against 60 and 40 against 35, and
    // are cut to the width when stored.
    w.email->setText(std::string(70, 'e'));
    w.country->setText(std::string(40, 'c'));
    drv.click(*w.saveBtn);
    kb::ncompanyRec onDisk = recordAt(1);
    EXPECT_EQ(onDisk.emailLen(0), 60);
    EXPECT_EQ(onDisk.email(0), std::string(60, 'e'));
    EXPECT_EQ(onDisk.countryLen(0), 35);
    EXPECT_EQ(onDisk.addressLine3(0), "Building 7");
}

TEST_F(CustomerDataTest, SaveFillsAnEmptyShipToFromBillTo) {
    struct Case {
        std::string shipCompany;
        std::string shipContact;
        std::string expectCompany;
        std::string expectContact;
    };
    // A Ship To company of one character still counts as empty: "X" is replaced by the Bill To
    // company, and the contact "Y" goes with it, while "XY" is long enough to be kept.
    const Case cases[] = {
        {"", "", "Acme Press", "Wile"},
        {"X", "Y", "Acme Press", "Wile"},
        {"XY", "YZ", "XY", "YZ"},
    };
    for (const Case& c : cases) {
        kb::loadCustomerByNumber(app, 1234);
        app.custdata.set_company(1, c.shipCompany);
        app.custdata.set_contact(1, c.shipContact);
        kb::showcustdata(1234);
        drv.click(*kb::customerDataInstance().saveBtn);
        kb::ncompanyRec onDisk = recordAt(1);
        EXPECT_EQ(onDisk.company(1), c.expectCompany) << c.shipCompany;
        EXPECT_EQ(onDisk.contact(1), c.expectContact) << c.shipContact;
        if (c.expectCompany == "Acme Press") {
            EXPECT_EQ(onDisk.city(1), "Springfield");
        }
    }
}

// The box stores the shown address into its own slot and copies nothing; an
// empty Ship To is filled from Bill To at save, an existing one never is.
// What the user sees is what is stored: characters the files cannot hold
// never reach a field of the record, typed or pasted.
TEST_F(CustomerDataTest, TextTheFilesCannotHoldNeverReachesTheRecord) {
    customerData& w = edit(1234);
    drv.focus(*w.company);
    w.company->selectAll();
    // Typing is checked key by key, so the two characters that cannot be stored bring one message
    // each. The rest goes in, and the spaces on either side of them remain, which leaves two
    // spaces in the result.
    backend.dialogs.expectMsgBox("cannot be stored in the data files");
    backend.dialogs.expectMsgBox("cannot be stored in the data files");
    drv.type("Zürich 東京 Ltd");
    EXPECT_EQ(w.company->text(), "Zürich  Ltd");
    drv.focus(*w.instructions1);
    // A paste is taken or refused as a whole: one message for both characters, and not even the
    // storable words before them reach the field.
    backend.dialogs.expectMsgBox("cannot be stored in the data files");
    drv.paste("Deliver to 東京");
    EXPECT_EQ(w.instructions1->text(), "");
    drv.paste("Deliver before 9 – ask for Zoë");
    drv.click(*w.saveBtn);
    kb::ncompanyRec onDisk = recordAt(1);
    EXPECT_EQ(onDisk.company(0), "Zürich  Ltd");
    EXPECT_EQ(onDisk.instructions1(), "Deliver before 9 – ask for Zoë");
}

// Ticking the box writes the shown fields to their own slot in memory; the fill from Bill To waits
// for Save. In the first case "Warehouse" goes to slot 2 and Ship To is still empty after the
// tick, then holds "Acme Press" on disk. In the last, "D" survives the tick but is replaced at
// Save, being only one character long.
TEST_F(CustomerDataTest, ShippingSameStoresTheShownSlotAndNeverReplacesAShipTo) {
    struct Case {
        const char* what;
        int shownSlot;
        std::string shipCompanyBefore;   // Ship To company in the record when shown
        std::string typed;               // typed into company while shownSlot is shown
        std::string billAfterTick, shipAfterTick, otherAfterTick;
        std::string shipOnDisk;          // Ship To company after Save
    };
    const Case cases[] = {
        {"another slot shown", 2, "", "Warehouse", "Acme Press", "", "Warehouse", "Acme Press"},
        {"Ship To of its own", 0, "Depot Ltd", "Acme Press Ltd", "Acme Press Ltd", "Depot Ltd", "", "Depot Ltd"},
        {"Ship To edited while shown", 1, "Depot Ltd", "New Depot", "Acme Press", "New Depot", "", "New Depot"},
        {"one-letter Ship To", 0, "D", "Acme Press", "Acme Press", "D", "", "Acme Press"},
    };
    kb::loadCustomerByNumber(app, 1234);
    // Each case saves to the same record on file, so every pass starts from this copy instead of
    // reloading what the pass before it stored.
    const kb::ncompanyRec base = app.custdata;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.pendingAction = "CUST";
        app.custdata = base;
        // The Ship To is changed in memory before the window is filled, so the editor takes it for
        // part of the loaded customer.
        app.custdata.set_company(1, c.shipCompanyBefore);
        app.custdata.set_city(1, c.shipCompanyBefore.empty() ? "" : "Shelbyville");
        kb::showcustdata(1234);
        customerData& w = kb::customerDataInstance();
        if (w.shippingSame->value()) drv.click(*w.shippingSame);   // a refill keeps the box as it was
        drv.choose(*w.addressType, c.shownSlot);
        w.company->setText(c.typed);
        drv.click(*w.shippingSame);
        EXPECT_EQ(app.custdata.company(0), c.billAfterTick);
        EXPECT_EQ(app.custdata.company(1), c.shipAfterTick);
        EXPECT_EQ(app.custdata.company(2), c.otherAfterTick);
        EXPECT_EQ(w.company->text(), c.typed) << "the screen is left as it was";
        drv.click(*w.saveBtn);
        kb::ncompanyRec onDisk = recordAt(1);
        EXPECT_EQ(onDisk.company(1), c.shipOnDisk);
        if (c.shipOnDisk == "Depot Ltd" || c.shipOnDisk == "New Depot") {
            EXPECT_EQ(onDisk.city(1), "Shelbyville") << "the rest of that Ship To stays too";
        }
    }
}

// A number beyond what its field of the customer holds is refused with a
// message naming it, and nothing is saved (it used to be held at the end of
// its range: 70000 days stored as 32767).
TEST_F(CustomerDataTest, ANumberTheRecordCannotHoldIsRefused) {
    // The field is picked by a function because there is no editor yet when the table is built;
    // each pass applies it to the window it has just opened.
    struct Case {
        kb::ui::TextField* (*field)(customerData&);
        const char* typed;
        const char* says;
    };
    // Each number is just past, or well past, what its field can hold. Interest is stored times
    // ten in 16 bits, so 3276 fits as 32760 while 3277 would need 32770, above the limit of 32767.
    const Case cases[] = {
        {[](customerData& w) -> kb::ui::TextField* { return w.daysDue; }, "70000",
         "Days invoice due must be a number from -32768 to 32767."},
        {[](customerData& w) -> kb::ui::TextField* { return w.myInterestRate; }, "3277",
         "Past due interest % must be a number from -3276 to 3276."},
        {[](customerData& w) -> kb::ui::TextField* { return w.salesman; }, "3000000000",
         "Salesman must be a number from -2147483648 to 2147483647."},
    };
    const std::string onDisk = recordAt(1).StringValue(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        app.pendingAction = "CUST";
        customerData& w = edit(1234);
        // The whole record is compared, not just the refused field, so a save that stored some
        // fields before reaching the bad one would show up here.
        const std::string before = app.custdata.StringValue(false);
        typeOver(drv, *c.field(w), c.typed);
        backend.dialogs.expectMsgBox(c.says);
        drv.click(*w.saveBtn);
        EXPECT_TRUE(editorOpen());
        EXPECT_EQ(c.field(w)->text(), c.typed);
        EXPECT_TRUE(app.custdata.StringValue(false) == before) << "the customer in memory is as it was";
        EXPECT_TRUE(recordAt(1).StringValue(false) == onDisk) << "and so is the file";
        // A refused save leaves the editor open, so it is closed by hand before the next pass
        // loads the customer again.
        w.close();
    }
    // The largest value the field holds is still accepted, which pins the limit from the inside.
    app.pendingAction = "CUST";
    customerData& w = edit(1234);
    typeOver(drv, *w.daysDue, "32767");
    drv.click(*w.saveBtn);
    EXPECT_FALSE(editorOpen());
    EXPECT_EQ(recordAt(1).daysDue(), 32767);
}

// The date is checked before anything is copied from the window, so a bad one leaves both the
// record in memory and the file alone, while the typed text stays for correction.
TEST_F(CustomerDataTest, BadEntryDateStopsTheSaveAndKeepsTheEdits) {
    customerData& w = edit(1234);
    w.company->setText("Edited Name");
    w.startdate->setText("not a date");
    kb::ncompanyRec before = app.custdata;
    backend.dialogs.expectMsgBox("Bad start date format!");
    drv.click(*w.saveBtn);
    EXPECT_TRUE(editorOpen());
    EXPECT_EQ(w.company->text(), "Edited Name");
    EXPECT_EQ(app.custdata.company(0), before.company(0));
    EXPECT_EQ(recordAt(1).company(0), "Acme Press");

    // Leaving the date field raises the same message without a save.
    backend.dialogs.expectMsgBox("Bad start date format!");
    drv.focus(*w.startdate);
    drv.focus(*w.company);
}

// Vendors are kept under negative numbers but shown without the sign, so a save has to put it
// back: 4321 on screen must be stored as -4321. Vendor mode also swaps the tax lists for the
// markup list and must be on before the window is filled.
TEST_F(CustomerDataTest, VendorShowsMarkupsAndKeepsItsNegativeNumber) {
    app.vendorMode = true;
    kb::ncompanyRec v = makeCustomer({-4321, "Ink Supplier"});
    v.set_markupDesc(3, "Rush");
    v.set_markupValue(3, 25);
    v.set_discount(7);
    appendCustomer(v);
    customerData& w = edit(-4321);
    EXPECT_EQ(w.title(), "Vendor Information");
    EXPECT_EQ(w.number->text(), "4321");
    EXPECT_FALSE(w.custBtn->visible());
    EXPECT_FALSE(w.salesTaxPop1->visible());
    EXPECT_TRUE(w.markupPop->visible());

    w.markupDesc->setText("Standard");
    w.markupValue->setText("10");
    // As with addresses, choosing another markup stores the one being left. Its entry in the list
    // takes the new description too.
    drv.choose(*w.markupPop, 3);
    EXPECT_EQ(w.markupDesc->text(), "Rush");
    EXPECT_EQ(w.markupValue->text(), "25");
    EXPECT_EQ(w.markupPop->list(0), "Standard");
    drv.choose(*w.markupPop, 0);
    EXPECT_EQ(w.markupDesc->text(), "Standard");
    EXPECT_EQ(w.markupValue->text(), "10");

    drv.click(*w.saveBtn);
    kb::ncompanyRec onDisk = recordAt(2);
    EXPECT_EQ(onDisk.number(), -4321);
    EXPECT_EQ(onDisk.markupDesc(0), "Standard");
    EXPECT_EQ(onDisk.markupValue(0), 10);
    EXPECT_EQ(onDisk.discount(), 7);
}

TEST_F(CustomerDataTest, DeleteAsksWithBalanceAndHistoryAndCancelKeepsEverything) {
    {
        // The inner block ends the ledger object's life before the editor looks up the balance and
        // later deletes the file.
        auto ledger = kb::AccountFiles::open(1234, true);
        ASSERT_TRUE(ledger);
        kb::nbillRec entry;
        entry.set_balance(kb::Currency::fromDouble(-25.5));
        ASSERT_TRUE(kb::writeAccountRec(*ledger, entry, 0));
    }
    std::filesystem::path history = h.kbdata() / "oldjobs" / "c1234";
    std::ofstream(history).close();
    // The entry count in the question comes from the file's size at 7184 bytes an entry, so a file
    // of three times that length is enough and its contents do not matter.
    std::filesystem::resize_file(history, 3 * 7184);

    customerData& w = edit(1234);
    w.company->setText("Edited");
    const std::string question =
        "Customer number 1234 has a balance of -25.50\n and 3 entries in job history.";
    // Cancel must leave all four things as they were: the edit on screen, the history, the ledger
    // and the customer record.
    backend.dialogs.expectMsgBox(question, AnswerCancel);
    drv.click(*w.deleteBtn);
    EXPECT_TRUE(editorOpen());
    EXPECT_EQ(w.company->text(), "Edited");
    EXPECT_TRUE(std::filesystem::exists(history));
    EXPECT_TRUE(std::filesystem::exists(kb::AccountFiles::file(1234)));
    EXPECT_EQ(recordAt(1).number(), 1234);
    EXPECT_EQ(backend.dialogs.shown().back().text, question);

    backend.dialogs.expectMsgBox(question, AnswerOK);
    drv.click(*w.deleteBtn);
    EXPECT_FALSE(editorOpen());
    EXPECT_FALSE(std::filesystem::exists(history));
    EXPECT_FALSE(std::filesystem::exists(kb::AccountFiles::file(1234)));
    // Deleting sets the record's number to 0 and leaves it in place, so the count stays 2 and the
    // other customers keep their positions. The text on screen is stored along with it, hence
    // "Edited".
    EXPECT_EQ(recordAt(1).number(), 0);
    EXPECT_EQ(recordAt(1).company(0), "Edited");
    EXPECT_EQ(recordAt(0).number(), 500);
    EXPECT_EQ(app.custdata.number(), 0);
    EXPECT_EQ(customerCount(), 2);
}

// Asking for the balance and the number of entries must not create the files it looks for; missing
// ones count as 0.00 and 0.
TEST_F(CustomerDataTest, DeleteWithoutLedgerOrHistoryCreatesNoFiles) {
    customerData& w = edit(1234);
    backend.dialogs.expectMsgBox("has a balance of 0.00\n and 0 entries", AnswerCancel);
    drv.click(*w.deleteBtn);
    EXPECT_FALSE(std::filesystem::exists(kb::AccountFiles::file(1234)));
    EXPECT_FALSE(std::filesystem::exists(h.kbdata() / "oldjobs" / "c1234"));
}

// A customer added from the finder is on file from the moment the editor
// opens; deleting it before any Save marks that same record deleted: nothing
// is appended, and no live record of the number is left behind.
TEST_F(CustomerDataTest, DeletingACustomerJustAddedAppendsNothingAndLeavesNoLiveRecord) {
    const auto customers = kb::DataFolder::file("customers");
    const auto index = kb::DataFolder::file("customersx");
    kb::findCustomer& f = kb::findCustomerInstance();
    f.showFindCustomer();
    f.customerNumber->setText("7777");
    drv.click(*f.addNew);
    ASSERT_EQ(customerCount(), 3);
    ASSERT_EQ(recordAt(2).number(), 7777);
    // Sizes are taken after the add, which has already written the record, so any growth from here
    // on comes from the delete.
    const std::int64_t recordsSize = fileSize(customers);
    const std::int64_t indexSize = fileSize(index);

    customerData& w = kb::customerDataInstance();
    drv.focus(*w.company);
    drv.type("Delete Me Ltd");
    ASSERT_EQ(w.company->text(), "Delete Me Ltd");
    backend.dialogs.expectMsgBox("Customer number 7777 has a balance of 0.00", AnswerOK);
    drv.click(*w.deleteBtn);
    EXPECT_FALSE(editorOpen());
    EXPECT_EQ(fileSize(customers), recordsSize);
    EXPECT_EQ(fileSize(index), indexSize);
    for (std::int32_t i = 0; i < customerCount(); ++i) EXPECT_NE(recordAt(i).number(), 7777) << i;
    EXPECT_EQ(recordAt(0).company(0), "Other Co");
    EXPECT_EQ(recordAt(1).company(0), "Acme Press");
    EXPECT_FALSE(std::filesystem::exists(kb::AccountFiles::file(7777)));
}

// Another saves like Save, but the pending action survives, so the customer picked next in the
// finder is for the same task.
TEST_F(CustomerDataTest, AnotherSavesAndReopensTheFinderForTheSameAction) {
    app.pendingAction = "SPECS";
    customerData& w = edit(1234);
    w.website->setText("acme.example");
    drv.click(*w.anotherBtn);
    EXPECT_FALSE(editorOpen());
    EXPECT_EQ(recordAt(1).website(), "acme.example");
    EXPECT_NE(app.findWindow<kb::findCustomer>(), nullptr);
    EXPECT_EQ(app.pendingAction, "SPECS");
}

TEST_F(CustomerDataTest, WebRequestFillsOnlyTheCustomerBeingAdded) {
    app.webImportPending = 1;
    for (int i = 0; i < 76; ++i) app.webImportFields[i] = "";
    // Longer than the fields allow, as are the zip, phone and email below. The company is cut to
    // 30 characters, the zip to 10, the phone to 12 and the email to 60; the state keeps its first
    // two letters.
    app.webImportFields[1] = "Request Company With A Very Long Name Indeed";
    app.webImportFields[7] = "Jane";
    app.webImportFields[8] = "Doe";
    app.webImportFields[17] = "Ontario";
    app.webImportFields[18] = "K1A0B1-EXTRA";
    app.webImportFields[21] = "(613) 555-0199";
    app.webImportFields[30] = std::string(65, 'm');

    // An existing customer shown while a request is pending stays as it is.
    edit(1234);
    EXPECT_EQ(app.custdata.company(0), "Acme Press");
    kb::customerDataInstance().close();

    app.pendingAction = "CUST";
    // Raised again so that the add begins with a request pending, whatever showing and closing the
    // existing customer did to the flag.
    app.webImportPending = 1;
    kb::findCustomer& f = kb::findCustomerInstance();
    f.showFindCustomer();
    f.customerNumber->setText("777");
    drv.click(*f.addNew);
    kb::ncompanyRec& c = app.custdata;
    EXPECT_EQ(c.company(0), "Request Company With A Very Lo");
    // The company is copied to Ship To as well, but the phone is not.
    EXPECT_EQ(c.company(1), c.company(0));
    EXPECT_EQ(c.contact(0), "Jane Doe");
    EXPECT_EQ(c.st(0), "On");
    EXPECT_EQ(c.zip(0), "K1A0B1-EXT");
    EXPECT_EQ(c.phone(0), "(613) 555-01");
    EXPECT_EQ(c.phone(1), "");
    EXPECT_EQ(c.emailLen(0), 60);
    EXPECT_EQ(kb::customerDataInstance().company->text(), c.company(0));

    // Closing the window ends the request, so its fields cannot fill the next customer added.
    drv.closeBox(kb::customerDataInstance());
    EXPECT_EQ(app.webImportPending, 0);
}

// With "MISC" pending, Save goes on to the job window and writes the customer's number into the
// job, which had 0. The action stays pending, unlike "CUST", which a save clears.
TEST_F(CustomerDataTest, SaveForAMiscJobGivesTheJobItsCustomer) {
    app.pendingAction = "MISC";
    app.grec.set_customerNumber(0);
    customerData& w = edit(1234);
    drv.click(*w.saveBtn);
    EXPECT_NE(app.findWindow<kb::miscJob>(), nullptr);
    EXPECT_EQ(app.grec.customerNumber(), 1234);
    EXPECT_EQ(app.pendingAction, "MISC");
}

TEST_F(CustomerDataTest, ACustomerTheIndexLostIsSaidSoThenAddedNeverWrittenOverAnother) {
    customerData& w = edit(1234);
    // Gives the customer in memory a number that is not on file, so the save finds no record to
    // write to. It must then append one as record 2 and leave records 0 and 1 untouched.
    app.custdata.set_number(888);
    kb::showcustdata(888);
    w.company->setText("Lost One");
    backend.dialogs.expectMsgBox("Customer number 888 could not be found!");
    drv.click(*w.saveBtn);
    ASSERT_FALSE(backend.dialogs.shown().empty());
    EXPECT_EQ(backend.dialogs.shown().back().text, "Customer number 888 could not be found!");
    EXPECT_EQ(backend.dialogs.shown().back().title, "Important");
    EXPECT_EQ(recordAt(0).number(), 500);
    EXPECT_EQ(recordAt(1).number(), 1234);
    EXPECT_EQ(recordAt(2).number(), 888);
    EXPECT_EQ(recordAt(2).company(0), "Lost One");
}

TEST_F(CustomerDataTest, SyncCustxRebuildsAMissingIndex) {
    appendCustomer({9, "Third"});
    std::filesystem::remove(h.kbdata() / "customersx");
    EXPECT_TRUE(kb::SyncCustx());
    // One index entry of 116 bytes for each of the three customers. The lookup after it shows that
    // the entries also lead to the right record, not merely that the size fits.
    EXPECT_EQ(fileSize(h.kbdata() / "customersx"), 3 * 116);
    kb::ncompanyRec r;
    EXPECT_TRUE(kb::CustomerStore::loadByNumber(r, 9));
}

} // namespace
} // namespace kbtest
