// The digital job window's controls: names, kinds, bounds, captions,
// formats, fonts and keyboard order, created in the order the window has
// always made them. Each framed group's contents sit in their frame and take
// their place in the keyboard order at the frame's own place.

#include "digital/digJob.h"

#include "controls/SharedControls.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EntryForm.h"

namespace kb {

namespace {

using entryform::check;
using entryform::field;
using entryform::kTextSize;
using entryform::popup;

// Only bar() uses this colour, so changing it recolours the right and bottom edge strips and
// nothing else.
constexpr ui::Color kEdgeBar = ui::Color::rgb(0x8F3A3D);
// An ordinary tab index, placed last only because it is higher than the others on the window,
// where contact has the highest at 50. A new control that should be reached before OK needs a
// lower number. OKbtn and changeCust are given this index too.
constexpr int kNoFocus = 90;   // labels, frames and bars: after every control

// The tab index is fixed here so that callers cannot put a label among the entry fields. With box
// left null the label belongs to the window itself; inside a frame the frame must be passed.
ui::Label* label(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r, ui::Alignment align,
                 double size = kTextSize, ui::Control* box = nullptr) {
    return entryform::label(w, name, text, r, align, size, kNoFocus, box);
}

// The tab number counts within box, not within the window, which is why both sets of radio buttons
// can use low numbers. Each button is made a tab stop of its own, so the keyboard can reach every
// choice in a set.
ui::RadioButton* radio(ui::Window& w, const std::string& name, const std::string& caption, ui::Rect r, int tab,
                       ui::Control* box) {
    auto* b = w.add<ui::RadioButton>(name, r);
    b->setCaption(caption);
    b->setTextSize(kTextSize);
    b->setTabIndex(tab);
    b->setTabStop(true);
    b->setParent(box);
    return b;
}

// The tab number places the frame among its parent's children, and the frame's contents then
// number themselves again from a low start. Rectangle3 at 16 therefore brings all its fields
// between varData at 15 and Rectangle4 at 17.
ui::Rectangle* frame(ui::Window& w, const std::string& name, ui::Rect r, int tab, ui::Control* box = nullptr) {
    return entryform::frame(w, name, r, 3, tab, box);
}

// Takes no parent, so a group always sits directly on the window, and sets no caption. The visible
// outline comes from a frame with the same bounds placed inside it.
ui::GroupBox* group(ui::Window& w, const std::string& name, ui::Rect r, int tab) {
    auto* g = w.add<ui::GroupBox>(name, r);
    g->setTabIndex(tab);
    return g;
}

ui::Rectangle* bar(ui::Window& w, const std::string& name, ui::Rect r) {
    return form::bar(w, name, r, kEdgeBar, kNoFocus);
}

} // namespace

// The order is fixed: the control members are null until CreateControls has run, and both
// bindHandlers and setFocus work on those pointers.
void digJob::layout() {
    entryform::window(*this, "Digital Copy Job", {60, 50, 675, 473});
    CreateControls();
    bindHandlers();
    // The ink group comes first in the keyboard order; within it, the chosen ink.
    setFocus(oneOne);
}

// Each step makes its own frames and passes them to their contents, so no step needs a pointer
// from another. Within a step a frame must be made before whatever sits in it.
void digJob::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
}

