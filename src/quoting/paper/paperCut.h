#pragma once
// The cutting window: how the parent sheet of the job's paper is cut into
// press sheets, as the engine laid it out. From it the estimator approves
// the cut (OK), has it worked out again (Recalculate) or forces the number
// out by hand (Force Cut!, the forced cutting window). Approving or forcing
// goes on to the next window of the job kind.

#include <cstdint>
#include <string>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "records/materialRec.h"

namespace kb {

namespace ui {
class Label;
class Rectangle;
class TextField;
}

class njobRec;

// The paper slot the cutting windows work on: curPaper for a digital booklet
// ("X"), slot 1 for every other kind of job.
std::int32_t cutSlot(const njobRec& job, std::int32_t curPaper);

// The cutting window's text for the slot: head line, CR, instructions, CR,
// CR, then the shortage lines of a booklet's papers (shortage).
std::string cutInstructions(const njobRec& job, std::int32_t slot, const std::string& shortage);

class paperCut : public ui::Window {
public:
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* cutInfo = nullptr;
    cursorBevBtn* forcecutBtn = nullptr;
    cursorBevBtn* recalculateBtn = nullptr;
    cursorBevBtn* OK = nullptr;

    // Work record lent to the availability check of a booklet's papers.
    materialRec fstock;

    void layout() override;   // paperCutLayout.cpp
    void Event_Open() override;

    void showPaperCut();
    void cutOK();
    void SetHelp();

    void OK_Action();
    void recalculateBtn_Action();
    void forcecutBtn_Action();

private:
    void CreateControls();
    void _CreateControls0();
};

paperCut& paperCutInstance();
// Fills and shows the cutting window for the current job.
void showPaperCut();

// The road on once the cut of the current job is approved or forced: the
// cutting and paper windows close and the next window of the job kind opens.
void goOnAfterCut(bool forced);

class forceCut : public ui::Window {
public:
    ui::Label* StaticText1 = nullptr;
    SATextField* numberOut = nullptr;
    cursorBevBtn* OK = nullptr;

    void layout() override;   // paperCutLayout.cpp

    void showForce();
    // Stores the number typed; false (with the reason shown) when it is not
    // a number out that a paper price can be worked from.
    bool saveForce();
    void OK_Action();

private:
    void CreateControls();
    void _CreateControls0();
};

forceCut& forceCutInstance();

} // namespace kb
