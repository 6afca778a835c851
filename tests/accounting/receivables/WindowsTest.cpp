// The receivables windows driven as a user would: the Accounting window and
// its buttons, Post Payments from the first cheque to the posted deposit,
// the payment warning, the account ledger window and the statements window.

#include "accounting/receivables/ReceivablesTestSupport.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include "accounting/LedgerInvariant.h"

#include "accounting/receivables/LedgerEntry.h"
#include "accounting/receivables/Deposit.h"
#include "accounting/receivables/Statement.h"
#include "platform/ui/drawing/Graphics.h"
#include "accounting/reports/report2.h"
#include "platform/ui/controls/Label.h"
#include "accounting/receivables/accountRec.h"
#include "accounting/receivables/accountingMenu.h"
#include "accounting/receivables/checkDep.h"
#include "accounting/receivables/checkProblem.h"
#include "accounting/receivables/statements.h"
#include "app/MainMenu.h"
#include "app/PendingAction.h"
#include "customers/findCustomer.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextField.h"
#include "records/store/Posting.h"
#include "records/store/jobs/JobStore.h"
#include "support/ControlInventory.h"

namespace kbtest {
namespace {

using K = kb::ui::ControlKind;
// Ledger dates are seconds, so tests write them as testNow() - n * kDay. The 64-bit type also
// keeps products such as 90 * kDay in 64 bits.
constexpr std::int64_t kDay = 86400;

// Drives Post Payments the way a user would. The driver drv, the program app and the scripted
// dialogs and printer in backend come from the base fixture. Answers to dialogs are queued on
// backend before the click that raises them, because the dialog is answered while that click is
// being handled.
class WindowsTest : public ReceivablesTest {
protected:
    // Opens Post Payments through the button of the Accounting window, so the window fills its
    // customer list from what is already stored. Customers and ledgers are therefore written
    // before this call. The result is a reference, and a function that returns a value cannot use
    // ASSERT, hence the EXPECT.
    kb::checkDep& startDeposit() {
        drv.click(kb::accountingMenuInstance(), "deposit");
        auto* w = app.findWindow<kb::checkDep>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Focus goes first because keys go to the focused control. Moving the focus also leaves the
    // field that had it, which is what sets off that field's own handling.
    void typeInto(kb::ui::Control& c, const std::string& text) {
        drv.focus(c);
        drv.type(text);
    }
    // Fills in one payment without pressing Next or Done, so the caller chooses how it goes on.
    // Rows in outstandRows count from the deposit row at 0; the first open invoice is row 1.
    // Column 2 holds the invoice number.
    void enterCheque(kb::checkDep& w, const std::string& amount, const std::string& cust,
                     const std::vector<int>& outstandRows, const std::string& chk = "123") {
        typeInto(*w.amount, amount);
        typeInto(*w.customerNum, cust);
        drv.focus(*w.checkNum);  // leaving the number lists the open invoices
        w.checkNum->setText(chk);
        // The rows exist only once the customer number has been left, so these clicks must stay
        // after the focus change above. Each one adds an invoice to the paying list.
        for (int r : outstandRows) drv.clickCell(*w.outstand, r, 2);
    }
};

// Checks the Accounting window's layout, then each button by what it opens and by the action it
// leaves in app.pendingAction.
TEST_F(WindowsTest, AccountingWindowFromTheMainMenuAndItsButtons) {
    drv.click(kb::MainMenuInstance(), "accountingBtn");
    kb::accountingMenu* m = app.findWindow<kb::accountingMenu>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->title(), "Accounting");
    EXPECT_EQ(m->width(), 296);
    EXPECT_EQ(m->height(), 471);
    // Each row gives name, kind, caption, left, top, width and height, with nullopt where no
    // caption is stated. The two rectangles lie along the bottom and right edges: 466 + 5 is the
    // height 471, and 291 + 5 is the width 296.
    std::vector<ControlSpec> table = {{"Canvas1", K::Canvas, std::nullopt, 72, 12, 143, 104},
                                      {"Rectangle1", K::Rectangle, std::nullopt, 0, 466, 296, 5},
                                      {"Rectangle2", K::Rectangle, std::nullopt, 291, 0, 5, 468}};
    const char* buttons[][2] = {{"deposit", "Post Payments"},         {"view", "View Account"},
                                {"pastDue", "Past Due Accounts"},      {"balance", "Balance of All Accounts"},
                                {"receive", "Accts Receivable Report"}, {"age", "Accts Aging Report"},
                                {"printStatements", "Print Statements"}, {"salesByCat", "Sales By Category"},
                                {"dailySales", "Daily Sales Report"},  {"creditBtn", "Credit Memo"}};
    // The ten buttons stand in one column, 32 apart: the first at 138, the last at 138 + 9 * 32 =
    // 426. The order of the table above is therefore the order on the window.
    int top = 138;
    for (auto& b : buttons) {
        table.push_back({b[0], K::BevelButton, b[1], 53, top, 190, 22});
        top += 32;
    }
    expectInventory(*m, table);

    // One report button with the action it must leave pending and the first label the report
    // window must show in that mode.
    struct Later {
        const char* button;
        const char* action;
        const char* says;
    };
    // The report buttons open the report window in their mode.
    for (const Later& l : {Later{"balance", "ABAL", "Balance Date"}, Later{"receive", "ARECV", "Starting date"},
                           Later{"salesByCat", "CAT", "Starting date"}, Later{"dailySales", "SALES", "Starting date"}}) {
        // Emptied before each click so that the action left by the button before cannot pass for
        // this one's.
        app.pendingAction.clear();
        drv.click(*m, l.button);
        EXPECT_EQ(app.pendingAction, l.action);
        kb::report2* r = app.findWindow<kb::report2>();
        ASSERT_NE(r, nullptr) << l.button;
        EXPECT_EQ(r->StaticText1->text(), l.says) << l.button;
        // Closed before the next round, so that the window found there is one its own button
        // opened.
        r->close();
    }
    // Credit Memo: a misc job of its own for the customer chosen in the finder.
    drv.click(*m, "creditBtn");
    EXPECT_EQ(app.pendingAction, "CREDIT");
    ASSERT_NE(app.findWindow<kb::findCustomer>(), nullptr);
    // The finder has to be gone before "view" is clicked, or the check after that click would find
    // this one and prove nothing.
    app.findWindow<kb::findCustomer>()->close();
    drv.click(*m, "view");
    EXPECT_EQ(app.pendingAction, "VACCT");
    EXPECT_NE(app.findWindow<kb::findCustomer>(), nullptr);
    // Cancelling the report dialogs prints nothing.
    backend.dialogs.expectPageSetup(false);
    // The refused page setup was queued just above; this click uses it up, and the empty list of
    // print jobs shows that the report stopped there.
    drv.click(*m, "pastDue");
    EXPECT_TRUE(backend.printJobs.empty());
    drv.click(*m, "printStatements");
    // Opening the statements window closes the Accounting window, which is what gives the key
    // press below something to prove.
    EXPECT_EQ(app.findWindow<kb::accountingMenu>(), nullptr);
    EXPECT_NE(app.findWindow<kb::statements>(), nullptr);
    // The A key opens it again.
    drv.activate(kb::MainMenuInstance());
    // The main menu was activated first because the key is handled by the window in front.
    drv.key("a");
    EXPECT_NE(app.findWindow<kb::accountingMenu>(), nullptr);
}

// Covers the two lists of Post Payments: which customers and invoices they show, how they sort,
// how clicks move invoices into the paying list, and the limit of 20 for one payment.
TEST_F(WindowsTest, PostPaymentsListsCustomersAndOpenInvoices) {
    appendCustomer(customer(10, "Beta"));
    appendCustomer(customer(9, "Alpha"));
    appendCustomer(customer(-3, "Vendor"));
    // Invoices 100 to 121, each for 10.00 with 9.40 still due, except 103 (i == 3), which has
    // nothing due. That leaves 21 open invoices, one more than a payment takes.
    std::vector<kb::nbillRec> ledger;
    for (int i = 0; i < 22; ++i) ledger.push_back(makeEntry({testNow() - (30 - i) * kDay, 100 + i, 10, 10 - (i == 3 ? 10 : 0.6)}));
    writeLedger(10, ledger);
    kb::checkDep& w = startDeposit();
    // Post Payments takes the place of the Accounting window instead of opening beside it.
    EXPECT_EQ(app.findWindow<kb::accountingMenu>(), nullptr);
    EXPECT_EQ(w.title(), "Post Payments");
    EXPECT_EQ(w.entryNum->text(), "1");
    // Three customers were stored, but the one numbered -3 is left out of the list.
    ASSERT_EQ(w.CustomerListBox1->listCount(), 2);
    // The list starts in name order: Alpha comes first though it was stored second.
    EXPECT_EQ(w.CustomerListBox1->cell(0, 0), "Alpha");
    // A click on the heading sorts by that column. Numbers must compare as numbers, since as text
    // "10" would come before "9".
    drv.clickHeading(*w.CustomerListBox1, 1);
    EXPECT_EQ(w.CustomerListBox1->cell(0, 1), "9") << "9 before 10";
    expectTabOrder(w, {"amount", "customerNum", "checkNum", "search", "outstand", "paying", "CustomerListBox1"});

    // After the sort, row 1 is customer 10. Clicking it fills in the customer number and lists
    // that customer's open invoices, just as leaving the number field does.
    drv.clickCell(*w.CustomerListBox1, 1, 0);
    EXPECT_EQ(w.customerNum->text(), "10");
    ASSERT_EQ(w.outstand->listCount(), 22) << "the deposit row and the 21 invoices with something due";
    EXPECT_EQ(w.outstand->cell(0, 1), "Deposit");
    // The deposit row stands for a payment on an order and carries invoice number 1, so it can be
    // added to a payment like any invoice.
    EXPECT_EQ(w.outstand->cell(0, 2), "1");
    // Column 5 is what is still due and column 4 the invoice's full amount: 10 - 0.6 gives 9.40
    // against 10.00.
    EXPECT_EQ(w.outstand->cell(1, 5), "9.40");
    EXPECT_EQ(w.outstand->cell(1, 4), "10.00");
    // The same row is clicked twice on purpose; the second click must change nothing in the paying
    // list.
    drv.clickCell(*w.outstand, 1, 2);
    drv.clickCell(*w.outstand, 1, 2);
    EXPECT_EQ(w.paying->listCount(), 1) << "an invoice is added once";
    // Rows 2 to 20 add 19 invoices to the one already there, which makes exactly 20. The
    // outstanding list keeps its rows when one is clicked, so the indexes do not shift during the
    // loop.
    for (int r = 2; r < 21; ++r) drv.clickCell(*w.outstand, r, 2);
    EXPECT_EQ(w.paying->listCount(), 20);
    // The 21st was refused with its message; removing one lets it in.
    backend.dialogs.expectMsgBox(" There is a maximum of 20 invoices for one payment.");
    // The deposit row is the twenty-first line here: it counts towards the limit like an invoice,
    // so the list stays at 20.
    drv.clickCell(*w.outstand, 0, 2);
    EXPECT_EQ(w.paying->listCount(), 20);
    // A click in the paying list removes that line. This frees one place, and the deposit row then
    // goes in at the end, at index 19.
    drv.clickCell(*w.paying, 0, 2);
    drv.clickCell(*w.outstand, 0, 2);
    EXPECT_EQ(w.paying->cell(19, 2), "1");

    // Cancel asks first. No must leave the window open, and Yes must close it.
    backend.dialogs.expectMsgBox("Are you sure you want to cancel", kb::ui::mb::AnswerNo);
    drv.click(w, "cancel");
    ASSERT_NE(app.findWindow<kb::checkDep>(), nullptr);
    backend.dialogs.expectMsgBox("Are you sure you want to cancel", kb::ui::mb::AnswerYes);
    drv.click(w, "cancel");
    EXPECT_EQ(app.findWindow<kb::checkDep>(), nullptr);
    // Nothing was posted: the ledger still has its 22 entries and no payment entry was added.
    EXPECT_TRUE(ledgerOf(10).size() == 22u);
}

// Follows one cheque from entry through the printed list to the ledger. Posting must wait for the
// user's Yes to the question about the printout.
TEST_F(WindowsTest, ADepositIsPrintedThenPostedOnConfirmation) {
    appendCustomer(customer(10, "Beta"));
    // The values of an entry are date, invoice number, amount, amount due, status, purchase order,
    // description and running balance. Invoices of 100 and 50 therefore carry balances of 100 and
    // 150.
    writeLedger(10, {makeEntry({testNow() - kDay, 300, 100, 100, "N", "", "", 100}),
                     makeEntry({testNow() - kDay, 301, 50, 50, "N", "", "", 150})});
    kb::checkDep& w = startDeposit();
    // The cheque of 150 equals the two invoices together, 100 + 50, so Next accepts it without the
    // payment warning.
    enterCheque(w, "150", "10", {1, 2});
    drv.click(w, "myNextBtn");
    EXPECT_EQ(w.entryNum->text(), "2");
    EXPECT_EQ(app.depositPayments[1].line(0), "Check# 123 For inv. 300 301 ");
    // The window is cleared for the next cheque, so the invoices of cheque 1 cannot be carried
    // into cheque 2.
    EXPECT_EQ(w.paying->listCount(), 0);
    // An amount without a customer is refused, not dropped.
    typeInto(*w.amount, "20");
    backend.dialogs.expectMsgBox("Please enter the customer number of this payment");
    drv.click(w, "done");
    w.amount->setText("");
    // Done: the list prints, No prints again, Yes posts and closes.
    expectPrinting();
    // The answers are used in the order they are queued. A single click on Done below runs through
    // print, No, print again and Yes.
    backend.dialogs.expectMsgBox("Did the deposit print OK?", kb::ui::mb::AnswerNo);
    expectPrinting();
    backend.dialogs.expectMsgBox("Did the deposit print OK?", kb::ui::mb::AnswerYes);
    drv.click(w, "done");
    // One job for the printing that was answered No and one for the printing that was accepted.
    EXPECT_EQ(backend.printJobs.size(), 2u);
    EXPECT_NE(textOp(backend.printJobs[0].pages.at(0), "Beta"), nullptr);
    EXPECT_EQ(app.findWindow<kb::checkDep>(), nullptr);
    const auto l = ledgerOf(10);
    // The two invoices plus the payment entry that posting adds at the end.
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].status(), "Y");
    EXPECT_EQ(l[1].status(), "Y");
    // The balance was 150 and the payment takes off 150, which leaves zero.
    EXPECT_EQ(l[2].balance(), kb::Currency());
    EXPECT_TRUE(runningBalancesHold(l));
}

