#pragma once
// The entry window of a large-format job ("L"): customer and contact,
// description, PO number, due date, salesperson, rush, category, quantity and
// versions, file type and count, the finished size with its bleeding edges,
// the printer and, for each printed side, its speed, colour mode and ink
// coverage. It fills itself from the current job (showLF); OK checks the
// entries, stores them into the job (saveLF) and goes on to the media window.
// Nothing is priced here, and the job is written only by a store whose checks
// all passed.

#include <cstdint>
#include <string>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "quoting/entry/JobOwner.h"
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

class largeFormat : public ui::Window {
public:
    static constexpr int kPrinters = 10;
    static constexpr int kSpeeds = 12;
    static constexpr int kPresets = 20;

    // --- controls (largeFormatLayout.cpp), in creation order
    ui::Label* changeCust = nullptr;
    ui::Label* custno = nullptr;
    ui::Label* company = nullptr;
    ui::PopupMenu* contact = nullptr;
    LimitEditField* description = nullptr;
    LimitEditField* ponum = nullptr;
    SATextField* due = nullptr;
    SATextField* salesmaker = nullptr;
    SATextField* rush = nullptr;
    ui::PopupMenu* catPop = nullptr;
    ui::TextField* quantity = nullptr;
    SATextField* parts = nullptr;
    ui::PopupMenu* filePop = nullptr;
    SATextField* numFiles = nullptr;
    ui::Rectangle* Rectangle4 = nullptr;
    ui::PopupMenu* finPop = nullptr;
    ui::TextField* finishedWidth = nullptr;
    ui::TextField* finishedLength = nullptr;
    ui::TextField* bleedLR = nullptr;
    ui::TextField* bleedTB = nullptr;
    ui::PopupMenu* printerPop = nullptr;
    ui::PopupMenu* speedPop = nullptr;
    ui::PopupMenu* colorPop = nullptr;
    ui::PopupMenu* coveragePop = nullptr;
    ui::CheckBox* twoSides = nullptr;
    ui::PopupMenu* speedPop1 = nullptr;
    ui::PopupMenu* colorPop1 = nullptr;
    ui::PopupMenu* coveragePop1 = nullptr;
    cursorBevBtn* OKbtn1 = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;

    void layout() override;   // largeFormatLayout.cpp

    void AddMenuHandlers();
    void Event_Open() override;
    bool _FileOtherQuantities_Action();
    bool _HelpToggleHelpTags_Action();

    // Fills every list and control from the current job. takeCustomer: the
    // estimator has just chosen the job's customer (a new job, or
    // "Customer :"), which the job takes; otherwise the job is shown with its
    // own customer.
    void showLF(bool takeCustomer = false);
    // Fills a speed popup with the twelve speeds of printer (1 to 10); a
    // printer outside them leaves the popup empty.
    void fillSpeedPopup(ui::PopupMenu& popup, int printer);
    // Checks the entries and, when every check passes, stores them into the
    // current job. True when a check failed: the job is then as it was.
    bool saveLF();
    void SetHelp();

    // --- handlers
    void printerPop_Change();
    void finPop_Change();
    void sizeField_TextChange();
    bool bleed_KeyDown(ui::TextField& field);
    void twoSides_Action();
    void due_LostFocus();
    void parts_LostFocus();
    bool changeCust_MouseDown(int x, int y);
    void OKbtn1_Action();

private:
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void bindHandlers();
    void fillLists(bool customerLoaded);
    bool buildJob(njobRec& job);

    JobOwner owner_;
    // Set while the window's own code fills its controls: the change
    // handlers then leave the job and the other controls alone.
    int filling_ = 0;
    // The texts the versions and the due date were shown with.
    ShownText shownParts_, shownDue_;
};

largeFormat& largeFormatInstance();
// Shows the large-format job window for the current job (takeCustomer as
// largeFormat::showLF).
void showLF(bool takeCustomer = false);
// The help texts of the large-format job and media windows, written when
// help tags go on.
void DefLargeFormatHelp(ModuleState& state);

} // namespace kb
