#pragma once
// A bevel button: caption, optional icon, and a toggle variant whose value
// flips on each click. It never takes the focus, so clicking it leaves the
// focused field (and its LostFocus) alone. Files may be dropped on it.

#include "platform/ui/controls/Control.h"
#include "platform/ui/drawing/Picture.h"

namespace kb::ui {

class BevelButton : public Control {
public:
    enum class Type { Normal, Toggle };
    BevelButton() : Control(ControlKind::BevelButton) {}
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c) { if (c != caption_) { caption_ = c; changed(Property::Text); } }
    Alignment captionAlignment() const { return captionAlign_; }
    void setCaptionAlignment(Alignment a) { if (a != captionAlign_) { captionAlign_ = a; changed(Property::Style); } }
    Type buttonType() const { return type_; }
    void setButtonType(Type t) { if (t != type_) { type_ = t; changed(Property::Style); } }
    // Toggle state; set from code it raises nothing (the framework's Value).
    bool value() const { return value_; }
    void setValue(bool v) { if (v != value_) { value_ = v; changed(Property::Value); } }
    const Picture& icon() const { return icon_; }
    void setIcon(const Picture& p) { icon_ = p; changed(Property::Picture); }

    void push();

    std::function<void()> Action;
    virtual void onAction() { if (Action) Action(); }

private:
    std::string caption_;
    Alignment captionAlign_ = Alignment::Center;
    Type type_ = Type::Normal;
    bool value_ = false;
    Picture icon_;
};

} // namespace kb::ui
