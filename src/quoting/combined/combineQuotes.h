#pragma once
// The combined-quote window "Booklet/Job Merge": up to four saved quotes
// (a cover, a text part and two others) merged into one combined quote
// (job type "C") with one total and an optional book binding. The estimator
// starts it from the calculation summary of a saved quote, chooses the other
// parts through the outstanding-quotes list, picks a binding and sees it
// priced, types the booklet's description, due date and PO number, and then
// saves the combined quote and has its letter written ("Create Document") or
// writes a recalled combined job back over its entry in the job file
// ("Resave").
//
// Money is kept exactly while the window is open: every part's amount and
// the binding price in cents, the total their sum; the fields only show
// them.

#include <array>
#include <cstdint>
#include <string>

#include "controls/SharedControls.h"
#include "platform/runtime/Currency.h"
#include "platform/ui/windows/Window.h"
#include "quoting/combined/CombinedQuote.h"
#include "records/njobRec.h"

namespace kb {

namespace ui {
class Label;
class PopupMenu;
class Rectangle;
class TextField;
}

class combineQuotes : public ui::Window {
public:
    static constexpr int kParts = 4;

    // --- controls (combineQuotesLayout.cpp), in creation order
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    std::array<ui::Label*, 10> StaticText{};   // StaticText1 .. StaticText10 at index 0 .. 9
    ui::Label* quantity = nullptr;
    ui::Label* total = nullptr;
    ui::Label* bindEF = nullptr;
    std::array<LimitEditField*, kParts> description{};
    std::array<ui::TextField*, kParts> jobNum{};
    std::array<ui::TextField*, kParts> amount{};
    std::array<CursorPushbutton*, kParts> selectBtn{};
    std::array<CursorPushbutton*, kParts> View{};
    ui::PopupMenu* bindMenu = nullptr;
    ui::Label* StaticText11 = nullptr;
    LimitEditField* bkltDesc = nullptr;
    ui::PopupMenu* category1 = nullptr;
    ui::TextField* dueDate1 = nullptr;
    LimitEditField* POnumber1 = nullptr;
    ui::Label* StaticText12 = nullptr;
    ui::Label* StaticText13 = nullptr;
    ui::Label* StaticText14 = nullptr;
    cursorBevBtn* combinedQuote = nullptr;
    cursorBevBtn* cresaveBtn = nullptr;

    void layout() override;   // combineQuotesLayout.cpp
    void Event_Open() override;
    void Event_Close() override;
    void Event_EnableMenuItems() override;
    void AddMenuHandlers();

    // Fills the window from brec and the parts' saved quotes, prices the
    // binding and sets the total.
    void showbook();
    // The price of the chosen binding for quantity 1 (also every quantity
    // into combinePrices, for the letter).
    double bkbindCalc(std::int32_t signatures);
    // Writes the window back into brec (no file).
    void savebook();
    // Puts the quote in App.grec into the part whose Select is waiting.
    void chkBtn();
    // Starts a combined quote from the quote in App.grec, or comes back
    // from viewing a part.
    void bmerge();

    // --- handlers
    void description_Open(int index);
    void bkltDesc_Open();
    void POnumber1_Open();
    void selectBtn_Action(int index);
    void View_Action(int index);
    void bindMenu_Change();
    bool dueDate1_KeyDown(const std::string& key);
    void combinedQuote_Action();
    void cresaveBtn_Action();
    bool _FileDeleteThisQuote_Action();

    // The combined job being assembled.
    njobRec brec;
    // 1: the combined quote covers quantity 1 only.
    std::int32_t gOneQty = 0;
    // Select marks, 1..4 used.
    std::array<std::int32_t, 5> gselbtn{};

    // The exact amounts the fields show.
    const std::array<Currency, kParts>& partAmounts() const { return amounts_; }
    Currency bindingPrice() const { return binding_; }
    Currency combinedTotal() const;

private:
    void CreateControls();
    void bindHandlers();
    // Looks the parts up (2, 3, 4, then 1), shows them, prices the binding
    // and the total.
    void priceParts();
    void showAmount(int row, Currency amount);

    std::array<Currency, kParts> amounts_{};
    Currency binding_;
    SlotQuantities quantities_{};   // part 1's six quantities, by slot
    bool filling_ = false;   // showbook selects the stored binding itself
};

// The one combined-quote window: the open one, or a new one.
combineQuotes& combineQuotesInstance();

} // namespace kb
