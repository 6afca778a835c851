// The Large Format Misc Charges window's controls: names, kinds, bounds,
// captions, formats, fonts and keyboard order, created in three steps in the
// order the window has always made them. The alteration group's contents sit
// in their box and take their place in the keyboard order at the box's own
// place; labels, rectangles, the line and the buttons never take the focus.

#include "largeformat/LFmiscCharges.h"
#include "controls/FormParts.h"

#include "controls/MenuBar1.h"
#include "controls/SharedControls.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Line.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"

namespace kb {

namespace {

constexpr ui::Color kBackground = ui::Color::rgb(0xD1CBCD);
constexpr ui::Color kEdge = ui::Color::rgb(0x4A3372);
constexpr ui::Color kLine = ui::Color::rgb(0x483473);
constexpr int kNoTab = 90;
constexpr const char* kPrice = "-###0.00";

using A = ui::Alignment;

ui::Label* caption(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r, A align,
                   double size = 13, ui::Control* box = nullptr) {
    return form::label(w, name, text, r, align, size, kNoTab, box);
}

// A text field: a member of a control array when index >= 0.
template <class T>
T* entry(ui::Window& w, const std::string& name, ui::Rect r, int tab, const std::string& format = "",
         ui::Control* box = nullptr, int index = -1) {
    auto* f = w.add<T>(name, r, index);
    f->setTextFont("smallSystem");
    f->setTextSize(13);
    f->setAlignment(A::Left);
    f->setTabIndex(tab);
    if (!format.empty()) f->setFormat(format);
    if (box) f->setParent(box);
    return f;
}

ui::PopupMenu* popup(ui::Window& w, const std::string& name, ui::Rect r, int tab, int index = -1) {
    auto* p = w.add<ui::PopupMenu>(name, r, index);
    p->setTextSize(13);
    p->setTabIndex(tab);
    p->setTabStop(true);
    return p;
}

ui::Label* member(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r, int index) {
    auto* l = w.add<ui::Label>(name, r, index);
    l->setText(text);
    l->setAlignment(A::Center);
    l->setTextSize(10);
    l->setTabIndex(kNoTab);
    return l;
}

ui::ListBox* list(ui::Window& w, const std::string& name, ui::Rect r, int columns, const std::string& widths,
                  int tab, ui::Control* box) {
    auto* l = w.add<ui::ListBox>(name, r);
    l->setTextSize(11);
    l->setColumnCount(columns);
    l->setColumnWidths(widths);
    l->setTabIndex(tab);
    l->setParent(box);
    return l;
}

cursorBevBtn* button(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r, double size,
                     ui::Control* box = nullptr) {
    cursorBevBtn* b = form::bevel(w, name, text, r, size, false, kNoTab);
    if (box) b->setParent(box);
    return b;
}

} // namespace

void LFmiscCharges::layout() {
    form::fixedWindow(*this, "Large Format Misc Charges", {60, 50, 721, 530}, kBackground);
    MenuBar1Instance();
    CreateControls();
    bindHandlers();
    setFocus(typeDollars);
}

void LFmiscCharges::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
}

