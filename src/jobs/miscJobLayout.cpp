// The misc job window's controls: names, kinds, bounds, captions, formats,
// fonts, colours and keyboard order, created in the order the window has
// always made them. Three orange bars divide the job, file-handling, paper
// and totals bands; the fields of the quantity shown are pale yellow.

#include "jobs/miscJob.h"

#include "controls/MenuBar1.h"
#include "controls/SharedControls.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "controls/FormParts.h"

namespace kb {

namespace {

// The text size a helper uses when its caller names none; the smaller sizes passed below fit
// tighter boxes, such as 10 for the art buttons.
constexpr double kText = 13;
constexpr int kNoTab = 90;   // labels, bars, popups and buttons: outside the keyboard order
constexpr ui::Color kBackground = ui::Color::rgb(0xD1CBCD);
constexpr ui::Color kBar = ui::Color::rgb(0xEA7B54);
constexpr ui::Color kQuantityField = ui::Color::rgb(0xFFF7D9);
constexpr ui::Color kDarkBlue = ui::Color::rgb(0x150888);

// Builds on form::label and puts the label outside the keyboard order. A carriage return in the
// text turns on multiline, so "File\rhandling" and "Printing\r(sell)" get two lines in their
// 32-high boxes, while a one-word caption stays on one.
ui::Label* label(ui::Window& w, const char* name, const std::string& text, ui::Rect r,
                 ui::Alignment align = ui::Alignment::Left, double size = kText) {
    ui::Label* l = form::label(w, name, text, r, align, size, kNoTab);
    if (text.find('\r') != std::string::npos) l->setMultiline(true);
    return l;
}

// A label created empty, to show data rather than a caption: customer number, company and job
// number. With no text at creation it can't pick up multiline from label().
ui::Label* dataLabel(ui::Window& w, const char* name, ui::Rect r, double size) {
    ui::Label* l = label(w, name, "", r, ui::Alignment::Left, size);
    l->setTextFont("smallSystem");
    return l;
}

// The type parameter lets plain number fields and length-limited ones share one set-up. The tab
// argument is the field's place in the keyboard order and must not repeat one already used. An
// empty format means setFormat is not called at all.
template <class T>
T* field(ui::Window& w, const char* name, ui::Rect r, int tab, const std::string& format = "", double size = kText) {
    T* f = form::field<T>(w, name, r, size, tab);
    if (!format.empty()) f->setFormat(format);
    return f;
}

// A field whose value belongs to the quantity shown, so the user can tell it apart from values
// that hold for the whole job. It is field() plus the pale yellow; the colour and the flag that
// turns it on are set together.
template <class T>
T* quantityField(ui::Window& w, const char* name, ui::Rect r, int tab, const std::string& format = "",
                 double size = kText) {
    T* f = field<T>(w, name, r, tab, format, size);
    f->setBackColor(kQuantityField);
    f->setHasBackColor(true);
    return f;
}

ui::PopupMenu* popup(ui::Window& w, const char* name, ui::Rect r, double size = kText) {
    auto* p = w.add<ui::PopupMenu>(name, r);
    p->setTextSize(size);
    p->setTabIndex(kNoTab);
    p->setTabStop(false);
    // The width doubles as the choice of look: exactly 20 gives a bare arrow beside a field, as
    // for finishedPop, runSize and qtyPop, while the wider popups show their chosen row. Resizing
    // one of the three to 21 would change its look as well.
    if (r.width == 20) p->setArrowOnly(true);
    return p;
}

// Check boxes take a real place in the keyboard order and stay a tab stop, unlike the buttons and
// popups here.
ui::CheckBox* check(ui::Window& w, const char* name, const std::string& caption, ui::Rect r, double size, int tab) {
    auto* c = w.add<ui::CheckBox>(name, r);
    c->setCaption(caption);
    c->setTextSize(size);
    c->setTabIndex(tab);
    c->setTabStop(true);
    return c;
}

// The six action buttons: rounded, bold, pointing hand, never the focus.
cursorBevBtn* action(ui::Window& w, const char* name, const std::string& caption, ui::Rect r) {
    cursorBevBtn* b = form::bevel(w, name, caption, r, 12, true, kNoTab);
    b->setTabStop(false);
    return b;
}

// The secondary buttons, such as Vendor or Open art: a standard bevel button with no bold set, in
// the size the caller gives, and also left out of the keyboard order.
ui::BevelButton* plain(ui::Window& w, const char* name, const std::string& caption, ui::Rect r, double size) {
    auto* b = w.add<ui::BevelButton>(name, r);
    b->setCaption(caption);
    b->setTextSize(size);
    b->setTabIndex(kNoTab);
    b->setTabStop(false);
    return b;
}

// Serves both for the 5-wide edges of the window and for the 2-high lines between its bands; the
// rectangle alone decides which.
ui::Rectangle* bar(ui::Window& w, const char* name, ui::Rect r) { return form::bar(w, name, r, kBar, kNoTab); }

} // namespace

// The order matters: the window gets its title and size first, then its controls, and the handlers
// are bound last, once the control members point at real controls instead of null.
void miscJob::layout() {
    MenuBar1Instance();
    form::fixedWindow(*this, "Misc. Job", {60, 50, 748, 589}, kBackground);
    CreateControls();
    bindHandlers();
}

// The three parts run in this order because together they make up the creation order. That order
// is separate from the keyboard order, which comes from the tab numbers alone.
void miscJob::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
}

