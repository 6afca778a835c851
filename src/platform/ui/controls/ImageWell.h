#pragma once
// An image well: a picture centred in a bevelled frame.

#include "platform/ui/controls/Control.h"
#include "platform/ui/drawing/Picture.h"

namespace kb::ui {

class ImageWell : public Control {
public:
    ImageWell() : Control(ControlKind::ImageWell) {}
    const Picture& image() const { return image_; }
    void setImage(const Picture& p) { image_ = p; changed(Property::Picture); }

private:
    Picture image_;
};

} // namespace kb::ui
