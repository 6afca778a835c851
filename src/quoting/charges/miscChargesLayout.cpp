// The Misc Charges window's controls: names, kinds, bounds, captions,
// formats, fonts and keyboard order, created in three steps in the order the
// window has always made them. The alteration group's contents sit in their
// box and take their place in the keyboard order at the box's own place.

#include "quoting/charges/miscCharges.h"
#include "controls/FormParts.h"

#include "controls/MenuBar1.h"
#include "controls/SharedControls.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"

namespace kb {

namespace {

constexpr ui::Color kBackground = ui::Color::rgb(0xD1CBCD);
constexpr ui::Color kEdge = ui::Color::rgb(0x4A3372);
constexpr int kNoTab = 90;   // labels, rectangles and buttons never take the focus

using A = ui::Alignment;

ui::Label* label(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r, A align,
                 double size = 13, ui::Control* box = nullptr, int index = -1) {
    auto* l = w.add<ui::Label>(name, r, index);
    l->setText(text);
    l->setAlignment(align);
    l->setTextSize(size);
    l->setTabIndex(kNoTab);
    if (box) l->setParent(box);
    return l;
}

template <class T>
T* field(ui::Window& w, const std::string& name, ui::Rect r, int tab, const std::string& format = "",
         double size = 13, ui::Control* box = nullptr, int index = -1) {
    auto* f = w.add<T>(name, r, index);
    f->setTextFont("smallSystem");
    f->setTextSize(size);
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

cursorBevBtn* button(ui::Window& w, const std::string& name, const std::string& caption, ui::Rect r,
                     double size, ui::Control* box = nullptr) {
    auto* b = w.add<cursorBevBtn>(name, r);
    b->setCaption(caption);
    b->setTextSize(size);
    b->setTabIndex(kNoTab);
    if (box) b->setParent(box);
    return b;
}

ui::Rectangle* bar(ui::Window& w, const std::string& name, ui::Rect r) {
    return form::bar(w, name, r, kEdge, kNoTab);
}

} // namespace

void miscCharges::layout() {
    form::fixedWindow(*this, "Misc Charges", {60, 50, 718, 554}, kBackground);
    MenuBar1Instance();
    CreateControls();
    bindHandlers();
    setFocus(typeDollars);
}

void miscCharges::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
}

void miscCharges::_CreateControls0() {
    typeDollars = field<ui::TextField>(*this, "typeDollars", {90, 9, 60, 22}, 1);
    typeMinutes = field<ui::TextField>(*this, "typeMinutes", {158, 9, 60, 22}, 2);
    deliveryEF = field<ui::TextField>(*this, "deliveryEF", {333, 9, 60, 22}, 3);
    statusPop = popup(*this, "statusPop", {499, 9, 199, 20}, 4);
    Rectangle1 = bar(*this, "Rectangle1", {0, 549, 718, 5});

    Rectangle3 = add<ui::Rectangle>("Rectangle3", {22, 41, 679, 216});
    Rectangle3->setFillColor(kBackground);
    Rectangle3->setBorderColor(kEdge);
    Rectangle3->setBorderWidth(3);
    Rectangle3->setTabIndex(5);
    ui::Control* box = Rectangle3;
    StaticText6 = label(*this, "StaticText6", "Available AA/Misc pre-press charges", {73, 49, 194, 13}, A::Center, 10, box);
    StaticText7 = label(*this, "StaticText7", "Charges for this job", {394, 49, 200, 13}, A::Center, 10, box);
    StaticText8 = label(*this, "StaticText8", "Qty", {44, 171, 30, 20}, A::Left, 13, box);
    StaticText9 = label(*this, "StaticText9", "Date", {44, 201, 30, 20}, A::Left, 13, box);
    StaticText10 = label(*this, "StaticText10", "Desc.", {160, 171, 35, 20}, A::Right, 13, box);
    StaticText11 = label(*this, "StaticText11", "Ea.", {469, 171, 21, 20}, A::Right, 13, box);
    StaticText12 = label(*this, "StaticText12", "Ext.", {585, 171, 26, 20}, A::Right, 13, box);
    StaticText13 = label(*this, "StaticText13", "Time", {160, 201, 35, 20}, A::Right, 13, box);
    StaticText14 = label(*this, "StaticText14", "Notes", {296, 201, 37, 20}, A::Right, 13, box);
    aa.availableAAList = list(*this, "availableAAList", {44, 66, 265, 97}, 2, "205,60", 9, box);
    aa.aaQty = field<ui::TextField>(*this, "aaQty", {76, 170, 60, 22}, 10, "###.00", 13, box);
    aa.aaDesc = field<LimitEditField>(*this, "aaDesc", {199, 170, 253, 22}, 11, "", 13, box);
    aa.aaEach = field<ui::TextField>(*this, "aaEach", {499, 169, 60, 22}, 12, "-##0.00", 13, box);
    aa.aaExt = field<ui::TextField>(*this, "aaExt", {620, 169, 60, 22}, 13, "-##0.00", 13, box);
    aa.aaDate = field<ui::TextField>(*this, "aaDate", {76, 200, 75, 22}, 14, "", 13, box);
    aa.aaTime = field<StoredTextField>(*this, "aaTime", {199, 200, 75, 22}, 15, "", 13, box);
    aa.aaNotes = field<LimitEditField>(*this, "aaNotes", {343, 200, 337, 22}, 16, "", 13, box);
    aa.aaBtn = add<ui::CheckBox>("aaBtn", {199, 228, 185, 20});
    aa.aaBtn->setCaption("AA not on original quote");
    aa.aaBtn->setTextSize(13);
    aa.aaBtn->setTabIndex(17);
    aa.aaBtn->setTabStop(true);
    aa.aaBtn->setParent(box);
    aa.addBtn = button(*this, "addBtn", "Add", {469, 228, 80, 20}, 13, box);
    aa.addBtn->setTabIndex(18);
    aa.removeBtn = button(*this, "removeBtn", "Remove", {600, 228, 80, 20}, 13, box);
    aa.removeBtn->setTabIndex(19);
    aa.chargedAAList = list(*this, "chargedAAList", {317, 66, 363, 97}, 4, "55,55,196,60", 20, box);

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
    FirstUnit = label(*this, "FirstUnit", "1st m, fixed\ror 1st set", {528, 264, 56, 24}, A::Center, 10);
    FirstUnit->setMultiline(true);
    SecondUnit = label(*this, "SecondUnit", "addl. m or\raddl. set", {633, 264, 56, 24}, A::Center, 10);
    SecondUnit->setMultiline(true);
    const int rowTop[kPresetLines] = {295, 329, 361};
    for (int i = 0; i < kPresetLines; ++i)
        based[i] = label(*this, "based", "Qty x Parts", {339, rowTop[i], 65, 20}, A::Center, 10, nullptr, i);
    StaticText22 = label(*this, "StaticText22", "$", {73, 10, 12, 20}, A::Right);

    const int popTop[kPresetLines] = {293, 327, 361};
    const int priceTop[kPresetLines] = {292, 326, 360};
    int tab = 23;
    for (int i = 0; i < kPresetLines; ++i) {
        miscPop[i] = popup(*this, "miscPop", {22, popTop[i], 302, 22}, tab++, i);
        miscSet[i] = field<ui::TextField>(*this, "miscSet", {420, popTop[i], 65, 22}, tab++, "####", 12, nullptr, i);
        miscSet[i]->setAlignment(A::Center);
        firstM[i] = field<ui::TextField>(*this, "firstM", {516, priceTop[i], 80, 22}, tab++, "-###0.00", 12, nullptr, i);
        addlm[i] = field<ui::TextField>(*this, "addlm", {621, priceTop[i], 80, 22}, tab++, "-###0.00", 12, nullptr, i);
    }
    miscDesc4 = field<LimitEditField>(*this, "miscDesc4", {22, 395, 302, 22}, 35);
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
        fixed[k] = field<ui::TextField>(*this, "fixed", {fixedLeft[c], 483, 58, 22}, 42 + c,
                                        k == 0 ? "###0.00" : "-###0.00", 13, nullptr, k);
    }
    fixed[0]->setText("0.00");
    StaticText24 = label(*this, "StaticText24", "Enter Misc charge for each quantity", {22, 462, 302, 20}, A::Center, 10);
    for (int c = 0; c < kQuantities; ++c)
        miscQty[order[c]] = label(*this, "miscQty", "", {qtyLeft[c], 460, 58, 18}, A::Center, 10, nullptr, order[c]);
    StaticText25 = label(*this, "StaticText25", "Qty x Parts", {339, 429, 65, 20}, A::Center, 10);
    backBtn = button(*this, "backBtn", "<", {597, 518, 20, 22}, 10);
    OKbtn = button(*this, "OKbtn", "OK", {621, 517, 80, 22}, 13);
}

} // namespace kb
