// The proofs window's controls, in creation order, and its keyboard order:
// the DTP proofs row by row, then the four pre-press descriptions, then the
// pre-press proofs row by row, then OK.

#include "setup/prepress/proofs.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "setup/SetupFormHelpers.h"
#include "setup/SetupWindowStyle.h"

namespace kb::setup {

namespace {
// Keep equal to the constant of the same name in proofs.cpp: saving cuts names to that width, so a
// larger limit here would let the user type characters that are then lost.
constexpr int kNameWidth = 41;  // a name's slot in the standards file
constexpr std::uint32_t kBand = 0x1B4D1D;
// Pre-press rows are not evenly spaced.
constexpr int kPrepressTop[] = {280, 314, 346, 378};
// The value fields of rows 6 to 8 sit one unit above their names, 313 against 314; only row 5
// shares its top.
constexpr int kPrepressValueTop[] = {280, 313, 345, 377};
} // namespace

// Rectangles are measured from the window even for controls inside a group: GroupBox2 is 188 high,
// yet its rows lie at 280 to 378. Tab indexes, in contrast, count separately within each group and
// among the window's own controls.
void proofs::layout() {
    setupWindowAttributes(*this, "Proofs", {120, 80, 624, 460});
    auto inGroup = [](ui::Control* c, ui::Control* group, int tab) {
        c->setParent(group);
        c->setTabIndex(tab);
        return c;
    };
    auto heading = [&](const char* name, const char* text, ui::Rect r, ui::Control* group, int tab) {
        auto* l = addCaption(*this, name, text, r);
        l->setAlignment(ui::Alignment::Center);
        l->setTextSize(11);
        // The two-line headings break at their line break and wrap.
        l->setMultiline(r.height > 20);
        inGroup(l, group, tab);
        return l;
    };
    auto field = [&](std::string name, int index, ui::Rect r, const char* format, ui::Control* group, int tab) {
        auto* f = add<SATextField>(name, r, index);
        f->setFormat(format);
        inGroup(f, group, tab);
        return f;
    };
    // Both groups use the name proofName, so the index runs on from 0 to 3 in the first group to 4
    // to 7 in the second.
    auto nameField = [&](int index, int top, ui::Control* group, int tab) {
        auto* f = add<LimitEditField>("proofName", {48, top, 208, 22}, index);
        f->maxLength = kNameWidth;
        inGroup(f, group, tab);
        return f;
    };
    const char* rowLabel[] = {"StaticText2", "StaticText6", "StaticText7", "StaticText8",
                              "StaticText9", "StaticText10", "StaticText14", "StaticText15"};

    GroupBox1 = add<ui::GroupBox>("GroupBox1", {18, 16, 589, 184});
    GroupBox1->setCaption("Dtp Proofs");
    GroupBox1->setTabIndex(0);
    StaticText1 = heading("StaticText1", "Description", {86, 40, 125, 20}, GroupBox1, 0);
    StaticText3 = heading("StaticText3", "Preview\rtime", {282, 40, 76, 27}, GroupBox1, 2);
    // showProofs replaces this caption with one that adds the currency symbol; StaticText13
    // likewise gets its paper size there.
    StaticText4 = heading("StaticText4", "Material\rper page", {395, 40, 76, 27}, GroupBox1, 3);
    StaticText5 = heading("StaticText5", "Time\rper page", {503, 40, 76, 27}, GroupBox1, 4);
    // Row labels fill the gaps the field indexes leave: the second row has label 9 and fields 10
    // to 13, the third label 14 and fields 15 to 18. The first label takes 1, between the
    // headings.
    const int dtpLabelTab[] = {1, 9, 14, 19};
    for (int r = 0; r < 4; ++r) {
        const int top = 70 + 30 * r;
        rowNumber[r] = addCaption(*this, rowLabel[r], std::to_string(r + 1), {29, top + 2, 16, 20});
        inGroup(rowNumber[r], GroupBox1, dtpLabelTab[r]);
        proofName[r] = nameField(r, top, GroupBox1, 5 + 5 * r);
        prevTimepf[r] = field("prevTimepf", r, {282, top, 80, 22}, "##.0", GroupBox1, 6 + 5 * r);
        pMat[r] = field("pMat", r, {391, top, 80, 22}, "###.00", GroupBox1, 7 + 5 * r);
        pMin[r] = field("pMin", r, {499, top, 80, 22}, "##.0", GroupBox1, 8 + 5 * r);
    }
    // The bands lie along the bottom and right edges, 455 + 5 = 460 and 619 + 5 = 624, so they
    // must move if the window size changes.
    Rectangle1 = addBand(*this, "Rectangle1", {-1, 455, 625, 5}, kBand);
    Rectangle1->setTabIndex(1);
    Rectangle2 = addBand(*this, "Rectangle2", {619, 0, 5, 460}, kBand);
    Rectangle2->setTabIndex(2);

    GroupBox2 = add<ui::GroupBox>("GroupBox2", {18, 221, 589, 188});
    GroupBox2->setCaption("Pre-Press Proofs");
    GroupBox2->setTabIndex(3);
    const int prepressLabelTab[] = {0, 2, 7, 9};
    // The names take 1, 3, 8 and 10, all below the 12 at which the value rows start; that puts the
    // four descriptions before the rows in keyboard order.
    const int prepressNameTab[] = {1, 3, 8, 10};
    for (int r = 0; r < 4; ++r) {
        rowNumber[4 + r] = addCaption(*this, rowLabel[4 + r], std::to_string(r + 5), {29, kPrepressTop[r] + (r == 0 ? 1 : 0), 16, 20});
        inGroup(rowNumber[4 + r], GroupBox2, prepressLabelTab[r]);
        proofName[4 + r] = nameField(4 + r, kPrepressTop[r], GroupBox2, prepressNameTab[r]);
    }
    StaticText11 = heading("StaticText11", "Requires flat exposure", {282, 246, 76, 27}, GroupBox2, 4);
    StaticText12 = heading("StaticText12", "Time (excluding flat exposure)", {384, 246, 94, 27}, GroupBox2, 5);
    StaticText13 = heading("StaticText13", "Material\r(letter size)", {499, 246, 80, 27}, GroupBox2, 6);
    StaticText16 = heading("StaticText16", "Description", {90, 249, 125, 20}, GroupBox2, 11);
    for (int r = 0; r < 4; ++r) {
        pFlat[r] = add<ui::CheckBox>("pFlat", {310, kPrepressTop[r] + (r == 0 ? 1 : 0), 21, 20}, r);
        pFlat[r]->setTabStop(true);
        // Three controls a row: the first row has 12 to 14, the last 21 to 23.
        inGroup(pFlat[r], GroupBox2, 12 + 3 * r);
        ps1Tim[r] = field("ps1Tim", r, {391, kPrepressValueTop[r], 80, 22}, "##.0", GroupBox2, 13 + 3 * r);
        ps1Mat[r] = field("ps1Mat", r, {499, kPrepressValueTop[r], 80, 22}, "###.00", GroupBox2, 14 + 3 * r);
    }

    OK = add<ui::PushButton>("OK", {499, 421, 80, 20});
    OK->setCaption("OK");
    OK->setBold(true);
    OK->setTabStop(true);
    OK->setTabIndex(4);

    setFocus(proofName[0]);
    OK->Action = [this] { OK_Action(); };
}

} // namespace kb::setup
