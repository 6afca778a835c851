#include "platform/ui/PopupMenu.h"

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
    rowsChanged({RowChange::Inserted, listCount() - 1, 1});
}

void PopupMenu::insertRow(int row, const std::string& text) {
    if (row < 0) row = 0;
    if (row > listCount()) row = listCount();
    rows_.insert(rows_.begin() + row, Row{text, {}});
    rowsChanged({RowChange::Inserted, row, 1});
    // The chosen row stays the same row.
    if (listIndex_ >= row) {
        ++listIndex_;
        changed(Property::ListIndex);
    }
}

void PopupMenu::removeRow(int row) {
    checkRow(row, listCount(), "PopupMenu::removeRow");
    rows_.erase(rows_.begin() + row);
    rowsChanged({RowChange::Removed, row, 1});
    if (listIndex_ == row) {
        // The chosen row went away: nothing is chosen now, a real change of
        // the choice, so Change follows (only emptying the whole popup is quiet).
        Application::EventScope scope;
        listIndex_ = -1;
        changed(Property::ListIndex);
        if (live()) onChange();
    } else if (listIndex_ > row) {
        --listIndex_;
        changed(Property::ListIndex);
    }
}

void PopupMenu::deleteAllRows() {
    // Emptying a popup clears its choice silently: windows refill popups
    // freely and must not see a Change for it.
    bool hadChoice = listIndex_ != -1;
    rows_.clear();
    listIndex_ = -1;
    rowsChanged({RowChange::Cleared, 0, 0});
    if (hadChoice) changed(Property::ListIndex);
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
    if (i != -1) checkRow(i, listCount(), "PopupMenu::setListIndex");
    if (i == listIndex_) return;
    Application::EventScope scope;
    listIndex_ = i;
    changed(Property::ListIndex);
    if (live()) onChange();
}

} // namespace kb::ui
