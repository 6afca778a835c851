#pragma once
// The price-list window: the first quantity and the step of a price list of
// the current job. OK keeps both (listStartQty, listIncrement), saves the
// quote, has the price-list document written under "KBTE", exports the same
// sixty prices to plx<quote>.csv when asked, and returns to the summary.

#include <string>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "quoting/entry/JobOwner.h"

namespace kb {

namespace ui {
class CheckBox;
class Label;
class TextField;
}

struct PriceListRun;

class PriceListGap : public ui::Window {
public:
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::TextField* startQty = nullptr;
    ui::Label* StaticText3 = nullptr;
    ui::TextField* increment = nullptr;
    ui::CheckBox* exportCbx = nullptr;
    cursorBevBtn* OK1 = nullptr;

    void layout() override;  // PriceListGapLayout.cpp
    void Event_Open() override;

    void OK1_Action();
    // Writes the run's prices where the user chooses; nothing when cancelled.
    void ExportPriceList();

private:
    void CreateControls();

    // A window left open while another job was started or recalled makes
    // no price list of that one.
    JobOwner owner_;
};

PriceListGap& PriceListGapInstance();

// The export file's bytes: one line per quantity, "quantity,price" with the
// price in cents, no leading zero (".50") and a minus sign when negative,
// each line ended by CR alone.
std::string priceListCsv(const PriceListRun& run);

inline constexpr const char* kExportInUseMessage =
    "Existing file cannot be deleted because it is in use. Please close file to proceed.";

} // namespace kb
