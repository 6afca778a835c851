// The difficulty window's controls, made in keyboard order.

#include "setup/offset/difficulty.h"

#include "controls/LimitEditField.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "setup/SetupWindowStyle.h"
#include "platform/ui/controls/TextField.h"

namespace kb::setup {

namespace {
constexpr int kRowTop = 40, kRowStep = 32;
} // namespace

// Builds the six rows, then the headings and OK. bindHandlers() comes last because it dereferences
// the presetdf fields and OK.
void difficulty::layout() {
    setupWindowAttributes(*this, "Offset Difficulty Factors", {140, 80, 360, 300});
    Rectangle1 = addBottomBar(*this);
    Rectangle2 = addRightBar(*this);
    int tab = 0;
    for (int i = 0; i < kRows; ++i) {
        // Row 0 starts at 40 and row 5 at 40 + 5 * 32 = 200, ending at 222, above the OK button at
        // 240.
        const int top = kRowTop + i * kRowStep;
        StaticText[i] = add<ui::Label>("StaticText" + std::to_string(i + 1), {14, top + 1, 20, 20});
        StaticText[i]->setText(std::to_string(i + 1));
        // The six fields share one name and are told apart by the index i; the row labels carry
        // their number in the name instead.
        difDesc[i] = add<LimitEditField>("difDesc", {40, top, 200, 22}, i);
        // The standards file keeps 41 bytes of a description.
        difDesc[i]->maxLength = 41;
        // Row i takes tab positions 2i and 2i + 1, so Tab goes from a description to its factor
        // and then to the next row.
        difDesc[i]->setTabIndex(tab++);
        presetdf[i] = add<ui::TextField>("presetdf", {255, top, 70, 22}, i);
        presetdf[i]->setFormat("#.##");
        presetdf[i]->setTabIndex(tab++);
    }
    StaticText7 = add<ui::Label>("StaticText7", {40, 14, 200, 20});
    StaticText7->setText("Description");
    StaticText7->setAlignment(ui::Alignment::Center);
    StaticText8 = add<ui::Label>("StaticText8", {255, 14, 70, 20});
    StaticText8->setText("Value");
    StaticText8->setAlignment(ui::Alignment::Center);
    OK = add<ui::PushButton>("OK", {255, 240, 70, 26});
    OK->setCaption("OK");
    OK->setTabStop(true);
    // The six rows have used 0 to 11, so OK gets 12.
    OK->setTabIndex(tab++);

    bindHandlers();
}

} // namespace kb::setup
