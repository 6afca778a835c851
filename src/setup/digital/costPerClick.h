#pragma once
// "Cost Per Click": the cost-per-click rates of one digital printer (click
// costs, copies per minute, setup and RIP charges, toner, the sliding-scale
// productivity discount, the low-quantity bump) and the shop's choice of the
// old or the new cost-per-click price mode, with the minimum markup the
// discount leaves. The window edits the printer it was opened for, whatever
// printer another window chooses meanwhile. OK stores and writes the whole
// standards file; the close box stores nothing.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

#include <vector>

namespace kb {
class SATextField;
namespace ui {
class CheckBox;
class GroupBox;
class Label;
class PushButton;
class Rectangle;
class TextField;
}
}

namespace kb::setup {

struct RateField;

// The two warnings of the minimum markup.
constexpr const char* kLowQtyBumpWarning =
    "The low quantity bump markup may not exceed this value otherwise the total price for higher quantites is "
    "actually less than the total price for smaller quantities.";
constexpr const char* kDiscountWarning = "The discount percentage is too large for the current digital markup %.";

class costPerClick : public ui::Window {
public:
    // Controls, in creation order.
    ui::GroupBox* GroupBox1 = nullptr;
    ui::Label* StaticText19 = nullptr;
    SATextField* slide = nullptr;
    SATextField* clickSlide = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::Label* StaticText3 = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::Label* StaticText6 = nullptr;
    ui::Label* StaticText7 = nullptr;
    ui::Label* StaticText8 = nullptr;
    ui::Label* StaticText9 = nullptr;
    ui::Label* StaticText10 = nullptr;
    ui::Label* StaticText11 = nullptr;
    ui::Label* StaticText12 = nullptr;
    ui::Label* StaticText13 = nullptr;
    ui::Label* StaticText14 = nullptr;
    ui::Label* StaticText15 = nullptr;
    ui::Label* StaticText16 = nullptr;
    ui::Label* StaticText17 = nullptr;
    ui::Label* StaticText18 = nullptr;
    ui::Label* printer = nullptr;
    SATextField* cpcOnlyClr = nullptr;
    SATextField* cpcOnlyBW = nullptr;
    SATextField* cpcOnlyBlank = nullptr;
    SATextField* cpmClrLetter = nullptr;
    SATextField* cpmClrTab = nullptr;
    SATextField* cpmBwLetter = nullptr;
    SATextField* cpmBwTab = nullptr;
    SATextField* basicSetup = nullptr;
    ui::CheckBox* tabloid2ClicksBtn = nullptr;
    SATextField* ripPerFile = nullptr;
    SATextField* ripPerPageFile = nullptr;
    SATextField* ripPerPageHard = nullptr;
    SATextField* bwToner = nullptr;
    SATextField* clrToner = nullptr;
    ui::PushButton* showTable = nullptr;
    ui::PushButton* OK = nullptr;
    ui::GroupBox* GroupBox2 = nullptr;
    SATextField* LQfixedPercent = nullptr;
    SATextField* lowQtyFld = nullptr;
    ui::Label* StaticText20 = nullptr;
    ui::Label* StaticText21 = nullptr;
    ui::Label* StaticText22 = nullptr;
    ui::CheckBox* oldCPCBtn = nullptr;
    ui::Label* StaticText23 = nullptr;
    ui::TextField* resultMkup = nullptr;

    void layout() override;  // costPerClickLayout.cpp

    // --- handlers
    void slide_KeyUp();
    void LQfixedPercent_KeyUp();
    void oldCPCBtn_Action();
    void showTable_Action();
    void OK_Action();

    // Fills the window for printer App.goldmach, which it then keeps.
    void showCPC();
    // Stores the controls under the printer shown, in memory; false (with a
    // message, the focus in the field) when a value does not fit or cannot be
    // used, and then nothing is stored.
    bool saveCPC();
    // In the new price mode: the minimum markup, and the two warnings.
    void ResultMarkup();

    // The printer (1..6) the window shows.
    int shownPrinter() const { return printer_; }

private:
    void bindHandlers();
    std::vector<RateField> rates() const;
    // Whether the clicks for the largest discount are set; the message of
    // the button pressed when not.
    bool clickSlideSet(const char* message);

    ShownFields shown_;
    int printer_ = 1;
    bool filling_ = false;
};

} // namespace kb::setup