// A cheque that does not match its invoices raises the warning window. The choice made there has
// to be stored with that cheque and not stay behind for the next one.
TEST_F(WindowsTest, PaymentWarningAndItsChoices) {
    appendCustomer(customer(10, "Beta", 30));
    // Invoice 300 owes 120. The second entry is an interest charge of 5 whose description names
    // invoice 300, which is how it is tied to the invoice being paid.
    writeLedger(10, {makeEntry({testNow() - 90 * kDay, 300, 120, 120, "N", "", "", 120}),
                     makeEntry({testNow() - kDay, 310, 5, 5, "N", "INTEREST", "Interest on invoice 300", 125})});
    kb::checkDep& w = startDeposit();
    // Only the invoice is clicked, and the warning below still counts the interest charged on it.
    enterCheque(w, "100", "10", {1});
    drv.click(w, "myNextBtn");
    kb::checkProblem* p = app.findWindow<kb::checkProblem>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->message->text(), "Total of invoices not equal to amount of check");
    EXPECT_EQ(p->payment->text(), "100.00");
    EXPECT_EQ(p->invTot->text(), "120.00");
    EXPECT_EQ(p->interest->text(), "5.00");
    // 100.00 paid less 120.00 of invoices less 5.00 of interest is -25.00.
    EXPECT_EQ(p->difference->text(), "-25.00");
    // Showing the interest on later statements is the choice already set; forgiving it takes a
    // deliberate click.
    EXPECT_TRUE(p->showInterest->value());
    // A difference in amount is a warning and not a refusal, so the user may go on with OK.
    EXPECT_TRUE(p->OK->enabled());
    drv.click(*p->forgive);
    drv.click(*p, "OK");
    EXPECT_EQ(app.findWindow<kb::checkProblem>(), nullptr);
    EXPECT_EQ(w.entryNum->text(), "2");
    EXPECT_TRUE(w.cheque(1).forgive);
    // The invoice total is kept in cents and leaves out the interest: 120.00 is 12000, not 12500.
    EXPECT_EQ(w.cheque(1).invTotalCents, 12000);
    EXPECT_EQ(w.myForgive, 0) << "the choice stays with its cheque";

    // An invoice the customer does not have: OK is disabled.
    enterCheque(w, "10", "10", {1});
    // Clicks can add only invoices that are listed, so the number is written straight into the
    // paying list to get one the customer lacks.
    w.paying->setCell(0, 2, "999");
    drv.click(w, "myNextBtn");
    p = app.findWindow<kb::checkProblem>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->message->text(), "Customer 10 doesn't have invoice 999\r Please correct");
    EXPECT_FALSE(p->OK->enabled());
    drv.click(*p, "cancel");
    // Cancel goes back to the same entry for correction; the refused payment did not move the
    // window on to entry 3.
    EXPECT_EQ(w.entryNum->text(), "2");
}

// The reports and statements read every customer's ledger; a customer who
// has none is passed over and gets no file. One aging run must not leave an
// empty ledger for each customer of the shop.
TEST_F(WindowsTest, ReportsAndStatementsMakeNoLedgerForACustomerWithoutOne) {
    // All three customers are marked for statements, so the statement run visits each of them, but
    // only customer 10 is given a ledger below.
    for (std::int32_t n : {10, 11, 12}) {
        kb::ncompanyRec c = customer(n, "Customer " + std::to_string(n));
        c.set_statements(true);
        appendCustomer(c);
    }
    writeLedger(10, {makeEntry({testNow() - 40 * kDay, 300, 100, 100, "N", "", "", 100})});
    // Reads the names in the folder where ledgers are kept, found through the path of customer
    // 10's file. The order of a directory listing is not defined, which does no harm here because
    // a single name is expected.
    auto ledgers = [] {
        std::vector<std::string> names;
        for (const auto& f : std::filesystem::directory_iterator(kb::AccountFiles::file(10).parent_path()))
            names.push_back(f.path().filename().string());
        return names;
    };
    kb::accountingMenu& m = kb::accountingMenuInstance();
    // Each report gets its own printing answer, queued just before its click. The jobs are later
    // told apart by their order: the aging report is job 0.
    expectPrinting();
    drv.click(m, "age");
    expectPrinting();
    drv.click(m, "pastDue");
    ASSERT_EQ(backend.printJobs.size(), 2u);
    EXPECT_NE(backend.printJobs[0].pages.at(0).findText("300"), nullptr);
    drv.click(m, "printStatements");
    kb::statements& st = kb::statementsInstance();
    drv.click(*st.stateCust);
    expectPrinting();
    drv.click(st, "OK");
    ASSERT_EQ(backend.printJobs.size(), 3u);
    // Post Payments lists the open invoices of a customer without a ledger.
    kb::checkDep& w = startDeposit();
    // Leaving the number field makes the window look up customer 11's ledger, one of the reads
    // that must not create a file.
    typeInto(*w.customerNum, "11");
    drv.focus(*w.checkNum);
    EXPECT_EQ(w.outstand->listCount(), 1) << "only the deposit row";
    backend.dialogs.expectMsgBox("Customer number 11 does not have any account entries.");
    drv.click(w, "vAcctBtn");
    // Expected dialogs stay pending until they are shown, so zero proves that the message about
    // customer 11 really appeared.
    EXPECT_EQ(backend.dialogs.pending(), 0u);
    // After the two reports, the statements and Post Payments, customer 10's file is still the
    // only one in the folder.
    EXPECT_EQ(ledgers(), std::vector<std::string>{"a10"});
}

