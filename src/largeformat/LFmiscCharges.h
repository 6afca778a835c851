#pragma once
// The Large Format Misc Charges window: the last entry step of a
// large-format job. The estimator adds the design charge in money or
// minutes, the delivery charge and the production status, the job's
// author's alterations, two finishing operations priced from the shop's
// large-format finishing rates as they are chosen, one preset misc charge
// and one typed by hand. OK stores the window into the job, reprices it and
// goes on to the calculation summary; "<" drops what was typed and goes back
// to the media window. Showing the window, or leaving it by "<", changes
// nothing in the job but the alteration lines added or removed.

#include <array>
#include <cstdint>
#include <string>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "quoting/charges/AAChargeGroup.h"
#include "quoting/charges/ChargeTopRow.h"
#include "quoting/entry/JobOwner.h"

namespace kb {

namespace ui {
class Label;
class Line;
class PopupMenu;
class Rectangle;
class TextField;
}

struct ModuleState;

class LFmiscCharges : public ui::Window {
public:
    static constexpr int kFinishRows = 2;       // finishing rows 0 and 1 are job lines 1 and 2
    static constexpr int kFinishOperations = 40;
    static constexpr int kMiscMembers = 4;      // firstM and addlm have members 0 and 3 only
    static constexpr int kTypedRow = 3;
    static constexpr int kCustomPreset = 42;    // line 0 kept under its own description
    static constexpr int kCustomRow = 41;

    // --- controls (LFmiscChargesLayout.cpp), in creation order
    ui::TextField* typeDollars = nullptr;
    ui::TextField* typeMinutes = nullptr;
    SATextField* deliveryEF = nullptr;
    ui::PopupMenu* statusPop = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;   // the alteration group's box and its labels
    AAChargeGroup aa;   // availableAAList ... chargedAAList
    ui::Rectangle* Rectangle2 = nullptr;
    std::array<ui::PopupMenu*, kFinishRows> finishPop{};
    ui::Label* StaticText1 = nullptr;
    std::array<ui::TextField*, kFinishRows> perPoster{};
    ui::Label* StaticText2 = nullptr;
    std::array<ui::TextField*, kFinishRows> first{};
    ui::Label* StaticText3 = nullptr;
    std::array<ui::TextField*, kFinishRows> total{};
    ui::Label* StaticText4 = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::Label* StaticText15 = nullptr;
    ui::Label* StaticText16 = nullptr;
    ui::Label* StaticText17 = nullptr;
    ui::Label* FirstUnit = nullptr;
    ui::Label* SecondUnit = nullptr;
    std::array<ui::Label*, 1> based{};
    std::array<ui::Label*, kFinishRows> LFbased{};
    ui::Label* StaticText22 = nullptr;
    std::array<ui::PopupMenu*, 1> miscPop{};
    std::array<ui::TextField*, 1> miscSet{};
    std::array<ui::TextField*, kMiscMembers> firstM{};   // members 0 and 3
    std::array<ui::TextField*, kMiscMembers> addlm{};    // members 0 and 3
    LimitEditField* miscDesc4 = nullptr;
    ui::Label* postersSqFt = nullptr;
    ui::Label* StaticText18 = nullptr;
    ui::Label* StaticText19 = nullptr;
    ui::Line* Line1 = nullptr;
    ui::Label* StaticText20 = nullptr;
    cursorBevBtn* backBtn = nullptr;
    cursorBevBtn* OKbtn = nullptr;

    void layout() override;   // LFmiscChargesLayout.cpp
    void AddMenuHandlers();
    void Event_Open() override;
    bool _HelpToggleHelpTags_Action();

    // Fills every list, popup and field from the current job and the
    // standards; the job is left as it was.
    void showMiscCharges();
    // Copies the window into the current job. False, after a message naming
    // the field, when a count or amount is beyond what the job holds; the
    // job is left as it was then.
    bool savemspecs();
    // OK: checks the preset misc charge, stores, closes and goes on to the
    // calculation summary. False when refused.
    bool miscOK();
    // Prices finishing row i (0 or 1) from the shop's finishing rates.
    void CalcFinish(int i);
    void SetHelp();

    // The basis and minimum line 0 takes when the window is stored: those of
    // the preset last chosen, or the job's own until one is.
    std::int16_t lineBasis() const { return lineBasis_; }
    std::int32_t lineMinimum() const { return lineMinimum_; }

    // --- handlers
    void statusPop_Change();
    void finishPop_Change(int i) { CalcFinish(i); }
    void perPoster_TextChange(int i) { CalcFinish(i); }
    void miscPop_Change();
    void backBtn_Action();
    void OKbtn_Action() { miscOK(); }

private:
    JobOwner owner_;
    ChargeTopRow topRow_;   // typeDollars ... statusPop
    std::int16_t lineBasis_ = 0;
    std::int32_t lineMinimum_ = 0;
    std::array<bool, kFinishRows> pricing_{};   // CalcFinish(i) is running
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void bindHandlers();
    void showFinishing(int i, const std::string& first, const std::string& total);
};

// The one large-format charges window, opened when none is open.
LFmiscCharges& LFmiscChargesInstance();
// Opens the window (or brings the open one forward) on the current job.
void showLFmiscCharges();
// Writes the window's own help texts into the program's table.
void DefineLFmiscHelp(ModuleState& state);

} // namespace kb
