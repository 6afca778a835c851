// The file handling window's controls, in creation order, and its keyboard
// order: name, cost and sell row by row, then OK. The first and last rows
// are fixed and take no focus.

#include "setup/prepress/fileHandling.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "setup/SetupFormHelpers.h"
#include "setup/SetupWindowStyle.h"

#include <vector>

namespace kb::setup {

namespace {
// Given to each name field as its maxLength. It has to agree with the record, since saveFileHand
// hands over a changed name without measuring it.
constexpr int kNameWidth = 41;  // a name's bytes in the digital standards
}

// Fills the three control arrays, whose slots are null until then, so showFileHand, calcSell and
// saveFileHand can only run afterwards.
void fileHandling::layout() {
    setupWindowAttributes(*this, "File Handling", {160, 90, 483, 430});
    Rectangle1 = addBand(*this, "Rectangle1", {0, 426, 483, 5}, 0x9B3B3F);
    Rectangle2 = addBand(*this, "Rectangle2", {478, 0, 5, 431}, 0x9B3B3F);
    StaticText1 = addCaption(*this, "StaticText1", "File Type", {51, 14, 119, 20});
    StaticText2 = addCaption(*this, "StaticText2", "Cost", {251, 14, 82, 20});
    StaticText3 = addCaption(*this, "StaticText3", "Sell", {368, 14, 82, 20});
    for (ui::Label* l : {StaticText1, StaticText2, StaticText3}) l->setAlignment(ui::Alignment::Center);

    std::vector<ui::Control*> order;
    for (int i = 0; i < kRows; ++i) {
        // Row 0 starts at 46 and row 9 at 352, so the last fields end at 374, above the OK button
        // at 394.
        const int top = 46 + 34 * i;
        fileHand[i] = add<LimitEditField>("fileHand", {20, top, 194, 22}, i);
        fileHand[i]->maxLength = kNameWidth;
        fileHandCost[i] = add<SATextField>("fileHandCost", {253, top, 80, 22}, i);
        fileHandCost[i]->setFormat("##.00");
        fileHandSell[i] = add<SATextField>("fileHandSell", {370, top, 80, 22}, i);
        fileHandSell[i]->setFormat("##.00");
        // Disabling bars only the user: calcSell still prices these two rows and saveFileHand
        // still stores them.
        const bool fixed = i == 0 || i == kRows - 1;
        for (ui::Control* c : std::initializer_list<ui::Control*>{fileHand[i], fileHandCost[i], fileHandSell[i]}) {
            c->setEnabled(!fixed);
            order.push_back(c);
        }
    }
    // These two names stand only until showFileHand puts the stored names in all ten rows.
    fileHand[0]->setText("hardcopy");
    fileHand[kRows - 1]->setText("film negatives");
    OK = add<ui::PushButton>("OK", {368, 394, 80, 20});
    OK->setCaption("OK");
    OK->setBold(true);
    order.push_back(OK);

    setKeyboardOrder(*this, order);
    // Row 1 is the first row left enabled.
    setFocus(fileHand[1]);

    // Each handler copies i, because the loop variable is gone by the time a field loses focus.
    // Leaving a cost recalculates all the sells, while leaving a sell touches its own row only.
    // With a markup of 20 the factor is 1.25: a cost of 10.00 sells at 12.50, and a typed sell of
    // 15.00 gives a cost of 12.00.
    for (int i = 0; i < kRows; ++i) {
        fileHandCost[i]->LostFocus = [this, i] { fileHandCost_LostFocus(i); };
        fileHandSell[i]->LostFocus = [this, i] { fileHandSell_LostFocus(i); };
    }
    OK->Action = [this] { OK_Action(); };
}

} // namespace kb::setup
