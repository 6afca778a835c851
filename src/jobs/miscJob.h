#pragma once
// The misc job window ("M"): work bought out from a vendor or priced by hand.
// One of the job's quantities 1..5 is shown at a time (myQty 0..4 is the row
// of the quantity popup); its cost, print sell, cut sheets, paper sell, misc
// in-house charge and total belong to element myQty + 1 of the job's arrays.
//
// Every amount the window shows is held as a number rounded to cents, as its
// two-decimal text shows it, so the total is always the sum of the amounts
// on screen. The window stores into the job it was filled from only; its
// actions store the window first (saveMiscJob) and stop when that refuses.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/SharedControls.h"
#include "platform/runtime/Currency.h"
#include "platform/ui/windows/Window.h"
#include "quoting/entry/JobOwner.h"
#include "records/ncompanyRec.h"
#include "records/njobRec.h"

namespace kb {

namespace ui {
class BevelButton;
class CheckBox;
class Label;
class PopupMenu;
class Rectangle;
class TextField;
}

class AppState;

class miscJob : public ui::Window {
public:
    // --- controls (miscJobLayout.cpp), in creation order
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::Label* StaticText3 = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::Label* StaticText6 = nullptr;
    ui::Label* StaticText8 = nullptr;
    ui::Label* StaticText9 = nullptr;
    ui::Label* StaticText10 = nullptr;
    ui::Label* custno = nullptr;
    ui::Label* company = nullptr;
    LimitEditField* desc = nullptr;
    LimitEditField* desc1 = nullptr;
    LimitEditField* ponumber = nullptr;
    SATextField* duedate = nullptr;
    SATextField* salesmaker = nullptr;
    LimitEditField* comments = nullptr;
    ui::Label* StaticText7 = nullptr;
    ui::PopupMenu* category = nullptr;
    SATextField* sell = nullptr;
    ui::Label* jobnum = nullptr;
    cursorBevBtn* resave = nullptr;
    cursorBevBtn* invoice = nullptr;
    cursorBevBtn* SaveJobBtn = nullptr;
    ui::CheckBox* nonTax = nullptr;
    ui::Label* StaticText11 = nullptr;
    ui::PopupMenu* contact = nullptr;
    ui::Label* changeCust = nullptr;
    SATextField* miscChg = nullptr;
    SATextField* printSell = nullptr;
    SATextField* paperSell = nullptr;
    SATextField* fileHandleFld = nullptr;
    ui::Label* StaticText15 = nullptr;
    ui::PopupMenu* fileTypePop = nullptr;
    ui::Label* StaticText16 = nullptr;
    SATextField* numFiles = nullptr;
    ui::Label* StaticText17 = nullptr;
    SATextField* pressLength = nullptr;
    ui::Label* StaticText22 = nullptr;
    SATextField* pressGripper = nullptr;
    ui::PopupMenu* runSize = nullptr;
    ui::Label* StaticText21 = nullptr;
    SATextField* finishedLength = nullptr;
    ui::Label* StaticText18 = nullptr;
    SATextField* finishedWidth = nullptr;
    ui::PopupMenu* finishedPop = nullptr;
    ui::Label* StaticText20 = nullptr;
    ui::Label* StaticText23 = nullptr;
    LimitEditField* paperDescription = nullptr;
    ui::Label* StaticText24 = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;
    ui::Label* StaticText25 = nullptr;
    ui::Rectangle* Rectangle4 = nullptr;
    ui::BevelButton* vendorBtn = nullptr;
    ui::BevelButton* paperCutBtn = nullptr;
    LimitEditField* vendorName = nullptr;
    ui::BevelButton* MiscBtn = nullptr;
    ui::Rectangle* Rectangle5 = nullptr;
    LimitEditField* marginFld = nullptr;
    ui::Label* StaticText26 = nullptr;
    SATextField* costFld = nullptr;
    LimitEditField* inkSides = nullptr;
    ui::Label* StaticText27 = nullptr;
    ui::Label* StaticText28 = nullptr;
    cursorBevBtn* WritQteBtn = nullptr;
    cursorBevBtn* saveQteBtn = nullptr;
    cursorBevBtn* printPOBtn = nullptr;
    ui::BevelButton* OpenArtBtn = nullptr;
    ui::BevelButton* attachArtBtn = nullptr;
    ui::Label* artFile = nullptr;
    ui::CheckBox* bleedsBtn = nullptr;
    ui::CheckBox* heavyCovBtn = nullptr;
    SATextField* numShts = nullptr;
    ui::Label* StaticText29 = nullptr;
    ui::PopupMenu* qtyPop = nullptr;
    SATextField* jobQty = nullptr;
    LimitEditField* foldFld = nullptr;
    ui::Label* StaticText30 = nullptr;
    ui::Label* StaticText31 = nullptr;
    ui::PopupMenu* proofPop = nullptr;
    ui::BevelButton* calcBtn = nullptr;
    ui::PopupMenu* marginPop = nullptr;
    ui::CheckBox* closeRegBtn = nullptr;
    ui::Label* StaticText13 = nullptr;

