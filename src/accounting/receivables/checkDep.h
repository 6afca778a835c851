#pragma once
// The Post Payments window: the cheques of one bank deposit, each from one
// customer against up to 20 of that customer's open invoices, at most 40 in
// one deposit. Each cheque is checked against the payer's ledger; Done prints
// the deposit list and, once the user confirms the printout, posts every
// cheque into its payer's ledger (each cheque as one posting).
//
// The window reads customers into records of its own: the current customer
// App.custdata is loaded whole only to open a customer's ledger window.

#include <array>
#include <cstdint>

#include "accounting/receivables/Deposit.h"
#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"

namespace kb {

namespace ui {
class ComboBox;
class Label;
class ListBox;
class Rectangle;
class TextField;
}

class checkDep : public ui::Window {
public:
    ui::Label* StaticText8 = nullptr;
    ui::Label* entryNum = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::TextField* amount = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::TextField* customerNum = nullptr;
    ui::Label* StaticText3 = nullptr;
    ui::ComboBox* checkNum = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::TextField* search = nullptr;
    cursorBevBtn* vAcctBtn = nullptr;
    ui::ListBox* CustomerListBox1 = nullptr;
    ui::ListBox* outstand = nullptr;
    ui::Label* StaticText9 = nullptr;
    ui::Label* StaticText11 = nullptr;
    ui::ListBox* paying = nullptr;
    ui::Label* StaticText10 = nullptr;
    ui::Label* StaticText12 = nullptr;
    ui::Label* StaticText7 = nullptr;
    cursorBevBtn* cancel = nullptr;
    cursorBevBtn* myNextBtn = nullptr;
    cursorBevBtn* done = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;

    void layout() override;   // checkDepLayout.cpp

    void customerNum_LostFocus();
    void search_TextChange();
    void myNextBtn_Action();
    void done_Action();
    void cancel_Action();
    bool CustomerListBox1_CellClick(int row, int column);
    bool CustomerListBox1_CompareRows(int row1, int row2, int column, int& result);
    void vAcctBtn_Action();
    bool outstand_CellClick(int row, int column);
    bool outstand_SortColumn(int column);
    bool paying_SortColumn(int column);
    bool paying_CellClick(int row, int column);

    void showDeposit();
    void savecheck();
    bool testcheck();
    void printdeposit();
    void nextCheck();
    void ShowOutstanding();

    // The last forgive choice of a payment warning (1 forgive), and what is
    // due on the invoices of the cheque checked last, in cents.
    std::int32_t myForgive = 0;
    std::int32_t myInvTotal = 0;
    // The open interest charges gathered by the last check, in cents.
    std::int32_t lateInterest = 0;
    // The customer whose open invoices are listed.
    std::int32_t payerNumber() const { return payerNumber_; }
    // What each cheque keeps of its own check (1..40).
    const DepositCheque& cheque(int c) const { return cheques_.at(static_cast<std::size_t>(c)); }

private:
    bool sortByKey(ui::ListBox& list, int column);
    void storeUnchecked();
    std::int32_t payerNumber_ = 0;
    std::array<DepositCheque, 41> cheques_{};
    std::array<bool, 41> stored_{};
};

checkDep& checkDepInstance();

} // namespace kb
