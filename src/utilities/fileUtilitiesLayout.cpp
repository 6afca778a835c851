// The File Utilities window's controls, in the order the window has always
// made them: the buttons in two columns, the white edge strips, the purge
// panel with its date field, and the printer-settings box.

#include "utilities/fileUtilities.h"

#include "platform/ui/controls/CheckBox.h"
#include "controls/FormParts.h"

namespace kb {

// Creates the controls, connects the buttons and then loads the check box. Buttons are 171 wide in
// columns at 18 and 249, with rows 42 apart from 14 down.
void fileUtilities::layout() {
    form::fixedWindow(*this, "File Utilities", {0, 0, 442, 391}, ui::Color::rgb(0xD6D0CE));
    // Shared by the helper and the direct calls, so tab indexes follow creation and not position:
    // changeCustData gets 0, the purge button 11, and OrderBtn, made last, 16.
    int tab = 0;
    auto button = [this, &tab](const char* name, const char* caption, ui::Rect r) {
        auto* b = form::bevel(*this, name, caption, r, 13, true, tab++);
        b->setTextFont("System");
        return b;
    };
    changeCustData = button("changeCustData", "Change Customer Data", {18, 14, 171, 20});
    printShip = button("printShip", "Print Shipping Labels", {249, 14, 171, 20});
    phoneList = button("phoneList", "Print Phone List", {18, 56, 171, 20});
    mailList = button("mailList", "Print Mail List", {18, 98, 171, 20});
    exportBtn = button("exportBtn", "Export Customer List", {249, 56, 171, 20});
    // Placed apart from the other rows, beside its conversion-day label at nearly the same height,
    // and set smaller and not bold after the helper has given it the usual look.
    initialBalances = button("initialBalances", "Initial Account Balances", {249, 318, 171, 20});
    initialBalances->setTextSize(12);
    initialBalances->setBold(false);
    const ui::Color white = ui::Color::rgb(0xFFFFFF);
    // The strips are 5 thick and follow the right and bottom edges: 436 + 5 = 441 of 442 across,
    // 386 + 5 = 391 of 391 down. They are fixed numbers, so a new window size means changing them
    // too.
    Rectangle2 = form::bar(*this, "Rectangle2", {436, 0, 5, 391}, white, tab++);
    Rectangle3 = form::bar(*this, "Rectangle3", {0, 386, 441, 5}, white, tab++);
    StaticText1 = form::label(*this, "StaticText1", "Use on conversion day only:", {32, 319, 196, 20},
                              ui::Alignment::Left, 12, tab++);
    StaticText1->setTextFont("System");
    panalysis = button("panalysis", "Price Analysis", {249, 98, 171, 20});
    // Must exist before the purge button and date field, which take it as their parent. Their
    // positions still count from the window: a top of 254 lies inside the panel's 229 to 300.
    Rectangle1 = form::bar(*this, "Rectangle1", {18, 229, 402, 71}, ui::Color::rgb(0xE5DFE2), tab++);
    purgeBtn = button("purgeBtn", "Purge Quotes Before", {28, 254, 157, 20});
    purgeBtn->setParent(Rectangle1);
    // Takes its parent as an argument, while the button helper has none and needs setParent
    // afterwards.
    purgeDate = form::field<ui::TextField>(*this, "purgeDate", {251, 254, 125, 22}, 12, tab++, Rectangle1);
    EmailBtn = button("EmailBtn", "Email Customers", {18, 140, 171, 20});
    vendorBtn = button("vendorBtn", "Change Vendor Data", {249, 140, 171, 20});
    savePrtr = add<ui::CheckBox>("savePrtr", {18, 351, 402, 20});
    savePrtr->setCaption("Store printer settings (normally checked)");
    savePrtr->setTextSize(13);
    savePrtr->setTabIndex(tab++);
    // Created after the check box but shown in the left column, one row below EmailBtn: 140 + 42 =
    // 182.
    OrderBtn = button("OrderBtn", "Order Frequency", {18, 182, 171, 20});

    changeCustData->Action = [this] { changeCustData_Action(); };
    printShip->Action = [this] { printShip_Action(); };
    phoneList->Action = [this] { phoneList_Action(); };
    mailList->Action = [this] { mailList_Action(); };
    exportBtn->Action = [this] { exportBtn_Action(); };
    initialBalances->Action = [this] { initialBalances_Action(); };
    panalysis->Action = [this] { panalysis_Action(); };
    purgeBtn->Action = [this] { purgeBtn_Action(); };
    EmailBtn->Action = [this] { EmailBtn_Action(); };
    vendorBtn->Action = [this] { vendorBtn_Action(); };
    OrderBtn->Action = [this] { OrderBtn_Action(); };
    // Has to follow the creation of savePrtr, which it uses. Without it, closing the window would
    // store the state of a box that never received the saved setting.
    savePrtr_Open();
}

} // namespace kb
