#pragma once
// The content area of a window: its background colour and backdrop picture.

#include <QImage>
#include <QWidget>

namespace kb::ui {

class Window;

class QtContentWidget : public QWidget {
public:
    QtContentWidget(Window& w, QWidget* parent);
    QSize sizeHint() const override;

    // The picture changed: convert it again at the next paint.
    void pictureChanged() { image_ = QImage(); update(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage image_;
    Window& window_;
};

} // namespace kb::ui