// The job details, inks and quantities.
void digJob::_CreateControls0() {
    using A = ui::Alignment;
    // The group and Rectangle6 share the same bounds, so a move or resize must change both. Index
    // 2 is the lowest used directly on the window, which puts the inks first.
    GroupBox3 = group(*this, "GroupBox3", {10, 366, 327, 36}, 2);
    Rectangle6 = frame(*this, "Rectangle6", {10, 366, 327, 36}, 0, GroupBox3);
    // Bounds are window coordinates even inside a frame: y 376 lies within the frame's 366 to 402.
    // If the frame moves, the rectangles of its contents need the same shift.
    oneZero = radio(*this, "oneZero", "1/0", {23, 376, 48, 20}, 0, Rectangle6);
    oneOne = radio(*this, "oneOne", "1/1", {85, 376, 48, 20}, 1, Rectangle6);
    fourZero = radio(*this, "fourZero", "4/0", {148, 376, 48, 20}, 2, Rectangle6);
    fourOne = radio(*this, "fourOne", "4/1", {211, 376, 48, 20}, 3, Rectangle6);
    fourFour = radio(*this, "fourFour", "4/4", {273, 376, 48, 20}, 4, Rectangle6);
    // The starting choice matches the control that layout() gives the focus to; change the two
    // together.
    oneOne->setValue(true);

    description = field<LimitEditField>(*this, "description", {86, 41, 350, 22}, 3);
    description->maxLength = 0;
    ponum = field<LimitEditField>(*this, "ponum", {500, 41, 160, 22}, 4);
    ponum->maxLength = 0;
    due = field<ui::TextField>(*this, "due", {86, 75, 88, 22}, 5);
    salesmaker = field<SATextField>(*this, "salesmaker", {264, 75, 40, 22}, 6, "###");
    // The percent sign beside this field is a separate label, StaticText16, so the field holds
    // only the number. Its pattern has a leading minus, unlike the plain ### of salesmaker.
    rush = field<SATextField>(*this, "rush", {358, 75, 40, 22}, 7, "-###");
    catPop = popup(*this, "catPop", {500, 75, 160, 22}, 8);
    qtyPop = popup(*this, "qtyPop", {44, 110, 20, 20}, 9);
    entryform::quantityPresets(*qtyPop, {"50", "100", "200", "250", "500", "1000", "1500", "2000", "2500", "3000",
                                         "4000", "5000", "7500", "10000", "15000", "20000", "25000", "30000", "40000",
                                         "50000"});
    // This row gives its text size as a plain 12, here and for parts, numFiles, noRip and varData,
    // so a change of kTextSize does not reach these controls.
    quantity = field<SATextField>(*this, "quantity", {67, 110, 95, 22}, 10, "", 12);
    // Tenths of versions count: the display pattern is applied when the
    // window shows the field, never to what is typed (1.5 must stay 1.5).
    parts = field<SATextField>(*this, "parts", {188, 110, 40, 22}, 11, "", 12);
    filePop = popup(*this, "filePop", {358, 110, 141, 22}, 12);
    numFiles = field<SATextField>(*this, "numFiles", {620, 110, 40, 22}, 13, "###", 12);
    // check() takes the text size before the tab index, while field() takes the tab index first
    // and the size after the pattern. Swapped numbers would still compile, giving size 14 and
    // index 12 here.
    noRip = check(*this, "noRip", "No RIP charge (rerun)", {378, 143, 162, 20}, 12, 14);
    varData = check(*this, "varData", "Variable data", {557, 143, 105, 20}, 12, 15);
    // Made in this step but numbered 18 and 19, after the two size frames that the next step makes
    // at 16 and 17. Creation order and keyboard order are independent.
    printerPop = popup(*this, "printerPop", {60, 274, 168, 22}, 18);
    coveragePop = popup(*this, "coveragePop", {334, 274, 148, 22}, 19);

    // These labels never change after creation, so their pointers are not kept. The \r in
    // StaticText6 breaks its caption into two lines, which is why that row is taller and uses size
    // 10.
    const struct {
        const char* name;
        const char* text;
        ui::Rect r;
        A align;
        double size;
    } labels[] = {
        {"StaticText7", "Description", {10, 44, 75, 20}, A::Left, kTextSize},
        {"StaticText13", "PO #", {460, 43, 33, 20}, A::Right, kTextSize},
        {"StaticText14", "Date Due", {10, 78, 61, 20}, A::Left, kTextSize},
        {"StaticText17", "Salesmaker", {186, 76, 73, 20}, A::Right, kTextSize},
        {"StaticText15", "Rush", {321, 76, 32, 20}, A::Right, kTextSize},
        {"StaticText16", "%", {402, 77, 14, 20}, A::Center, kTextSize},
        {"StaticText12", "Category:", {433, 76, 60, 20}, A::Right, kTextSize},
        {"StaticText4", "Qty:", {10, 111, 30, 20}, A::Left, kTextSize},
        {"StaticText5", "X", {167, 111, 17, 20}, A::Center, kTextSize},
        {"StaticText6", "vers./\rparts", {235, 109, 36, 29}, A::Left, 10},
        {"StaticText18", "File type:", {292, 110, 61, 20}, A::Right, kTextSize},
        {"StaticText28", "# Files", {572, 111, 43, 20}, A::Right, kTextSize},
        {"StaticText32", "Printer:", {10, 275, 54, 20}, A::Left, kTextSize},
        {"StaticText19", "Coverage:", {266, 275, 65, 20}, A::Left, kTextSize},
    };
    for (const auto& l : labels) label(*this, l.name, l.text, l.r, l.align, l.size);
}

