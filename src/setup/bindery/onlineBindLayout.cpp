// The online bindery window's controls, in creation order, and its keyboard
// order: the stapling rows (description, setup, per set), then trimming,
// punching and folding (setup, each), then OK.

#include "setup/bindery/onlineBind.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "setup/SetupFormHelpers.h"
#include "setup/SetupWindowStyle.h"

#include <vector>

namespace kb::setup {

namespace {
// Matches the width at which saveOnline cuts a new description. Keep the two equal, or text
// accepted here would be shortened on storing.
constexpr int kDescWidth = 41;  // characters of a names-table entry
constexpr std::uint32_t kBand = 0x714590;
// The first step is 28 and the others 27, so the tops are listed rather than computed. If kStaples
// grows, add a top for each new row: an entry left out becomes 0 and puts its row at the window's
// top edge.
constexpr int kStapleTop[onlineBind::kStaples] = {164, 192, 219, 246, 273, 300, 327, 354, 381, 408, 435};
} // namespace

// Creates the controls that showOnline and saveOnline reach through the class's pointers, so it
// has to run before them. The keyboard order differs from the creation order only in leaving out
// the group, bands and captions.
void onlineBind::layout() {
    setupWindowAttributes(*this, "Online Bindery", {150, 60, 570, 500});
    // Fields that stand alone leave the index at -1. The stapling fields pass their row, 0 to 10,
    // which showOnline and saveOnline turn into option 1 to 11.
    auto field = [&](const char* name, ui::Rect r, const char* format, int index = -1) {
        auto* f = add<SATextField>(name, r, index);
        f->setFormat(format);
        return f;
    };

    GroupBox1 = add<ui::GroupBox>("GroupBox1", {20, 134, 434, 337});
    GroupBox1->setCaption("Stapling");
    GroupBox1->setBold(true);
    for (int i = 0; i < kStaples; ++i) {
        const int top = kStapleTop[i];
        // Row 0 is disabled further down, so its text stays equal to what showOnline put there and
        // saveOnline leaves that table entry alone. Its two charges can still be edited.
        stapleDesc[i] = add<LimitEditField>("stapleDesc", {47, top, 189, 22}, i);
        stapleDesc[i]->maxLength = kDescWidth;
        stapleSetup[i] = field("stapleSetup", {264, top, 80, 22}, "##.00", i);
        staplePerSet[i] = field("staplePerSet", {356, top, 80, 22}, "##.00", i);
        // Positions are in the window's coordinates even for controls inside the group: the last
        // row ends at 435 + 22 = 457, above the group's lower edge at 134 + 337 = 471.
        for (ui::Control* c : std::initializer_list<ui::Control*>{stapleDesc[i], stapleSetup[i], staplePerSet[i]})
            c->setParent(GroupBox1);
    }
    // The first option's description is the stapling every job knows.
    stapleDesc[0]->setEnabled(false);

    Rectangle1 = addBand(*this, "Rectangle1", {4, 495, 566, 5}, kBand);
    Rectangle2 = addBand(*this, "Rectangle2", {565, 0, 5, 500}, kBand);
    StaticText1 = addCaption(*this, "StaticText1", "Trim", {127, 46, 130, 20});
    StaticText2 = addCaption(*this, "StaticText2", "Online 3 hole punch", {127, 78, 130, 20});
    StaticText3 = addCaption(*this, "StaticText3", "Online folding", {127, 110, 130, 20});
    trimSetup = field("trimSetup", {264, 45, 80, 22}, "##.00");
    trimPerSet = field("trimPerSet", {356, 46, 80, 22}, "##.00");
    punchSetup = field("punchSetup", {264, 76, 80, 22}, "##.00");
    // Punching and folding per sheet show three decimals because they are held x5000, where 0.125
    // is 625. The other charges are held x500, in which 0.001 would be half a unit, so they show
    // two.
    punchPerSet = field("punchPerSet", {356, 77, 80, 22}, "##.000");
    foldSetup = field("foldSetup", {264, 107, 80, 22}, "##.00");
    foldPerSht = field("foldPerSht", {356, 108, 80, 22}, "##.000");
    StaticText4 = addCaption(*this, "StaticText4", "Setup", {264, 19, 80, 20});
    StaticText5 = addCaption(*this, "StaticText5", "Each", {356, 20, 80, 20});
    for (ui::Label* l : {StaticText4, StaticText5}) l->setAlignment(ui::Alignment::Center);
    // These captions give the unit of the "Each" column: trimming is charged per set, punching and
    // folding per sheet, whatever the field's name says.
    StaticText6 = addCaption(*this, "StaticText6", "Set", {448, 47, 52, 20});
    StaticText7 = addCaption(*this, "StaticText7", "Sheet", {448, 79, 52, 20});
    StaticText8 = addCaption(*this, "StaticText8", "Sheet", {448, 111, 52, 20});
    OK = add<ui::PushButton>("OK", {470, 460, 80, 20});
    OK->setCaption("OK");
    OK->setBold(true);

    std::vector<ui::Control*> order;
    for (int i = 0; i < kStaples; ++i) {
        order.push_back(stapleDesc[i]);
        order.push_back(stapleSetup[i]);
        order.push_back(staplePerSet[i]);
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{trimSetup, trimPerSet, punchSetup, punchPerSet,
                                                              foldSetup, foldPerSht, OK})
        order.push_back(c);
    // Eleven rows of three, six charges and OK make 40 controls. The group is not among them and
    // takes its index after this call.
    setKeyboardOrder(*this, order);
    // The group (which takes no focus itself) leads, the stapling rows inside it.
    GroupBox1->setTabIndex(0);

    // The window closes only when saveOnline accepts every charge and the standards file is
    // written.
    OK->Action = [this] { OK_Action(); };
}

} // namespace kb::setup
