/*
 * Sets the hand cursor, then lets the base button handle entry.
 */
#include "controls/CursorPushbutton.h"

namespace kb {

void CursorPushbutton::onMouseEnter() {
    setMouseCursor(ui::Cursor::PointingHand);
    ui::PushButton::onMouseEnter();
}

} // namespace kb
