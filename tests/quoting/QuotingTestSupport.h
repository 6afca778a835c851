#pragma once
// Typing over a text field as the estimator does: focus it, select its text,
// type the new text (an empty one erases it).

#include "platform/headless/UiDriver.h"
#include "platform/ui/TextField.h"

#include <string>

namespace kbtest {

inline void typeOver(kb::headless::UiDriver& drv, kb::ui::TextField& f, const std::string& text) {
    drv.focus(f);
    f.selectAll();
    if (text.empty()) drv.key(kb::ui::keys::Backspace);
    else drv.type(text);
}

} // namespace kbtest
