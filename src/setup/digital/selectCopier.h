#pragma once
// "Select Printer/Copier": per digital printer, the pricing method (copy
// price grid, cost per click, budgeted hourly rate), the blank-sheet click
// cost, the largest sheet and the extra click cost and speed reduction of
// digital difficulty factors 2 to 4 (the names of the factors are one set for
// all printers). "Adjust Rates" stores, writes the standards file and opens
// the rate window of the printer's method.
//
// The window stores what it shows under the printer it shows: before another
// printer is shown, however the choice changed, on "Adjust Rates" and on OK.
// The printer shown last is remembered for the run, so a new window opens on
// it. The close box stores nothing of what it shows.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

#include <cstdint>
#include <string>

namespace kb {
class LimitEditField;
class SATextField;
namespace ui {
class GroupBox;
class Label;
class PopupMenu;
class PushButton;
class RadioButton;
class Rectangle;
class TextField;
}
}

namespace kb::setup {

class selectCopier : public ui::Window {
public:
    static constexpr int kGridRows = 4;

    // Controls, in creation order (the grid's members by index).
    ui::GroupBox* GroupBox2 = nullptr;
    ui::Label* StaticText5 = nullptr;  // "Description"
    ui::Label* StaticText6 = nullptr;  // "Extra per click"
    ui::Label* StaticText7 = nullptr;  // "Speed reduction %"
    ui::Label* StaticText8 = nullptr;  // "Cost"
    ui::Label* StaticText9 = nullptr;  // "Sell"
    LimitEditField* dfName[kGridRows] = {};
    // The grid's numbers select their whole text when they get the focus.
    SATextField* cpcDif[kGridRows] = {};
    SATextField* cpcDifSell[kGridRows] = {};
    SATextField* ddf[kGridRows] = {};
    ui::GroupBox* GroupBox1 = nullptr;
    ui::RadioButton* priceGridBtn = nullptr;
    ui::RadioButton* perClickBtn = nullptr;
    ui::RadioButton* BHRBtn = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::PopupMenu* copierPop = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    SATextField* cpcOnlyBlank = nullptr;
    ui::Label* StaticText3 = nullptr;
    ui::Label* StaticText4 = nullptr;
    SATextField* dwidth = nullptr;
    SATextField* dlength = nullptr;
    ui::PushButton* adjustRatesBtn = nullptr;
    ui::PushButton* OK = nullptr;

    // Difficulty slot of grid row j (1..3) of printer n (1..6).
    static int slotOf(int n, int j) { return (n - 1) * 4 + j + 1; }

    void layout() override;  // selectCopierLayout.cpp

    // --- handlers
    void cpcDif_TextChange(int row);
    void cpcDifSell_TextChange(int row);
    void priceGridBtn_Action();
    void perClickBtn_Action();
    void BHRBtn_Action();
    void copierPop_Open();
    bool copierPop_MouseDown(int x, int y);
    void copierPop_Change();
    void adjustRatesBtn_Action();
    void OK_Action();

    // Fills the controls for the printer chosen last in the run.
    void showSelectCopier();
    // Stores the controls under the printer shown, in memory. False (with a
    // message, the focus in the field) when a value does not fit or cannot be
    // used; nothing is stored then.
    bool saveSelectCopier();

    // The printer (popup row 0..5) whose values the controls show.
    std::int32_t shownPrinter() const { return shownPrinter_; }

private:
    void bindHandlers();
    void methodChosen(int method);
    std::string sellText(double cost) const;

    ShownFields shown_;
    std::int32_t shownPrinter_ = 0;
    // Set while the window fills its own controls, and while one column of
    // the difficulty grid follows the other.
    bool filling_ = false;
    bool linking_ = false;
};

} // namespace kb::setup