// Adds a way to open the ledger window for one customer without going through the finder.
class LedgerWindowTest : public WindowsTest {
protected:
    // Does what a pick in the finder leads to: the chosen customer is put in app.custdata and the
    // pending "VACCT" action is run. The window fills while it opens, showing the last entry, so a
    // test writes the ledger before calling this.
    kb::accountRec& open(std::int32_t number) {
        kb::ncompanyRec c = customer(number, "Ledger Customer");
        appendCustomer(c);
        app.custdata = c;
        app.pendingAction = "VACCT";
        kb::runPendingAction();
        auto* w = app.findWindow<kb::accountRec>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
};

// Walks the entries with First, Prev, Next and Last, and checks what the window shows and enables
// for an invoice and for a payment.
TEST_F(LedgerWindowTest, StepsThroughTheEntries) {
    // A paid invoice whose status is a small "y". Its tax codes try the ends of the menus: code 0
    // shows the first line and code 13 the line at index 12, which has no rate beside it.
    kb::nbillRec paidLower = makeEntry({testNow() - 3 * kDay, 401, 25.5, 0, "y"});
    paidLower.set_taxCode(1, 0);
    paidLower.set_taxCode(2, 13);
    writeLedger(50, {makeEntry({testNow() - 5 * kDay, 400, 100, 100, "N"}),
                     makeEntry({testNow() - 4 * kDay, 0, 40, 0, "P"}), paidLower});
    kb::accountRec& w = open(50);
    EXPECT_EQ(w.title(), "Account Record");
    EXPECT_FALSE(w.hasCloseBox());
    // The window opens on the newest entry, here the third of three.
    EXPECT_EQ(w.entry->text(), "3");
    EXPECT_TRUE(w.pdBtn->value()) << "\"y\" shows as Paid";
    EXPECT_EQ(w.salesTaxPop1->listIndex(), 0);
    EXPECT_EQ(w.salesTaxPop2->listIndex(), 12);
    EXPECT_EQ(w.taxRate2->text(), "");
    // Reprint is on for an invoice and off for the payment entry checked further down, which has
    // no invoice to print.
    EXPECT_TRUE(w.Reprint->enabled());
    // Next on the last entry stays there. Prev on the first, further down, does the same.
    drv.click(w, "nextBtn");
    EXPECT_EQ(w.entry->text(), "3");
    drv.click(w, "prevBtn");
    // Entry 2 has status "P", so the Payment button is on and the amount paid cannot be edited.
    EXPECT_TRUE(w.checkBtn->value());
    EXPECT_FALSE(w.paid->enabled());
    EXPECT_FALSE(w.Reprint->enabled());
    drv.click(w, "prevBtn");
    EXPECT_EQ(w.entry->text(), "1");
    drv.click(w, "prevBtn");
    EXPECT_EQ(w.entry->text(), "1");
    drv.click(w, "lastBtn");
    EXPECT_EQ(w.entry->text(), "3");
    drv.click(w, "firstBtn");
    EXPECT_EQ(w.company->text(), "Ledger Customer");
    drv.click(w, "cancelBtn");
    EXPECT_EQ(app.findWindow<kb::accountRec>(), nullptr);
}

// A save must write back only what the user can edit, keep the rest of the stored entry, and then
// work out the running balances again from the first entry on.
TEST_F(LedgerWindowTest, SavingOverlaysTheFieldsAndRecomputesEveryBalance) {
    // The stored balances, 999 here and 5 on the payment below, are wrong on purpose, so correct
    // ones afterwards can only come from the save.
    kb::nbillRec inv = makeEntry({testNow() - 5 * kDay, 400, 100, 100, "N", "", "", 999});
    inv.set_deposit(kb::Currency::fromDouble(12.5));
    inv.set_creditedInvoice(0, 77);
    inv.set_lineDesc(10, "line ten");
    inv.set_amount(kb::Currency::fromRaw(1000049));  // 100.0049, shown as 100.00
    writeLedger(51, {inv, makeEntry({testNow() - 4 * kDay, 0, 40, 0, "P", "", "", 5})});
    kb::accountRec& w = open(51);
    drv.click(w, "firstBtn");
    // The entry keeps 20 characters of a purchase order number, so the text is cut after "num".
    w.purchNum->setText("A purchase order number longer than twenty");
    // Text that is no date leaves the stored date as it was, which is checked below.
    w.date->setText("not a date");
    drv.click(w, "saveBtn");
    auto l = ledgerOf(51);
    EXPECT_EQ(l[0].poNumber(), "A purchase order num");
    EXPECT_EQ(l[0].deposit(), kb::Currency::fromDouble(12.5));
    EXPECT_EQ(l[0].creditedInvoice(0), 77);
    EXPECT_EQ(l[0].lineDesc(10), "line ten");
    EXPECT_EQ(l[0].entryDate(), static_cast<std::uint32_t>(testNow() - 5 * kDay));
    EXPECT_EQ(l[0].amount(), kb::Currency::fromRaw(1000049)) << "an amount left alone keeps its stored value";
    EXPECT_EQ(l[0].taxCode(2), 13);
    // Rebuilt from the stored amount and not from the text shown: raw values count
    // ten-thousandths, so 1000049 is 100.0049. Less the payment of 40 that gives 600049, or
    // 60.0049, on the next entry.
    EXPECT_EQ(l[0].balance(), kb::Currency::fromRaw(1000049));
    EXPECT_EQ(l[1].balance(), kb::Currency::fromRaw(600049));
    EXPECT_TRUE(runningBalancesHold(l));
    drv.click(w, "firstBtn");
    // Now the amount is really changed, so the typed value replaces the stored one, fraction
    // included: 120.00, then 120 - 40 = 80.00.
    w.amount->setText("120.00");
    // Done saves just as Save does and then closes the window.
    drv.click(w, "doneBtn");
    l = ledgerOf(51);
    EXPECT_EQ(l[0].balance(), kb::Currency::fromCents(12000));
    EXPECT_EQ(l[1].balance(), kb::Currency::fromCents(8000));
    EXPECT_TRUE(runningBalancesHold(l));
    EXPECT_EQ(app.findWindow<kb::accountRec>(), nullptr);
}

// A payment that leaves the account in credit just before an invoice counts as that invoice's
// deposit. reprintOf takes the invoice and the entry before it and works this out from the
// payment's balance.
TEST_F(LedgerWindowTest, ReprintTakesTheStoredEntryAndTheDepositBeforeIt) {
    // The payment of 50 leaves a balance of -50, so 50.00 was paid ahead. The invoice of 200 then
    // brings the balance to 150.
    const kb::nbillRec paid = makeEntry({testNow() - 5 * kDay, 0, 50, 0, "P", "", "Check# 12 For inv. 1 ", -50});
    const kb::nbillRec invoice = makeEntry({testNow() - 4 * kDay, 410, 200, 150, "N", "PO-1", "", 150});
    writeLedger(52, {paid, invoice});
    const kb::nbillRec r = kb::reprintOf(invoice, &paid);
    EXPECT_EQ(r.poNumber(), "PO-1");
    // The credit of -50 becomes a deposit of 50.00, or 5000 cents, although the stored invoice has
    // no deposit of its own.
    EXPECT_EQ(r.deposit(), kb::Currency::fromCents(5000));
    // The same payment while the account owed something: no deposit.
    const kb::nbillRec owed = makeEntry({testNow() - 5 * kDay, 0, 50, 0, "P", "", "Check# 12 For inv. 1 ", 150});
    EXPECT_EQ(kb::reprintOf(invoice, &owed).deposit(), kb::Currency{});

    // The window reprints the stored entry through the report page setup:
    // cancelled, nothing is printed and no number is drawn.
    kb::accountRec& w = open(52);
    // Text typed but not saved must not reach a reprint. The Last button then shows the stored
    // entry again.
    w.purchNum->setText("typed, not saved");
    drv.click(w, "lastBtn");
    backend.dialogs.expectPageSetup(false);
    drv.click(w, "Reprint");
    // The refused page setup has to stop the reprint before a print job exists.
    EXPECT_TRUE(backend.printJobs.empty());
    drv.click(w, "cancelBtn");
}

// The window reads the ledger when it fills and lets it go: a statement
// printed and a cheque posted in the same program while it is open go ahead
// at once, and a save afterwards writes the user's change into the entry as
// it now stands, wherever the statement's sort moved it.
// A damaged entry: tax codes outside the shop's table. Reprint prints it
// with no tax of those codes instead of ending the program.
// Amounts typed as people write them: "1,250.00" is twelve hundred and fifty
// in every money field, and the balances follow it.
TEST_F(LedgerWindowTest, TypedAmountsWithDigitGroupingAreReadWhole) {
    writeLedger(54, {makeEntry({testNow() - 5 * kDay, 440, 100, 100, "N", "", "", 100}),
                     makeEntry({testNow() - 4 * kDay, 0, 40, 0, "P", "", "", 60})});
    kb::accountRec& w = open(54);
    drv.click(w, "firstBtn");
    // All five editable money fields get the same text, so a field that read numbers in its own
    // way would stand out.
    for (kb::ui::TextField* f : {w.amount, w.tax1, w.tax2, w.paid, w.stillOwing}) {
        drv.focus(*f);
        // The old value is selected first so that the typing replaces it and is not added to it.
        f->selectAll();
        drv.type("1,250.00");
    }
    drv.click(w, "saveBtn");
    const auto l = ledgerOf(54);
    const kb::Currency typed = kb::Currency::fromCents(125000);
    EXPECT_EQ(l[0].amount(), typed);
    EXPECT_EQ(l[0].taxAmount(1), typed);
    EXPECT_EQ(l[0].taxAmount(2), typed);
    EXPECT_EQ(l[0].paidAmount(), typed);
    EXPECT_EQ(l[0].dueAmount(), typed);
    // 1250 less the payment of 40 is 1210. Only the total amount enters the balance: the taxes,
    // the amount paid and the amount due, also set to 1250, do not change it.
    EXPECT_EQ(l[1].balance(), kb::Currency::fromCents(121000));
    EXPECT_TRUE(runningBalancesHold(l));
    // The amount is shown again in the window's own form, without the digit grouping that was
    // typed.
    EXPECT_EQ(w.amount->text(), "1250.00");
    drv.click(w, "cancelBtn");
}

// A cheque of "1,250.00" in Post Payments pays an invoice of 1,250.00.
TEST_F(WindowsTest, AChequeAmountWithDigitGroupingIsReadWhole) {
    appendCustomer(customer(10, "Beta"));
    writeLedger(10, {makeEntry({testNow() - kDay, 300, 1250, 1250, "N", "", "", 1250})});
    kb::checkDep& w = startDeposit();
    // A reading that stopped at the comma would take this as 1.00, and the payment warning would
    // appear.
    enterCheque(w, "1,250.00", "10", {1});
    drv.click(w, "myNextBtn");
    EXPECT_EQ(app.findWindow<kb::checkProblem>(), nullptr) << "the amount equals the invoice: no warning";
    // The stored payment gives its amount in whole units with a fraction, not in cents.
    EXPECT_EQ(app.depositPayments[1].amount(), 1250.0);
    expectPrinting();
    backend.dialogs.expectMsgBox("Did the deposit print OK?", kb::ui::mb::AnswerYes);
    drv.click(w, "done");
    const auto l = ledgerOf(10);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].status(), "Y");
    // The entry added for the payment carries the full 1,250.00, and the invoice's balance of 1250
    // falls to zero.
    EXPECT_EQ(l[1].amount(), kb::Currency::fromCents(125000));
    EXPECT_EQ(l[1].balance(), kb::Currency());
}

