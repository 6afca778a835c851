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
#include "setup/digital/digitalCommon.h"

namespace kb::setup {

void BHR::layout() {
    setupWindowAttributes(*this, "Budgeted Hourly Rate", {170, 70, 647, 464});
    using A = ui::Alignment;
    auto place = [](ui::Control* c, int tab, ui::Control* group = nullptr) {
        c->setTabIndex(tab);
        if (group) c->setParent(group);
    };
    auto label = [&](const char* name, const char* text, ui::Rect r, int tab, double size = 12, A a = A::Right,
                     ui::Control* group = nullptr) {
        auto* l = add<ui::Label>(name, r);
        l->setText(text);
        l->setTextSize(size);
        l->setAlignment(a);
        place(l, tab, group);
        return l;
    };
    auto field = [&](const char* name, const char* format, ui::Rect r, int tab, ui::Control* group = nullptr) {
        auto* f = add<SATextField>(name, r);
        f->setFormat(format);
        f->setTextSize(12);
        f->setTabStop(true);
        place(f, tab, group);
        return f;
    };
    auto button = [&](const char* name, const char* caption, ui::Rect r, int tab) {
        auto* b = add<ui::PushButton>(name, r);
        b->setCaption(caption);
        b->setBold(true);
        b->setTextSize(12);
        b->setTabStop(true);
        place(b, tab);
        return b;
    };

    GroupBox1 = add<ui::GroupBox>("GroupBox1", {54, 336, 374, 94});
    GroupBox1->setCaption("Discount");
    GroupBox1->setBold(true);
    place(GroupBox1, 0);
    StaticText16 = label("StaticText16", "Hours for\nmax discount", {224, 372, 102, 37}, 0, 12, A::Right, GroupBox1);
    StaticText16->setMultiline(true);
    prodDisc = field("prodDisc", "##.0", {166, 379, 50, 22}, 1, GroupBox1);
    slideHr = field("slideHr", "##0.0", {344, 379, 60, 22}, 2, GroupBox1);
    Rectangle1 = add<ui::Rectangle>("Rectangle1", {-1, 459, 647, 5});
    Rectangle2 = add<ui::Rectangle>("Rectangle2", {642, 0, 5, 464});
    place(Rectangle1, 1);
    place(Rectangle2, 2);
    for (ui::Rectangle* bar : {Rectangle1, Rectangle2}) bar->setBorderWidth(0);
    setDigitalWindowColours(*this, Rectangle1, Rectangle2, 0x7A4125);
    statictext = label("statictext", "Hourly rate $/hr.", {35, 47, 187, 20}, 3);
    StaticText2 = label("StaticText2", "Color copies/min. letter size", {35, 79, 187, 20}, 4);
    StaticText3 = label("StaticText3", "Color copies/min. tabloid size", {20, 111, 202, 20}, 5);
    StaticText4 = label("StaticText4", "B/W copies/min. letter size", {20, 143, 202, 20}, 6);
    StaticText5 = label("StaticText5", "B/W copies/min. tabloid size", {20, 175, 202, 20}, 7);
    StaticText6 = label("StaticText6", "Basic setup charge", {20, 207, 202, 20}, 8);
    StaticText7 = label("StaticText7", "Rip/job", {373, 220, 151, 20}, 9);
    StaticText8 = label("StaticText8", "Rip/page from file", {373, 264, 151, 20}, 10);
    StaticText9 = label("StaticText9", "Rip/page from hardcopy", {358, 308, 166, 20}, 11);
    StaticText10 = label("StaticText10", "B/W toner", {358, 88, 166, 20}, 12);
    StaticText11 = label("StaticText11", "Color toner", {361, 132, 163, 20}, 13);
    StaticText12 = label("StaticText12", "regardless of # of pages", {409, 240, 115, 11}, 14, 9);
    StaticText13 = label("StaticText13", "per click 10% coverage", {409, 107, 115, 11}, 15, 9);
    StaticText14 = label("StaticText14", "per click 10% coverage", {409, 151, 115, 11}, 16, 9);
    StaticText15 = label("StaticText15", "Sliding scale\nproductivity\ndiscount %", {52, 365, 102, 50}, 17);
    StaticText15->setMultiline(true);
    BHRhourly = field("BHRhourly", "###.00", {234, 46, 80, 22}, 18);
    cpmClrLetter = field("cpmClrLetter", "#####", {234, 78, 80, 22}, 19);
    cpmClrTab = field("cpmClrTab", "#####", {234, 110, 80, 22}, 20);
    cpmBwLetter = field("cpmBwLetter", "#####", {234, 142, 80, 22}, 21);
    cpmBwTab = field("cpmBwTab", "#####", {234, 174, 80, 22}, 22);
    basicSetup = field("basicSetup", "#0.00", {234, 206, 80, 22}, 23);
    foldFactor = field("foldFactor", "#0.00", {536, 44, 80, 22}, 24);
    BWtoner = field("BWtoner", "##.0000", {536, 87, 80, 22}, 25);
    clrToner = field("clrToner", "##.0000", {536, 131, 80, 22}, 26);
    BHRcpc = field("BHRcpc", "##.000", {536, 175, 80, 22}, 27);
    ripPerJob = field("ripPerJob", "##.00", {536, 219, 80, 22}, 28);
    ripPerPageFile = field("ripPerPageFile", "##.00", {536, 263, 80, 22}, 29);
    ripPerPageHard = field("ripPerPageHard", "##.00", {536, 307, 80, 22}, 30);
    tab2clicks = add<ui::CheckBox>("tab2clicks", {54, 277, 179, 20});
    tab2clicks->setCaption("Tabloid charges 2 clicks");
    tab2clicks->setTextSize(12);
    tab2clicks->setTabStop(true);
    place(tab2clicks, 31);
    StaticText17 = label("StaticText17", "Name", {122, 14, 100, 20}, 32);
    printerName = label("printerName", "", {234, 14, 171, 20}, 33, 12, A::Left);
    StaticText1 = label("StaticText1", "Fold speed factor", {350, 45, 174, 20}, 34);
    StaticText19 = label("StaticText19", "Cost per click", {373, 175, 151, 20}, 35);
    StaticText20 = label("StaticText20", "in addition to other BHR charges", {373, 195, 151, 11}, 36, 9);
    showTable = button("showTable", "Show Table", {519, 359, 97, 20}, 37);
    OK = button("OK", "OK", {536, 410, 80, 20}, 38);

    bindHandlers();
}

} // namespace kb::setup
