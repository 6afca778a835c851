// The Misc Charges window's controls: names, kinds, bounds, captions,
// formats, fonts and keyboard order, created in three steps in the order the
// window has always made them. The alteration group's contents sit in their
// box and take their place in the keyboard order at the box's own place.

#include "quoting/charges/miscCharges.h"

#include "controls/SharedControls.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/charges/ChargesForm.h"

namespace kb {

namespace {

using A = ui::Alignment;
using chargesform::bar;
using chargesform::button;
using chargesform::field;
using chargesform::label;
using chargesform::popup;

} // namespace

// The order matters: bindHandlers uses the control pointers that CreateControls sets, and the
// focus needs typeDollars to exist. Because the focus starts there, pressing OK straight away
// makes finishFocusedField run the money-to-minutes conversion.
void miscCharges::layout() {
    chargesform::window(*this, "Misc Charges", {60, 50, 718, 554});
    CreateControls();
    bindHandlers();
    setFocus(typeDollars);
}

// The steps follow creation order, which differs from the keyboard order carried by the tab
// numbers. For example, startNumEF is made before miscDesc6 but has tab 49 against its 41.
void miscCharges::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
}

void miscCharges::_CreateControls0() {
    // The four pointers are filled in here; bindHandlers later builds topRow_ from them.
    chargesform::makeTopRow<ui::TextField>(*this, 9, typeDollars, typeMinutes, deliveryEF, statusPop);
    Rectangle1 = bar(*this, "Rectangle1", {0, 549, 718, 5});
    // Add and Remove take their turn in the keyboard order after the check box.
    Rectangle3 = chargesform::makeAlterationBox<ui::TextField, StoredTextField>(
        *this, aa,
        {.top = 41,
         .presetsHeading = "Available AA/Misc pre-press charges",
         .presetsHeadingLeft = 73,
         .presetsHeadingWidth = 194,
         .headingSize = 10,
         .addTab = 18,
         .removeTab = 19});

    Rectangle2 = bar(*this, "Rectangle2", {713, 0, 5, 554});
    StaticText1 = label(*this, "StaticText1", "Qty x Parts", {339, 397, 65, 20}, A::Center, 10);
    StaticText2 = label(*this, "StaticText2", "Design", {24, 10, 45, 20}, A::Left);
}