// A payment's amount, and what the invoices it pays are due, are held in
// 32-bit cents (at most 21,474,836.47 either way): a cheque beyond that is
// refused with a message naming what does not fit, and nothing is printed
// or posted; the largest that fits is posted as typed. Each case runs in a
// program of its own, so every case reaches the check it is there for even
// when another fails.
struct BeyondPayment {
    // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    // Says in words what the case tries; it appears in the trace and wherever the case is printed.
    const char* why;
    // The text typed into the Amount field, with digit grouping, so reading it is tested as well.
    const char* amount;
    double invoice;  // invoice 1001, all of it due
    double charge;   // an open interest charge on it (0: none)
    // The start of the message that must appear. Some cases give the whole text and others leave
    // off the end.
    const char* told;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const BeyondPayment& c, std::ostream* os) { *os << c.why; }

// WithParamInterface adds only the parameter, because WindowsTest already brings in the
// ::testing::Test base that TestWithParam would add a second time.
class ChequeBeyondPaymentTest : public WindowsTest, public ::testing::WithParamInterface<BeyondPayment> {};

// Enters one payment against invoice 1001, presses Done and expects a refusal. It then checks each
// place the payment could have left a trace: print jobs, the warning window, the posting record
// and the ledger's bytes.
TEST_P(ChequeBeyondPaymentTest, AChequeBeyondWhatAPaymentHoldsIsRefusedAndNothingPosted) {
    const BeyondPayment& c = GetParam();
    SCOPED_TRACE(c.why);
    const std::int32_t number = 10;
    appendCustomer(customer(number, "Beta"));
    std::vector<kb::nbillRec> ledger = {
        makeEntry({testNow() - 90 * kDay, 1001, c.invoice, c.invoice, "N", "", "", c.invoice})};
    // Added only for the case that needs it. The charge names invoice 1001 in its description, so
    // it counts for the payment although only the invoice is clicked.
    if (c.charge > 0)
        ledger.push_back(makeEntry({testNow() - kDay, 1002, c.charge, c.charge, "N", "INTEREST",
                                    "Interest on invoice 1001", c.invoice + c.charge}));
    writeLedger(number, ledger);
    // Read back from disk before anything is entered, so the later comparison is between two
    // readings of the file.
    const auto before = ledgerOf(number);
    kb::checkDep& w = startDeposit();
    enterCheque(w, c.amount, std::to_string(number), {1});
    backend.dialogs.expectMsgBox(c.told);
    drv.click(w, "done");
    // This must hold before the next line runs, since back() on an empty list is undefined.
    ASSERT_EQ(backend.dialogs.pending(), 0u);
    // A find result of 0 means that the message starts with the expected text.
    EXPECT_EQ(backend.dialogs.messages().back().find(c.told), 0u) << backend.dialogs.messages().back();
    EXPECT_TRUE(backend.printJobs.empty()) << "no deposit list printed";
    EXPECT_EQ(app.findWindow<kb::checkProblem>(), nullptr);
    // lateInvoices(1, 1) is the first record that posting works from. Its amount and its first
    // paid invoice must still be zero, so nothing was prepared for a later post.
    EXPECT_EQ(app.lateInvoices(1, 1).amountCents(), 0);
    EXPECT_EQ(app.lateInvoices(1, 1).paid(1), 0);
    const auto after = ledgerOf(number);
    // The sizes must agree before the loop uses one index for both ledgers.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(std::memcmp(after[i].data(), before[i].data(), kb::nbillRec::kSize), 0) << i;
    ASSERT_NE(app.findWindow<kb::checkDep>(), nullptr) << "the payment stays to be corrected";
    // The refusal left the window open, so the test closes it the way a user would, by confirming
    // the cancel.
    backend.dialogs.expectMsgBox("Are you sure you want to cancel", kb::ui::mb::AnswerYes);
    drv.click(w, "cancel");
    // Goes through all the messages of the test, so that a handler which ended on an error cannot
    // pass for a refusal.
    for (const std::string& m : backend.dialogs.messages())
        EXPECT_EQ(m.find("stopped on an error"), std::string::npos) << m;
}

// The limit is 2^31 - 1 = 2147483647 cents, so 21,474,836.48 is the first amount too large and
// -21,474,836.49 the first too small. The last two cases type 100.00, which fits, so there the
// refusal must come from the invoices' total or from the interest charge.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChequeBeyondPaymentTest,
    ::testing::Values(
        BeyondPayment{"FiftyMillion", "fifty million on an invoice of fifty million", "50,000,000.00", 50e6, 0,
                      "The Amount, 50000000.00, does not fit a payment, which holds -21474836.48 to 21474836.47."},
        BeyondPayment{"OneCentBeyond", "one cent beyond", "21,474,836.48", 21474836.48, 0,
                      "The Amount, 21474836.48, does not fit a payment"},
        // The invoice fits: only the amount's own check can refuse it.
        BeyondPayment{"OneCentBeyondBelowZero", "one cent beyond, below zero", "-21,474,836.49", 100, 0,
                      "The Amount, -21474836.49, does not fit a payment"},
        BeyondPayment{"InvoicesBeyond", "a cheque that fits on invoices that do not", "100.00", 50e6, 0,
                      "The total due on the invoices of this payment, 50000000.00, does not fit a payment"},
        BeyondPayment{"InterestChargeBeyond", "an interest charge that does not fit", "100.00", 100, 30e6,
                      "Interest charge 1002 on invoice 1001, 30000000.00, does not fit a payment"}),
    [](const ::testing::TestParamInfo<BeyondPayment>& info) { return std::string(info.param.name); });

// The largest cheque the field holds pays an invoice of as much, posted as
// typed.
TEST_F(WindowsTest, TheLargestChequeAPaymentHoldsIsPostedAsTyped) {
    const std::int32_t number = 15;
    appendCustomer(customer(number, "Beta"));
    // 21474836.47 is 2147483647 cents, the largest signed 32-bit value. Amount, due and balance
    // are all set to it, so the cheque settles the invoice exactly.
    writeLedger(number, {makeEntry({testNow() - kDay, 1001, 21474836.47, 21474836.47, "N", "", "", 21474836.47})});
    kb::checkDep& w = startDeposit();
    enterCheque(w, "21,474,836.47", std::to_string(number), {1});
    expectPrinting();
    backend.dialogs.expectMsgBox("Did the deposit print OK?", kb::ui::mb::AnswerYes);
    drv.click(w, "done");
    EXPECT_EQ(app.findWindow<kb::checkDep>(), nullptr);
    // Compared as typed: the last cent must survive the way from text to payment.
    EXPECT_EQ(app.depositPayments[1].amount(), 21474836.47);
    const auto l = ledgerOf(number);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].status(), "Y");
    // The invoice is closed with nothing due, which shows that the largest value was also
    // subtracted whole.
    EXPECT_EQ(l[0].dueAmount(), kb::Currency());
    EXPECT_EQ(l[1].amount(), kb::Currency::fromCents(2147483647));
    EXPECT_EQ(l[1].balance(), kb::Currency());
}

// The payment warning's difference is the cheque less what is due, which
// may lie beyond 32-bit cents though each of them fits.
TEST_F(WindowsTest, ThePaymentWarningsDifferenceIsNeverWrapped) {
    appendCustomer(customer(10, "Beta"));
    writeLedger(10, {makeEntry({testNow() - kDay, 300, 1e6, 1e6, "N", "", "", 1e6})});
    kb::checkDep& w = startDeposit();
    // A negative cheque makes the difference larger than either of its parts: each of them fits in
    // 32-bit cents, but the result does not.
    enterCheque(w, "-21,000,000.00", "10", {1});
    drv.click(w, "myNextBtn");
    kb::checkProblem* p = app.findWindow<kb::checkProblem>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->payment->text(), "-21000000.00");
    EXPECT_EQ(p->invTot->text(), "1000000.00");
    // -21,000,000 - 1,000,000 = -22,000,000, or -2200000000 cents, which is below the 32-bit
    // minimum of -2147483648. Held in 32 bits it would wrap round to 20949672.96.
    EXPECT_EQ(p->difference->text(), "-22000000.00");
    drv.click(*p, "cancel");
}

// Post Payments lists the customers from their records, the Bill To texts
// whole (the customer index holds them cut to its widths).
TEST_F(WindowsTest, PostPaymentsListsTheBillToTextsWhole) {
    // Name, city and contact are all long texts, so a list filled from cut copies would fail the
    // comparisons below.
    kb::ncompanyRec c = customer(12, "Northern Lights Commercial Printing Co-op");
    c.set_city(0, "Saint-Jean-sur-Richelieu Ouest");
    c.set_contact(0, "Marie-Claude Bouchard-Tremblay");
    // Index 0 is the Bill To side and index 1 the shipping side. Giving them different names shows
    // which of the two the list uses.
    c.set_company(1, "Shipping Name");
    appendCustomer(c);
    // A record with customer number 0 must not be listed, so the count below stays at 1.
    appendCustomer(customer(0, "Empty slot"));
    kb::checkDep& w = startDeposit();
    ASSERT_EQ(w.CustomerListBox1->listCount(), 1);
    EXPECT_EQ(w.CustomerListBox1->cell(0, 0), "Northern Lights Commercial Printing Co-op");
    EXPECT_EQ(w.CustomerListBox1->cell(0, 1), "12");
    EXPECT_EQ(w.CustomerListBox1->cell(0, 2), "Saint-Jean-sur-Richelieu Ouest");
    EXPECT_EQ(w.CustomerListBox1->cell(0, 4), "Marie-Claude Bouchard-Tremblay");
    // The phone number is not set in this test; it is the one the customer() helper gives.
    EXPECT_EQ(w.CustomerListBox1->cell(0, 5), "555-0100");
    drv.clickCell(*w.CustomerListBox1, 0, 0);
    EXPECT_EQ(w.customerNum->text(), "12");
}

