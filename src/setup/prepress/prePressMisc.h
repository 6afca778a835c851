#pragma once
// "AA/Misc. Pre-Press Charges": the shop's thirty preset author's-alteration
// and misc pre-press charges, ten to a page. Each window stores the page it
// shows under that page before another page is shown, however the choice
// changed (a click on the page popup, the keyboard, the wheel), and on OK,
// which also writes the whole standards file. The close box stores nothing of
// the page on screen; pages stored while paging stay in memory.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

#include <array>
#include <cstdint>
#include <string>

namespace kb {
class LimitEditField;
class SATextField;
namespace ui {
class Label;
class PopupMenu;
class PushButton;
class Rectangle;
}
}

namespace kb::setup {

class prePressMisc : public ui::Window {
public:
    static constexpr int kRows = 10;

    // Controls, in creation order: the bands, the popup, row 0, the two
    // headings, rows 1 to 9, OK.
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::PopupMenu* PopupMenu1 = nullptr;
    std::array<ui::Label*, kRows> AAnum{};
    std::array<LimitEditField*, kRows> adesc{};
    std::array<SATextField*, kRows> aeach{};
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::PushButton* OK = nullptr;

    // The page shown: 0, 1 or 2 (presets 1-10, 11-20, 21-30).
    std::int32_t whichSet = 0;

    void layout() override;  // prePressMiscLayout.cpp

    void showppMisc();
    // Stores the ten rows into the presets of page whichSet, in memory;
    // false (the user told, the focus in the field) when a sell price does
    // not fit, and then nothing is stored.
    bool saveppMisc();

    bool PopupMenu1_MouseDown(int x, int y);
    void PopupMenu1_Change();
    void OK_Action();

private:
    ShownFields shown_;
    std::array<std::string, kRows> shownDesc_;
    bool filling_ = false;
};

} // namespace kb::setup
