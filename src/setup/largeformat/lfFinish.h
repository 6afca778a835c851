#pragma once
// "Large Format Finishing": the shop's forty large-format finishing
// operations (eyelets, wind slits and the like), one at a time, chosen by a
// popup of their descriptions. An operation is a description of up to 30
// bytes, a basis (per area, or each) and four costs: an hourly rate, labour,
// material and a fixed set-up amount. Beside each cost the window shows the
// sell the shop-wide large-format markup makes of it, and the minutes of
// work the set-up amount pays for at the hourly rate. A sell typed by the
// user works back the cost of its row when the field is left, and only
// then; leaving a sell nobody edited changes no cost. Only the costs, the
// description and the basis are stored, and only the fields the user
// changed. Moving to another operation stores the one shown first, however
// the popup is changed; OK stores it and writes the whole standards file;
// the close box drops only the edits of the operation on screen.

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

class lfFinish : public ui::Window {
public:
    static constexpr int kOperations = 40;
    static constexpr int kNameWidth = 30;  // bytes of a description
    static constexpr std::int32_t kPerArea = 1;
    static constexpr std::int32_t kEach = 2;

    // Controls, in creation order.
    ui::Rectangle* Rectangle3 = nullptr;
    ui::GroupBox* GroupBox1 = nullptr;
    ui::RadioButton* perSqFt = nullptr;
    ui::RadioButton* basedEach = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::PushButton* OK = nullptr;
    SATextField* costHourly = nullptr;
    ui::TextField* sellHourly = nullptr;
    ui::Label* StaticText1 = nullptr;
    SATextField* costLaborSq = nullptr;
    ui::TextField* sellLaborSq = nullptr;
    ui::Label* baseText = nullptr;
    SATextField* costMat = nullptr;
    ui::TextField* sellMat = nullptr;
    ui::Label* staticMat = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::Label* StaticText6 = nullptr;
    StoredTextField* finishname = nullptr;
    ui::PopupMenu* finishDescPop = nullptr;
    SATextField* costSetup = nullptr;
    ui::TextField* sellSetup = nullptr;
    ui::Label* StaticText7 = nullptr;
    ui::TextField* setupMin = nullptr;
    ui::Label* StaticText8 = nullptr;
    ui::Label* StaticText9 = nullptr;

    // The operation shown, as its row in the popup (0 to 39): operation
    // whichFin + 1; and its basis, 2 each, anything else per area.
    std::int32_t whichFin = 0;
    std::int32_t whichBase = kPerArea;

    void layout() override;  // lfFinishLayout.cpp

    void showFin();
    // The four sells and the set-up minutes from the costs (a field shows
    // nothing where no finite number comes of it).
    void calcSell();
    // Stores the operation shown, in memory; false (the user told, the
    // focus in the field) when a value cannot be stored, and then nothing is
    // stored.
    bool saveFin();
    // The basis buttons and the two row captions for whichBase.
    void SetBased();

    void perSqFt_Action();
    void basedEach_Action();
    void OK_Action();
    void cost_TextChange();
    void sell_LostFocus(int row);
    void sell_GotFocus(ui::TextField& sell);
    bool finishDescPop_MouseDown(int x, int y);
    void finishDescPop_Change();

private:
    SellRows rows_;  // hourly, labour, material, set-up

    // The markup factor 1 - markup / 100 of the stored markup; nothing while
    // the markup is 100 or more.
    static std::optional<double> factor();
    // A sell typed and not yet left (a click on OK or the popup leaves the
    // focus where it is) still works back its cost.
    void settleSell();
    bool storeShown();

    ShownFields shown_;
    std::string shownName_;
    bool filling_ = false;
};

} // namespace kb::setup
