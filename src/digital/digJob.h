#pragma once
// The entry window of a digital sheet job ("D"): job details, inks and
// quantities, finished size with bleeds and gripper margins, run size and
// number up, proofs, punching, folding and the customer line. It fills itself
// from the current job and customer (showDig), keeps the number up current
// through the engine's sheet cut while the sizes change, and on OK checks the
// entry and stores it into the current job (saveDig) before the paper window
// takes over. The job record is written only by a store whose checks all
// passed, and a field left as it was shown keeps its stored value.

#include <cstdint>
#include <string>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "quoting/entry/JobOwner.h"
#include "quoting/entry/SheetSizes.h"
#include "quoting/entry/ShownText.h"
#include "records/materialRec.h"

namespace kb {

namespace ui {
class CheckBox;
class GroupBox;
class Label;
class PopupMenu;
class RadioButton;
class Rectangle;
class TextField;
}

class njobRec;
struct ModuleState;

class digJob : public ui::Window {
public:
    // --- controls (digJobLayout.cpp), in creation order
    ui::GroupBox* GroupBox3 = nullptr;
    ui::Rectangle* Rectangle6 = nullptr;
    ui::RadioButton* oneZero = nullptr;
    ui::RadioButton* oneOne = nullptr;
    ui::RadioButton* fourZero = nullptr;
    ui::RadioButton* fourOne = nullptr;
    ui::RadioButton* fourFour = nullptr;
    LimitEditField* description = nullptr;
    LimitEditField* ponum = nullptr;
    ui::TextField* due = nullptr;
    SATextField* salesmaker = nullptr;
    SATextField* rush = nullptr;
    ui::PopupMenu* catPop = nullptr;
    ui::PopupMenu* qtyPop = nullptr;
    SATextField* quantity = nullptr;
    SATextField* parts = nullptr;
    ui::PopupMenu* filePop = nullptr;
    SATextField* numFiles = nullptr;
    ui::CheckBox* noRip = nullptr;
    ui::CheckBox* varData = nullptr;
    ui::PopupMenu* printerPop = nullptr;
    ui::PopupMenu* coveragePop = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;
    ui::PopupMenu* finPop = nullptr;
    SATextField* finishedWidth = nullptr;
    SATextField* finishedLength = nullptr;
    ui::TextField* bleedLR = nullptr;
    ui::CheckBox* gripperLR = nullptr;
    ui::TextField* bleedTB = nullptr;
    ui::CheckBox* gripperTB = nullptr;
    ui::Rectangle* Rectangle4 = nullptr;
    ui::PopupMenu* runPop = nullptr;
    SATextField* pressLength = nullptr;
    SATextField* pressGripper = nullptr;
    ui::TextField* numUp = nullptr;
    ui::CheckBox* bklt = nullptr;
    ui::PopupMenu* proofPop = nullptr;
    SATextField* proof1Qty = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* custno = nullptr;
    ui::Label* company = nullptr;
    ui::CheckBox* punch = nullptr;
    ui::GroupBox* GroupBox4 = nullptr;
    ui::Rectangle* Rectangle5 = nullptr;
    ui::RadioButton* online = nullptr;
    ui::RadioButton* offline = nullptr;
    SATextField* parFolds = nullptr;
    SATextField* raFolds = nullptr;
    ui::PopupMenu* contact = nullptr;
    ui::Label* changeCust = nullptr;
    cursorBevBtn* OKbtn = nullptr;

    void layout() override;   // digJobLayout.cpp

    // Binds File > Other Quantities and Help > Toggle Help Tags to this window.
    void AddMenuHandlers();
    void Event_Open() override;
    // Update Standards and the web import belong to other windows: while
    // this one is in front they are off.
    void Event_EnableMenuItems() override;
    bool _FileOtherQuantities_Action();
    bool _HelpToggleHelpTags_Action();

    // Fills every list and control from the current job and customer and
    // stamps the job with the customer.
    void showDig();
    // Checks the entry and, when every check passes, stores it into the
    // current job. True when a check failed: the job is then as it was.
    bool saveDig();
    // Greys the colour inks while a black-and-white-only printer is chosen.
    void checkColorCapability();
    // Works out the number up from the sizes through the engine's sheet cut.
    void dnumOutKey();
    void SetHelp();

    // --- handlers
    void qtyPop_Change();
    void parts_LostFocus();
    void due_LostFocus();
    void finPop_Change();
    // bleedLR_KeyDown, bleedTB_KeyDown
    bool bleed_KeyDown(ui::TextField& field);
    // gripperLR_Action, gripperTB_Action
    void gripper_Action(ui::CheckBox& box);
    void runPop_Change();
    bool numUp_KeyDown(const std::string& key);
    void proofPop_Change();
    void proof1Qty_LostFocus();
    bool changeCust_MouseDown(int x, int y);
    void OKbtn_Action();

    // The standard paper that the last store took from the paper file.
    const materialRec& standardPaper() const { return fstock; }

private:
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void bindHandlers();
    void fillLists();
    // Builds the stored job from the controls into job; false (with the
    // messages shown) when a check fails.
    bool buildJob(njobRec& job);
    // Gives a job without paper the shop's standard paper of its printer,
    // run size and colour mode.
    void takeStandardPaper(njobRec& job, int colourMode);

    materialRec fstock;
    JobOwner owner_;
    // The sizes, bleeds and gripper margins. Texts and states the controls
    // were shown with: a control still showing them keeps the value stored,
    // whatever the rounding of the display.
    SheetSizes sheet_;
    ShownText shownParts_, shownDue_;
    bool shownVarData_ = false, shownPunch_ = false, shownOnline_ = false;
};

digJob& digJobInstance();
// Shows the digital job window for the current job and customer.
void showDig();
class EngineNotifier;
// Reports pricing failures as message boxes and brings the digital job window
// to the front after the digital pricing found a run size larger than every
// standard sheet; the application installs it at start.
EngineNotifier& digitalSheetFollowUp();
// The help texts of the digital job window, written when help tags go on.
void DefDigHelp(ModuleState& state);

} // namespace kb
