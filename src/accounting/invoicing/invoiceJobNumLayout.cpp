// The job chooser's controls: the search field, the jobs in production, Add,
// the jobs for this invoice, Remove and Continue, and two orange bars along
// the bottom and right edges.

#include "accounting/invoicing/invoiceJobNum.h"

#include "platform/ui/controls/ListBox.h"
#include "controls/FormParts.h"

namespace kb {

namespace {

// Search, jobs and chosen jobs come first in the tab order. Labels, buttons and bars share the
// last index.
enum Tab { tSearch, tJobs, tChosen, tOthers };

// Both lists are built here so that their columns agree: addRowFrom copies rows cell by cell, and
// one job column index serves both.
ui::ListBox* jobsList(ui::Window& w, const std::string& name, ui::Rect r, int tab) {
    auto* l = w.add<ui::ListBox>(name, r);
    l->setColumnCount(8);
    // Column 0 has no width and holds the date in seconds for sorting. The other widths add up to
    // 776, which fits the list's 778.
    l->setColumnWidths("0,104,79,195,140,74,80,104");
    l->setHasHeading(true);
    // The text starts with a tab, which leaves the hidden column without a heading and puts Date
    // over column 1.
    l->setHeading(-1, "\tDate\tQty\tDescription\tCompany\tJob#\tPO#\tSell");
    l->setSelectionType(ui::ListBox::SelectionType::Single);
    l->setTextFont("System");
    l->setTextSize(12);
    l->setTabIndex(tab);
    return l;
}

} // namespace

// The controls must exist before bindHandlers, which uses their pointers directly.
void invoiceJobNum::layout() {
    form::fixedWindow(*this, "Select Jobs for Invoice", {0, 0, 800, 549}, ui::Color::rgb(0xD1CBCD));
    CreateControls();
    bindHandlers();
}

void invoiceJobNum::CreateControls() { _CreateControls0(); }

void invoiceJobNum::_CreateControls0() {
    StaticText2 = form::label(*this, "StaticText2", "Search for", {82, 15, 97, 20}, ui::Alignment::Right, 13, tOthers);
    search = form::field<ui::TextField>(*this, "search", {189, 14, 253, 22}, 13, tSearch);
    StaticText1 = form::label(*this, "StaticText1", "Click heading field to select for search.", {462, 13, 149, 27},
                              ui::Alignment::Left, 11, tOthers);
    StaticText1->setMultiline(true);
    StaticText3 = form::label(*this, "StaticText3", "Jobs in production", {24, 42, 134, 20}, ui::Alignment::Left, 13,
                              tOthers);
    jobList = jobsList(*this, "jobList", {9, 67, 778, 215}, tJobs);
    addBtn = form::bevel(*this, "addBtn", "Add", {360, 294, 80, 22}, 13, true, tOthers);
    StaticText4 = form::label(*this, "StaticText4", "Jobs for this invoice", {24, 326, 161, 20}, ui::Alignment::Left,
                              13, tOthers);
    invJobsList = jobsList(*this, "invJobsList", {9, 349, 778, 145}, tChosen);
    Remove = form::bevel(*this, "Remove", "Remove", {360, 509, 80, 22}, 13, true, tOthers);
    done = form::bevel(*this, "done", "Continue", {584, 509, 80, 22}, 13, true, tOthers);
    const ui::Color bar = ui::Color::rgb(0xEA7B54);
    // The bars sit flush with the window: 544 + 5 reaches its height of 549, and 795 + 5 its width
    // of 800. A change of window size has to be carried over here.
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 544, 800, 5}, bar, tOthers);
    Rectangle2 = form::bar(*this, "Rectangle2", {795, 0, 5, 549}, bar, tOthers);
    // Comes last, as the field must exist; the user can then type a search at once.
    setFocus(search);
}

void invoiceJobNum::bindHandlers() {
    search->TextChange = [this] { search_TextChange(); };
    addBtn->Action = [this] { addBtn_Action(); };
    Remove->Action = [this] { Remove_Action(); };
    done->Action = [this] { done_Action(); };
    // Only the upper list gets a click handler, so clicking a chosen job merely selects it.
    jobList->CellClick = [this](int r, int c, int, int) { return jobList_CellClick(r, c); };
    for (ui::ListBox* l : {jobList, invJobsList}) {
        // Each handler captures its own copy of the list pointer, which stays valid after the loop
        // ends.
        l->SortColumn = [this, l](int c) { return list_SortColumn(*l, c); };
        l->CompareRows = [this, l](int r1, int r2, int, int& result) { return list_CompareRows(*l, r1, r2, result); };
    }
}

} // namespace kb
