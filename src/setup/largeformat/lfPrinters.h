#pragma once
// "Large Format Printers": up to ten large-format printers, each with a name,
// twelve named print speeds (an output per hour and a printing cost per area
// each), an ink cost per area for each colour mode, a trimming cost per area,
// a bleed, a sliding-scale discount with the hours at which it is at its
// maximum, and its pricing method; besides these the shop-wide large-format
// markup and the production standards' "New cost based calc" switch.
//
// One printer, speed and colour mode is shown at a time, chosen in three
// popups; the choice outlives the window for the whole run. Beside each cost
// the window shows its sell price (cost / (1 - markup / 100), with the markup
// as typed) and the totals per area. A sell typed by the user works back the
// cost of its row when the field is left, and only then; leaving a sell
// nobody edited changes no cost. Only costs are stored, and only the fields
// the user changed. Moving to another printer, speed or colour mode stores
// the entry shown first, however the popup is changed; OK stores it and
// writes the whole standards file; the close box stores nothing of it. A
// markup of 100 or more leaves no sell price at all: it shows none, and is
// refused when it would be stored.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"
#include "setup/largeformat/SellRows.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kb {
class SATextField;
class StoredTextField;
namespace ui {
class CheckBox;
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

class lfPrinters : public ui::Window {
public:
    static constexpr int kPrinters = 10;
    static constexpr int kSpeeds = 12;
    static constexpr int kColors = 3;
    static constexpr int kNameWidth = 30;  // bytes of a printer or speed name

    // Controls, in creation order.
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::PushButton* OK = nullptr;
    ui::Label* StaticText1 = nullptr;
    StoredTextField* printerName = nullptr;
    ui::PopupMenu* lfPrinterPop = nullptr;
    ui::PopupMenu* lfSpeedPop = nullptr;
    StoredTextField* lfSpeedName = nullptr;
    SATextField* lfSpeed = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::Label* StaticText3 = nullptr;
    SATextField* costPrtSq = nullptr;
    SATextField* sellPrtSq = nullptr;
    ui::Label* StaticText4 = nullptr;
    SATextField* costInkSq = nullptr;
    SATextField* sellInkSq = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::TextField* costTotal = nullptr;
    ui::TextField* sellTotal = nullptr;
    ui::Label* StaticText6 = nullptr;
    ui::Label* StaticText7 = nullptr;
    ui::Label* StaticText8 = nullptr;
    SATextField* bleed = nullptr;
    SATextField* markup = nullptr;
    ui::Label* StaticText9 = nullptr;
    ui::Label* StaticText10 = nullptr;
    ui::Label* StaticText11 = nullptr;
    ui::Label* StaticText12 = nullptr;
    ui::Label* simple = nullptr;
    SATextField* costTrim = nullptr;
    SATextField* sellTrim = nullptr;
    ui::Label* StaticText13 = nullptr;
    ui::PopupMenu* colorPop = nullptr;
    ui::Label* StaticText14 = nullptr;
    ui::Label* StaticText15 = nullptr;
    ui::Label* StaticText16 = nullptr;
    ui::Label* StaticText17 = nullptr;
    ui::Label* StaticText18 = nullptr;
    ui::Label* StaticText19 = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;
    ui::Label* StaticText20 = nullptr;
    ui::Label* StaticText21 = nullptr;
    ui::Label* StaticText22 = nullptr;
    SATextField* slideDisc = nullptr;
    SATextField* slideMaxHrs = nullptr;
    ui::Label* StaticText23 = nullptr;
    ui::Label* StaticText24 = nullptr;
    ui::GroupBox* GroupBox1 = nullptr;
    ui::Rectangle* Rectangle4 = nullptr;
    ui::RadioButton* simplified = nullptr;
    ui::RadioButton* costBtn = nullptr;
    ui::Label* StaticText25 = nullptr;
    ui::CheckBox* oldCost = nullptr;

    void layout() override;  // lfPrintersLayout.cpp

    // Fills the window with the printer, speed and colour mode chosen last.
    void showPrinters();
    // Stores the entry shown, in memory; false (the user told, the focus in
    // the field) when a value cannot be stored, and then nothing is stored.
    bool savePrinters();
    // The four sells from the costs and the markup as typed (empty while the
    // markup leaves no price).
    void calcSell();
    void calcCostTot();

    void OK_Action();
    bool lfPrinterPop_MouseDown(int x, int y);
    void lfPrinterPop_Change();
    bool lfSpeedPop_MouseDown(int x, int y);
    void lfSpeedPop_Change();
    bool colorPop_MouseDown(int x, int y);
    void colorPop_Change();
    void cost_TextChange();
    void markup_TextChange();
    void sellPrtSq_LostFocus();
    void sellInkSq_LostFocus();
    void sellTrim_LostFocus();
    void simplified_Action();
    void costBtn_Action();

private:
    SellRows rows_;  // printing, ink, trimming

    // The divisor 1 - markup / 100 of the markup as typed; nothing while
    // the markup is 100 or more.
    std::optional<double> divisor() const;
    // Works back the cost of row i from a sell the user typed there.
    void sellLeft(std::size_t i);
    // A sell typed and not yet left (a click on OK or a popup leaves the
    // focus where it is) still works back its cost.
    void settleSell();
    // Stores the entry shown before another is shown.
    bool storeShown();
    bool popupMouseDown();
    void popupChange(ui::PopupMenu& pop, std::int32_t& index);
    void showMethod(bool simplifiedPricing);

    ShownFields shown_;
    std::string shownPrinterName_;
    std::string shownSpeedName_;
    bool shownNewCost_ = false;
    bool filling_ = false;
};

} // namespace kb::setup
