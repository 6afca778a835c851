// The cost-per-click window's controls: names, kinds, captions, formats,
// places and tab indexes, in creation order (a control in a group box counts
// its tab index within the box).

#include "setup/digital/costPerClick.h"

#include "controls/SATextField.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "setup/SetupWindowStyle.h"
#include "setup/digital/RateWindowForm.h"

namespace kb::setup {

// Builds the controls through form and keeps each returned pointer in its member. The number after
// a label's, field's or button's rectangle is its tab index; it is given by hand, so it can differ
// from the creation order.
void costPerClick::layout() {
    setupWindowAttributes(*this, "Cost Per Click", {150, 60, 629, 540});
    using A = ui::Alignment;
    RateWindowForm form(*this);

    // One call makes the box and the three controls inside it, and returns all four pointers. The
    // inner rectangles are in window coordinates, not relative to the box: the caption's top of
    // 356 falls within the box's 316 to 410. The box has tab index 37, so it follows showTable
    // although it is created first.
    const auto discount = form.discountBox({34, 316, 374, 94}, 37, "StaticText19", "Clicks for\nmax discount",
                                           {212, 356, 102, 37}, "slide", "##.0", {146, 359, 50, 22}, "clickSlide",
                                           "######", {324, 359, 60, 22});
    GroupBox1 = discount.box;
    StaticText19 = discount.caption;
    slide = discount.first;
    clickSlide = discount.second;
    // The bars lie flush with the window's edges: 535 + 5 is its height of 540 and 624 + 5 its
    // width of 629. A change of window size has to move both.
    form.edgeBars(Rectangle1, {-1, 535, 629, 5}, Rectangle2, {624, 0, 5, 537}, 0x2367BC);
    StaticText1 = form.label("StaticText1", "Name", {119, 14, 100, 20}, 3);
    StaticText2 = form.label("StaticText2", "Cost per click color", {32, 46, 187, 20}, 4);
    StaticText3 = form.label("StaticText3", "Cost per click B/W", {32, 78, 187, 20}, 5);
    StaticText4 = form.label("StaticText4", "Cost per click blank", {32, 110, 187, 20}, 6);
    // Takes the addresses of the members so that it can set all five itself. They use tab indexes
    // 7 to 11, which is why the next label starts at 12.
    form.speedCaptions({&StaticText5, &StaticText6, &StaticText7, &StaticText8, &StaticText9}, 5, 17, 142, 7);
    StaticText10 = form.label("StaticText10", "Rip/job", {353, 72, 151, 20}, 12);
    StaticText11 = form.label("StaticText11", "Rip/page from file", {353, 121, 151, 20}, 13);
    StaticText12 = form.label("StaticText12", "Rip/page from hardcopy", {338, 171, 166, 20}, 14);
    StaticText13 = form.label("StaticText13", "B/W toner", {338, 220, 166, 20}, 15);
    StaticText14 = form.label("StaticText14", "Color toner", {341, 270, 163, 20}, 16);
    StaticText15 = form.label("StaticText15", "regardless of # of page", {374, 92, 130, 17}, 17, 11);
    StaticText16 = form.label("StaticText16", "per click 10% coverage", {366, 239, 138, 15}, 18, 11);
    StaticText17 = form.label("StaticText17", "per click 10% coverage", {374, 289, 130, 15}, 19, 11);
    StaticText18 = form.label("StaticText18", "Sliding scale\nproductivity\ndiscount %", {41, 345, 93, 50}, 20);
    StaticText18->setMultiline(true);
    printer = form.label("printer", "", {231, 14, 171, 20}, 21, 12, A::Left);
    cpcOnlyClr = form.field("cpcOnlyClr", "0.000", {231, 45, 80, 22}, 22);
    cpcOnlyBW = form.field("cpcOnlyBW", "0.000", {231, 77, 80, 22}, 23);
    cpcOnlyBlank = form.field("cpcOnlyBlank", "0.000", {231, 109, 80, 22}, 24);
    form.speedFields({&cpmClrLetter, &cpmClrTab, &cpmBwLetter, &cpmBwTab, &basicSetup}, 231, 141, 25);
    // A check box takes its text size before its tab index, the reverse of a label: here size 12,
    // index 30. The five speed fields above hold 25 to 29.
    tabloid2ClicksBtn = form.check("tabloid2ClicksBtn", "Tabloid charges 2 clicks", {414, 39, 179, 20}, 12, 30);
    ripPerFile = form.field("ripPerFile", "##.00", {516, 71, 80, 22}, 31);
    ripPerPageFile = form.field("ripPerPageFile", "##.00", {516, 119, 80, 22}, 32);
    ripPerPageHard = form.field("ripPerPageHard", "##.00", {516, 170, 80, 22}, 33);
    bwToner = form.field("bwToner", "##.0000", {516, 219, 80, 22}, 34);
    clrToner = form.field("clrToner", "##.0000", {516, 269, 80, 22}, 35);
    showTable = form.button("showTable", "Show Table", {496, 316, 97, 20}, 36);
    // Index 44 puts OK behind resultMkup (41), last in the tab order, although it is created
    // before the low quantity box.
    OK = form.button("OK", "OK", {513, 461, 80, 20}, 44);
    GroupBox2 = form.box("GroupBox2", "Low Quantity Bump", {34, 434, 374, 60}, 38);
    // Passing GroupBox2 puts the control in that box, where tab indexes start again at 0. The
    // position stays in window coordinates: 145, 461 lies inside the box, which starts at 34, 434.
    LQfixedPercent = form.field("LQfixedPercent", "###", {145, 461, 50, 22}, 0, GroupBox2);
    lowQtyFld = form.field("lowQtyFld", "######", {327, 462, 60, 22}, 1, GroupBox2);
    StaticText20 = form.label("StaticText20", "Max Increase", {47, 464, 87, 20}, 2, 12, A::Right, GroupBox2);
    StaticText21 = form.label("StaticText21", "Click Hinge", {237, 463, 87, 20}, 3, 12, A::Right, GroupBox2);
    StaticText22 = form.label("StaticText22", "%", {207, 461, 18, 22}, 4, 12, A::Left, GroupBox2);
    oldCPCBtn = form.check("oldCPCBtn", "Use old CPC price mode", {34, 503, 191, 20}, 11, 39);
    oldCPCBtn->setHelpTag(
        "Leave unchecked for new more flexible pricing or check box for consisteny with older versions of Kestrelbid.");
    StaticText23 = form.label("StaticText23", "Min. Markup", {407, 390, 80, 31}, 40, 11, A::Center);
    StaticText23->setMultiline(true);
    // The label starts at 407 while GroupBox1 reaches 34 + 374 = 408, so the two overlap by a
    // sliver. An opaque label could paint over the box's edge there.
    StaticText23->setTransparent(true);
    // Shows a result and takes no typing, yet stays a tab stop. It is added directly instead of
    // through form, so its format, text size and tab index have to be set one by one.
    resultMkup = add<ui::TextField>("resultMkup", {419, 359, 60, 22});
    resultMkup->setFormat("-##0.0");
    resultMkup->setReadOnly(true);
    resultMkup->setTextSize(12);
    resultMkup->setBackColor(ui::Color::rgb(0xD7D0D0));
    resultMkup->setHasBackColor(true);
    resultMkup->setTabStop(true);
    resultMkup->setTabIndex(41);

    // Comes last, when all the control members have been set.
    bindHandlers();
}

} // namespace kb::setup
