#pragma once
// The credit memo window: the customer's ledger entries (payments left out)
// to choose the invoice to credit, two description lines and the net
// credit. OK books the credit memo as a misc job with a negative price and
// the credited invoice's number, and hands it to the job chooser to be
// invoiced like any job; the posting of that invoice lowers what is due on
// the credited one.

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"

namespace kb {

namespace ui {
class Label;
class ListBox;
class Rectangle;
}

class Cmemo : public ui::Window {
public:
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* StaticText3 = nullptr;
    ui::Label* StaticText9 = nullptr;
    ui::Label* custno = nullptr;
    ui::Label* company = nullptr;
    LimitEditField* desc = nullptr;
    LimitEditField* desc1 = nullptr;
    SATextField* sell = nullptr;
    cursorBevBtn* invoice = nullptr;
    ui::Label* StaticText11 = nullptr;
    ui::Label* changeCust = nullptr;
    ui::ListBox* outstand2 = nullptr;
    ui::Label* StaticText4 = nullptr;

    void layout() override;
    void Event_EnableMenuItems() override;

    // Fills the window for App.custdata and App.grec (runPendingAction "CREDIT").
    void showCredit();
    void ShowInvoices();
    // Writes the window's entries into App.grec as a credit memo; false,
    // after a caution, when the net credit is not an amount above 0.
    bool saveCreditJob();
    void invoice_Action();
    bool changeCust_MouseDown();
    bool outstand2_CellClick(int row);
    bool outstand2_SortColumn(int column);
};

Cmemo& CmemoInstance();

} // namespace kb
