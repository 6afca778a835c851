/*
 * Lets the user gather jobs for one invoice or delivery ticket and hands them to the invoice
 * window. startInvoiceJobs and addJobToInvoiceList set the mode in AppState, then call showJobs,
 * which clears the invoice and refills the upper list. Clicks and the Add button both pass through
 * addRowFrom, which copies rows into the lower list. done_Action takes only the job numbers from
 * that list, loads the records again, checks them and fills AppState before it opens makeInvoice.
 */
#include "accounting/invoicing/invoiceJobNum.h"

#include <span>
#include <string>

#include "accounting/invoicing/InvoiceJobRows.h"
#include "accounting/invoicing/makeInvoice.h"
#include "accounting/invoicing/printOK.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EntryReader.h"
#include "records/AppState.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataOpener.h"
#include "records/store/jobs/JobStore.h"

namespace kb {

namespace {

// Counted from 0, with the hidden sort column first. The job number identifies a row when
// duplicates are looked for and when the jobs are loaded.
constexpr int kJobColumn = 5;

std::vector<std::string> rowCells(const ui::ListBox& l, int row) {
    std::vector<std::string> cells;
    // All eight columns are copied, the hidden one included, since the chosen list sorts its dates
    // by it too.
    for (int c = 0; c < 8; ++c) cells.push_back(l.cell(row, c));
    return cells;
}

} // namespace

invoiceJobNum& invoiceJobNumInstance() { return ui::Application::current().instance<invoiceJobNum>(); }

void startInvoiceJobs(AppState& app, bool deliveryTicket) {
    // Leaves before any shared state is changed.
    if (answerConfirmationFirst()) return;
    app.invoiceReprint = 0;
    app.invoiceMode = "N";
    app.pendingAction = "INVOICE";
    // Must be set before showJobs, which reads it for the window title.
    app.deliveryTicket = deliveryTicket;
    invoiceJobNum& w = invoiceJobNumInstance();
    w.showJobs();
    w.show();
}

void addJobToInvoiceList(AppState& app) {
    app.invoiceReprint = 0;
    app.invoiceMode = "N";
    app.pendingAction = "INVOICE";
    invoiceJobNum& w = invoiceJobNumInstance();
    w.showJobs();
    w.show();
    const InvoiceJobRow row = invoiceJobRowOf(app.grec);
    // The row goes straight into the chosen list, not through addRowFrom, so its limit of ten is
    // not applied here; done_Action counts the rows again.
    w.invJobsList->addRow(std::span<const std::string>(row));
}

void invoiceJobNum::showJobs() {
    AppState& app = AppInstance();
    if (app.deliveryTicket) setTitle("Choose Jobs for Delivery Ticket");
    clearInvoice(app);
    ui::ListBox::Batch batch(*jobList);
    jobList->deleteAllRows();
    if (auto index = openDataStream(false, JobStore::pair(JobStore::kJobs).index)) {
        // Put in the first order (by job number) before they reach the list.
        for (const InvoiceJobRow& r : invoiceJobRows(*index)) jobList->addRow(std::span<const std::string>(r));
    }
    // Only the heading state is set, with no call to sort(), because the rows arrive in job-number
    // order. The search field also depends on it, as it looks in the sorted column.
    jobList->setColumnSortDirection(kJobColumn, ui::ListBox::SortAscending);
    jobList->setSortedColumn(kJobColumn);
}

void invoiceJobNum::addRowFrom(int row) {
    // An index of -1, when no row is selected, ends here.
    if (row < 0 || row >= jobList->listCount()) return;
    // With nine rows chosen a tenth is still accepted; with ten the next is refused.
    if (invJobsList->listCount() > 9) {
        important(" There is a maximum of 10 jobs on one invoice.");
        return;
    }
    const std::string job = jobList->cell(row, kJobColumn);
    // A job already chosen is passed over without a message.
    for (int r = 0; r < invJobsList->listCount(); ++r)
        if (invJobsList->cell(r, kJobColumn) == job) return;
    invJobsList->addRow(rowCells(*jobList, row));
}

void invoiceJobNum::addBtn_Action() {
    addRowFrom(jobList->listIndex());
    search->setText("");
}

bool invoiceJobNum::jobList_CellClick(int row, int) {
    addRowFrom(row);
    return false;
}

void invoiceJobNum::search_TextChange() {
    // The text is looked for in the column the list is sorted by, so clicking a heading also
    // chooses the search field. Without a match the selection stays where it was.
    const int row = jobList->findRowStartingWith(jobList->sortedColumn(), search->text());
    if (row >= 0) jobList->setListIndex(row);
}

bool invoiceJobNum::list_SortColumn(ui::ListBox& list, int column) {
    // False leaves other columns to the list's own sorting; true reports that the sort was done
    // here.
    if (column != 1) return false;
    // The date's text does not order by time: sort by the hidden seconds.
    list.setColumnSortDirection(0, list.columnSortDirection(1));
    list.setSortedColumn(0);
    list.sort();
    return true;
}

bool invoiceJobNum::list_CompareRows(ui::ListBox& list, int row1, int row2, int& result) {
    const int column = list.sortedColumn();
    // Numeric columns are compared by value, because as text "10" would come before "9". The other
    // columns are left to the list's own comparison.
    if (!invoiceJobNumericColumn(column)) return false;
    const double a = list.cellValue(row1, column), b = list.cellValue(row2, column);
    result = a > b ? 1 : (a < b ? -1 : 0);
    return true;
}

void invoiceJobNum::Remove_Action() {
    const int row = invJobsList->listIndex();
    if (row >= 0) invJobsList->removeRow(row);
}

void invoiceJobNum::done_Action() {
    AppState& app = AppInstance();
    // Cleared first, so that a combined job from an earlier invoice is not carried over.
    app.invoiceCombinedJob = 0;
    const int rows = invJobsList->listCount();
    if (rows == 0) {
        important("No jobs were selected for invoicing!");
        return;
    }
    if (rows > nbillRec::kLines) {
        important(" There is a maximum of 10 jobs on one invoice.");
        return;
    }
    // Every chosen job is loaded, and checked, before anything is changed:
    // a job that is gone or belongs to another customer leaves the invoice,
    // the current customer and the current job as they were.
    std::vector<njobRec> jobs(static_cast<std::size_t>(rows));
    ncompanyRec customer;
    for (int i = 0; i < rows; ++i) {
        const std::int32_t n = static_cast<std::int32_t>(invJobsList->cellValue(i, kJobColumn));
        njobRec& job = jobs[static_cast<std::size_t>(i)];
        if (n <= 0 || !JobStore::find(job, n, JobStore::kJobs)) {
            important("Quote number " + std::to_string(n) + " could not be found!");
            return;
        }
        // The first job decides the customer, and each later one must match it. With jobs for
        // customers 12 and 15, the second stops the whole step.
        if (i == 0) {
            if (!CustomerStore::loadByNumber(customer, job.customerNumber())) {
                important("Customer number " + std::to_string(job.customerNumber()) + " could not be found!");
                return;
            }
        } else if (job.customerNumber() != customer.number()) {
            important("Job number " + std::to_string(job.jobNumber()) + " is not for customer " + customer.company(0) +
                      "!");
            return;
        }
    }
    app.custdata = customer;
    // The invoice takes its PO number from the first chosen job alone.
    app.invoice.set_poNumber(jobs[0].poNumber());
    for (int i = 0; i < nbillRec::kLines; ++i) {
        if (i >= rows) {
            app.invoice.set_lineJob(i, 0);
            continue;
        }
        const njobRec& job = jobs[static_cast<std::size_t>(i)];
        // If several jobs carry a combined job number, the last one in the list wins.
        if (job.combinedJobNums(2) > 0) app.invoiceCombinedJob = job.combinedJobNums(2);
        app.invoice.set_lineJob(i, job.jobNumber());
        app.invoice.set_lineQty(i, job.quantity(1));
        app.invoice.set_lineDesc(i, job.description());
    }
    // makeInvoice loads the customer again by this number just before printing. This window stays
    // open behind it.
    app.invoiceCustomer = customer.number();
    makeInvoiceInstance().showCustInfo();
}

} // namespace kb
