#pragma once
// A popup menu's combo box that asks before its list opens (the model runs
// MouseDown then, and a window may fill the rows or keep the list closed)
// and says when its list closes.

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
        QComboBox::showPopup();
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        if (popupClosed) popupClosed();
    }
};

} // namespace kb::ui
