/*
 * Runs the window in which an invoice, deposit receipt or delivery ticket is completed and sent to
 * the printer or the word processor. showCustInfo fills the controls from AppState; either output
 * button then calls prepare, which has getbutton read them back and loads the customer again. The
 * mode in AppState steers the rest: "D" is a deposit receipt, "N" an ordinary document, and "Y"
 * skips the output and goes straight to the printOK window. Invoice numbers are drawn in a
 * callback from the output code, and the resulting totals are kept before printOK is shown.
 */
#include "accounting/invoicing/makeInvoice.h"

#include <string>

#include "accounting/invoicing/InvoiceDocument.h"
#include "accounting/invoicing/InvoiceJobStore.h"
#include "accounting/invoicing/InvoiceTemplate.h"
#include "accounting/invoicing/invoiceJobNum.h"
#include "accounting/invoicing/printOK.h"
#include "app/App.h"
#include "app/MainMenu.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/controls/Timer.h"
#include "quoting/entry/EntryReader.h"
#include "records/TextFormat.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/Counters.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/jobs/JobStore.h"

namespace kb {

namespace {

bool isDeposit(const AppState& a) { return a.invoiceMode == "D"; }

// Call this after prepare, because the charges and the description choice are copied from what
// getbutton stored. Invoice and customer are passed as pointers, so a number drawn later in the
// callback is seen by the document.
InvoicePrintInput windowInput(App& a, int slot) {
    InvoicePrintInput in;
    in.invoice = &a.invoice;
    in.customer = &a.custdata;
    in.app = &a;
    in.fonts = invoiceFontsOf(a);
    in.deliveryTicket = a.deliveryTicket;
    in.addressSlot = slot;
    in.individualDescriptions = a.individualDescriptions;
    in.charges = chargesOfInvoiceWindow(a);
    in.documentDate = Date::now();
    return in;
}

// What the printed or written document leaves for the posting.
void keepTotals(AppState& a, const InvoiceDrawn& d) {
    // This is the total before the deposit is taken off; the deposit stays separately in
    // invoiceDeposit.
    a.invoiceTotal = d.totals.total;
    a.invoice.set_taxAmount(1, d.totals.tax1);
    a.invoice.set_taxAmount(2, d.totals.tax2);
}

} // namespace

makeInvoice& makeInvoiceInstance() { return ui::Application::current().instance<makeInvoice>(); }

// Rates are stored in thousandths: 8250 becomes 8.25.
std::string taxRateText(std::int32_t thousandths) { return Str(thousandths / 1000.0); }

void makeInvoice::showCustInfo() {
    AppState& a = AppInstance();
    const ncompanyRec& c = a.custdata;
    int slot = 0;
    // A ticket has no use for money fields, so they are hidden, and it starts with the ship-to
    // address in slot 1. Invoices start with slot 0.
    if (a.deliveryTicket) {
        setTitle("Make Delivery Ticket");
        addressType->setVisible(true);
        for (ui::Control* k : std::initializer_list<ui::Control*>{bookletDesc, fake, individual, taxPop1, taxPop2, tx1, tx2,
                                                                  txApply, StaticText5, StaticText2, StaticText3,
                                                                  StaticText4, deposit})
            k->setVisible(false);
        wordProcBtn->setCaption("Edit Ticket");
        slot = 1;
    }
    taxPop1->deleteAllRows();
    taxPop2->deleteAllRows();
    // Row i - 1 shows tax i, so a tax code is always the row plus one. The extra last row of the
    // second menu thus stands for code 13, no second tax.
    for (int i = 1; i <= 12; ++i) {
        taxPop1->addRow(a.mitem(6, i));
        taxPop2->addRow(a.mitem(6, i));
    }
    taxPop2->addRow("No second tax");
    addressType->deleteAllRows();
    addressType->addRow("Bill To Address");
    addressType->addRow("Ship To Address");
    // The rows line up with the customer's address slots: 0 bill to, 1 ship to, 2 to 6 the others.
    // The row index is used directly as the slot.
    for (int k = 1; k <= 5; ++k) addressType->addRow("Other Address " + std::to_string(k));
    addressType->setListIndex(slot);
    company->setText(custAddressText(c, slot));
    instructions->setText(c.instructions1() + "\r" + c.instructions2());
    const bool dep = isDeposit(a);
    // A receipt carries no tax or deposit of its own, so these fields are locked.
    for (ui::Control* k : std::initializer_list<ui::Control*>{deposit, StaticText5, tx1, tx2, txApply}) k->setEnabled(!dep);
    if (dep) {
        taxPop1->setListIndex(0);
        taxPop2->setListIndex(12);
    } else {
        txApply->setValue(c.applyTaxOnTax() > 0);
        // The customer's codes count from 1: code 5 selects row 4. Too high a code stops at the
        // last row, which is 11 here and 12 in the second menu.
        taxPop1->setListIndex(c.tax1Code() < 1 ? 0 : std::min<int>(c.tax1Code() - 1, 11));
        taxPop2->setListIndex(c.tax2Code() < 1 ? 0 : std::min<int>(c.tax2Code() - 1, 12));
        // The rate fields get their text only from these two handlers, so they are called to match
        // the rows just chosen.
        taxPop1_Change();
        taxPop2_Change();
        // A customer in credit has the credit proposed as the deposit.
        if (auto ledger = AccountFiles::open(c.number(), false)) {
            // Records count from 0, so the newest is at n - 1, and its balance is the one looked
            // at.
            const std::int64_t n = AccountFiles::count(*ledger);
            if (n >= 1) readAccountRec(*ledger, finvoice, static_cast<std::int32_t>(n - 1));
        }
        // A balance of -120.50 is proposed as a deposit of 120.50.
        if (finvoice.balance() < Currency{}) deposit->setText(moneyText(-finvoice.balance(), "-####0.00"));
    }
    // Set by the job chooser when a chosen job belongs to a combined job. Only then do the
    // description choices apply.
    const bool combined = a.invoiceCombinedJob >= 1;
    for (ui::Control* k : std::initializer_list<ui::Control*>{bookletDesc, individual, bkltGroup}) k->setEnabled(combined);
    if (combined) bookletDesc->setValue(true);
    show();
}

bool makeInvoice::getbutton() {
    AppState& a = AppInstance();
    // For an ordinary invoice every field is checked before AppState is touched, so a refusal
    // changes nothing there.
    if (!isDeposit(a)) {
        const auto dep = typedMoney(deposit->text(), 0.0);
        if (dep.beyondRange) {
            important(moneyRangeText("Deposit", false));
            return false;
        }
        if (!dep || *dep < Currency{}) {
            important("The deposit must be an amount of 0 or more, typed as a plain number (for example 250.00).");
            return false;
        }
        const auto r1 = typedRate(tx1->text());
        const auto r2 = typedRate(tx2->text());
        if (!r1 || !r2) {
            important("The sales tax rates could not be read; choose the taxes again.");
            return false;
        }
        // Only this branch rewrites the mode, so a deposit receipt keeps its "D" through repeated
        // attempts.
        a.invoiceMode = fake->value() ? "Y" : "N";
        a.individualDescriptions = individual->value() ? 1 : 0;
        a.invoiceTaxOnTax = txApply->value() ? 1 : 0;
        a.invoiceTax1Rate = *r1;
        a.invoiceTax2Rate = *r2;
        a.invoiceDeposit = *dep;
        // Back from rows to codes: row 0 is code 1, and row 12 of the second menu is code 13.
        a.invoiceTax1Code = taxPop1->listIndex() + 1;
        a.invoiceTax2Code = taxPop2->listIndex() + 1;
        return true;
    }
    // The receipt's two lines come from the deposit job itself, wherever the
    // current job has gone since it was booked.
    njobRec job;
    if (!JobStore::find(job, a.invoice.lineJob(0), JobStore::kJobs)) {
        important(missingJobText(a.invoice.lineJob(0), false));
        return false;
    }
    a.invoiceDeposit = Currency{};
    a.invoiceTax1Rate = a.invoiceTax2Rate = 0;
    a.invoice.set_lineQty(0, 1);
    a.invoice.set_lineQty(1, 1);
    a.invoice.set_lineDesc(0, job.description());
    a.invoice.set_lineDesc(1, "Deposit amount is " + moneyText(job.price(1), formatMoney(a, 7, true)));
    a.individualDescriptions = 0;
    // The same choice showCustInfo selects for a receipt: the first tax, with a rate of zero, and
    // no second tax.
    a.invoiceTax1Code = 1;
    a.invoiceTax2Code = 13;
    return true;
}

bool makeInvoice::prepare(int& slot) {
    AppState& a = AppInstance();
    // No selection gives -1, which is turned into the bill-to slot.
    slot = std::max(0, addressType->listIndex());
    if (!getbutton()) return false;
    // custdata is the shared current customer, so it is loaded again by the number the chooser
    // stored.
    if (!CustomerStore::loadByNumber(a.custdata, a.invoiceCustomer)) {
        important("Customer number " + std::to_string(a.invoiceCustomer) + " could not be found!");
        return false;
    }
    return true;
}

// Called from the output code's callback and not from prepare, so that a document refused by the
// earlier checks uses no number.
bool makeInvoice::takeInvoiceNumber() {
    AppState& a = AppInstance();
    // "No - reprint" kept the failed invoice's number for this print.
    if (a.invoiceReprint != 0 && a.invoice.invoiceNumber() > 0) return true;
    return nextInvoiceNumber(a);
}

void makeInvoice::closeChooser() { ui::Application::current().closeIfOpen<invoiceJobNum>(); }

void makeInvoice::OK_Action() {
    App& a = kb::app();
    int slot = 0;
    if (!prepare(slot)) return;
    if (a.invoiceMode == "N" && a.deliveryTicket) {
        const InvoicePrint r = printInvoice(a, windowInput(a, slot), invGr);
        // Stopped leaves the window and the ticket state as they are, for another try.
        if (r == InvoicePrint::Stopped) return;
        a.deliveryTicket = false;
        closeChooser();
        close();
        return;
    }
    // An invoice is made out to address slot 0; the address menu counts only for tickets.
    if (a.invoiceMode == "N" || isDeposit(a)) {
        InvoiceDrawn drawn;
        const InvoicePrint r = printInvoice(a, windowInput(a, 0), invGr, &drawn, [this, &a] {
            // The number comes first, since the title and the e-mail wait both read it. Returning
            // false stops the print.
            if (!takeInvoiceNumber()) return false;
            setTitle("i" + std::to_string(a.invoice.invoiceNumber()));
            // The e-mail wait begins before the invoice is drawn: a print
            // saved as a file into the e-mail folder is there as soon as it
            // is finished, and a wait begun after that would take it for a
            // file that was there before.
            checkForPdfInvoice(a);
            return true;
        });
        if (r == InvoicePrint::Stopped) return;
        if (r != InvoicePrint::Printed) {
            // An abandoned receipt frees its job, whichever dialog was cancelled.
            if (isDeposit(a)) freeProductionJob(a.invoice.lineJob(0));
            close();
            return;
        }
        // The totals must be stored before printOK opens, as the posting works from them.
        keepTotals(a, drawn);
        close();
        printOKInstance().showPrintOk();
        return;
    }
    printOKInstance().showPrintOk();
}

void makeInvoice::wordProcBtn_Action() {
    App& a = kb::app();
    int slot = 0;
    if (!prepare(slot)) return;
    if (a.invoiceMode == "N" && a.deliveryTicket) {
        // On failure createWPinvoice has already shown why, and the window stays open.
        if (!createWPinvoice(a, windowInput(a, slot))) return;
        a.deliveryTicket = false;
        a.invoiceCombinedJob = 0;
        a.individualDescriptions = 0;
        closeChooser();
        close();
        return;
    }
    if (a.invoiceMode == "N" || isDeposit(a)) {
        InvoiceDrawn drawn;
        if (!createWPinvoice(a, windowInput(a, 0), &drawn, [this] { return takeInvoiceNumber(); })) return;
        keepTotals(a, drawn);
        // Here the wait can begin after the document is written, because the PDF comes only when
        // the user prints it from the word processor.
        checkForPdfInvoice(a);
        close();
        printOK& ok = printOKInstance();
        ok.showPrintOk();
        // Set after showPrintOk so that switching the timer off is the last word on it.
        ok.Timer1->setMode(ui::Timer::ModeOff);
        return;
    }
    printOKInstance().showPrintOk();
}

void makeInvoice::Cancel_Action() {
    AppState& a = AppInstance();
    // Cancelling gives the deposit's job back, just as an abandoned print does in OK_Action.
    if (isDeposit(a)) freeProductionJob(a.invoice.lineJob(0));
    // addJobToInvoiceList does not set this flag, so if it stayed true the next job handed over
    // that way would become a ticket.
    a.deliveryTicket = false;
    closeChooser();
    close();
}

void makeInvoice::addressType_Change() {
    const int slot = addressType->listIndex();
    if (slot >= 0 && slot <= 6) company->setText(custAddressText(AppInstance().custdata, slot));
}

void makeInvoice::taxPop1_Change() {
    const int row = taxPop1->listIndex();
    // The twelve rates count from 0 like the rows, so no conversion is needed. Without a selection
    // the field keeps its text.
    if (row >= 0 && row <= 11) tx1->setText(taxRateText(AppInstance().dig.salesTax(row)));
}

void makeInvoice::taxPop2_Change() {
    const int row = taxPop2->listIndex();
    // The row for no second tax, and no selection at all, both empty the rate.
    if (row >= 0 && row <= 11) tx2->setText(taxRateText(AppInstance().dig.salesTax(row)));
    else tx2->setText("");
}

} // namespace kb
