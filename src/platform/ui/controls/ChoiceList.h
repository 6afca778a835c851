#pragma once
// A control whose rows hold one chosen row (ListIndex, -1 for none): the
// popup menu and the combo box. Rows inserted or removed before the chosen
// one move its index without an event; removing the chosen row clears the
// choice and raises Change; emptying the list clears the choice, silently for
// a popup (windows refill popups freely) and with Change for a combo box.

#include <functional>

#include "platform/ui/controls/Control.h"

namespace kb::ui {

class ChoiceList : public Control {
public:
    int listIndex() const { return listIndex_; }

    std::function<void()> Change;
    virtual void onChange() { if (Change) Change(); }

protected:
    explicit ChoiceList(ControlKind kind) : Control(kind) {}

    // Each follows the change to the rows themselves: it tells the backend
    // and keeps the choice on the same row.
    void rowInserted(int row);
    void rowRemoved(int row);
    void rowsCleared();

    int listIndex_ = -1;
};

} // namespace kb::ui