    // --- properties
    ncompanyRec myCust;   // the job's customer
    ncompanyRec myVend;   // the job's vendor: its markups fill marginPop
    std::int32_t myQty = 0;

    void layout() override;   // miscJobLayout.cpp

    void AddMenuHandlers();
    void Event_EnableMenuItems() override;
    bool _FileResavetoHistory_Action();

    // --- handlers (actions)
    void saveQteBtn_Action();
    void WritQteBtn_Action();
    void SaveJobBtn_Action();
    void resave_Action();
    void invoice_Action();
    void printPOBtn_Action();
    bool changeCust_MouseDown(int x, int y);
    void vendorBtn_Action();
    void paperCutBtn_Action();
    void MiscBtn_Action();
    // --- handlers (quantities, sizes, prices)
    bool qtyPop_MouseDown(int x, int y);
    void qtyPop_Change();
    void marginPop_Change();
    void marginFld_LostFocus();
    void proofPop_Change();
    void finishedPop_Change();
    void runSize_Change();
    void calcBtn_Action();
    // --- handlers (artwork)
    void attachArtBtn_Action();
    void attachArtBtn_DropObject(const std::vector<std::string>& paths);
    void OpenArtBtn_Action();

    // --- methods
    // Fills the window from the current job, its customer and its vendor.
    void showMiscJob();
    // Stores the window into the current job. False, after a message, when
    // the due date cannot be read, the margin is 100 or more, or a number is
    // beyond what its field holds; nothing is stored then.
    bool saveMiscJob();
    void calcFileHandle();
    void miscCalc();
    void calcSell();
    void calcPrint();
    std::int32_t miscNumPages();
    void savePO();
    bool myPOPrint();
    void SetVender();

private:
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void bindHandlers();
    // The seven values of the quantity shown, as typed.
    struct ShownQuantity {
        Currency cost, printSell, sell;
        std::int32_t sheets = 0, quantity = 0, misc = 0;
        double paper = 0;
    };
    // Reads them; false, after a message naming the field, when one is no
    // number its element can hold.
    bool readShownQuantity(ShownQuantity& q);
    // Stores them into element k of the job.
    static void storeShownQuantity(njobRec& g, int k, const ShownQuantity& q);
    // Shows element k of the quantity arrays (in the order that leaves the
    // stored print sell in place).
    void loadQuantity(int row);
    void fillPopups();
    // A message of the window, with the caution icon and "Important".
    static void important(const std::string& text);
    // A window left from another job stores nothing; false then (closed).
    bool mayStore();

    JobOwner owner_;
    bool filling_ = false;        // showMiscJob is filling the controls
    bool refillingQty_ = false;   // the pressed quantity popup is being refilled
};

miscJob& miscJobInstance();
// Shows the misc job window for the current job and brings it forward.
void showMiscJob();
// The paper windows hand back here with the job's new paper amounts.
void showMiscJobAndSell();
// The misc-charge window hands back here once its charges are stored.
void miscJobMiscCalc();

} // namespace kb
