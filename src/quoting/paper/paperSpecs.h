#pragma once
// The paper window of a sheet-fed, digital or misc job: the paper's
// description, text or cover, parent-sheet size, supplier's initials and
// stock number, two price brackets with the sheets from which the second
// applies and, for digital work, the paper's difficulty class with its extra
// cost per click and speed reduction. It always works on paper slot 1 of the
// current job. OK stores the form into the job, checks the brackets, prices
// quantity 1 and opens the cutting window. While a standard paper is edited
// (the pending action starts with "EPAP") the same button reads "Save" and
// writes the paper back into its place in the standard paper file.

#include <cstdint>
#include <string>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "quoting/entry/JobOwner.h"

namespace kb {

namespace ui {
class Label;
class PopupMenu;
class RadioButton;
class Rectangle;
class TextField;
}

class materialRec;

class paperSpecs : public ui::Window {
public:
    static constexpr int kCategories = 8;

    // --- controls (paperSpecsLayout.cpp), in creation order
    ui::Rectangle* Rectangle3 = nullptr;
    CursorPushbutton* paperCatBtn[kCategories] = {};
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::Label* StaticText6 = nullptr;
    ui::Label* StaticText7 = nullptr;
    ui::Label* StaticText8 = nullptr;
    LimitEditField* paperDescription = nullptr;
    ui::Label* StaticText12 = nullptr;
    ui::RadioButton* textBtn = nullptr;
    ui::RadioButton* coverBtn = nullptr;
    SATextField* parentWidth = nullptr;
    SATextField* parentLength = nullptr;
    LimitEditField* paperSupplier = nullptr;
    SATextField* bracket1 = nullptr;
    SATextField* bracket2 = nullptr;
    SATextField* qtyForBkt2 = nullptr;
    SATextField* supStk = nullptr;
    ui::Label* StaticText13 = nullptr;
    cursorBevBtn* stdDigitalBtn = nullptr;
    cursorBevBtn* learnBtn = nullptr;
    ui::Label* StaticText14 = nullptr;
    cursorBevBtn* SupplierBtn = nullptr;
    ui::Label* StaticText15 = nullptr;
    ui::Rectangle* Rectangle4 = nullptr;
    ui::Label* StaticText9 = nullptr;
    ui::Label* StaticText10 = nullptr;
    ui::Label* StaticText11 = nullptr;
    ui::PopupMenu* digDifficultPop = nullptr;
    ui::TextField* extraPerClick = nullptr;
    ui::TextField* speedReduction = nullptr;
    ui::Label* PaperAvailFld = nullptr;
    cursorBevBtn* backBtn = nullptr;
    cursorBevBtn* OKbtn = nullptr;
    ui::Label* StaticText16 = nullptr;

    void layout() override;   // paperSpecsLayout.cpp

    void AddMenuHandlers();
    void Event_Open() override;
    void Event_Close() override;
    bool _HelpToggleHelpTags_Action();

    // Fills the form from paper slot 1 of the current job.
    void showPaperspecs();
    // Shows the extra cost per click and the speed reduction of the chosen
    // difficulty class for a digital job.
    void setDigdf();
    // Stores the form into paper slot 1 of the current job (nothing on disk).
    void savePaper();
    // Writes the form back into the standard paper being edited; false (with
    // the reason shown) when it was not stored.
    bool fillstock();
    // OK, or Save while a standard paper is edited.
    void paperOK();
    void SetHelp();

    // --- handlers
    void paperCatBtn_Open(CursorPushbutton& button);
    void paperCatBtn_Action(CursorPushbutton& button);
    void paperSupplier_LostFocus();
    void stdDigitalBtn_Action();
    void learnBtn_Action();
    void SupplierBtn_Action();
    void backBtn_Action();

    // Whether the window edits a standard paper (the pending action starts
    // with "EPAP").
    static bool editingStandardPaper();

private:
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void bindHandlers();
    // The form's own fields laid over a standard paper record; the stock
    // figures and factors the form does not show stay as they are.
    void overlayForm(materialRec& rec) const;

    // Set while the saved standard paper is handed back to the list.
    bool saving_ = false;
    JobOwner owner_;
};

paperSpecs& paperSpecsInstance();
// Shows the paper window for the current job.
void showPaperspecs();
// The back step of the paper windows: the summary, paper, booklet paper and
// misc charges windows close without storing, and the entry window of the
// job's kind opens.
void paperBackStep();

// The number at the start of a paper-number text, whole part only, when it is
// a standard paper's number (1 to 800); 0 otherwise.
std::int32_t stdPaperNumber(double value);

} // namespace kb
