// The summary window's controls: names, kinds, bounds, captions, fonts,
// colours and keyboard order, created in the order the window has always
// made them (which is also their stacking order).

#include "quoting/summary/calcSummary.h"

#include <filesystem>

#include "controls/MenuBar1.h"
#include "controls/SharedControls.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/drawing/Picture.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/RoundRectangle.h"
#include "platform/ui/Services.h"
#include "platform/ui/controls/TextArea.h"

namespace kb {

namespace {

constexpr const char* kSmall = "SmallSystem";
constexpr const char* kSystem = "System";
constexpr ui::Color kBoxFill = ui::Color::rgb(0xD7D0D0);
constexpr ui::Color kBoxBorder = ui::Color::rgb(0xB6B1B3);
constexpr ui::Color kEdge = ui::Color::rgb(0xFFFC59);
// Background of the two price-adjustment entry fields; the instructions area sets its own,
// slightly different shade.
constexpr ui::Color kFieldBack = ui::Color::rgb(0xEFEFEF);

// Keyboard places: the pop-up, the price-adjustment box (description, then
// amount), the list, the instructions. Nothing else takes the focus.
enum Tab { tQtyPop, tAdjustBox, tList, tInstructions, tRest };

// Adds a text label to the window and, when box is given, makes it a child of that box. The rect
// is in window coordinates either way: miscDesc at left 444 lies 2 inside GroupBox1, which starts
// at 442. Labels come out multiline, so a caption that must stay on one line has to switch that
// off afterwards, as StaticText1 and StaticText14 do.
ui::Label* makeLabel(ui::Window& w, const std::string& name, ui::Rect r, const char* font, double size,
                     ui::Alignment align, ui::Control* box = nullptr, const std::string& text = "") {
    auto* l = w.add<ui::Label>(name, r);
    l->setText(text);
    l->setTextFont(font);
    l->setTextSize(size);
    l->setAlignment(align);
    l->setMultiline(true);
    l->setTabIndex(tRest);
    if (box) l->setParent(box);
    return l;
}

// Makes a rounded group panel. It must exist before its contents, because they take the returned
// pointer as their parent.
ui::RoundRectangle* makeBox(ui::Window& w, const std::string& name, ui::Rect r) {
    auto* b = w.add<ui::RoundRectangle>(name, r);
    b->setFillColor(kBoxFill);
    b->setBorderColor(kBoxBorder);
    b->setBorderWidth(2);
    b->setOval(16, 16);
    b->setTabIndex(tRest);
    return b;
}

// Makes one of the coloured strips along the window's border; with a border width of 0 the fill
// alone is seen.
ui::Rectangle* makeEdge(ui::Window& w, const std::string& name, ui::Rect r) {
    auto* b = w.add<ui::Rectangle>(name, r);
    b->setFillColor(kEdge);
    b->setBorderWidth(0);
    b->setTabIndex(tRest);
    return b;
}

// Makes a separator line. The callers pass a height of 1, equal to the border width, so it reads
// as a thin black line.
ui::Rectangle* makeRule(ui::Window& w, const std::string& name, ui::Rect r) {
    auto* b = w.add<ui::Rectangle>(name, r);
    b->setFillColor(ui::Color::rgb(0xFFFFFF));
    b->setBorderColor(ui::Color::rgb(0x000000));
    b->setBorderWidth(1);
    b->setTabIndex(tRest);
    return b;
}

// Makes one of the large command buttons. The size is fixed at 120 by 22 here, so callers choose
// only the left and top, and rows 30 apart leave a gap of 8.
cursorBevBtn* makeAction(ui::Window& w, const std::string& name, int left, int top, const std::string& caption) {
    auto* b = w.add<cursorBevBtn>(name, {left, top, 120, 22});
    b->setCaption(caption);
    b->setTextFont(kSystem);
    b->setTextSize(13);
    b->setBold(true);
    b->setCaptionAlignment(ui::Alignment::Center);
    b->setTabIndex(tRest);
    return b;
}

// Makes a small button inside a group. Unlike makeLabel it sets the parent without testing for
// null, so box must be a real control; each caller passes its group box.
ui::BevelButton* makeSmall(ui::Window& w, const std::string& name, ui::Rect r, double size, const std::string& caption,
                           ui::Control* box) {
    auto* b = w.add<ui::BevelButton>(name, r);
    b->setCaption(caption);
    b->setTextFont(kSystem);
    b->setTextSize(size);
    b->setCaptionAlignment(ui::Alignment::Center);
    b->setTabIndex(tRest);
    b->setParent(box);
    return b;
}

ui::Picture backdropPicture() {
    const std::string folder = ui::ResourcesFolder();
    // Joining a file name to an empty folder would give a relative path, looked up in the current
    // directory, so an empty picture is returned instead.
    if (folder.empty()) return {};
    return ui::LoadPicture((std::filesystem::path(folder) / "CalcSumBot14b.tif").string());
}

} // namespace

void calcSummary::layout() {
    setTitle("Calculation Summary");
    // Controls are placed by absolute coordinates within this 793 by 686 area, which is why the
    // window cannot be resized. A new size here means moving the edge strips too.
    setBounds({0, 0, 793, 686});
    setResizable(false);
    setCloseBox(true);
    setMinimizeBox(true);
    // Without the picture the window is complete on its plain background.
    setBackdrop(backdropPicture());
    MenuBar1Instance();
    CreateControls();
    bindHandlers();
}

// The second half uses no control made by the first, but swapping the calls would change the
// stacking order.
void calcSummary::CreateControls() {
    _CreateControls0();
    _CreateControls1();
}

void calcSummary::_CreateControls0() {
    using A = ui::Alignment;
    jobcost = makeLabel(*this, "jobcost", {446, 374, 326, 31}, kSmall, 12, A::Center);
    secondarySell = makeLabel(*this, "secondarySell", {446, 412, 326, 32}, kSmall, 12, A::Center);
    primarySell = makeLabel(*this, "primarySell", {446, 453, 326, 40}, kSmall, 15, A::Center);
    // The primary price stands out from the two lines above it: size 15 instead of 12, bold and in
    // its own colour.
    primarySell->setBold(true);
    primarySell->setTextColor(ui::Color::rgb(0x181C75));
    // Rects are left, top, width, height. This strip ends at 681 + 5 = 686, the window's height,
    // and the next one at 788 + 5 = 793, its width. With Rectangle3 they line the bottom, right
    // and left; the top has no strip.
    Rectangle1 = makeEdge(*this, "Rectangle1", {0, 681, 793, 5});
    Rectangle2 = makeEdge(*this, "Rectangle2", {788, 0, 5, 686});
    mainMenuBtn = makeAction(*this, "mainMenuBtn", 78, 577, "Main menu");
    Rectangle3 = makeEdge(*this, "Rectangle3", {0, 1, 5, 681});

    GroupBox1 = makeBox(*this, "GroupBox1", {442, 216, 331, 151});
    // Replaces the tRest given by makeBox, so that the fields inside the box get their turn
    // between the pop-up and the list.
    GroupBox1->setTabIndex(tAdjustBox);
    // box names the group that the following controls go into. It is aimed at a new group before
    // that group's labels are made; a label added ahead of the reassignment would land in the
    // previous group.
    ui::Control* box = GroupBox1;
    // The three labels are columns of one table: the same top, height, font and size keep their
    // text lines level with each other. The paper, prepress and press labels follow the same rule,
    // so change such a set together.
    miscDesc = makeLabel(*this, "miscDesc", {444, 221, 170, 112}, kSmall, 12, A::Right, box);
    miscSell = makeLabel(*this, "miscSell", {626, 221, 74, 112}, kSmall, 12, A::Right, box);
    miscTime = makeLabel(*this, "miscTime", {709, 221, 56, 112}, kSmall, 12, A::Right, box);
    priceAdjustDesc = add<LimitEditField>("priceAdjustDesc", {444, 343, 170, 20});
    priceAdjustDesc->setTextFont(kSystem);
    priceAdjustDesc->setTextSize(10);
    priceAdjustDesc->setBackColor(kFieldBack);
    priceAdjustDesc->setHasBackColor(true);
    priceAdjustDesc->setText("special negotiated price");
    priceAdjustDesc->maxLength = 0;
    // Counted within GroupBox1, not the window: description 0, then amount 1. These numbers do not
    // clash with tQtyPop and tAdjustBox, which have the same values.
    priceAdjustDesc->setTabIndex(0);
    priceAdjustDesc->setParent(box);
    calcBtn = makeSmall(*this, "calcBtn", {619, 343, 75, 20}, 9, "Price Adjust", box);
    priceAdj = add<SATextField>("priceAdj", {701, 343, 65, 20});
    priceAdj->setTextFont(kSmall);
    priceAdj->setTextSize(12);
    priceAdj->setBackColor(kFieldBack);
    priceAdj->setHasBackColor(true);
    priceAdj->setFormat("-###0.00");
    priceAdj->setTabIndex(1);
    priceAdj->setParent(box);

    GroupBox2 = makeBox(*this, "GroupBox2", {555, 2, 218, 63});
    due = makeLabel(*this, "due", {559, 7, 207, 56}, kSmall, 12, A::Center, GroupBox2);

    GroupBox4 = makeBox(*this, "GroupBox4", {20, 69, 753, 144});
    box = GroupBox4;
    paperInfo = makeLabel(*this, "paperInfo", {113, 73, 494, 134}, kSmall, 12, A::Left, box);
    paperSize = makeLabel(*this, "paperSize", {27, 73, 74, 134}, kSmall, 12, A::Left, box);
    paperReq = makeLabel(*this, "paperReq", {620, 73, 65, 134}, kSmall, 12, A::Left, box);
    paperAvail = makeLabel(*this, "paperAvail", {700, 73, 65, 134}, kSmall, 12, A::Left, box);

    GroupBox5 = makeBox(*this, "GroupBox5", {20, 216, 203, 151});
    box = GroupBox5;
    prepressDesc = makeLabel(*this, "prepressDesc", {24, 225, 100, 81}, kSmall, 12, A::Left, box);
    prepressSell = makeLabel(*this, "prepressSell", {135, 225, 80, 81}, kSmall, 12, A::Right, box);
    attachArtBtn = makeSmall(*this, "attachArtBtn", {39, 325, 60, 18}, 10, "Attach art", box);
    // The label covers 330 to 356 down and the buttons 325 to 343, so they overlap. Being created
    // between the two buttons, it also lies between them in the stacking order; moving this line
    // changes that.
    artFile = makeLabel(*this, "artFile", {25, 330, 189, 26}, kSystem, 10, A::Left, box);
    OpenArtBtn = makeSmall(*this, "OpenArtBtn", {143, 325, 60, 18}, 10, "Open art", box);

    // The middle of three panels in a row with gaps of 5: GroupBox5 ends at 20 + 203 = 223, this
    // one runs from 228 to 437, and GroupBox1 starts at 442.
    GroupBox6 = makeBox(*this, "GroupBox6", {228, 216, 209, 151});
    box = GroupBox6;
    pressDesc = makeLabel(*this, "pressDesc", {231, 225, 104, 128}, kSmall, 12, A::Left, box);
    pressSell = makeLabel(*this, "pressSell", {347, 225, 81, 128}, kSmall, 12, A::Right, box);
}

void calcSummary::_CreateControls1() {
    using A = ui::Alignment;
    aaMiscList = add<ui::ListBox>("aaMiscList", {20, 369, 407, 107});
    aaMiscList->setTextFont(kSystem);
    aaMiscList->setTextSize(12);
    aaMiscList->setColumnCount(5);
    // The first of the five columns has width 0, so its cells can hold a value without showing it.
    // The others add up to 353 of the list's 407.
    aaMiscList->setColumnWidths("0,59,59,175,60");
    aaMiscList->setHasHeading(false);
    aaMiscList->setTabIndex(tList);

    // Continues the column that mainMenuBtn starts at 577, in steps of 30.
    redo = makeAction(*this, "redo", 78, 607, "Redo");
    combineBtn = makeAction(*this, "combineBtn", 78, 637, "Combined qte");
    emailQteBtn = makeAction(*this, "emailQteBtn", 253, 576, "Email qte");
    jobTicketBtn = makeAction(*this, "jobTicketBtn", 253, 606, "Print job ticket");
    writtenQte = makeAction(*this, "writtenQte", 253, 636, "Written quote");
    saveQte = makeAction(*this, "saveQte", 428, 584, "save Quote");
    newEstimate = makeAction(*this, "newEstimate", 428, 626, "New estimate");
    resaveBtn = makeAction(*this, "resaveBtn", 601, 584, "reSave Job");
    priceList = makeAction(*this, "priceList", 601, 626, "price List");

    CalcQtyPop = add<ui::PopupMenu>("CalcQtyPop", {20, 24, 100, 22});
    CalcQtyPop->setTextFont(kSmall);
    CalcQtyPop->setTextSize(13);
    CalcQtyPop->setBold(true);
    // First in the keyboard order although created late: the tab index, not the order of creation,
    // decides it.
    CalcQtyPop->setTabIndex(tQtyPop);
    CalcQtyPop->setTabStop(true);

    StaticText1 = makeLabel(*this, "StaticText1", {23, 2, 97, 20}, kSmall, 10, A::Left, nullptr, "Price details for:");
    StaticText1->setBold(true);
    StaticText1->setMultiline(false);
    companyDesc = makeLabel(*this, "companyDesc", {123, 5, 425, 56}, kSmall, 12, A::Center);
    // The rules set off the price labels: jobcost (374 to 405) lies between 368 and 408,
    // secondarySell (412 to 444) between 408 and 445, and primarySell comes below the last.
    Rectangle4 = makeRule(*this, "Rectangle4", {442, 368, 331, 1});
    Rectangle5 = makeRule(*this, "Rectangle5", {443, 408, 331, 1});
    Rectangle6 = makeRule(*this, "Rectangle6", {443, 445, 331, 1});
    StaticText14 = makeLabel(*this, "StaticText14", {20, 483, 114, 18}, kSystem, 13, A::Right, nullptr,
                             "Special Instructions");
    StaticText14->setMultiline(false);

    instructions = add<StoredTextArea>("instructions", {20, 503, 753, 39});
    instructions->setTextFont(kSmall);
    instructions->setTextSize(13);
    instructions->setBackColor(ui::Color::rgb(0xEDE9EC));
    instructions->setHasBackColor(true);
    // Typing is limited to 250 characters.
    instructions->setLimitText(250);
    // Leaves the Tab key for moving the focus instead of putting a tab into the text.
    instructions->acceptTabs = false;
    instructions->setTabIndex(tInstructions);
}

} // namespace kb
