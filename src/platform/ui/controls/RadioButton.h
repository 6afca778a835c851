#pragma once
// A radio button. Buttons with the same parent container (or none) in one
// window form a group: setting one on turns the others off. Action is
// raised for the button turned on only (from code too, when it was off).

#include "platform/ui/controls/Control.h"

namespace kb::ui {

class RadioButton : public Control {
public:
    RadioButton() : Control(ControlKind::RadioButton) {}
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c) { if (c != caption_) { caption_ = c; changed(Property::Text); } }
    bool value() const { return value_; }
    // Setting False only clears this button (no Action): the framework never
    // raises Action for a button turned off.
    void setValue(bool v);

    std::function<void()> Action;
    virtual void onAction() { if (Action) Action(); }

private:
    std::string caption_;
    bool value_ = false;
};

} // namespace kb::ui
