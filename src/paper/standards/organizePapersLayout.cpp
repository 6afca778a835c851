// The organize window's controls: the list of twelve columns, the note, the
// two buttons and the edge bars.

#include "paper/standards/organizePapers.h"

#include "controls/MenuBar1.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/UserInput.h"
#include "controls/FormParts.h"

namespace kb {

namespace {

constexpr ui::Color kEdgeBar = ui::Color::rgb(0x714590);

} // namespace

void organizePapers::layout() {
    MenuBar1Instance();
    form::fixedWindow(*this, "Organize Paper", {50, 40, 800, 555}, ui::Color::rgb(0xD1CBCD));
    CreateControls();
    // Must follow CreateControls, since it works on sPapersList, which is null until then. It
    // makes columns 5 to 11 editable.
    sPapersList_Open();
    save->Action = [this] { save_Action(); };
    clearBtn->Action = [this] { clearBtn_Action(); };
    sPapersList->MouseDown = [](int, int) { return ui::UserInput::contextualClick(); };
    sPapersList->HeaderPressed = [this](int column) { return sPapersList_HeaderPressed(column); };
    // Returns false without setting a result, so no order of rows is offered here. The order
    // matters because save_Action collects the papers from the top row down.
    sPapersList->CompareRows = [](int, int, int, int&) { return false; };
    // Only a cell the estimator edited is taken back on Save.
    sPapersList->CellAction = [this](int row, int column) { sPapersList->setCellTag(row, column, "edited"); };
    setFocus(sPapersList);
}

void organizePapers::CreateControls() { _CreateControls0(); }

void organizePapers::_CreateControls0() {
    sPapersList = add<ui::ListBox>("sPapersList", {15, 14, 762, 466});
    sPapersList->setTextSize(12);
    sPapersList->setColumnCount(kColumns);
    // One width for each of the twelve columns, in column order; a change to kColumns needs a
    // change here and in the headings.
    sPapersList->setColumnWidths("49,88,116,275,32,70,70,70,70,77,82,82");
    sPapersList->setHasHeading(true);
    sPapersList->setHasBorder(true);
    sPapersList->setSelectionType(ui::ListBox::SelectionType::Multiple);
    sPapersList->enableDragReorder = true;
    // The order must match the cells built by rowCells and the column numbers in save_Action: 5
    // and 6 are read back as prices, 7 to 11 as whole numbers.
    const char* headings[] = {"#",         "Stock#",   "Size",    "Description", "Spl",        "Brkt 1",
                              "Brkt 2",    "Available", "On Order", "Deficit",    "Reorder Pt", "Reorder Qty"};
    for (int c = 0; c < kColumns; ++c) sPapersList->setHeading(c, headings[c]);
    sPapersList->setTabIndex(0);
    StaticText1 = form::label(*this, "StaticText1", "Drag and drop rows to organize in new order", {20, 484, 288, 20},
                              ui::Alignment::Left, 13, 3);
    clearBtn = form::bevel(*this, "clearBtn", "Clear", {526, 513, 80, 22}, 12, false, 1);
    save = form::bevel(*this, "save", "Save", {700, 513, 80, 22}, 13, true, 2);
    // The bars lie on the window's edges, so they depend on its size of 800 by 555: 550 + 5
    // reaches the bottom and 795 + 5 the right side.
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 550, 800, 5}, kEdgeBar, 4);
    Rectangle2 = form::bar(*this, "Rectangle2", {795, 3, 5, 552}, kEdgeBar, 5);
}

} // namespace kb
