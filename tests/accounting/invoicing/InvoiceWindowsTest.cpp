// The invoicing road through its windows, headless: the job chooser, the
// invoice window, the printed page, the confirmation and its posting, the
// deposit receipt and the credit memo, with their control inventories.

#include "accounting/invoicing/InvoicingTestSupport.h"

#include "accounting/LedgerInvariant.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include "accounting/receivables/statements.h"
#include "platform/runtime/Date.h"
#include "platform/ui/controls/RadioButton.h"

#include "accounting/invoicing/Cmemo.h"
#include "accounting/invoicing/invoiceJobNum.h"
#include "accounting/invoicing/makeInvoice.h"
#include "accounting/invoicing/printOK.h"
#include "accounting/invoicing/receiptForDeposit.h"
#include "app/MainMenu.h"
#include "app/PendingAction.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextField.h"
#include "records/store/Counters.h"
#include "support/ControlInventory.h"

namespace kbtest {
namespace {

using kb::Currency;
using K = kb::ui::ControlKind;

// Fixture that works the windows as a user does: drv clicks and types, while backend records print
// jobs and mails and answers the dialogs. An answer or an expected message must be queued before
// the click that raises it. The outcome is then read from the windows still open, the counters,
// the job files and the ledger of customer 17.
class InvoiceWindowsTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        app.mitem(6, 1) = "State tax";
        app.mitem(6, 2) = "City tax";
        // Rates are held in thousandths of a percent: 7500 is 7.5 %, and the invoice window shows
        // it as 7.5. Rate 0 belongs to the first tax name, which has index 1 in the menu.
        app.dig.set_salesTax(0, 7500);
        app.dig.set_salesTax(1, 2000);
        kb::ncompanyRec c = invoiceCustomer();
        c.set_tax1Code(1);
        // Code 13 selects no second tax, so the 2 % city rate set above does not enter the sums
        // the tests expect.
        c.set_tax2Code(13);
        // Customer 17 is appended first and so becomes record 0, which the statement test later
        // overwrites by that position.
        appendCustomer(c);
        appendCustomer(invoiceCustomer(18, "Other Buyer"));
    }
    // Opens the job chooser from the main menu. Invoice and delivery ticket share the one window,
    // and the button pressed decides which of the two it serves. The cast brings both buttons to a
    // common type for the conditional.
    kb::invoiceJobNum& chooser(bool ticket = false) {
        kb::MainMenu& m = kb::MainMenuInstance();
        drv.click(ticket ? *static_cast<kb::ui::Control*>(m.DelTktBtn) : *m.invoiceBtn);
        kb::invoiceJobNum* w = kb::ui::Application::current().findWindow<kb::invoiceJobNum>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Finds the row by the job number shown in column 5, since the list is sorted and a job's row
    // does not follow from its place in the file. Gives -1 when the job is not listed.
    int rowOfJob(kb::ui::ListBox& l, std::int32_t n) {
        for (int r = 0; r < l.listCount(); ++r)
            if (l.cell(r, 5) == std::to_string(n)) return r;
        return -1;
    }
    // Goes from the main menu to the invoice window: each job is clicked in the order given, which
    // becomes the order of the invoice's lines, and Continue opens the window. The jobs must
    // already be in the job file, and the chooser stays open behind the invoice.
    kb::makeInvoice& invoiceFor(std::vector<std::int32_t> jobs) {
        kb::invoiceJobNum& w = chooser();
        for (std::int32_t n : jobs) drv.clickCell(*w.jobList, rowOfJob(*w.jobList, n), 3);
        drv.click(*w.done);
        kb::makeInvoice* m = kb::ui::Application::current().findWindow<kb::makeInvoice>();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    // Gives nullptr when no window of that type is open, so the tests use it to prove that a
    // window has closed or did not open as well as to reach it.
    template <class W>
    W* open() { return kb::ui::Application::current().findWindow<W>(); }
};

TEST_F(InvoiceWindowsTest, ChooserListsJobsInProductionAndRefusesAnotherCustomersJob) {
    kb::njobRec other = productionJob(303, 5);
    other.set_customerNumber(18);
    // The file order 302, 303, 301 differs from the number order, so row 0 showing 301 proves that
    // the list is sorted.
    writeJobFile({productionJob(302, 10), other, productionJob(301, 20)});
    kb::invoiceJobNum& w = chooser();
    EXPECT_EQ(w.title(), "Select Jobs for Invoice");
    ASSERT_EQ(w.jobList->listCount(), 3);
    EXPECT_EQ(w.jobList->cell(0, 5), "301") << "in job number order";
    EXPECT_EQ(w.jobList->cell(0, 6), "PO-77");
    EXPECT_EQ(w.jobList->cell(0, 7), "20.00");
    drv.clickCell(*w.jobList, 0, 2);
    drv.clickCell(*w.jobList, 0, 2);
    EXPECT_EQ(w.invJobsList->listCount(), 1) << "a job is chosen once";
    drv.clickCell(*w.jobList, rowOfJob(*w.jobList, 303), 2);
    // A job of another customer can be put in the list; the refusal comes at Continue, and the
    // chosen jobs stay for the user to correct.
    backend.dialogs.expectMsgBox("Job number 303 is not for customer Acme Print Buyers!");
    drv.click(*w.done);
    EXPECT_EQ(open<kb::makeInvoice>(), nullptr);
    // A chosen job that has left production stops Continue: no invoice opens
    // on another job's customer.
    writeJobFile({productionJob(302, 10)});
    drv.click(*w.Remove);  // nothing selected: nothing removed
    // Row 1 is job 303, the other customer's. Taking it out leaves 301 alone, which the rewritten
    // job file no longer holds, so Continue now gets past the customer check and stops at the
    // missing job.
    w.invJobsList->setListIndex(1);
    drv.click(*w.Remove);
    backend.dialogs.expectMsgBox("Quote number 301 could not be found!");
    drv.click(*w.done);
    EXPECT_EQ(open<kb::makeInvoice>(), nullptr);
}

TEST_F(InvoiceWindowsTest, PrintNowDrawsTheNumberAfterTheDialogsAndYesPosts) {
    // The price 12.3456 is billed as 12.35. With the 100.00 of the second job the lines come to
    // 112.35, the tax of 8.42625 rounds to 8.43, and the invoice is 120.78.
    writeJobFile({productionJob(401, 12.3456), productionJob(402, 100, "M")});
    kb::makeInvoice& w = invoiceFor({401, 402});
    EXPECT_EQ(w.taxPop1->text(), "State tax");
    EXPECT_EQ(w.tx1->text(), "7.5");
    EXPECT_EQ(w.taxPop2->text(), "No second tax");
    EXPECT_EQ(w.tx2->text(), "");
    // Page setup cancelled: no number drawn, the chooser stays.
    backend.dialogs.expectPageSetup(false);
    w.deposit->setText("10");
    drv.click(*w.OK);
    // The number is drawn after page setup and print have both been accepted, so a cancelled
    // dialog leaves no gap in the invoice numbers.
    EXPECT_EQ(counterValue("inv#"), 0);
    EXPECT_NE(open<kb::invoiceJobNum>(), nullptr);
    EXPECT_EQ(open<kb::makeInvoice>(), nullptr);

    kb::invoiceJobNum& c = *open<kb::invoiceJobNum>();
    // The chooser has kept the two jobs, so Continue is enough. The invoice window itself was
    // closed by the cancelled dialog and is a new one, which is why the deposit is typed again.
    drv.click(*c.done);
    kb::makeInvoice& again = *open<kb::makeInvoice>();
    again.deposit->setText("10");
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(true);
    drv.click(*again.OK);
    // A new data folder's first invoice is 2: Post Payments keeps 1 for a
    // deposit on an order, which it takes without checking the cheque.
    EXPECT_EQ(counterValue("inv#"), 2);
    ASSERT_FALSE(backend.printJobs.empty());
    const auto& page = backend.printJobs.back().pages.at(0);
    EXPECT_NE(page.findText("12.35"), nullptr);
    EXPECT_NE(page.findText("Invoice # 2"), nullptr);
    EXPECT_NE(page.findText("-10.00"), nullptr) << "the deposit row";
    // 112.35 with 7.5 % on 112.35: 8.43
    EXPECT_NE(page.findText("8.43"), nullptr);
    // The total kept for posting includes the tax but not the deposit. The deposit is taken off in
    // the ledger entry's due amount: 120.78 - 10.00 = 110.78.
    EXPECT_EQ(app.invoiceTotal, Currency::fromCents(11235 + 843));
    kb::printOK* ok = open<kb::printOK>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->StaticText1->text(), "Did the invoice print correctly?");
    // While it waits, no other invoice starts.
    backend.dialogs.expectMsgBox("Did the invoice print correctly?");
    drv.click(*kb::MainMenuInstance().invoiceBtn);
    // Posting waits for this Yes. It writes the ledger entry, moves the jobs from production to
    // the customer's history and closes both the question and the chooser.
    drv.click(*ok->OK);
    EXPECT_EQ(open<kb::printOK>(), nullptr);
    EXPECT_EQ(open<kb::invoiceJobNum>(), nullptr);
    const auto ledger = ledgerOf(17);
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0].invoiceNumber(), 2);
    EXPECT_EQ(ledger[0].amount(), Currency::fromCents(12078));
    // Tax amounts in a ledger entry count from 1, while the rates set in SetUp() count from 0;
    // both mean the state tax here.
    EXPECT_EQ(ledger[0].taxAmount(1), Currency::fromCents(843));
    EXPECT_EQ(ledger[0].deposit(), Currency::fromCents(1000));
    EXPECT_EQ(ledger[0].dueAmount(), Currency::fromCents(11078));
    EXPECT_FALSE(inJobs(401));
    EXPECT_TRUE(inHistory(402, 17));
}