void LFmiscCharges::_CreateControls0() {
    typeDollars = entry<ui::TextField>(*this, "typeDollars", {90, 20, 60, 22}, 1);
    typeMinutes = entry<ui::TextField>(*this, "typeMinutes", {158, 20, 60, 22}, 2);
    deliveryEF = entry<SATextField>(*this, "deliveryEF", {333, 20, 60, 22}, 3);
    statusPop = popup(*this, "statusPop", {499, 20, 199, 20}, 4);
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 525, 721, 5}, kEdge, kNoTab);

    Rectangle3 = add<ui::Rectangle>("Rectangle3", {22, 50, 679, 216});
    Rectangle3->setFillColor(kBackground);
    Rectangle3->setBorderColor(kEdge);
    Rectangle3->setBorderWidth(3);
    Rectangle3->setTabIndex(5);
    ui::Control* box = Rectangle3;
    StaticText6 = caption(*this, "StaticText6", "Available pre-press and large format charges", {44, 58, 265, 13},
                          A::Center, 11, box);
    StaticText7 = caption(*this, "StaticText7", "Charges for this job", {394, 58, 200, 13}, A::Center, 11, box);
    StaticText8 = caption(*this, "StaticText8", "Qty", {44, 180, 30, 20}, A::Left, 13, box);
    StaticText9 = caption(*this, "StaticText9", "Date", {44, 210, 30, 20}, A::Left, 13, box);
    StaticText10 = caption(*this, "StaticText10", "Desc.", {160, 180, 35, 20}, A::Right, 13, box);
    StaticText11 = caption(*this, "StaticText11", "Ea.", {469, 180, 21, 20}, A::Right, 13, box);
    StaticText12 = caption(*this, "StaticText12", "Ext.", {585, 180, 26, 20}, A::Right, 13, box);
    StaticText13 = caption(*this, "StaticText13", "Time", {160, 210, 35, 20}, A::Right, 13, box);
    StaticText14 = caption(*this, "StaticText14", "Notes", {296, 210, 37, 20}, A::Right, 13, box);
    aa.availableAAList = list(*this, "availableAAList", {44, 75, 265, 97}, 2, "205,60", 9, box);
    aa.aaQty = entry<SATextField>(*this, "aaQty", {76, 179, 60, 22}, 10, "###.00", box);
    aa.aaDesc = entry<LimitEditField>(*this, "aaDesc", {199, 179, 253, 22}, 11, "", box);
    aa.aaEach = entry<SATextField>(*this, "aaEach", {499, 178, 60, 22}, 12, "-##0.00", box);
    aa.aaExt = entry<SATextField>(*this, "aaExt", {620, 178, 60, 22}, 13, "-##0.00", box);
    aa.aaDate = entry<ui::TextField>(*this, "aaDate", {76, 209, 75, 22}, 14, "", box);
    aa.aaTime = entry<SATextField>(*this, "aaTime", {199, 209, 75, 22}, 15, "", box);
    aa.aaNotes = entry<LimitEditField>(*this, "aaNotes", {343, 209, 337, 22}, 16, "", box);
    aa.aaBtn = add<ui::CheckBox>("aaBtn", {199, 237, 185, 20});
    aa.aaBtn->setCaption("AA not on original quote");
    aa.aaBtn->setTextSize(13);
    aa.aaBtn->setTabIndex(17);
    aa.aaBtn->setTabStop(true);
    aa.aaBtn->setParent(box);
    aa.addBtn = button(*this, "addBtn", "Add", {469, 237, 80, 20}, 13, box);
    aa.removeBtn = button(*this, "removeBtn", "Remove", {600, 237, 80, 20}, 13, box);
    aa.chargedAAList = list(*this, "chargedAAList", {317, 75, 363, 97}, 4, "55,55,196,60", 20, box);
    Rectangle2 = form::bar(*this, "Rectangle2", {716, 0, 5, 530}, kEdge, kNoTab);
}

