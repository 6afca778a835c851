#pragma once
// A push button that shows the pointing-hand cursor while the pointer is
// over it.

#include "platform/ui/controls/PushButton.h"

namespace kb {

class CursorPushbutton : public ui::PushButton {
public:
    void onMouseEnter() override;
};

} // namespace kb
