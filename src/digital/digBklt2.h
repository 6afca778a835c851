#pragma once
// The second page of a digital booklet or copy job ("X"): the booklet's
// papers, one at a time, named "A" to "F" in the paper popup. For the paper
// on show: its stock and price brackets, coverage and digital difficulty,
// originals and blank sheets with the copies and press sheets they make; for
// the booklet as a whole: programming, online stapling, punching, trimming
// and folding. Leaving a paper (another letter, OK or Learn) stores it into
// the current job, prices the booklet and opens the cutting window for it;
// a check that fails leaves the paper on show with what was typed.

#include <array>
#include <cstdint>
#include <string>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "quoting/entry/JobOwner.h"

namespace kb {

namespace ui {
class CheckBox;
class GroupBox;
class ImageWell;
class Label;
class Line;
class PopupMenu;
class RadioButton;
class Rectangle;
class TextField;
}

struct ModuleState;

// Copies of each original a booklet needs: the quantity over the number up,
// rounded up; with a number up of 0 one copy for any quantity above 0.
std::int64_t copiesEach(std::int64_t quantity, std::int64_t numberUp);

class digBklt2 : public ui::Window {
public:
    static constexpr int kCategories = 8;
    static constexpr int kRows = 5;   // the originals rows

    // --- controls (digBklt2Layout.cpp), in creation order
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Line* Line1 = nullptr;
    ui::Line* Line2 = nullptr;
    ui::Line* Line3 = nullptr;
    ui::Line* Line4 = nullptr;
    ui::Line* Line5 = nullptr;
    ui::Line* Line6 = nullptr;
    ui::Label* StaticText14 = nullptr;
    ui::PopupMenu* paperPop = nullptr;
    ui::Label* StaticText12 = nullptr;
    ui::Rectangle* Rectangle4 = nullptr;
    CursorPushbutton* paperCatBtn[kCategories] = {};   // by category index
    ui::Label* StaticText1 = nullptr;
    LimitEditField* paperDesc = nullptr;
    ui::RadioButton* textBtn = nullptr;
    ui::RadioButton* coverBtn = nullptr;
    ui::Label* StaticText2 = nullptr;
    SATextField* parentWidth = nullptr;
    ui::Label* StaticText11 = nullptr;
    SATextField* parentLength = nullptr;
    ui::Label* StaticText3 = nullptr;
    LimitEditField* paperSupplier = nullptr;
    ui::Label* StaticText23 = nullptr;
    SATextField* supStkFld = nullptr;
    ui::Label* StaticText4 = nullptr;
    SATextField* bracket1 = nullptr;
    SATextField* bracket2 = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::Label* StaticText6 = nullptr;
    ui::Label* StaticText7 = nullptr;
    SATextField* qtyForBkt2 = nullptr;
    ui::Label* PaperAvailFld = nullptr;
    ui::Label* StaticText15 = nullptr;
    ui::PopupMenu* coveragePop = nullptr;
    ui::Label* StaticText13 = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;
    ui::Label* StaticText8 = nullptr;
    ui::PopupMenu* digDifficultPop = nullptr;
    ui::TextField* extraPerClick = nullptr;
    ui::Label* StaticText9 = nullptr;
    ui::TextField* speedReduction = nullptr;
    ui::Label* StaticText10 = nullptr;
    CursorPushbutton* supplierBtn1 = nullptr;
    CursorPushbutton* stdDigitalBtn = nullptr;
    CursorPushbutton* learnBtn = nullptr;
    ui::TextField* numUp = nullptr;
    ui::Label* StaticText47 = nullptr;
    ui::Label* StaticText16 = nullptr;
    ui::Label* StaticText18 = nullptr;
    ui::Label* StaticText40 = nullptr;
    ui::Label* StaticText38 = nullptr;
    ui::Label* StaticText41 = nullptr;
    ui::Label* StaticText39 = nullptr;
    ui::Label* StaticText17 = nullptr;
    ui::Label* StaticText19 = nullptr;
    ui::Label* StaticText20 = nullptr;
    ui::Label* StaticText21 = nullptr;
    ui::Label* StaticText22 = nullptr;
    SATextField* clr1sOrigEF = nullptr;
    SATextField* clr2sOrigEF = nullptr;
    SATextField* bw1sOrigEF = nullptr;
    SATextField* bw2sOrigEF = nullptr;
    SATextField* blanksEF = nullptr;
    ui::Label* EFsets[kRows] = {};
    ui::Label* EFtotalCopies[kRows] = {};
    ui::Label* EFtotalSheets[kRows] = {};
    ui::ImageWell* ImageWell1 = nullptr;
    ui::ImageWell* ImageWell3 = nullptr;
    ui::ImageWell* ImageWell2 = nullptr;
    ui::Line* Line7 = nullptr;
    ui::Line* Line8 = nullptr;
    ui::Label* StaticText42 = nullptr;
    ui::PopupMenu* programPop = nullptr;
    SATextField* progMinutes = nullptr;
    ui::Label* StaticText43 = nullptr;
    ui::Label* StaticText44 = nullptr;
    ui::PopupMenu* staplePop = nullptr;
    ui::CheckBox* holePunchBtn = nullptr;
    ui::CheckBox* onlineTrimBtn = nullptr;
    ui::GroupBox* GroupBox1 = nullptr;
    ui::Rectangle* Rectangle5 = nullptr;
    ui::RadioButton* onlineFoldBtn = nullptr;
    ui::RadioButton* offlineFoldBtn = nullptr;
    ui::Label* StaticText45 = nullptr;
    SATextField* parfolds = nullptr;
    ui::Label* StaticText46 = nullptr;
    SATextField* rafolds = nullptr;
    ui::CheckBox* cutB4Fold = nullptr;
    cursorBevBtn* backBtn = nullptr;
    cursorBevBtn* OKbtn = nullptr;

    // Sheets in stock of the standard paper last taken for each paper slot.
    std::array<std::int32_t, 7> paperAvail{};

    void layout() override;   // digBklt2Layout.cpp

    void AddMenuHandlers();
    void Event_Open() override;
    bool _HelpToggleHelpTags_Action();

    // Fills the whole page from the current job and shows paper curPaper.
    void showdigBklt2();
    // Makes the paper chosen in the paper popup the current paper and shows it.
    void showEachPaper();
    // Checks the paper on show, stores it at curPaper, prices the booklet and
    // opens the cutting window: 0. 1 when a check failed (the page stays on
    // the paper with what was typed).
    int savepaper();
    // Total copies and press sheets of the five originals rows.
    void calcCfields();
    // Extra per click and speed reduction of the chosen difficulty.
    void setBkltdf();
    // Stores the booklet-wide entries, then saves the paper on show; the
    // result of that save.
    int saveDigBklt();
    void SetHelp();

    // --- handlers
    void paperCatBtn_Open(CursorPushbutton& button);
    void paperCatBtn_Action(CursorPushbutton& button);
    void paperPop_Change();
    void stdDigitalBtn_Action();
    void learnBtn_Action();
    void supplierBtn1_Action();
    void programPop_Change();
    void OKbtn_Action();
    void backBtn_Action();

private:
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void bindHandlers();
    // Puts the paper popup on a row without saving: the page's own changes
    // of the popup are never the user's choice of another paper.
    void selectPaperRow(int row);

    // True while the page itself moves the paper popup.
    bool myOpen = false;
    JobOwner owner_;
};

digBklt2& digBklt2Instance();
// Fills and shows the booklet paper page for the current job.
void showdigBklt2();
// The help texts of the booklet paper page, written when help tags go on.
void DefBklt2Help(ModuleState& state);

} // namespace kb
