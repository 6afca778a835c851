#pragma once
// The popup of a large-format setup window that chooses which entry the
// window shows (a printer, a speed, a colour mode, a preset, a finishing
// operation).

#include <cstdint>
#include <functional>

namespace kb::ui {
class PopupMenu;
}

namespace kb::setup {

// The popup's Change. The window's own refill and choice of rows (while
// filling is set) are no choice of the user's and do nothing. Otherwise the
// entry shown is stored under its own number first, whatever changed the
// row (the keyboard skips MouseDown); when it cannot be stored the popup goes
// back to it. Then index takes the row and show() fills the window.
void entryChosen(ui::PopupMenu& pop, std::int32_t& index, bool& filling, const std::function<bool()>& store,
                 const std::function<void()>& show);

} // namespace kb::setup
