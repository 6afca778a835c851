#pragma once
// A canvas that shows a backdrop picture (scaled to nothing: drawn at its
// top-left corner, clipped to the bounds).

#include "platform/ui/controls/Control.h"
#include "platform/ui/drawing/Picture.h"

namespace kb::ui {

class Canvas : public Control {
public:
    Canvas() : Control(ControlKind::Canvas) {}
    const Picture& backdrop() const { return backdrop_; }
    void setBackdrop(const Picture& p) { backdrop_ = p; changed(Property::Picture); }

private:
    Picture backdrop_;
};

} // namespace kb::ui
