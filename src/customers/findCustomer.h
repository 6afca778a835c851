#pragma once
// The customer finder: the one window through which a customer or vendor is
// chosen, found or added for whatever action is pending. The opener sets
// pendingAction (and vendorMode, changeJobCustomer as needed) and calls
// showFindCustomer; the choice is made later in the window's handlers, which
// load the customer into App.custdata and hand it to runPendingAction.
// Vendors are customers stored under negative numbers; the list shows them
// without the sign.

#include <cstdint>
#include <string>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "records/ncompanyRec.h"
#include "records/xCompany.h"

namespace kb {

namespace ui {
class Canvas;
class Label;
class ListBox;
class TextField;
}

class findCustomer : public ui::Window {
public:
    // Controls, in creation (and tab) order.
    ui::TextField* companyName = nullptr;
    CursorPushbutton* find = nullptr;
    CursorPushbutton* addNew = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::TextField* customerNumber = nullptr;
    ui::Canvas* Canvas1 = nullptr;
    ui::ListBox* CustomerListBox = nullptr;

    // The index entry being read while the list is filled.
    xCompany lcustdata;
    // The record of a customer being added.
    ncompanyRec newcust;

    void layout() override;   // findCustomerLayout.cpp
    void Event_Open() override;
    void Event_Close() override;

    // Fills the list from the customer index and pre-fills the two fields.
    void showFindCustomer();
    // Help tags of the five controls from the shared table (entries 45..49).
    void SetCustHelp();

    // --- handlers
    void companyName_TextChange();
    bool companyName_KeyDown(const std::string& key);
    void find_Action();
    void addNew_Action();
    bool CustomerListBox_CellClick(int row, int column, int x, int y);
    bool CustomerListBox_MouseDown(int x, int y);
    bool CustomerListBox_CompareRows(int row1, int row2, int column, int& result);

private:
    void bindHandlers();
    // The customer n (already signed for the mode) is looked up and, when it
    // is on file, chosen: copied into the job when asked, the pending action
    // run, the finder closed. Otherwise the not-found message.
    void chooseNumber(std::int32_t n);
    static std::int32_t wholeValue(const std::string& text);

    // Set once a choice or an addition has led on, so closing the finder
    // afterwards is not taken for an abandoned web import.
    bool ledOn_ = false;
};

findCustomer& findCustomerInstance();
void showFindCustomer();

} // namespace kb
