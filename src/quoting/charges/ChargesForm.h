#pragma once
// The control makers the charges windows' forms share, and the parts of the
// form every job kind's charges window has alike: the first row (the design
// charge in money and minutes, the delivery charge and the status) and the
// alteration group's box with its headings, lists, entry line and buttons.
// Labels, rectangles and buttons never take the focus; the box's contents
// take their place in the keyboard order at the box's own place.

#include <string>

#include "controls/FormParts.h"
#include "controls/MenuBar1.h"
#include "controls/SharedControls.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/windows/Window.h"
#include "quoting/charges/AAChargeGroup.h"

namespace kb::chargesform {

constexpr ui::Color kBackground = ui::Color::rgb(0xD1CBCD);
constexpr ui::Color kEdge = ui::Color::rgb(0x4A3372);
constexpr int kNoTab = 90;
constexpr double kTextSize = 13;

// A fixed-size charges window over the shop's grey, under the program's menu
// bar.
inline void window(ui::Window& w, const std::string& title, ui::Rect bounds) {
    form::fixedWindow(w, title, bounds, kBackground);
    MenuBar1Instance();
}

// A label; a member of a control array when index >= 0.
inline ui::Label* label(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r,
                        ui::Alignment align, double size = kTextSize, ui::Control* box = nullptr, int index = -1) {
    return form::label(w, name, text, r, align, size, kNoTab, box, index);
}

// A text field in the small system font with its display pattern; a member
// of a control array when index >= 0.
template <class T>
T* field(ui::Window& w, const std::string& name, ui::Rect r, int tab, const std::string& format = "",
         double size = kTextSize, ui::Control* box = nullptr, int index = -1) {
    T* f = form::field<T>(w, name, r, size, tab, box, index);
    if (!format.empty()) f->setFormat(format);
    return f;
}

// A popup that takes the focus by Tab; a member of a control array when
// index >= 0.
inline ui::PopupMenu* popup(ui::Window& w, const std::string& name, ui::Rect r, int tab, int index = -1) {
    return form::popup(w, name, r, kTextSize, tab, nullptr, index);
}

inline ui::ListBox* list(ui::Window& w, const std::string& name, ui::Rect r, int columns, const std::string& widths,
                         int tab, ui::Control* box) {
    auto* l = w.add<ui::ListBox>(name, r);
    l->setTextSize(11);
    l->setColumnCount(columns);
    l->setColumnWidths(widths);
    l->setTabIndex(tab);
    l->setParent(box);
    return l;
}

inline cursorBevBtn* button(ui::Window& w, const std::string& name, const std::string& caption, ui::Rect r,
                            double size, ui::Control* box = nullptr) {
    cursorBevBtn* b = form::bevel(w, name, caption, r, size, false, kNoTab);
    if (box) b->setParent(box);
    return b;
}

// A stripe along an edge of the window.
inline ui::Rectangle* bar(ui::Window& w, const std::string& name, ui::Rect r) {
    return form::bar(w, name, r, kEdge, kNoTab);
}

// The first row, at `top`: the design charge in money and in minutes, the
// delivery charge (a field of class Delivery) and the status, first in the
// keyboard order.
template <class Delivery>
void makeTopRow(ui::Window& w, int top, ui::TextField*& typeDollars, ui::TextField*& typeMinutes,
                Delivery*& deliveryEF, ui::PopupMenu*& statusPop) {
    typeDollars = field<ui::TextField>(w, "typeDollars", {90, top, 60, 22}, 1);
    typeMinutes = field<ui::TextField>(w, "typeMinutes", {158, top, 60, 22}, 2);
    deliveryEF = field<Delivery>(w, "deliveryEF", {333, top, 60, 22}, 3);
    statusPop = popup(w, "statusPop", {499, top, 199, 20}, 4);
}

// What the alteration box of one window has of its own.
struct AlterationBox {
    int top = 0;                      // the box's top edge
    const char* presetsHeading = "";  // over the shop's presets
    int presetsHeadingLeft = 0;
    int presetsHeadingWidth = 0;
    double headingSize = 10;          // of both headings
    int addTab = kNoTab;              // Add's and Remove's keyboard places
    int removeTab = kNoTab;
};

// The alteration group's box ("Rectangle3") with its headings and labels,
// the presets' and the job's lists, the entry line and its buttons, made
// into aa. Amount: the class of the quantity, each and extension fields;
// Time: that of the time field.
template <class Amount, class Time>
ui::Rectangle* makeAlterationBox(ui::Window& w, AAChargeGroup& aa, const AlterationBox& look) {
    using A = ui::Alignment;
    const int t = look.top;
    ui::Rectangle* box = form::box(w, "Rectangle3", {22, t, 679, 216}, kBackground, kEdge, 5, 3);
    label(w, "StaticText6", look.presetsHeading, {look.presetsHeadingLeft, t + 8, look.presetsHeadingWidth, 13},
          A::Center, look.headingSize, box);
    label(w, "StaticText7", "Charges for this job", {394, t + 8, 200, 13}, A::Center, look.headingSize, box);
    const struct {
        const char* name;
        const char* text;
        ui::Rect r;
        A align;
    } captions[] = {
        {"StaticText8", "Qty", {44, t + 130, 30, 20}, A::Left},
        {"StaticText9", "Date", {44, t + 160, 30, 20}, A::Left},
        {"StaticText10", "Desc.", {160, t + 130, 35, 20}, A::Right},
        {"StaticText11", "Ea.", {469, t + 130, 21, 20}, A::Right},
        {"StaticText12", "Ext.", {585, t + 130, 26, 20}, A::Right},
        {"StaticText13", "Time", {160, t + 160, 35, 20}, A::Right},
        {"StaticText14", "Notes", {296, t + 160, 37, 20}, A::Right},
    };
    for (const auto& c : captions) label(w, c.name, c.text, c.r, c.align, kTextSize, box);
    aa.availableAAList = list(w, "availableAAList", {44, t + 25, 265, 97}, 2, "205,60", 9, box);
    aa.aaQty = field<Amount>(w, "aaQty", {76, t + 129, 60, 22}, 10, "###.00", kTextSize, box);
    aa.aaDesc = field<LimitEditField>(w, "aaDesc", {199, t + 129, 253, 22}, 11, "", kTextSize, box);
    aa.aaEach = field<Amount>(w, "aaEach", {499, t + 128, 60, 22}, 12, "-##0.00", kTextSize, box);
    aa.aaExt = field<Amount>(w, "aaExt", {620, t + 128, 60, 22}, 13, "-##0.00", kTextSize, box);
    aa.aaDate = field<ui::TextField>(w, "aaDate", {76, t + 159, 75, 22}, 14, "", kTextSize, box);
    aa.aaTime = field<Time>(w, "aaTime", {199, t + 159, 75, 22}, 15, "", kTextSize, box);
    aa.aaNotes = field<LimitEditField>(w, "aaNotes", {343, t + 159, 337, 22}, 16, "", kTextSize, box);
    aa.aaBtn = form::check(w, "aaBtn", "AA not on original quote", {199, t + 187, 185, 20}, kTextSize, 17, box);
    aa.addBtn = button(w, "addBtn", "Add", {469, t + 187, 80, 20}, kTextSize, box);
    aa.addBtn->setTabIndex(look.addTab);
    aa.removeBtn = button(w, "removeBtn", "Remove", {600, t + 187, 80, 20}, kTextSize, box);
    aa.removeBtn->setTabIndex(look.removeTab);
    aa.chargedAAList = list(w, "chargedAAList", {317, t + 25, 363, 97}, 4, "55,55,196,60", 20, box);
    return box;
}

} // namespace kb::chargesform
