// The misc-charge presets window's controls, in creation order, and its
// keyboard order: the preset popup, the basis, the name, the five values,
// "Show on quote", OK, "Ask for starting number".

#include "setup/bindery/miscCharges.h"

#include "controls/SATextField.h"
#include "controls/StoredText.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "setup/SetupFormHelpers.h"
#include "setup/SetupWindowStyle.h"

namespace kb::setup {

namespace {
constexpr std::uint32_t kBand = 0x7A4125;
} // namespace

// Builds the window and fills the pointers that showMiscCharges and saveMiscCharges use unchecked,
// so it must run before either. It shows no stored preset itself: the popup has no rows until
// fillMenu adds them.
void miscCharges::layout() {
    setupWindowAttributes(*this, "Misc Charges", {180, 100, 453, 400});

    mchargeMenu = add<ui::PopupMenu>("mchargeMenu", {54, 45, 19, 20});
    // The popup is a bare arrow, 19 wide from 54 to 73, set against the name field that starts at
    // 74. The chosen preset's name is read in that field, not in the popup.
    mchargeMenu->setArrowOnly(true);
    GroupBox1 = add<ui::GroupBox>("GroupBox1", {127, 82, 185, 156});
    GroupBox1->setCaption("Based on");
    GroupBox1->setBold(true);
    Rectangle3 = add<ui::Rectangle>("Rectangle3", {130, 100, 179, 137});
    Rectangle3->setFillColor(ui::Color::rgb(0xD1CBCC));
    Rectangle3->setBorderColor(ui::Color::rgb(0xE5DFE2));
    Rectangle3->setBorderWidth(2);
    Rectangle3->setParent(GroupBox1);
    // The buttons are placed in the window's coordinates though the group is their parent: 152,
    // 108 lies inside the group's box, which starts at 127, 82.
    auto radio = [&](const char* name, const char* caption, ui::Rect r) {
        auto* b = add<ui::RadioButton>(name, r);
        b->setCaption(caption);
        b->setParent(GroupBox1);
        return b;
    };
    qtyParts = radio("qtyParts", "Quantity x parts", {152, 108, 133, 20});
    qty = radio("qty", "Quantity", {152, 140, 100, 20});
    qtyUp = radio("qtyUp", "Quantity/# up", {152, 172, 117, 20});
    set = radio("set", "Set", {152, 204, 100, 20});
    // A basis is chosen from the start because showMiscCharges leaves the buttons alone when the
    // stored basis is not 1 to 4. If that happens on the first preset shown, this button stays set
    // and the next store writes basis 1.
    qtyParts->setValue(true);
    chargeName = add<StoredTextField>("chargeName", {74, 44, 320, 22});
    Rectangle1 = addBand(*this, "Rectangle1", {0, 395, 453, 5}, kBand);
    Rectangle2 = addBand(*this, "Rectangle2", {448, 0, 5, 400}, kBand);
    // The five values share one line at top 288, their left edges 82 apart, which leaves 12
    // between fields 70 wide. The headings below use the same left edges, so a field and its
    // heading move together.
    auto field = [&](const char* name, int left, const char* format) {
        auto* f = add<SATextField>(name, {left, 288, 70, 22});
        f->setFormat(format);
        return f;
    };
    // The two counts use a pattern of whole digits, and the prices between them show two decimals
    // because they are held in cents: a stored 1250 shows as 12.50.
    unit = field("unit", 20, "######");
    minimum = field("minimum", 102, "####.00");
    firstm = field("firstm", 184, "####.00");
    addlm = field("addlm", 266, "####.00");
    miscTime = field("miscTime", 348, "######");
    StaticText2 = addCaption(*this, "StaticText2", "Description", {106, 14, 230, 20});
    StaticText2->setAlignment(ui::Alignment::Center);
    auto heading = [&](const char* name, const char* text, int left) {
        auto* l = addCaption(*this, name, text, {left, 257, 70, 25});
        l->setAlignment(ui::Alignment::Center);
        l->setTextSize(11);
        l->setMultiline(true);
        return l;
    };
    StaticText3 = heading("StaticText3", "Qty in\rset", 20);
    StaticText4 = heading("StaticText4", "Min.\rcharge", 102);
    StaticText5 = heading("StaticText5", "1st m or\r1st set", 184);
    StaticText6 = heading("StaticText6", "Addl m or\raddl sets", 266);
    StaticText7 = heading("StaticText7", "IPH or\rsets/hr", 348);
    showBtn = add<ui::CheckBox>("showBtn", {22, 330, 230, 20});
    showBtn->setCaption("Show on quote");
    OK = add<ui::PushButton>("OK", {338, 360, 80, 20});
    OK->setCaption("OK");
    OK->setBold(true);
    NumBtn = add<ui::CheckBox>("NumBtn", {22, 362, 190, 20});
    NumBtn->setCaption("Ask for starting number");

    // OK comes before NumBtn here, as it does in creation order. The group box is left out and
    // gets its place afterwards.
    setKeyboardOrder(*this, {mchargeMenu, qtyParts, qty, qtyUp, set, chargeName, unit, minimum, firstm,
                             addlm, miscTime, showBtn, OK, NumBtn});
    // The group of basis buttons (which takes no focus itself) follows the popup.
    GroupBox1->setTabIndex(1);
    setFocus(mchargeMenu);

    // The result must be passed on: true means the preset on screen could not be stored, and the
    // list then stays closed.
    mchargeMenu->MouseDown = [this](int x, int y) { return mchargeMenu_MouseDown(x, y); };
    // The handlers are attached last, so nothing set above can run them. Later, fillMenu raises
    // filling_ while it selects a row, and the Change handler returns at once. A real choice of
    // row 4 while row 0 is shown stores preset 1, then shows preset 5.
    mchargeMenu->Change = [this] { mchargeMenu_Change(); };
    OK->Action = [this] { OK_Action(); };
}

} // namespace kb::setup
