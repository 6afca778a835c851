#pragma once
// The Misc Charges window: the step of job entry in which the estimator adds
// what the engine does not derive from the specifications: the design charge
// in money or minutes, the delivery charge, the production status, three
// misc-charge lines from the shop's presets and two typed by hand, a misc
// charge for each quantity, a starting number, and the job's author's
// alterations. It works on the current job in memory: OK checks the lines,
// stores the window into the job, re-prices it and goes on to the
// calculation summary; Back drops what was typed and goes back a step.

#include <array>
#include <cstdint>
#include <string>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "quoting/entry/JobOwner.h"
#include "quoting/charges/AAChargeGroup.h"
#include "quoting/charges/ChargeTopRow.h"

namespace kb {

namespace ui {
class CheckBox;
class Label;
class ListBox;
class PopupMenu;
class Rectangle;
class TextField;
}

struct ModuleState;

class miscCharges : public ui::Window {
public:
    static constexpr int kPresetLines = 3;     // rows 0..2 carry a preset popup
    static constexpr int kLines = 5;           // rows 3 and 4 are typed
    static constexpr int kQuantities = 6;
    static constexpr int kCustomPreset = 42;   // a line kept under its own description
    static constexpr int kCustomRow = 41;

    // --- controls (miscChargesLayout.cpp), in creation order
    ui::TextField* typeDollars = nullptr;
    ui::TextField* typeMinutes = nullptr;
    ui::TextField* deliveryEF = nullptr;
    ui::PopupMenu* statusPop = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;   // the alteration group's box and its labels
    AAChargeGroup aa;   // availableAAList ... chargedAAList
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::Label* StaticText3 = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::Label* StaticText15 = nullptr;
    ui::Label* StaticText16 = nullptr;
    ui::Label* StaticText17 = nullptr;
    ui::Label* FirstUnit = nullptr;
    ui::Label* SecondUnit = nullptr;
    std::array<ui::Label*, kPresetLines> based{};
    ui::Label* StaticText22 = nullptr;
    std::array<ui::PopupMenu*, kPresetLines> miscPop{};
    std::array<ui::TextField*, kPresetLines> miscSet{};
    std::array<ui::TextField*, kLines> firstM{};
    std::array<ui::TextField*, kLines> addlm{};
    LimitEditField* miscDesc4 = nullptr;
    LimitEditField* miscDesc5 = nullptr;
    ui::Label* StaticText23 = nullptr;
    ui::TextField* startNumEF = nullptr;
    LimitEditField* miscDesc6 = nullptr;
    std::array<ui::TextField*, kQuantities> fixed{};
    ui::Label* StaticText24 = nullptr;
    std::array<ui::Label*, kQuantities> miscQty{};
    ui::Label* StaticText25 = nullptr;
    cursorBevBtn* backBtn = nullptr;
    cursorBevBtn* OKbtn = nullptr;

    void layout() override;   // miscChargesLayout.cpp
    void AddMenuHandlers();
    void Event_Open() override;
    bool _HelpToggleHelpTags_Action();

    // Fills every list, popup and field from the current job and the presets.
    void showMiscCharges();
    // Copies the window into the current job. False, after a message naming
    // the field, when a count or amount is beyond what the job holds; the
    // job is left as it was then.
    bool savemspecs();
    // OK: checks the lines, stores, closes and goes on. False when refused.
    bool miscOK();
    // Converts the design charge: 1 money to minutes, 2 minutes to money.
    void calctype(int direction);
    void StartNumEnable();
    void Sethelp();
    void setFields();

    // --- handlers
    void statusPop_Change();
    void miscPop_Change(int i);
    bool miscSet_KeyDown(int i, const std::string& key);
    void fixed_LostFocus(int d);
    void backBtn_Action();
    void OKbtn_Action() { miscOK(); }

private:
    JobOwner owner_;
    ChargeTopRow topRow_;   // typeDollars ... statusPop
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void bindHandlers();
    // Runs what the focused field would do on losing the focus; the buttons
    // take no focus, so OK must do it itself.
    void finishFocusedField();
};

miscCharges& miscChargesInstance();
// Opens the window (or brings the open one forward) on the current job.
void showMiscCharges();
// Closes the window when it is open.
void closeMiscCharges();
// Window > Misc. Charges.
bool _WindowMiscCharges_Action();
// Writes the window's help texts into the program's table.
void DefineMiscHelp(ModuleState& state);

} // namespace kb
