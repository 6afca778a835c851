// The Large Format Misc Charges window's controls: names, kinds, bounds,
// captions, formats, fonts and keyboard order, created in three steps in the
// order the window has always made them. The alteration group's contents sit
// in their box and take their place in the keyboard order at the box's own
// place; labels, rectangles, the line and the buttons never take the focus.

#include "largeformat/LFmiscCharges.h"

#include "controls/SharedControls.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Line.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/charges/ChargesForm.h"

namespace kb {

namespace {

constexpr ui::Color kLine = ui::Color::rgb(0x483473);
// Amounts are written with two decimals, so 12.5 reads 12.50, and the minus keeps the sign of a
// negative amount.
constexpr const char* kPrice = "-###0.00";

using A = ui::Alignment;
using chargesform::bar;
using chargesform::button;
using chargesform::kNoTab;
using chargesform::label;
using chargesform::popup;

// A text field: a member of a control array when index >= 0.
template <class T>
T* entry(ui::Window& w, const std::string& name, ui::Rect r, int tab, const std::string& format = "",
         ui::Control* box = nullptr, int index = -1) {
    // The shared text size is filled in here, so callers give only what differs between fields. An
    // index of -1 means the field stands alone.
    return chargesform::field<T>(w, name, r, tab, format, chargesform::kTextSize, box, index);
}

// A member of a label array: centred, small.
ui::Label* member(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r, int index) {
    return chargesform::label(w, name, text, r, A::Center, 10, nullptr, index);
}

} // namespace

// The order matters: bindHandlers and setFocus use the control pointers, which CreateControls
// fills. As the handlers are attached last, texts and formats set while the controls are being
// built run none of them.
void LFmiscCharges::layout() {
    chargesform::window(*this, "Large Format Misc Charges", {60, 50, 721, 530});
    CreateControls();
    bindHandlers();
    setFocus(typeDollars);
}

// Creation order and keyboard order are separate here. Labels are made in between the fields they
// describe, and the fields carry their keyboard position as an explicit number, so moving a line
// does not change where Tab goes.
void LFmiscCharges::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
}

void LFmiscCharges::_CreateControls0() {
    // The four pointers are passed to be filled in; bindHandlers later hands the same four to
    // ChargeTopRow.
    chargesform::makeTopRow<SATextField>(*this, 20, typeDollars, typeMinutes, deliveryEF, statusPop);
    // The two bars end exactly at the window's edges: 525 + 5 is its height of 530, and for the
    // right one 716 + 5 is its width of 721. A change of window size has to move both.
    Rectangle1 = bar(*this, "Rectangle1", {0, 525, 721, 5});
    // Add and Remove take no turn in the keyboard order.
    Rectangle3 = chargesform::makeAlterationBox<SATextField, SATextField>(
        *this, aa,
        {.top = 50,
         .presetsHeading = "Available pre-press and large format charges",
         .presetsHeadingLeft = 44,
         .presetsHeadingWidth = 265,
         .headingSize = 11});
    Rectangle2 = bar(*this, "Rectangle2", {716, 0, 5, 530});
}

