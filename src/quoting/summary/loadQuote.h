#pragma once
// The outstanding quotes and jobs: the saved quotes (pending action "QUOTE"
// or "BQUOTE") or the jobs in production (any other action), read from the
// job store's index. The estimator types a number, searches the sort column
// or clicks a row; the job is loaded into the current job, its customer into
// the current customer, and the window hands over to what pendingAction
// asks for (the summary, the job status, the combined quote, the misc job).

#include <cstdint>

#include "platform/ui/windows/Window.h"

namespace kb {

namespace ui {
class BevelButton;
class Canvas;
class Label;
class ListBox;
class TextField;
}

class loadQuote : public ui::Window {
public:
    ui::TextField* number = nullptr;
    ui::TextField* search = nullptr;
    ui::BevelButton* loadBtn = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::Canvas* Canvas1 = nullptr;
    ui::ListBox* quoteList = nullptr;

    void layout() override;  // loadQuoteLayout.cpp

    // Rebuilds the list from the index the pending action names.
    void showQuotes();
    // Hands the current job over when it carries the number n.
    void sendQuote(std::int32_t n);
    // A recalled quote's due date: turnaround days from now, off the weekend.
    void setDuedate();

    void search_TextChange();
    void loadBtn_Action();
    bool quoteList_CellClick(int row, int column, int x, int y);
    bool quoteList_SortColumn(int column);
    bool quoteList_CompareRows(int row1, int row2, int column, int& result);
    bool quoteList_MouseDown(int x, int y);

private:
    void CreateControls();
    void _CreateControls0();
    void bindHandlers();
    bool quoteMode() const;
    // "Quote number n could not be found!" or the same of a job, by the mode.
    void notFound(std::int32_t n);
    std::int32_t fileSel() const;
};

loadQuote& loadQuoteInstance();
// Sets nothing: the caller has set pendingAction. Shows the window with the
// list of that mode.
void showQuotes();

} // namespace kb
