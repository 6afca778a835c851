/*
 * Shows the supplier papers and lets the user take one into the current job or move several into
 * the standard categories. The import box decides which: when it is off, a click on a row copies
 * that paper into the job and closes the window; when it is on, clicks just select, and a category
 * button moves the selected rows. The paper number in column 0 links a row to its record in the
 * file. listChoice and pendingAction in the application's state carry the choice between the
 * methods.
 */
#include "paper/standards/supplierPapers.h"

#include "digital/digBklt2.h"
#include "paper/standards/PaperLists.h"
#include "paper/standards/SupplierPaperRows.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/ProgressWheel.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/paper/paperCut.h"
#include "quoting/paper/paperSpecs.h"
#include "quoting/paper/standardPapers.h"
#include "records/AppState.h"

namespace kb {

supplierPapers& supplierPapersInstance() { return ui::Application::current().instance<supplierPapers>(); }

// The list is filled again at each showing, which also drops an earlier search, because
// ShowSStandard asks for the papers unfiltered.
void showSupplierPapers() {
    supplierPapers& w = supplierPapersInstance();
    w.ShowSStandard();
    w.show();
}

void supplierPapers::fillList(const std::string& search, bool filtered) {
    auto rows = readSupplierPaperRows(filtered ? search : std::string());
    // A file that cannot be read leaves the list as it was.
    if (!rows) return;
    // The papers reach the screen in one step; the list formats those it shows.
    ui::ListBox::Batch batch(*sPapersList);
    sPapersList->setRows(std::move(rows));
}

void supplierPapers::ShowSStandard() { fillList({}, false); }

void supplierPapers::filterPaper() {
    fillList(paperSearch->text(), true);
    ProgressWheel1->setVisible(false);
}

// listChoice counts from 1 and the file from 0, so paper 12 is read at index 11. The paper is read
// before the job is touched, so a failed read leaves the job as it was.
bool supplierPapers::getSspaper() {
    AppState& a = AppInstance();
    const std::int32_t k = a.listChoice;
    auto paper = readSupplierPaper(static_cast<std::int64_t>(k) - 1);
    if (!paper) return false;
    njobRec& g = a.grec;
    const std::int32_t slot = cutSlot(g, a.curPaper);
    copyPaperIntoJob(g, slot, *paper);
    g.set_stdPaperNum(slot, static_cast<std::int16_t>(k + 1));
    return true;
}

// The category arrives as text in pendingAction, counted from 1, so the caller must set it first.
// True means that the paper was moved and its row may go; a full category is reported here, while
// NotMoved returns without a message.
bool supplierPapers::storeSstock(std::int64_t index) {
    const int category = static_cast<int>(Val(AppInstance().pendingAction));
    switch (moveSupplierPaper(category, index)) {
    case MoveResult::Moved: return true;
    case MoveResult::CategoryFull:
        ui::MsgBox("No space available in chosen category!", ui::mb::OK | ui::mb::Caution, "Important");
        return false;
    case MoveResult::NotMoved: return false;
    }
    return false;
}

void supplierPapers::paperUpdate() {
    const bool done = updateStdPapersFromSupplier();
    // The wheel is hidden whether or not the update went through, and before the message box waits
    // for the user.
    ProgressWheel1->setVisible(false);
    if (done) ui::MsgBox("Standard paper list has been updated!", ui::mb::OK | ui::mb::Caution, "Important");
}

bool supplierPapers::sPapersList_CellClick(int row, int) {
    if (importBtn->value()) return false;
    AppState& a = AppInstance();
    a.pendingAction.clear();
    // The number comes from the cell and not from the row index, since a search or a sort puts
    // papers on rows that differ from their places in the file.
    a.listChoice = static_cast<std::int32_t>(Val(sPapersList->cell(row, 0)));
    if (!getSspaper()) return false;
    close();
    if (a.grec.jobType() == "X") showdigBklt2();
    else showPaperspecs();
    return false;
}

bool supplierPapers::sPapersList_CompareRows(int row1, int row2, int column, int& result) {
    return comparePaperRows(*sPapersList, row1, row2, column, result);
}

void supplierPapers::FindPaper_Action() {
    ProgressWheel1->setVisible(true);
    filterPaper();
}

void supplierPapers::printListBtn_Action() { printSPaper(); }

void supplierPapers::UpdatePaperBtn_Action() {
    ProgressWheel1->setVisible(true);
    paperUpdate();
}

void supplierPapers::importBtn_Open() {
    for (CursorPushbutton* b : PaperCatBtn) b->setEnabled(false);
}

// The category buttons follow the import box, so they can be used only while a click on a row
// selects instead of filling the job.
void supplierPapers::importBtn_Action() {
    for (CursorPushbutton* b : PaperCatBtn) b->setEnabled(importBtn->value());
}

void supplierPapers::PaperCatBtn_Open(CursorPushbutton& button) {
    button.setCaption(AppInstance().std.paperCatName(button.index()));
}

void supplierPapers::PaperCatBtn_Action(CursorPushbutton& button) {
    AppState& a = AppInstance();
    // The count is taken once, before removals shrink the selection, while listIndex is asked
    // again on each pass because removeRow shifts the rows below.
    const int n = sPapersList->selCount();
    for (int i = 0; i < n; ++i) {
        const int r = sPapersList->listIndex();
        if (r < 0) break;
        const std::int64_t k = static_cast<std::int64_t>(Val(sPapersList->cell(r, 0))) - 1;
        a.pendingAction = std::to_string(button.index() + 1);
        // A row leaves the list only after its paper was moved. The first failure ends the loop:
        // if the third of five fails, two stay moved and three remain listed.
        if (!storeSstock(k)) break;
        sPapersList->removeRow(r);
    }
}

} // namespace kb
