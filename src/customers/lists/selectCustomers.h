#pragma once
// "Select Customers": the choice behind the customer lists. The file
// utilities set pendingAction ("PHON" phone list, "MAIL" mailing labels,
// "EXPT" export, "EMAI" mass e-mail) and show this window; OK keeps the
// choice in newsletterOnly and custSelection, runs the list the action names
// (or opens the mass e-mail window, or the customer finder to pick the
// recipients one by one) and closes.

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"

namespace kb {

namespace ui {
class CheckBox;
class RadioButton;
class Rectangle;
}

class selectCustomers : public ui::Window {
public:
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::RadioButton* customers = nullptr;
    ui::RadioButton* prospects = nullptr;
    ui::RadioButton* RadioButton3 = nullptr;
    ui::CheckBox* newsletterBtn = nullptr;
    cursorBevBtn* selectOK = nullptr;
    ui::CheckBox* individualBtn = nullptr;

    void layout() override;   // selectCustomersLayout.cpp

    void selectOK_Action();
    void individualBtn_Open();
    void individualBtn_Action();

    // Keeps the choice, starts what the pending action names, closes.
    void doSelectCust();
    void printphone();
    void printmail();
    void exportlist();
};

selectCustomers& selectCustomersInstance();

} // namespace kb
