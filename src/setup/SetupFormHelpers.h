#pragma once
// What the pre-press and shop-settings windows share beyond the setup
// windows' common frame: their edge bands, plain
// captions, the markup rule, and the range of a single-precision field.

#include <string>

#include "platform/ui/Types.h"

namespace kb::ui {
class Label;
class Rectangle;
class TextField;
class Window;
}

namespace kb::setup {

// A borderless filled band at exactly the given place.
ui::Rectangle* addBand(ui::Window& w, const char* name, const ui::Rect& r, std::uint32_t rgb);

// A one-line caption.
ui::Label* addCaption(ui::Window& w, const std::string& name, const std::string& text, const ui::Rect& r);

// A markup is a share of the sell price: 100 per cent or more leaves no
// price at all (the sell would be infinite or negative).
constexpr const char* kMarkupText =
    "Enter markup as a percentage of SELL price, not cost. (Your profit may not be 100% of the sell price.)";
inline bool markupUsable(double percent) { return percent < 100.0; }
// Shows the markup message (caution, "Important") and puts the focus in the
// field; false.
bool refuseMarkup(ui::TextField& field);

// A value read for a single-precision field: false (the user told, the focus
// in the field) when it lies beyond what a Single holds.
bool fitsSingle(ui::TextField& field, double value, const std::string& caption);

} // namespace kb::setup
