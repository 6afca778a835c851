// The booklet paper page's controls: names, kinds, bounds, captions, formats,
// fonts and keyboard order. The category buttons, the difficulty group and
// the fold box sit in their frames and take their turn at the frame's place.

#include "digital/digBklt2.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "controls/MenuBar1.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/ImageWell.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Line.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/Services.h"
#include "platform/ui/controls/TextField.h"
#include "controls/FormParts.h"

namespace kb {

namespace {

using A = ui::Alignment;

// The default size for labels and the fixed size of entry fields, popups, radio buttons and check
// boxes. Push buttons and the totals use 12 and small captions 10, so a change here leaves those
// as they are.
constexpr double kTextSize = 13;
// Shared by the window, its boxes and the read-only figures, so that the figures look like part of
// the page and not like fields to type in.
constexpr ui::Color kBackground = ui::Color::rgb(0xD1CBCD);
constexpr ui::Color kBoxBorder = ui::Color::rgb(0xE5DFE2);
constexpr ui::Color kFoldBorder = ui::Color::rgb(0xE7E2E5);
constexpr ui::Color kEdgeBar = ui::Color::rgb(0x7A4125);
constexpr ui::Color kAvailText = ui::Color::rgb(0x150888);

// Keyboard places of the window's own controls; a frame's contents count
// from 0 inside the frame.
enum Tab {
    // The values are the Tab order, counted from 0, so inserting a name moves all later ones.
    // tClr1s to tBlanks must stay together and in row order, because _CreateControls2 computes
    // them as tClr1s + row: row 2 gives 14 + 2 = 16, which is tBw1s. tDifficultyBox, tCategoryBox
    // and tFoldBox belong to frames, not to single controls. tOthers comes last and is shared by
    // the controls that have no turn of their own.
    tPaperPop, tPaperDesc, tTextBtn, tCoverBtn, tParentWidth, tParentLength, tPaperSupplier, tSupStk, tBracket1,
    tBracket2, tQtyForBkt2, tCoverage, tDifficultyBox, tCategoryBox, tClr1s, tClr2s, tBw1s, tBw2s, tBlanks,
    tProgramPop, tProgMinutes, tStaplePop, tHolePunch, tOnlineTrim, tFoldBox, tOthers
};

// The category buttons from the top: index 7 stands above index 6.
constexpr int kCategoryPlace[digBklt2::kCategories] = {0, 1, 2, 3, 4, 5, 7, 6};
// Tops of the total labels only. The entry fields keep their own tops in _CreateControls2, one
// pixel higher in the last three rows, so moving a row means changing both tables.
constexpr int kRowTops[digBklt2::kRows] = {352, 378, 408, 434, 477};

// The bounds count from the window's corner even when a box is given: the difficulty caption at
// 177, 236 lies inside a frame that starts at 169, 224. Moving a frame therefore means changing
// the bounds of its contents too.
ui::Label* makeLabel(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r, A align,
                     double size = kTextSize, ui::Control* box = nullptr) {
    ui::Label* l = form::label(w, name, text, r, align, size, tOthers, box);
    l->setTextFont("System");
    return l;
}

// T is the field class wanted. The pointer comes back as T, so the caller can go on to set a
// format or a length limit without a cast.
template <class T>
T* makeField(ui::Window& w, const std::string& name, ui::Rect r, int tab, ui::Control* box = nullptr) {
    T* f = form::field<T>(w, name, r, kTextSize, tab, box);
    f->setTabStop(true);
    return f;
}

// A read-only figure in the window's colour.
ui::TextField* makeShownField(ui::Window& w, const std::string& name, ui::Rect r, ui::Control* box = nullptr) {
    auto* f = form::field<ui::TextField>(w, name, r, kTextSize, tOthers, box);
    // The figure is written by the page's code and not typed, so it is locked and also left out of
    // the Tab round.
    f->setReadOnly(true);
    f->setTabStop(false);
    f->setBackColor(kBackground);
    f->setHasBackColor(true);
    return f;
}

// The popup leaves here without rows. A row can be selected only after the list has been filled.
ui::PopupMenu* makePopup(ui::Window& w, const std::string& name, ui::Rect r, int tab, ui::Control* box = nullptr) {
    auto* p = w.add<ui::PopupMenu>(name, r);
    p->setTextFont("System");
    p->setTextSize(kTextSize);
    p->setTabIndex(tab);
    p->setTabStop(true);
    // With a box, tab is a place inside that frame; without one, it is a place in the window. That
    // is why digDifficultPop and paperPop can both have place 0.
    if (box) p->setParent(box);
    return p;
}

// The caller picks the first choice: of each pair built here, one button is switched on right
// after it is made.
ui::RadioButton* makeRadio(ui::Window& w, const std::string& name, const std::string& caption, ui::Rect r, int tab,
                           ui::Control* box = nullptr) {
    auto* b = w.add<ui::RadioButton>(name, r);
    b->setCaption(caption);
    b->setTextSize(kTextSize);
    b->setTabIndex(tab);
    b->setTabStop(true);
    if (box) b->setParent(box);
    return b;
}

ui::CheckBox* makeCheck(ui::Window& w, const std::string& name, const std::string& caption, ui::Rect r, int tab,
                        ui::Control* box = nullptr) {
    auto* c = w.add<ui::CheckBox>(name, r);
    c->setCaption(caption);
    c->setTextSize(kTextSize);
    c->setTabIndex(tab);
    c->setTabStop(true);
    if (box) c->setParent(box);
    return c;
}

// For buttons used with the mouse, outside the Tab round. The category buttons do not come through
// here, since they need an index, a frame and a Tab place each.
CursorPushbutton* makeButton(ui::Window& w, const std::string& name, const std::string& caption, ui::Rect r) {
    auto* b = w.add<CursorPushbutton>(name, r);
    b->setCaption(caption);
    b->setTextSize(12);
    b->setBold(true);
    b->setTabIndex(tOthers);
    b->setTabStop(false);
    return b;
}

// A black line from (x1, y1) to (x2, y2), its pen `width` wide. Its bounds
// take in the whole pen, so that a thick line shows whole on the screen.
ui::Line* makeLine(ui::Window& w, const std::string& name, int x1, int y1, int x2, int y2, int width) {
    // Whole-number division: a pen of 3 reaches 1 pixel to either side of the line, a pen of 1
    // reaches 0.
    const int half = width / 2;
    // The smaller coordinate and the absolute distance let the ends come in either order. Line1,
    // from (8, 6) to (760, 6) with a pen of 3, gets left 7, top 5, width 752 + 3 = 755 and height
    // 0 + 3 = 3.
    const ui::Rect r{std::min(x1, x2) - half, std::min(y1, y2) - half, std::abs(x2 - x1) + width,
                     std::abs(y2 - y1) + width};
    auto* l = w.add<ui::Line>(name, r);
    l->setPoints(x1, y1, x2, y2);
    // Given again after the points, so that the bounds with the full pen width are the ones that
    // stand.
    l->setBounds(r);
    l->setBorderColor(ui::Color::rgb(0x000000));
    l->setBorderWidth(width);
    l->setTabIndex(tOthers);
    return l;
}

ui::Picture resourcePicture(const char* file) {
    const std::string folder = ui::ResourcesFolder();
    // With an empty folder the path would be the bare file name, which would be looked up in the
    // working directory.
    if (folder.empty()) return {};
    const std::filesystem::path path = std::filesystem::path(folder) / file;
    std::error_code ec;
    // The form with an error code does not throw when the lookup itself fails; it answers false,
    // so that case also ends in an empty picture.
    if (!std::filesystem::exists(path, ec)) return {};
    return ui::LoadPicture(path.string());
}

// A picture that cannot be found leaves the well empty, and the page is still built.
ui::ImageWell* makeWell(ui::Window& w, const std::string& name, ui::Rect r, const char* file) {
    auto* i = w.add<ui::ImageWell>(name, r);
    i->setImage(resourcePicture(file));
    i->setTabIndex(tOthers);
    return i;
}

} // namespace

void digBklt2::layout() {
    MenuBar1Instance();
    form::fixedWindow(*this, "Digital Booklet 2", {60, 50, 775, 577}, kBackground);
    CreateControls();
    // Comes after CreateControls because the control members are null until then.
    bindHandlers();
}

// Each step makes a frame before the controls inside it, since they take the frame's pointer as
// their parent. Keep that order when moving controls between the steps.
void digBklt2::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
}

