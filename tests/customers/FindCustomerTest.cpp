// The customer finder driven as a user drives it: the list, the search as you
// type, choosing by row, number or highlight, adding a customer or vendor.

#include "support/AppTestFixture.h"
#include "customers/CustomerTestSupport.h"

#include "customers/customerData.h"
#include "customers/findCustomer.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/Types.h"

namespace kbtest {
namespace {

using kb::findCustomer;
using kb::ui::mb::AnswerCancel;
using kb::ui::mb::AnswerOK;

// Drives the customer finder with typed text, key presses and clicks, then checks the window, the
// records held by the app and the files on disk. SetUp writes five records before the window
// exists, and openFinder then fills the list from them, so a mode, keyword or job number that the
// filling depends on has to be set before openFinder is called. Choices are checked through
// app.custdata, and additions by reading the customer file again. Where a message box is due, its
// text and answer are registered before the click that raises it.
class FindCustomerTest : public AppTest {
protected:
    void SetUp() override {
        // The five records take positions 0 to 4 in the files, which is why the tests that add one
        // read it back at position 5. Customer 310 and vendor -310 share their digits, so a choice
        // that loses the sign loads the wrong company. Number 0 belongs to neither list.
        appendCustomer({1205, "Zeta Printing", "Calgary", "Zed"});
        appendCustomer({-310, "Paper Vendor", "Toronto", "Val"});
        appendCustomer({0, "Gone Company"});
        appendCustomer({77, "Abbott Labels", "Boston", "Ann"});
        appendCustomer({310, "Abacus Books", "Albany", "Bob"});
        app.pendingAction.clear();
    }

    findCustomer& openFinder() {
        kb::showFindCustomer();
        return kb::findCustomerInstance();
    }

    // Reads the rows from top to bottom as the list holds them now, so the result shows the
    // current sort and not the order of the records in the file.
    std::vector<std::string> column(findCustomer& f, int c) {
        std::vector<std::string> out;
        for (int r = 0; r < f.CustomerListBox->listCount(); ++r) out.push_back(f.CustomerListBox->cell(r, c));
        return out;
    }

