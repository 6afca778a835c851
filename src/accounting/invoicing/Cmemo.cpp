/*
 * Runs the window that books a credit for a customer. The shared state is AppState's grec:
 * showCredit prepares it for the customer in custdata, a click in the list puts the invoice's
 * number into quantity 0, and OK completes and stores that same record. Quantity 0 therefore also
 * tells whether a choice was made. On OK the checks come first, then the job number, the saving
 * and the invoice list; a stop at one of these steps returns before close(), with the entries
 * still in their fields.
 */
#include "accounting/invoicing/Cmemo.h"

#include <string>
#include <vector>

#include "accounting/invoicing/InvoiceJobStore.h"
#include "accounting/invoicing/InvoiceMoney.h"
#include "accounting/invoicing/invoiceJobNum.h"
#include "accounting/invoicing/printOK.h"
#include "accounting/receivables/ReceivablesReports.h"
#include "controls/MenuBar1.h"
#include "customers/findCustomer.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/windows/MenuItem.h"
#include "platform/ui/controls/Rectangle.h"
#include "controls/FormParts.h"
#include "quoting/entry/EntryReader.h"
#include "records/AppState.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/Counters.h"

namespace kb {

namespace {

std::string amountText(Currency c, const char* pattern) { return Format(c.toDouble(), pattern); }

} // namespace

Cmemo& CmemoInstance() { return ui::Application::current().instance<Cmemo>(); }

void Cmemo::layout() {
    // The values are the tab order: list, description, second line, amount. Whatever is not part
    // of that round shares the last value.
    enum Tab { tList, tDesc, tDesc1, tSell, tOthers };
    MenuBar1Instance();
    form::fixedWindow(*this, "Credit Memo", {0, 0, 674, 487}, ui::Color::rgb(0xD1CBCD));
    changeCust = form::label(*this, "changeCust", "Customer :", {20, 7, 71, 22}, ui::Alignment::Left, 13, tOthers);
    changeCust->setBold(true);
    changeCust->setTextColor(ui::Color::rgb(0x150888));
    custno = form::label(*this, "custno", "", {91, 6, 76, 20}, ui::Alignment::Left, 13, tOthers);
    custno->setTextFont("smallSystem");
    company = form::label(*this, "company", "", {179, 6, 243, 20}, ui::Alignment::Left, 13, tOthers);
    company->setTextFont("smallSystem");
    outstand2 = add<ui::ListBox>("outstand2", {20, 41, 634, 186});
    outstand2->setColumnCount(7);
    // Column 0 has width 0: it holds the stored date as a number, which outstand2_SortColumn sorts
    // by. The heading text begins with a tab to step over it.
    outstand2->setColumnWidths("0,105,79,105,122,111,111");
    outstand2->setHasHeading(true);
    outstand2->setHeading(-1, "\tDate\tInv#\tAmount\tDue\tTax 1\tTax 2");
    outstand2->setSelectionType(ui::ListBox::SelectionType::Single);
    outstand2->setTextFont("System");
    outstand2->setTextSize(13);
    outstand2->setTabIndex(tList);
    StaticText4 = form::label(*this, "StaticText4", "Please choose the invoice to receive the credit",
                              {91, 231, 456, 20}, ui::Alignment::Center, 13, tOthers);
    StaticText3 = form::label(*this, "StaticText3", "Description", {127, 269, 79, 20}, ui::Alignment::Right, 13, tOthers);
    desc = form::field<LimitEditField>(*this, "desc", {218, 269, 348, 22}, 13, tDesc);
    desc->maxLength = 50;
    StaticText11 = form::label(*this, "StaticText11", "Description second line", {59, 302, 147, 20},
                               ui::Alignment::Left, 13, tOthers);
    desc1 = form::field<LimitEditField>(*this, "desc1", {218, 302, 348, 22}, 13, tDesc1);
    desc1->maxLength = 70;
    StaticText9 = form::label(*this, "StaticText9", "Net Credit:", {395, 372, 79, 20}, ui::Alignment::Right, 13, tOthers);
    sell = form::field<SATextField>(*this, "sell", {486, 370, 80, 22}, 13, tSell);
    invoice = form::bevel(*this, "invoice", "OK", {267, 429, 105, 20}, 13, true, tOthers);
    const ui::Color bar = ui::Color::rgb(0x9BBC93);
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 482, 674, 5}, bar, tOthers);
    Rectangle2 = form::bar(*this, "Rectangle2", {669, 0, 5, 487}, bar, tOthers);

    invoice->Action = [this] { invoice_Action(); };
    changeCust->MouseDown = [this](int, int) { return changeCust_MouseDown(); };
    outstand2->CellClick = [this](int r, int, int, int) { return outstand2_CellClick(r); };
    outstand2->SortColumn = [this](int c) { return outstand2_SortColumn(c); };
    setFocus(desc);
}

void Cmemo::Event_EnableMenuItems() {
    if (ui::MenuItem* item = MenuBar1Instance().item(menu::FileResavetoHistory)) item->setEnabled(false);
}