// An invoice printed as a file straight into the e-mail folder, as the print
// dialog's PDF printer saves it when the job is finished, is the file the
// wait hands to the mail program: the wait began before the file was there.
TEST_F(InvoiceWindowsTest, AnInvoicePrintedIntoTheEmailFolderIsMailed) {
    writeJobFile({productionJob(401, 12.3456)});
    kb::makeInvoice& w = invoiceFor({401});
    const std::filesystem::path mailFolder = h.kbdata() / "KBtext" / "Email to Customer";
    std::filesystem::create_directories(mailFolder);
    // The file name carries the number the invoice is about to get, which is 2 for the first one
    // in a new data folder.
    const std::string pdf = (mailFolder / "i2.pdf").string();
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrintToFile(pdf);
    drv.click(*w.OK);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // The mail is sent by the waiting window as time passes, so the virtual clock has to move on
    // before the recorded mails are looked at.
    drv.advance(2000);
    ASSERT_EQ(backend.mails.size(), 1u);
    const std::vector<std::string>& mail = backend.mails[0];
    const auto attach = std::find(mail.begin(), mail.end(), "--attach");
    // Both checks must stop the test: the path is the argument after the option, and reading it
    // when the option is missing or comes last would go past the end of the list.
    ASSERT_NE(attach, mail.end());
    ASSERT_NE(attach + 1, mail.end());
    EXPECT_EQ(*(attach + 1), pdf);
    EXPECT_NE(std::find(mail.begin(), mail.end(), "Invoice 2"), mail.end());
    EXPECT_NE(open<kb::printOK>(), nullptr) << "the print is still to be confirmed";
}

