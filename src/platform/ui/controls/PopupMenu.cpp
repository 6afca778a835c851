/*
 * Keeps a popup menu's rows in a vector and checks row numbers before they reach it. Each edit
 * changes the vector first and then tells the ChoiceList base through its row notifications.
 * Setting the chosen row goes the other way round to nothing: it touches only the index, reports
 * the property and raises Change.
 */
#include "platform/ui/controls/PopupMenu.h"

#include "platform/ui/Application.h"

#include <stdexcept>

namespace kb::ui {

namespace {
void checkRow(int row, int count, const char* what) {
    if (row < 0 || row >= count) throw std::out_of_range(std::string(what) + ": row " + std::to_string(row) + " of " + std::to_string(count));
}
} // namespace

void PopupMenu::addRow(const std::string& text) {
    rows_.push_back({text, {}});
    rowInserted(listCount() - 1);
}

void PopupMenu::insertRow(int row, const std::string& text) {
    if (row < 0) row = 0;
    // An out-of-range row is pulled in instead of throwing: row 9 in a list of 3 becomes 3, an
    // append.
    if (row > listCount()) row = listCount();
    rows_.insert(rows_.begin() + row, Row{text, {}});
    rowInserted(row);
}

void PopupMenu::removeRow(int row) {
    checkRow(row, listCount(), "PopupMenu::removeRow");
    rows_.erase(rows_.begin() + row);
    rowRemoved(row);
}

void PopupMenu::deleteAllRows() {
    rows_.clear();
    rowsCleared();
}

const std::string& PopupMenu::list(int row) const {
    checkRow(row, listCount(), "PopupMenu::list");
    return rows_[row].text;
}

void PopupMenu::setList(int row, const std::string& text) {
    checkRow(row, listCount(), "PopupMenu::setList");
    if (rows_[row].text == text) return;
    rows_[row].text = text;
    rowsChanged({RowChange::CellText, row, 1, 0});
}

const std::string& PopupMenu::rowTag(int row) const {
    checkRow(row, listCount(), "PopupMenu::rowTag");
    return rows_[row].tag;
}

void PopupMenu::setRowTag(int row, const std::string& tag) {
    checkRow(row, listCount(), "PopupMenu::setRowTag");
    rows_[row].tag = tag;
}

void PopupMenu::setListIndex(int i) {
    // -1 skips the check because it means no choice.
    if (i != -1) checkRow(i, listCount(), "PopupMenu::setListIndex");
    if (i == listIndex_) return;
    Application::EventScope scope;
    // Stored before onChange runs, so a handler already reads the new row.
    listIndex_ = i;
    changed(Property::ListIndex);
    if (live()) onChange();
}

} // namespace kb::ui
