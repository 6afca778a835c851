#pragma once
// "Misc Charges" of the setup program: the forty misc-charge presets the
// job windows offer, one at a time, chosen by a popup of their names. A
// preset is a name, the basis it is counted on, the quantity in a set, a
// minimum, a first and an additional price (held in cents), a speed, and
// whether it shows on the quote and asks for a starting number. Preset k
// keeps its values at index k and its name at index k + 1 of the standards
// tail record. The preset shown is stored before another is shown, however
// the choice changes; OK stores it and writes the whole standards file; the
// close box drops only the edits of the preset on screen.
//
// Not the job's misc charges window of the estimating program: this one
// edits the presets that window offers.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

#include <cstdint>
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
}
}

namespace kb::setup {

class miscCharges : public ui::Window {
public:
    static constexpr int kPresets = 40;

    // Controls, in creation order.
    ui::PopupMenu* mchargeMenu = nullptr;
    ui::GroupBox* GroupBox1 = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;
    ui::RadioButton* qtyParts = nullptr;
    ui::RadioButton* qty = nullptr;
    ui::RadioButton* qtyUp = nullptr;
    ui::RadioButton* set = nullptr;
    StoredTextField* chargeName = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    SATextField* unit = nullptr;
    SATextField* minimum = nullptr;
    SATextField* firstm = nullptr;
    SATextField* addlm = nullptr;
    SATextField* miscTime = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::Label* StaticText3 = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::Label* StaticText6 = nullptr;
    ui::Label* StaticText7 = nullptr;
    ui::CheckBox* showBtn = nullptr;
    ui::PushButton* OK = nullptr;
    ui::CheckBox* NumBtn = nullptr;

    // The preset shown, as its place in the popup (0 to 39): preset
    // whichMisc + 1.
    std::int32_t whichMisc = 0;

    void layout() override;  // miscChargesLayout.cpp

    void showMiscCharges();
    // Stores the preset shown, in memory; false (the user told, the focus in
    // the field) when a value does not fit, and then nothing is stored.
    bool saveMiscCharges();

    bool mchargeMenu_MouseDown(int x, int y);
    void mchargeMenu_Change();
    void OK_Action();

private:
    // Fills the popup with the forty stored names and chooses the preset shown.
    void fillMenu();
    // Shows a stored count (the quantity in a set, the speed).
    void showCount(ui::TextField& f, std::int32_t count);

    ShownFields shown_;
    std::string shownName_;
    bool filling_ = false;
};

} // namespace kb::setup