// A job whose stored price is damaged, at a large tax rate: the invoice's
// sums cannot be held. The print stops with a message naming the job, before
// any dialog and before a number is drawn; nothing is posted.
TEST_F(InvoiceWindowsTest, AnInvoiceTooLargeToAddUpIsRefusedNamingTheJob) {
    kb::njobRec damaged = productionJob(461, 1);
    // A third of the largest raw value still fits as a price. The 400 % tax typed below is four
    // times that, or four thirds of the largest value, so it is the tax that cannot be held.
    damaged.set_price(1, Currency::fromRaw(std::numeric_limits<std::int64_t>::max() / 3));
    writeJobFile({damaged, productionJob(462, 20)});
    // The damaged job is chosen second, so the message must find the line at fault and cannot
    // simply name the first one.
    kb::makeInvoice& w = invoiceFor({462, 461});
    w.tx1->setText("400");
    backend.dialogs.expectMsgBox("The price of job 461 is too large");
    drv.click(*w.OK);
    // The message was the one dialog queued. With page setup and print not announced here, an
    // empty queue together with no print job shows that the refusal came first.
    EXPECT_EQ(backend.dialogs.pending(), 0u);
    EXPECT_TRUE(backend.printJobs.empty());
    EXPECT_EQ(counterValue("inv#"), 0);
    EXPECT_EQ(open<kb::printOK>(), nullptr);
    EXPECT_TRUE(ledgerOf(17).empty());
    EXPECT_TRUE(inJobs(461));
}

TEST_F(InvoiceWindowsTest, NoReprintKeepsTheNumberAndTheCounterMovesOn) {
    writeJobFile({productionJob(411, 50)});
    kb::makeInvoice& w = invoiceFor({411});
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(true);
    drv.click(*w.OK);
    // No posts nothing and leaves the job in production and the chooser open, so the same invoice
    // can be printed again from there.
    drv.click(*open<kb::printOK>()->reprint);
    EXPECT_TRUE(ledgerOf(17).empty());
    EXPECT_TRUE(inJobs(411));
    // Another workstation draws the next number meanwhile.
    ASSERT_TRUE(kb::Counters::draw("inv#", true, true).has_value());
    drv.click(*open<kb::invoiceJobNum>()->done);
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(true);
    drv.click(*open<kb::makeInvoice>()->OK);
    EXPECT_NE(backend.printJobs.back().pages.at(0).findText("Invoice # 2"), nullptr);
    EXPECT_EQ(counterValue("inv#"), 3);
    drv.click(*open<kb::printOK>()->OK);
    EXPECT_EQ(ledgerOf(17).at(0).invoiceNumber(), 2);
    // Once the invoice is posted the kept number goes back to 0; otherwise the next invoice would
    // go out under number 2 again.
    EXPECT_EQ(app.invoiceReprint, 0);
}

