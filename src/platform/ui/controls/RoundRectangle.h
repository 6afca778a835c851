/*
 * Adds the size of the corner ovals to a rectangle and inherits the rest.
 */
#pragma once
// A rectangle with rounded corners.

#include "platform/ui/controls/Rectangle.h"

namespace kb::ui {

class RoundRectangle : public Rectangle {
public:
    RoundRectangle() : Rectangle(ControlKind::RoundRectangle) {}
    int ovalWidth() const { return ovalWidth_; }
    int ovalHeight() const { return ovalHeight_; }
    // Takes both sizes at once, so changing the two reports one Shape change.
    void setOval(int w, int h) { if (w != ovalWidth_ || h != ovalHeight_) { ovalWidth_ = w; ovalHeight_ = h; changed(Property::Shape); } }

private:
    int ovalWidth_ = 10, ovalHeight_ = 10;
};

} // namespace kb::ui
