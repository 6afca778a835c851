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
#include "setup/digital/digitalCommon.h"

namespace kb::setup {

void costPerClick::layout() {
    setupWindowAttributes(*this, "Cost Per Click", {150, 60, 629, 540});
    using A = ui::Alignment;
    auto place = [](ui::Control* c, int tab, ui::Control* group = nullptr) {
        c->setTabIndex(tab);
        if (group) c->setParent(group);
        return c;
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

    GroupBox1 = add<ui::GroupBox>("GroupBox1", {34, 316, 374, 94});
    GroupBox1->setCaption("Discount");
    GroupBox1->setBold(true);
    place(GroupBox1, 37);
    StaticText19 = label("StaticText19", "Clicks for\nmax discount", {212, 356, 102, 37}, 0, 12, A::Right, GroupBox1);
    StaticText19->setMultiline(true);
    slide = field("slide", "##.0", {146, 359, 50, 22}, 1, GroupBox1);
    clickSlide = field("clickSlide", "######", {324, 359, 60, 22}, 2, GroupBox1);
    Rectangle1 = add<ui::Rectangle>("Rectangle1", {-1, 535, 629, 5});
    Rectangle2 = add<ui::Rectangle>("Rectangle2", {624, 0, 5, 537});
    place(Rectangle1, 1);
    place(Rectangle2, 2);
    for (ui::Rectangle* bar : {Rectangle1, Rectangle2}) bar->setBorderWidth(0);
    setDigitalWindowColours(*this, Rectangle1, Rectangle2, 0x2367BC);
    StaticText1 = label("StaticText1", "Name", {119, 14, 100, 20}, 3);
    StaticText2 = label("StaticText2", "Cost per click color", {32, 46, 187, 20}, 4);
    StaticText3 = label("StaticText3", "Cost per click B/W", {32, 78, 187, 20}, 5);
    StaticText4 = label("StaticText4", "Cost per click blank", {32, 110, 187, 20}, 6);
    StaticText5 = label("StaticText5", "Color copies/min. letter size", {32, 142, 187, 20}, 7);
    StaticText6 = label("StaticText6", "Color copies/min. tabloid size", {17, 174, 202, 20}, 8);
    StaticText7 = label("StaticText7", "B/W copies/min. letter size", {17, 206, 202, 20}, 9);
    StaticText8 = label("StaticText8", "B/W copies/min. tabloid size", {17, 238, 202, 20}, 10);
    StaticText9 = label("StaticText9", "Basic setup charge", {17, 270, 202, 20}, 11);
    StaticText10 = label("StaticText10", "Rip/job", {353, 72, 151, 20}, 12);
    StaticText11 = label("StaticText11", "Rip/page from file", {353, 121, 151, 20}, 13);
    StaticText12 = label("StaticText12", "Rip/page from hardcopy", {338, 171, 166, 20}, 14);
    StaticText13 = label("StaticText13", "B/W toner", {338, 220, 166, 20}, 15);
    StaticText14 = label("StaticText14", "Color toner", {341, 270, 163, 20}, 16);
    StaticText15 = label("StaticText15", "regardless of # of page", {374, 92, 130, 17}, 17, 11);
    StaticText16 = label("StaticText16", "per click 10% coverage", {366, 239, 138, 15}, 18, 11);
    StaticText17 = label("StaticText17", "per click 10% coverage", {374, 289, 130, 15}, 19, 11);
    StaticText18 = label("StaticText18", "Sliding scale\nproductivity\ndiscount %", {41, 345, 93, 50}, 20);
    StaticText18->setMultiline(true);
    printer = label("printer", "", {231, 14, 171, 20}, 21, 12, A::Left);
    cpcOnlyClr = field("cpcOnlyClr", "0.000", {231, 45, 80, 22}, 22);
    cpcOnlyBW = field("cpcOnlyBW", "0.000", {231, 77, 80, 22}, 23);
    cpcOnlyBlank = field("cpcOnlyBlank", "0.000", {231, 109, 80, 22}, 24);
    cpmClrLetter = field("cpmClrLetter", "#####", {231, 141, 80, 22}, 25);
    cpmClrTab = field("cpmClrTab", "#####", {231, 173, 80, 22}, 26);
    cpmBwLetter = field("cpmBwLetter", "#####", {231, 205, 80, 22}, 27);
    cpmBwTab = field("cpmBwTab", "#####", {231, 237, 80, 22}, 28);
    basicSetup = field("basicSetup", "#0.00", {231, 269, 80, 22}, 29);
    tabloid2ClicksBtn = add<ui::CheckBox>("tabloid2ClicksBtn", {414, 39, 179, 20});
    tabloid2ClicksBtn->setCaption("Tabloid charges 2 clicks");
    tabloid2ClicksBtn->setTextSize(12);
    tabloid2ClicksBtn->setTabStop(true);
    place(tabloid2ClicksBtn, 30);
    ripPerFile = field("ripPerFile", "##.00", {516, 71, 80, 22}, 31);
    ripPerPageFile = field("ripPerPageFile", "##.00", {516, 119, 80, 22}, 32);
    ripPerPageHard = field("ripPerPageHard", "##.00", {516, 170, 80, 22}, 33);
    bwToner = field("bwToner", "##.0000", {516, 219, 80, 22}, 34);
    clrToner = field("clrToner", "##.0000", {516, 269, 80, 22}, 35);
    showTable = button("showTable", "Show Table", {496, 316, 97, 20}, 36);
    OK = button("OK", "OK", {513, 461, 80, 20}, 44);
    GroupBox2 = add<ui::GroupBox>("GroupBox2", {34, 434, 374, 60});
    GroupBox2->setCaption("Low Quantity Bump");
    GroupBox2->setBold(true);
    place(GroupBox2, 38);
    LQfixedPercent = field("LQfixedPercent", "###", {145, 461, 50, 22}, 0, GroupBox2);
    lowQtyFld = field("lowQtyFld", "######", {327, 462, 60, 22}, 1, GroupBox2);
    StaticText20 = label("StaticText20", "Max Increase", {47, 464, 87, 20}, 2, 12, A::Right, GroupBox2);
    StaticText21 = label("StaticText21", "Click Hinge", {237, 463, 87, 20}, 3, 12, A::Right, GroupBox2);
    StaticText22 = label("StaticText22", "%", {207, 461, 18, 22}, 4, 12, A::Left, GroupBox2);
    oldCPCBtn = add<ui::CheckBox>("oldCPCBtn", {34, 503, 191, 20});
    oldCPCBtn->setCaption("Use old CPC price mode");
    oldCPCBtn->setTextSize(11);
    oldCPCBtn->setHelpTag(
        "Leave unchecked for new more flexible pricing or check box for consisteny with older versions of Kestrelbid.");
    oldCPCBtn->setTabStop(true);
    place(oldCPCBtn, 39);
    StaticText23 = label("StaticText23", "Min. Markup", {407, 390, 80, 31}, 40, 11, A::Center);
    StaticText23->setMultiline(true);
    StaticText23->setTransparent(true);
    resultMkup = add<ui::TextField>("resultMkup", {419, 359, 60, 22});
    resultMkup->setFormat("-##0.0");
    resultMkup->setReadOnly(true);
    resultMkup->setTextSize(12);
    resultMkup->setBackColor(ui::Color::rgb(0xD7D0D0));
    resultMkup->setHasBackColor(true);
    resultMkup->setTabStop(true);
    place(resultMkup, 41);

    bindHandlers();
}

} // namespace kb::setup
