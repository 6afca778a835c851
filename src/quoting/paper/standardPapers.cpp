#include "quoting/paper/standardPapers.h"

#include <cmath>

#include "digital/digBklt2.h"
#include "engine/JobPriceRefresh.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "paper/standards/PaperLists.h"
#include "paper/standards/StdDigPaper.h"
#include "quoting/paper/paperCut.h"
#include "quoting/paper/paperSpecs.h"
#include "records/AppState.h"
#include "records/store/stock/PaperAvailability.h"
#include "records/store/stock/StockPaperCopy.h"
#include "records/store/stock/StockPapers.h"

namespace kb {

namespace {

constexpr int kSupplierColumn = 4;
constexpr int kAvailColumn = 7;   // sheets available in stock

bool editMode(const AppState& a) { return a.pendingAction.rfind("EPAP", 0) == 0; }

} // namespace

standardPapers& standardPapersInstance() { return ui::Application::current().instance<standardPapers>(); }

void ShowStandard() {
    standardPapers& w = standardPapersInstance();
    w.ShowStandard();
    w.show();
}

void endPaperEdit(AppState& app) {
    if (!editMode(app)) return;
    app.pendingAction.erase(0, 4);
    // A list opened to link a digital paper and then used for an edit no
    // longer links.
    if (app.pendingAction == "LINK") app.pendingAction.clear();
}

std::string paperAvailMessage(AppState& app, const materialRec& rec) {
    if (!(app.grec.numberOut(1) > 0)) return "Parent sheet smaller than press sheet!";
    // The shared check works the need out; its own texts are for the
    // calculation summary and stay as they were.
    const std::string keepMessage = app.paperMessage;
    const std::string keepText = app.paperAvailText;
    const std::int32_t need = checkSheetsOnHand(app, rec, 1);
    app.paperMessage = keepMessage;
    app.paperAvailText = keepText;
    if (static_cast<std::int64_t>(rec.sheetsAvail()) - need >= 0) return "";
    return "Job requires " + std::to_string(need) + " sheets and only " + std::to_string(rec.sheetsAvail()) +
           " are available.";
}

bool takeStandardPaper(AppState& app, std::int32_t number) {
    if (number < 1 || number > standardPapers::kPlaces) return false;
    materialRec rec;
    {
        auto s = openStdPaperFile(false);
        if (!s) return false;
        readMaterialRec(*s, rec, number - 1);
    }
    njobRec& g = app.grec;
    const std::int32_t slot = cutSlot(g, app.curPaper);
    // Texts are cut to the job's fields, whatever length byte the file holds.
    copyStockPaper(g, rec, slot, static_cast<std::int16_t>(number));
    if (g.jobType() != "M") refreshJobPrices();
    app.paperMessage = paperAvailMessage(app, rec);
    return true;
}

// ---------------------------------------------------------------- the list

void standardPapers::ShowStandard() {
    AppState& a = AppInstance();
    auto s = openStdPaperFile(false);
    // A file that cannot be read leaves the list as it was.
    if (!s) return;
    sPapersList->deleteAllRows();
    for (int n = 0; n < kPlaces; ++n) {
        readMaterialRec(*s, mystock, n);
        const materialRec& m = mystock;
        std::vector<std::string> cells = paperListCells(m, n + 1);
        cells.push_back(std::to_string(m.sheetsAvail()));
        cells.push_back(std::to_string(m.sheetsCol8()));
        sPapersList->addRow(cells);
    }
    s.reset();
    int row = a.paperCategory * kPerCategory;
    if (editMode(a)) row = a.grec.stdPaperNum(1) - 1;
    sPapersList->setListIndex(row >= 0 && row < kPlaces ? row : -1);
    const int shown = sPapersList->listIndex();
    if (shown > 5) sPapersList->setScrollPosition(shown - 4);
}

bool standardPapers::getspaper() {
    AppState& a = AppInstance();
    if (editMode(a)) a.listChoice = stdPaperNumber(paperNumber->number());
    return takeStandardPaper(a, a.listChoice);
}

void standardPapers::Event_Close() {
    // Leaving the list ends an edit, unless the paper goes to the paper
    // window for editing now.
    if (!editing_) endPaperEdit(AppInstance());
    // A list closed without a choice links nothing later: a paper chosen
    // from another window must never become a digital standard.
    AppState& a = AppInstance();
    if (a.pendingAction == "LINK") a.pendingAction.clear();
}

bool comparePaperRows(const ui::ListBox& list, int row1, int row2, int column, int& result) {
    if (column == kSupplierColumn) return false;
    const double a = list.cellValue(row1, column);
    const double b = list.cellValue(row2, column);
    result = b < a ? 1 : (a < b ? -1 : 0);
    return true;
}

bool standardPapers::sPapersList_CompareRows(int row1, int row2, int column, int& result) {
    return comparePaperRows(*sPapersList, row1, row2, column, result);
}

bool standardPapers::sPapersList_CellClick(int row, int) {
    AppState& a = AppInstance();
    const std::int32_t number = stdPaperNumber(Val(sPapersList->cell(row, 0)));
    const double available = Val(sPapersList->cell(row, kAvailColumn));
    if (a.pendingAction == "LINK") {
        a.listChoice = number;
        if (!getspaper()) return false;
        close();
        a.pendingAction.clear();
        // The choice is linked only into the link window that asked for it.
        if (StdDigPaper* link = ui::Application::current().findWindow<StdDigPaper>()) link->linkPaper();
        return false;
    }
    a.pendingAction.clear();
    a.listChoice = number;
    if (!getspaper()) return false;
    close();
    if (a.grec.jobType() == "X") {
        digBklt2& page = digBklt2Instance();
        const std::int32_t slot = cutSlot(a.grec, a.curPaper);
        if (slot >= 0 && slot < static_cast<std::int32_t>(page.paperAvail.size()))
            page.paperAvail[slot] = static_cast<std::int32_t>(available);
        page.showEachPaper();
        page.show();
        return false;
    }
    showPaperspecs();
    paperSpecsInstance().PaperAvailFld->setText(a.paperMessage);
    return false;
}

void standardPapers::Edit_Open() { Edit->setEnabled(AppInstance().grec.jobType() != "X"); }

void standardPapers::Edit_Action() {
    AppState& a = AppInstance();
    // Only a place of the list can be edited.
    if (stdPaperNumber(paperNumber->number()) == 0) return;
    if (!editMode(a)) a.pendingAction = "EPAP" + Left(a.pendingAction, 6);
    if (!getspaper()) {
        endPaperEdit(a);
        return;
    }
    editing_ = true;
    close();
    showPaperspecs();
}

void standardPapers::printListBtn_Action() { pprintPaper(); }

} // namespace kb