void miscCharges::_CreateControls1() {
    StaticText3 = label(*this, "StaticText3", "min.", {224, 11, 37, 20}, A::Left);
    StaticText4 = label(*this, "StaticText4", "Delivery", {276, 10, 52, 20}, A::Right);
    StaticText5 = label(*this, "StaticText5", "Status:", {448, 9, 44, 20}, A::Right);
    StaticText15 = label(*this, "StaticText15", "Misc Charge Description", {22, 265, 300, 20}, A::Center);
    StaticText16 = label(*this, "StaticText16", "Based on", {339, 267, 65, 20}, A::Center, 10);
    StaticText17 = label(*this, "StaticText17", "# in set", {429, 267, 49, 20}, A::Center, 10);
    // The \r breaks the caption into two rows, which is why the label is made multiline just
    // below.
    FirstUnit = label(*this, "FirstUnit", "1st m, fixed\ror 1st set", {528, 264, 56, 24}, A::Center, 10);
    FirstUnit->setMultiline(true);
    SecondUnit = label(*this, "SecondUnit", "addl. m or\raddl. set", {633, 264, 56, 24}, A::Center, 10);
    SecondUnit->setMultiline(true);
    // Captions, popups and prices have their own top positions, a pixel or more apart in most
    // rows, so moving a row means changing all three tables.
    const int rowTop[kPresetLines] = {295, 329, 361};
    for (int i = 0; i < kPresetLines; ++i)
        based[i] = label(*this, "based", "Qty x Parts", {339, rowTop[i], 65, 20}, A::Center, 10, nullptr, i);
    StaticText22 = label(*this, "StaticText22", "$", {73, 10, 12, 20}, A::Right);

    const int popTop[kPresetLines] = {293, 327, 361};
    const int priceTop[kPresetLines] = {292, 326, 360};
    // Each preset row takes four tab numbers: popup, set number, first price, additional price.
    // Three rows use 23 to 34, and the typed lines go on from 35 by hand, so another preset row or
    // field would collide with them unless those are renumbered.
    int tab = 23;
    for (int i = 0; i < kPresetLines; ++i) {
        miscPop[i] = popup(*this, "miscPop", {22, popTop[i], 302, 22}, tab++, i);
        miscSet[i] = field<ui::TextField>(*this, "miscSet", {420, popTop[i], 65, 22}, tab++, "####", 12, nullptr, i);
        miscSet[i]->setAlignment(A::Center);
        firstM[i] = field<ui::TextField>(*this, "firstM", {516, priceTop[i], 80, 22}, tab++, "-###0.00", 12, nullptr, i);
        addlm[i] = field<ui::TextField>(*this, "addlm", {621, priceTop[i], 80, 22}, tab++, "-###0.00", 12, nullptr, i);
    }
    miscDesc4 = field<LimitEditField>(*this, "miscDesc4", {22, 395, 302, 22}, 35);
    // The typed lines continue the firstM and addlm arrays at 3 and 4, so code that loops over
    // kLines covers them together with the preset rows. They have no miscSet or miscPop.
    firstM[3] = field<ui::TextField>(*this, "firstM", {516, 394, 80, 22}, 36, "-###0.00", 12, nullptr, 3);
    addlm[3] = field<ui::TextField>(*this, "addlm", {621, 394, 80, 22}, 37, "-###0.00", 12, nullptr, 3);
    miscDesc5 = field<LimitEditField>(*this, "miscDesc5", {22, 429, 302, 22}, 38);
    firstM[4] = field<ui::TextField>(*this, "firstM", {516, 428, 80, 22}, 39, "-###0.00", 12, nullptr, 4);
    addlm[4] = field<ui::TextField>(*this, "addlm", {621, 428, 80, 22}, 40, "-###0.00", 12, nullptr, 4);
}

void miscCharges::_CreateControls2() {
    StaticText23 = label(*this, "StaticText23", "Starting number", {20, 518, 112, 20}, A::Left);
    startNumEF = field<ui::TextField>(*this, "startNumEF", {133, 517, 191, 22}, 49, "-########");
    miscDesc6 = field<LimitEditField>(*this, "miscDesc6", {22, 483, 302, 22}, 41);
    // On screen the extra quantity (member 5) stands second from the left.
    const int order[kQuantities] = {0, 5, 1, 2, 3, 4};
    const int fixedLeft[kQuantities] = {333, 395, 457, 519, 581, 643};
    const int qtyLeft[kQuantities] = {330, 392, 455, 517, 580, 643};
    for (int c = 0; c < kQuantities; ++c) {
        const int k = order[c];
        // Positions and tab numbers (42 to 47) go by column c, but the array slot and the
        // control's index go by member k. The first quantity's format has no minus sign; the other
        // five do.
        fixed[k] = field<ui::TextField>(*this, "fixed", {fixedLeft[c], 483, 58, 22}, 42 + c,
                                        k == 0 ? "###0.00" : "-###0.00", 13, nullptr, k);
    }
    fixed[0]->setText("0.00");
    StaticText24 = label(*this, "StaticText24", "Enter Misc charge for each quantity", {22, 462, 302, 20}, A::Center, 10);
    // Uses the same order table as the fields, so each quantity stands above its own charge.
    // Changing one loop without the other would put charges under the wrong quantities.
    for (int c = 0; c < kQuantities; ++c)
        miscQty[order[c]] = label(*this, "miscQty", "", {qtyLeft[c], 460, 58, 18}, A::Center, 10, nullptr, order[c]);
    StaticText25 = label(*this, "StaticText25", "Qty x Parts", {339, 429, 65, 20}, A::Center, 10);
    backBtn = button(*this, "backBtn", "<", {597, 518, 20, 22}, 10);
    OKbtn = button(*this, "OKbtn", "OK", {621, 517, 80, 22}, 13);
}

} // namespace kb
