// The controls of the cutting window and of the forced cutting window:
// names, kinds, bounds, captions and fonts, in the order the windows have
// always made them.

#include "quoting/paper/paperCut.h"

#include "controls/MenuBar1.h"
#include "controls/FormParts.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"

namespace kb {

namespace {

// Used by both windows; it sets no tab index, so a caller that needs one sets it afterwards.
cursorBevBtn* makeBevel(ui::Window& w, const std::string& name, const std::string& caption, ui::Rect r,
                        double size) {
    return form::bevel(w, name, caption, r, size);
}

ui::Rectangle* makeBar(ui::Window& w, const std::string& name, ui::Rect r) {
    return form::bar(w, name, r, ui::Color::rgb(0x760253));
}

} // namespace

void paperCut::layout() {
    MenuBar1Instance();
    form::fixedWindow(*this, "Paper Cut", {100, 80, 715, 304}, ui::Color::rgb(0xD1CBCD));
    CreateControls();
    // Bound after CreateControls, because the button pointers are null until then.
    forcecutBtn->Action = [this] { forcecutBtn_Action(); };
    recalculateBtn->Action = [this] { recalculateBtn_Action(); };
    OK->Action = [this] { OK_Action(); };
}

void paperCut::CreateControls() { _CreateControls0(); }

void paperCut::_CreateControls0() {
    // The two bars edge the window at the bottom and right: 299 + 5 reaches its height of 304, and
    // 710 + 5 its width of 715. Resizing the window means moving both.
    Rectangle1 = makeBar(*this, "Rectangle1", {4, 299, 711, 5});
    Rectangle2 = makeBar(*this, "Rectangle2", {710, 0, 5, 301});
    cutInfo = add<ui::Label>("cutInfo", {32, 22, 651, 195});
    // Needed for the text of cutInstructions, which separates its lines with carriage returns.
    cutInfo->setMultiline(true);
    cutInfo->setAlignment(ui::Alignment::Center);
    cutInfo->setTextSize(13);
    // The three buttons are 100 wide with gaps of 32, hence 175, 307 and 439.
    forcecutBtn = makeBevel(*this, "forcecutBtn", "Force Cut!", {175, 252, 100, 22}, 13);
    recalculateBtn = makeBevel(*this, "recalculateBtn", "Recalculate", {307, 252, 100, 22}, 13);
    OK = makeBevel(*this, "OK", "OK", {439, 252, 100, 22}, 13);
}

void forceCut::layout() {
    MenuBar1Instance();
    form::fixedWindow(*this, "Force Cut", {140, 120, 317, 160}, ui::Color::rgb(0xF43C39));
    CreateControls();
    OK->Action = [this] { OK_Action(); };
    // The estimator types the new number out at once, over the present one.
    setFocus(numberOut);
}

void forceCut::CreateControls() { _CreateControls0(); }

void forceCut::_CreateControls0() {
    // The label takes tab index 0 and the field 1, which leaves 2 for the OK button.
    StaticText1 = form::label(*this, "StaticText1", "New number out:", {37, 24, 142, 20}, ui::Alignment::Right, 13, 0);
    numberOut = form::field<SATextField>(*this, "numberOut", {184, 23, 60, 22}, 13, 1);
    OK = makeBevel(*this, "OK", "OK", {118, 104, 80, 20}, 12);
    OK->setTabIndex(2);
}

} // namespace kb
