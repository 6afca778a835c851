#pragma once
// A popup menu's combo box that asks before its list opens (the model runs
// MouseDown then, and a window may fill the rows or keep the list closed)
// and says when its list closes. Its list is a window of its own, which
// would take the desktop's colours: it takes the box's, so a list opens light
// over the program's light windows on a dark desktop too.

#include <QAbstractItemView>
#include <QComboBox>

#include <functional>

namespace kb::ui {

class QtPopupBox : public QComboBox {
public:
    explicit QtPopupBox(QWidget* parent) : QComboBox(parent) {}
    std::function<bool()> popupOpening;
    std::function<void()> popupClosed;
    void showPopup() override {
        if (popupOpening && !popupOpening()) return;
        // Set as the list opens: the box sets the list's colours again
        // whenever its own palette or style changes.
        QWidget* list = view()->window();
        list->setPalette(palette());
        view()->setPalette(palette());
        QComboBox::showPopup();
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        if (popupClosed) popupClosed();
    }
};

} // namespace kb::ui
