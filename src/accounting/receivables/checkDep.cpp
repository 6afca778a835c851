/*
 * Takes in a deposit of up to 40 cheques, each paying up to 20 invoices of one customer, then
 * prints the list and posts it. Choosing a customer fills the outstanding list, and clicks copy
 * invoices from there to the paying list. testcheck examines the cheque and leaves its total in
 * myInvTotal; nextCheck stores that total, so it must come after testcheck or storeUnchecked. The
 * stored lines live in the application state under depositCheckIndex, while cheques_ and stored_
 * hold this window's notes on them. done_Action ends the entry, and savecheck posts only after the
 * user has confirmed the printout.
 */
#include "accounting/receivables/checkDep.h"

#include <string>
#include <vector>

#include "accounting/receivables/OutstandingRows.h"
#include "accounting/receivables/ReceivablesReports.h"
#include "accounting/receivables/accountRec.h"
#include "accounting/receivables/checkProblem.h"
#include "app/App.h"
#include "customers/CustomerRows.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "records/ncompanyRec.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"

namespace kb {

namespace {

std::string notFoundText(std::int32_t n) { return "Customer number " + std::to_string(n) + " could not be found!"; }

} // namespace

checkDep& checkDepInstance() { return ui::Application::current().instance<checkDep>(); }

// ---- a new deposit ----------------------------------------------------------------

void checkDep::showDeposit() {
    AppState& s = kb::app();
    const auto file = DataFolder::file("customers");
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        CustomerListBox1->deleteAllRows();
        // The rows reach the screen in one step; the list formats only those
        // it shows, and sorts by keys it reads once.
        ui::ListBox::Batch batch(*CustomerListBox1);
        // The old rows are already gone, so a customer file that cannot be opened leaves the list
        // empty.
        if (std::optional<DataStream> in = openDataStream(false, file))
            CustomerListBox1->setRows(readCustomerRecordRows(*in));
        CustomerListBox1->setSortedColumn(0);
        CustomerListBox1->setColumnSortDirection(0, ui::ListBox::SortAscending);
        CustomerListBox1->sort();
    }
    for (int p = 1; p <= 40; ++p) {
        clearChequeLines(s, p);
        for (int j = 1; j <= 20; ++j) s.lateInvoices(p, j).set_amountCents(0);
    }
    // Also drops the posted marks of the last deposit; if they stayed, savecheck would skip new
    // cheques in the same slots.
    cheques_.fill({});
    stored_.fill(false);
    entryNum->setText(std::to_string(s.depositCheckIndex));
}

// ---- choosing the customer and the invoices ----------------------------------------

void checkDep::customerNum_LostFocus() {
    payerNumber_ = wholeNumberOf(customerNum->text());
    ShowOutstanding();
}

void checkDep::search_TextChange() {
    // Searches the column the list is sorted by, so typed text is matched against names or numbers
    // as the user has sorted them; column 0 serves when no column is sorted.
    const int column = CustomerListBox1->sortedColumn() >= 0 ? CustomerListBox1->sortedColumn() : 0;
    const int row = CustomerListBox1->findRowStartingWith(column, search->text());
    if (row >= 0) CustomerListBox1->setListIndex(row);
}

bool checkDep::CustomerListBox1_CellClick(int row, int) {
    if (row < 0 || row >= CustomerListBox1->listCount()) return false;
    customerNum->setText(CustomerListBox1->cell(row, 1));
    // Set here directly, without waiting for the number field to lose focus.
    payerNumber_ = wholeNumberOf(customerNum->text());
    ShowOutstanding();
    return false;
}

bool checkDep::CustomerListBox1_CompareRows(int row1, int row2, int column, int& result) {
    // Column 1 holds the customer number and needs comparing by value: as text, 10 would come
    // before 9. For other columns false is returned and result stays unset.
    if (column != 1) return false;
    const double a = CustomerListBox1->cellValue(row1, 1), b = CustomerListBox1->cellValue(row2, 1);
    result = a > b ? 1 : a < b ? -1 : 0;
    return true;
}

void checkDep::ShowOutstanding() {
    const std::int32_t n = payerNumber_;
    // A number below 1 leaves the list as it stands.
    if (n < 1) return;
    std::optional<DataStream> ledger = AccountFiles::open(n, false);
    ui::ListBox::Batch batch(*outstand);
    // A ledger that could not be opened is passed on as null rather than skipped, so the rows are
    // replaced in that case too.
    outstand->setRows(readOutstandingRows(ledger ? &*ledger : nullptr));
}

bool checkDep::outstand_CellClick(int row, int) {
    if (row < 0 || row >= outstand->listCount()) return false;
    // Matches the 20 lines a cheque has in lateInvoices.
    if (paying->listCount() >= 20) {
        ui::MsgBox(" There is a maximum of 20 invoices for one payment.", ui::mb::OK | ui::mb::Caution, "Important");
        return false;
    }
    const std::string inv = outstand->cell(row, 2);
    // Column 2 identifies the invoice. A second click on one already chosen is ignored, since it
    // would otherwise be paid twice by the same cheque.
    for (int r = 0; r < paying->listCount(); ++r)
        if (paying->cell(r, 2) == inv) return false;
    std::vector<std::string> cells;
    for (int c = 0; c < 6; ++c) cells.push_back(outstand->cell(row, c));
    paying->addRow(cells);
    return false;
}