void LFmiscCharges::_CreateControls1() {
    // The tops of the two finishing rows. The second row's basis label is made in _CreateControls2
    // with its top written out as 346, which is 344 + 2, so it has to be changed together with
    // rowTop[1].
    const int rowTop[kFinishRows] = {310, 344};
    // The keyboard goes across a row before going down: 21 to 24 for the first finishing row, 25
    // to 28 for the second, 29 to 32 for the preset charge and 33 to 35 for the typed one.
    finishPop[0] = popup(*this, "finishPop", {25, rowTop[0], 327, 22}, 21, 0);
    // This caption stands beside the charge typed by hand and stays fixed, unlike based[0] on the
    // preset line, whose text follows the chosen preset.
    StaticText1 = label(*this, "StaticText1", "Qty x Parts", {361, 458, 65, 20}, A::Center, 10);
    perPoster[0] = entry<ui::TextField>(*this, "perPoster", {435, rowTop[0], 60, 22}, 22, "####", nullptr, 0);
    StaticText2 = label(*this, "StaticText2", "Design/Layout", {84, 2, 140, 16}, A::Center);
    first[0] = entry<ui::TextField>(*this, "first", {516, rowTop[0], 80, 22}, 23, kPrice, nullptr, 0);
    StaticText3 = label(*this, "StaticText3", "min.", {224, 21, 37, 20}, A::Left);
    total[0] = entry<ui::TextField>(*this, "total", {620, rowTop[0], 80, 22}, 24, kPrice, nullptr, 0);
    StaticText4 = label(*this, "StaticText4", "Delivery", {276, 20, 52, 20}, A::Right);
    finishPop[1] = popup(*this, "finishPop", {25, rowTop[1], 327, 22}, 25, 1);
    StaticText5 = label(*this, "StaticText5", "Status:", {448, 20, 44, 20}, A::Right);
    perPoster[1] = entry<ui::TextField>(*this, "perPoster", {435, rowTop[1], 60, 22}, 26, "####", nullptr, 1);
    StaticText15 = label(*this, "StaticText15", "Finishing Description", {25, 284, 327, 20}, A::Center);
    first[1] = entry<ui::TextField>(*this, "first", {516, rowTop[1], 80, 22}, 27, kPrice, nullptr, 1);
    StaticText16 = label(*this, "StaticText16", "Based on", {364, 288, 65, 16}, A::Center, 10);
    total[1] = entry<ui::TextField>(*this, "total", {620, rowTop[1], 80, 22}, 28, kPrice, nullptr, 1);
    StaticText17 = label(*this, "StaticText17", "# in set", {437, 400, 60, 16}, A::Center, 10);
    FirstUnit = label(*this, "FirstUnit", "1st m, fixed\ror 1st set", {518, 392, 80, 26}, A::Center, 10);
    // The caption contains a line break, so the label must accept more than one line; SecondUnit
    // below needs the same.
    FirstUnit->setMultiline(true);
    SecondUnit = label(*this, "SecondUnit", "addl. m or\raddl. set", {620, 392, 80, 26}, A::Center, 10);
    SecondUnit->setMultiline(true);
    // A starting text only: showMiscCharges replaces it with the caption of the line's basis, and
    // CalcFinish does the same for the LFbased labels.
    based[0] = member(*this, "based", "Qty x Parts", {361, 424, 65, 20}, 0);
    LFbased[0] = member(*this, "LFbased", "per poster", {364, rowTop[0] + 2, 65, 20}, 0);
    StaticText22 = label(*this, "StaticText22", "$", {73, 21, 12, 20}, A::Right);
}

void LFmiscCharges::_CreateControls2() {
    miscPop[0] = popup(*this, "miscPop", {22, 422, 327, 22}, 29, 0);
    miscSet[0] = entry<ui::TextField>(*this, "miscSet", {437, 422, 60, 22}, 30, "####", nullptr, 0);
    firstM[0] = entry<ui::TextField>(*this, "firstM", {518, 422, 80, 22}, 31, kPrice, nullptr, 0);
    addlm[0] = entry<ui::TextField>(*this, "addlm", {620, 422, 80, 22}, 32, kPrice, nullptr, 0);
    miscDesc4 = entry<LimitEditField>(*this, "miscDesc4", {22, 456, 327, 22}, 33);
    // The last argument is the control's index and has to match its slot in the array, here 3,
    // because the rest of the class reaches the typed line through kTypedRow.
    firstM[kTypedRow] = entry<ui::TextField>(*this, "firstM", {518, 456, 80, 22}, 34, kPrice, nullptr, kTypedRow);
    addlm[kTypedRow] = entry<ui::TextField>(*this, "addlm", {620, 456, 80, 22}, 35, kPrice, nullptr, kTypedRow);
    postersSqFt = label(*this, "postersSqFt", "Qty", {435, 288, 60, 16}, A::Center, 10);
    StaticText18 = label(*this, "StaticText18", "first poster", {516, 288, 80, 16}, A::Center, 10);
    StaticText19 = label(*this, "StaticText19", "Total", {620, 288, 80, 16}, A::Center, 10);
    LFbased[1] = member(*this, "LFbased", "per poster", {364, 346, 65, 20}, 1);
    Line1 = add<ui::Line>("Line1", {10, 384, 700, 1});
    // The end points repeat the bounds above in another form: starting at 10 with a width of 700,
    // the last point is 709. Both have to move together.
    Line1->setPoints(10, 384, 709, 384);
    Line1->setBorderColor(kLine);
    Line1->setBorderWidth(1);
    Line1->setTabIndex(kNoTab);
    StaticText20 = label(*this, "StaticText20", "Misc Charge Description", {22, 396, 327, 20}, A::Center);
    backBtn = button(*this, "backBtn", "<", {597, 492, 20, 22}, 10);
    OKbtn = button(*this, "OKbtn", "OK", {621, 491, 80, 22}, 12);
    // The finishing amounts come from the shop's rates, never from typing.
    for (int i = 0; i < kFinishRows; ++i) {
        first[i]->setReadOnly(true);
        total[i]->setReadOnly(true);
        perPoster[i]->setAlignment(A::Center);
    }
    miscSet[0]->setAlignment(A::Center);
}

} // namespace kb