// A number typed beyond what its field of the entry can hold is refused
// naming the field; the ledger on disk is left as it was. One that fits, up
// to the whole units money holds, is saved as typed.
TEST_F(LedgerWindowTest, ANumberBeyondItsFieldIsRefusedNamingItAndNothingIsSaved) {
    // Money is a 64-bit count of ten-thousandths. Its maximum, 9223372036854775807, is
    // 922337203685477.5807 units, so 922337203685477 is the largest whole number that fits.
    const std::string money = " must be a number from -922337203685477 to 922337203685477.";
    // The invoice, job and quantity fields hold signed 32-bit whole numbers, hence these limits.
    const std::string whole = " must be a number from -2147483648 to 2147483647.";
    const struct {
        const char* field;
        int index;
        const char* typed;
        std::string told;
    } cases[] = {
        {"amount", -1, "9999999999999999999", "Total Amount" + money},
        {"amount", -1, "922337203685478", "Total Amount" + money},
        {"tax1", -1, "-9999999999999999999", "Tax 1" + money},
        {"tax2", -1, "1e400", "Tax 2" + money},
        {"paid", -1, "9999999999999999999", "Amount paid on this invoice" + money},
        {"stillOwing", -1, "-1e19", "Due on this invoice" + money},
        {"invoiceNum", -1, "3000000000", "Invoice #" + whole},
        {"jobNum", 0, "9999999999999999999", "Job # of line 1" + whole},
        {"jobQty", 9, "-3000000000", "Qty of line 10" + whole},
    };
    writeLedger(56, {makeEntry({testNow() - 5 * kDay, 560, 100, 100, "N", "", "", 100})});
    const auto before = ledgerOf(56);
    kb::accountRec& w = open(56);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        auto& f = drv.get<kb::ui::TextField>(w, c.field, c.index);
        // Selects the whole text, from 0 to its length, so that the typing replaces it.
        drv.clickText(f, 0, static_cast<int>(f.text().size()));
        drv.type(c.typed);
        backend.dialogs.expectMsgBox(c.told);
        drv.click(w, "saveBtn");
        // The list must not be empty before back() is used on it. The full text is compared next,
        // since a queued message may be just the start of what is shown.
        ASSERT_FALSE(backend.dialogs.shown().empty());
        EXPECT_EQ(backend.dialogs.shown().back().text, c.told);
        const auto after = ledgerOf(56);
        ASSERT_EQ(after.size(), before.size());
        // The ledger has a single entry, so comparing its bytes covers the whole of it.
        EXPECT_EQ(std::memcmp(after[0].data(), before[0].data(), kb::nbillRec::kSize), 0);
        EXPECT_EQ(f.text(), c.typed) << "the window keeps what was typed";
        drv.click(w, "lastBtn");  // shows the stored entry again
    }
    drv.clickText(*w.amount, 0, static_cast<int>(w.amount->text().size()));
    drv.type("922337203685477");
    drv.click(w, "saveBtn");
    // 922337203685477 units times 10000 is 9223372036854770000, just under the 64-bit maximum of
    // 9223372036854775807.
    EXPECT_EQ(ledgerOf(56)[0].amount(), kb::Currency::fromRaw(9223372036854770000));
    drv.click(w, "cancelBtn");
}

// A reprint whose total less its deposit money cannot hold prints nothing and
// says why; a payment before it whose balance has no opposite in money is no
// deposit of it.
TEST_F(LedgerWindowTest, AReprintOfDamagedAmountsPrintsNothingWrong) {
    // The total is the tax alone, 720726645916958857. Taking off a deposit of -8570105956346031906
    // means adding it, which gives 9290832602262990763, more than the 64-bit maximum of
    // 9223372036854775807.
    kb::nbillRec e = makeEntry({testNow() - 3 * kDay, 431, 0, 0, "N"});
    e.set_taxCode(1, 1);
    e.set_taxAmount(1, kb::Currency::fromRaw(720726645916958857));
    e.set_deposit(kb::Currency::fromRaw(-8570105956346031906));
    writeLedger(57, {e});
    kb::accountRec& w = open(57);
    backend.dialogs.expectMsgBox("The deposit of invoice 431 is too large to take off its total. Nothing was printed");
    drv.click(w, "Reprint");
    ASSERT_FALSE(backend.dialogs.shown().empty());
    // rfind with position 0 looks only at the start of the text, so this checks how the message
    // begins.
    EXPECT_EQ(backend.dialogs.shown().back().text.rfind("The deposit of invoice 431", 0), 0u);
    EXPECT_TRUE(backend.printJobs.empty());
    EXPECT_EQ(backend.dialogs.pending(), 0u);
    drv.click(w, "cancelBtn");

    // A negative balance before an invoice normally becomes its deposit with the sign turned. The
    // smallest 64-bit value cannot be turned: its opposite would be 9223372036854775808, one more
    // than the maximum.
    kb::nbillRec payment = makeEntry({testNow() - 4 * kDay, 0, 0, 0, "P", "", "For inv. 1"});
    payment.set_amount(kb::Currency::fromRaw(std::numeric_limits<std::int64_t>::min()));
    payment.set_balance(kb::Currency::fromRaw(std::numeric_limits<std::int64_t>::min()));
    writeLedger(58, {payment, makeEntry({testNow() - 3 * kDay, 432, 25, 25, "N", "", "", 25})});
    kb::accountRec& again = open(58);
    expectPrinting();
    drv.click(again, "Reprint");
    ASSERT_EQ(backend.printJobs.size(), 1u);
    // The invoice still prints, but without a deposit line, because the payment's balance was not
    // taken as one.
    EXPECT_EQ(lastJob().pages.at(0).findText("Deposit"), nullptr);
    EXPECT_EQ(backend.dialogs.pending(), 0u);
    drv.click(again, "cancelBtn");
}

// A reprint refused for amounts too large to add up names what does not
// fit: the deposit when the prices and taxes add up and only the deposit
// taken off their total does not, else the price of the largest job, else
// the taxes.
TEST_F(LedgerWindowTest, AReprintTooLargeToAddUpNamesTheDepositOrThePrice) {
    // Each row overflows in a different sum, and the expected message names the part at fault.
    const struct {
        const char* why;
        std::int64_t price;  // raw, of job 1203 in the customer's history (0: no line)
        // In row one the price and tax add up to 720726645916958857, and only taking off the
        // deposit overflows. In rows two and three 9000000000000000000 + 720726645916958857 is
        // already too large, so the price is named even when the deposit is damaged too. Row four
        // has no job, which leaves the taxes.
        std::int64_t tax1, tax2, deposit;
        const char* told;
    } cases[] = {
        {"a damaged deposit on a job's invoice", 1000000, 720726645915958857, 0, -8570105956346031906,
         "The deposit of invoice 512 is too large to take off its total. Nothing was printed; please check the "
         "invoice's deposit."},
        {"a damaged price", 9000000000000000000, 720726645916958857, 0, 0,
         "The price of job 1203 is too large to add up with its taxes on an invoice. Nothing was printed; please "
         "check that job's price."},
        {"a damaged price and deposit", 9000000000000000000, 720726645916958857, 0, -8570105956346031906,
         "The price of job 1203 is too large to add up with its taxes on an invoice."},
        {"damaged taxes on no job", 0, 9000000000000000000, 720726645916958857, 0,
         "The taxes or the deposit of this invoice are too large to add up. Nothing was printed; please check the "
         "invoice's taxes and deposit."},
    };
    // Each case gets a customer of its own, 59 to 62, so no ledger or job history carries over
    // from the case before.
    std::int32_t number = 59;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A price of 0 stands for an invoice with no job line, so no job is stored and none is
        // named on the entry.
        if (c.price != 0) {
            kb::njobRec job;
            job.set_jobNumber(1203);
            job.set_jobType("O");
            job.set_category(1);
            job.set_description("Flyers");
            job.set_price(1, kb::Currency::fromRaw(c.price));
            std::int32_t asNew = 0;
            // The job is saved under the customer's number because the entry holds only the job's
            // number; the price has to be found in that customer's history.
            ASSERT_TRUE(kb::JobStore::save(job, 1203, false, number, asNew));
        }
        kb::nbillRec e = makeEntry({testNow() - 3 * kDay, 512, 0, 0, "N"});
        if (c.price != 0) e.set_lineJob(0, 1203);
        // Codes 1 and 2 are ones the shop uses, so both taxes count. A code outside the table
        // would be taken as no tax, and the sum would not overflow.
        e.set_taxCode(1, 1);
        e.set_taxAmount(1, kb::Currency::fromRaw(c.tax1));
        e.set_taxCode(2, 2);
        e.set_taxAmount(2, kb::Currency::fromRaw(c.tax2));
        e.set_deposit(kb::Currency::fromRaw(c.deposit));
        writeLedger(number, {e});
        kb::accountRec& w = open(number);
        // Messages pile up over the cases, so the count before the click is kept to show that this
        // case adds exactly one.
        const std::size_t earlier = backend.dialogs.messages().size();
        backend.dialogs.expectMsgBox(c.told);
        drv.click(w, "Reprint");
        ASSERT_EQ(backend.dialogs.messages().size(), earlier + 1);
        EXPECT_EQ(backend.dialogs.messages().back().rfind(c.told, 0), 0u) << backend.dialogs.messages().back();
        EXPECT_TRUE(backend.printJobs.empty());
        drv.click(w, "cancelBtn");
        ++number;
    }
}

// Reprints an entry with one damaged and one good tax code, then tries further codes that carry no
// tax.
TEST_F(LedgerWindowTest, ReprintOfAnEntryWithADamagedTaxCodeCountsItAsNone) {
    // Gives tax code 2 a name, which the reprint must show for the second tax.
    app.mitem(6, 2) = "City tax";
    kb::nbillRec e = makeEntry({testNow() - 3 * kDay, 430, 107.5, 107.5, "N", "", "", 107.5});
    // Tax 1 is 7.50 under code 77, outside the table, and must not be printed. Tax 2 is 2.00 under
    // the good code 2 and must be.
    e.set_taxAmount(1, kb::Currency::fromCents(750));
    e.set_taxCode(1, 77);
    e.set_taxAmount(2, kb::Currency::fromCents(200));
    e.set_taxCode(2, 2);
    writeLedger(53, {e});
    kb::accountRec& w = open(53);
    expectPrinting();
    drv.click(w, "Reprint");
    ASSERT_EQ(backend.printJobs.size(), 1u);
    const auto& page = lastJob().pages.at(0);
    EXPECT_NE(page.findText("Invoice # 430"), nullptr);
    EXPECT_EQ(page.findText("7.50"), nullptr) << "the tax of code 77 counts as none";
    EXPECT_NE(page.findText("City tax"), nullptr);
    EXPECT_NE(page.findText("2.00"), nullptr);
    // One code below zero, one above the table, and 13 and 0, which mean no tax. Each is given to
    // both taxes, so the 2.00 printed before must now be missing.
    for (std::int8_t code : {std::int8_t(-3), std::int8_t(31), std::int8_t(13), std::int8_t(0)}) {
        e.set_taxCode(1, code);
        e.set_taxCode(2, code);
        // The ledger is rewritten while the window stays open. The changed page shows that Reprint
        // reads the stored entry again and does not use what the window first read.
        writeLedger(53, {e});
        expectPrinting();
        drv.click(w, "Reprint");
        EXPECT_EQ(lastJob().pages.at(0).findText("2.00"), nullptr) << int(code);
    }
    EXPECT_TRUE(w.isOpen());
    drv.click(w, "cancelBtn");
}

