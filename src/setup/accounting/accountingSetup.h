#pragma once
// "Accounting Setup": the shop's twelve sales taxes (a name and a rate each),
// the default taxes of a new customer and whether tax 2 is charged on the
// subtotal plus tax 1, the interest and payment terms, the header picture
// and the two bottom texts of invoices, and the cash and removal account
// numbers. Each press of the main window's "Accounting" button opens a
// further window; OK stores every control and writes the whole standards
// file, the close box stores nothing.

#include <array>

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

namespace kb {
class LimitEditField;
class SATextField;
class StoredTextField;
namespace ui {
class CheckBox;
class GroupBox;
class Label;
class Line;
class PopupMenu;
class PushButton;
class Rectangle;
class TextField;
}
}

namespace kb::setup {

class accountingSetup : public ui::Window {
public:
    static constexpr int kTaxes = 12;

    // The tax grid: element i is tax i + 1 (left column 0..5, right 6..11).
    std::array<ui::Label*, kTaxes> numberLabel{};   // StaticText1, 3, ... 23
    std::array<LimitEditField*, kTaxes> taxDesc{};
    std::array<ui::TextField*, kTaxes> tx{};
    std::array<ui::Label*, kTaxes> percentLabel{};  // StaticText2, 4, ... 24
    ui::Label* StaticText25 = nullptr;
    ui::Label* StaticText26 = nullptr;
    ui::Label* StaticText27 = nullptr;
    ui::Label* StaticText28 = nullptr;
    ui::Label* StaticText29 = nullptr;
    SATextField* lateDays = nullptr;
    SATextField* due = nullptr;
    SATextField* interestRate = nullptr;
    ui::Label* StaticText30 = nullptr;
    ui::CheckBox* invHdrPrint = nullptr;
    std::array<StoredTextField*, 2> textInvBottom{};
    ui::GroupBox* GroupBox1 = nullptr;
    ui::Label* StaticText31 = nullptr;
    ui::Label* StaticText32 = nullptr;
    ui::CheckBox* compTax = nullptr;
    ui::PopupMenu* defTax1 = nullptr;
    ui::PopupMenu* defTax2 = nullptr;
    ui::PushButton* Ok = nullptr;
    ui::Label* StaticText33 = nullptr;
    ui::Label* StaticText34 = nullptr;
    ui::Label* StaticText35 = nullptr;
    ui::Label* StaticText36 = nullptr;
    ui::Line* Line1 = nullptr;
    ui::Label* StaticText37 = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* StaticText38 = nullptr;
    ui::Label* StaticText39 = nullptr;
    SATextField* cashFld = nullptr;
    SATextField* trashFld = nullptr;

    void layout() override;  // accountingSetupLayout.cpp

    // Fills every control from the working standards.
    void showAcct();
    // Copies every control into the working standards; false (the user told,
    // nothing stored) when a number does not fit where it is kept.
    bool saveAcct();
    void Ok_Action();
    void tx_GotFocus(int index);

private:
    ShownFields shown_;
};

} // namespace kb::setup
