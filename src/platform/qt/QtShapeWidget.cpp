/*
 * Paints one control per widget, choosing the drawing by the control's kind and reading colours,
 * sizes and coordinates from the model at each paint. Pictures are the exception: the first paint
 * that needs one converts it into image_, which is reused until pictureChanged empties it. The
 * control is held by reference and must therefore outlive any painting.
 */
#include "platform/qt/QtShapeWidget.h"

#include "platform/qt/QtImages.h"
#include "platform/ui/controls/Canvas.h"
#include "platform/ui/controls/ImageWell.h"
#include "platform/ui/controls/Line.h"
#include "platform/ui/controls/RoundRectangle.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace kb::ui {

namespace {
QColor qc(const Color& c) { return QColor(c.r, c.g, c.b); }
} // namespace

QtShapeWidget::QtShapeWidget(Control& c, QWidget* parent) : QWidget(parent), control_(c) {
    setFocusPolicy(Qt::NoFocus);
}

void QtShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    switch (control_.kind()) {
    case ControlKind::Rectangle:
    case ControlKind::RoundRectangle: {
        auto& r = static_cast<Rectangle&>(control_);
        // Only curved corners need smoothing; straight edges stay crisp without it.
        p.setRenderHint(QPainter::Antialiasing, control_.kind() == ControlKind::RoundRectangle);
        int bw = r.borderWidth();
        QPen pen(qc(r.borderColor()));
        pen.setWidth(bw);
        // A Qt pen of width 0 still draws a one-pixel line, so no border needs NoPen.
        p.setPen(bw > 0 ? pen : QPen(Qt::NoPen));
        p.setBrush(r.filled() ? QBrush(qc(r.fillColor())) : QBrush(Qt::NoBrush));
        // The border lies inside the bounds, as the framework draws it.
        QRectF box = QRectF(rect()).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
        if (control_.kind() == ControlKind::RoundRectangle) {
            auto& rr = static_cast<RoundRectangle&>(control_);
            // The model gives the full width and height of the corner oval, Qt wants radii, hence
            // the halves.
            p.drawRoundedRect(box, rr.ovalWidth() / 2.0, rr.ovalHeight() / 2.0);
        } else {
            p.drawRect(box);
        }
        break;
    }
    case ControlKind::Line: {
        auto& l = static_cast<Line&>(control_);
        QPen pen(qc(l.borderColor()));
        pen.setWidth(std::max(1, l.borderWidth()));
        p.setPen(pen);
        // The end points share the coordinate system of left() and top(), while the painter starts
        // at the widget's corner. With left 38, an x1 of 40 is drawn at 2.
        p.drawLine(QPoint(l.x1() - l.left(), l.y1() - l.top()), QPoint(l.x2() - l.left(), l.y2() - l.top()));
        break;
    }
    case ControlKind::Canvas: {
        auto& c = static_cast<Canvas&>(control_);
        // The colour goes down first, so it shows wherever the backdrop is smaller or transparent.
        if (control_.hasBackColor()) p.fillRect(rect(), qc(control_.backColor()));
        if (!c.backdrop().isNull()) {
            if (image_.isNull()) image_ = qtimages::toImage(c.backdrop());
            p.drawImage(QPoint(0, 0), image_);
        }
        break;
    }
    case ControlKind::ImageWell: {
        auto& iw = static_cast<ImageWell&>(control_);
        QStyleOptionFrame opt;
        opt.initFrom(this);
        opt.lineWidth = 1;
        opt.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_Frame, &opt, &p, this);
        if (!iw.image().isNull()) {
            if (image_.isNull()) image_ = qtimages::toImage(iw.image());
            // A picture larger than the well gets a negative offset and is cropped evenly: 100
            // pixels in a width of 60 start at -20.
            p.drawImage(QPoint((width() - image_.width()) / 2, (height() - image_.height()) / 2), image_);
        }
        break;
    }
    case ControlKind::ProgressWheel: {
        p.setRenderHint(QPainter::Antialiasing);
        QPointF centre(width() / 2.0, height() / 2.0);
        double r = std::min(width(), height()) / 2.0 - 1;
        // Twelve spokes stand 30 degrees apart, the first pointing up, with opacity rising from 40
        // to 216. Saving and restoring around each one keeps the rotations from adding up.
        for (int i = 0; i < 12; ++i) {
            p.save();
            p.translate(centre);
            p.rotate(i * 30.0);
            p.setPen(QPen(QColor(0, 0, 0, 40 + i * 16), std::max(1.0, r / 5)));
            p.drawLine(QPointF(0, -r / 2), QPointF(0, -r));
            p.restore();
        }
        break;
    }
    default: break;
    }
}

} // namespace kb::ui
