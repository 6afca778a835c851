// The organize window's controls: the list of media with its sixteen
// columns, the note, the three buttons and the edge bars.

#include "largeformat/organizeLFPapers.h"

#include "controls/MenuBar1.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/UserInput.h"
#include "controls/FormParts.h"

namespace kb {

namespace {

constexpr double kTextSize = 13;
constexpr ui::Color kEdgeBar = ui::Color::rgb(0x714590);

} // namespace

void organizeLFPapers::layout() {
    MenuBar1Instance();
    form::fixedWindow(*this, "Organize Large Format Paper", {50, 40, 800, 550}, ui::Color::rgb(0xD1CBCD));
    // Creates the controls first, because everything after it uses the pointers it fills.
    CreateControls();
    // Runs before CellAction is attached below, so cells filled during this call cannot be tagged
    // as edited.
    sPapersList_Open();
    save->Action = [this] { save_Action(); };
    clearBtn->Action = [this] { clearBtn_Action(); };
    print->Action = [this] { print_Action(); };
    // A contextual click neither selects nor starts a drag; a heading click
    // never sorts: the order is the one dragged.
    sPapersList->MouseDown = [](int, int) { return ui::UserInput::contextualClick(); };
    sPapersList->HeaderPressed = [](int) { return true; };
    sPapersList->CompareRows = [](int, int, int, int&) { return false; };
    // Tags only the cell acted on, so a change in one column leaves the row's other cells
    // unmarked.
    sPapersList->CellAction = [this](int row, int column) { sPapersList->setCellTag(row, column, "edited"); };
    setFocus(sPapersList);
}

void organizeLFPapers::CreateControls() { _CreateControls0(); }

void organizeLFPapers::_CreateControls0() {
    // Both bars are tied to the window size given in layout: 545 + 5 = 550 and 795 + 5 = 800. A
    // new window size means moving them too.
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 545, 800, 5}, kEdgeBar, 5);
    Rectangle2 = form::bar(*this, "Rectangle2", {795, 3, 5, 547}, kEdgeBar, 6);
    // The last number is the tab position, which differs from the order of creation: list 0, Print
    // 1, Clear 2, Save 3.
    save = form::bevel(*this, "save", "Save", {700, 510, 80, 22}, kTextSize, true, 3);
    StaticText1 = form::label(*this, "StaticText1", "Drag and drop rows to organize in new order", {20, 499, 295, 20},
                              ui::Alignment::Left, kTextSize, 4);
    clearBtn = form::bevel(*this, "clearBtn", "Clear", {546, 510, 80, 22}, kTextSize, true, 2);
    sPapersList = add<ui::ListBox>("sPapersList", {7, 14, 781, 473});
    sPapersList->setTextSize(kTextSize);
    sPapersList->setColumnCount(kColumns);
    // One width per column, in heading order. They add up to 1111 against the list's own 781, so
    // the columns do not all fit in view at once.
    sPapersList->setColumnWidths("42,70,58,58,245,30,35,52,52,52,52,65,75,75,75,75");
    sPapersList->setHasHeading(true);
    sPapersList->setSelectionType(ui::ListBox::SelectionType::Multiple);
    sPapersList->enableDragReorder = true;
    // Needs kColumns entries, since the loop below reads that many. The position is the column
    // number: "Cost" stands at 7, which is kFirstEditable.
    const char* headings[] = {"#",    "Stock#", "Width", "Length", "Description", "Spl",   "R/S",        "Cost",
                              "Color", "B/W",   "Gray",  "Available", "On Order", "Short", "Reorder Pt", "Reorder Qty"};
    for (int c = 0; c < kColumns; ++c) sPapersList->setHeading(c, headings[c]);
    sPapersList->setTabIndex(0);
    print = form::bevel(*this, "print", "Print", {392, 510, 80, 22}, kTextSize, true, 1);
}

} // namespace kb
