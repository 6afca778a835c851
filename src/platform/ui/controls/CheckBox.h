#pragma once
// A check box: caption and value; Action on every change, from code too.

#include "platform/ui/controls/Control.h"

namespace kb::ui {

class CheckBox : public Control {
public:
    CheckBox() : Control(ControlKind::CheckBox) {}
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c) { if (c != caption_) { caption_ = c; changed(Property::Text); } }
    bool value() const { return value_; }
    void setValue(bool v);

    std::function<void()> Action;
    virtual void onAction() { if (Action) Action(); }

private:
    std::string caption_;
    bool value_ = false;
};

} // namespace kb::ui
