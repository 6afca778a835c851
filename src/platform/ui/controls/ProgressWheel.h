#pragma once
// A spinning progress wheel; it spins while visible.

#include "platform/ui/controls/Control.h"

namespace kb::ui {

class ProgressWheel : public Control {
public:
    ProgressWheel() : Control(ControlKind::ProgressWheel) {}
};

} // namespace kb::ui
