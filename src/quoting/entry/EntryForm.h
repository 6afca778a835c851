#pragma once
// The control makers the job entry windows' forms share: the window itself
// over the shop's grey, text fields in the small system font with their
// display pattern, popups (the 20-pixel pickers show only their arrow),
// check boxes, labels, framed boxes, the quantity presets, the "Customer :"
// road and an OK button that never takes the focus. Each control gets its
// keyboard place, and its box for what sits inside one.

#include <initializer_list>
#include <string>

#include "controls/FormParts.h"
#include "controls/MenuBar1.h"
#include "controls/SharedControls.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/windows/Window.h"

namespace kb::entryform {

constexpr double kTextSize = 13;
constexpr ui::Color kBackground = ui::Color::rgb(0xD1CBCD);
constexpr ui::Color kFrameBorder = ui::Color::rgb(0xE5DFE2);
constexpr ui::Color kCustomerRoad = ui::Color::rgb(0x150888);

// A fixed-size entry window over the shop's grey, under the program's menu bar.
inline void window(ui::Window& w, const std::string& title, ui::Rect bounds) {
    form::fixedWindow(w, title, bounds, kBackground);
    MenuBar1Instance();
}

// A label; a size of 0 is the default size, and a text with a line break
// wraps.
inline ui::Label* label(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r,
                        ui::Alignment align, double size, int tab, ui::Control* box = nullptr) {
    ui::Label* l = form::label(w, name, text, r, align, size, tab, box);
    if (text.find('\r') != std::string::npos) l->setMultiline(true);
    return l;
}

// A text field in the small system font with its display pattern.
template <class T>
T* field(ui::Window& w, const std::string& name, ui::Rect r, int tab, const std::string& format = "",
         double size = kTextSize, ui::Control* box = nullptr) {
    T* f = form::field<T>(w, name, r, size, tab, box);
    if (!format.empty()) f->setFormat(format);
    return f;
}

// A popup that takes the focus by Tab; a picker 20 pixels wide beside its
// fields shows only its arrow.
inline ui::PopupMenu* popup(ui::Window& w, const std::string& name, ui::Rect r, int tab, ui::Control* box = nullptr) {
    ui::PopupMenu* p = form::popup(w, name, r, kTextSize, tab, box);
    if (r.width == 20) p->setArrowOnly(true);
    return p;
}

using form::check;

// A box in the window's grey with a light border, holding the controls made
// with it as their box.
inline ui::Rectangle* frame(ui::Window& w, const std::string& name, ui::Rect r, int borderWidth, int tab,
                            ui::Control* box = nullptr) {
    return form::box(w, name, r, kBackground, kFrameBorder, tab, borderWidth, box);
}

// The quantities the quantity picker offers; the first one chosen.
inline void quantityPresets(ui::PopupMenu& picker, std::initializer_list<const char*> quantities) {
    for (const char* q : quantities) picker.addRow(q);
    picker.setListIndex(0);
}

// "Customer :", in bold dark blue: a click leads to the customer finder.
inline void markCustomerRoad(ui::Label& road) {
    road.setBold(true);
    road.setTextColor(kCustomerRoad);
}
inline ui::Label* customerRoad(ui::Window& w, ui::Rect r, int tab) {
    ui::Label* road = label(w, "changeCust", "Customer :", r, ui::Alignment::Left, kTextSize, tab);
    markCustomerRoad(*road);
    return road;
}

// OK. The button never takes the focus, so the field being edited keeps it.
inline cursorBevBtn* okButton(ui::Window& w, const std::string& name, ui::Rect r, int tab) {
    cursorBevBtn* b = form::bevel(w, name, "OK", r, kTextSize, false, tab);
    b->setTabStop(false);
    return b;
}

} // namespace kb::entryform
