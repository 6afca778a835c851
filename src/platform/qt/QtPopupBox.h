#pragma once
// A popup menu's combo box that says when its list closes, so a list
// closed without a choice reaches the model as one (MouseDown, no Change).

#include <QComboBox>

#include <functional>

namespace kb::ui {

class QtPopupBox : public QComboBox {
public:
    explicit QtPopupBox(QWidget* parent) : QComboBox(parent) {}
    std::function<void()> popupClosed;
    void hidePopup() override {
        QComboBox::hidePopup();
        if (popupClosed) popupClosed();
    }
};

} // namespace kb::ui