bool checkDep::paying_CellClick(int row, int) {
    // Nothing has to go back to the outstanding list: choosing an invoice only copied its row, so
    // it can be clicked again there.
    if (row >= 0 && row < paying->listCount()) paying->removeRow(row);
    return false;
}

bool checkDep::sortByKey(ui::ListBox& list, int column) {
    // A sort on column 1 is carried out on column 0 instead, in the direction column 1 has. True
    // means the sort is done; false for other columns means nothing was touched.
    if (column != 1) return false;
    const int direction = list.columnSortDirection(1);
    list.setColumnSortDirection(0, direction);
    list.setSortedColumn(0);
    list.sort();
    return true;
}

bool checkDep::outstand_SortColumn(int column) { return sortByKey(*outstand, column); }
bool checkDep::paying_SortColumn(int column) { return sortByKey(*paying, column); }

// ---- checking and storing a cheque -------------------------------------------------

bool checkDep::testcheck() {
    AppState& s = kb::app();
    // Cleared first, so that an early return cannot leave the total of an earlier cheque behind.
    myInvTotal = 0;
    const std::int64_t now = Date::now().totalSeconds();
    const std::int32_t n = wholeNumberOf(customerNum->text());
    ncompanyRec payer;
    // The number is compared again after loading, so a record of some other customer is never
    // accepted as the payer.
    if (!CustomerStore::loadByNumber(payer, n) || payer.number() != n) {
        ui::MsgBox(notFoundText(n) + " ", ui::mb::OK | ui::mb::Caution, "Important");
        return false;
    }
    s.pendingAction.clear();
    std::vector<std::string> cells;
    for (int r = 0; r < paying->listCount() && r < 20; ++r) cells.push_back(paying->cell(r, 2));
    std::vector<nbillRec> ledger;
    // With no invoices chosen the ledger file is not opened, and checkCheque works on an empty
    // ledger.
    if (!cells.empty()) {
        std::optional<DataStream> in = AccountFiles::open(n, false);
        if (!in) return false;  // the opener has said why
        ledger = readLedger(*in);
    }
    const ChequeCheck r =
        checkCheque(s, s.depositCheckIndex, payer, checkNum->text(), amount->text(), cells, ledger, now);
    myInvTotal = r.invTotalCents;
    // NoRows leaves the interest from the previous check in place.
    if (r.result != ChequeCheck::NoRows) lateInterest = r.interestCents;
    switch (r.result) {
    case ChequeCheck::Accepted: return true;
    case ChequeCheck::NoRows: return false;
    case ChequeCheck::NoInvoices:
        ui::MsgBox("There are no invoices for this account! Use invoice 1 for deposit. ", ui::mb::OK | ui::mb::Caution,
                   "Important");
        return false;
    case ChequeCheck::TooLarge:
        ui::MsgBox(r.problem, ui::mb::OK | ui::mb::Caution, "Important");
        return false;
    case ChequeCheck::MissingInvoice:
    case ChequeCheck::Warning:
        // The text travels through the application state, so it is set before the window opens.
        // Its argument tells a missing invoice from a mere warning. Either way testcheck answers
        // false, and myNextBtn_Action does not move on.
        s.depositProblemText = r.problem;
        checkProblemInstance().showProblem(r.result == ChequeCheck::MissingInvoice);
        return false;
    }
    return false;
}

void checkDep::nextCheck() {
    AppState& s = kb::app();
    const int c = s.depositCheckIndex;
    // The fortieth cheque already stored (a retry after a failed posting)
    // is printed again as it is.
    if (!(c == 40 && stored_[40])) {
        // Comes before the paying list is emptied below, because the number of its rows is part of
        // what is stored.
        storeChequeBlock(s, c, paying->listCount());
        // Records the total, whether the excess was forgiven (myForgive is 1) and that the cheque
        // is not yet posted.
        cheques_[static_cast<std::size_t>(c)] = {myInvTotal, myForgive == 1, false};
        stored_[static_cast<std::size_t>(c)] = true;
    }
    // The forgive choice belongs to the cheque whose warning made it.
    myForgive = 0;
    // There is no slot 41: the index stays at 40 and the deposit goes straight to printing.
    if (c >= 40) {
        s.pendingAction.clear();
        printdeposit();
        return;
    }
    s.depositCheckIndex = c + 1;
    paying->deleteAllRows();
    outstand->deleteAllRows();
    checkNum->setText("");
    customerNum->setText("");
    search->setText("");
    entryNum->setText(std::to_string(s.depositCheckIndex));
    amount->setText("");
    amount->setFocus();
}

