#pragma once
// The controls Qt has no widget for, painted from the model: rectangles,
// round rectangles, lines, canvases (backdrop), image wells and the
// progress wheel.

#include <QWidget>

namespace kb::ui {

class Control;

class QtShapeWidget : public QWidget {
public:
    QtShapeWidget(Control& c, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Control& control_;
};

} // namespace kb::ui
