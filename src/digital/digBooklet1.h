#pragma once
// The first page of a digital booklet or copy job ("X"): the customer line,
// job details, quantity, originals and files, printer, finished and run size
// with the number up, first proof and the number of papers. It fills itself
// from the current job and customer (showDigBook), keeps the number up in
// step with the sizes through the engine's sheet cut (bnumOutKey), and on OK
// stores the page into the current job (saveDigBook) before the booklet's
// papers page takes over. A store whose checks fail leaves the job as it
// was, and a field left as it was shown keeps its stored value.

#include <optional>
#include <string>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "quoting/entry/JobOwner.h"
#include "quoting/entry/SheetSizes.h"
#include "quoting/entry/ShownText.h"

namespace kb {

namespace ui {
class CheckBox;
class Label;
class PopupMenu;
class Rectangle;
class TextField;
}

class njobRec;
struct ModuleState;

class digBooklet1 : public ui::Window {
public:
    static constexpr int kPaperSlots = 6;   // a booklet's papers (or paper trays)

    // --- controls, by the page's areas; the table of digBooklet1Layout.cpp
    // makes them, in its own order, which is also the keyboard order.
    // The customer line.
    ui::Label* changeCust = nullptr;
    ui::Label* custNo = nullptr;
    ui::Label* company = nullptr;
    ui::PopupMenu* contact = nullptr;
    // The job.
    LimitEditField* description = nullptr;
    LimitEditField* ponum = nullptr;
    SATextField* duedate = nullptr;
    SATextField* salesmaker = nullptr;
    SATextField* rush = nullptr;
    ui::PopupMenu* category = nullptr;
    // Quantity, originals and files, papers.
    ui::PopupMenu* qtyPop = nullptr;
    SATextField* quantity = nullptr;
    SATextField* orig = nullptr;
    ui::PopupMenu* fileTypePop = nullptr;
    SATextField* numFiles = nullptr;
    SATextField* numPapers = nullptr;
    // The printer.
    ui::PopupMenu* printerPop = nullptr;
    ui::CheckBox* noRip = nullptr;
    ui::CheckBox* variableData = nullptr;
    // The finished size, the run size and the number up.
    ui::Rectangle* Rectangle3 = nullptr;
    ui::PopupMenu* finishedPop = nullptr;
    SATextField* finishedWidth = nullptr;
    SATextField* finishedLength = nullptr;
    ui::Rectangle* Rectangle4 = nullptr;
    ui::PopupMenu* runSize = nullptr;
    SATextField* pressGripper = nullptr;
    SATextField* pressLength = nullptr;
    ui::TextField* numUp = nullptr;
    // The first proof.
    ui::PopupMenu* proofPop = nullptr;
    SATextField* proof1Qty = nullptr;
    // OK, and the bars along the bottom and right edges.
    cursorBevBtn* OKbtn = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;

    void layout() override;   // digBooklet1Layout.cpp

    // Binds File > Other Quantities and Help > Toggle Help Tags to this window.
    void AddMenuHandlers();
    void Event_Open() override;
    bool _FileOtherQuantities_Action();
    bool _HelpToggleHelpTags_Action();

    // Fills every list and control from the current job. takeCustomer: the
    // customer just chosen in the finder becomes the job's (a new booklet,
    // "Customer :"); otherwise the job keeps its own customer, loaded again
    // by number when another customer is the current one.
    void showDigBook(bool takeCustomer = false);
    // Checks the page and, when every check passes, stores it into the
    // current job. True when a check failed: the job is then as it was.
    bool saveDigBook();
    // Works out the number up from the four sizes through the engine's
    // sheet cut.
    void bnumOutKey();
    void SetHelp();

    // --- handlers
    void duedate_LostFocus();
    void qtyPop_Change();
    void finishedPop_Change();
    void runSize_Change();
    bool numUp_KeyDown(const std::string& key);
    void proofPop_Change();
    void proof1Qty_LostFocus();
    bool changeCust_MouseDown(int x, int y);
    void OKbtn_Action();

private:
    void CreateControls();
    void bindHandlers();
    void fillLists();
    // Builds the stored page into job; false (with the messages shown) when
    // a check fails. forOk adds the checks of OK: sizes and number up that
    // can be priced, and a quantity of at least 1.
    bool buildJob(njobRec& job, bool forOk);

    JobOwner owner_;
    // The finished and run sizes, and the text the due date was shown with:
    // a field still showing its text keeps the value stored, whatever the
    // rounding of the display.
    SheetSizes sheet_;
    ShownText shownDue_;
    // The orientation the sheet cut chose for sizes changed on the page:
    // stored with the page.
    std::optional<float> orientation_;
};

digBooklet1& digBooklet1Instance();
// Shows the current booklet job on its first page and brings the page
// forward. With the job's own customer (takeCustomer false): Window > Enter
// Specs, the roads back from the later steps, the summary's redo, and the
// copy pricing when the run size is larger than every standard size. With
// the customer just chosen in the finder (true): the "COPY" action only.
void showDigBook(bool takeCustomer = false);
// The help texts of the booklet page's own fields, written when help tags go on.
void DefBookletHelp(ModuleState& state);

} // namespace kb