// A damaged amount whose running balance money cannot hold: the ledger
// window's save and the statement's sort refuse, naming the entry, and leave
// the ledger as it was.
TEST_F(LedgerWindowTest, ABalanceTooLargeToHoldIsRefusedNamingTheEntry) {
    const kb::StatementPeriod p = kb::statementPeriod(kb::Date::fromSeconds(testNow()), false);
    // Ten below the largest value. On top of the 100.00 before it, which is 1000000 raw, the
    // running balance would pass the maximum by 999990.
    kb::nbillRec damaged = makeEntry({p.end - 5 * kDay, 451, 0, 0, "N", "", "", 0});
    damaged.set_amount(kb::Currency::fromRaw(std::numeric_limits<std::int64_t>::max() - 10));
    writeLedger(55, {makeEntry({p.end - 9 * kDay, 450, 100, 100, "N", "", "", 100}), damaged});
    const auto before = ledgerOf(55);
    kb::accountRec& w = open(55);
    drv.click(w, "firstBtn");
    // The change is made to entry 1, whose own balance is fine. The save is still refused, because
    // it has to work out the balance of entry 2 as well.
    typeInto(*w.purchNum, "PO-9");
    backend.dialogs.expectMsgBox("Entry 2 (invoice 451) of customer 55's ledger holds an amount too large");
    drv.click(w, "saveBtn");
    EXPECT_EQ(ledgerOf(55)[0].poNumber(), "");
    drv.click(w, "cancelBtn");

    // The statement is called directly, so the test opens the printer itself: the queued print
    // dialog is accepted and gives the drawing surface the statement gets.
    backend.dialogs.expectPrint(true);
    auto g = kb::ui::OpenPrinterDialog(nullptr);
    std::int32_t printed = 0;
    backend.dialogs.expectMsgBox("Entry 2 (invoice 451) of customer 55's ledger holds an amount too large");
    // Same refusal by the other route: the statement reports NotDrawn and shows the same message,
    // since its sort also needs the balances.
    EXPECT_EQ(kb::oneCustStatement(app, *g, kb::ReportFonts::of(app), customer(55, "Damaged"), {},
                                   kb::Date::fromSeconds(testNow()), printed, {}, 612),
              kb::StatementOutcome::NotDrawn);
    g->finish();
    const auto after = ledgerOf(55);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(std::memcmp(after[i].data(), before[i].data(), kb::nbillRec::kSize), 0) << i;
    EXPECT_EQ(backend.dialogs.pending(), 0u);
}

// The date order a statement run puts a ledger in is refused when a balance
// in it could not be held, and never written: the message names the entry
// where it stands in the ledger, as the ledger window shows it, with its
// invoice number, not its place in the refused order.
TEST_F(LedgerWindowTest, AStatementRunRefusingTheDateOrderNamesTheEntryAsTheLedgerWindowShowsIt) {
    // The clock is put at 15 January 2025, so the December 2024 entries fall in the last month,
    // the period the statements window starts with.
    backend.virtualClock().setSecondsSince1904(static_cast<double>(kb::Date::fromParts(2025, 1, 15, 12, 0, 0).totalSeconds()));
    // All times are 9:00, so the order of the entries depends on the day alone.
    auto day = [](int y, int m, int d) { return kb::Date::fromParts(y, m, d, 9, 0, 0).totalSeconds(); };
    kb::ncompanyRec c = customer(77, "Big Spender");
    c.set_statements(true);
    appendCustomer(c);
    // The stored order is 1001, 1002, 1003, but by date it is 1002, 1003, 1001. In date order the
    // balance reaches 600e12, then 600e12 + 1, then about 1200e12, beyond the 922e12 or so that
    // money holds. Invoice 1001 overflows in third place, yet it is entry 1 of the ledger.
    writeLedger(77, {makeEntry({day(2024, 12, 20), 1001, 600e12, 600e12, "N"}),
                     makeEntry({day(2024, 12, 10), 1002, 600e12, 600e12, "N"}),
                     makeEntry({day(2024, 12, 11), 1003, 1, 1, "N"})});
    const auto before = ledgerOf(77);
    kb::statements& s = kb::statementsInstance();
    drv.click(*s.stateCust);
    expectPrinting();
    backend.dialogs.expectMsgBox("Entry 1 (invoice 1001) of customer 77's ledger holds an amount too large");
    drv.click(s, "OK");
    EXPECT_EQ(backend.dialogs.pending(), 0u);
    // An event that stops on a dialog not expected says so in a message of
    // its own: the one message must be the one expected.
    const std::vector<std::string> told = backend.dialogs.messages();
    // Exactly one message, so the dialog expected was the only one and no error report followed
    // it.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("Entry 1 (invoice 1001) of customer 77's ledger"), std::string::npos) << told[0];
    // The refused order must not have been written: the entries are still in their first order,
    // byte for byte.
    const auto after = ledgerOf(77);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(std::memcmp(after[i].data(), before[i].data(), kb::nbillRec::kSize), 0) << i;

    kb::accountRec& w = open(77);
    // The window agrees with the message: entry 1 is invoice 1001.
    drv.click(w, "firstBtn");
    EXPECT_EQ(w.entry->text(), "1");
    EXPECT_EQ(w.invoiceNum->text(), "1001");
    drv.click(w, "cancelBtn");
}

// Keeps a ledger window open with an unsaved change while a statement sorts the ledger and a
// cheque is posted to it. The save must then find the shown entry by what it is and not by where
// it stood.
TEST_F(LedgerWindowTest, AnOpenLedgerHoldsUpNothingAndASaveKeepsWhatOthersWrote) {
    const kb::StatementPeriod p = kb::statementPeriod(kb::Date::fromSeconds(testNow()), false);
    // Stored out of date order on purpose: invoice 900 is 50 days older but comes second, so the
    // statement's sort has to move it.
    writeLedger(60, {makeEntry({p.end - 10 * kDay, 901, 50, 50, "N", "", "", 50}),
                     makeEntry({p.end - 60 * kDay, 900, 100, 100, "N", "", "", 150})});
    kb::accountRec& w = open(60);
    // The window opens on the last entry, which is invoice 900 for now.
    EXPECT_EQ(w.invoiceNum->text(), "900");
    typeInto(*w.purchNum, "PO-NEW");

    // A statement of the same customer: its sort puts invoice 900 first.
    kb::ncompanyRec c = customer(60, "Ledger Customer");
    backend.dialogs.expectPrint(true);
    auto g = kb::ui::OpenPrinterDialog(nullptr);
    std::int32_t printed = 0;
    ASSERT_EQ(kb::oneCustStatement(app, *g, kb::ReportFonts::of(app), c, {}, kb::Date::fromSeconds(testNow()), printed,
                                   {}, 612),
              kb::StatementOutcome::Drawn);
    g->finish();
    // The sort was written to disk, so the entry the window shows as number 2 is now number 1.
    EXPECT_EQ(ledgerOf(60)[0].invoiceNumber(), 900);

    // A cheque paying invoice 900 in full, posted meanwhile.
    kb::lateinvRec& h = app.lateInvoices(1, 1);
    // Fills by hand the record that Post Payments would fill: customer, check number, 10000 cents
    // and the invoice paid. postCheque works from this record.
    h.set_customer(60);
    h.set_company("Ledger Customer");
    h.set_checkNumber("77");
    h.set_amountCents(10000);
    h.set_invoiceNo(900);
    ASSERT_TRUE(kb::postCheque(app, 1, {10000, false, false}, static_cast<std::uint32_t>(testNow())));
    EXPECT_EQ(ledgerOf(60)[0].status(), "Y");
    EXPECT_EQ(backend.dialogs.shown().size(), 1u) << "only the print dialog: nothing waited for the ledger";

    drv.click(w, "saveBtn");
    const auto l = ledgerOf(60);
    // The two invoices and the payment entry that was posted while the window was open.
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].invoiceNumber(), 900);
    EXPECT_EQ(l[0].poNumber(), "PO-NEW") << "the change goes to the entry shown, where the sort moved it";
    // The window still held the entry as unpaid. The save writes over just the field the user
    // changed, so the status and the amount due set by the payment survive.
    EXPECT_EQ(l[0].status(), "Y") << "the payment's status stays";
    EXPECT_EQ(l[0].dueAmount(), kb::Currency()) << "so does what it left due";
    EXPECT_EQ(l[1].poNumber(), "");
    EXPECT_TRUE(runningBalancesHold(l));
    // After the save the window has taken in the ledger as it is now: three entries, with the
    // shown one at place 1 instead of 2.
    EXPECT_EQ(w.entryCount(), 3);
    EXPECT_EQ(w.entry->text(), "1");
    EXPECT_TRUE(w.pdBtn->value()) << "the window shows the entry as saved";
    drv.click(w, "cancelBtn");
}

