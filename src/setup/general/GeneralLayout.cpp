// The general settings window's controls, in creation order, its radio
// groups and its keyboard order.

#include "setup/general/General.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Line.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextArea.h"
#include "setup/SetupFormHelpers.h"
#include "setup/SetupWindowStyle.h"

namespace kb::setup {

namespace {
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kNameWidth = 41;  // an entry's bytes in the names table
// Shown on both markup fields. The percentage is taken of the sell price, not of the cost: a cost
// of 75 at 25 sells for 100, because the profit of 25 is 25% of 100. At 100 no finite price would
// fit.
constexpr const char* kMarkupTag = "% of profit in sell price (gross profit/sell)";
} // namespace

// Builds the controls and fills in the member pointers, which are null until then, so it has to
// run before another method touches a control. It sets captions, formats, limits and starting
// states only; nothing is read from the stored settings here. Each rectangle is left, top, width
// and height in window coordinates.
void General::layout() {
    setupWindowAttributes(*this, "General", {80, 40, 691, 561});
    // A box starts off unless the caller passes true, as is done for extDesc, clrTypeBtn and
    // clrAABtn.
    auto check = [this](const char* name, const char* caption, ui::Rect r, bool on = false) {
        auto* c = add<ui::CheckBox>(name, r);
        c->setCaption(caption);
        c->setValue(on);
        return c;
    };
    // The button is added to the window itself; the label-layout pair is moved into GroupBox1
    // afterwards.
    auto radio = [this](const char* name, const char* caption, ui::Rect r) {
        auto* b = add<ui::RadioButton>(name, r);
        b->setCaption(caption);
        return b;
    };
    auto number = [this](const char* name, ui::Rect r, const char* format) {
        auto* f = add<SATextField>(name, r);
        f->setFormat(format);
        return f;
    };
    auto text = [this](const char* name, ui::Rect r, int limit) {
        auto* f = add<ui::TextField>(name, r);
        f->setLimitText(limit);
        return f;
    };
    // Fits vertical lines only: the frame is 2 wide and y2 - y1 tall, so a horizontal line would
    // get no height. The frame starts one pixel left of x1 to hold the 2-pixel stroke: Line1, at x
    // 225 from 0 to 116, gets {224, 0, 2, 116}.
    auto line = [this](const char* name, int x1, int y1, int x2, int y2) {
        auto* l = add<ui::Line>(name, {x1 - 1, y1, 2, y2 - y1});
        l->setPoints(x1, y1, x2, y2);
        l->setBorderColor(ui::Color::rgb(kWhite));
        l->setBorderWidth(2);
        return l;
    };
    // These captions break at the \r, which takes a multiline label and a taller rectangle: 37
    // pixels, against 20 or less for the one-line captions.
    auto twoLines = [this](const char* name, const char* text, ui::Rect r) {
        auto* l = addCaption(*this, name, text, r);
        l->setMultiline(true);
        return l;
    };

    // The box has to exist before its buttons can be given to it. The buttons are still placed in
    // window coordinates, not relative to the box: 505, 280 is 6 right of and 8 below its corner
    // at 499, 272. Changing the box's numbers means changing those of both buttons.
    GroupBox1 = add<ui::GroupBox>("GroupBox1", {499, 272, 146, 52});
    USlayoutBtn = radio("USlayoutBtn", "US label Layout", {505, 280, 134, 20});
    USlayoutBtn->setParent(GroupBox1);
    IntLayoutBtn = radio("IntLayoutBtn", "Intl label Layout", {505, 300, 134, 20});
    IntLayoutBtn->setParent(GroupBox1);
    Rectangle1 = addBand(*this, "Rectangle1", {0, 555, 690, 5}, kWhite);
    Rectangle2 = addBand(*this, "Rectangle2", {684, 0, 6, 559}, kWhite);
    // The bands 690 wide and 4 high divide the window into sections, at y 115, 236, 269, 326, 376,
    // 452 and 482. They are not created from top to bottom (Rectangle9, at 236, comes last), so
    // check a moved control against all seven.
    Rectangle3 = addBand(*this, "Rectangle3", {0, 115, 690, 4}, kWhite);
    Line1 = line("Line1", 225, 0, 225, 116);
    Line2 = line("Line2", 452, 0, 452, 115);
    StaticText1 = twoLines("StaticText1", "General labor and\rsupply markup (%)", {8, 4, 125, 37});
    StaticText2 = addCaption(*this, "StaticText2", "Digital markup", {8, 63, 100, 20});
    StaticText3 = addCaption(*this, "StaticText3", "Rip, run,toner %", {8, 87, 100, 14});
    StaticText3->setTextSize(10);
    StaticText4 = twoLines("StaticText4", "Press sliding scale\rdiscount (max %)", {239, 4, 116, 37});
    StaticText5 = twoLines("StaticText5", "# hours for max\rdiscount", {239, 61, 116, 37});
    StaticText6 = twoLines("StaticText6", "Turnaround\rtime (days)", {463, 5, 85, 37});
    StaticText7 = addCaption(*this, "StaticText7", "Word processor creator code", {8, 129, 179, 20});
    StaticText9 = addCaption(*this, "StaticText9", "Price qualifier (only, for etc.)", {8, 160, 179, 20});
    StaticText10 = addCaption(*this, "StaticText10", "WP import extension", {366, 130, 129, 20});
    StaticText11 = addCaption(*this, "StaticText11", "Template file extension", {8, 188, 166, 20});
    StaticText12 = twoLines("StaticText12", "Label page\rtop margin", {8, 281, 81, 37});
    StaticText13 = twoLines("StaticText13", "Space between\rlabels", {239, 281, 101, 37});
    StaticText14 = twoLines("StaticText14", "Job ticket\rsystem", {8, 336, 66, 37});
    StaticText15 = twoLines("StaticText15", "Terms and conditions\rfor text based email quote", {8, 393, 142, 37});
    StaticText16 = addCaption(*this, "StaticText16", "MonoSpace Font", {8, 526, 100, 20});
    Rectangle6 = addBand(*this, "Rectangle6", {0, 376, 690, 4}, kWhite);
    Rectangle7 = addBand(*this, "Rectangle7", {0, 452, 690, 4}, kWhite);
    overallMarkup = number("overallMarkup", {136, 10, 80, 22}, "-##.0");
    overallMarkup->setHelpTag(kMarkupTag);
    dMarkup = number("dMarkup", {136, 68, 80, 22}, "-##.0");
    dMarkup->setHelpTag(kMarkupTag);
    slidePercent = number("slidePercent", {361, 11, 80, 22}, "-##.0");
    slidePercent->setHelpTag(
        "discount on press run time increases up to this amount as run length increases. Never goes over this max "
        "discount.");
    slideHr = number("slideHr", {363, 69, 80, 22}, "-##.0");
    turnTime = number("turnTime", {565, 12, 80, 22}, "");
    wpcreate = add<LimitEditField>("wpcreate", {190, 128, 80, 22});
    // The record keeps 5 bytes of an extension and 21 of the others' texts
    // 41: typing stops there.
    wpextension = text("wpextension", {503, 128, 142, 22}, 21);
    qualifier = text("qualifier", {190, 157, 80, 22}, kNameWidth);
    freeDel = check("freeDel", "Assume free delivery on quotes", {7, 214, 254, 20});
    tempExtension = text("tempExtension", {190, 186, 80, 22}, kNameWidth);
    useBtemp = check("useBtemp", "Macs use rtf1", {366, 160, 261, 20});
    useBtemp->setHelpTag("effects line end and price list format");
    usePrtf1 = check("usePrtf1", "PCs use rtf1", {366, 192, 181, 20});
    usePrtf1->setHelpTag("effects price list");
    labeltop = number("labeltop", {94, 287, 80, 22}, "##");
    labelvspace = number("labelvspace", {346, 287, 80, 22}, "###");
    // This pair keeps the window as its parent while the label-layout pair has GroupBox1, which
    // keeps the two choices apart. Here one button starts on; the label-layout buttons are given
    // no starting value in this method.
    jobSAVeBtn = radio("jobSAVeBtn", "Job SAVe (preferred)", {78, 334, 153, 20});
    jobSAVeBtn->setValue(true);
    standaloneBtn = radio("standaloneBtn", "Standalone", {78, 355, 153, 20});
    showjobcostBtn = check("showjobcostBtn", "Show job cost on screen", {244, 334, 191, 20});
    showsellpriceBtn = check("showsellpriceBtn", "Show sell price on job ticket", {244, 355, 207, 20});
    BlankfieldsBtn = check("BlankfieldsBtn", "Blank fields on New Estimate", {453, 335, 209, 38});
    // No length limit is set, unlike the text fields above: the terms go to a file of their own
    // and not into a fixed slot of a record.
    foottext = add<ui::TextArea>("foottext", {171, 384, 438, 64});
    extDesc = check("extDesc", "Extended job descriptions on invoices", {8, 459, 276, 20}, true);
    OK = add<ui::PushButton>("OK", {565, 527, 80, 20});
    OK->setCaption("OK");
    OK->setBold(true);
    Rectangle4 = addBand(*this, "Rectangle4", {0, 269, 690, 4}, kWhite);
    Rectangle5 = addBand(*this, "Rectangle5", {0, 326, 690, 4}, kWhite);
    Rectangle8 = addBand(*this, "Rectangle8", {0, 482, 690, 4}, kWhite);
    clrTypeBtn = check("clrTypeBtn", "Zero design on load history", {462, 40, 210, 21}, true);
    clrAABtn = check("clrAABtn", "Clear prepress misc ", {463, 68, 204, 20}, true);
    // The three font popups are created without rows. They have to be filled before a stored font
    // can be selected in them.
    MonoFontPop = add<ui::PopupMenu>("MonoFontPop", {119, 524, 173, 20});
    StaticText17 = addCaption(*this, "StaticText17", "Proportional Font", {8, 494, 109, 20});
    PropFontPop = add<ui::PopupMenu>("PropFontPop", {119, 493, 173, 20});
    StaticText18 = addCaption(*this, "StaticText18", "Bold Prop.", {409, 493, 71, 20});
    StaticText18->setAlignment(ui::Alignment::Right);
    BoldPropPop = add<ui::PopupMenu>("BoldPropPop", {489, 492, 173, 20});
    BoldOK = check("BoldOK", "Bold OK", {314, 493, 77, 20});
    BoldOKMono = check("BoldOKMono", "Bold OK", {314, 524, 77, 20});
    Rectangle9 = addBand(*this, "Rectangle9", {0, 236, 690, 4}, kWhite);
    discMiscJobBtn = check("discMiscJobBtn", "Customer Discount applies to brokered/misc job", {8, 246, 339, 18});
    rushOnMiscChargeBtn = check("rushOnMiscChargeBtn", "Rush applies to misc. charges", {366, 245, 277, 20});
    // Serves as the second line of clrAABtn's caption. That box ends at y 88 (68 + 20), where this
    // label begins, and the label stands 20 pixels further right to clear the box's mark. Move the
    // two together.
    Label1 = addCaption(*this, "Label1", "on load history", {483, 88, 100, 20});
    Label1->setTransparent(true);

    // Keyboard order: the two label-layout buttons (in their group box)
    // first, then the rest of the window.
    setKeyboardOrder(*this, {overallMarkup, dMarkup, slidePercent, slideHr, turnTime, wpcreate, wpextension, qualifier,
                             freeDel, tempExtension, useBtemp, usePrtf1, labeltop, labelvspace, jobSAVeBtn,
                             standaloneBtn, showjobcostBtn, showsellpriceBtn, BlankfieldsBtn, foottext, extDesc, OK,
                             clrTypeBtn, clrAABtn, MonoFontPop, PropFontPop, BoldPropPop, BoldOK, BoldOKMono,
                             discMiscJobBtn, rushOnMiscChargeBtn});
    // The group box and its buttons are missing from the list above and are numbered by hand. The
    // -1 puts the box ahead of the listed controls, and 0 and 1 rank the two buttons inside it. A
    // control added to the box needs the same treatment.
    GroupBox1->setTabIndex(-1);
    USlayoutBtn->setTabStop(true);
    USlayoutBtn->setTabIndex(0);
    IntLayoutBtn->setTabStop(true);
    IntLayoutBtn->setTabIndex(1);
    setFocus(USlayoutBtn);

    // The handlers capture the window and forward to its methods, so they must not be called once
    // the window is gone.
    wpcreate->Open = [this] { wpcreate_Open(); };
    OK->Action = [this] { OK_Action(); };
    BoldOK->Action = [this] { BoldOK_Action(); };
    BoldOKMono->Action = [this] { BoldOKMono_Action(); };
}

} // namespace kb::setup
