/*
 * Handles the default flag and pushes from code, which run the action inside an event scope.
 */
#include "platform/ui/controls/PushButton.h"

#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/windows/Window.h"

namespace kb::ui {

void PushButton::setDefault(bool v) {
    if (v == default_) return;
    default_ = v;
    changed(Property::Default);
}

void PushButton::push() {
    // A disabled, hidden or not live button ignores the push silently.
    if (!enabled() || !visible() || !live()) return;
    Application::EventScope scope;
    onAction();
}

} // namespace kb::ui
