#pragma once
// A single-line text field. Return and Enter push the window's default
// button; a display pattern ("###,##0.00" style) rewrites the text when the
// field loses the focus; a password field shows bullets on screen.

#include "platform/ui/TextControl.h"

namespace kb::ui {

class TextField : public TextControl {
public:
    TextField() : TextControl(ControlKind::TextField) {}

    // Display pattern applied to the number in the text when the focus leaves
    // ("" for none); a text that is not a number is left as typed.
    const std::string& format() const { return format_; }
    void setFormat(const std::string& f);
    bool password() const { return password_; }
    void setPassword(bool v);
    // A character that typing may not bring in beyond limitText is refused
    // with a beep; text set from code is never cut.

    // Rewrites a number in the text through the display pattern. The window
    // calls it when the focus leaves, just before LostFocus, so a shared
    // class overriding onLostFocus keeps the pattern.
    void applyDisplayPattern();

private:
    std::string format_;
    bool password_ = false;
};

} // namespace kb::ui
