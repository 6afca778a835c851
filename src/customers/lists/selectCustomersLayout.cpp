// The selection window's controls: two green edge bars, the three kinds, the
// newsletter box, OK and (for e-mail only) "Choose Individually".

#include "customers/lists/selectCustomers.h"

#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/RadioButton.h"
#include "controls/FormParts.h"

namespace kb {

void selectCustomers::layout() {
    form::fixedWindow(*this, "Select Customers", {0, 0, 405, 118}, ui::Color::rgb(0xD1CBCD));
    const ui::Color green = ui::Color::rgb(0x97FF85);
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 113, 402, 5}, green, 0);
    Rectangle2 = form::bar(*this, "Rectangle2", {400, 0, 5, 118}, green, 1);
    auto radio = [this](const char* name, const char* caption, ui::Rect r, int tab) {
        auto* b = add<ui::RadioButton>(name, r);
        b->setCaption(caption);
        b->setTextSize(13);
        b->setTabIndex(tab);
        // The window has no text field: its choices take the focus by Tab.
        b->setTabStop(true);
        return b;
    };
    customers = radio("customers", "Customers only", {20, 14, 129, 22}, 2);
    prospects = radio("prospects", "Prospects only", {20, 46, 129, 22}, 3);
    RadioButton3 = radio("RadioButton3", "Both", {20, 78, 100, 22}, 4);
    RadioButton3->setValue(true);
    auto check = [this](const char* name, const char* caption, ui::Rect r, int tab) {
        auto* b = add<ui::CheckBox>(name, r);
        b->setCaption(caption);
        b->setTextSize(13);
        b->setTabIndex(tab);
        b->setTabStop(true);
        return b;
    };
    newsletterBtn = check("newsletterBtn", "Newsleter recipients only", {191, 14, 194, 20}, 5);
    newsletterBtn->setValue(true);
    selectOK = form::bevel(*this, "selectOK", "OK", {305, 78, 80, 22}, 13, true, 6);
    selectOK->Action = [this] { selectOK_Action(); };
    individualBtn = check("individualBtn", "Choose Individually", {191, 45, 194, 20}, 7);
    individualBtn->Action = [this] { individualBtn_Action(); };
    individualBtn_Open();
}

} // namespace kb
