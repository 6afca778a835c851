// The job status window's controls: the job's number, customer, quantity and
// description for reading, the due date, the nine stage buttons in three rows
// of three, Cancel and OK, and two blue bars along the bottom and right edges.

#include "jobs/jobStatus.h"

#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "controls/FormParts.h"

namespace kb {

namespace {

// Keyboard order: the due date, the stage buttons column by column, then
// the fields for reading.
enum Tab { tDue, tArt, tProof, tBindery, tDtp, tPaper, tOutFinish, tPrePress, tPress, tMisc, tJob, tCustomer, tQty,
           tDesc, tOthers };

// Shared by the window and its read-only fields, so those fields blend into the background and
// dueEF stands out as the one to type in.
constexpr ui::Color kBack = ui::Color::rgb(0xD1CBCD);

// Makes a field that showStatus fills and the user cannot change. The job number, customer,
// quantity and description use it, so the due date is the only text OK_Action takes from the
// window.
ui::TextField* readOnlyField(ui::Window& w, const std::string& name, ui::Rect r, int tab) {
    auto* f = form::field<ui::TextField>(w, name, r, 13, tab);
    f->setReadOnly(true);
    f->setBackColor(kBack);
    return f;
}

// Knows nothing of stage numbers: a button gets its number from its place in stageButtons(). A new
// stage needs an entry there as well as a call here.
ui::RadioButton* stage(ui::Window& w, const std::string& name, const std::string& caption, ui::Rect r, int tab) {
    auto* b = w.add<ui::RadioButton>(name, r);
    b->setCaption(caption);
    b->setTextSize(13);
    b->setTabIndex(tab);
    return b;
}

} // namespace

// The cancel and OK pointers are null until CreateControls has run, so their actions are set after
// it.
void jobStatus::layout() {
    form::fixedWindow(*this, "Job Status", {0, 0, 451, 360}, kBack);
    CreateControls();
    cancel->Action = [this] { cancel_Action(); };
    OK->Action = [this] { OK_Action(); };
}

void jobStatus::CreateControls() { _CreateControls0(); }

void jobStatus::_CreateControls0() {
    const ui::Color bar = ui::Color::rgb(0x2D316F);
    // The bars meet in the corner: this one ends at 451 by 360, the window's size, and the
    // right-hand bar runs down to 357, two units into it.
    Rectangle1 = form::bar(*this, "Rectangle1", {4, 355, 447, 5}, bar, tOthers);
    Rectangle2 = form::bar(*this, "Rectangle2", {446, 0, 5, 357}, bar, tOthers);
    StaticText1 = form::label(*this, "StaticText1", "Job #", {40, 14, 37, 20}, ui::Alignment::Left, 13, tOthers);
    StaticText2 = form::label(*this, "StaticText2", "Customer", {208, 13, 115, 20}, ui::Alignment::Left, 13, tOthers);
    StaticText3 = form::label(*this, "StaticText3", "Qty", {40, 90, 31, 20}, ui::Alignment::Left, 13, tOthers);
    StaticText4 = form::label(*this, "StaticText4", "Description", {223, 89, 85, 20}, ui::Alignment::Left, 13, tOthers);
    StaticText5 = form::label(*this, "StaticText5", "Due date", {50, 170, 66, 20}, ui::Alignment::Left, 13, tOthers);
    dueEF = form::field<SATextField>(*this, "dueEF", {128, 169, 80, 22}, 13, tDue);
    // The buttons are made column by column to match the tab order, while the stage numbers run
    // across the rows: art, dtp and PrePress are 1, 2 and 3, and proof below art is 4.
    art = stage(*this, "art", "Waiting art", {18, 216, 100, 20}, tArt);
    proof = stage(*this, "proof", "Waiting proof approval", {18, 248, 170, 20}, tProof);
    bindery = stage(*this, "bindery", "Bindery in-house", {18, 280, 146, 20}, tBindery);
    dtp = stage(*this, "dtp", "Design/DTP", {193, 216, 100, 20}, tDtp);
    paper = stage(*this, "paper", "Waiting paper", {193, 248, 115, 20}, tPaper);
    outFinish = stage(*this, "outFinish", "Out for finishing", {193, 280, 130, 20}, tOutFinish);
    PrePress = stage(*this, "PrePress", "Pre-press", {344, 216, 90, 20}, tPrePress);
    press = stage(*this, "press", "Press", {344, 248, 90, 20}, tPress);
    miscjob = stage(*this, "miscjob", "Misc. jobs", {344, 280, 90, 20}, tMisc);
    // Gives the window a first choice, so selectedStage returns 1 and not 0 before a job is shown.
    // showStatus changes no button for a job whose status lies outside 1 to 9, so the choice
    // already made stays in that case.
    art->setValue(true);
    // Cancel, OK, the labels and the bars share the last tab value, 14, after the due date, the
    // stages and the read-only fields.
    cancel = form::bevel(*this, "cancel", "Cancel", {223, 320, 80, 22}, 13, true, tOthers);
    OK = form::bevel(*this, "OK", "OK", {350, 320, 80, 22}, 13, true, tOthers);
    JobEF = readOnlyField(*this, "JobEF", {18, 40, 80, 22}, tJob);
    CustomerEF = readOnlyField(*this, "CustomerEF", {128, 39, 274, 22}, tCustomer);
    QtyEF = readOnlyField(*this, "QtyEF", {18, 115, 80, 22}, tQty);
    DescEF = readOnlyField(*this, "DescEF", {128, 114, 274, 22}, tDesc);
    // Puts the cursor in the due date, which is also first in the tab order. It has to follow the
    // creation of dueEF.
    setFocus(dueEF);
}

} // namespace kb
