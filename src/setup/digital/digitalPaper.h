#pragma once
// "Standard Digital Paper": for each digital printer, the standard paper it
// runs on each of the six standard digital sheet sizes, one for black and
// white and one for colour work: a description and a price per 1000 sheets
// (x500). Paper slot k = s + 6 (n - 1) + 36 (m - 1) for size s, printer n and
// colour mode m, as every reader of the standard papers numbers them.
//
// The window shows one printer at a time, printer 1 first. It stores what it
// shows under the printer it shows before another is shown, however the
// choice changed, and on OK, which also writes the whole standards file; the
// close box stores nothing of what it shows.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

#include <cstdint>

namespace kb {
class LimitEditField;
namespace ui {
class Label;
class PopupMenu;
class PushButton;
class Rectangle;
class TextField;
}
}

namespace kb::setup {

class digitalPaper : public ui::Window {
public:
    static constexpr int kRows = 12;
    // Characters of a description the standards keep.
    static constexpr int kDescWidth = 40;

    // Controls, in creation order (the rows' members by index).
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::PopupMenu* PopupMenu1 = nullptr;
    ui::Label* StaticText1 = nullptr;  // "Printer:"
    ui::Label* StaticText2 = nullptr;  // "Size"
    ui::Label* StaticText3 = nullptr;  // "Price/m"
    ui::Label* StaticText4 = nullptr;  // "Description"
    ui::Label* rowLabel[kRows] = {};   // "B/W" or "Color"
    ui::Label* pwidth[kRows] = {};
    ui::Label* timesSign[kRows] = {};
    ui::Label* plength[kRows] = {};
    LimitEditField* paperDesc[kRows] = {};
    ui::TextField* stdpapers[kRows] = {};
    ui::PushButton* OK = nullptr;

    // The printer shown, 0..5 (the printer's number minus 1).
    std::int32_t whichPaper = 0;

    // Slot of row r (0..11) of printer n (1..6).
    static int slotOf(int n, int r);

    void layout() override;  // digitalPaperLayout.cpp

    void PopupMenu1_Open();
    bool PopupMenu1_MouseDown(int x, int y);
    void PopupMenu1_Change();
    void OK_Action();

    void showDigitalPaper();
    // Stores the twelve rows into printer whichPaper, in memory; false (with
    // a message) when a price does not fit, and then nothing is stored.
    bool saveDigitalPaper();

private:
    void bindHandlers();
    ShownFields shown_;
    bool filling_ = false;
};

} // namespace kb::setup