TEST_F(InvoiceWindowsTest, ZeroInvoicePostsAtOnceWithoutANumber) {
    writeJobFile({productionJob(421, 50)});
    kb::makeInvoice& w = invoiceFor({421});
    drv.click(*w.fake);
    // No dialog is queued because a zero invoice is not printed: this click posts it directly,
    // with number 0 and amount 0, and the job goes from production to history. The job's price of
    // 50.00 does not reach the ledger.
    drv.click(*w.OK);
    EXPECT_EQ(open<kb::printOK>(), nullptr);
    EXPECT_EQ(open<kb::makeInvoice>(), nullptr);
    EXPECT_EQ(counterValue("inv#"), 0);
    const auto ledger = ledgerOf(17);
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0].invoiceNumber(), 0);
    EXPECT_EQ(ledger[0].amount(), Currency{});
    EXPECT_EQ(ledger[0].status(), "y");
    EXPECT_TRUE(inHistory(421, 17));
}

TEST_F(InvoiceWindowsTest, BadDepositIsRefusedAndTheCreditBalanceIsProposed) {
    // The arguments are invoice number, amount, amount due, running balance and status. The last
    // balance is -250.00, so the customer is in credit, and the window proposes that credit as a
    // deposit of 250.00.
    writeLedger(17, {ledgerEntry(9, -250, 0, -250, "Y")});
    writeJobFile({productionJob(431, 50)});
    kb::makeInvoice& w = invoiceFor({431});
    EXPECT_EQ(w.deposit->text(), "250.00");
    // A sign, a currency mark and trailing letters are refused alike; 12abc is not read as 12. The
    // same window stays open with no number drawn, so the user can correct the field.
    for (const char* bad : {"-5", "$20", "12abc"}) {
        w.deposit->setText(bad);
        backend.dialogs.expectMsgBox("The deposit must be an amount of 0 or more");
        drv.click(*w.OK);
        EXPECT_EQ(open<kb::makeInvoice>(), &w) << bad;
    }
    EXPECT_EQ(counterValue("inv#"), 0);
    // Typed with digit grouping, the deposit is read whole.
    w.deposit->setText("1,250.00");
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(true);
    drv.click(*w.OK);
    // Reading that stopped at the comma would give 1.00. The amount is also above both the 50.00
    // job and the 250.00 credit, so neither of them limits a deposit.
    EXPECT_EQ(app.invoiceDeposit, Currency::fromCents(125000));
    EXPECT_NE(backend.printJobs.back().pages.at(0).findText("-1250.00"), nullptr);
}

TEST_F(InvoiceWindowsTest, DeliveryTicketPrintsTheShipToAddressWithoutAmounts) {
    writeJobFile({productionJob(441, 50)});
    kb::invoiceJobNum& c = chooser(true);
    EXPECT_EQ(c.title(), "Choose Jobs for Delivery Ticket");
    drv.clickCell(*c.jobList, 0, 3);
    drv.click(*c.done);
    kb::makeInvoice& w = *open<kb::makeInvoice>();
    EXPECT_EQ(w.title(), "Make Delivery Ticket");
    EXPECT_TRUE(w.addressType->visible());
    // The second entry of the address menu is preset for a ticket, and it makes the page carry the
    // warehouse address without the user choosing it.
    EXPECT_EQ(w.addressType->listIndex(), 1);
    EXPECT_FALSE(w.deposit->visible());
    EXPECT_EQ(w.wordProcBtn->caption(), "Edit Ticket");
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(true);
    drv.click(*w.OK);
    const auto& page = backend.printJobs.back().pages.at(0);
    EXPECT_NE(page.findText("Acme Warehouse"), nullptr);
    EXPECT_EQ(page.findText("50.00"), nullptr);
    EXPECT_EQ(page.findText("Invoice #"), nullptr);
    // With nothing to post there is nothing to confirm, so the ticket ends at the print and the
    // chooser closes at once.
    EXPECT_EQ(open<kb::printOK>(), nullptr);
    EXPECT_EQ(open<kb::invoiceJobNum>(), nullptr);
    EXPECT_TRUE(inJobs(441)) << "a delivery ticket posts nothing";
    // The ticket mode is shared through the application and must be cleared here, or the next
    // invoice would be made as a ticket.
    EXPECT_FALSE(app.deliveryTicket);
}