void LFmiscCharges::_CreateControls1() {
    const int rowTop[kFinishRows] = {310, 344};
    finishPop[0] = popup(*this, "finishPop", {25, rowTop[0], 327, 22}, 21, 0);
    StaticText1 = caption(*this, "StaticText1", "Qty x Parts", {361, 458, 65, 20}, A::Center, 10);
    perPoster[0] = entry<ui::TextField>(*this, "perPoster", {435, rowTop[0], 60, 22}, 22, "####", nullptr, 0);
    StaticText2 = caption(*this, "StaticText2", "Design/Layout", {84, 2, 140, 16}, A::Center);
    first[0] = entry<ui::TextField>(*this, "first", {516, rowTop[0], 80, 22}, 23, kPrice, nullptr, 0);
    StaticText3 = caption(*this, "StaticText3", "min.", {224, 21, 37, 20}, A::Left);
    total[0] = entry<ui::TextField>(*this, "total", {620, rowTop[0], 80, 22}, 24, kPrice, nullptr, 0);
    StaticText4 = caption(*this, "StaticText4", "Delivery", {276, 20, 52, 20}, A::Right);
    finishPop[1] = popup(*this, "finishPop", {25, rowTop[1], 327, 22}, 25, 1);
    StaticText5 = caption(*this, "StaticText5", "Status:", {448, 20, 44, 20}, A::Right);
    perPoster[1] = entry<ui::TextField>(*this, "perPoster", {435, rowTop[1], 60, 22}, 26, "####", nullptr, 1);
    StaticText15 = caption(*this, "StaticText15", "Finishing Description", {25, 284, 327, 20}, A::Center);
    first[1] = entry<ui::TextField>(*this, "first", {516, rowTop[1], 80, 22}, 27, kPrice, nullptr, 1);
    StaticText16 = caption(*this, "StaticText16", "Based on", {364, 288, 65, 16}, A::Center, 10);
    total[1] = entry<ui::TextField>(*this, "total", {620, rowTop[1], 80, 22}, 28, kPrice, nullptr, 1);
    StaticText17 = caption(*this, "StaticText17", "# in set", {437, 400, 60, 16}, A::Center, 10);
    FirstUnit = caption(*this, "FirstUnit", "1st m, fixed\ror 1st set", {518, 392, 80, 26}, A::Center, 10);
    FirstUnit->setMultiline(true);
    SecondUnit = caption(*this, "SecondUnit", "addl. m or\raddl. set", {620, 392, 80, 26}, A::Center, 10);
    SecondUnit->setMultiline(true);
    based[0] = member(*this, "based", "Qty x Parts", {361, 424, 65, 20}, 0);
    LFbased[0] = member(*this, "LFbased", "per poster", {364, rowTop[0] + 2, 65, 20}, 0);
    StaticText22 = caption(*this, "StaticText22", "$", {73, 21, 12, 20}, A::Right);
}

void LFmiscCharges::_CreateControls2() {
    miscPop[0] = popup(*this, "miscPop", {22, 422, 327, 22}, 29, 0);
    miscSet[0] = entry<ui::TextField>(*this, "miscSet", {437, 422, 60, 22}, 30, "####", nullptr, 0);
    firstM[0] = entry<ui::TextField>(*this, "firstM", {518, 422, 80, 22}, 31, kPrice, nullptr, 0);
    addlm[0] = entry<ui::TextField>(*this, "addlm", {620, 422, 80, 22}, 32, kPrice, nullptr, 0);
    miscDesc4 = entry<LimitEditField>(*this, "miscDesc4", {22, 456, 327, 22}, 33);
    firstM[kTypedRow] = entry<ui::TextField>(*this, "firstM", {518, 456, 80, 22}, 34, kPrice, nullptr, kTypedRow);
    addlm[kTypedRow] = entry<ui::TextField>(*this, "addlm", {620, 456, 80, 22}, 35, kPrice, nullptr, kTypedRow);
    postersSqFt = caption(*this, "postersSqFt", "Qty", {435, 288, 60, 16}, A::Center, 10);
    StaticText18 = caption(*this, "StaticText18", "first poster", {516, 288, 80, 16}, A::Center, 10);
    StaticText19 = caption(*this, "StaticText19", "Total", {620, 288, 80, 16}, A::Center, 10);
    LFbased[1] = member(*this, "LFbased", "per poster", {364, 346, 65, 20}, 1);
    Line1 = add<ui::Line>("Line1", {10, 384, 700, 1});
    Line1->setPoints(10, 384, 709, 384);
    Line1->setBorderColor(kLine);
    Line1->setBorderWidth(1);
    Line1->setTabIndex(kNoTab);
    StaticText20 = caption(*this, "StaticText20", "Misc Charge Description", {22, 396, 327, 20}, A::Center);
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
