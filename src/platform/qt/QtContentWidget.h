#pragma once
// The content area of a window: its background colour and backdrop picture.

#include <QWidget>

namespace kb::ui {

class Window;

class QtContentWidget : public QWidget {
public:
    QtContentWidget(Window& w, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Window& window_;
};

} // namespace kb::ui
