#pragma once
// "Budgeted Hourly Rate": the hourly-rate settings of one digital printer
// (hourly rate, copies per minute, setup, fold speed factor, toner, a cost per
// click on top, RIP charges, two clicks for a tabloid sheet, the sliding-scale
// discount and the run hours at which it is largest). The window edits the
// printer it was opened for, whatever printer another window chooses
// meanwhile. OK stores and writes the whole standards file; the close box
// stores nothing.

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
}
}

namespace kb::setup {

struct RateField;

class BHR : public ui::Window {
public:
    // Controls, in creation order.
    ui::GroupBox* GroupBox1 = nullptr;
    ui::Label* StaticText16 = nullptr;
    SATextField* prodDisc = nullptr;
    SATextField* slideHr = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* statictext = nullptr;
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
    SATextField* BHRhourly = nullptr;
    SATextField* cpmClrLetter = nullptr;
    SATextField* cpmClrTab = nullptr;
    SATextField* cpmBwLetter = nullptr;
    SATextField* cpmBwTab = nullptr;
    SATextField* basicSetup = nullptr;
    SATextField* foldFactor = nullptr;
    SATextField* BWtoner = nullptr;
    SATextField* clrToner = nullptr;
    SATextField* BHRcpc = nullptr;
    SATextField* ripPerJob = nullptr;
    SATextField* ripPerPageFile = nullptr;
    SATextField* ripPerPageHard = nullptr;
    ui::CheckBox* tab2clicks = nullptr;
    ui::Label* StaticText17 = nullptr;
    ui::Label* printerName = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText19 = nullptr;
    ui::Label* StaticText20 = nullptr;
    ui::PushButton* showTable = nullptr;
    ui::PushButton* OK = nullptr;

    void layout() override;  // BHRLayout.cpp

    void showTable_Action();
    void OK_Action();

    // Fills the window for printer App.goldmach, which it then keeps.
    void showBHR();
    // Stores the controls under the printer shown, in memory; false (with a
    // message) when the hours are 0 or a value does not fit or cannot be
    // used, and then nothing is stored.
    bool saveBHR();

    int shownPrinter() const { return printer_; }

private:
    void bindHandlers();
    std::vector<RateField> rates() const;
    bool hoursSet(const char* message);

    ShownFields shown_;
    int printer_ = 1;
};

} // namespace kb::setup
