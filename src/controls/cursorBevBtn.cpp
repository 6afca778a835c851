#include "controls/cursorBevBtn.h"

namespace kb {

void cursorBevBtn::onMouseEnter() {
    // The control's own cursor applies only while the pointer is over it, so
    // the normal cursor comes back by itself when the pointer leaves.
    setMouseCursor(ui::Cursor::PointingHand);
    ui::BevelButton::onMouseEnter();
}

} // namespace kb
