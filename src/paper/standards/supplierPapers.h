#pragma once
// The supplier paper list: the papers of the last merchant price list
// imported ("Splrstock"). A click takes a paper into the current job; "Show
// matches" narrows the list by description; in Move Mode the category
// buttons move the selected papers into the standard paper list; "Use to
// Update" brings the standard papers up to date from the supplier papers;
// "Print List" prints them all.

#include <cstdint>
#include <string>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"

namespace kb {

namespace ui {
class CheckBox;
class Graphics;
class Label;
class ListBox;
class ProgressWheel;
class Rectangle;
class TextField;
}

class materialRec;

class supplierPapers : public ui::Window {
public:
    static constexpr int kCategories = 8;

    ui::Label* StaticText2 = nullptr;
    ui::TextField* paperSearch = nullptr;
    CursorPushbutton* FindPaper = nullptr;
    ui::ProgressWheel* ProgressWheel1 = nullptr;
    ui::ListBox* sPapersList = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText3 = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;
    CursorPushbutton* PaperCatBtn[kCategories] = {};
    ui::CheckBox* importBtn = nullptr;
    cursorBevBtn* printListBtn = nullptr;
    cursorBevBtn* UpdatePaperBtn = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;

    void layout() override;   // supplierPapersLayout.cpp

    // Lists every supplier paper, empty ones included.
    void ShowSStandard();
    // Lists the supplier papers whose description holds the search text.
    void filterPaper();
    // Copies supplier paper listChoice into the current job's paper slot.
    bool getSspaper();
    // Moves supplier paper `index` (from 0) into the category pendingAction
    // names; false when it was not moved (the user was told why).
    bool storeSstock(std::int64_t index);
    // Brings the standard papers up to date from the supplier papers.
    void paperUpdate();
    // Prints every supplier paper of the file, then closes the window
    // (supplierPapersPrint.cpp).
    void printSPaper();

    bool sPapersList_CellClick(int row, int column);
    bool sPapersList_CompareRows(int row1, int row2, int column, int& result);
    void FindPaper_Action();
    void printListBtn_Action();
    void UpdatePaperBtn_Action();
    void importBtn_Open();
    void importBtn_Action();
    void PaperCatBtn_Open(CursorPushbutton& button);
    void PaperCatBtn_Action(CursorPushbutton& button);

    std::int32_t pnum = 1;   // the page being laid out while the list prints

private:
    void CreateControls();
    void _CreateControls0();
    void fillList(const std::string& search, bool filtered);
    void printLine(ui::Graphics& g, const std::string& text, int x, int& y);
};

supplierPapers& supplierPapersInstance();
// Opens (or brings forward) the supplier paper list filled from
// "Splrstock": what the paper window's and the booklet page's "Supplier"
// buttons do, and what the price-list import does once it has written the
// file.
void showSupplierPapers();

} // namespace kb