    // Asks the app and not the window reference, because a successful choice closes the finder and
    // the lookup then gives null.
    bool finderOpen() { return app.findWindow<findCustomer>() != nullptr; }
};

TEST_F(FindCustomerTest, ListsCustomersOrVendorsByModeSortedByCompany) {
    findCustomer& f = openFinder();
    EXPECT_EQ(f.title(), "Find Customer");
    EXPECT_EQ(column(f, 0), (std::vector<std::string>{"Abacus Books", "Abbott Labels", "Zeta Printing"}));
    EXPECT_EQ(column(f, 1), (std::vector<std::string>{"310", "77", "1205"}));
    EXPECT_EQ(f.CustomerListBox->cell(2, 2), "Calgary");
    EXPECT_EQ(f.CustomerListBox->cell(2, 4), "Zed");

    app.vendorMode = true;
    // The mode is read again at each showing, so the open window changes its title and its rows
    // here. The vendor stored as -310 is listed as 310.
    f.showFindCustomer();
    EXPECT_EQ(f.title(), "Find Vendor");
    EXPECT_EQ(column(f, 1), (std::vector<std::string>{"310"}));
}

TEST_F(FindCustomerTest, AccountColumnSortsNumerically) {
    findCustomer& f = openFinder();
    drv.clickHeading(*f.CustomerListBox, 1);
    // Sorted as text the column would read 1205, 310, 77; the expected order holds only when the
    // cells are compared as numbers.
    EXPECT_EQ(column(f, 1), (std::vector<std::string>{"77", "310", "1205"}));
}

TEST_F(FindCustomerTest, SearchAsYouTypeFollowsTheSortedColumn) {
    findCustomer& f = openFinder();
    drv.focus(*f.companyName);
    // Case is ignored. "Ab" fits Abacus Books in row 0 as well, so it is the third letter that
    // moves the highlight to row 1.
    drv.type("AbB");
    EXPECT_EQ(f.CustomerListBox->listIndex(), 1);
    EXPECT_EQ(f.CustomerListBox->selCount(), 1);
    EXPECT_EQ(f.CustomerListBox->scrollPosition(), 1);
    drv.type("x");   // no company begins so: the selection stays
    EXPECT_EQ(f.CustomerListBox->listIndex(), 1);
    f.companyName->setText("");
    EXPECT_EQ(f.CustomerListBox->listIndex(), 0);

    // After this click the search text is compared with the cities. No company begins with "cal",
    // so the match on Zeta Printing can come only from Calgary.
    drv.clickHeading(*f.CustomerListBox, 2);   // City: Albany, Boston, Calgary
    f.companyName->setText("cal");
    EXPECT_EQ(f.CustomerListBox->cell(f.CustomerListBox->listIndex(), 0), "Zeta Printing");
}

TEST_F(FindCustomerTest, PrintableKeysEmptyTheNumberOthersDoNot) {
    findCustomer& f = openFinder();
    drv.focus(*f.companyName);
    // Space counts with the editing keys here: it leaves the number alone. The number is set anew
    // on each pass, and a failure prints the key's code because these keys have no readable text.
    for (const std::string& k : {kb::ui::keys::Backspace, std::string(" "), kb::ui::keys::Left}) {
        f.customerNumber->setText("123");
        drv.key(k);
        EXPECT_EQ(f.customerNumber->text(), "123") << int(k[0]);
    }
    drv.type("z");
    EXPECT_EQ(f.customerNumber->text(), "");
}

TEST_F(FindCustomerTest, TypedNumberWinsOverTheHighlightedRow) {
    findCustomer& f = openFinder();
    // Highlights Abbott Labels, number 77, so that the two ways of choosing disagree and loading
    // 1205 proves which one wins.
    f.companyName->setText("Abb");
    f.customerNumber->setText("1205");
    drv.click(*f.find);
    EXPECT_EQ(app.custdata.number(), 1205);
    EXPECT_FALSE(finderOpen());
}

TEST_F(FindCustomerTest, FindWithoutNumberTakesTheHighlightedRow) {
    findCustomer& f = openFinder();
    f.companyName->setText("Abb");
    f.customerNumber->setText("");
    drv.click(*f.find);
    EXPECT_EQ(app.custdata.number(), 77);
}

TEST_F(FindCustomerTest, FindWithNothingReportsNumberZero) {
    findCustomer& f = openFinder();
    // With no number and no highlighted row the search runs for 0. The files do hold a record with
    // number 0, Gone Company, and it must not be found.
    backend.dialogs.expectMsgBox("Customer number 0 could not be found!");
    drv.click(*f.find);
    EXPECT_TRUE(finderOpen());
}

TEST_F(FindCustomerTest, VendorRowAndNumberChooseTheNegativeRecord) {
    app.vendorMode = true;
    findCustomer& f = openFinder();
    // The typed 999 is looked up as -999, and the message shows the number with its sign. The
    // finder stays open after the failure, so the row can be clicked next.
    backend.dialogs.expectMsgBox("Customer number -999 could not be found!");
    f.customerNumber->setText("999");
    drv.click(*f.find);
    EXPECT_TRUE(finderOpen());
    drv.clickCell(*f.CustomerListBox, 0, 0);
    EXPECT_EQ(app.custdata.number(), -310);
    EXPECT_EQ(app.custdata.company(0), "Paper Vendor");
    EXPECT_FALSE(finderOpen());
}

TEST_F(FindCustomerTest, ChosenCustomerReplacesTheJobsCustomerWhenAsked) {
    app.changeJobCustomer = true;
    // The job starts without a customer, so 1205 can reach it only through the click on row 2. The
    // request flag is used up by that one choice.
    app.grec.set_customerNumber(0);
    findCustomer& f = openFinder();
    drv.clickCell(*f.CustomerListBox, 2, 0);
    EXPECT_EQ(app.grec.customerNumber(), 1205);
    EXPECT_EQ(app.grec.companyName(), "Zeta Printing");
    EXPECT_FALSE(app.changeJobCustomer);
}

TEST_F(FindCustomerTest, FillPutsTheJobsCustomerIntoTheNumberField) {
    app.grec.set_customerNumber(77);
    findCustomer& f = openFinder();
    EXPECT_EQ(f.customerNumber->text(), "77");
    drv.key(kb::ui::keys::Return);   // Find is the default button
    EXPECT_EQ(app.custdata.number(), 77);
}

TEST_F(FindCustomerTest, AddNewRefusalsAddNothingAndClearTheNewState) {
    findCustomer& f = openFinder();
    std::int64_t before = customerCount();

    struct Case {
        std::string typed;
        std::string message;
        int answer;
    };
    // Empty text, letters, a negative number and a fraction below one all get the same prompt. A
    // number in use is refused with its holder's name, and 1 is refused only because the warning
    // is answered with Cancel.
    const Case cases[] = {
        {"", "Please enter a 4 digit customer number", AnswerOK},
        {"abc", "Please enter a 4 digit customer number", AnswerOK},
        {"-5", "Please enter a 4 digit customer number", AnswerOK},
        {"0.5", "Please enter a 4 digit customer number", AnswerOK},
        {"1205", "Zeta Printing already has that number!", AnswerOK},
        {"1", "Customer number 1 can only be used temporarily", AnswerCancel},
    };
    for (const Case& c : cases) {
        // Set again for each case, since every refusal clears it; otherwise the later cases would
        // pass without testing anything.
        app.newCustomer = true;
        f.customerNumber->setText(c.typed);
        backend.dialogs.expectMsgBox(c.message, c.answer);
        drv.click(*f.addNew);
        EXPECT_FALSE(app.newCustomer) << c.typed;
        EXPECT_TRUE(finderOpen()) << c.typed;
    }
    EXPECT_EQ(customerCount(), before);
}

TEST_F(FindCustomerTest, AddNewWritesTheNewCustomerWithTheShopDefaultsAtOnce) {
    app.std.set_defTax1(3);
    app.std.set_defTax2(13);
    app.std.set_compTax(1);
    app.std.set_lateDays(30);
    app.std.set_dueDays(15);
    // The record keeps the rate in tenths, so 1.5 here is read back below as 15.
    app.std.set_interestRate(1.5);
    app.pendingAction = "CUST";
    findCustomer& f = openFinder();
    f.customerNumber->setText("4410");
    drv.click(*f.addNew);
    EXPECT_FALSE(finderOpen());
    ASSERT_NE(app.findWindow<kb::customerData>(), nullptr);
    EXPECT_FALSE(app.newCustomer);

    // Nothing has been saved in the editor yet, so finding the record on disk shows that Add New
    // itself wrote it.
    kb::ncompanyRec onDisk = recordAt(5);
    EXPECT_EQ(onDisk.number(), 4410);
    EXPECT_EQ(onDisk.custCode(), "C");
    EXPECT_EQ(onDisk.custCode_len(), 1);
    EXPECT_EQ(onDisk.isCustomer(), 1);
    EXPECT_EQ(onDisk.tax1Code(), 3);
    EXPECT_EQ(onDisk.tax2Code(), 13);
    EXPECT_EQ(onDisk.applyTaxOnTax(), 1);
    EXPECT_EQ(onDisk.daysBeforeInterest(), 30);
    EXPECT_EQ(onDisk.daysDue(), 15);
    EXPECT_EQ(onDisk.interestRate(), 15);
    EXPECT_EQ(onDisk.startDate(), kb::Date::now().toStored().value());
    // Leaving the finder by adding a customer keeps the keyword, whereas its close box empties it
    // in the mass mode test.
    EXPECT_EQ(app.pendingAction, "CUST");
}

TEST_F(FindCustomerTest, AddNewInVendorModeStoresTheNegativeNumber) {
    app.vendorMode = true;
    findCustomer& f = openFinder();
    f.customerNumber->setText("4410");
    drv.click(*f.addNew);
    EXPECT_EQ(recordAt(5).number(), -4410);
    auto* editor = app.findWindow<kb::customerData>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->title(), "Vendor Information");
    // The editor shows the number without the sign that the file holds.
    EXPECT_EQ(editor->number->text(), "4410");
}

TEST_F(FindCustomerTest, TemporaryCustomerOneIsAddedAfterTheWarning) {
    findCustomer& f = openFinder();
    f.customerNumber->setText("1");
    backend.dialogs.expectMsgBox("Customer number 1 can only be used temporarily", AnswerOK);
    drv.click(*f.addNew);
    EXPECT_EQ(recordAt(5).number(), 1);
}

TEST_F(FindCustomerTest, MassModeOnlySelectsAndClosingEmptiesTheKeyword) {
    app.pendingAction = "MASS";
    findCustomer& f = openFinder();
    EXPECT_EQ(f.addNew->caption(), "Continue");
    EXPECT_TRUE(f.addNew->isDefault());
    EXPECT_FALSE(f.find->isDefault());
    // A copy taken before the click and the Find, to show that neither of them loads a record in
    // this mode.
    kb::ncompanyRec before = app.custdata;
    drv.clickCell(*f.CustomerListBox, 0, 0);
    f.customerNumber->setText("77");
    drv.click(*f.find);
    EXPECT_TRUE(finderOpen());
    EXPECT_EQ(app.custdata.number(), before.number());
    drv.closeBox(f);
    EXPECT_EQ(app.pendingAction, "");
}

TEST_F(FindCustomerTest, WebRequestTypesItsCompanyAndAnAbandonedRequestIsDropped) {
    app.webImportPending = 1;
    // Longer than the search field takes: the text is cut after 40 characters, at "than". No
    // company begins with that long text, so the test shortens it to "Abbott" to reach number 77.
    app.webImportFields[1] = "Abbott Labels and a name far longer than forty characters";
    findCustomer& f = openFinder();
    EXPECT_EQ(f.companyName->text(), "Abbott Labels and a name far longer than");
    f.companyName->setText("Abbott");
    EXPECT_EQ(f.CustomerListBox->cell(f.CustomerListBox->listIndex(), 1), "77");
    drv.closeBox(f);
    EXPECT_EQ(app.webImportPending, 0);
}

TEST_F(FindCustomerTest, MissingIndexLeavesTheListAlone) {
    findCustomer& f = openFinder();
    // Removed only after the list has been filled, so there are three rows to keep. The number
    // field is still filled from the job, even with 55, which no record has.
    std::filesystem::remove(h.kbdata() / "customersx");
    app.grec.set_customerNumber(55);
    f.showFindCustomer();
    EXPECT_EQ(f.CustomerListBox->listCount(), 3);
    EXPECT_EQ(f.customerNumber->text(), "55");
}

} // namespace
} // namespace kbtest
