#pragma once
// A captioned frame; a container whose radio buttons form one group.

#include "platform/ui/controls/Control.h"

namespace kb::ui {

class GroupBox : public Control {
public:
    GroupBox() : Control(ControlKind::GroupBox) {}
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c) { if (c != caption_) { caption_ = c; changed(Property::Text); } }

private:
    std::string caption_;
};

} // namespace kb::ui
