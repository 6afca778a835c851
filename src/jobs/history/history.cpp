#include "jobs/history/history.h"

#include <algorithm>
#include <cmath>

#include "controls/SharedControls.h"
#include "jobs/history/HistoryRecall.h"
#include "jobs/history/HistoryRows.h"
#include "jobs/miscJob.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/summary/calcSummary.h"
#include "records/AppState.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/jobs/JobStore.h"

namespace kb {

namespace {

// The whole number a text begins with, as typed; 0 for none.
std::int32_t leadingWhole(const std::string& text) {
    return static_cast<std::int32_t>(std::clamp(std::trunc(typedNumber(text)), -2147483648.0, 2147483647.0));
}

} // namespace

history& historyInstance() { return ui::Application::current().instance<history>(); }

void history::bindHandlers() {
    loadBtn->Action = [this] { loadBtn_Action(); };
    Print->Action = [this] { Print_Action(); };
    searchBtn->Action = [this] { searchBtn_Action(); };
    quoteList->CellClick = [this](int r, int c, int x, int y) { return quoteList_CellClick(r, c, x, y); };
    quoteList->SortColumn = [this](int c) { return quoteList_SortColumn(c); };
    quoteList->CompareRows = [this](int r1, int r2, int c, int& result) {
        return quoteList_CompareRows(r1, r2, c, result);
    };
}

void history::showHistory() {
    AppState& app = AppInstance();
    app.paperMessage.clear();
    setTitle("Job History for " + app.custdata.company(0));
    fill("");
}

void history::showSearch() { fill(search->text()); }

void history::searchBtn_Action() { showSearch(); }

void history::fill(const std::string& searchText) {
    const std::int32_t customer = AppInstance().custdata.number();
    {
        ui::ListBox::Batch batch(*quoteList);
        quoteList->deleteAllRows();
        // Only a customer's own history: numbers 0 and below name no history
        // file (they select the quote and job files in the store).
        if (customer > 0) {
            if (auto index = openDataStream(false, DataFolder::file("oldjobs", DataFolder::numbered("c", customer, "x"))))
                quoteList->setRows(readHistoryRows(*index, searchText));
        }
        quoteList->setColumnSortDirection(historyColumn::kDateKey, ui::ListBox::SortDescending);
        quoteList->setSortedColumn(historyColumn::kDateKey);
        quoteList->sort();
    }
    // The Description heading carries the mark; the rows stay newest first.
    quoteList->setSortedColumn(historyColumn::kDescription);
}

bool history::quoteList_SortColumn(int column) {
    if (column != historyColumn::kDate) return false;
    // The date's text does not order by time: sort by the hidden seconds.
    quoteList->setColumnSortDirection(historyColumn::kDateKey, quoteList->columnSortDirection(historyColumn::kDate));
    quoteList->setSortedColumn(historyColumn::kDateKey);
    quoteList->sort();
    return true;
}

bool history::quoteList_CompareRows(int row1, int row2, int column, int& result) {
    if (!historyNumericColumn(column)) return false;
    const double a = quoteList->cellValue(row1, column), b = quoteList->cellValue(row2, column);
    result = a > b ? 1 : (a < b ? -1 : 0);
    return true;
}

void history::loadBtn_Action() {
    std::int32_t n = leadingWhole(number->text());
    const int selected = quoteList->listIndex();
    // A typed number wins; a selected row counts only after a search.
    if (n <= 0 && !search->text().empty() && selected >= 0)
        n = leadingWhole(quoteList->cell(selected, historyColumn::kNumber));
    recall(n);
}

bool history::quoteList_CellClick(int row, int, int, int) {
    recall(leadingWhole(quoteList->cell(row, historyColumn::kNumber)));
    // The list goes on with the click (the row becomes selected).
    return false;
}

void history::recall(std::int32_t n) {
    AppState& app = AppInstance();
    const std::int32_t customer = app.custdata.number();
    // The job is looked up aside: a refused recall leaves the job in hand as it was.
    njobRec found;
    if (n <= 0 || customer <= 0 || !JobStore::find(found, n, customer) || found.jobNumber() == 0) {
        ui::MsgBox("Job could not be found!", ui::mb::OK + ui::mb::Caution, "Important");
        return;
    }
    if (equalsText(found.jobType(), "C")) {
        ui::MsgBox("You may not recall the combined ticket from history. Please recall the individual jobs and "
                   "recombine.",
                   ui::mb::OK + ui::mb::Caution, "Important");
        return;
    }
    app.grec = found;
    if (!loadHist(app, editResave->value(), Date::now().totalSeconds())) return;
    if (app.grec.isJobType('M')) {
        showMiscJob();
    } else {
        showRepricedSummary();
    }
    close();
}

} // namespace kb