// The finished size, bleeds, run size and number up.
void digJob::_CreateControls1() {
    using A = ui::Alignment;
    Rectangle3 = frame(*this, "Rectangle3", {11, 146, 354, 106}, 16);
    // The contents below take their parent from this variable. It is pointed at Rectangle4 further
    // down, so a control added to the finished size must be made before that change.
    ui::Control* box = Rectangle3;
    label(*this, "StaticText8", "Finished size:", {21, 171, 85, 20}, A::Right, kTextSize, box);
    label(*this, "StaticText29", "(flat sheet)", {31, 194, 69, 14}, A::Center, 10, box);
    label(*this, "StaticText9", "Width", {154, 153, 50, 14}, A::Center, 10, box);
    label(*this, "StaticText10", "Length", {285, 153, 50, 14}, A::Center, 10, box);
    label(*this, "StaticText31", "Bleeds L-R", {135, 201, 57, 20}, A::Right, 10, box);
    label(*this, "StaticText11", "Bleeds T-B", {270, 201, 57, 20}, A::Right, 10, box);
    finPop = popup(*this, "finPop", {113, 170, 20, 20}, 0, box);
    // The pattern shows two decimals, so a stored 4.6875 appears as 4.69. The shown text is
    // therefore not the exact size, and reading it back unconditionally would lose digits.
    finishedWidth = field<SATextField>(*this, "finishedWidth", {139, 170, 80, 22}, 1, "######.00", kTextSize, box);
    finishedLength = field<SATextField>(*this, "finishedLength", {272, 170, 80, 22}, 2, "######.00", kTextSize, box);
    // After width and length the keyboard goes down by side: left-right bleed and its gripper box
    // at 3 and 4, then top-bottom at 5 and 6.
    bleedLR = field<ui::TextField>(*this, "bleedLR", {199, 198, 20, 22}, 3, "0", kTextSize, box);
    gripperLR = check(*this, "gripperLR", "Has gripper margin", {105, 223, 116, 20}, 10, 4, box);
    bleedTB = field<ui::TextField>(*this, "bleedTB", {332, 198, 20, 22}, 5, "0", kTextSize, box);
    gripperTB = check(*this, "gripperTB", "Has gripper margin", {239, 223, 116, 20}, 10, 6, box);

    Rectangle4 = frame(*this, "Rectangle4", {374, 172, 286, 57}, 17);
    box = Rectangle4;
    label(*this, "StaticText22", "Run size:", {379, 199, 60, 20}, A::Right, kTextSize, box);
    label(*this, "StaticText23", "Length", {484, 179, 50, 15}, A::Center, 10, box);
    label(*this, "StaticText24", "Edge to grip", {584, 179, 63, 15}, A::Center, 10, box);
    label(*this, "StaticText30", "X", {555, 199, 17, 20}, A::Center, kTextSize, box);
    runPop = popup(*this, "runPop", {443, 198, 20, 20}, 0, box);
    pressLength = field<SATextField>(*this, "pressLength", {471, 198, 80, 22}, 1, "######.00", kTextSize, box);
    pressGripper = field<SATextField>(*this, "pressGripper", {575, 198, 80, 22}, 2, "######.00", kTextSize, box);

    label(*this, "StaticText25", "Items per pressheet (#up)", {16, 319, 167, 20}, A::Left);
    // No box is passed from here on, so numUp and bklt belong to the window and use its numbering,
    // 20 and 21, following coveragePop.
    numUp = field<ui::TextField>(*this, "numUp", {186, 318, 40, 22}, 20, "###");
    bklt = check(*this, "bklt", "Work and T (Even #up)", {266, 320, 172, 20}, kTextSize, 21);
}

