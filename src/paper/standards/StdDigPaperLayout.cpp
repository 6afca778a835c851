// The link window's controls: printer and size popups, the standard sheet,
// the black-and-white and colour slots with their mode buttons, the three
// buttons and the edge bars.

#include "paper/standards/StdDigPaper.h"

#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "controls/FormParts.h"

namespace kb {

namespace {

// The order here is the tab order. Labels, bars and read-only fields share tOthers, so a new
// control that takes focus belongs before it.
enum Tab { tPrinter, tRun, tBw, tClr, tLink, tCancel, tOK, tOthers };

constexpr double kText = 13;

// Serves both field types used here. These fields only display what showSlot and showSize put in
// them, so they are also left out of tabbing.
template <class T>
T* readOnlyField(ui::Window& w, const std::string& name, ui::Rect r) {
    auto* f = form::field<T>(w, name, r, kText, tOthers);
    f->setReadOnly(true);
    f->setTabStop(false);
    return f;
}

ui::RadioButton* mode(ui::Window& w, const std::string& name, const std::string& caption, ui::Rect r, int tab) {
    auto* b = w.add<ui::RadioButton>(name, r);
    b->setCaption(caption);
    b->setTextSize(kText);
    b->setTabIndex(tab);
    b->setTabStop(true);
    return b;
}

} // namespace

void StdDigPaper::layout() {
    form::fixedWindow(*this, "Digital Paper Linked to Price Grid", {60, 60, 620, 240}, ui::Color::rgb(0xD1CBCD));
    // Must come before the handlers and the focus call, which use the pointers it sets.
    CreateControls();
    // Only the popups refresh the window. The mode buttons need no handler here, because both
    // modes' papers are on view already and the mode is read from bwBtn when a slot is worked out.
    printerPop1->Change = [this] { showSelectedPaper(); };
    runPop1->Change = [this] { showSelectedPaper(); };
    linkBtn->Action = [this] { linkBtn_Action(); };
    cancel->Action = [this] { cancel_Action(); };
    OK->Action = [this] { OK_Action(); };
    setFocus(printerPop1);
}

void StdDigPaper::CreateControls() { _CreateControls0(); }

void StdDigPaper::_CreateControls0() {
    const ui::Color bar = ui::Color::rgb(0x8C6CD5);
    // The bars end at the window's edges, 235 + 5 = 240 and 615 + 5 = 620, and must follow any
    // change of its size in layout.
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 235, 620, 5}, bar, tOthers);
    Rectangle2 = form::bar(*this, "Rectangle2", {615, 0, 5, 240}, bar, tOthers);
    StaticText5 = form::label(*this, "StaticText5", "Printer:", {20, 50, 54, 20}, ui::Alignment::Left, kText, tOthers);
    printerPop1 = form::popup(*this, "printerPop1", {72, 49, 168, 20}, kText, tPrinter);
    StaticText1 = form::label(*this, "StaticText1", "Run size:", {307, 50, 60, 20}, ui::Alignment::Right, kText, tOthers);
    runPop1 = form::popup(*this, "runPop1", {371, 49, 20, 20}, kText, tRun);
    // At 20 wide the popup has room for its arrow alone; the size chosen is read from the two
    // fields beside it, filled by showSize.
    runPop1->setArrowOnly(true);
    StaticText2 = form::label(*this, "StaticText2", "Length", {415, 30, 50, 15}, ui::Alignment::Center, 10, tOthers);
    pressLength1 = readOnlyField<SATextField>(*this, "pressLength1", {400, 49, 80, 22});
    StaticText4 = form::label(*this, "StaticText4", "X", {484, 50, 17, 20}, ui::Alignment::Center, kText, tOthers);
    StaticText3 = form::label(*this, "StaticText3", "Edge to grip", {513, 30, 63, 15}, ui::Alignment::Center, 10, tOthers);
    // Holds the standard width, while pressLength1 holds the standard length.
    pressGripper1 = readOnlyField<SATextField>(*this, "pressGripper1", {504, 49, 80, 22});
    // chosenSlot asks this button alone, so picking Color counts only through turning this one
    // off.
    bwBtn = mode(*this, "bwBtn", "B/W", {20, 96, 62, 20}, tBw);
    bwDesc = readOnlyField<ui::TextField>(*this, "bwDesc", {94, 95, 386, 22});
    bwCost = readOnlyField<SATextField>(*this, "bwCost", {504, 96, 80, 22});
    clrBtn = mode(*this, "clrBtn", "Color", {20, 128, 62, 20}, tClr);
    clrDesc = readOnlyField<ui::TextField>(*this, "clrDesc", {94, 127, 386, 22});
    clrCost = readOnlyField<SATextField>(*this, "clrCost", {504, 127, 80, 22});
    linkBtn = form::bevel(*this, "linkBtn", "Link Paper", {94, 186, 96, 20}, 12, true, tLink);
    cancel = form::bevel(*this, "cancel", "Cancel", {400, 186, 80, 22}, 12, true, tCancel);
    OK = form::bevel(*this, "OK", "OK", {504, 186, 80, 22}, 12, true, tOK);
}

} // namespace kb
