#pragma once
// "Paper-Media Management": the shop's desk for paper requirements and paper
// orders. The upper list shows what the folder paperOrders holds (the
// requirements "PaperRequired" and one file per order placed), newest first;
// the lower list the papers of the file chosen there, in the requirements
// view (stock on hand, in transit, required), the new-order view that Create
// proposes (order, surplus) or the order view (quantity to receive). Place
// turns the requirements into orders, Receive books a delivery into stock,
// Print and Stock labels print the chosen file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "controls/SharedControls.h"
#include "paper/stock/PaperPostings.h"
#include "platform/ui/windows/Window.h"
#include "records/materialRec.h"
#include "records/nragRec.h"

namespace kb {

namespace ui {
class Label;
class ListBox;
class Rectangle;
}

class paperManage : public ui::Window {
public:
    // Columns of sPapersList.
    static constexpr int kNumberCol = 0, kSupplierCol = 4, kQtyCol = 7, kSecondCol = 8, kThirdCol = 9;

    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    cursorBevBtn* Done = nullptr;
    ui::ListBox* sPapersList = nullptr;
    ui::ListBox* orders = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    cursorBevBtn* Place = nullptr;
    cursorBevBtn* Receive = nullptr;
    cursorBevBtn* print = nullptr;
    cursorBevBtn* create = nullptr;
    cursorBevBtn* labelBtn = nullptr;
    cursorBevBtn* InkBtn = nullptr;

    // The file shown in sPapersList; empty until a row of orders is clicked.
    std::filesystem::path rf;
    // The value of the quantity cell being edited when it got the focus.
    std::int32_t origOrder = 0;
    // The stock record of the last paper looked up.
    materialRec fstock;

    void layout() override;   // paperManageLayout.cpp

    void Done_Action();
    bool sPapersList_CompareRows(int row1, int row2, int column, int& result);
    bool sPapersList_CellClick(int row, int column);
    bool sPapersList_MouseDown(int x, int y);
    void sPapersList_CellGotFocus(int row, int column);
    void sPapersList_CellLostFocus(int row, int column);
    bool orders_CellClick(int row, int column);
    bool orders_MouseDown(int x, int y);
    bool orders_CompareRows(int row1, int row2, int column, int& result);
    void Place_Action();
    void Receive_Action();
    void print_Action();
    void create_Action();
    void labelBtn_Action();
    void InkBtn_Action();

    // Lists the folder paperOrders in orders, newest first; disables Print.
    void showPaperManage();
    // Shows the file rf in sPapersList and sets the buttons for its view.
    void showPapers();
    // Turns the requirements view into the new-order view.
    void createOrder();
    // Prints the paper detail of rf.
    void printDetail();
    // Prints the stock labels of rf.
    void printPaperLabel();

    // The quantity column of the list, by the record each row shows.
    RecordQuantities quantities() const;
    // The records shown, in file order.
    const std::vector<nragRec>& shownPapers() const { return shown_; }

private:
    void CreateControls();
    void _CreateControls0();
    void printDetailOf(const std::string& name, const std::vector<nragRec>& papers);
    bool requirementsShown() const;

    std::int32_t pnum = 0;
    std::vector<nragRec> shown_;
};

paperManage& paperManageInstance();
// The main menu's paper button and P key: the pending action "PAPER" and
// the window, listed afresh.
void showPaperManage();

} // namespace kb