// A save that does not go through leaves the window's ledger as it was read:
// stepping away and back shows the stored entries, not the refused change,
// and the next save starts from the ledger on disk. Done, which hands the
// window's ledger to the posting, takes it back.
TEST_F(LedgerWindowTest, ASaveThatDoesNotGoThroughLeavesTheShownLedgerAsRead) {
    // One way for a save to fail, and the button used: Save keeps the window open after a success,
    // Done closes it.
    struct Case {
        const char* why;
        const char* button;
        const char* told;
        bool damaged;  // the second entry's amount is too large for any balance
    };
    const Case cases[] = {{"the posting record cannot be placed", "saveBtn", "Nothing was saved", false},
                          {"the posting record cannot be placed, Done", "doneBtn", "Nothing was saved", false},
                          {"a balance too large to hold", "saveBtn", "holds an amount too large", true},
                          {"a balance too large to hold, Done", "doneBtn", "holds an amount too large", true}};
    // A new customer for each case, so each starts from a fresh ledger of two entries.
    std::int32_t number = 70;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        kb::nbillRec second = makeEntry({testNow() - 4 * kDay, 0, 40, 0, "P", "", "", 60});
        // A payment is taken off the balance, so an amount just above the 64-bit minimum adds
        // almost the whole range to it, and the result is too large to hold.
        if (c.damaged) second.set_amount(kb::Currency::fromRaw(std::numeric_limits<std::int64_t>::min() + 10));
        writeLedger(number, {makeEntry({testNow() - 5 * kDay, 700, 100, 100, "N", "", "", 100}), second});
        const auto before = ledgerOf(number);
        kb::accountRec& w = open(number);
        drv.click(w, "firstBtn");
        w.amount->setText("120.00");
        w.purchNum->setText("PO-REFUSED");
        if (!c.damaged) {
            // A file where the folder of posting records belongs: reported
            // when the save takes its locks, and the record cannot be written.
            std::filesystem::remove_all(kb::postingFolder());
            // The stream is a temporary and closes at the end of this statement, so the file is in
            // place before the click.
            std::ofstream(kb::postingFolder()) << "in the way";
            backend.dialogs.expectMsgBox("were not used");
        }
        // When the folder is blocked this is the second message queued, after the one about the
        // records that were not used.
        backend.dialogs.expectMsgBox(c.told);
        drv.click(w, c.button);
        // Taken away again so that the second try further down can write its posting record.
        if (!c.damaged) std::filesystem::remove(kb::postingFolder());
        const auto after = ledgerOf(number);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(std::memcmp(after[i].data(), before[i].data(), kb::nbillRec::kSize), 0) << i;
        // Compares addresses: it must be the same window, still open, even when Done was pressed.
        ASSERT_EQ(app.findWindow<kb::accountRec>(), &w) << "the window stays with the user's entries";
        EXPECT_EQ(w.amount->text(), "120.00");
        EXPECT_EQ(w.entryCount(), 2);
        drv.click(w, "nextBtn");
        // The stored balance of the payment. Had the refused 120.00 stayed in the window's ledger,
        // this would show 80.00.
        EXPECT_EQ(w.balance->text(), "60.00");
        drv.click(w, "prevBtn");
        EXPECT_EQ(w.amount->text(), "100.00");
        EXPECT_EQ(w.purchNum->text(), "");
        EXPECT_EQ(w.balance->text(), "100.00");
        // Only the blocked folder can be put right here. The damaged ledger would be refused
        // again, so those cases end with the cancel.
        if (!c.damaged) {
            w.amount->setText("130.00");
            drv.click(w, c.button);
            const auto l = ledgerOf(number);
            EXPECT_EQ(l[0].amount(), kb::Currency::fromCents(13000));
            EXPECT_EQ(l[0].poNumber(), "") << "the refused change is not saved later";
            // 130 less the payment of 40 is 90.
            EXPECT_EQ(l[1].balance(), kb::Currency::fromCents(9000));
            EXPECT_TRUE(runningBalancesHold(l));
        }
        // After a successful Done the window is already closed, so there is nothing left to
        // cancel.
        if (app.findWindow<kb::accountRec>()) drv.click(w, "cancelBtn");
        ++number;
    }
    EXPECT_EQ(backend.dialogs.pending(), 0u);
}

// An entry another workstation changed after the window showed it is not
// overwritten: the user is told, the window shows the ledger as it now is,
// and a save from there goes through.
TEST_F(LedgerWindowTest, AnEntryChangedElsewhereIsNotOverwritten) {
    const kb::nbillRec first = makeEntry({testNow() - 5 * kDay, 710, 100, 100, "N", "", "", 100});
    writeLedger(72, {first, makeEntry({testNow() - 4 * kDay, 711, 50, 50, "N", "", "", 150})});
    kb::accountRec& w = open(72);
    drv.click(w, "firstBtn");
    w.purchNum->setText("PO-MINE");
    // Plays the other workstation: the same entry with its amount raised to 110, and the balances
    // after it raised to match, written while the window is open.
    kb::nbillRec theirs = first;
    theirs.set_amount(kb::Currency::fromCents(11000));
    theirs.set_balance(kb::Currency::fromCents(11000));
    writeLedger(72, {theirs, makeEntry({testNow() - 4 * kDay, 711, 50, 50, "N", "", "", 160})});
    backend.dialogs.expectMsgBox("Entry 1 was changed on another workstation since it was shown here");
    drv.click(w, "saveBtn");
    // The refused save wrote nothing, so their entry has no purchase order number.
    EXPECT_EQ(ledgerOf(72)[0].poNumber(), "");
    EXPECT_EQ(w.amount->text(), "110.00") << "shown again as it is now";
    // Typed again because showing the entry afresh replaced the earlier text. This save starts
    // from the current entry and so goes through.
    w.purchNum->setText("PO-MINE");
    drv.click(w, "saveBtn");
    const auto l = ledgerOf(72);
    EXPECT_EQ(l[0].poNumber(), "PO-MINE");
    EXPECT_EQ(l[0].amount(), kb::Currency::fromCents(11000));
    EXPECT_TRUE(runningBalancesHold(l));
    drv.click(w, "cancelBtn");
}

// Post Payments' "View Acct." opens the ledger window; the cheque is posted
// with the window still open.
TEST_F(WindowsTest, APaymentPostsWhileItsLedgerIsShown) {
    appendCustomer(customer(10, "Beta"));
    writeLedger(10, {makeEntry({testNow() - kDay, 300, 100, 100, "N", "", "", 100})});
    kb::checkDep& w = startDeposit();
    enterCheque(w, "100", "10", {1});
    // Opens the ledger window over a cheque that is filled in but not yet posted.
    drv.click(w, "vAcctBtn");
    ASSERT_NE(app.findWindow<kb::accountRec>(), nullptr);
    expectPrinting();
    backend.dialogs.expectMsgBox("Did the deposit print OK?", kb::ui::mb::AnswerYes);
    drv.click(w, "done");
    EXPECT_EQ(app.findWindow<kb::checkDep>(), nullptr);
    const auto l = ledgerOf(10);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].status(), "Y");
    EXPECT_TRUE(runningBalancesHold(l));
    // Closing Post Payments leaves the ledger window open, and the posting did not wait for it.
    ASSERT_NE(app.findWindow<kb::accountRec>(), nullptr);
    EXPECT_FALSE(app.findWindow<kb::accountRec>()->hasCloseBox());
    drv.click(*app.findWindow<kb::accountRec>(), "cancelBtn");
}

// Checks how the choices depend on each other, then follows a statement for one chosen customer
// through to the e-mail.
TEST_F(WindowsTest, StatementsWindowChoices) {
    kb::statements& w = kb::statementsInstance();
    EXPECT_EQ(w.title(), "make Statements");
    EXPECT_TRUE(w.lastMonth->value());
    EXPECT_TRUE(w.specifiedCust->value());
    EXPECT_TRUE(w.No->value());
    drv.click(*w.yes);
    // New interest cannot be charged on this month: choosing it moves the choice back to No and
    // disables Yes.
    drv.click(*w.thisMonth);
    EXPECT_TRUE(w.No->value());
    EXPECT_FALSE(w.yes->enabled());
    drv.click(*w.lastMonth);
    EXPECT_TRUE(w.yes->enabled());
    // Going back to last month makes Yes available again but does not bring back the earlier
    // choice, so interest is charged only if it is picked anew.
    EXPECT_TRUE(w.No->value());
    drv.click(*w.unpaid);
    drv.click(w, "OK");
    // With "Specified customer" chosen, OK prints nothing yet. It leaves "STMT" pending and opens
    // the finder to ask for the customer.
    EXPECT_EQ(app.pendingAction, "STMT");
    EXPECT_NE(app.findWindow<kb::findCustomer>(), nullptr);
    EXPECT_TRUE(w.OnlyUnPaid);
    EXPECT_FALSE(w.isInterest);

    // The finder's pick e-mails that customer's statement.
    const std::int64_t lastMonthDay = testNow() - 30 * kDay;
    kb::ncompanyRec c = customer(125, "Mailed");
    c.set_email(0, "buyer@example.com");
    appendCustomer(c);
    writeLedger(125, {makeEntry({lastMonthDay, 900, 80, 80, "N", "", "", 80})});
    // Takes the place of the pick in the finder, as the ledger tests do: the customer goes into
    // app.custdata and the pending action is run below.
    app.custdata = c;
    expectPrinting();
    kb::runPendingAction();
    EXPECT_EQ(w.title(), "s125");
    EXPECT_EQ(app.awaitedDocNumber, 125);
    EXPECT_EQ(app.mailSubject, "Statement of account");
    EXPECT_EQ(app.mailAddress, "buyer@example.com");
    ASSERT_EQ(backend.printJobs.size(), 1u);
    EXPECT_NE(textOp(backend.printJobs[0].pages.at(0), "Customer # 125"), nullptr);
}

// Of four customers with an open invoice, one is not marked for statements and one is marked but
// is not a customer. The run must pass over both.
TEST_F(WindowsTest, StatementsForEveryStatementCustomer) {
    const std::int64_t day = testNow() - 30 * kDay;
    kb::ncompanyRec a = customer(1, "Gets one");
    a.set_statements(true);
    kb::ncompanyRec b = customer(2, "Not marked");
    kb::ncompanyRec p = customer(3, "Prospect");
    p.set_statements(true);
    p.set_isCustomer(0);
    kb::ncompanyRec d = customer(4, "Also gets one");
    d.set_statements(true);
    for (const auto& c : {a, b, p, d}) {
        appendCustomer(c);
        writeLedger(c.number(), {makeEntry({day, 900 + c.number(), 80, 80, "N", "", "", 80})});
    }
    // A number none of the four has, so the last check can tell whether the run put one of them in
    // its place.
    app.custdata.set_number(77);
    kb::statements& w = kb::statementsInstance();
    drv.click(*w.stateCust);
    expectPrinting();
    drv.click(w, "OK");
    ASSERT_EQ(backend.printJobs.size(), 1u);
    const auto& job = backend.printJobs[0];
    // One print job for the whole run, with one page for each of the two customers who qualify, in
    // number order.
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_NE(textOp(job.pages[0], "Customer # 1"), nullptr);
    EXPECT_NE(textOp(job.pages[1], "Customer # 4"), nullptr);
    EXPECT_EQ(app.custdata.number(), 77) << "the current customer is left alone";
}

} // namespace
} // namespace kbtest

