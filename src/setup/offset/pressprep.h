#pragma once
// "Prep for Offset Presses": per offset press, the material and time of a
// strip flat, a conventional metal plate and a direct plate from hardcopy or
// from a file, and the press's preferred plate type. Each window opens on
// press 1 and stores what it shows under the press it shows before another
// is shown (however the choice changed) and on OK, which also writes the
// whole standards file; the close box stores nothing of what it shows.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

#include <cstdint>

namespace kb {
class SATextField;
namespace ui {
class Label;
class PopupMenu;
class PushButton;
class RadioButton;
class Rectangle;
}
}

namespace kb::setup {

class pressprep : public ui::Window {
public:
    // Controls, in creation order.
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::PopupMenu* pressPop = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::Label* StaticText3 = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::Label* StaticText6 = nullptr;
    SATextField* stripMat = nullptr;
    SATextField* stripTime = nullptr;
    SATextField* plateMat = nullptr;
    SATextField* plateTime = nullptr;
    SATextField* pplateMat = nullptr;
    SATextField* pplateTime = nullptr;
    SATextField* ctpMat = nullptr;
    SATextField* ctpTim = nullptr;
    ui::PushButton* OK = nullptr;
    ui::PushButton* previousPrep = nullptr;
    ui::Label* StaticText7 = nullptr;
    ui::RadioButton* directPlate = nullptr;
    ui::RadioButton* metalPlate = nullptr;

    // The press shown, 0..11 (press number minus 1).
    std::int32_t whichPrep = 0;

    void layout() override;  // pressprepLayout.cpp

    void pressPop_Open();
    bool pressPop_MouseDown(int x, int y);
    void pressPop_Change();
    void previousPrep_Action();
    void OK_Action();

    void showPressPrep();
    // Stores the fields into press whichPrep, in memory; false (with a
    // message) when a value does not fit, and then nothing is stored.
    bool savePressPrep();

private:
    void bindHandlers();
    ShownFields shown_;
    bool filling_ = false;
};

} // namespace kb::setup
