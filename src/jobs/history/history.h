#pragma once
// The Job History window: one customer's finished jobs from the index of
// its history file, newest first, searched by description and sorted by any
// heading; a job is recalled from it as a new quote (with its prices checked
// against today's lists) or to be corrected and saved back, and the list is
// printed as the job history report. The window only reads the index.

#include <cstdint>

#include "platform/ui/windows/Window.h"

namespace kb {

namespace ui {
class Canvas;
class CheckBox;
class Label;
class ListBox;
class TextField;
}
class cursorBevBtn;

class history : public ui::Window {
public:
    ui::TextField* number = nullptr;
    ui::TextField* search = nullptr;
    cursorBevBtn* loadBtn = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::Canvas* Canvas1 = nullptr;
    ui::ListBox* quoteList = nullptr;
    ui::CheckBox* editResave = nullptr;
    cursorBevBtn* Print = nullptr;
    cursorBevBtn* searchBtn = nullptr;

    void layout() override;  // historyLayout.cpp

    void loadBtn_Action();
    bool quoteList_CellClick(int row, int column, int x, int y);
    bool quoteList_SortColumn(int column);
    bool quoteList_CompareRows(int row1, int row2, int column, int& result);
    void Print_Action();  // historyReport.cpp
    void searchBtn_Action();

    // Fills the list for the current customer and names the customer in the title.
    void showHistory();
    // Refills the list for the customer current now, keeping the jobs whose
    // description holds the search text.
    void showSearch();

    // The recall of job n of the current customer's history: refused with a
    // message when it is not there or is a combined ticket; otherwise it
    // becomes the current job and the window closes.
    void recall(std::int32_t n);

private:
    void CreateControls();
    void _CreateControls0();
    void bindHandlers();
    void fill(const std::string& searchText);
};

history& historyInstance();

} // namespace kb
