// The large-format job window's controls: names, kinds, bounds, captions,
// formats, fonts and keyboard order. The finished-size group's contents sit in
// their frame and take their place in the keyboard order at the frame's own.

#include "largeformat/largeFormat.h"

#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EntryForm.h"

namespace kb {

namespace {

using entryform::kTextSize;
using entryform::popup;

// For the small captions inside the finished-size frame.
constexpr double kSmall = 10;
// For the headings over the side rows, the two side captions and "vers.".
constexpr double kColumnSize = 11;
constexpr ui::Color kEdgeBar = ui::Color::rgb(0xEA7B54);
// The highest place given to an entry control is 19, the contact's, so 90 sorts behind them all.
// The customer label and the OK button are given it too.
constexpr int kNoFocus = 90;   // labels, frames and bars: after every control

// A box makes the caption part of that frame; without one it belongs to the window directly.
ui::Label* caption(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r, ui::Alignment a,
                   double size = kTextSize, ui::Control* box = nullptr) {
    return entryform::label(w, name, text, r, a, size, kNoFocus, box);
}

// T picks the kind of field, so the caller gets back the exact type its member pointer needs. An
// empty format means no pattern.
template <class T>
T* entry(ui::Window& w, const std::string& name, ui::Rect r, int tab, const std::string& format = "",
         ui::Control* box = nullptr) {
    return entryform::field<T>(w, name, r, tab, format, kTextSize, box);
}

} // namespace

void largeFormat::layout() {
    entryform::window(*this, "Large Format Estimating", {60, 50, 717, 379});
    // The controls must come first: bindHandlers follows the member pointers, which are null until
    // the controls are created. The focus is set last for the same reason.
    CreateControls();
    bindHandlers();
    setFocus(description);
}

void largeFormat::CreateControls() {
    _CreateControls0();
    _CreateControls1();
}

// The customer line and the job details.
void largeFormat::_CreateControls0() {
    using A = ui::Alignment;
    changeCust = entryform::customerRoad(*this, {11, 11, 75, 22}, kNoFocus);
    custno = caption(*this, "custno", "", {92, 11, 68, 20}, A::Left);
    custno->setTextFont("smallSystem");
    company = caption(*this, "company", "", {165, 11, 300, 20}, A::Left);
    company->setTextFont("smallSystem");
    // Although it stands in the top row, the contact has place 19 and so comes after side 2's
    // coverage at 18.
    contact = popup(*this, "contact", {496, 9, 204, 22}, 19);

    caption(*this, "StaticText1", "Description", {10, 44, 75, 20}, A::Left);
    description = entry<LimitEditField>(*this, "description", {90, 41, 350, 22}, 0);
    // Holds until the field's Open handler from bindHandlers sets 50; the PO number below gets 15
    // in the same way.
    description->maxLength = 0;
    caption(*this, "StaticText2", "PO #", {500, 43, 33, 20}, A::Right);
    ponum = entry<LimitEditField>(*this, "ponum", {540, 41, 160, 22}, 1);
    ponum->maxLength = 0;

    caption(*this, "StaticText3", "Date Due", {10, 78, 61, 20}, A::Left);
    due = entry<SATextField>(*this, "due", {90, 75, 88, 22}, 2);
    caption(*this, "StaticText4", "Salesmaker", {186, 76, 73, 20}, A::Right);
    salesmaker = entry<SATextField>(*this, "salesmaker", {264, 75, 40, 22}, 3, "###");
    caption(*this, "StaticText5", "Rush", {321, 76, 32, 20}, A::Right);
    rush = entry<SATextField>(*this, "rush", {358, 75, 40, 22}, 4, "-###");
    caption(*this, "StaticText6", "%", {402, 77, 14, 20}, A::Center);
    caption(*this, "StaticText7", "Category:", {473, 76, 62, 20}, A::Right);
    catPop = popup(*this, "catPop", {540, 75, 160, 22}, 5);

    caption(*this, "StaticText8", "Qty:", {10, 111, 30, 20}, A::Left);
    quantity = entry<ui::TextField>(*this, "quantity", {90, 110, 90, 22}, 6);
    caption(*this, "StaticText9", "X", {183, 111, 17, 20}, A::Center);
    // Tenths of versions count: the pattern formats what the window shows,
    // never what is typed.
    parts = entry<SATextField>(*this, "parts", {203, 110, 40, 22}, 7, "####");
    caption(*this, "StaticText10", "vers.", {247, 112, 36, 20}, A::Left, kColumnSize);
    caption(*this, "StaticText11", "File type:", {292, 110, 61, 20}, A::Right);
    filePop = popup(*this, "filePop", {358, 110, 160, 22}, 8);
    caption(*this, "StaticText12", "# Files", {600, 111, 55, 20}, A::Right);
    numFiles = entry<SATextField>(*this, "numFiles", {660, 110, 40, 22}, 9, "###");
}

// The finished size, the printer, the two sides, OK and the edge bars.
void largeFormat::_CreateControls1() {
    using A = ui::Alignment;
    // The frame's place is 10, between the file count at 9 and the printer at 11. Its contents
    // count from 0 again, so they are passed through as a group at that point.
    Rectangle4 = entryform::frame(*this, "Rectangle4", {10, 146, 360, 92}, 3, 10);
    ui::Control* box = Rectangle4;
    caption(*this, "StaticText13", "Finished size:", {20, 171, 88, 20}, A::Right, kTextSize, box);
    caption(*this, "StaticText14", "(flat sheet)", {30, 194, 69, 14}, A::Center, kSmall, box);
    // Bounds inside the frame are still measured from the window: the frame spans 146 to 238
    // downwards, and this popup starts at 170. A frame that is moved needs its contents moved by
    // the same amount.
    finPop = popup(*this, "finPop", {113, 170, 20, 20}, 0, box);
    caption(*this, "StaticText15", "Width", {154, 153, 50, 14}, A::Center, kSmall, box);
    finishedWidth = entry<ui::TextField>(*this, "finishedWidth", {139, 170, 80, 22}, 1, "######.00", box);
    caption(*this, "StaticText16", "Length", {285, 153, 50, 14}, A::Center, kSmall, box);
    finishedLength = entry<ui::TextField>(*this, "finishedLength", {272, 170, 80, 22}, 2, "######.00", box);
    caption(*this, "StaticText17", "Bleeds L-R", {135, 207, 57, 20}, A::Right, kSmall, box);
    // One digit is enough, since bleedCountOk lets through nothing from 3 up.
    bleedLR = entry<ui::TextField>(*this, "bleedLR", {199, 204, 20, 22}, 3, "0", box);
    caption(*this, "StaticText18", "Bleeds T-B", {270, 207, 57, 20}, A::Right, kSmall, box);
    bleedTB = entry<ui::TextField>(*this, "bleedTB", {332, 204, 20, 22}, 4, "0", box);

    caption(*this, "StaticText19", "Printer:", {420, 182, 56, 20}, A::Right);
    // Created without rows: fillLists adds the printers each time a job is shown, and the speeds
    // follow from the printer chosen.
    printerPop = popup(*this, "printerPop", {480, 181, 220, 22}, 11);

    caption(*this, "StaticText20", "Speed/Qlty", {60, 252, 200, 16}, A::Center, kColumnSize);
    caption(*this, "StaticText21", "Color", {270, 252, 130, 16}, A::Center, kColumnSize);
    caption(*this, "StaticText22", "Coverage", {410, 252, 160, 16}, A::Center, kColumnSize);
    // The \r breaks the caption, so the number stands under the word in the narrow space left of
    // the popups.
    caption(*this, "StaticText23", "Side\r1", {12, 266, 40, 30}, A::Center, kColumnSize);
    speedPop = popup(*this, "speedPop", {60, 270, 200, 22}, 12);
    colorPop = popup(*this, "colorPop", {270, 270, 130, 22}, 13);
    coveragePop = popup(*this, "coveragePop", {410, 270, 160, 22}, 14);
    // Place 15 lies between side 1's popups (12 to 14) and side 2's (16 to 18), so the box is
    // reached before the popups it enables.
    twoSides = entryform::check(*this, "twoSides", "2 sided", {600, 271, 100, 20}, kTextSize, 15);
    caption(*this, "StaticText24", "Side\r2", {12, 306, 40, 30}, A::Center, kColumnSize);
    speedPop1 = popup(*this, "speedPop1", {60, 310, 200, 22}, 16);
    colorPop1 = popup(*this, "colorPop1", {270, 310, 130, 22}, 17);
    coveragePop1 = popup(*this, "coveragePop1", {410, 310, 160, 22}, 18);
    // The colour rows are added once, here, and fillLists leaves them alone. Their order is the
    // stored code: "Color" is 1, "B and W" 2 and "Grayscale" 3, so a new mode belongs at the end.
    for (ui::PopupMenu* p : {colorPop, colorPop1})
        for (const char* c : {"Color", "B and W", "Grayscale"}) p->addRow(c);

    OKbtn1 = entryform::okButton(*this, "OKbtn1", {620, 310, 80, 22}, kNoFocus);
    // The bars lie along the bottom and right edges of the 717 by 379 window: 374 + 5 = 379 and
    // 712 + 5 = 717. They must move if the window's size in layout changes.
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 374, 717, 5}, kEdgeBar, kNoFocus);
    Rectangle2 = form::bar(*this, "Rectangle2", {712, 0, 5, 379}, kEdgeBar, kNoFocus);
}

} // namespace kb
