#pragma once
// What the setup windows share in their layouts: a fixed-size document window
// with a close box and a minimise button on the setup windows' backdrop, the
// thin accent bars along the bottom and right edges, and a keyboard order
// given as a list.

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ui/Types.h"

namespace kb::ui {
class Control;
class Rectangle;
class Window;
}

namespace kb::setup {

void setupWindowAttributes(ui::Window& w, const std::string& title, const ui::Rect& bounds);

// Makes the two accent bars along the window's bottom and right edges, each
// 5 pixels thick, in the order the window creates them.
ui::Rectangle* addBottomBar(ui::Window& w);
ui::Rectangle* addRightBar(ui::Window& w);

// The listed controls take the focus in this order; the others come after
// them (labels and shapes take none anyway).
void setKeyboardOrder(ui::Window& w, std::initializer_list<ui::Control*> order);
void setKeyboardOrder(ui::Window& w, const std::vector<ui::Control*>& order);

} // namespace kb::setup
