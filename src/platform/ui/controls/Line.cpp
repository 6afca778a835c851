#include "platform/ui/controls/Line.h"

#include <algorithm>
#include <cstdlib>

namespace kb::ui {

void Line::setPoints(int x1, int y1, int x2, int y2) {
    if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // The bounds follow the points, so layout code can read them alike.
    setBounds({std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1});
    changed(Property::Shape);
}

} // namespace kb::ui
