#pragma once
// The media window of a large-format job: the shop's standard media list
// ("LFstock") above, the fields of the job's roll or sheet medium below it,
// the yield of the medium (pieces across the roll with the length of roll
// and the trim waste, or pieces out of a sheet with its cut) and the sell
// price per area. A medium is taken from the list (tried on the job for its
// stock on hand) or typed and learned into the list; OK checks the medium,
// stores it into the job and goes on to the job's charges.

#include <cstdint>
#include <string>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "quoting/entry/JobOwner.h"
#include "records/njobRec.h"

namespace kb {

namespace ui {
class GroupBox;
class Label;
class Line;
class ListBox;
class RadioButton;
class Rectangle;
class TextArea;
class TextField;
}

class CursorPushbutton;

class LFpaper : public ui::Window {
public:
    // --- controls (LFpaperLayout.cpp), in creation order
    ui::GroupBox* GroupBox1 = nullptr;
    ui::RadioButton* rollBtn = nullptr;
    ui::RadioButton* sheetBtn = nullptr;
    ui::TextField* rollWidth = nullptr;
    SATextField* rollLength = nullptr;
    ui::TextField* PaperDesc = nullptr;
    ui::TextField* Supplier = nullptr;
    ui::TextField* StkNum = nullptr;
    SATextField* shtsPerBox = nullptr;
    SATextField* costPerBox = nullptr;
    SATextField* paperSpdFactor = nullptr;
    SATextField* paperInkFactor = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;
    ui::Label* StaticText15 = nullptr;
    ui::Label* StaticText17 = nullptr;
    ui::Label* StaticText18 = nullptr;
    SATextField* simpleColor = nullptr;
    SATextField* simpleBW = nullptr;
    SATextField* simpleGray = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::TextField* numWide = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::TextField* LFwaste = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::TextField* linearFt = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::Label* StaticText6 = nullptr;
    ui::Label* StaticText7 = nullptr;
    ui::ListBox* sPapersList = nullptr;
    ui::Label* StaticText8 = nullptr;
    ui::Label* StaticText9 = nullptr;
    ui::Label* StaticText10 = nullptr;
    ui::Label* StaticText11 = nullptr;
    ui::Label* costRollBox = nullptr;
    ui::Label* lenUnit = nullptr;
    ui::Label* StaticText16 = nullptr;
    ui::Label* StaticText19 = nullptr;
    ui::TextField* SellSqFt = nullptr;
    ui::Label* StaticText20 = nullptr;
    ui::Line* Line1 = nullptr;
    CursorPushbutton* learnBtn = nullptr;
    ui::Label* StaticText21 = nullptr;
    ui::Label* StaticText22 = nullptr;
    ui::TextField* FinWidth = nullptr;
    ui::Label* switchText = nullptr;
    ui::TextField* shtNumOut = nullptr;
    ui::Label* StaticText23 = nullptr;
    ui::TextArea* shtCut = nullptr;
    ui::Label* PaperAvailFld = nullptr;
    cursorBevBtn* OKbtn = nullptr;
    cursorBevBtn* backBtn = nullptr;
    ui::Label* WidthUnit = nullptr;

    void layout() override;   // LFpaperLayout.cpp

    void AddMenuHandlers();
    void Event_Open() override;
    bool _HelpToggleHelpTags_Action();

    // Fills the window from the current job, with the list of standard media.
    void showLFpaper();
    // Works out and shows the yield of the medium in the fields for the job.
    void lNumOutKey();
    // Works out and shows the sell price per area; enables the roll or the
    // sheet fields and sets the unit captions.
    void calcSellSq();
    // Lists every medium of "LFstock" and sets the unit captions.
    void ShowList();
    // Appends the medium in the fields to "LFstock" and lists it; a number
    // its record cannot hold is refused, and nothing is added.
    void AddPaper();
    // Checks the medium in the fields and, when every check passes, stores it
    // into the current job. True when a check failed: the job is then as it
    // was.
    bool SaveLFpaper();
    // Takes standard medium pickedRecord (from 1) into the fields and tries
    // it on the job: the stock note in PaperAvailFld; the job is left as it
    // was but for its standard medium number.
    void getLFpaper();
    void SetHelp();

    // --- handlers
    void kind_Action(bool roll);
    void size_TextChange();
    void count_TextChange();
    bool sPapersList_CellClick(int row, int column);
    void learnBtn_Action();
    void OKbtn_Action();
    void backBtn_Action();

    // The record (from 1) of the medium picked last in the list.
    std::int32_t pickedRecord = 0;

private:
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void bindHandlers();
    // Stores the fields into job; with check, every number and the count
    // across are checked first (false, with the message shown, when one
    // fails, and job is left as it was).
    bool storeInto(njobRec& job, bool check);

    njobRec lrec;
    JobOwner owner_;
    // Set while the window's own code fills its fields: typing handlers
    // leave the forced-count mark and the figures alone.
    int filling_ = 0;
};

LFpaper& LFpaperInstance();
// Shows the media window for the current job.
void showLFpaper();
// Closes the media window where it is open.
void closeLFpaper();

} // namespace kb
