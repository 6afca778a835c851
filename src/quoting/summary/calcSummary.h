#pragma once
// The calculation summary: the current job priced, for one chosen quantity,
// with the paper, pre-press, press and bindery, misc charges, author's
// alterations, the prices of all six quantities, the due date and the special
// instructions; and the buttons and letter keys that go on from it (save the
// quote, written quote, e-mail, job ticket, re-save, price list, redo, new
// estimate, combined quote, main menu). The texts come from SummaryBlocks;
// the window prices only when a quantity is chosen or Price Adjust is pressed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/SharedControls.h"
#include "quoting/summary/ArtAttachment.h"
#include "platform/ui/windows/Window.h"
#include "records/ncompanyRec.h"

namespace kb {

namespace ui {
class BevelButton;
class Graphics;
class Label;
class ListBox;
class PopupMenu;
class Rectangle;
class RoundRectangle;
}

class calcSummary : public ui::Window {
public:
    // --- controls (calcSummaryLayout.cpp), in creation order
    ui::Label* jobcost = nullptr;
    ui::Label* secondarySell = nullptr;
    ui::Label* primarySell = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    cursorBevBtn* mainMenuBtn = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;
    ui::RoundRectangle* GroupBox1 = nullptr;
    ui::Label* miscDesc = nullptr;
    ui::Label* miscSell = nullptr;
    ui::Label* miscTime = nullptr;
    LimitEditField* priceAdjustDesc = nullptr;
    SATextField* priceAdj = nullptr;
    ui::BevelButton* calcBtn = nullptr;
    ui::RoundRectangle* GroupBox2 = nullptr;
    ui::Label* due = nullptr;
    ui::RoundRectangle* GroupBox4 = nullptr;
    ui::Label* paperInfo = nullptr;
    ui::Label* paperSize = nullptr;
    ui::Label* paperReq = nullptr;
    ui::Label* paperAvail = nullptr;
    ui::RoundRectangle* GroupBox5 = nullptr;
    ui::Label* prepressDesc = nullptr;
    ui::Label* prepressSell = nullptr;
    ui::BevelButton* attachArtBtn = nullptr;
    ui::Label* artFile = nullptr;
    ui::BevelButton* OpenArtBtn = nullptr;
    ui::RoundRectangle* GroupBox6 = nullptr;
    ui::Label* pressDesc = nullptr;
    ui::Label* pressSell = nullptr;
    ui::ListBox* aaMiscList = nullptr;
    cursorBevBtn* redo = nullptr;
    cursorBevBtn* combineBtn = nullptr;
    cursorBevBtn* emailQteBtn = nullptr;
    cursorBevBtn* jobTicketBtn = nullptr;
    cursorBevBtn* writtenQte = nullptr;
    cursorBevBtn* saveQte = nullptr;
    cursorBevBtn* newEstimate = nullptr;
    cursorBevBtn* resaveBtn = nullptr;
    cursorBevBtn* priceList = nullptr;
    ui::PopupMenu* CalcQtyPop = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* companyDesc = nullptr;
    ui::Rectangle* Rectangle4 = nullptr;
    ui::Rectangle* Rectangle5 = nullptr;
    ui::Rectangle* Rectangle6 = nullptr;
    ui::Label* StaticText14 = nullptr;
    StoredTextArea* instructions = nullptr;

    void layout() override;  // calcSummaryLayout.cpp

    void AddMenuHandlers();
    void Event_Open() override;
    void Event_EnableMenuItems() override;
    bool Event_KeyDown(const std::string& key) override;
    bool _FileUpdateStandards_Action();
    bool _FileResavetoHistory_Action();
    bool _HelpToggleHelpTags_Action();
    // No control of the summary carries a help tag.
    void SetHelp() {}

    // Fills the whole window from the current job and the last calculation;
    // prices nothing. Afterwards curQty is quantity 1 of the job.
    void showCalc();
    // After a full reprice: the pop-up back on quantity 1, then showCalc, so
    // the breakdown and the job-cost line describe the quantity shown.
    void showRepriced();
    void showInstructions();
    void saveInstructions();

    // --- handlers
    void CalcQtyPop_Open();
    void CalcQtyPop_Change();
    void priceAdj_TextChange();
    void calcBtn_Action();
    void mainMenuBtn_Action();
    void redo_Action();
    void combineBtn_Action();
    void emailQteBtn_Action();
    void jobTicketBtn_Action();
    void writtenQte_Action();
    void saveQte_Action();
    void newEstimate_Action();
    void resaveBtn_Action();
    void priceList_Action();
    void attachArtBtn_Action();
    void attachArtBtn_DropObject(const std::vector<std::string>& paths);
    void OpenArtBtn_Action();
    void doJobTicket();
    void doPriceList();

    // --- job ticket (jobs/JobTicketPrint.cpp): the quote stored as a job,
    // its ticket printed in the shop's style and the job handed over to
    // production, or a stored job's ticket printed again.
    void prepareToPrint();
    // Page setup, print dialog and the one jacket; false when no page was given.
    bool myJobPrint();
    void standjacket(ui::Graphics& g);
    void standLFjacket(ui::Graphics& g);
    void printjacket(ui::Graphics& g);
    void printLFjacket(ui::Graphics& g);

private:
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void bindHandlers();
    // Selects a row of the pop-up without pricing it.
    void selectQuantityRow(int row);
    // Sets pendingAction and saves the quote with what follows the save.
    void saveAs(const char* action);
    void attachArt(const std::string& path, ArtSource source);

    bool selectingQty_ = false;
    // The page of the last job-ticket print dialog and the job's customer
    // the form-style jacket prints.
    std::shared_ptr<ui::Graphics> page;
    ncompanyRec fakedata;
};

calcSummary& calcSummaryInstance();
// Brings up the summary for the current job, already priced by the caller.
void showCalcSummary();
// Reprices every quantity of the current job, then brings up the summary
// with the pop-up on quantity 1.
void showRepricedSummary();

} // namespace kb