// The frame, the paper popup and the paper's stock.
void digBklt2::_CreateControls0() {
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 572, 775, 5}, kEdgeBar, tOthers);
    Rectangle2 = form::bar(*this, "Rectangle2", {771, 0, 5, 577}, kEdgeBar, tOthers);
    // The six thick lines draw one outline with its lower right corner cut out at (530, 282). The
    // controls for the single paper lie inside it; stapling, punching, trimming and folding lie in
    // the cut-out, and programming below the line at 518.
    Line1 = makeLine(*this, "Line1", 8, 6, 760, 6, 3);
    Line2 = makeLine(*this, "Line2", 8, 9, 8, 515, 3);
    Line3 = makeLine(*this, "Line3", 530, 284, 530, 515, 3);
    Line4 = makeLine(*this, "Line4", 8, 518, 530, 518, 3);
    Line5 = makeLine(*this, "Line5", 530, 282, 760, 282, 3);
    Line6 = makeLine(*this, "Line6", 760, 8, 760, 282, 3);
    StaticText14 = makeLabel(*this, "StaticText14", "Paper:", {169, 18, 41, 20}, A::Left);
    paperPop = makePopup(*this, "paperPop", {214, 18, 65, 22}, tPaperPop);

    StaticText12 = makeLabel(*this, "StaticText12", "Standard Papers", {28, 13, 114, 17}, A::Center);
    Rectangle4 = form::box(*this, "Rectangle4", {15, 32, 140, 281}, kBackground, kBoxBorder, tCategoryBox);
    for (int place = 0; place < kCategories; ++place) {
        // The loop runs over places from the top, and the table turns a place into a category
        // index. Place 6 gives index 7 at top 42 + 35 * 6 = 252, and place 7 gives index 6 at 287.
        // Position and Tab order follow the place; the control index and the array slot follow the
        // category.
        const int i = kCategoryPlace[place];
        auto* b = add<CursorPushbutton>("paperCatBtn", {31, 42 + 35 * place, 110, 20}, i);
        // The same starting caption for all eight, so a button must be told apart by its index and
        // not by its text.
        b->setCaption("Stationery 2");
        b->setTextSize(12);
        b->setBold(true);
        b->setTabIndex(place);
        b->setTabStop(true);
        b->setParent(Rectangle4);
        paperCatBtn[i] = b;
    }
    StaticText1 = makeLabel(*this, "StaticText1", "Paper Description", {295, 18, 114, 20}, A::Right);
    paperDesc = makeField<LimitEditField>(*this, "paperDesc", {412, 17, 340, 22}, tPaperDesc);
    paperDesc->maxLength = 0;
    textBtn = makeRadio(*this, "textBtn", "Text", {168, 58, 100, 20}, tTextBtn);
    textBtn->setValue(true);
    coverBtn = makeRadio(*this, "coverBtn", "Cover", {167, 90, 100, 20}, tCoverBtn);
    StaticText2 = makeLabel(*this, "StaticText2", "Parent width", {373, 53, 81, 20}, A::Right);
    parentWidth = makeField<SATextField>(*this, "parentWidth", {457, 52, 80, 21}, tParentWidth);
    // Two decimals, and at least one digit before the point: 8.5 reads 8.50.
    parentWidth->setFormat("####0.00");
    StaticText11 = makeLabel(*this, "StaticText11", "Parent length", {369, 85, 85, 20}, A::Right);
    parentLength = makeField<SATextField>(*this, "parentLength", {457, 84, 80, 21}, tParentLength);
    parentLength->setFormat("####0.00");
    StaticText3 = makeLabel(*this, "StaticText3", "Paper\rSupplier", {643, 52, 64, 37}, A::Right);
    // The caption holds a line break, so the label needs multiline to show both rows.
    StaticText3->setMultiline(true);
    paperSupplier = makeField<LimitEditField>(*this, "paperSupplier", {712, 53, 40, 22}, tPaperSupplier);
    paperSupplier->maxLength = 0;
    StaticText23 = makeLabel(*this, "StaticText23", "Supplier Stk #", {351, 117, 101, 20}, A::Right);
    supStkFld = makeField<SATextField>(*this, "supStkFld", {457, 116, 80, 22}, tSupStk);
    StaticText4 = makeLabel(*this, "StaticText4", "Price per 1000", {193, 126, 116, 16}, A::Center);
    bracket1 = makeField<SATextField>(*this, "bracket1", {167, 148, 80, 22}, tBracket1);
    bracket1->setFormat("###0.00");
    bracket2 = makeField<SATextField>(*this, "bracket2", {259, 148, 80, 22}, tBracket2);
    bracket2->setFormat("###0.00");
    StaticText5 = makeLabel(*this, "StaticText5", "Bracket 1", {167, 176, 80, 16}, A::Center, 10);
    StaticText6 = makeLabel(*this, "StaticText6", "Bracket 2", {259, 176, 80, 16}, A::Center, 10);
    StaticText7 = makeLabel(*this, "StaticText7", "Qty for brkt 2", {365, 149, 87, 20}, A::Right);
    qtyForBkt2 = makeField<SATextField>(*this, "qtyForBkt2", {457, 148, 80, 22}, tQtyForBkt2);
    // Starts blank, so no stock figure shows before one has been written.
    PaperAvailFld = makeLabel(*this, "PaperAvailFld", "", {373, 178, 379, 22}, A::Left);
    PaperAvailFld->setBold(true);
    PaperAvailFld->setTextColor(kAvailText);
}