// Every control is registered under the name of the member that holds it, so renaming one means
// renaming both. Positions are left, top, width and height inside the 748 by 589 window.
void miscJob::_CreateControls0() {
    using A = ui::Alignment;
    // The two edges are worked out from the window size: 584 + 5 = 589 at the bottom and 743 + 5 =
    // 748 at the right. A change of the window's size in layout() has to move them too.
    Rectangle1 = bar(*this, "Rectangle1", {0, 584, 748, 5});
    Rectangle2 = bar(*this, "Rectangle2", {743, 0, 5, 589});
    StaticText2 = label(*this, "StaticText2", "Quantity", {10, 42, 60, 20});
    StaticText3 = label(*this, "StaticText3", "Description", {250, 42, 80, 20}, A::Right);
    StaticText4 = label(*this, "StaticText4", "PO #", {10, 102, 40, 20});
    StaticText5 = label(*this, "StaticText5", "Date Due", {10, 72, 60, 20});
    StaticText6 = label(*this, "StaticText6", "Salesmaker", {225, 102, 85, 20}, A::Right);
    StaticText8 = label(*this, "StaticText8", "Category", {395, 102, 75, 20}, A::Right);
    StaticText9 = label(*this, "StaticText9", "Total sell price", {530, 430, 115, 20}, A::Right);
    StaticText10 = label(*this, "StaticText10", "Job #", {10, 542, 40, 20});
    custno = dataLabel(*this, "custno", {90, 10, 70, 20}, 12);
    company = dataLabel(*this, "company", {165, 10, 340, 20}, 12);
    desc = field<LimitEditField>(*this, "desc", {335, 40, 395, 22}, 1);
    desc1 = field<LimitEditField>(*this, "desc1", {335, 70, 395, 22}, 3);
    ponumber = field<LimitEditField>(*this, "ponumber", {72, 100, 140, 22}, 4);
    duedate = field<SATextField>(*this, "duedate", {72, 70, 100, 22}, 2);
    salesmaker = field<SATextField>(*this, "salesmaker", {315, 100, 50, 22}, 5);
    comments = field<LimitEditField>(*this, "comments", {10, 420, 430, 40}, 27);
    StaticText7 = label(*this, "StaticText7", "Comments", {10, 398, 80, 20});
    category = popup(*this, "category", {475, 100, 255, 22});
    // Total of the quantity shown, filled by calcSell. The leading minus in the format leaves room
    // for a negative amount, as in the other selling prices.
    sell = quantityField<SATextField>(*this, "sell", {650, 428, 80, 22}, 25, "-#####0.00");
    jobnum = dataLabel(*this, "jobnum", {55, 542, 75, 20}, kText);
    resave = action(*this, "resave", "Resave job", {140, 500, 120, 22});
    invoice = action(*this, "invoice", "Quick invoice", {10, 500, 120, 22});
    SaveJobBtn = action(*this, "SaveJobBtn", "Save job", {140, 540, 120, 22});
    nonTax = check(*this, "nonTax", "Non-taxable", {420, 501, 120, 20}, 12, 26);
    StaticText11 = label(*this, "StaticText11", "Description 2nd line", {185, 72, 145, 20}, A::Right);
    contact = popup(*this, "contact", {530, 8, 200, 22});
    // A label, not a button, though its bold dark blue sets it apart from the other captions;
    // Calculate is the only other control in that colour.
    changeCust = label(*this, "changeCust", "Customer :", {10, 10, 75, 20});
    changeCust->setBold(true);
    changeCust->setTextColor(kDarkBlue);
}