// A cheque stored without a check (no customer, or no amount) is an empty
// one: nothing an earlier check of it left is kept.
void checkDep::storeUnchecked() {
    AppState& s = kb::app();
    const int c = s.depositCheckIndex;
    // Leaves a fortieth cheque kept from a failed posting untouched, just as nextCheck does.
    if (c == 40 && stored_[40]) return;
    clearChequeLines(s, c);
    s.lateInvoices(c, 1).set_amountCents(0);
    myInvTotal = 0;
    myForgive = 0;
}

void checkDep::myNextBtn_Action() {
    if (wholeNumberOf(customerNum->text()) >= 1 && testcheck()) nextCheck();
}

void checkDep::done_Action() {
    AppState& s = kb::app();
    const std::int32_t n = wholeNumberOf(customerNum->text());
    // Read before testcheck runs. Its order in the chain below matters: a cheque that fails the
    // check but has amount 0 is still stored as an empty one, so Done can finish the deposit from
    // a blank entry.
    const bool noAmount = typedNumber(amount->text()) == 0;
    if (n >= 1 && testcheck()) {
        // checked and stored below
    } else if (noAmount) {
        storeUnchecked();
    } else if (n >= 1) {
        return;  // the failed check has said why
    } else {
        // An amount with no customer would be dropped from the deposit.
        ui::MsgBox("Please enter the customer number of this payment, or clear its amount.",
                   ui::mb::OK | ui::mb::Caution, "Important");
        return;
    }
    // Taken before nextCheck, which raises the index. On cheque 39 the index becomes 40 and
    // printing happens here; on cheque 40 nextCheck has already printed, and a second run must not
    // follow.
    const bool below40 = s.depositCheckIndex < 40;
    nextCheck();
    if (below40) {
        s.pendingAction.clear();
        printdeposit();
    }
}

void checkDep::cancel_Action() {
    if (ui::MsgBox("Are you sure you want to cancel and discard all the checks you have entered this session?",
                   ui::mb::YesNo | ui::mb::Caution, "Caution") != ui::mb::AnswerYes)
        return;
    // Only the index is reset; the stored lines stay until showDeposit clears them.
    kb::app().depositCheckIndex = 1;
    close();
}

void checkDep::vAcctBtn_Action() {
    AppState& s = kb::app();
    std::int32_t n = 0;
    // A typed number wins over the selected row, and the row counts only while the search field
    // has text. If neither applies, n stays 0 and the user gets the not-found message.
    if (typedNumber(customerNum->text()) > 0) {
        n = wholeNumberOf(customerNum->text());
    } else if (!search->text().empty() && CustomerListBox1->listIndex() >= 0) {
        n = wholeNumberOf(CustomerListBox1->cell(CustomerListBox1->listIndex(), 1));
    }
    if (n != 0) loadCustomerByNumber(s, n);
    // Whether loading worked is judged by the customer now in custdata, so the ledger window does
    // not open on someone loaded earlier.
    if (n == 0 || s.custdata.number() != n) {
        ui::MsgBox(notFoundText(n), ui::mb::OK | ui::mb::Caution, "Important");
        return;
    }
    accountRecInstance().initViewAcct();
}

// ---- printing and posting ---------------------------------------------------------

void checkDep::printdeposit() {
    // Answering No prints the list again, as often as needed. Posting starts only after the
    // question is answered otherwise, and a cancelled print dialog leaves everything unposted in
    // the window.
    for (;;) {
        if (printDepositList(kb::app())) return;  // a dialog was cancelled
        if (ui::MsgBox("Did the deposit print OK?", ui::mb::YesNo, "Verify Printing") == ui::mb::AnswerNo) continue;
        savecheck();
        return;
    }
}

void checkDep::savecheck() {
    AppState& s = kb::app();
    // All cheques of one run carry the same date; 0 stands in when the date cannot be stored.
    const std::uint32_t runDate = Date::now().toStored().value_or(0);
    std::string failed;
    for (int c = 1; c <= s.depositCheckIndex && c <= 40; ++c) {
        // A reference, so the posted mark set below outlives this run.
        DepositCheque& cheque = cheques_[static_cast<std::size_t>(c)];
        if (cheque.posted) continue;  // never twice
        // An empty slot counts as done without calling postCheque. If cheque 2 of 3 fails, 1 and 3
        // are marked posted, and the next Done tries only 2 and whatever was added since.
        if (s.lateInvoices(c, 1).amountCents() <= 0 || postCheque(s, c, cheque, runDate)) {
            cheque.posted = true;
            continue;
        }
        const lateinvRec& head = s.lateInvoices(c, 1);
        // One line for each failed cheque. Amounts are held in cents, so 12550 is shown as 125.50.
        failed += "\r" + std::to_string(c) + ": " + head.company() + ", cheque " + head.checkNumber() + ", " +
                  Format(head.amountCents() / 100.0, "-######0.00");
    }
    // The window closes only when nothing failed; otherwise it must stay, because it holds the
    // marks that keep a retry from posting a cheque twice.
    if (failed.empty()) {
        close();
        return;
    }
    ui::MsgBox("These payments were not posted; they stay in this window. Press Done to post them:" + failed,
               ui::mb::OK | ui::mb::Caution, "Important");
}

} // namespace kb