// Coverage, digital difficulty and the other paper sources.
void digBklt2::_CreateControls1() {
    StaticText15 = makeLabel(*this, "StaticText15", "Coverage:", {554, 150, 63, 20}, A::Right);
    coveragePop = makePopup(*this, "coveragePop", {623, 149, 129, 22}, tCoverage);
    StaticText13 = makeLabel(*this, "StaticText13", "Digital Difficulty Factor", {289, 204, 213, 20}, A::Center);
    Rectangle3 = form::box(*this, "Rectangle3", {169, 224, 451, 51}, kBackground, kBoxBorder, tDifficultyBox);
    ui::Control* box = Rectangle3;
    StaticText8 = makeLabel(*this, "StaticText8", "Difficulty:", {177, 236, 61, 20}, A::Right, kTextSize, box);
    // Place 0 inside the difficulty frame, which itself stands at tDifficultyBox in the window.
    // The two figures beside it are read-only and get no turn.
    digDifficultPop = makePopup(*this, "digDifficultPop", {244, 235, 185, 22}, 0, box);
    extraPerClick = makeShownField(*this, "extraPerClick", {441, 234, 70, 22}, box);
    StaticText9 = makeLabel(*this, "StaticText9", "Extra per click", {433, 257, 87, 12}, A::Center, 10, box);
    speedReduction = makeShownField(*this, "speedReduction", {533, 234, 70, 22}, box);
    StaticText10 = makeLabel(*this, "StaticText10", "Speed reduction %", {523, 257, 90, 12}, A::Center, 10, box);
    supplierBtn1 = makeButton(*this, "supplierBtn1", "Supplier", {172, 287, 100, 20});
    stdDigitalBtn = makeButton(*this, "stdDigitalBtn", "Linked Digital", {290, 287, 115, 20});
    learnBtn = makeButton(*this, "learnBtn", "Learn", {422, 287, 100, 20});
}

