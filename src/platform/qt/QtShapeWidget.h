#pragma once
// The controls Qt has no widget for, painted from the model: rectangles,
// round rectangles, lines, canvases (backdrop), image wells and the
// progress wheel.

#include <QImage>
#include <QWidget>

namespace kb::ui {

class Control;

class QtShapeWidget : public QWidget {
public:
    QtShapeWidget(Control& c, QWidget* parent);

    // The picture changed: convert it again at the next paint.
    void pictureChanged() { image_ = QImage(); update(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage image_;
    Control& control_;
};

} // namespace kb::ui