TEST_F(InvoiceWindowsTest, DepositReceiptBooksAJobPrintsAndPostsNothingOwed) {
    // The receipt window takes its customer from custdata, so this must be set before the pending
    // action runs.
    app.custdata = invoiceCustomer();
    app.pendingAction = "DEP";
    kb::runPendingAction(app);
    kb::receiptForDeposit* r = open<kb::receiptForDeposit>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->custNum->text(), "17");
    r->projectName->setText("Spring catalogue for the garden centre chain");
    for (const char* bad : {"-20", "1,250.00x"}) {
        r->depositAmount->setText(bad);
        backend.dialogs.expectMsgBox("The deposit amount must be an amount of 0 or more");
        drv.click(*r->OK);
    }
    r->depositAmount->setText("1,250.00");
    drv.click(*r->OK);
    EXPECT_EQ(open<kb::receiptForDeposit>(), nullptr);
    kb::njobRec dep;
    ASSERT_TRUE(kb::JobStore::find(dep, 1, kb::JobStore::kJobs));
    EXPECT_EQ(dep.description(), "Deposit on order for Spring catalogue for the g");
    // The description is cut at 47 characters. The fixed words with their closing blank take 21,
    // which leaves 26 for the project name, up to the g of garden.
    EXPECT_EQ(dep.description_len(), 47);
    EXPECT_EQ(dep.price(1), Currency::fromCents(125000));
    kb::makeInvoice& w = *open<kb::makeInvoice>();
    // The money received is already the price of the booked job, so the deposit field is locked; a
    // second amount there would count it twice.
    EXPECT_FALSE(w.deposit->enabled());
    // The print dialog cancelled: the deposit job is freed again.
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(false);
    drv.click(*w.OK);
    // The job was booked before printing. A cancelled print has to take it out again, or an unpaid
    // deposit would stay among the jobs in production.
    EXPECT_FALSE(inJobs(1));
    EXPECT_EQ(counterValue("inv#"), 0);

    // Booked again and printed: the receipt posts nothing owed and leaves the
    // balance where it stood.
    writeLedger(17, {ledgerEntry(9, 40, 40, 40)});
    app.custdata = invoiceCustomer();
    app.pendingAction = "DEP";
    kb::runPendingAction(app);
    r = open<kb::receiptForDeposit>();
    ASSERT_NE(r, nullptr);
    r->projectName->setText("Flyers");
    r->depositAmount->setText("75");
    drv.click(*r->OK);
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(true);
    drv.click(*open<kb::makeInvoice>()->OK);
    drv.click(*open<kb::printOK>()->OK);
    const auto ledger = ledgerOf(17);
    ASSERT_EQ(ledger.size(), 2u);
    // The receipt enters the ledger with amount 0 and tells the 75.00 in its line text alone, so
    // the balance of 40.00 from the entry before it carries on unchanged.
    EXPECT_EQ(ledger[1].amount(), Currency{});
    EXPECT_EQ(ledger[1].status(), "y");
    EXPECT_EQ(ledger[1].lineDesc(1), "Deposit amount is $75.00");
    EXPECT_TRUE(runningBalancesHold(ledger));
}

TEST_F(InvoiceWindowsTest, CreditMemoIsBookedForTheChosenInvoiceAndHandedToTheChooser) {
    // The second entry is a payment of 20.00, which brings the balance from 108.00 to 88.00. It is
    // there to show that the list offers invoices and leaves payments out.
    writeLedger(17, {ledgerEntry(1207, 108, 108, 108), ledgerEntry(0, 20, 0, 88, "P")});
    app.custdata = invoiceCustomer();
    kb::MainMenuInstance().NewMisc();
    app.pendingAction = "CREDIT";
    kb::runPendingAction(app);
    kb::Cmemo* w = open<kb::Cmemo>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->outstand2->listCount(), 2) << "the no-specific-invoice row and the invoice; payments left out";
    EXPECT_EQ(w->outstand2->cell(0, 3), "No");
    backend.dialogs.expectMsgBox("Please make a selection in the list above. ");
    drv.click(*w->invoice);
    drv.clickCell(*w->outstand2, 1, 2);
    EXPECT_EQ(w->desc->text(), "Credit on invoice #1207");
    // Zero is refused as well as empty and negative text, unlike a deposit, which may be 0. The
    // user types the credit as a positive amount and the program turns the sign.
    for (const char* bad : {"", "-50", "0"}) {
        w->sell->setText(bad);
        backend.dialogs.expectMsgBox("The net credit must be an amount above 0");
        drv.click(*w->invoice);
    }
    // The refusals above drew no job number, which is why the memo booked next can be looked up as
    // job 1.
    EXPECT_EQ(counterValue("jobnum"), 0);
    w->sell->setText("1,250.00");
    drv.click(*w->invoice);
    EXPECT_EQ(open<kb::Cmemo>(), nullptr);
    kb::njobRec memo;
    ASSERT_TRUE(kb::JobStore::find(memo, 1, kb::JobStore::kJobs));
    EXPECT_EQ(memo.price(1), Currency::fromCents(-125000)) << "typed with digit grouping";
    // The credit memo is stored as a job with a negative price, and its first quantity holds the
    // number of the invoice it credits. Code that reads quantities must expect this on a memo.
    EXPECT_EQ(memo.quantity(0), 1207);
    kb::invoiceJobNum* c = open<kb::invoiceJobNum>();
    ASSERT_NE(c, nullptr);
    // The memo is already among the chosen jobs, so the user can go on to the invoice without
    // searching for it.
    ASSERT_EQ(c->invJobsList->listCount(), 1);
    EXPECT_EQ(c->invJobsList->cell(0, 7), "-1250.00");
}

