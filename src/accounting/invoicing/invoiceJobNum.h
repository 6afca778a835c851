#pragma once
// The invoice job chooser: every job in production, read from "jobfilex",
// from which the user gathers up to ten jobs of one customer for an invoice
// or a delivery ticket ("Jobs for this invoice"). Continue loads each chosen
// job again from the job file, fills the lines of the invoice under edit,
// loads the customer and opens the invoice window. A chosen job that cannot
// be loaded stops Continue with its message: no invoice ever opens on
// another job's customer or PO number.

#include <cstdint>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"

namespace kb {

class AppState;

namespace ui {
class Label;
class ListBox;
class Rectangle;
class TextField;
}

class invoiceJobNum : public ui::Window {
public:
    ui::Label* StaticText2 = nullptr;
    ui::TextField* search = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText3 = nullptr;
    ui::ListBox* jobList = nullptr;
    cursorBevBtn* addBtn = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::ListBox* invJobsList = nullptr;
    cursorBevBtn* Remove = nullptr;
    cursorBevBtn* done = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;

    void layout() override;  // invoiceJobNumLayout.cpp

    // Titles the window for a delivery ticket, clears the invoice under edit
    // and fills the jobs in production; the chosen list is kept.
    void showJobs();

    void addBtn_Action();
    bool jobList_CellClick(int row, int column);
    void search_TextChange();
    bool list_SortColumn(ui::ListBox& list, int column);
    bool list_CompareRows(ui::ListBox& list, int row1, int row2, int& result);
    void Remove_Action();
    void done_Action();

private:
    void CreateControls();
    void _CreateControls0();
    void bindHandlers();
    void addRowFrom(int row);
};

invoiceJobNum& invoiceJobNumInstance();

// addJobToInvoiceList: the current job (a misc job or a credit memo just
// saved) handed to the chooser as a chosen job.
void addJobToInvoiceList(AppState& app);

// The main menu's invoice and delivery-ticket commands.
void startInvoiceJobs(AppState& app, bool deliveryTicket);

} // namespace kb
