#include "platform/ui/controls/ComboBox.h"

#include "platform/ui/Application.h"

#include <stdexcept>

namespace kb::ui {

void ComboBox::addRow(const std::string& text) {
    rows_.push_back(text);
    rowInserted(listCount() - 1);
}

void ComboBox::insertRow(int row, const std::string& text) {
    if (row < 0) row = 0;
    if (row > listCount()) row = listCount();
    rows_.insert(rows_.begin() + row, text);
    rowInserted(row);
}

void ComboBox::removeRow(int row) {
    if (row < 0 || row >= listCount()) throw std::out_of_range("ComboBox::removeRow: row " + std::to_string(row));
    rows_.erase(rows_.begin() + row);
    rowRemoved(row);
}

void ComboBox::deleteAllRows() {
    // Unlike a popup, a combo box whose selection is cleared this way raises
    // Change (windows that rebuild its list rely on hearing it); the typed
    // text stays.
    Application::EventScope scope;
    bool hadChoice = listIndex() != -1;
    rows_.clear();
    rowsCleared();
    if (hadChoice && live()) onChange();
}

const std::string& ComboBox::list(int row) const {
    if (row < 0 || row >= listCount()) throw std::out_of_range("ComboBox::list: row " + std::to_string(row));
    return rows_[row];
}

void ComboBox::setListIndex(int i) {
    if (i != -1 && (i < 0 || i >= listCount())) throw std::out_of_range("ComboBox::setListIndex: row " + std::to_string(i));
    if (i == listIndex_) return;
    Application::EventScope scope;
    listIndex_ = i;
    changed(Property::ListIndex);
    // Choosing a row puts its text in the field first, so Change sees it.
    if (i >= 0 && text_ != rows_[i]) {
        text_ = rows_[i];
        changed(Property::Text);
        if (live()) onTextChange();
    }
    if (live()) onChange();
}

void ComboBox::setText(const std::string& t) {
    if (t == text_) return;
    Application::EventScope scope;
    text_ = t;
    changed(Property::Text);
    if (live()) onTextChange();
}

} // namespace kb::ui