// An amount typed beyond what money can hold is refused naming the field, and
// nothing is booked, opened or kept: no deposit job, no credit job, no
// deposit for the invoice.
TEST_F(InvoiceWindowsTest, AnAmountBeyondTheMoneyRangeIsRefusedNamingTheField) {
    // The limit 922337203685477 is the largest 64-bit integer divided by 10000, without its
    // decimals. The second text is one above it, the first does not even fit a 64-bit integer, and
    // the third is as far out on the negative side.
    const char* const beyond[] = {"9999999999999999999", "922337203685478", "-9999999999999999999"};
    // Works through the mouse and keys instead of setText(). The old text is covered from 0 to its
    // length first, so the new text replaces it and does not join the amount left from the round
    // before.
    auto typeInto = [this](kb::ui::TextField& f, const std::string& text) {
        drv.clickText(f, 0, static_cast<int>(f.text().size()));
        drv.type(text);
    };

    app.custdata = invoiceCustomer();
    app.pendingAction = "DEP";
    kb::runPendingAction(app);
    kb::receiptForDeposit* r = open<kb::receiptForDeposit>();
    ASSERT_NE(r, nullptr);
    typeInto(*r->projectName, "Flyers");
    for (const char* typed : beyond) {
        typeInto(*r->depositAmount, typed);
        // The negative text gets the range message too, not the one that -20 gets in the receipt
        // test, so the range is checked before the sign.
        backend.dialogs.expectMsgBox("Deposit Amount must be a number from 0 to 922337203685477.");
        drv.click(*r->OK);
        ASSERT_FALSE(backend.dialogs.shown().empty());
        EXPECT_EQ(backend.dialogs.shown().back().text, "Deposit Amount must be a number from 0 to 922337203685477.");
        EXPECT_EQ(open<kb::receiptForDeposit>(), r) << typed;
        EXPECT_EQ(open<kb::makeInvoice>(), nullptr) << typed;
    }
    EXPECT_EQ(counterValue("jobnum"), 0);
    EXPECT_FALSE(inJobs(1));
    // The refused receipt is still open and has to be closed before the invoice window is tried.
    r->close();

    writeJobFile({productionJob(471, 50)});
    kb::makeInvoice& w = invoiceFor({471});
    for (const char* typed : beyond) {
        typeInto(*w.deposit, typed);
        backend.dialogs.expectMsgBox("Deposit must be a number from 0 to 922337203685477.");
        drv.click(*w.OK);
        ASSERT_FALSE(backend.dialogs.shown().empty());
        EXPECT_EQ(backend.dialogs.shown().back().text, "Deposit must be a number from 0 to 922337203685477.");
        EXPECT_EQ(open<kb::makeInvoice>(), &w) << typed;
        // The typed amount must not reach the application's deposit before it has passed the
        // check, since a later invoice could pick it up from there.
        EXPECT_EQ(app.invoiceDeposit, Currency{}) << typed;
    }
    EXPECT_EQ(counterValue("inv#"), 0);
    EXPECT_TRUE(backend.printJobs.empty());
    EXPECT_TRUE(ledgerOf(17).empty());
    EXPECT_TRUE(inJobs(471));
    drv.click(*w.Cancel);

    writeLedger(17, {ledgerEntry(1207, 108, 108, 108)});
    app.custdata = invoiceCustomer();
    kb::MainMenuInstance().NewMisc();
    app.pendingAction = "CREDIT";
    kb::runPendingAction(app);
    kb::Cmemo* m = open<kb::Cmemo>();
    ASSERT_NE(m, nullptr);
    drv.clickCell(*m->outstand2, 1, 2);
    for (const char* typed : beyond) {
        typeInto(*m->sell, typed);
        backend.dialogs.expectMsgBox("Net Credit must be a number from 0 to 922337203685477.");
        drv.click(*m->invoice);
        ASSERT_FALSE(backend.dialogs.shown().empty());
        EXPECT_EQ(backend.dialogs.shown().back().text, "Net Credit must be a number from 0 to 922337203685477.");
        EXPECT_EQ(open<kb::Cmemo>(), m) << typed;
    }
    // Still 0 after the refused receipts and the refused credits: the amount is checked before a
    // job number is drawn.
    EXPECT_EQ(counterValue("jobnum"), 0);
    EXPECT_FALSE(inJobs(1));
    EXPECT_EQ(open<kb::invoiceJobNum>(), nullptr);
    EXPECT_EQ(backend.dialogs.pending(), 0u);
}

TEST_F(InvoiceWindowsTest, CreditMemoWithoutLedgerSaysSo) {
    app.custdata = invoiceCustomer(18, "Other Buyer");
    app.pendingAction = "CREDIT";
    backend.dialogs.expectMsgBox("Customer number 18 does not have any account entries.");
    kb::runPendingAction(app);
    // The window opens in spite of the message, but its list is quite empty, without even the row
    // for no specific invoice.
    EXPECT_EQ(open<kb::Cmemo>()->outstand2->listCount(), 0);
}

