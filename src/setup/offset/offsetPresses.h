#pragma once
// "Offset Press Setup": one offset press at a time (rates, times, speed,
// make-ready, sheet limits, colours, perfector) and the shop's ink settings
// (ten ink-coverage entries and the old ink calculation).
//
// Each window stores what it shows under the press it shows: before another
// press is shown, however the choice changed (a click on the popup, the
// keyboard, the wheel), and on OK. Two windows open at once therefore never
// write into each other's press. The press shown last is remembered for the
// run, so a new window opens on it. The same holds for the ink-coverage
// entries. OK stores the press and writes the whole standards file; the close
// box stores nothing of what the window shows.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

#include <cstdint>
#include <string>

namespace kb {
class LimitEditField;
class SATextField;
namespace ui {
class CheckBox;
class ComboBox;
class Label;
class Line;
class PopupMenu;
class PushButton;
class Rectangle;
}
}

namespace kb::setup {

class offsetPresses : public ui::Window {
public:
    // Controls, in creation order.
    ui::PopupMenu* pressBtn = nullptr;
    ui::Label* StaticText1 = nullptr;
    LimitEditField* pressName = nullptr;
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
    SATextField* pressRate = nullptr;
    SATextField* pressSetup = nullptr;
    SATextField* pressWash = nullptr;
    SATextField* IPH = nullptr;
    SATextField* pressClose = nullptr;
    SATextField* pressMat = nullptr;
    SATextField* plateMR = nullptr;
    SATextField* mountPlate = nullptr;
    SATextField* pressWidth = nullptr;
    SATextField* pressLength = nullptr;
    ui::Label* StaticText15 = nullptr;
    SATextField* gripMargin = nullptr;
    SATextField* inkPerImp = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::PushButton* copyRates = nullptr;
    ui::PushButton* OK = nullptr;
    ui::Label* StaticText16 = nullptr;
    SATextField* covValue = nullptr;
    ui::ComboBox* InkCovDesc = nullptr;
    ui::Label* StaticText17 = nullptr;
    ui::Label* StaticText18 = nullptr;
    ui::Line* Line1 = nullptr;
    ui::CheckBox* oldInk = nullptr;
    ui::Label* StaticText19 = nullptr;
    SATextField* pcolors = nullptr;
    ui::CheckBox* perfecter = nullptr;

    // The ink-coverage entry (0..9) the ink controls show.
    std::int32_t inkCov = 0;

    void layout() override;  // offsetPressesLayout.cpp

    // --- handlers
    void pressBtn_Change();
    bool pressBtn_MouseDown(int x, int y);
    void copyRates_Action();
    void OK_Action();
    void InkCovDesc_Change();
    void InkCovDesc_TextChange();
    bool InkCovDesc_MouseDown(int x, int y);
    void oldInk_Action();

    // Fills the controls from the records for the press chosen last in the
    // run, with the ink controls on entry 0.
    void showPress();
    // Stores the controls into the records of the press shown and of
    // ink-coverage entry inkCov, in memory only. False (with a message, the
    // focus in the field) when a value does not fit; nothing is stored then.
    bool savePress();

    // The press (popup row 0..11) whose values the controls show.
    std::int32_t shownPress() const { return shownPress_; }

private:
    void bindHandlers();
    // Shows the rates, times, speed, make-ready and sizes of press row q.
    void showRatesOf(int q);
    void fillInkList();
    void showInkEntry(int k);
    // Stores the name, percent and cost the ink controls show into entry
    // inkCov; false when a value does not fit.
    bool storeInkEntry();

    ShownFields shown_;
    std::int32_t shownPress_ = 0;
    // The name typed or shown for entry inkCov: the box's own text is
    // replaced by the chosen row's name before its change is reported.
    std::string inkName_;
    // Set while the window fills its own lists and fields.
    bool filling_ = false;
};

} // namespace kb::setup
