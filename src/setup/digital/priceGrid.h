#pragma once
// "Copy/Digital Price Grid": the price per copy of copy and digital work of
// one digital printer, standard sheet size, colour mode and source, by
// "# of originals" range (six columns) and "Copies each" range (twelve rows),
// with the break points of the ranges (one set per colour mode), the
// printer's rule for second sides, its total copies mode and copies per
// minute, and the standard paper of that printer, size and colour mode.
//
// Typed grid: the cells are the stored grid, edited and stored. Computed
// grid: each cell is the price the printer's cost-per-click or hourly-rate
// settings give at the counts in the break fields, and is stored as shown.
//
// A window keeps the printer, size, colour mode, source and mode it was
// opened on and changed by its own selectors; whatever another window or the
// setup program chooses meanwhile, it stores only under its own selection.
// The grid being left is stored before another size, colour mode or source
// shows, whether the change comes from the mouse or the keyboard. Only
// fields edited since they were shown are stored (a computed grid's cells
// excepted), so showing and pressing OK changes no byte of a typed grid. OK
// writes the whole standards file; the close box stores nothing more.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kb {
class SATextField;
class StoredTextField;
namespace ui {
class CheckBox;
class GroupBox;
class Label;
class Line;
class PopupMenu;
class PushButton;
class RadioButton;
class TextField;
}
}

namespace kb::setup {

// The warning of OK in a computed grid whose break fields were typed in.
constexpr const char* kGridNotSavedText =
    "Price Grid not saved since originals and copies each were changed.\rCPC/BHR rates are saved as shown.";

class priceGrid : public ui::Window {
public:
    static constexpr int kColumns = 6;    // originals ranges
    static constexpr int kRows = 12;      // copies-each ranges
    static constexpr int kCells = kColumns * kRows;
    static constexpr int kOrgBreaks = kColumns - 1;
    static constexpr int kCopyBreaks = kRows - 1;

    // What a window shows and stores under.
    struct Selection {
        int printer = 1;  // 1..6
        int size = 1;     // standard digital sheet size 1..6
        int colour = 2;   // 1 black and white, 2 colour
        int source = 2;   // 1 hardcopy, 2 file
        int mode = 0;     // 0 typed grid, 1 computed grid
    };

    // Takes the setup program's current selection.
    priceGrid();

    // Controls, in creation order.
    ui::PopupMenu* sizePop = nullptr;
    ui::Label* copierName = nullptr;
    std::array<ui::Label*, kOrgBreaks> CalcOrg{};
    ui::Label* overOrg = nullptr;
    ui::Label* StaticText2 = nullptr;  // "over" of the originals
    std::array<ui::TextField*, kOrgBreaks> originals{};
    std::array<ui::Label*, kOrgBreaks> orgTo{};  // StaticText3 .. StaticText7
    ui::Label* StaticText8 = nullptr;            // "# of originals"
    ui::Label* StaticText9 = nullptr;            // "Copies each"
    std::array<ui::Label*, kCopyBreaks> calcCopies{};
    std::array<ui::Label*, kCopyBreaks> copiesTo{};  // StaticText10, StaticText12 .. StaticText21
    std::array<ui::TextField*, kCopyBreaks> copiesEa{};
    ui::Label* overCopies = nullptr;
    ui::Label* StaticText22 = nullptr;  // "over" of the copies
    ui::Line* Line1 = nullptr;
    std::array<ui::TextField*, kCells> tmprice{};
    ui::GroupBox* GroupBox1 = nullptr;
    ui::RadioButton* BlackWhiteBtn = nullptr;
    ui::RadioButton* ColorBtn = nullptr;
    ui::GroupBox* GroupBox2 = nullptr;
    ui::RadioButton* addlCopyBtn = nullptr;
    ui::RadioButton* deductPaperBtn = nullptr;
    ui::GroupBox* GroupBox3 = nullptr;
    ui::RadioButton* BasedonfileBtn = nullptr;
    ui::RadioButton* hardcopyBtn = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText23 = nullptr;
    ui::Label* StaticText24 = nullptr;
    ui::Label* StaticText25 = nullptr;
    ui::Label* StaticText26 = nullptr;
    ui::Label* StaticText27 = nullptr;
    SATextField* paperCost = nullptr;
    StoredTextField* paperDesc = nullptr;
    SATextField* cpmClrLetter = nullptr;
    SATextField* cpmClrTab = nullptr;
    SATextField* cpmBwLetter = nullptr;
    SATextField* cpmBwTab = nullptr;
    ui::PushButton* OK = nullptr;
    ui::CheckBox* totalCopies = nullptr;

    // Window properties.
    std::int32_t gnoHighlight = 0;  // while set, showGrid leaves the paper cost as typed
    bool noBreakSet = false;        // a computed grid keeps the break fields as typed
    bool breakDirty = false;        // a key was typed into a break field

    void layout() override;  // priceGridLayout.cpp

    // Fills the window from the standards in memory for its selection.
    void showGrid();
    // The range labels from the break fields (typed grid), or the hiding of
    // what a computed grid does not use.
    void setbreaks();
    // Stores the window under its selection, in memory; false (with a
    // message, the focus in the field) when a value does not fit or a price
    // cell holds no number, and then nothing is stored.
    bool saveGrid();
    // Cells of the originals columns 2 to 6 greyed in total copies mode.
    void graycolumns();

    // --- handlers
    void sizePop_Open();
    bool sizePop_MouseDown(int x, int y);
    void sizePop_Change();
    void originals_LostFocus(int index);
    void copiesEa_LostFocus(int index);
    bool breakField_KeyDown(const std::string& key);
    void selectText_GotFocus(ui::TextField& f);
    bool selector_MouseDown(int x, int y);
    void BlackWhiteBtn_Action();
    void ColorBtn_Action();
    void BasedonfileBtn_Action();
    void hardcopyBtn_Action();
    void paperCost_LostFocus();
    void OK_Action();
    void totalCopies_Action();

    const Selection& selection() const { return sel_; }

private:
    struct Stored;
    void bindHandlers();
    void breakLostFocus();
    // Stores the grid shown, then shows the one chosen; a refused store
    // puts the selector back.
    void changeSelection(int Selection::*what, int value);
    bool readGrid(Stored& out);
    // readGrid, during which a refusal that puts the focus back raises no
    // second store or message.
    bool readChecked(Stored& out);
    void storeGrid(const Stored& in);
    void showCells();
    void showNumber(ui::TextField& f, double stored, std::int64_t factor, const char* pattern);

    Selection sel_;
    ShownFields shown_;
    // A computed cell that has a price; one without shows empty and is never stored.
    std::array<bool, kCells> priced_{};
    std::string shownDesc_;
    bool shownAddl_ = false;  // "2nd side counts as addl. copy" was shown on
    bool shownTotal_ = false;
    bool filling_ = false;
    bool saving_ = false;
};

// Opens a new grid window on printer n (the setup program's printer from now
// on) with the program's current size, colour mode, source and mode, and
// fills it.
priceGrid& openPriceGrid(int printer);

} // namespace kb::setup
