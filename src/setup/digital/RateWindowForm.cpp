/*
 * Makes controls in a window and gives them their common look, so that a layout function passes
 * little more than names, texts, places and tab indexes. The single makers add the control, dress
 * it and end in place(), which sets the tab index and, for a member of a box, the parent.
 * discountBox, speedCaptions and speedFields are built from these makers. The form keeps just a
 * reference to the window, which must therefore outlive it.
 */
#include "setup/digital/RateWindowForm.h"

#include <string>

#include "controls/SATextField.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/windows/Window.h"
#include "setup/digital/digitalCommon.h"

namespace kb::setup {

namespace {
// Without a box the control keeps the parent it got when it was added. With one, the tab index
// counts within that box.
void place(ui::Control* c, int tab, ui::Control* box = nullptr) {
    c->setTabIndex(tab);
    if (box) c->setParent(box);
}
} // namespace

ui::Label* RateWindowForm::label(const char* name, const char* text, ui::Rect r, int tab, double size,
                                 ui::Alignment align, ui::Control* box) {
    auto* l = w_.add<ui::Label>(name, r);
    l->setText(text);
    l->setTextSize(size);
    l->setAlignment(align);
    place(l, tab, box);
    return l;
}

SATextField* RateWindowForm::field(const char* name, const char* format, ui::Rect r, int tab, ui::Control* box) {
    auto* f = w_.add<SATextField>(name, r);
    f->setFormat(format);
    f->setTextSize(12);
    f->setTabStop(true);
    place(f, tab, box);
    return f;
}

ui::PushButton* RateWindowForm::button(const char* name, const char* caption, ui::Rect r, int tab) {
    auto* b = w_.add<ui::PushButton>(name, r);
    b->setCaption(caption);
    b->setBold(true);
    b->setTextSize(12);
    b->setTabStop(true);
    place(b, tab);
    return b;
}

ui::CheckBox* RateWindowForm::check(const char* name, const char* caption, ui::Rect r, double size, int tab) {
    auto* c = w_.add<ui::CheckBox>(name, r);
    c->setCaption(caption);
    c->setTextSize(size);
    c->setTabStop(true);
    place(c, tab);
    return c;
}

ui::GroupBox* RateWindowForm::box(const char* name, const char* caption, ui::Rect r, int tab) {
    auto* g = w_.add<ui::GroupBox>(name, r);
    g->setCaption(caption);
    g->setBold(true);
    place(g, tab);
    return g;
}

// The box must come first, as its members are hung in it. Its name GroupBox1 and caption Discount
// are fixed, and its members take the places 0, 1 and 2 whatever tab the box itself has.
RateWindowForm::Discount RateWindowForm::discountBox(ui::Rect bounds, int tab, const char* captionName,
                                                     const char* captionText, ui::Rect captionBounds,
                                                     const char* firstName, const char* firstFormat,
                                                     ui::Rect firstBounds, const char* secondName,
                                                     const char* secondFormat, ui::Rect secondBounds) {
    Discount d{};
    d.box = box("GroupBox1", "Discount", bounds, tab);
    d.caption = label(captionName, captionText, captionBounds, 0, 12, ui::Alignment::Right, d.box);
    d.caption->setMultiline(true);
    d.first = field(firstName, firstFormat, firstBounds, 1, d.box);
    d.second = field(secondName, secondFormat, secondBounds, 2, d.box);
    return d;
}

// The array holds the addresses of the window's pointer members, so the assignment through it
// fills the members themselves. Five tab indexes are used from tab on: with 4, the captions get 4
// to 8.
void RateWindowForm::speedCaptions(const std::array<ui::Label**, 5>& into, int firstNumber, int left, int top,
                                   int tab) {
    static constexpr const char* kTexts[] = {"Color copies/min. letter size", "Color copies/min. tabloid size",
                                             "B/W copies/min. letter size", "B/W copies/min. tabloid size",
                                             "Basic setup charge"};
    // The captions end at the same right edge: with left 20, the first runs from 35 for 187 and
    // the others from 20 for 202, both to 222.
    for (int i = 0; i < 5; ++i) {
        const std::string name = "StaticText" + std::to_string(firstNumber + i);
        // The first caption is narrower and starts further right, as drawn.
        const ui::Rect r = i == 0 ? ui::Rect{left + 15, top, 187, 20} : ui::Rect{left, top + 32 * i, 202, 20};
        *into[i] = label(name.c_str(), kTexts[i], r, tab + i);
    }
}

// The names stand in the order of the captions above, so a reordering has to be made in both. With
// top 78 the fields stand at 78, 110, 142, 174 and 206.
void RateWindowForm::speedFields(const std::array<SATextField**, 5>& into, int left, int top, int tab) {
    static constexpr const char* kNames[] = {"cpmClrLetter", "cpmClrTab", "cpmBwLetter", "cpmBwTab", "basicSetup"};
    for (int i = 0; i < 5; ++i) {
        *into[i] = field(kNames[i], i < 4 ? "#####" : "#0.00", {left, top + 32 * i, 80, 22}, tab + i);
    }
}

// The tab indexes 1 and 2 are fixed here, so a window that calls this has to leave them free.
void RateWindowForm::edgeBars(ui::Rectangle*& bottom, ui::Rect bottomBounds, ui::Rectangle*& right,
                              ui::Rect rightBounds, std::uint32_t barRgb) {
    bottom = w_.add<ui::Rectangle>("Rectangle1", bottomBounds);
    right = w_.add<ui::Rectangle>("Rectangle2", rightBounds);
    place(bottom, 1);
    place(right, 2);
    for (ui::Rectangle* bar : {bottom, right}) bar->setBorderWidth(0);
    setDigitalWindowColours(w_, bottom, right, barRgb);
}

} // namespace kb::setup
