// The supplier paper list's controls: the search, the list of seven
// columns, Move Mode with the eight category buttons, the two bevel buttons
// and the edge bars.

#include "paper/standards/supplierPapers.h"

#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/ProgressWheel.h"
#include "platform/ui/UserInput.h"
#include "controls/FormParts.h"

namespace kb {

namespace {

// The categories take kCategories consecutive numbers from tCategories on, one for each i, so
// tPrint is 4 + 8 = 12 and tUpdate 13. Labels, frames and bars share tOthers, the last number.
enum Tab { tSearch, tFind, tList, tMove, tCategories, tPrint = tCategories + supplierPapers::kCategories, tUpdate, tOthers };

constexpr ui::Color kBack = ui::Color::rgb(0xD1CBCD);
constexpr ui::Color kEdgeBar = ui::Color::rgb(0xE5FFD8);

} // namespace

// CreateControls has to run before the handlers are attached, since the control pointers are null
// until then.
void supplierPapers::layout() {
    form::fixedWindow(*this, "Supplier Papers", {40, 40, 750, 625}, kBack);
    CreateControls();
    FindPaper->Action = [this] { FindPaper_Action(); };
    printListBtn->Action = [this] { printListBtn_Action(); };
    UpdatePaperBtn->Action = [this] { UpdatePaperBtn_Action(); };
    importBtn->Open = [this] { importBtn_Open(); };
    importBtn->Action = [this] { importBtn_Action(); };
    // Each handler captures b by value and so keeps its own button; one pair of methods serves all
    // eight and is handed the button concerned.
    for (CursorPushbutton* b : PaperCatBtn) {
        b->Open = [this, b] { PaperCatBtn_Open(*b); };
        b->Action = [this, b] { PaperCatBtn_Action(*b); };
    }
    // A contextual click neither selects nor takes a paper.
    sPapersList->MouseDown = [](int, int) { return ui::UserInput::contextualClick(); };
    sPapersList->CellClick = [this](int row, int column, int, int) { return sPapersList_CellClick(row, column); };
    // The outcome is written through result, which must stay a reference to reach the list.
    sPapersList->CompareRows = [this](int r1, int r2, int c, int& result) {
        return sPapersList_CompareRows(r1, r2, c, result);
    };
    setFocus(paperSearch);
}

void supplierPapers::CreateControls() { _CreateControls0(); }

void supplierPapers::_CreateControls0() {
    StaticText2 = form::label(*this, "StaticText2", "Search Description:", {20, 14, 134, 20}, ui::Alignment::Left, 0, tOthers);
    paperSearch = form::field<ui::TextField>(*this, "paperSearch", {160, 12, 274, 22}, 0, tSearch);
    FindPaper = add<CursorPushbutton>("FindPaper", {482, 12, 129, 22});
    FindPaper->setCaption("Show matches");
    FindPaper->setBold(true);
    FindPaper->setTabIndex(tFind);
    ProgressWheel1 = add<ui::ProgressWheel>("ProgressWheel1", {333, 40, 16, 16});
    ProgressWheel1->setVisible(false);
    ProgressWheel1->setTabIndex(tOthers);

    sPapersList = add<ui::ListBox>("sPapersList", {20, 59, 710, 415});
    sPapersList->setColumnCount(7);
    // The widths add up to 690 of the list's 710. Column count, widths, headings and the loop
    // bound below must change together.
    sPapersList->setColumnWidths("48,80,122,267,33,70,70");
    sPapersList->setHasHeading(true);
    sPapersList->setHasBorder(true);
    // Several rows may be selected at once because Move Mode moves the whole selection.
    sPapersList->setSelectionType(ui::ListBox::SelectionType::Multiple);
    const char* headings[] = {"#", "Stock#", "Size", "Description", "Spl", "Brkt 1", "Brkt 2"};
    for (int c = 0; c < 7; ++c) sPapersList->setHeading(c, headings[c]);
    sPapersList->setTabIndex(tList);

    StaticText1 = form::label(*this, "StaticText1", "Click on your selection", {20, 480, 155, 20}, ui::Alignment::Left, 0, tOthers);
    StaticText3 = form::label(*this, "StaticText3", "Standard Papers", {416, 486, 114, 20}, ui::Alignment::Left, 0, tOthers);
    // Created before the category buttons, which take it as their parent.
    Rectangle3 = form::box(*this, "Rectangle3", {223, 508, 507, 87}, kBack, ui::Color::rgb(0xE5DFE2), tOthers);
    for (int i = 0; i < kCategories; ++i) {
        // The buttons fill four columns of two, downwards first: i = 5 gives column 2, row 1, so x
        // = 233 + 248 = 481 and y = 520 + 41 = 561. The last column ends at 715, inside the right
        // edge of Rectangle3 at 730. They share one name and differ by i.
        auto* b = add<CursorPushbutton>("PaperCatBtn", {233 + 124 * (i / 2), 520 + 41 * (i % 2), 110, 20}, i);
        b->setCaption("Stationery 2");
        b->setTextSize(12);
        b->setBold(true);
        b->setTabIndex(tCategories + i);
        b->setParent(Rectangle3);
        PaperCatBtn[i] = b;
    }
    importBtn = add<ui::CheckBox>("importBtn", {20, 511, 100, 20});
    importBtn->setCaption("Move Mode");
    importBtn->setTabIndex(tMove);
    printListBtn = form::bevel(*this, "printListBtn", "Print List", {20, 543, 116, 20}, 0, true, tPrint);
    UpdatePaperBtn = form::bevel(*this, "UpdatePaperBtn", "Use to Update", {20, 578, 116, 20}, 0, true, tUpdate);
    // The bars end exactly at the window's 625 height and 750 width, so they must follow when the
    // size in layout changes.
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 620, 750, 5}, kEdgeBar, tOthers);
    Rectangle2 = form::bar(*this, "Rectangle2", {745, 3, 5, 622}, kEdgeBar, tOthers);
}

} // namespace kb
