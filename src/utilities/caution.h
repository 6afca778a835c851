#pragma once
// "Caution": the data reset, used once on conversion day. Under its warning
// it takes the starting job and invoice numbers and the reset password;
// "Delete Data & Enter Starting Balances" resets the data and then walks the
// customers who have no ledger, taking each one's opening balance.

#include <cstdint>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "records/ncompanyRec.h"

namespace kb {

namespace ui {
class CheckBox;
class Label;
class TextField;
}

class caution : public ui::Window {
public:
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::CheckBox* keepQuotes = nullptr;
    ui::Label* StaticText3 = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::Label* StaticText6 = nullptr;
    ui::TextField* jobNumber = nullptr;
    ui::TextField* invoiceNumber = nullptr;
    ui::TextField* password = nullptr;
    cursorBevBtn* deleteData = nullptr;
    cursorBevBtn* cancel = nullptr;
    cursorBevBtn* OK = nullptr;
    ui::TextField* startBalance = nullptr;
    ui::Label* StaticText7 = nullptr;
    ui::Label* StaticText8 = nullptr;

    // The customer record shown last, where it lies, and its number.
    ncompanyRec lcustdata;
    std::int32_t nextPos = 0;
    std::int32_t thisCustNum = 0;

    void layout() override;   // cautionLayout.cpp
    void Event_Open() override;
    void Event_Close() override;

    void deleteData_Action();
    void cancel_Action();
    void OK_Action();

    // The reset, then the opening balances.
    void getcaution();
    // Shows the next customer without a ledger; closes the window after the last.
    void showInit();
    // Stores the typed opening balance of the customer shown.
    void storeBalance();
};

caution& cautionInstance();

} // namespace kb
