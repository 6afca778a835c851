#pragma once
// The shop's standard paper list: the 800 places of the standard paper file,
// eight categories of 100, opened at the first place of a category (or at
// the paper just edited). A click on a row takes that paper into the current
// job, repriced, and tells in the paper window whether the stock holds
// enough of it; a paper number and Edit open that standard paper in the
// paper window for editing.

#include <cstdint>
#include <string>
#include <vector>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "records/materialRec.h"

namespace kb {

namespace ui {
class Graphics;
class Label;
class ListBox;
class Rectangle;
}

class AppState;

class standardPapers : public ui::Window {
public:
    static constexpr int kPlaces = 800;
    static constexpr int kPerCategory = 100;

    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    cursorBevBtn* Edit = nullptr;
    ui::ListBox* sPapersList = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    SATextField* paperNumber = nullptr;
    cursorBevBtn* printListBtn = nullptr;

    void layout() override;   // standardPapersLayout.cpp
    void Event_Close() override;

    // Fills the list from the standard paper file and selects the row of
    // interest.
    void ShowStandard();
    // Takes paper listChoice into the current job; false (job unchanged)
    // when the file could not be read.
    bool getspaper();

    void Edit_Open();
    void Edit_Action();
    bool sPapersList_CompareRows(int row1, int row2, int column, int& result);
    bool sPapersList_CellClick(int row, int column);
    void printListBtn_Action();

    // Prints the list of stored standard papers in place order, then closes
    // the window (standardPapersPrint.cpp).
    void pprintPaper();
    // Draws one field of a paper line at x, y on the pages of the chosen
    // range, breaking to a new page (and numbering the one left) when the
    // line would pass the foot of the page.
    void pprintLine(ui::Graphics& g, const std::string& s, int x, int& y, int& page);

private:
    void CreateControls();
    void _CreateControls0();

    materialRec mystock;
    // Set while the Edit button hands the paper to the paper window, whose
    // edit mode must outlast this window.
    bool editing_ = false;
};

standardPapers& standardPapersInstance();

// The order of the paper lists sorted by a heading: column 4 (the supplier
// code) by its text (false: the list compares), every other column by the
// number its cells begin with (0 when none).
bool comparePaperRows(const ui::ListBox& list, int row1, int row2, int column, int& result);

// The first eight columns of a printed paper list: list number, stock number,
// parent size, description cut to descriptionChars, supplier, bracket-1
// price, bracket-2 quantity and bracket-2 price.
std::vector<std::string> printedPaperFields(const materialRec& m, std::int64_t number, int descriptionChars);
// Shows the standard paper list (at category paperCategory, or at the paper
// being edited).
void ShowStandard();

// Copies standard paper `number` (1 to 800) into the current job's paper
// slot (curPaper for a digital booklet, else 1), reprices the job unless it
// is a misc job, and leaves the availability message in paperMessage. False,
// with the job as it was, when the standard paper file could not be read.
bool takeStandardPaper(AppState& app, std::int32_t number);

// The availability message of the job's first paper against the sheets on
// hand of the standard paper rec, "" when the stock holds enough.
std::string paperAvailMessage(AppState& app, const materialRec& rec);


// Ends the editing of a standard paper: the "EPAP" mark leaves the pending
// action, which gets back what it held before (but for a link, which the
// edit has ended).
void endPaperEdit(AppState& app);

} // namespace kb
