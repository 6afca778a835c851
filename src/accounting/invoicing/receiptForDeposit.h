#pragma once
// The deposit receipt window ("Receipt For Deposit On Order"): the job or
// project name and the amount paid on it, for the customer just chosen. OK
// books the deposit as a misc job of its own (App.saveReceipt) and opens the
// invoice window, which prints the receipt with that job as its one line.

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"

namespace kb {

class AppState;

namespace ui {
class Label;
class Rectangle;
class TextField;
}

class receiptForDeposit : public ui::Window {
public:
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* custNum = nullptr;
    ui::Label* company = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::TextField* projectName = nullptr;
    ui::Label* StaticText5 = nullptr;
    SATextField* depositAmount = nullptr;
    cursorBevBtn* OK = nullptr;

    void layout() override;
    // Shows the current customer; the typed name and amount stay.
    void showDeposit();
    void OK_Action();
};

receiptForDeposit& receiptForDepositInstance();

// App.saveReceipt: books the deposit typed in w for App.custdata. A deposit
// that is not an amount of 0 or more, or a job number the job file already
// holds, stops with a message and leaves the window as it is.
void saveReceipt(AppState& app, receiptForDeposit& w);

} // namespace kb
