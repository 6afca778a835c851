/*
 * Paints a window's background from its model object, reading the colour at each paint and laying
 * the backdrop over it from the top left corner.
 */
#include "platform/qt/QtContentWidget.h"

#include "platform/qt/QtImages.h"
#include "platform/ui/windows/Window.h"

#include <QPainter>

namespace kb::ui {

QtContentWidget::QtContentWidget(Window& w, QWidget* parent) : QWidget(parent), window_(w) {
    setFocusPolicy(Qt::NoFocus);
}

QSize QtContentWidget::sizeHint() const { return QSize(window_.width(), window_.height()); }

void QtContentWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (window_.hasBackColor()) {
        const Color& c = window_.backColor();
        p.fillRect(rect(), QColor(c.r, c.g, c.b));
    }
    if (!window_.backdrop().isNull()) {
        // Converted only while image_ is null, so later paints reuse the same QImage.
        if (image_.isNull()) image_ = qtimages::toImage(window_.backdrop());
        p.drawImage(QPoint(0, 0), image_);
    }
}

} // namespace kb::ui
