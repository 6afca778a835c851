// The finished-size presets window's controls, in creation order, and its
// keyboard order: OK, the description, the preset popup, width, length.

#include "setup/largeformat/LFpaper.h"

#include "controls/SATextField.h"
#include "controls/StoredText.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "setup/SetupFormHelpers.h"
#include "setup/SetupWindowStyle.h"

namespace kb::setup {

namespace {
constexpr std::uint32_t kBand = 0x6DDFEA;
} // namespace

// Creates the controls first and wires them last: the keyboard order and the handlers go through
// the member pointers, which are null until the matching add has run.
void LFpaper::layout() {
    setupWindowAttributes(*this, "Finished Size Presets", {160, 120, 606, 180});

    // The two bands lie along the bottom and right edges: 175 + 5 is the window height of 180, and
    // 601 + 5 its width of 606. A change of window size has to move both.
    Rectangle1 = addBand(*this, "Rectangle1", {0, 175, 606, 5}, kBand);
    Rectangle2 = addBand(*this, "Rectangle2", {601, 0, 5, 180}, kBand);
    OK = add<ui::PushButton>("OK", {496, 138, 80, 20});
    OK->setCaption("OK");
    OK->setBold(true);
    StaticText6 = addCaption(*this, "StaticText6", "Finished Size Desc.", {20, 31, 140, 20});
    lfFinSize = add<StoredTextField>("lfFinSize", {190, 29, 326, 22});
    lfFinSize->setLimitText(kNameWidth);
    // The arrow is 25 wide from 165, so it ends at 190, exactly where the description field
    // begins.
    lfFinSizePop = add<ui::PopupMenu>("lfFinSizePop", {165, 29, 25, 22});
    lfFinSizePop->setArrowOnly(true);
    finWidth = add<SATextField>("finWidth", {190, 96, 80, 22});
    finLength = add<SATextField>("finLength", {300, 96, 80, 22});
    for (SATextField* f : {finWidth, finLength}) f->setFormat("#####.00");
    StaticText7 = addCaption(*this, "StaticText7", "Width (inches)", {175, 74, 110, 18});
    StaticText8 = addCaption(*this, "StaticText8", "Length (inches)", {285, 74, 110, 18});
    for (ui::Label* l : {StaticText7, StaticText8}) {
        l->setAlignment(ui::Alignment::Center);
        l->setTextSize(11);
    }

    setKeyboardOrder(*this, {OK, lfFinSize, lfFinSizePop, finWidth, finLength});

    OK->Action = [this] { OK_Action(); };
    // The handler's answer is passed back to the popup, so this lambda must keep its return.
    lfFinSizePop->MouseDown = [this](int x, int y) { return lfFinSizePop_MouseDown(x, y); };
    lfFinSizePop->Change = [this] { lfFinSizePop_Change(); };
}

} // namespace kb::setup
