#include "quoting/summary/loadQuote.h"

#include <algorithm>
#include <cmath>

#include "app/PendingAction.h"
#include "quoting/summary/QuoteActions.h"
#include "customers/findCustomer.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/UserInput.h"
#include "quoting/summary/QuoteListRows.h"
#include "records/AppState.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataOpener.h"
#include "records/store/jobs/JobStore.h"
#include "jobs/miscJob.h"

namespace kb {

namespace {

constexpr int kNumberColumn = 5;

// The whole number a text begins with, the fraction dropped; 0 for none.
std::int32_t leadingNumber(const std::string& text) {
    const double v = std::trunc(typedNumber(text));
    return static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

} // namespace

loadQuote& loadQuoteInstance() { return ui::Application::current().instance<loadQuote>(); }

void showQuotes() {
    loadQuote& w = loadQuoteInstance();
    w.showQuotes();
    w.show();
}

void loadQuote::bindHandlers() {
    search->TextChange = [this] { search_TextChange(); };
    loadBtn->Action = [this] { loadBtn_Action(); };
    quoteList->CellClick = [this](int r, int c, int x, int y) { return quoteList_CellClick(r, c, x, y); };
    quoteList->SortColumn = [this](int c) { return quoteList_SortColumn(c); };
    quoteList->CompareRows = [this](int r1, int r2, int c, int& result) {
        return quoteList_CompareRows(r1, r2, c, result);
    };
    quoteList->MouseDown = [this](int x, int y) { return quoteList_MouseDown(x, y); };
}

// The mode follows the pending action each time it is needed.
bool loadQuote::quoteMode() const { return quoteListShowsQuotes(AppInstance().pendingAction); }

std::int32_t loadQuote::fileSel() const { return quoteMode() ? JobStore::kQuotes : JobStore::kJobs; }

void loadQuote::showQuotes() {
    AppState& app = AppInstance();
    const bool quotes = quoteMode();
    app.changeJobCustomer = false;
    app.historyJobLoaded = false;
    setTitle(quotes ? "Quotes Outstanding" : "Jobs in Production");

    // The index entries go into the list as they are, in one step for the
    // screen, which formats the rows it shows; they are put in their first
    // order there: by number (newest first) or by due date (earliest first).
    const int firstOrder = quotes ? kNumberColumn : 0;
    {
        ui::ListBox::Batch batch(*quoteList);
        quoteList->deleteAllRows();
        // No index at all (the opener gave up on it) leaves the list empty.
        if (auto index = openDataStream(false, JobStore::pair(fileSel()).index))
            quoteList->setRows(quoteListRows(*index, quotes));
        quoteList->setColumnSortDirection(firstOrder, quotes ? ui::ListBox::SortDescending : ui::ListBox::SortAscending);
        quoteList->setSortedColumn(firstOrder);
        quoteList->sort();
    }
    // The search then matches the descriptions without a new sort.
    quoteList->setSortedColumn(3);
}

void loadQuote::search_TextChange() {
    const int row = quoteList->findRowStartingWith(quoteList->sortedColumn(), search->text());
    if (row >= 0) quoteList->setListIndex(row);
}

bool loadQuote::quoteList_SortColumn(int column) {
    if (column != 1) return false;
    // The date's text does not order by time: sort by the hidden seconds.
    quoteList->setColumnSortDirection(0, quoteList->columnSortDirection(1));
    quoteList->setSortedColumn(0);
    quoteList->sort();
    return true;
}

bool loadQuote::quoteList_CompareRows(int row1, int row2, int, int& result) {
    const int column = quoteList->sortedColumn();
    if (!quoteListNumericColumn(column)) return false;
    const double a = quoteList->cellValue(row1, column), b = quoteList->cellValue(row2, column);
    result = a > b ? 1 : (a < b ? -1 : 0);
    return true;
}

bool loadQuote::quoteList_MouseDown(int, int) { return ui::IsContextualClick(); }

void loadQuote::loadBtn_Action() {
    AppState& app = AppInstance();
    std::int32_t n = leadingNumber(number->text());
    const int selected = quoteList->listIndex();
    if (n <= 0 && !search->text().empty() && selected >= 0)
        n = leadingNumber(quoteList->cell(selected, kNumberColumn));
    // Always looked up in this list's file, and only a job found there is
    // handed over: the job already in memory may carry the same number from
    // the other file (a quote where a job was asked for) or may be gone from
    // the file. Number 0 is no job's number: the store finds nothing for it.
    if (n <= 0 || !getJob(app, n, fileSel())) {
        notFound(n);
        return;
    }
    sendQuote(n);
}

void loadQuote::notFound(std::int32_t n) {
    ui::MsgBox(std::string(quoteMode() ? "Quote" : "Job") + " number " + std::to_string(n) + " could not be found!",
               ui::mb::Caution, "Important");
}

bool loadQuote::quoteList_CellClick(int row, int, int, int) {
    AppState& app = AppInstance();
    const std::int32_t n = leadingNumber(quoteList->cell(row, kNumberColumn));
    if (getJob(app, n, fileSel()))
        sendQuote(n);
    else
        ui::MsgBox("Quote number " + std::to_string(n) + " could not be found!", ui::mb::Caution, "Important");
    return true;
}

void loadQuote::sendQuote(std::int32_t n) {
    AppState& app = AppInstance();
    njobRec& job = app.grec;
    if (n == 0 || n != job.jobNumber()) {
        notFound(n);
        return;
    }
    app.anotherJob();
    if (job.numPapers() == 0) job.set_numPapers(1);
    const std::string type = job.jobType();
    const std::int32_t customer = job.customerNumber();

    if (equalsText(type, "C") || equalsText(type, "M")) {
        // The combined quote and the misc job work on the job's own customer,
        // not on whoever was the current customer before the recall.
        loadCustomerByNumber(app, customer);
        if (equalsText(type, "C")) {
            close();
            loadcombine();
        } else {
            close();
            showMiscJob();
        }
        return;
    }

    if (equalsText(app.pendingAction, "QUOTE")) {
        setDuedate();
        app.pendingAction = "SUMMARY";
    } else if (!equalsText(app.pendingAction, "STATUS") && !equalsText(app.pendingAction, "BQUOTE")) {
        app.pendingAction = "SUMMARY";
    }
    loadCustomerByNumber(app, customer);
    if (app.custdata.number() == customer) {
        close();
        runPendingAction(app);
        return;
    }
    ui::MsgBox("Customer number " + std::to_string(customer) + " could not be found! Please select a customer.",
               ui::mb::Caution, "Important");
    app.changeJobCustomer = true;
    app.pendingAction = "SUMMARY";
    close();
    showFindCustomer();
}

void loadQuote::setDuedate() {
    AppState& app = AppInstance();
    app.prevJobNum = 0;
    app.prevJobQty = 0;
    app.prevJobPrice = 0;
    app.grec.set_dueDate(recalledQuoteDueDate(Date::now().totalSeconds(), app.std.turnTime()));
}

} // namespace kb