// The originals and what they make.
void digBklt2::_CreateControls2() {
    // Read-only here because the number up is entered on the job's first page, where digBooklet1
    // stores it.
    numUp = makeShownField(*this, "numUp", {32, 320, 29, 20});
    StaticText47 = makeLabel(*this, "StaticText47", "up", {68, 324, 28, 16}, A::Left, 10);
    StaticText16 = makeLabel(*this, "StaticText16", "# orig.\r(run size)", {123, 324, 59, 25}, A::Center, 10);
    StaticText16->setMultiline(true);
    StaticText18 = makeLabel(*this, "StaticText18", "Copies\reach", {211, 322, 59, 23}, A::Center, 10);
    StaticText18->setMultiline(true);
    StaticText40 = makeLabel(*this, "StaticText40", "X", {293, 326, 16, 16}, A::Center, 10);
    StaticText38 = makeLabel(*this, "StaticText38", "Total\rcopies", {328, 323, 59, 23}, A::Center, 10);
    StaticText38->setMultiline(true);
    StaticText41 = makeLabel(*this, "StaticText41", "=", {407, 326, 16, 16}, A::Center, 10);
    StaticText39 = makeLabel(*this, "StaticText39", "Pressheets", {445, 326, 60, 16}, A::Center, 10);
    StaticText17 = makeLabel(*this, "StaticText17", "1 sided", {69, 356, 50, 16}, A::Center, 10);
    StaticText19 = makeLabel(*this, "StaticText19", "2 sided", {69, 385, 50, 16}, A::Center, 10);
    StaticText20 = makeLabel(*this, "StaticText20", "1 sided", {69, 412, 50, 16}, A::Center, 10);
    StaticText21 = makeLabel(*this, "StaticText21", "2 sided", {69, 437, 50, 16}, A::Center, 10);
    StaticText22 = makeLabel(*this, "StaticText22", "# sheets\rper set", {69, 476, 50, 25}, A::Center, 10);
    StaticText22->setMultiline(true);
    // The names, members and tops run in parallel, one entry per originals row: colour 1 and 2
    // sided, black and white 1 and 2 sided, blanks. The captions beside them, the Tab places and
    // the total labels use the same order, so a row has to move in all of them.
    const char* names[kRows] = {"clr1sOrigEF", "clr2sOrigEF", "bw1sOrigEF", "bw2sOrigEF", "blanksEF"};
    // Addresses of the member pointers, so that the loop can fill each named member.
    SATextField** fields[kRows] = {&clr1sOrigEF, &clr2sOrigEF, &bw1sOrigEF, &bw2sOrigEF, &blanksEF};
    const int fieldTops[kRows] = {352, 378, 407, 433, 476};
    for (int r = 0; r < kRows; ++r)
        *fields[r] = makeField<SATextField>(*this, names[r], {123, fieldTops[r], 60, 22}, tClr1s + r);
    for (int r = 0; r < kRows; ++r) {
        // Describes one column of totals. members points at the class's own array, so storing
        // through it sets EFsets, EFtotalCopies or EFtotalSheets directly.
        struct Column {
            const char* name;
            int left;
            ui::Label** members;
        };
        for (const Column& c : {Column{"EFsets", 213, EFsets}, Column{"EFtotalCopies", 329, EFtotalCopies},
                                Column{"EFtotalSheets", 445, EFtotalSheets}}) {
            // The five labels of a column share one name and differ by the row, given as their
            // index.
            auto* l = add<ui::Label>(c.name, {c.left, kRowTops[r], 60, 20}, r);
            l->setTextFont("smallSystem");
            l->setTextSize(12);
            l->setAlignment(A::Left);
            l->setTabIndex(tOthers);
            c.members[r] = l;
        }
    }
    ImageWell1 = makeWell(*this, "ImageWell1", {20, 347, 28, 53}, "color.tif");
    ImageWell3 = makeWell(*this, "ImageWell3", {20, 406, 28, 49}, "BW.tif");
    ImageWell2 = makeWell(*this, "ImageWell2", {20, 461, 28, 55}, "blank.tif");
    // The thin lines part the colour, black and white, and blank rows. This one at 402 fits
    // between the second field, which ends at 400, and the third, which starts at 407.
    Line7 = makeLine(*this, "Line7", 37, 402, 506, 402, 1);
    Line8 = makeLine(*this, "Line8", 37, 458, 504, 458, 1);
}

