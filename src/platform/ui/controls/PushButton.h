#pragma once
// A push button. The default button is pushed by Return and Enter when the
// focused control does not use the key; the cancel button by Escape.
// A push button never takes the focus.

#include "platform/ui/controls/Control.h"

namespace kb::ui {

class PushButton : public Control {
public:
    PushButton() : Control(ControlKind::PushButton) {}
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c) { if (c != caption_) { caption_ = c; changed(Property::Text); } }
    bool isDefault() const { return default_; }
    void setDefault(bool v);
    bool isCancel() const { return cancel_; }
    void setCancel(bool v) { if (v != cancel_) { cancel_ = v; changed(Property::Default); } }

    // Pushes the button from code: Action, as a click would (when enabled).
    void push();

    std::function<void()> Action;
    virtual void onAction() { if (Action) Action(); }

private:
    std::string caption_;
    bool default_ = false, cancel_ = false;
};

} // namespace kb::ui