void miscJob::_CreateControls1() {
    using A = ui::Alignment;
    miscChg = quantityField<SATextField>(*this, "miscChg", {650, 400, 80, 22}, 24, "-#####0.00");
    printSell = quantityField<SATextField>(*this, "printSell", {650, 200, 80, 22}, 16, "-#####0.00");
    paperSell = quantityField<SATextField>(*this, "paperSell", {650, 360, 80, 22}, 23, "-#####0.00");
    // Left without the yellow because file handling is one amount for the whole job: loadQuantity
    // does not touch it when another quantity is chosen.
    fileHandleFld = field<SATextField>(*this, "fileHandleFld", {650, 268, 80, 22}, 18, "-#####0.00");
    StaticText15 = label(*this, "StaticText15", "File\rhandling", {585, 262, 60, 32}, A::Right);
    fileTypePop = popup(*this, "fileTypePop", {78, 268, 170, 22});
    StaticText16 = label(*this, "StaticText16", "File type:", {10, 270, 65, 20});
    numFiles = field<SATextField>(*this, "numFiles", {310, 268, 40, 22}, 17, "###", 12);
    StaticText17 = label(*this, "StaticText17", "# Files", {255, 270, 50, 20}, A::Right);
    // The length stands to the right of the X and the gripper side to the left, so the tab numbers
    // run 19 for pressGripper and then 20 here, against the order of creation.
    pressLength = field<SATextField>(*this, "pressLength", {185, 332, 70, 22}, 20, "######.00");
    StaticText22 = label(*this, "StaticText22", "X", {167, 334, 16, 20}, A::Center);
    pressGripper = field<SATextField>(*this, "pressGripper", {95, 332, 70, 22}, 19, "######.00");
    runSize = popup(*this, "runSize", {72, 332, 20, 20}, 12);
    StaticText21 = label(*this, "StaticText21", "Cut size:", {10, 334, 60, 20});
    finishedLength = field<SATextField>(*this, "finishedLength", {215, 132, 70, 22}, 7, "######.00");
    StaticText18 = label(*this, "StaticText18", "X", {197, 134, 16, 20}, A::Center, 12);
    finishedWidth = field<SATextField>(*this, "finishedWidth", {125, 132, 70, 22}, 6, "######.00");
    finishedPop = popup(*this, "finishedPop", {102, 132, 20, 20}, 12);
    StaticText20 = label(*this, "StaticText20", "Finished size:", {10, 134, 90, 20});
    StaticText23 = label(*this, "StaticText23", "Paper", {10, 308, 80, 20}, A::Left, 14);
    StaticText23->setBold(true);
    paperDescription = field<LimitEditField>(*this, "paperDescription", {300, 332, 430, 22}, 21);
    StaticText24 = label(*this, "StaticText24", "Paper Description", {300, 308, 130, 20});
    // The dividers are 743 wide so that they end where the right edge, Rectangle2, begins. They
    // lie at 233, 301 and 390, and the controls of a band must keep between its two lines.
    Rectangle3 = bar(*this, "Rectangle3", {0, 390, 743, 2});
    StaticText25 = label(*this, "StaticText25", "File Handling", {10, 240, 120, 20}, A::Left, 14);
    StaticText25->setBold(true);
    Rectangle4 = bar(*this, "Rectangle4", {0, 233, 743, 2});
    vendorBtn = plain(*this, "vendorBtn", "Vendor:", {10, 200, 65, 22}, kText);
    paperCutBtn = plain(*this, "paperCutBtn", "Paper/cutting", {540, 360, 105, 22}, 12);
    vendorName = field<LimitEditField>(*this, "vendorName", {80, 200, 180, 22}, 13);
    // Painted in the window's own background so that it blends into the form; it is still an edit
    // field with place 13 in the keyboard order.
    vendorName->setBackColor(kBackground);
    vendorName->setHasBackColor(true);
    MiscBtn = plain(*this, "MiscBtn", "Misc in-house", {540, 400, 105, 22}, 12);
    Rectangle5 = bar(*this, "Rectangle5", {0, 301, 743, 2});
}

