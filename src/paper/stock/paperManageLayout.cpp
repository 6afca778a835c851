// The Paper-Media Management window's controls: names, kinds, bounds,
// captions and the lists' columns, in the order the window makes them (its
// keyboard order).

#include "paper/stock/paperManage.h"

#include "controls/MenuBar1.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/Rectangle.h"
#include "controls/FormParts.h"

namespace kb {

namespace {

// The two bars along the window's bottom and right edges use this colour; kBackColor fills the
// window behind them.
const ui::Color kBarColor = ui::Color::rgb(0x4241AE);   // RGB (66, 65, 174)
const ui::Color kBackColor = ui::Color::rgb(0xD1CBCD);  // RGB (209, 203, 205)

// Gives both lists their common look: text size 12 and a heading row. The widths string has one
// comma-separated number per column, so it must be changed together with columns. The heading
// texts are left to the caller.
ui::ListBox* makeList(ui::Window& w, const std::string& name, ui::Rect r, int columns, const std::string& widths,
                      int tab) {
    auto* l = w.add<ui::ListBox>(name, r);
    l->setTextSize(12);
    l->setColumnCount(columns);
    l->setColumnWidths(widths);
    l->setHasHeading(true);
    l->setTabIndex(tab);
    return l;
}

} // namespace

void paperManage::layout() {
    MenuBar1Instance();
    form::fixedWindow(*this, "Paper-Media Management", {40, 60, 800, 580}, kBackColor, false);
    // The assignments below go through member pointers that stay nullptr until this call fills
    // them, so it has to run before any handler is set.
    CreateControls();
    Done->Action = [this] { Done_Action(); };
    // Like the other handlers, this one captures this, so it must not be called once the window is
    // gone. The order of the two rows comes back in result, while the returned bool is passed on
    // as it is.
    sPapersList->CompareRows = [this](int r1, int r2, int c, int& result) {
        return sPapersList_CompareRows(r1, r2, c, result);
    };
    sPapersList->CellClick = [this](int row, int column, int, int) { return sPapersList_CellClick(row, column); };
    sPapersList->MouseDown = [this](int x, int y) { return sPapersList_MouseDown(x, y); };
    sPapersList->CellGotFocus = [this](int row, int column) { sPapersList_CellGotFocus(row, column); };
    sPapersList->CellLostFocus = [this](int row, int column) { sPapersList_CellLostFocus(row, column); };
    orders->CellClick = [this](int row, int column, int, int) { return orders_CellClick(row, column); };
    orders->MouseDown = [this](int x, int y) { return orders_MouseDown(x, y); };
    orders->CompareRows = [this](int r1, int r2, int c, int& result) { return orders_CompareRows(r1, r2, c, result); };
    Place->Action = [this] { Place_Action(); };
    Receive->Action = [this] { Receive_Action(); };
    print->Action = [this] { print_Action(); };
    create->Action = [this] { create_Action(); };
    labelBtn->Action = [this] { labelBtn_Action(); };
    InkBtn->Action = [this] { InkBtn_Action(); };
}

void paperManage::CreateControls() { _CreateControls0(); }

// The last number of each call is the tab index, running from 0 to 12 in the order of creation. A
// control put in between means renumbering those after it.
void paperManage::_CreateControls0() {
    // The bars line the edges of the 800 by 580 window: this one ends at 575 + 5 = 580, the next
    // at 795 + 5 = 800.
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 575, 800, 5}, kBarColor, 0);
    Rectangle2 = form::bar(*this, "Rectangle2", {795, 0, 5, 577}, kBarColor, 1);
    Done = form::bevel(*this, "Done", "Done", {700, 540, 80, 22}, 13, true, 2);
    // The first ten widths add up to 762 of the list's 772. The last three columns have width 0
    // and blank headings, so what a row keeps in them is not seen.
    sPapersList = makeList(*this, "sPapersList", {11, 203, 772, 314}, 13, "30,75,100,230,25,64,64,58,58,58,0,0,0", 3);
    const char* headings[] = {"#", "Stock#", "Size", "Description", "Spl", "Brkt 1", "Brkt 2", "Avail", "Transit", "Req",
                              "", "", ""};
    // The count must match both the array above and the 13 columns of the list.
    for (int c = 0; c < 13; ++c) sPapersList->setHeading(c, headings[c]);
    orders = makeList(*this, "orders", {11, 40, 289, 108}, 2, "130,150", 4);
    orders->setHeading(0, "Date");
    orders->setHeading(1, "Order #");
    StaticText1 = form::label(*this, "StaticText1", "Outstanding orders", {12, 14, 161, 19}, ui::Alignment::Left, 13, 5);
    StaticText2 = form::label(*this, "StaticText2", "Order detail", {11, 178, 161, 19}, ui::Alignment::Left, 13, 6);
    // On screen the bottom row reads Print, Create, Receive, Place, Done by x position, which is
    // not the tab order.
    Place = form::bevel(*this, "Place", "Place", {585, 540, 80, 22}, 13, true, 7);
    Receive = form::bevel(*this, "Receive", "Receive", {470, 540, 80, 22}, 13, true, 8);
    print = form::bevel(*this, "print", "Print", {241, 540, 80, 22}, 13, true, 9);
    create = form::bevel(*this, "create", "Create", {355, 540, 80, 22}, 13, true, 10);
    labelBtn = form::bevel(*this, "labelBtn", "Stock labels", {333, 128, 100, 22}, 13, false, 11);
    InkBtn = form::bevel(*this, "InkBtn", "Print ink req.", {636, 128, 147, 22}, 13, false, 12);
}

} // namespace kb
