#pragma once
// A bevel button that shows the pointing-hand cursor while the pointer is
// over it.

#include "platform/ui/controls/BevelButton.h"

namespace kb {

class cursorBevBtn : public ui::BevelButton {
public:
    void onMouseEnter() override;
};

} // namespace kb
