// The AA/misc pre-press charges window's controls, in creation order, and
// its keyboard order: the page popup, then description and sell row by row,
// then OK.

#include "setup/prepress/prePressMisc.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "setup/SetupFormHelpers.h"
#include "setup/SetupWindowStyle.h"

#include <vector>

namespace kb::setup {

namespace {
constexpr int kDescWidth = 41;  // a description's bytes in a preset
}

void prePressMisc::layout() {
    setupWindowAttributes(*this, "AA/Misc. Pre-Press Charges", {160, 80, 465, 472});
    Rectangle1 = addBand(*this, "Rectangle1", {5, 467, 460, 5}, 0xE5FFD8);
    Rectangle2 = addBand(*this, "Rectangle2", {460, 0, 5, 472}, 0xE5FFD8);
    PopupMenu1 = add<ui::PopupMenu>("PopupMenu1", {20, 14, 159, 20});
    for (const char* page : {"1-10", "11- 20", "21-30"}) PopupMenu1->addRow(page);
    PopupMenu1->setListIndex(0);

    std::vector<ui::Control*> order = {PopupMenu1};
    auto row = [&](int i) {
        const int top = 80 + 34 * i;
        AAnum[i] = add<ui::Label>("AAnum", {20, top + 1, 24, 20}, i);
        AAnum[i]->setText("1");
        adesc[i] = add<LimitEditField>("adesc", {45, top, 268, 22}, i);
        adesc[i]->maxLength = kDescWidth;
        aeach[i] = add<SATextField>("aeach", {340, top, 80, 22}, i);
        // The sign stays when the pattern rewrites the price: a credit is a
        // preset too.
        aeach[i]->setFormat("-###.00");
        order.push_back(adesc[i]);
        order.push_back(aeach[i]);
    };
    row(0);
    StaticText1 = addCaption(*this, "StaticText1", "Description", {129, 55, 100, 20});
    StaticText1->setAlignment(ui::Alignment::Center);
    StaticText2 = addCaption(*this, "StaticText2", "Sell", {330, 55, 100, 20});
    StaticText2->setAlignment(ui::Alignment::Center);
    for (int i = 1; i < kRows; ++i) row(i);
    OK = add<ui::PushButton>("OK", {340, 432, 80, 20});
    OK->setCaption("OK");
    OK->setBold(true);
    order.push_back(OK);

    setKeyboardOrder(*this, order);
    setFocus(PopupMenu1);

    PopupMenu1->MouseDown = [this](int x, int y) { return PopupMenu1_MouseDown(x, y); };
    PopupMenu1->Change = [this] { PopupMenu1_Change(); };
    OK->Action = [this] { OK_Action(); };
}

} // namespace kb::setup
