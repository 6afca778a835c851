/*
 * Stores the colours, border width and fill flag of a rectangle. A setter given a new value stores
 * it and reports a Shape change, while an equal value does nothing. Other shapes derive from it
 * and reuse this state under their own control kind.
 */
#pragma once
// A filled, bordered rectangle used for decoration and as a container.

#include "platform/ui/controls/Control.h"

namespace kb::ui {

class Rectangle : public Control {
public:
    Rectangle() : Control(ControlKind::Rectangle) {}
    const Color& fillColor() const { return fill_; }
    void setFillColor(const Color& c) { if (!(c == fill_)) { fill_ = c; changed(Property::Shape); } }
    const Color& borderColor() const { return border_; }
    void setBorderColor(const Color& c) { if (!(c == border_)) { border_ = c; changed(Property::Shape); } }
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int w) { if (w != borderWidth_) { borderWidth_ = w; changed(Property::Shape); } }
    // False: only the border is drawn.
    bool filled() const { return filled_; }
    void setFilled(bool v) { if (v != filled_) { filled_ = v; changed(Property::Shape); } }

protected:
    // Lets a derived shape pass its own kind, so that code testing kind() can tell it from a plain
    // rectangle.
    explicit Rectangle(ControlKind k) : Control(k) {}

private:
    Color fill_ = Color::rgb(0xFFFFFF);
    Color border_{};
    int borderWidth_ = 1;
    bool filled_ = true;
};

} // namespace kb::ui
