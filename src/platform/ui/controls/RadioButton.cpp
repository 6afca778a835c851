#include "platform/ui/controls/RadioButton.h"

#include "platform/ui/Application.h"
#include "platform/ui/windows/Window.h"

namespace kb::ui {

void RadioButton::setValue(bool v) {
    if (v == value_) return;
    Application::EventScope scope;
    value_ = v;
    changed(Property::Value);
    if (!v) return;
    // The others of the group (same window, same parent container) go off.
    for (Control* c : window().controls()) {
        if (c == this || c->kind() != ControlKind::RadioButton || c->parent() != parent()) continue;
        auto* r = static_cast<RadioButton*>(c);
        if (r->value_) {
            r->value_ = false;
            r->changed(Property::Value);
        }
    }
    if (live()) onAction();
}

} // namespace kb::ui