// The proofs, punching, folding, the customer line, OK and the edge bars.
void digJob::_CreateControls2() {
    using A = ui::Alignment;
    label(*this, "StaticText26", "Proof 1:", {10, 427, 54, 20}, A::Left);
    proofPop = popup(*this, "proofPop", {65, 427, 250, 22}, 23);
    label(*this, "StaticText27", "qty:", {329, 428, 33, 20}, A::Right);
    proof1Qty = field<SATextField>(*this, "proof1Qty", {368, 427, 40, 22}, 24, "###");
    // The bars are tied to the window size set in layout(): 468 + 5 gives the height 473, and 670
    // + 5 gives the width 675. Resizing the window means moving both.
    Rectangle1 = bar(*this, "Rectangle1", {0, 468, 675, 5});
    Rectangle2 = bar(*this, "Rectangle2", {670, 0, 5, 473});
    // Unlike the fixed captions, these two labels start empty and are kept in members so that
    // their text can be set later. The font is set separately because label() has no argument for
    // it.
    custno = label(*this, "custno", "", {97, 10, 68, 20}, A::Left);
    custno->setTextFont("smallSystem");
    company = label(*this, "company", "", {188, 10, 260, 20}, A::Left);
    company->setTextFont("smallSystem");

    punch = check(*this, "punch", "3 hole punch (online)", {509, 244, 160, 20}, kTextSize, 44);
    label(*this, "StaticText33", "Folding", {522, 266, 54, 20}, A::Left);
    // Built like the ink group, with a frame of equal bounds inside. Neither folding button is
    // chosen here, so the choice has to come from filling the window.
    GroupBox4 = group(*this, "GroupBox4", {512, 287, 148, 122}, 45);
    Rectangle5 = frame(*this, "Rectangle5", {512, 287, 148, 122}, 0, GroupBox4);
    label(*this, "StaticText20", "Parallel folds", {522, 349, 81, 20}, A::Right, kTextSize, Rectangle5);
    label(*this, "StaticText21", "R angle folds", {518, 381, 84, 20}, A::Right, kTextSize, Rectangle5);
    online = radio(*this, "online", "online", {581, 298, 62, 20}, 2, Rectangle5);
    offline = radio(*this, "offline", "offline", {581, 321, 62, 20}, 3, Rectangle5);
    parFolds = field<SATextField>(*this, "parFolds", {607, 347, 40, 22}, 4, "###", kTextSize, Rectangle5);
    raFolds = field<SATextField>(*this, "raFolds", {607, 378, 40, 22}, 5, "###", kTextSize, Rectangle5);

    // Stands at the top of the window but is numbered 50, so the keyboard reaches it after the
    // folding group.
    contact = popup(*this, "contact", {466, 9, 194, 22}, 50);
    changeCust = entryform::customerRoad(*this, {11, 11, 75, 22}, kNoFocus);
    OKbtn = entryform::okButton(*this, "OKbtn", {580, 427, 80, 22}, kNoFocus);
}

} // namespace kb
