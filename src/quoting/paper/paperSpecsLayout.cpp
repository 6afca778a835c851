// The paper window's controls: names, kinds, bounds, captions, formats, fonts
// and keyboard order, created in the order the window has always made them.
// The category buttons and the difficulty group sit in their frames and take
// their place in the keyboard order at the frame's own place.

#include "quoting/paper/paperSpecs.h"

#include "controls/MenuBar1.h"
#include "controls/FormParts.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"

namespace kb {

namespace {

constexpr double kTextSize = 13;
constexpr ui::Color kBackground = ui::Color::rgb(0xD1CBCD);
constexpr ui::Color kBoxBorder = ui::Color::rgb(0xE5DFE2);
constexpr ui::Color kEdgeBar = ui::Color::rgb(0x7CA262);
constexpr ui::Color kAvailText = ui::Color::rgb(0x150888);

// Keyboard places; a frame's contents count from 0 inside the frame.
enum Tab {
    // The enumerators count up from 0, so their order is the keyboard order: tCategoryBox is 0,
    // tDescription 1, tDifficultyBox 11 and tOthers 12. Inserting a name shifts the ones behind
    // it, and tOthers must stay last because captions, edge bars and bevel buttons share it to
    // come after the fields.
    tCategoryBox, tDescription, tTextBtn, tCoverBtn, tParentWidth, tParentLength, tSupStk, tPaperSupplier,
    tBracket1, tBracket2, tQtyForBkt2, tDifficultyBox, tOthers
};

// A null box leaves the label directly on the window. Labels inside a frame also get tOthers,
// which there still lies behind the frame's own places 0 to 2.
ui::Label* makeLabel(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r,
                     ui::Alignment align, double size, ui::Control* box = nullptr) {
    return form::label(w, name, text, r, align, size, tOthers, box);
}

// T picks the kind of field and is also the return type, so callers can go on to set what only
// that kind has, such as a number format or maxLength. With a box, tab is a place inside that
// frame and not one of the Tab values.
template <class T>
T* makeField(ui::Window& w, const std::string& name, ui::Rect r, int tab, ui::Control* box = nullptr) {
    return form::field<T>(w, name, r, kTextSize, tab, box);
}

ui::Rectangle* makeBox(ui::Window& w, const std::string& name, ui::Rect r, int tab) {
    return form::box(w, name, r, kBackground, kBoxBorder, tab);
}

ui::Rectangle* makeBar(ui::Window& w, const std::string& name, ui::Rect r) {
    return form::bar(w, name, r, kEdgeBar, tOthers);
}

cursorBevBtn* makeBevel(ui::Window& w, const std::string& name, const std::string& caption, ui::Rect r,
                        double size, bool bold) {
    return form::bevel(w, name, caption, r, size, bold, tOthers);
}

ui::RadioButton* makeRadio(ui::Window& w, const std::string& name, const std::string& caption, ui::Rect r, int tab) {
    auto* b = w.add<ui::RadioButton>(name, r);
    b->setCaption(caption);
    b->setTextSize(kTextSize);
    b->setTabIndex(tab);
    b->setTabStop(true);
    return b;
}

} // namespace

// The order matters: the control pointers are null until CreateControls has run, and both
// bindHandlers and the focus call need them.
void paperSpecs::layout() {
    MenuBar1Instance();
    form::fixedWindow(*this, "Paper Specs", {80, 60, 722, 379}, kBackground);
    CreateControls();
    bindHandlers();
    // The window says nothing of its first focus: the first control of its
    // keyboard order, the first category button, takes it.
    setFocus(paperCatBtn[0]);
}

// The two halves run in this order to keep the creation order that the class lists its controls
// in.
void paperSpecs::CreateControls() {
    _CreateControls0();
    _CreateControls1();
}

// Makes the category frame with its buttons, the edge bars and the paper's own fields. Creation
// order and keyboard order differ here, so each field is given its place explicitly.
void paperSpecs::_CreateControls0() {
    using A = ui::Alignment;
    Rectangle3 = makeBox(*this, "Rectangle3", {12, 35, 140, 289}, tCategoryBox);
    // The buttons share one name and one starting caption, and only the index i tells them apart.
    // Bounds are in window coordinates even though the frame is the parent: the tops run from 45
    // to 45 + 35 * 7 = 290, so the last button ends at 312, inside the frame's foot at 35 + 289 =
    // 324.
    for (int i = 0; i < kCategories; ++i) {
        auto* b = add<CursorPushbutton>("paperCatBtn", {27, 45 + 35 * i, 110, 22}, i);
        b->setCaption("Stationery 2");
        b->setTextSize(12);
        b->setBold(true);
        b->setTabIndex(i);
        b->setTabStop(true);
        b->setParent(Rectangle3);
        paperCatBtn[i] = b;
    }
    // The bars are placed from the window size set in layout(): 374 + 5 = 379 is its height and
    // 717 + 5 = 722 its width. A change of size there must be carried over to both.
    Rectangle1 = makeBar(*this, "Rectangle1", {0, 374, 722, 5});
    Rectangle1->lockRight = Rectangle1->lockBottom = true;
    Rectangle2 = makeBar(*this, "Rectangle2", {717, 0, 5, 379});
    // Held on the right but not on the left, the bar keeps its width of 5 and stays with the right
    // edge instead of stretching.
    Rectangle2->lockLeft = false;
    Rectangle2->lockRight = Rectangle2->lockBottom = true;
    StaticText1 = makeLabel(*this, "StaticText1", "Paper Description", {215, 19, 114, 20}, A::Right, kTextSize);
    StaticText2 = makeLabel(*this, "StaticText2", "Parent width", {368, 60, 81, 20}, A::Right, kTextSize);
    StaticText4 = makeLabel(*this, "StaticText4", "Paper\rSupplier", {593, 55, 61, 33}, A::Right, kTextSize);
    // The caption holds a line break (\r), so the label has to accept more than one line.
    StaticText4->setMultiline(true);
    StaticText5 = makeLabel(*this, "StaticText5", "Price per 1000", {185, 123, 129, 20}, A::Center, kTextSize);
    StaticText6 = makeLabel(*this, "StaticText6", "Bracket 1", {171, 174, 70, 16}, A::Center, 9);
    StaticText7 = makeLabel(*this, "StaticText7", "Bracket 2", {253, 174, 70, 15}, A::Center, 9);
    StaticText8 = makeLabel(*this, "StaticText8", "Qty for brkt 2", {362, 153, 87, 20}, A::Right, kTextSize);
    paperDescription = makeField<LimitEditField>(*this, "paperDescription", {341, 19, 361, 22}, tDescription);
    paperDescription->maxLength = 0;
    StaticText12 = makeLabel(*this, "StaticText12", "Parent length", {364, 90, 85, 20}, A::Right, kTextSize);
    textBtn = makeRadio(*this, "textBtn", "Text", {167, 59, 100, 20}, tTextBtn);
    // Text is the choice until showPaperspecs() fills the form from the job.
    textBtn->setValue(true);
    coverBtn = makeRadio(*this, "coverBtn", "Cover", {166, 91, 100, 20}, tCoverBtn);
    parentWidth = makeField<SATextField>(*this, "parentWidth", {453, 58, 70, 22}, tParentWidth);
    // Two decimals are always shown and at least one digit before the point: 8.5 reads 8.50 and
    // 0.5 reads 0.50.
    parentWidth->setFormat("####0.00");
    parentLength = makeField<SATextField>(*this, "parentLength", {453, 89, 70, 22}, tParentLength);
    parentLength->setFormat("####0.00");
    paperSupplier = makeField<LimitEditField>(*this, "paperSupplier", {662, 68, 40, 22}, tPaperSupplier);
    paperSupplier->maxLength = 0;
    // Each price field shares its left edge and width with its bracket caption below: 171 and 70
    // here, 253 and 70 for the second. Move them together.
    bracket1 = makeField<SATextField>(*this, "bracket1", {171, 148, 70, 22}, tBracket1);
    bracket2 = makeField<SATextField>(*this, "bracket2", {253, 148, 70, 22}, tBracket2);
    qtyForBkt2 = makeField<SATextField>(*this, "qtyForBkt2", {453, 151, 70, 22}, tQtyForBkt2);
    // Made last of the fields, but its place tSupStk puts it straight after the parent length and
    // before the supplier's initials.
    supStk = makeField<SATextField>(*this, "supStk", {453, 120, 70, 22}, tSupStk);
    StaticText13 = makeLabel(*this, "StaticText13", "Standard Papers", {25, 10, 114, 20}, A::Center, kTextSize);
}

// Makes the button row, the digital difficulty group and the stock message. The frame Rectangle4
// has to exist before its contents, which are handed its pointer as their parent.
void paperSpecs::_CreateControls1() {
    using A = ui::Alignment;
    stdDigitalBtn = makeBevel(*this, "stdDigitalBtn", "Linked Digital", {206, 339, 123, 22}, 12, true);
    learnBtn = makeBevel(*this, "learnBtn", "Learn", {410, 339, 100, 22}, 12, true);
    StaticText14 =
        makeLabel(*this, "StaticText14", "Digital Difficulty Factor", {288, 249, 213, 20}, A::Center, kTextSize);
    SupplierBtn = makeBevel(*this, "SupplierBtn", "Supplier", {27, 339, 110, 22}, 12, true);
    StaticText15 = makeLabel(*this, "StaticText15", "Supplier Stk #", {358, 122, 91, 20}, A::Right, kTextSize);
    Rectangle4 = makeBox(*this, "Rectangle4", {168, 272, 459, 52}, tDifficultyBox);
    ui::Control* box = Rectangle4;
    StaticText9 = makeLabel(*this, "StaticText9", "Difficulty:", {181, 285, 61, 20}, A::Right, kTextSize, box);
    StaticText10 = makeLabel(*this, "StaticText10", "Extra per click", {437, 304, 87, 16}, A::Center, 10, box);
    StaticText11 = makeLabel(*this, "StaticText11", "Speed reduction %", {527, 304, 90, 16}, A::Center, 10, box);
    // The list gets no rows here. Place 0 makes it the first stop inside the difficulty frame,
    // ahead of the two figures that depend on its choice.
    digDifficultPop = add<ui::PopupMenu>("digDifficultPop", {248, 283, 185, 22});
    digDifficultPop->setTextSize(kTextSize);
    digDifficultPop->setTabIndex(0);
    digDifficultPop->setTabStop(true);
    digDifficultPop->setParent(box);
    extraPerClick = makeField<ui::TextField>(*this, "extraPerClick", {445, 281, 70, 22}, 1, box);
    // Both figures follow from the chosen difficulty class and are shown by setDigdf(), so they
    // can't be typed over; they still hold places 1 and 2 in the frame.
    extraPerClick->setReadOnly(true);
    speedReduction = makeField<ui::TextField>(*this, "speedReduction", {537, 281, 70, 22}, 2, box);
    speedReduction->setReadOnly(true);
    // Starts empty. After a click in the standard paper list, the list's handler puts paperMessage
    // here once showPaperspecs() has run; an empty text then means the stock holds enough. The
    // sentence about required and available sheets can be long, hence the multiline label.
    PaperAvailFld = makeLabel(*this, "PaperAvailFld", "", {171, 200, 531, 39}, A::Left, kTextSize);
    PaperAvailFld->setBold(true);
    PaperAvailFld->setMultiline(true);
    PaperAvailFld->setTextColor(kAvailText);
    backBtn = makeBevel(*this, "backBtn", "<", {598, 337, 20, 22}, kTextSize, false);
    // Its right edge, 622 + 80 = 702, lines up with those of the description, the supplier field
    // and the stock message.
    OKbtn = makeBevel(*this, "OKbtn", "OK", {622, 337, 80, 22}, kTextSize, false);
    // Gives the unit of qtyForBkt2, which ends just left of it at 523: the second bracket's
    // quantity is in sheets, while the prices are per 1000.
    StaticText16 = makeLabel(*this, "StaticText16", "(Sheets)", {527, 155, 70, 15}, A::Left, 10);
}

} // namespace kb
