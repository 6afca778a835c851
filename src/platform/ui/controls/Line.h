/*
 * Keeps two end points, a colour and a width, and reports changes to them as Property::Shape.
 */
#pragma once
// A straight line from (x1, y1) to (x2, y2) in window coordinates.

#include "platform/ui/controls/Control.h"

namespace kb::ui {

class Line : public Control {
public:
    Line() : Control(ControlKind::Line) {}
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    // The ends may come in either order; the bounds count both end pixels, so (10, 5) to (4, 5)
    // gives left 4, width 7, height 1.
    void setPoints(int x1, int y1, int x2, int y2);
    const Color& borderColor() const { return color_; }
    void setBorderColor(const Color& c) { if (!(c == color_)) { color_ = c; changed(Property::Shape); } }
    int borderWidth() const { return width_; }
    void setBorderWidth(int w) { if (w != width_) { width_ = w; changed(Property::Shape); } }

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color color_{};
    int width_ = 1;
};

} // namespace kb::ui
