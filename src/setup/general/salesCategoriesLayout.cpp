// The sales categories window's controls, in creation order, and its
// keyboard order: down the left column, then down the right one.

#include "setup/general/salesCategories.h"

#include "controls/LimitEditField.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "setup/SetupFormHelpers.h"
#include "setup/SetupWindowStyle.h"

#include <vector>

namespace kb::setup {

namespace {
constexpr int kNameWidth = 41;  // a name's slot in the standards file
}

void salesCategories::layout() {
    setupWindowAttributes(*this, "Sales Categories", {120, 100, 587, 419});
    std::vector<ui::Control*> order;
    for (int k = 0; k < kNames; ++k) {
        // The right column stands one pixel lower than the left.
        const bool right = k >= 10;
        const int row = k % 10;
        const int labelLeft = right ? 300 : 13, fieldLeft = right ? 325 : 38;
        const int top = 22 + 34 * row + (right ? 1 : 0);
        StaticText[k] = addCaption(*this, "StaticText" + std::to_string(k + 1), std::to_string(k + 1),
                                   {labelLeft, top + 1, 23, 20});
        catName[k] = add<LimitEditField>("catName", {fieldLeft, top, 224, 22}, k);
        catName[k]->maxLength = kNameWidth;
        order.push_back(catName[k]);
    }
    // Names 19 and 20 are kept as they stand.
    catName[18]->setEnabled(false);
    catName[19]->setEnabled(false);
    OK = add<ui::PushButton>("OK", {469, 379, 80, 20});
    OK->setCaption("OK");
    OK->setBold(true);
    order.push_back(OK);
    Rectangle1 = addBand(*this, "Rectangle1", {0, 414, 587, 5}, 0xA6DA4F);
    Rectangle2 = addBand(*this, "Rectangle2", {582, 0, 5, 419}, 0xA0DA33);

    setKeyboardOrder(*this, order);
    setFocus(catName[0]);
    OK->Action = [this] { OK_Action(); };
}

} // namespace kb::setup
