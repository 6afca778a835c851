/*
 * Stores a changed value before raising Action, so a handler setting it again returns at once.
 */
#include "platform/ui/controls/CheckBox.h"

#include "platform/ui/Application.h"

namespace kb::ui {

void CheckBox::setValue(bool v) {
    if (v == value_) return;
    Application::EventScope scope;
    value_ = v;
    changed(Property::Value);
    if (live()) onAction();
}

} // namespace kb::ui
