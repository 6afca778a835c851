// The budgeted-hourly-rate window's controls: names, kinds, captions,
// formats, places and tab indexes, in creation order (the group box's
// members count their tab indexes within the box).

#include "setup/digital/BHR.h"

#include "controls/SATextField.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "setup/SetupWindowStyle.h"
#include "setup/digital/RateWindowForm.h"

namespace kb::setup {

// Numbers the tab indexes by hand while it makes the controls: the group takes 0, the edge bars 1
// and 2, the rest 3 to 38. A control put in between means renumbering those after it, including
// the blocks of five made by one call.
void BHR::layout() {
    setupWindowAttributes(*this, "Budgeted Hourly Rate", {170, 70, 647, 464});
    using A = ui::Alignment;
    RateWindowForm form(*this);

    // The box and its three members carry window coordinates here, while the members' tab indexes
    // 0, 1 and 2 start afresh inside the box.
    const auto discount = form.discountBox({54, 336, 374, 94}, 0, "StaticText16", "Hours for\nmax discount",
                                           {224, 372, 102, 37}, "prodDisc", "##.0", {166, 379, 50, 22}, "slideHr",
                                           "##0.0", {344, 379, 60, 22});
    GroupBox1 = discount.box;
    StaticText16 = discount.caption;
    prodDisc = discount.first;
    slideHr = discount.second;
    // The bars lie along the window's edges: 459 + 5 = 464 is its height and 642 + 5 = 647 its
    // width, so a new window size means new bounds here.
    form.edgeBars(Rectangle1, {-1, 459, 647, 5}, Rectangle2, {642, 0, 5, 464}, 0x7A4125);
    statictext = form.label("statictext", "Hourly rate $/hr.", {35, 47, 187, 20}, 3);
    // Makes StaticText2 to StaticText6 with tab indexes 4 to 8. The texts are those for letter and
    // tabloid; showBHR replaces the first four to suit the unit mode.
    form.speedCaptions({&StaticText2, &StaticText3, &StaticText4, &StaticText5, &StaticText6}, 2, 20, 79, 4);
    StaticText7 = form.label("StaticText7", "Rip/job", {373, 220, 151, 20}, 9);
    StaticText8 = form.label("StaticText8", "Rip/page from file", {373, 264, 151, 20}, 10);
    StaticText9 = form.label("StaticText9", "Rip/page from hardcopy", {358, 308, 166, 20}, 11);
    StaticText10 = form.label("StaticText10", "B/W toner", {358, 88, 166, 20}, 12);
    StaticText11 = form.label("StaticText11", "Color toner", {361, 132, 163, 20}, 13);
    StaticText12 = form.label("StaticText12", "regardless of # of pages", {409, 240, 115, 11}, 14, 9);
    StaticText13 = form.label("StaticText13", "per click 10% coverage", {409, 107, 115, 11}, 15, 9);
    StaticText14 = form.label("StaticText14", "per click 10% coverage", {409, 151, 115, 11}, 16, 9);
    StaticText15 = form.label("StaticText15", "Sliding scale\nproductivity\ndiscount %", {52, 365, 102, 50}, 17);
    StaticText15->setMultiline(true);
    BHRhourly = form.field("BHRhourly", "###.00", {234, 46, 80, 22}, 18);
    // Takes tab indexes 19 to 23, so the next field starts at 24. The fields line up with the
    // captions because both blocks step by 32.
    form.speedFields({&cpmClrLetter, &cpmClrTab, &cpmBwLetter, &cpmBwTab, &basicSetup}, 234, 78, 19);
    foldFactor = form.field("foldFactor", "#0.00", {536, 44, 80, 22}, 24);
    BWtoner = form.field("BWtoner", "##.0000", {536, 87, 80, 22}, 25);
    clrToner = form.field("clrToner", "##.0000", {536, 131, 80, 22}, 26);
    BHRcpc = form.field("BHRcpc", "##.000", {536, 175, 80, 22}, 27);
    ripPerJob = form.field("ripPerJob", "##.00", {536, 219, 80, 22}, 28);
    ripPerPageFile = form.field("ripPerPageFile", "##.00", {536, 263, 80, 22}, 29);
    ripPerPageHard = form.field("ripPerPageHard", "##.00", {536, 307, 80, 22}, 30);
    // Here the text size comes before the tab index, unlike in label: 12 is the size, 31 the
    // place.
    tab2clicks = form.check("tab2clicks", "Tabloid charges 2 clicks", {54, 277, 179, 20}, 12, 31);
    StaticText17 = form.label("StaticText17", "Name", {122, 14, 100, 20}, 32);
    // Empty until showBHR puts the printer's name in; the size is spelled out just to reach the
    // alignment after it.
    printerName = form.label("printerName", "", {234, 14, 171, 20}, 33, 12, A::Left);
    StaticText1 = form.label("StaticText1", "Fold speed factor", {350, 45, 174, 20}, 34);
    StaticText19 = form.label("StaticText19", "Cost per click", {373, 175, 151, 20}, 35);
    StaticText20 = form.label("StaticText20", "in addition to other BHR charges", {373, 195, 151, 11}, 36, 9);
    showTable = form.button("showTable", "Show Table", {519, 359, 97, 20}, 37);
    OK = form.button("OK", "OK", {536, 410, 80, 20}, 38);

    bindHandlers();
}

} // namespace kb::setup
