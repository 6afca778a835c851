#pragma once
// Static text: CR line breaks, alignment, bold, colour, transparent or with
// a background colour.

#include "platform/ui/controls/Control.h"

namespace kb::ui {

class Label : public Control {
public:
    Label() : Control(ControlKind::Label) {}
    const std::string& text() const { return text_; }
    void setText(const std::string& t) { if (t != text_) { text_ = t; changed(Property::Text); } }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a) { if (a != alignment_) { alignment_ = a; changed(Property::Style); } }
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) { if (v != multiline_) { multiline_ = v; changed(Property::Style); } }
    // Transparent labels draw no background even when hasBackColor is set.
    bool transparent() const { return transparent_; }
    void setTransparent(bool v) { if (v != transparent_) { transparent_ = v; changed(Property::BackColor); } }

private:
    std::string text_;
    Alignment alignment_ = Alignment::Left;
    bool multiline_ = false;
    bool transparent_ = true;
};

} // namespace kb::ui