TEST_F(InvoiceWindowsTest, ControlInventories) {
    writeJobFile({productionJob(451, 5)});
    // Going through the chooser leaves both windows open, so the one job written above serves this
    // inventory and the next.
    kb::makeInvoice& m = invoiceFor({451});
    // The four numbers are left, top, width and height. A control that is moved, resized, renamed
    // or given another caption has to be changed here as well.
    expectInventory(m, {
        {"Rectangle1", K::Rectangle, std::nullopt, 0, 576, 554, 5},
        {"Rectangle2", K::Rectangle, std::nullopt, 549, 0, 5, 578},
        {"StaticText3", K::Label, "Sales tax 2", 20, 273, 87, 20},
        {"deposit", K::TextField, std::nullopt, 119, 208, 80, 22},
        {"txApply", K::CheckBox, "Applies to tax 1", 389, 271, 126, 22},
        {"instructions", K::Label, std::nullopt, 20, 356, 514, 93},
        {"Rectangle3", K::Rectangle, std::nullopt, 20, 494, 514, 48},
        {"bookletDesc", K::RadioButton, "Booklet description only", 69, 510, 182, 20},
        {"individual", K::RadioButton, "Individual descriptions", 296, 509, 190, 20},
        {"bkltGroup", K::GroupBox, "", 20, 494, 514, 48},
        {"StaticText4", K::Label, "Booklet/Combo Job", 20, 470, 148, 22},
        {"Cancel", K::BevelButton, "Cancel", 414, 44, 100, 22},
        {"OK", K::BevelButton, "Print Now", 414, 105, 100, 22},
        {"company", K::TextArea, std::nullopt, 20, 39, 357, 146},
        {"wordProcBtn", K::BevelButton, "Edit Invoice", 414, 167, 100, 22},
        {"fake", K::CheckBox, "Zero invoice for a job to be deleted", 20, 315, 255, 22},
        {"addressType", K::PopupMenu, std::nullopt, 20, 10, 171, 22},
        {"taxPop2", K::PopupMenu, std::nullopt, 119, 272, 137, 22},
        {"taxPop1", K::PopupMenu, std::nullopt, 119, 240, 137, 22},
        {"tx2", K::TextField, std::nullopt, 275, 272, 50, 22},
        {"tx1", K::TextField, std::nullopt, 275, 240, 50, 22},
        {"StaticText5", K::Label, "Sales tax", 20, 241, 87, 20},
        {"StaticText2", K::Label, "Deposit", 20, 209, 87, 20},
    });
    expectInventory(*open<kb::invoiceJobNum>(), {
        {"StaticText2", K::Label, "Search for", 82, 15, 97, 20},
        {"search", K::TextField, std::nullopt, 189, 14, 253, 22},
        {"StaticText1", K::Label, "Click heading field to select for search.", 462, 13, 149, 27},
        {"StaticText3", K::Label, "Jobs in production", 24, 42, 134, 20},
        {"jobList", K::ListBox, std::nullopt, 9, 67, 778, 215},
        {"addBtn", K::BevelButton, "Add", 360, 294, 80, 22},
        {"StaticText4", K::Label, "Jobs for this invoice", 24, 326, 161, 20},
        {"invJobsList", K::ListBox, std::nullopt, 9, 349, 778, 145},
        {"Remove", K::BevelButton, "Remove", 360, 509, 80, 22},
        {"done", K::BevelButton, "Continue", 584, 509, 80, 22},
        {"Rectangle1", K::Rectangle, std::nullopt, 0, 544, 800, 5},
        {"Rectangle2", K::Rectangle, std::nullopt, 795, 0, 5, 549},
    });
    // This window and the two after it are fetched by their instance functions, so their layout is
    // checked without printing an invoice or booking a deposit or credit first.
    expectInventory(kb::printOKInstance(), {
        {"StaticText1", K::Label, std::nullopt, 20, 21, 332, 97},
        {"reprint", K::BevelButton, "No - reprint", 35, 150, 110, 22},
        {"OK", K::BevelButton, "Yes", 227, 150, 110, 22},
        {"Timer1", K::Timer, std::nullopt},
        {"Rectangle1", K::Rectangle, std::nullopt, 0, 185, 372, 5},
        {"Rectangle2", K::Rectangle, std::nullopt, 367, 0, 5, 190},
    });
    expectInventory(kb::receiptForDepositInstance(), {
        {"StaticText1", K::Label, "Customer #", 20, 14, 76, 20},
        {"custNum", K::Label, std::nullopt, 104, 14, 68, 20},
        {"company", K::Label, std::nullopt, 186, 14, 292, 20},
        {"StaticText4", K::Label, "Job/Project\rName", 20, 46, 76, 35},
        {"projectName", K::TextField, std::nullopt, 104, 52, 297, 22},
        {"StaticText5", K::Label, "Deposit\rAmount", 421, 46, 57, 35},
        {"depositAmount", K::TextField, std::nullopt, 482, 52, 98, 22},
        {"OK", K::BevelButton, "OK", 500, 98, 80, 22},
        {"Rectangle1", K::Rectangle, std::nullopt, 4, 130, 596, 5},
        {"Rectangle2", K::Rectangle, std::nullopt, 595, 0, 5, 132},
    });
    expectInventory(kb::CmemoInstance(), {
        {"changeCust", K::Label, "Customer :", 20, 7, 71, 22},
        {"custno", K::Label, std::nullopt, 91, 6, 76, 20},
        {"company", K::Label, std::nullopt, 179, 6, 243, 20},
        {"outstand2", K::ListBox, std::nullopt, 20, 41, 634, 186},
        {"StaticText4", K::Label, "Please choose the invoice to receive the credit", 91, 231, 456, 20},
        {"StaticText3", K::Label, "Description", 127, 269, 79, 20},
        {"desc", K::TextField, std::nullopt, 218, 269, 348, 22},
        {"StaticText11", K::Label, "Description second line", 59, 302, 147, 20},
        {"desc1", K::TextField, std::nullopt, 218, 302, 348, 22},
        {"StaticText9", K::Label, "Net Credit:", 395, 372, 79, 20},
        {"sell", K::TextField, std::nullopt, 486, 370, 80, 22},
        {"invoice", K::BevelButton, "OK", 267, 429, 105, 20},
        {"Rectangle1", K::Rectangle, std::nullopt, 0, 482, 674, 5},
        {"Rectangle2", K::Rectangle, std::nullopt, 669, 0, 5, 487},
    });
}

