#pragma once
// The Other Quantities window: quantities 2 to 5 of the current job, each
// typed or chosen from a list of preset quantities (a sheet-fed job's list,
// or the short-run list of every other kind). OK stores the four into the
// job and the working quantities; the close box leaves the job as it was.
// Opened by File > "Other Quantities" of the job entry windows.

#include <array>

#include "platform/ui/windows/Window.h"

namespace kb {

namespace ui {
class Label;
class PopupMenu;
class Rectangle;
class TextField;
}
class cursorBevBtn;

class otherQty : public ui::Window {
public:
    static constexpr int kRows = 4;

    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    cursorBevBtn* OK = nullptr;
    std::array<ui::Label*, kRows> StaticText{};   // StaticText1 .. StaticText4
    std::array<ui::PopupMenu*, kRows> sQtyPop{};
    std::array<ui::TextField*, kRows> sQty{};

    void layout() override;  // otherQtyLayout.cpp

    void OK_Action();
    void sQtyPop_Change(int index);
    // Fills the four rows from the current job's quantities 2 to 5.
    void showQty();
    // Stores the four fields as the current job's quantities 2 to 5.
    bool saveQty();

private:
    void CreateControls();
    void _CreateControls0();
    void fillPresets(ui::PopupMenu& p, bool sheetFed);
};

otherQty& otherQtyInstance();
// File > "Other Quantities" of a job entry window.
void showOtherQuantities();

} // namespace kb
