#pragma once
// The invoice window: the last stop before an invoice, a deposit receipt or
// a delivery ticket is produced. It shows the customer's address and special
// instructions, takes the deposit, the two sales taxes, the combined job's
// description choice and the zero-invoice mark, and then prints the document
// ("Print Now"), writes it from the shop's template ("Edit Invoice" /
// "Edit Ticket") or is cancelled. An invoice number is drawn only once the
// document is really made (both print dialogs confirmed, or the template
// filled); a reprint after "No - reprint" keeps its number.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "records/nbillRec.h"

namespace kb {

namespace ui {
class CheckBox;
class Graphics;
class GroupBox;
class Label;
class PopupMenu;
class RadioButton;
class Rectangle;
class TextArea;
class TextField;
}

class makeInvoice : public ui::Window {
public:
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* StaticText3 = nullptr;
    ui::TextField* deposit = nullptr;
    ui::CheckBox* txApply = nullptr;
    ui::Label* instructions = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;
    ui::RadioButton* bookletDesc = nullptr;
    ui::RadioButton* individual = nullptr;
    ui::GroupBox* bkltGroup = nullptr;
    ui::Label* StaticText4 = nullptr;
    cursorBevBtn* Cancel = nullptr;
    cursorBevBtn* OK = nullptr;
    ui::TextArea* company = nullptr;
    cursorBevBtn* wordProcBtn = nullptr;
    ui::CheckBox* fake = nullptr;
    ui::PopupMenu* addressType = nullptr;
    ui::PopupMenu* taxPop2 = nullptr;
    ui::PopupMenu* taxPop1 = nullptr;
    ui::TextField* tx2 = nullptr;
    ui::TextField* tx1 = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::Label* StaticText2 = nullptr;

    // The print job of the last printed document, kept while the window is open.
    std::unique_ptr<ui::Graphics> invGr;
    // The customer's last ledger entry, read to propose the deposit.
    nbillRec finvoice;

    void layout() override;  // makeInvoiceLayout.cpp
    ~makeInvoice() override;

    // Fills the window for App.custdata, invoiceMode and deliveryTicket.
    void showCustInfo();
    // Copies the window's choices into the module state (and, for a deposit
    // receipt, its two lines into the invoice). False, after a caution, when
    // the deposit is not a number of 0 or more: nothing is changed then.
    bool getbutton();

    void OK_Action();
    void wordProcBtn_Action();
    void Cancel_Action();
    void addressType_Change();
    void taxPop1_Change();
    void taxPop2_Change();

private:
    void CreateControls();
    void _CreateControls0();
    void bindHandlers();
    // Draws the invoice number, or keeps the number of the invoice being
    // reprinted. False when none could be drawn (the user has been told).
    bool takeInvoiceNumber();
    // The steps OK and the edit button share: the address slot, the choices,
    // the customer. False when one failed (the window stays).
    bool prepare(int& slot);
    void closeChooser();
};

makeInvoice& makeInvoiceInstance();

// The rate of tax row (0..11) as the rate fields show it (7500 -> "7.5").
std::string taxRateText(std::int32_t thousandths);

} // namespace kb
