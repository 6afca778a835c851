#include "setup/digital/RateWindowForm.h"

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
