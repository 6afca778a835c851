/*
 * A push flips a toggle's value before Action runs, so handlers read the new state.
 */
#include "platform/ui/controls/BevelButton.h"

#include "platform/ui/Application.h"

namespace kb::ui {

void BevelButton::push() {
    if (!enabled() || !visible() || !live()) return;
    Application::EventScope scope;
    if (type_ == Type::Toggle) setValue(!value_);
    onAction();
}

} // namespace kb::ui
