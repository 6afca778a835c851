#pragma once
// The job specs window of a sheet-fed job: quantity and versions,
// description, finished size with bleeds and gripper margins, category, PO
// number, due date, rush, salesperson, file type, press, inks, folds, press
// sheet, items per press sheet, plates, passes, difficulty and two proofs.
// It fills itself from the current job and customer (showEspecs), keeps the
// items per press sheet and the plates and passes in step while the
// estimator types, and on OK checks the entry and stores it into the current
// job (saveEspecs) before the paper window takes over. The job record is
// written only by a store whose checks all passed.

#include <cstdint>
#include <string>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "quoting/entry/JobOwner.h"
#include "quoting/entry/SheetSizes.h"
#include "quoting/entry/ShownText.h"

namespace kb {

namespace ui {
class BevelButton;
class CheckBox;
class Label;
class PopupMenu;
class Rectangle;
class TextField;
}

class njobRec;

class EnterSpecs : public ui::Window {
public:
    // --- controls (EnterSpecsLayout.cpp), in creation order
    ui::PopupMenu* quantityPop = nullptr;
    SATextField* quantity = nullptr;
    ui::TextField* multiplier = nullptr;
    LimitEditField* description = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;
    ui::PopupMenu* finishedSize = nullptr;
    SATextField* finishedWidth = nullptr;
    SATextField* finishedLength = nullptr;
    ui::TextField* bleedsLR = nullptr;
    ui::TextField* bleedsTB = nullptr;
    ui::CheckBox* gripperLR = nullptr;
    ui::CheckBox* gripperTB = nullptr;
    ui::PopupMenu* category = nullptr;
    LimitEditField* POnumber = nullptr;
    ui::TextField* dueDate = nullptr;
    SATextField* rush = nullptr;
    SATextField* salesmaker = nullptr;
    ui::PopupMenu* fileType = nullptr;
    SATextField* numFiles = nullptr;
    ui::PopupMenu* pressPop = nullptr;
    SATextField* nonBlackInks = nullptr;
    LimitEditField* inkSides = nullptr;
    ui::PopupMenu* coverage = nullptr;
    SATextField* closeReg = nullptr;
    SATextField* parfolds = nullptr;
    SATextField* rafolds = nullptr;
    ui::Rectangle* Rectangle4 = nullptr;
    ui::PopupMenu* pressheetPop = nullptr;
    SATextField* pressLength = nullptr;
    ui::TextField* pressGripper = nullptr;
    SATextField* items = nullptr;
    ui::CheckBox* bookletBtn = nullptr;
    SATextField* passes = nullptr;
    SATextField* metalPlates = nullptr;
    SATextField* directPlates = nullptr;
    ui::PopupMenu* difficultyPop = nullptr;
    ui::TextField* df = nullptr;
    ui::PopupMenu* proofPop1 = nullptr;
    ui::PopupMenu* proofSize1 = nullptr;
    SATextField* proof1Qty = nullptr;
    ui::PopupMenu* proofPop2 = nullptr;
    ui::PopupMenu* proofSize2 = nullptr;
    SATextField* proof2Qty = nullptr;
    ui::CheckBox* rerunBtn = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* customerNum = nullptr;
    ui::Label* customerName = nullptr;
    ui::PopupMenu* contact = nullptr;
    ui::Label* changeCust = nullptr;
    cursorBevBtn* OKbtn = nullptr;
    ui::BevelButton* vers = nullptr;

    void layout() override;   // EnterSpecsLayout.cpp

    // Binds File > Other Quantities and Help > Toggle Help Tags to this window.
    void AddMenuHandlers();
    void Event_Open() override;
    bool _FileOtherQuantities_Action();
    bool _HelpToggleHelpTags_Action();

    // Fills every list and control from the current job and customer and
    // stamps the job with the customer.
    void showEspecs();
    // Checks the entry and, when every check passes, stores it into the
    // current job. True when a check failed: the job is then as it was.
    bool saveEspecs();
    // Works out the items per press sheet, then the plates and passes.
    void numOutKey();
    void SetHelp();
    // Works out the plates and the passes through the press.
    void calcPlatesPasses();

    // --- handlers. The two controls of a pair share one handler, told
    // which of them it serves; the rest that only recompute are bound in
    // bindHandlers.
    void quantityPop_Change();
    bool multiplier_KeyDown(const std::string& key);
    void vers_Action();
    void finishedSize_Change();
    // bleedsLR_KeyDown, bleedsTB_KeyDown
    bool bleeds_KeyDown(ui::TextField& field, const std::string& key);
    // bleedsLR_LostFocus, bleedsTB_LostFocus
    void bleeds_LostFocus(ui::TextField& field);
    // gripperLR_Action, gripperTB_Action
    void gripper_Action(ui::CheckBox& box);
    bool dueDate_KeyDown(const std::string& key);
    void pressheetPop_Change();
    bool pressGripper_KeyDown(const std::string& key);
    void items_LostFocus();
    void difficultyPop_Change();
    bool df_KeyDown(const std::string& key);
    // proofPop1_Change, proofPop2_Change (line 1 or 2)
    void proofPop_Change(int line);
    // proofSize1_Change, proofSize2_Change
    void proofSize_Change(int line);
    // proof1Qty_LostFocus, proof2Qty_LostFocus
    void proofQty_LostFocus(int line);
    bool changeCust_MouseDown(int x, int y);
    void OKbtn_Action();

private:
    JobOwner owner_;
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void bindHandlers();
    void fillLists();
    // The press row of pressPop, -1 when none is chosen.
    int pressRow() const;
    // The bleeds check of a field's text; shows the message and gives the
    // field back "0", focused and selected, when it fails.
    bool refuseBleeds(ui::TextField& field);
    // Builds the stored job from the controls into job; false (with the
    // messages shown) when a check fails.
    bool buildJob(njobRec& job);

    // The sizes, bleeds and gripper margins; and the text the multiplier was
    // shown with, which keeps the tenths of versions stored until it is typed
    // over.
    SheetSizes sheet_;
    ShownText shownMultiplier_;
};

EnterSpecs& EnterSpecsInstance();
// Shows the job specs window for the current job and customer.
void showEspecs();

} // namespace kb
