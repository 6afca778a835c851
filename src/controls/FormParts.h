#pragma once
// The control makers the windows' forms share: a label, a text field in the
// small system font, a framed box, an edge bar and a bold bevel button, each
// with its keyboard place (and its box, for what sits inside one; and its
// index, for a member of a control array).

#include <string>

#include "controls/SharedControls.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/windows/Window.h"

namespace kb::form {

// A fixed-size document window with a close box and its own background.
inline void fixedWindow(ui::Window& w, const std::string& title, ui::Rect bounds, ui::Color back,
                        bool minimizeBox = true) {
    w.setTitle(title);
    w.setBounds(bounds);
    w.setResizable(false);
    w.setCloseBox(true);
    w.setMinimizeBox(minimizeBox);
    w.setBackColor(back);
    w.setHasBackColor(true);
}

// A document window the user may resize, with close and minimise boxes and
// its own background.
inline void resizableWindow(ui::Window& w, const std::string& title, ui::Rect bounds, ui::Color back) {
    w.setTitle(title);
    w.setBounds(bounds);
    w.setResizable(true);
    w.setCloseBox(true);
    w.setMinimizeBox(true);
    w.setBackColor(back);
    w.setHasBackColor(true);
}

inline ui::Label* label(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r,
                        ui::Alignment align, double size, int tab, ui::Control* box = nullptr, int index = -1) {
    auto* l = w.add<ui::Label>(name, r, index);
    l->setText(text);
    l->setAlignment(align);
    l->setTextSize(size);
    l->setTabIndex(tab);
    if (box) l->setParent(box);
    return l;
}

template <class T>
T* field(ui::Window& w, const std::string& name, ui::Rect r, double size, int tab, ui::Control* box = nullptr,
         int index = -1) {
    auto* f = w.add<T>(name, r, index);
    f->setTextFont("smallSystem");
    f->setTextSize(size);
    f->setAlignment(ui::Alignment::Left);
    f->setTabIndex(tab);
    if (box) f->setParent(box);
    return f;
}

// A check box that takes the focus by Tab.
inline ui::CheckBox* check(ui::Window& w, const std::string& name, const std::string& caption, ui::Rect r,
                           double size, int tab, ui::Control* box = nullptr) {
    auto* c = w.add<ui::CheckBox>(name, r);
    c->setCaption(caption);
    c->setTextSize(size);
    c->setTabIndex(tab);
    c->setTabStop(true);
    if (box) c->setParent(box);
    return c;
}

// A popup that takes the focus by Tab.
inline ui::PopupMenu* popup(ui::Window& w, const std::string& name, ui::Rect r, double size, int tab,
                            ui::Control* box = nullptr, int index = -1) {
    auto* p = w.add<ui::PopupMenu>(name, r, index);
    p->setTextSize(size);
    p->setTabIndex(tab);
    p->setTabStop(true);
    if (box) p->setParent(box);
    return p;
}

inline ui::Rectangle* box(ui::Window& w, const std::string& name, ui::Rect r, ui::Color fill, ui::Color border,
                          int tab, int borderWidth = 2, ui::Control* parent = nullptr) {
    auto* b = w.add<ui::Rectangle>(name, r);
    b->setFillColor(fill);
    b->setBorderColor(border);
    b->setBorderWidth(borderWidth);
    b->setTabIndex(tab);
    if (parent) b->setParent(parent);
    return b;
}

// A stripe along an edge of the window: filled, no border.
inline ui::Rectangle* bar(ui::Window& w, const std::string& name, ui::Rect r, ui::Color fill, int tab = 0) {
    auto* b = w.add<ui::Rectangle>(name, r);
    b->setFillColor(fill);
    b->setBorderWidth(0);
    b->setTabIndex(tab);
    return b;
}

// The stripes along the bottom and the right edge of a resizable window:
// they keep to their edges and stretch with it.
inline ui::Rectangle* bottomBand(ui::Window& w, const std::string& name, ui::Rect r, ui::Color fill, int tab = 0) {
    auto* b = bar(w, name, r, fill, tab);
    b->lockTop = false;
    b->lockRight = b->lockBottom = true;
    return b;
}
inline ui::Rectangle* rightBand(ui::Window& w, const std::string& name, ui::Rect r, ui::Color fill, int tab = 0) {
    auto* b = bar(w, name, r, fill, tab);
    b->lockLeft = false;
    b->lockRight = b->lockBottom = true;
    return b;
}

inline cursorBevBtn* bevel(ui::Window& w, const std::string& name, const std::string& caption, ui::Rect r,
                           double size, bool bold = true, int tab = 0) {
    auto* b = w.add<cursorBevBtn>(name, r);
    b->setCaption(caption);
    b->setTextSize(size);
    b->setBold(bold);
    b->setTabIndex(tab);
    return b;
}

} // namespace kb::form
