#pragma once
// The payment warning: why a cheque does not match its invoices, with the
// payment, the invoice total, the interest charged and the difference. OK
// takes the cheque as entered (recording whether unpaid interest is
// forgiven); Cancel/Re-enter goes back to correct it.

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"

namespace kb {

namespace ui {
class Label;
class RadioButton;
class Rectangle;
class TextField;
}

class checkProblem : public ui::Window {
public:
    ui::Label* message = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::TextField* payment = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::TextField* invTot = nullptr;
    ui::Label* StaticText3 = nullptr;
    ui::TextField* interest = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::TextField* difference = nullptr;
    ui::RadioButton* showInterest = nullptr;
    ui::RadioButton* forgive = nullptr;
    cursorBevBtn* OK = nullptr;
    cursorBevBtn* cancel = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;

    void layout() override;

    void OK_Action();
    void cancel_Action();
    // Fills the warning from the payment window's last check. A cheque that
    // names an invoice the payer does not have can only be corrected: OK is
    // disabled, so the cheque is never stored without it.
    void showProblem(bool missingInvoice = false);
    void saveForgive();
};

checkProblem& checkProblemInstance();

} // namespace kb
