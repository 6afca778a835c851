#include "platform/ui/controls/ChoiceList.h"

#include "platform/ui/Application.h"

namespace kb::ui {

void ChoiceList::rowInserted(int row) {
    rowsChanged({RowChange::Inserted, row, 1});
    if (listIndex_ >= row) {
        ++listIndex_;
        changed(Property::ListIndex);
    }
}

void ChoiceList::rowRemoved(int row) {
    rowsChanged({RowChange::Removed, row, 1});
    if (listIndex_ == row) {
        // The chosen row went away: nothing is chosen now, a real change of
        // the choice, so Change follows.
        Application::EventScope scope;
        listIndex_ = -1;
        changed(Property::ListIndex);
        if (live()) onChange();
    } else if (listIndex_ > row) {
        --listIndex_;
        changed(Property::ListIndex);
    }
}

void ChoiceList::rowsCleared() {
    bool hadChoice = listIndex_ != -1;
    listIndex_ = -1;
    rowsChanged({RowChange::Cleared, 0, 0});
    if (hadChoice) changed(Property::ListIndex);
}

} // namespace kb::ui
