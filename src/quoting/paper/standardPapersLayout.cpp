// The standard paper list's controls: names, kinds, bounds, captions, the
// list's columns and fonts, in the order the window has always made them.

#include "quoting/paper/standardPapers.h"

#include "controls/MenuBar1.h"
#include "controls/FormParts.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/Rectangle.h"

namespace kb {

namespace {

ui::Rectangle* makeBar(ui::Window& w, const std::string& name, ui::Rect r) {
    return form::bar(w, name, r, ui::Color::rgb(0xE5FFD8));
}

cursorBevBtn* makeBevel(ui::Window& w, const std::string& name, const std::string& caption, ui::Rect r) {
    return form::bevel(w, name, caption, r, 12);
}

ui::Label* makeLabel(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r,
                     ui::Alignment align) {
    return form::label(w, name, text, r, align, 13, 2);
}

} // namespace

void standardPapers::layout() {
    // The menu bar is asked for before the window is set up, and its return value is dropped.
    MenuBar1Instance();
    form::fixedWindow(*this, "Standard Papers", {60, 40, 840, 553}, ui::Color::rgb(0xD1CBCD));
    // The controls have to exist before the handlers below are attached: CreateControls sets Edit,
    // sPapersList and printListBtn, and the next lines write through those pointers.
    CreateControls();
    Edit->Open = [this] { Edit_Open(); };
    Edit->Action = [this] { Edit_Action(); };
    // The outcome of a comparison travels back through result, while the returned value is passed
    // on separately to the list.
    sPapersList->CompareRows = [this](int r1, int r2, int c, int& result) {
        return sPapersList_CompareRows(r1, r2, c, result);
    };
    sPapersList->CellClick = [this](int row, int column, int, int) { return sPapersList_CellClick(row, column); };
    printListBtn->Action = [this] { printListBtn_Action(); };
    // The list takes the first focus, so the arrow keys move in it at once.
    setFocus(sPapersList);
}

void standardPapers::CreateControls() { _CreateControls0(); }

void standardPapers::_CreateControls0() {
    // The two bars lie along the window's inner edges: 548 + 5 is the height 553, and 835 + 5 is
    // the width 840. A new window size means moving both.
    Rectangle1 = makeBar(*this, "Rectangle1", {0, 548, 840, 5});
    Rectangle2 = makeBar(*this, "Rectangle2", {835, 3, 5, 550});
    Edit = makeBevel(*this, "Edit", "Edit", {502, 511, 80, 20});
    sPapersList = add<ui::ListBox>("sPapersList", {12, 14, 811, 466});
    sPapersList->setTextSize(13);
    sPapersList->setColumnCount(9);
    // The nine widths add up to 810, one less than the list's width of 811, so widening one column
    // means narrowing another.
    sPapersList->setColumnWidths("47,84,104,265,30,70,70,70,70");
    sPapersList->setHasHeading(true);
    sPapersList->setHasBorder(false);
    const char* headings[] = {"#", "Stock#", "Size", "Description", "Spl", "Brkt 1", "Brkt 2", "Available", "On Order"};
    // The bound 9 is written by hand and must agree with the headings array, the column count and
    // the widths. A larger bound would read past the array.
    for (int c = 0; c < 9; ++c) sPapersList->setHeading(c, headings[c]);
    sPapersList->setTabIndex(0);
    StaticText1 = makeLabel(*this, "StaticText1", "Click on your selection", {20, 492, 155, 20}, ui::Alignment::Left);
    StaticText2 = makeLabel(*this, "StaticText2", "Paper #:", {309, 511, 73, 20}, ui::Alignment::Right);
    paperNumber = form::field<SATextField>(*this, "paperNumber", {391, 511, 80, 22}, 13, 1);
    printListBtn = makeBevel(*this, "printListBtn", "Print List", {201, 511, 102, 20});
}

} // namespace kb