void miscJob::_CreateControls2() {
    using A = ui::Alignment;
    marginFld = field<LimitEditField>(*this, "marginFld", {415, 200, 35, 22}, 14, "##");
    StaticText26 = label(*this, "StaticText26", "Margin", {265, 202, 50, 20}, A::Right);
    costFld = quantityField<SATextField>(*this, "costFld", {500, 200, 80, 22}, 15, "######.00");
    inkSides = field<LimitEditField>(*this, "inkSides", {85, 164, 290, 22}, 11);
    StaticText27 = label(*this, "StaticText27", "Ink-Sides", {10, 166, 70, 20});
    StaticText28 = label(*this, "StaticText28", "Cost", {455, 202, 40, 20}, A::Right);
    WritQteBtn = action(*this, "WritQteBtn", "Written quote", {400, 540, 120, 22});
    saveQteBtn = action(*this, "saveQteBtn", "Save quote", {270, 540, 120, 22});
    printPOBtn = action(*this, "printPOBtn", "Print PO", {270, 500, 120, 22});
    OpenArtBtn = plain(*this, "OpenArtBtn", "Open art", {215, 240, 70, 18}, 10);
    attachArtBtn = plain(*this, "attachArtBtn", "Attach art", {140, 240, 70, 18}, 10);
    artFile = label(*this, "artFile", "", {290, 240, 440, 20}, A::Left, 11);
    // The label starts empty, so label() finds no carriage return and leaves multiline off; it has
    // to be turned on here.
    artFile->setMultiline(true);
    bleedsBtn = check(*this, "bleedsBtn", "Bleeds", {425, 133, 80, 20}, 11, 9);
    heavyCovBtn = check(*this, "heavyCovBtn", "Heavy coverage", {510, 133, 130, 20}, 11, 10);
    numShts = quantityField<SATextField>(*this, "numShts", {115, 360, 80, 22}, 22);
    StaticText29 = label(*this, "StaticText29", "Qty cut sheets", {10, 362, 100, 20});
    qtyPop = popup(*this, "qtyPop", {72, 40, 20, 20}, 12);
    // Made late but holds tab 0, so the keyboard order starts at the quantity. The arrow popup
    // qtyPop just left of it switches to another of the job's quantities.
    jobQty = quantityField<SATextField>(*this, "jobQty", {95, 40, 80, 22}, 0, "", 12);
    foldFld = field<LimitEditField>(*this, "foldFld", {450, 164, 280, 22}, 12);
    StaticText30 = label(*this, "StaticText30", "Folding", {385, 166, 60, 20}, A::Right);
    StaticText31 = label(*this, "StaticText31", "Proof", {355, 270, 40, 20}, A::Right);
    proofPop = popup(*this, "proofPop", {400, 268, 180, 22}, 12);
    calcBtn = plain(*this, "calcBtn", "Calculate", {650, 456, 80, 22}, kText);
    calcBtn->setTextColor(kDarkBlue);
    // Wide enough to show its chosen row; a choice is copied into marginFld beside it, where a
    // margin can also be typed.
    marginPop = popup(*this, "marginPop", {320, 200, 90, 22});
    closeRegBtn = check(*this, "closeRegBtn", "Close Register", {300, 133, 120, 20}, 11, 8);
    StaticText13 = label(*this, "StaticText13", "Printing\r(sell)", {585, 195, 60, 32}, A::Right);
}

} // namespace kb