// Programming, finishing and the page's own buttons.
void digBklt2::_CreateControls3() {
    StaticText42 = makeLabel(*this, "StaticText42", "Program:", {15, 536, 63, 20}, A::Left);
    programPop = makePopup(*this, "programPop", {78, 535, 154, 22}, tProgramPop);
    progMinutes = makeField<SATextField>(*this, "progMinutes", {249, 535, 49, 22}, tProgMinutes);
    StaticText43 = makeLabel(*this, "StaticText43", "min.", {304, 538, 33, 16}, A::Left, 10);
    StaticText44 = makeLabel(*this, "StaticText44", "Online staple:", {542, 290, 51, 34}, A::Right);
    // This caption has no line break of its own; multiline lets it wrap within the narrow label.
    StaticText44->setMultiline(true);
    staplePop = makePopup(*this, "staplePop", {601, 294, 151, 22}, tStaplePop);
    holePunchBtn = makeCheck(*this, "holePunchBtn", "3 hole punch online", {601, 329, 151, 20}, tHolePunch);
    onlineTrimBtn = makeCheck(*this, "onlineTrimBtn", "Online trim", {601, 355, 116, 20}, tOnlineTrim);
    GroupBox1 = add<ui::GroupBox>("GroupBox1", {543, 385, 209, 115});
    GroupBox1->setTabIndex(tOthers);
    // Lies almost exactly over GroupBox1 and is the real parent of the fold controls. It also
    // holds their turn in the Tab order, so changing GroupBox1 alone does not affect them.
    Rectangle5 = form::box(*this, "Rectangle5", {542, 387, 209, 115}, kBackground, kFoldBorder, tFoldBox);
    Rectangle5->setBorderWidth(1);
    ui::Control* box = Rectangle5;
    // The places 0 to 4 from here on count inside the fold frame.
    onlineFoldBtn = makeRadio(*this, "onlineFoldBtn", "Online fold", {547, 394, 95, 20}, 0, box);
    offlineFoldBtn = makeRadio(*this, "offlineFoldBtn", "Offline fold", {653, 394, 95, 20}, 1, box);
    // Offline is the choice a newly built page starts with.
    offlineFoldBtn->setValue(true);
    StaticText45 = makeLabel(*this, "StaticText45", "Parallel folds", {555, 422, 87, 20}, A::Right, kTextSize, box);
    parfolds = makeField<SATextField>(*this, "parfolds", {647, 418, 40, 22}, 2, box);
    StaticText46 = makeLabel(*this, "StaticText46", "R angle folds", {555, 445, 88, 20}, A::Right, kTextSize, box);
    rafolds = makeField<SATextField>(*this, "rafolds", {648, 444, 40, 22}, 3, box);
    cutB4Fold = makeCheck(*this, "cutB4Fold", "Cut Before fold", {547, 473, 126, 20}, 4, box);
    backBtn = form::bevel(*this, "backBtn", "<", {648, 523, 20, 22}, 10, false, tOthers);
    // Taken out of the Tab round, as is OK, so that Tab does not stop on either.
    backBtn->setTabStop(false);
    OKbtn = form::bevel(*this, "OKbtn", "OK", {672, 523, 80, 22}, kTextSize, false, tOthers);
    OKbtn->setTabStop(false);
}

} // namespace kb
