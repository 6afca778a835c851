// The booklet page's controls as one table: names, kinds, bounds, captions,
// formats and text sizes, in the order the window has always made them,
// which is also its keyboard order. The contents of the two size frames sit
// in their frame and take their turn at the frame's own place.

#include "digital/digBooklet1.h"

#include "controls/SharedControls.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EntryForm.h"

namespace kb {

namespace {

using entryform::kBackground;
using entryform::kFrameBorder;
// Fill for the Bar rows only; frames take kBackground and kFrameBorder, which come from the shared
// entry form.
constexpr ui::Color kEdgeBar = ui::Color::rgb(0x90B6B6);

// Selects the case in make() that builds a row. Bar and Frame both become a ui::Rectangle and
// differ only in fill and border. The three field kinds share makeField and differ only in the
// control class they add.
enum class Kind { Bar, Frame, Label, LimitField, SAField, PlainField, Popup, Check, Button };

using A = ui::Alignment;

// The rows are filled by position, so the order of these members is the order of the table's
// columns. The last three have defaults and a row may stop early, but a row that names its frame
// must also write out alignment and size.
struct ControlRow {
    Kind kind;
    const char* name;
    // Read for labels, checks and buttons; the other kinds ignore it, so their rows leave it
    // empty.
    const char* text;     // caption or label text
    // Must be an empty string, not null, when there is no pattern, because makeField looks at its
    // first character.
    const char* format;   // a field's number pattern
    // Left, top, width and height in the window, also for a control inside a frame: Rectangle3
    // covers 194 to 252 downwards, and its finishedPop stands at 210, not at 16.
    ui::Rect r;
    // Read only for labels. The fields in the frames write it out just to reach the box column,
    // since makeField aligns them left in any case.
    A align = A::Left;
    double size = 13;         // text size; 0 for the frames and bars
    // Must name a control from an earlier row, because CreateControls looks the name up while it
    // is still walking the table. Empty leaves the parent as it is.
    const char* box = "";     // the frame the control sits in
};

// clang-format off
const ControlRow kControls[] = {
    {Kind::Bar,        "Rectangle1",     "", "", {0, 351, 683, 5}, A::Left, 0},
    {Kind::Bar,        "Rectangle2",     "", "", {679, 0, 5, 356}, A::Left, 0},
    {Kind::Label,      "custNo",         "", "", {103, 15, 68, 20}},
    {Kind::Label,      "company",        "", "", {183, 15, 249, 20}},
    {Kind::Label,      "StaticText6",    "Qty:", "", {14, 119, 30, 20}},
    {Kind::Label,      "StaticText9",    "Description", "", {14, 49, 75, 20}},
    {Kind::Label,      "StaticText14",   "Category:", "", {437, 83, 60, 20}, A::Right},
    {Kind::Label,      "StaticText15",   "PO #", "", {464, 48, 33, 20}, A::Right},
    {Kind::Label,      "StaticText16",   "Date Due", "", {14, 85, 61, 20}},
    {Kind::Label,      "StaticText17",   "Rush", "", {325, 83, 32, 20}, A::Right},
    {Kind::Label,      "StaticText18",   "%", "", {406, 84, 14, 20}, A::Center},
    {Kind::Label,      "StaticText19",   "Salesmaker", "", {184, 83, 80, 22}, A::Right},
    {Kind::Label,      "StaticText20",   "File type:", "", {326, 118, 61, 20}, A::Right},
    {Kind::Label,      "StaticText22",   "Proof 1:", "", {127, 273, 54, 20}},
    {Kind::Label,      "StaticText23",   "qty:", "", {409, 272, 33, 20}, A::Right},
    {Kind::Label,      "StaticText24",   "# Files", "", {576, 119, 43, 20}, A::Right},
    {Kind::Label,      "StaticText26",   "Printer:", "", {14, 159, 54, 20}},
    {Kind::LimitField, "description",    "", "", {90, 46, 342, 22}},
    {Kind::LimitField, "ponum",          "", "", {504, 46, 160, 22}},
    {Kind::SAField,    "duedate",        "", "", {90, 82, 88, 22}},
    {Kind::SAField,    "salesmaker",     "", "###", {268, 82, 40, 22}},
    {Kind::SAField,    "rush",           "", "-###", {362, 82, 40, 22}},
    {Kind::Popup,      "category",       "", "", {504, 82, 160, 22}},
    {Kind::Popup,      "qtyPop",         "", "", {48, 118, 20, 20}},
    {Kind::SAField,    "quantity",       "", "", {70, 118, 95, 22}},
    {Kind::SAField,    "orig",           "", "###", {268, 118, 40, 22}},
    {Kind::Popup,      "fileTypePop",    "", "", {392, 118, 141, 22}},
    {Kind::SAField,    "numFiles",       "", "###", {624, 118, 40, 22}},
    {Kind::Popup,      "printerPop",     "", "", {64, 158, 168, 22}},
    {Kind::Check,      "noRip",          "No RIP charge (rerun)", "", {382, 155, 162, 20}},
    {Kind::Check,      "variableData",   "Variable data", "", {561, 155, 105, 20}},
    {Kind::Label,      "StaticText28",   "Originals", "", {200, 112, 57, 20}, A::Right},
    {Kind::Frame,      "Rectangle3",     "", "", {16, 194, 350, 58}, A::Left, 0},
    {Kind::Popup,      "finishedPop",    "", "", {130, 210, 20, 20}, A::Left, 13, "Rectangle3"},
    {Kind::SAField,    "finishedWidth",  "", "######.00", {154, 210, 80, 22}, A::Left, 13, "Rectangle3"},
    {Kind::SAField,    "finishedLength", "", "######.00", {268, 211, 80, 22}, A::Left, 13, "Rectangle3"},
    {Kind::Label,      "StaticText27",   "X", "", {246, 212, 17, 20}, A::Center, 13, "Rectangle3"},
    {Kind::Label,      "StaticText1",    "flat sheet", "", {48, 232, 69, 14}, A::Center, 10, "Rectangle3"},
    {Kind::Label,      "StaticText10",   "Finished size:", "", {37, 211, 85, 20}, A::Right, 13, "Rectangle3"},
    {Kind::Frame,      "Rectangle4",     "", "", {373, 194, 291, 57}, A::Left, 0},
    {Kind::Label,      "StaticText21",   "Run size:", "", {379, 211, 60, 20}, A::Right, 13, "Rectangle4"},
    {Kind::Label,      "StaticText25",   "X", "", {551, 210, 17, 20}, A::Center, 13, "Rectangle4"},
    {Kind::Popup,      "runSize",        "", "", {444, 209, 20, 20}, A::Left, 13, "Rectangle4"},
    {Kind::SAField,    "pressGripper",   "", "######.00", {467, 209, 80, 22}, A::Left, 13, "Rectangle4"},
    {Kind::SAField,    "pressLength",    "", "######.00", {573, 209, 80, 22}, A::Left, 13, "Rectangle4"},
    {Kind::PlainField, "numUp",          "", "###", {52, 272, 40, 22}},
    {Kind::Label,      "StaticText30",   "Number of papers or paper trays", "", {500, 268, 119, 36}, A::Right},
    {Kind::Popup,      "proofPop",       "", "", {182, 272, 212, 22}},
    {Kind::SAField,    "proof1Qty",      "", "###", {448, 271, 40, 22}},
    {Kind::Label,      "StaticText2",    "(hard copy)", "", {196, 132, 69, 14}, A::Center, 10},
    {Kind::SAField,    "numPapers",      "", "###", {624, 271, 40, 22}},
    {Kind::Label,      "StaticText31",   "#up", "", {16, 273, 28, 20}},
    {Kind::Popup,      "contact",        "", "", {470, 14, 194, 22}},
    {Kind::Label,      "changeCust",     "Customer :", "", {14, 16, 75, 22}},
    {Kind::Button,     "OKbtn",          "OK", "", {584, 316, 80, 22}},
};
// clang-format on

// The labels in the small system font, and the labels whose text wraps.
const char* const kSmallLabels[] = {"custNo", "company", "StaticText2"};
const char* const kMultilineLabels[] = {"StaticText30", "StaticText31"};

// T can be any field class the window can add that has these setters. The row's alignment is not
// used here: the text of a field is aligned left whatever the table says.
template <class T>
T* makeField(ui::Window& w, const ControlRow& row) {
    auto* f = w.add<T>(row.name, row.r);
    f->setTextFont("smallSystem");
    f->setAlignment(A::Left);
    // Fields with an empty pattern, such as quantity and duedate, are left without a setFormat
    // call.
    if (*row.format) f->setFormat(row.format);
    return f;
}

// Builds one row's control and gives it whatever depends on its kind. Text size, tab index and
// parent are the same work for every kind, so CreateControls does them on the returned pointer.
ui::Control* make(ui::Window& w, const ControlRow& row) {
    switch (row.kind) {
    case Kind::Bar:
    case Kind::Frame: {
        auto* r = w.add<ui::Rectangle>(row.name, row.r);
        if (row.kind == Kind::Bar) {
            r->setFillColor(kEdgeBar);
            r->setBorderWidth(0);
        } else {
            r->setFillColor(kBackground);
            r->setBorderColor(kFrameBorder);
            r->setBorderWidth(3);
        }
        return r;
    }
    case Kind::Label: {
        auto* l = w.add<ui::Label>(row.name, row.r);
        l->setText(row.text);
        l->setAlignment(row.align);
        l->setTextFont("System");
        // Runs after the System font is set, so a listed label ends with the small one. The names
        // are compared as strings because equal literals in two arrays need not share an address.
        for (const char* n : kSmallLabels)
            if (std::string(n) == row.name) l->setTextFont("smallSystem");
        for (const char* n : kMultilineLabels)
            if (std::string(n) == row.name) l->setMultiline(true);
        return l;
    }
    case Kind::LimitField: return makeField<LimitEditField>(w, row);
    case Kind::SAField: return makeField<SATextField>(w, row);
    case Kind::PlainField: return makeField<ui::TextField>(w, row);
    // The width in the table doubles as a switch: exactly 20, as for qtyPop, finishedPop and
    // runSize, gives the arrow alone. Making one of these wider therefore also changes how it is
    // drawn.
    case Kind::Popup: {
        auto* p = w.add<ui::PopupMenu>(row.name, row.r);
        p->setTextFont("System");
        p->setTabStop(true);
        // The pickers show only their arrow beside their fields.
        if (row.r.width == 20) p->setArrowOnly(true);
        return p;
    }
    case Kind::Check: {
        auto* c = w.add<ui::CheckBox>(row.name, row.r);
        c->setCaption(row.text);
        c->setTextFont("System");
        c->setTabStop(true);
        return c;
    }
    case Kind::Button: {
        // The button never takes the focus, so the field being edited keeps it.
        auto* b = w.add<cursorBevBtn>(row.name, row.r);
        b->setCaption(row.text);
        b->setTabStop(false);
        return b;
    }
    }
    // Reached only by a kind without a case above. CreateControls uses the result without testing
    // it, so a new Kind needs its case here before a row may use it.
    return nullptr;
}

} // namespace

// The control pointers are null until CreateControls has run, so the handlers are bound after it.
// The edge bars are placed for this window size: 351 + 5 gives the height of 356 and 679 + 5 the
// width of 684, so a new size needs new bar bounds.
void digBooklet1::layout() {
    entryform::window(*this, "Digital Booklet 1", {60, 50, 684, 356});
    CreateControls();
    bindHandlers();
}

// Works in two passes: the loop makes a control for each row, then the lookups by name fill the
// members. Fixed labels such as StaticText9 have no member and are known only by their row.
void digBooklet1::CreateControls() {
    // Counts every row, labels and bars included, so the fields get gaps between their numbers but
    // keep the table's order: Rectangle1 is 0, custNo 2 and description 17. Moving a row moves its
    // turn at the keyboard.
    int tab = 0;
    for (const ControlRow& row : kControls) {
        ui::Control* c = make(*this, row);
        if (row.size > 0) c->setTextSize(row.size);
        c->setTabIndex(tab++);
        // The frame must already exist here, which is why the rows of Rectangle3 and Rectangle4
        // stand before the rows of their contents.
        if (*row.box) c->setParent(control(row.box));
    }

    // Each name must match its row in kControls, and each type the class that make() adds for the
    // row's kind: SAField is a SATextField, LimitField a LimitEditField and PlainField a plain
    // ui::TextField, as for numUp. Renaming a row means changing its lookup too.
    Rectangle1 = find<ui::Rectangle>("Rectangle1");
    Rectangle2 = find<ui::Rectangle>("Rectangle2");
    custNo = find<ui::Label>("custNo");
    company = find<ui::Label>("company");
    description = find<LimitEditField>("description");
    ponum = find<LimitEditField>("ponum");
    duedate = find<SATextField>("duedate");
    salesmaker = find<SATextField>("salesmaker");
    rush = find<SATextField>("rush");
    category = find<ui::PopupMenu>("category");
    qtyPop = find<ui::PopupMenu>("qtyPop");
    quantity = find<SATextField>("quantity");
    orig = find<SATextField>("orig");
    fileTypePop = find<ui::PopupMenu>("fileTypePop");
    numFiles = find<SATextField>("numFiles");
    printerPop = find<ui::PopupMenu>("printerPop");
    noRip = find<ui::CheckBox>("noRip");
    variableData = find<ui::CheckBox>("variableData");
    Rectangle3 = find<ui::Rectangle>("Rectangle3");
    finishedPop = find<ui::PopupMenu>("finishedPop");
    finishedWidth = find<SATextField>("finishedWidth");
    finishedLength = find<SATextField>("finishedLength");
    Rectangle4 = find<ui::Rectangle>("Rectangle4");
    runSize = find<ui::PopupMenu>("runSize");
    pressGripper = find<SATextField>("pressGripper");
    pressLength = find<SATextField>("pressLength");
    numUp = find<ui::TextField>("numUp");
    proofPop = find<ui::PopupMenu>("proofPop");
    proof1Qty = find<SATextField>("proof1Qty");
    numPapers = find<SATextField>("numPapers");
    contact = find<ui::PopupMenu>("contact");
    changeCust = find<ui::Label>("changeCust");
    OKbtn = find<cursorBevBtn>("OKbtn");

    // Needs the pointers found above, so it cannot move into the loop.
    entryform::quantityPresets(*qtyPop, {"50", "100", "150", "200", "250", "300", "400", "500", "750", "1000", "1500",
                                         "2000", "2500", "3000", "4000", "5000", "7500", "10000"});
    entryform::markCustomerRoad(*changeCust);
}

} // namespace kb
