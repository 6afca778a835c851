#pragma once
// The control makers of the digital printers' rate windows (the budgeted
// hourly rate and the cost per click): right-aligned captions, rate fields of
// twelve points with their display pattern, bold push buttons, framed boxes
// of bold caption and the two edge bars, each with its keyboard place (a
// member of a box counts its place within the box).

#include <array>
#include <cstdint>

#include "platform/ui/Types.h"

namespace kb {
class SATextField;
namespace ui {
class CheckBox;
class Control;
class GroupBox;
class Label;
class PushButton;
class Rectangle;
class Window;
}
}

namespace kb::setup {

class RateWindowForm {
public:
    explicit RateWindowForm(ui::Window& w) : w_(w) {}

    ui::Label* label(const char* name, const char* text, ui::Rect r, int tab, double size = 12,
                     ui::Alignment align = ui::Alignment::Right, ui::Control* box = nullptr);
    SATextField* field(const char* name, const char* format, ui::Rect r, int tab, ui::Control* box = nullptr);
    ui::PushButton* button(const char* name, const char* caption, ui::Rect r, int tab);
    ui::CheckBox* check(const char* name, const char* caption, ui::Rect r, double size, int tab);
    ui::GroupBox* box(const char* name, const char* caption, ui::Rect r, int tab);
    // A framed box of bold caption holding a multiline caption and two
    // fields (the sliding-scale discount of both windows).
    struct Discount {
        ui::GroupBox* box;
        ui::Label* caption;
        SATextField* first;
        SATextField* second;
    };
    Discount discountBox(ui::Rect bounds, int tab, const char* captionName, const char* captionText,
                         ui::Rect captionBounds, const char* firstName, const char* firstFormat, ui::Rect firstBounds,
                         const char* secondName, const char* secondFormat, ui::Rect secondBounds);

    // The captions of the four copy speeds and the basic setup charge, one
    // under the other from (left, top), named StaticText<firstNumber> on,
    // made into the window's members in that order.
    void speedCaptions(const std::array<ui::Label**, 5>& into, int firstNumber, int left, int top, int tab);
    // Their fields (cpmClrLetter, cpmClrTab, cpmBwLetter, cpmBwTab,
    // basicSetup), one under the other from (left, top).
    void speedFields(const std::array<SATextField**, 5>& into, int left, int top, int tab);

    // The bottom and right edge bars, borderless, in the window's bar colour.
    void edgeBars(ui::Rectangle*& bottom, ui::Rect bottomBounds, ui::Rectangle*& right, ui::Rect rightBounds,
                  std::uint32_t barRgb);

private:
    ui::Window& w_;
};

} // namespace kb::setup
