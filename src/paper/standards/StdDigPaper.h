#pragma once
// "Digital Paper Linked to Price Grid": the standard paper linked to each
// digital printer, standard sheet size and colour mode. Link Paper takes a
// paper from the standard paper list into the job and, when it has the
// standard sheet size, into the slot; OK takes the slot's paper into the
// job and goes back to its paper window. Closing the window saves the links
// with the standards.

#include <cstdint>
#include <map>
#include <string>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "records/materialRec.h"

namespace kb {

namespace ui {
class Label;
class PopupMenu;
class RadioButton;
class Rectangle;
class TextField;
}

class StdDigPaper : public ui::Window {
public:
    static constexpr int kPrinters = 6;
    static constexpr int kSizes = 6;
    static constexpr int kColourOffset = 36;

    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::PopupMenu* printerPop1 = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::PopupMenu* runPop1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    SATextField* pressLength1 = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::Label* StaticText3 = nullptr;
    SATextField* pressGripper1 = nullptr;
    ui::RadioButton* bwBtn = nullptr;
    ui::TextField* bwDesc = nullptr;
    SATextField* bwCost = nullptr;
    ui::RadioButton* clrBtn = nullptr;
    ui::TextField* clrDesc = nullptr;
    SATextField* clrCost = nullptr;
    cursorBevBtn* linkBtn = nullptr;
    cursorBevBtn* cancel = nullptr;
    cursorBevBtn* OK = nullptr;

    void layout() override;   // StdDigPaperLayout.cpp
    void Event_Open() override;
    void Event_Close() override;

    // The slot of printer r, size s (1 to 6) and colour mode m (1 B/W, 2
    // colour).
    static int slotOf(int printer, int size, int mode) { return (printer - 1) * 6 + size + kColourOffset * (mode - 1); }

    void showDigPaper();
    void showSelectedPaper();
    // Links the paper just chosen in the standard paper list (listChoice,
    // already copied into the job) to the chosen slot.
    void linkPaper();

    void linkBtn_Action();
    void OK_Action();
    void cancel_Action();

private:
    void CreateControls();
    void _CreateControls0();
    // The chosen slot, or 0 when no printer or no standard size is chosen.
    int chosenSlot() const;
    void showSize(int size);
    void showSlot(int slot, ui::TextField& desc, SATextField& cost);

    struct Link {
        std::int32_t price = 0;
        std::string desc;
        std::int16_t stock = 0;
    };
    // The links made in this window, laid over the standards on disk when
    // it closes.
    std::map<int, Link> links_;
    materialRec fstock;
};

StdDigPaper& StdDigPaperInstance();
// What the "Linked Digital" buttons do: the window, filled for the job.
void showStdDigPaper();

} // namespace kb