// A statement run puts the interest it charged for December before January's
// payment. Printing the statement again sorts the ledger: the balances must
// follow the new order, or the next invoice carries the error for good.
TEST_F(InvoiceWindowsTest, AStatementRunKeepsTheRunningBalancesForTheNextInvoice) {
    const auto day = [](int y, int m, int d) { return kb::Date::fromParts(y, m, d, 9, 0, 0).totalSeconds(); };
    // In the middle of January the statement run covers December. The payment of 5 January
    // therefore lies after the statement's end, though it is already in the ledger.
    backend.virtualClock().setSecondsSince1904(static_cast<double>(day(2026, 1, 15)));
    app.dig.set_salesTax(0, 0);  // the 50.00 invoice carries no tax
    kb::ncompanyRec c = invoiceCustomer();  // net 30, 1.5 % a month
    c.set_tax1Code(1);
    c.set_tax2Code(13);
    c.set_statements(true);
    {
        auto recs = kb::openDataStream(true, kb::DataFolder::file("customers"));
        // The customer is rewritten in place. Appending would leave two records with number 17.
        ASSERT_TRUE(recs && kb::writeCustomer(*recs, c, 0));  // record 0: the fixture's customer 17
    }
    kb::nbillRec invoice = ledgerEntry(500, 100, 70, 100);
    invoice.set_entryDate(static_cast<std::uint32_t>(day(2025, 11, 1)));
    kb::nbillRec payment = ledgerEntry(0, 30, 0, 70, "P");
    payment.set_entryDate(static_cast<std::uint32_t>(day(2026, 1, 5)));
    writeLedger(17, {invoice, payment});

    // Does one whole statement run; the argument answers whether interest is to be charged. The
    // second run says no, so that it prints and sorts without adding another charge.
    auto printDecember = [&](bool interest) {
        kb::statements& w = kb::statementsInstance();
        drv.click(*w.stateCust);
        drv.click(interest ? *w.yes : *w.No);
        backend.dialogs.expectPageSetup(true);
        backend.dialogs.expectPrint(true);
        drv.click(w, "OK");
    };
    printDecember(true);
    auto l = ledgerOf(17);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[2].amount(), Currency::fromCents(210)) << "two months at 1.5 % on the 70.00 still due";
    // The charge is first added at the end, after the payment: 100.00, then 70.00, then 70.00 +
    // 2.10 = 72.10.
    EXPECT_EQ(l[2].balance(), Currency::fromCents(7210));
    EXPECT_TRUE(runningBalancesHold(l));

    printDecember(false);
    l = ledgerOf(17);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1].poNumber(), "INTEREST") << "the charge of 31 December now stands before the payment";
    // In date order the balances must read 100.00, 102.10 and 72.10. Entries moved with their old
    // balances would read 100.00, 72.10 and 70.00, and the last would be 2.10 short.
    EXPECT_TRUE(runningBalancesHold(l));
    EXPECT_EQ(l[2].balance(), Currency::fromCents(7210));

    writeJobFile({productionJob(601, 50)});
    kb::makeInvoice& m = invoiceFor({601});
    EXPECT_EQ(m.deposit->text(), "") << "the account is not in credit";
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(true);
    drv.click(*m.OK);
    drv.click(*open<kb::printOK>()->OK);
    l = ledgerOf(17);
    ASSERT_EQ(l.size(), 4u);
    // The new entry builds on the last stored balance: 72.10 + 50.00 = 122.10. From a stale 70.00
    // it would have been 120.00.
    EXPECT_EQ(l[3].balance(), Currency::fromCents(12210));
    EXPECT_TRUE(runningBalancesHold(l));
}

} // namespace
} // namespace kbtest