void Cmemo::showCredit() {
    AppState& a = AppInstance();
    if (answerConfirmationFirst()) return;
    ShowInvoices();
    // Forgets an invoice chosen earlier, so that OK asks for a choice among this customer's
    // invoices.
    a.grec.set_quantity(0, 0);
    a.grec.set_customerNumber(a.custdata.number());
    a.grec.set_companyName(a.custdata.company(0));
    custno->setText(std::to_string(a.custdata.number()));
    company->setText(a.custdata.company(0));
    desc->setText("");
    desc1->setText("");
    sell->setText("");
    show();
}

void Cmemo::ShowInvoices() {
    const AppState& a = AppInstance();
    const std::int32_t c = a.custdata.number();
    // Without a customer the list is left as it was, since the rows are deleted only after this
    // test.
    if (c < 1) return;
    outstand2->deleteAllRows();
    // The ledger is read in large blocks and let go before the list is filled.
    std::vector<nbillRec> ledger;
    {
        auto s = AccountFiles::open(c, false);
        if (!s) return;  // the opener has said why
        ledger = readLedger(*s);
    }
    if (ledger.empty()) {
        important("Customer number " + std::to_string(c) + " does not have any account entries.");
        return;
    }
    // Lives to the end of the function and so covers each addRow below.
    ui::ListBox::Batch batch(*outstand2);
    // The choice for a credit that belongs to no invoice. Its number is 1, not 0, because
    // invoice_Action takes a quantity 0 below 1 as "nothing chosen".
    outstand2->addRow({"0", " ", "1", "No", "Specific", "invoice", ""});
    for (const nbillRec& e : ledger) {
        if (isPaymentStatus(e.status())) continue;
        outstand2->addRow({Str(e.entryDate()), Date::fromStored(e.entryDate()).shortDate(), Str(e.invoiceNumber()),
                           amountText(e.amount(), "-#####.00"), amountText(e.dueAmount(), "-#####.00"),
                           amountText(e.taxAmount(1), "-####.00"), amountText(e.taxAmount(2), "-####.00")});
    }
}

// Column 2 is the invoice number as text: "1042" becomes quantity 0 = 1042. Each click also
// replaces the description, including one the user has typed.
bool Cmemo::outstand2_CellClick(int row) {
    AppState& a = AppInstance();
    const std::string inv = outstand2->cell(row, 2);
    a.grec.set_quantity(0, static_cast<std::int32_t>(Val(inv)));
    desc->setText("Credit on invoice #" + inv);
    return false;
}

// The date column shows text that would not sort by time, so its direction is copied to the hidden
// column 0 and the sort runs on that. Other columns return false and are not sorted here.
bool Cmemo::outstand2_SortColumn(int column) {
    if (column != 1) return false;
    outstand2->setColumnSortDirection(0, outstand2->columnSortDirection(1));
    outstand2->setSortedColumn(0);
    outstand2->sort();
    return true;
}

bool Cmemo::changeCust_MouseDown() {
    // Set before the search window opens, as it names what to go on with once a customer is found.
    AppInstance().pendingAction = "CREDIT";
    showFindCustomer();
    return false;
}

bool Cmemo::saveCreditJob() {
    AppState& a = AppInstance();
    const auto credit = typedMoney(sell->text());
    if (credit.beyondRange) {
        important(moneyRangeText("Net Credit", false));
        return false;
    }
    if (!credit || *credit <= Currency{}) {
        important("The net credit must be an amount above 0, typed as a plain number (for example 50.00).");
        return false;
    }
    // Asked for only after the amount has passed, so a refused entry uses up no job number.
    if (!nextJobNumber(a)) return false;
    njobRec& g = a.grec;
    g.set_contact(0);
    g.set_category(0);
    // One piece at price 1, which carries the whole credit. Quantity 0 must not be touched here:
    // it holds the credited invoice's number.
    g.set_quantity(1, 1);
    g.set_description(desc->text());
    g.set_paperDesc(1, desc1->text());
    g.set_poNumber("");
    g.set_dueDate(Date::now().toStored().value_or(0));
    g.set_salesmaker(0);
    g.set_instructions("");
    // A typed 50.00 is stored as -50.00. The sign is what lowers the invoice's subtotal and, on a
    // misc job, marks the line as a credit.
    g.set_price(1, -*credit);
    return true;
}

void Cmemo::invoice_Action() {
    AppState& a = AppInstance();
    if (a.grec.quantity(0) < 1) {
        important("Please make a selection in the list above. ");
        return;
    }
    if (answerConfirmationFirst()) return;
    if (!saveCreditJob()) return;
    // Only a stored job goes on to the invoice list; the other two results leave the window open
    // for another try.
    switch (saveNewProductionJob(a.grec)) {
    case NewJobSave::Saved: break;
    case NewJobSave::NumberTaken: tellNumberTaken(a.grec.jobNumber()); return;
    case NewJobSave::Failed: return;
    }
    addJobToInvoiceList(a);
    close();
}

} // namespace kb