namespace kbtest {
namespace {

// Compares the controls of three windows with fixed tables of name, kind and caption, and for Post
// Payments also their places and sizes.
TEST_F(WindowsTest, ControlInventoriesOfThePaymentAndStatementWindows) {
    kb::checkDep& w = startDeposit();
    expectInventory(w, {{"StaticText8", K::Label, "Entry #", 20, 15, 46, 20},
                        {"entryNum", K::Label, std::nullopt, 74, 15, 38, 22},
                        {"StaticText1", K::Label, "Amount", 137, 16, 50, 20},
                        {"amount", K::TextField, std::nullopt, 192, 15, 70, 22},
                        {"StaticText2", K::Label, "Cust. #", 306, 16, 49, 20},
                        {"customerNum", K::TextField, std::nullopt, 367, 15, 70, 22},
                        {"StaticText3", K::Label, "Method/Chk #", 480, 16, 89, 20},
                        {"checkNum", K::ComboBox, std::nullopt, 573, 15, 137, 22},
                        {"StaticText4", K::Label, "Search for customer", 125, 50, 131, 20},
                        {"search", K::TextField, std::nullopt, 260, 48, 265, 22},
                        {"vAcctBtn", K::BevelButton, "View Acct.", 623, 49, 87, 22},
                        {"CustomerListBox1", K::ListBox, std::nullopt, 37, 79, 673, 161},
                        {"outstand", K::ListBox, std::nullopt, 143, 252, 567, 123},
                        {"StaticText9", K::Label, "Outstanding Invoices", 45, 284, 83, 38},
                        {"StaticText11", K::Label, "click invoice to add to list below", 45, 320, 86, 39},
                        {"paying", K::ListBox, std::nullopt, 143, 387, 567, 123},
                        {"StaticText10", K::Label, "Pay with this check", 45, 420, 83, 32},
                        {"StaticText12", K::Label, "click invoice to remove", 45, 457, 86, 39},
                        {"StaticText7", K::Label, "Use invoice #1 for a payment that is a \"deposit on order\"", 159,
                         515, 533, 16},
                        {"cancel", K::BevelButton, "Cancel", 338, 546, 80, 22},
                        {"myNextBtn", K::BevelButton, "Next", 487, 546, 80, 22},
                        {"done", K::BevelButton, "Done", 630, 546, 80, 22},
                        {"Rectangle1", K::Rectangle, std::nullopt, 0, 583, 730, 5},
                        {"Rectangle2", K::Rectangle, std::nullopt, 725, 0, 5, 585}});
    // The box where the check number is typed also offers five ready choices for the method of
    // payment.
    EXPECT_EQ(w.checkNum->listCount(), 5);
    EXPECT_EQ(w.checkNum->list(1), "Mastercard");

    kb::statements& s = kb::statementsInstance();
    EXPECT_EQ(s.width(), 570);
    EXPECT_EQ(s.height(), 277);
    // Most rows here give no position or size. The two buttons state only their size, with -1 in
    // place of left and top.
    expectInventory(s, {{"StaticText3", K::Label, "Print Statements For"},
                        {"StaticText2", K::Label, "Charge Interest"},
                        {"GroupBox3", K::GroupBox, std::nullopt},
                        {"Rectangle5", K::Rectangle, std::nullopt},
                        {"thisMonth", K::RadioButton, "This month"},
                        {"lastMonth", K::RadioButton, "Last month"},
                        {"GroupBox2", K::GroupBox, std::nullopt},
                        {"Rectangle4", K::Rectangle, std::nullopt},
                        {"stateCust", K::RadioButton, "Statement customers"},
                        {"specifiedCust", K::RadioButton, "Specified customer"},
                        {"GroupBox1", K::GroupBox, std::nullopt},
                        {"Rectangle3", K::Rectangle, std::nullopt},
                        {"No", K::RadioButton, "No new interest charges"},
                        {"yes", K::RadioButton, "Yes - add interest"},
                        {"Rectangle1", K::Rectangle, std::nullopt},
                        {"Rectangle2", K::Rectangle, std::nullopt},
                        {"StaticText1", K::Label, "Make sure you have plenty of paper in the printer before proceeding."},
                        {"cancel", K::BevelButton, "Cancel", -1, -1, 80, 22},
                        {"OK", K::BevelButton, "OK", -1, -1, 80, 22},
                        {"unpaid", K::CheckBox, "Print Only Unpaid Invoices"}});

    // Opened without a payment, so its fields have nothing to show and just the controls and fixed
    // captions are compared.
    kb::checkProblem& p = kb::checkProblemInstance();
    EXPECT_EQ(p.title(), "Payment Warning");
    expectInventory(p, {{"message", K::Label, std::nullopt},
                        {"StaticText1", K::Label, "Payment amount"},
                        {"payment", K::TextField, std::nullopt},
                        {"StaticText2", K::Label, "Total of invoices"},
                        {"invTot", K::TextField, std::nullopt},
                        {"StaticText3", K::Label, "Total interest charged"},
                        {"interest", K::TextField, std::nullopt},
                        {"StaticText4", K::Label, "Difference"},
                        {"difference", K::TextField, std::nullopt},
                        {"showInterest", K::RadioButton, "Show unpaid interest on future statements"},
                        {"forgive", K::RadioButton, "Forgive unpaid interest"},
                        {"OK", K::BevelButton, "OK"},
                        {"cancel", K::BevelButton, "Cancel/Re-enter"},
                        {"Rectangle3", K::Rectangle, std::nullopt},
                        {"Rectangle2", K::Rectangle, std::nullopt},
                        {"Rectangle1", K::Rectangle, std::nullopt}});
}

// Opens the ledger window with no customer, so the table shows how it looks before any entry is
// read.
TEST_F(WindowsTest, LedgerWindowInventoryAndKeyboardOrder) {
    kb::accountRec& w = kb::accountRecInstance();
    EXPECT_EQ(w.width(), 695);
    EXPECT_EQ(w.height(), 505);
    std::vector<ControlSpec> table = {{"Rectangle1", K::Rectangle, std::nullopt}, {"Rectangle2", K::Rectangle, std::nullopt}, {"Rectangle3", K::Rectangle, std::nullopt},
                                      {"Rectangle4", K::Rectangle, std::nullopt}, {"Rectangle5", K::Rectangle, std::nullopt}};
    const char* labels[][2] = {{"StaticText1", "Customer"},      {"StaticText2", "Entry#"},
                               {"StaticText3", "Total\rAmount"}, {"StaticText4", "Balance"},
                               {"StaticText5", "Date"},          {"StaticText6", "Tax 1"},
                               {"StaticText7", "Tax 1 Desc."},   {"StaticText8", "Invoice #"},
                               {"StaticText9", "Tax 2"},         {"StaticText10", "Tax 2 Desc."},
                               {"StaticText11", "PO#"},          {"StaticText12", "Amount paid on this invoice"},
                               {"StaticText13", "Due on this invoice"}, {"StaticText14", "Job #"},
                               {"StaticText15", "Qty"},          {"StaticText16", "Description"},
                               {"StaticText17", "%"},            {"StaticText18", "%"}};
    for (auto& l : labels) table.push_back({l[0], K::Label, l[1]});
    // These labels are filled from a customer and an entry, so they must be empty here and not
    // hold sample text.
    for (const char* d : {"company", "phone", "entry", "taxRate1", "taxRate2"}) table.push_back({d, K::Label, ""});
    for (const char* f : {"amount", "date", "tax1", "tax2", "invoiceNum", "purchNum", "paid", "stillOwing", "balance"})
        table.push_back({f, K::TextField, std::nullopt});
    table.push_back({"salesTaxPop1", K::PopupMenu, std::nullopt});
    table.push_back({"salesTaxPop2", K::PopupMenu, std::nullopt});
    table.push_back({"checkBtn", K::RadioButton, "Payment"});
    table.push_back({"pdBtn", K::RadioButton, "Paid"});
    table.push_back({"unpdBtn", K::RadioButton, "Unpaid"});
    // The ten job lines are control arrays, named "jobNum[0]" to "jobNum[9]" and likewise for
    // quantity and description, which makes 30 fields.
    for (int i = 0; i < 10; ++i)
        for (const char* a : {"jobNum", "jobQty", "jobDesc"})
            table.push_back({std::string(a) + "[" + std::to_string(i) + "]", K::TextField, std::nullopt});
    const char* buttons[][2] = {{"lastBtn", "Last >>"}, {"nextBtn", "Next >"},  {"prevBtn", "< Prev."},
                                {"firstBtn", "<< First"}, {"printBtn", "Print Entries"}, {"cancelBtn", "Cancel"},
                                {"saveBtn", "Save"},     {"doneBtn", "Done"},    {"Reprint", "Reprint"}};
    for (auto& b : buttons) table.push_back({b[0], K::BevelButton, b[1]});
    expectInventory(w, table);
    // With no entry shown the status stands at Unpaid, there is nothing to reprint, and the tax
    // menus have no lines yet.
    EXPECT_TRUE(w.unpdBtn->value());
    EXPECT_FALSE(w.Reprint->enabled());
    EXPECT_EQ(w.salesTaxPop1->listCount(), 0);
    // The Tab key goes through the upper fields, then across each job line, and reaches the
    // balance last, which makes 10 + 30 + 1 = 41 stops.
    std::vector<std::string> order = {"amount", "date", "tax1", "salesTaxPop1", "tax2", "salesTaxPop2", "invoiceNum",
                                      "purchNum", "paid", "stillOwing"};
    for (int i = 0; i < 10; ++i)
        for (const char* a : {"jobNum", "jobQty", "jobDesc"}) order.push_back(std::string(a) + "[" + std::to_string(i) + "]");
    order.push_back("balance");
    expectTabOrder(w, order);
    drv.click(w, "cancelBtn");
}

} // namespace
} // namespace kbtest

namespace kbtest {
namespace {

// Forty cheques make a full deposit, so Next on the last one has to do the work of Done.
TEST_F(WindowsTest, TheFortiethChequePrintsTheDepositAtOnce) {
    appendCustomer(customer(10, "Beta"));
    writeLedger(10, {makeEntry({testNow() - kDay, 300, 100, 100, "N", "", "", 100})});
    kb::checkDep& w = startDeposit();
    // Jumps to the last place directly, which spares the test from entering 39 cheques first.
    app.depositCheckIndex = 40;
    enterCheque(w, "100", "10", {1});
    expectPrinting();
    backend.dialogs.expectMsgBox("Did the deposit print OK?", kb::ui::mb::AnswerYes);
    // It is Next that is clicked here, not Done. The queued printing and the Yes are used up by
    // this one click, after which the window closes.
    drv.click(w, "myNextBtn");
    EXPECT_EQ(app.findWindow<kb::checkDep>(), nullptr);
    const auto l = ledgerOf(10);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].status(), "Y");
    // The index stays at 40 and does not move on to a place past the last one.
    EXPECT_EQ(app.depositCheckIndex, 40);
}

} // namespace
} // namespace kbtest
