// The combined-quote window's controls: names, kinds, bounds, captions and
// fonts, created in the order the window has always made them, which is
// also its keyboard order.

#include "quoting/combined/combineQuotes.h"

#include "controls/MenuBar1.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "controls/FormParts.h"

namespace kb {

namespace {

constexpr ui::Color kBackground = ui::Color::rgb(0xD1CBCD);
constexpr ui::Color kBar = ui::Color::rgb(0x2D316F);

// A caption with a line break in it gets a multiline label: "Cover" over "(Jacket 1)" does,
// "Description" does not. Labels made with empty text, such as total, are set up for one line.
ui::Label* makeLabel(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r,
                     ui::Alignment align = ui::Alignment::Left) {
    auto* l = form::label(w, name, text, r, align, 13, 0);
    l->setTextFont("System");
    l->setMultiline(text.find('\n') != std::string::npos);
    return l;
}

// A part row's field: shown only, never typed into or tabbed to.
template <class T>
T* partField(ui::Window& w, const std::string& name, ui::Rect r, int index) {
    auto* f = w.add<T>(name, r, index);
    f->setTextFont("smallSystem");
    f->setTextSize(13);
    f->setAlignment(ui::Alignment::Left);
    f->setReadOnly(true);
    f->setTabStop(false);
    return f;
}

// Left edge and size are fixed, so the two buttons of a row line up: 542 plus 80 ends at 622,
// where category1 and the Create Document button end too.
CursorPushbutton* rowButton(ui::Window& w, const std::string& name, const std::string& caption, int top, int index) {
    auto* b = w.add<CursorPushbutton>(name, {542, top, 80, 22}, index);
    b->setCaption(caption);
    b->setTextFont("System");
    b->setTextSize(12);
    b->setBold(true);
    b->setTabStop(true);
    return b;
}

ui::PopupMenu* popup(ui::Window& w, const std::string& name, ui::Rect r, double size) {
    auto* p = w.add<ui::PopupMenu>(name, r);
    p->setTextFont("System");
    p->setTextSize(size);
    p->setTabStop(true);
    return p;
}

// For the fields the estimator types into; T is LimitEditField where an Open handler sets a
// maxLength, and a plain TextField for the date.
template <class T>
T* typedField(ui::Window& w, const std::string& name, ui::Rect r) {
    return form::field<T>(w, name, r, 13, 0);
}

// Top edges within one part row; the rows are not evenly spaced, so they are listed rather than
// computed.
struct RowTops {
    int label, description, field, select, view;
};
// One entry per part. In the first, Select starts at 34 and is 22 high, so it ends at 56, 8 above
// View at 64. The captions at the left have their tops written out in CreateControls, so a row
// that moves has to be changed there too.
constexpr RowTops kRows[combineQuotes::kParts] = {
    {32, 46, 46, 34, 64}, {103, 114, 115, 100, 131}, {166, 179, 179, 167, 197}, {234, 246, 246, 234, 264}};

} // namespace

// Controls come before handlers, because bindHandlers writes through the pointers that
// CreateControls fills.
void combineQuotes::layout() {
    form::fixedWindow(*this, "Booklet/Job Merge", {80, 60, 647, 519}, kBackground);
    MenuBar1Instance();
    CreateControls();
    bindHandlers();
}

// The order of the calls is part of the behaviour: the last loop numbers controls as they were
// added, so moving one moves its place in the Tab order.
void combineQuotes::CreateControls() {
    // The bars run along the bottom and right edges: 514 plus 5 is the window's height of 519, 642
    // plus 5 its width of 647.
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 514, 647, 5}, kBar);
    Rectangle2 = form::bar(*this, "Rectangle2", {642, 0, 5, 519}, kBar);
    StaticText[0] = makeLabel(*this, "StaticText1", "Cover\n(Jacket 1)", {17, 32, 62, 37});
    StaticText[1] = makeLabel(*this, "StaticText2", "Text\nJacket 2", {17, 103, 62, 37});
    StaticText[2] = makeLabel(*this, "StaticText3", "Other\n(Jacket 3)", {17, 166, 62, 37});
    StaticText[3] = makeLabel(*this, "StaticText4", "Other\n(Jacket 4)", {17, 234, 62, 37});
    StaticText[4] = makeLabel(*this, "StaticText5", "Description", {158, 16, 100, 20}, ui::Alignment::Center);
    StaticText[5] = makeLabel(*this, "StaticText6", "Booklet\nDesc.", {17, 386, 62, 33});
    StaticText[6] = makeLabel(*this, "StaticText7", "Job#", {355, 16, 56, 20}, ui::Alignment::Center);
    StaticText[7] = makeLabel(*this, "StaticText8", "Amount", {429, 16, 86, 20}, ui::Alignment::Center);
    StaticText[8] = makeLabel(*this, "StaticText9", "Quantity", {85, 343, 62, 20});
    StaticText[9] = makeLabel(*this, "StaticText10", "Total", {345, 343, 41, 20});
    quantity = makeLabel(*this, "quantity", "", {154, 343, 60, 20});
    total = makeLabel(*this, "total", "", {391, 343, 60, 20});
    bindEF = makeLabel(*this, "bindEF", "", {318, 294, 60, 20});
    bindEF->setTextSize(12);
    for (int i = 0; i < kParts; ++i) {
        const RowTops& r = kRows[i];
        // The second row's description starts 6 further right than the others; at 246 wide it ends
        // at 337, still short of jobNum at 343.
        description[i] = partField<LimitEditField>(*this, "description", {i == 1 ? 91 : 85, r.description, 246, 22}, i);
        jobNum[i] = partField<ui::TextField>(*this, "jobNum", {343, r.field, 80, 22}, i);
        amount[i] = partField<ui::TextField>(*this, "amount", {435, r.field, 80, 22}, i);
        selectBtn[i] = rowButton(*this, "selectBtn", "Select", r.select, i);
        View[i] = rowButton(*this, "View", "View", r.view, i);
    }
    bindMenu = popup(*this, "bindMenu", {85, 293, 221, 22}, 12);
    StaticText11 = makeLabel(*this, "StaticText11", "Binding:", {17, 294, 56, 20});
    bkltDesc = typedField<LimitEditField>(*this, "bkltDesc", {85, 393, 247, 22});
    category1 = popup(*this, "category1", {462, 396, 160, 20}, 13);
    dueDate1 = typedField<ui::TextField>(*this, "dueDate1", {85, 440, 88, 22});
    POnumber1 = typedField<LimitEditField>(*this, "POnumber1", {291, 440, 160, 22});
    StaticText12 = makeLabel(*this, "StaticText12", "Category:", {395, 397, 60, 20}, ui::Alignment::Right);
    StaticText13 = makeLabel(*this, "StaticText13", "PO #", {253, 442, 33, 20}, ui::Alignment::Right);
    StaticText14 = makeLabel(*this, "StaticText14", "Date Due", {17, 442, 61, 20});
    combinedQuote = form::bevel(*this, "combinedQuote", "Create Document", {488, 474, 134, 22}, 12);
    cresaveBtn = form::bevel(*this, "cresaveBtn", "Resave", {344, 474, 108, 22}, 12);
    // Creation order is keyboard order.
    int tab = 0;
    // Bars, labels and part fields take numbers as well; partField switched off the tab stop of
    // its fields, so Tab passes over them.
    for (ui::Control* c : controls()) c->setTabIndex(tab++);
}

// Row handlers capture i by value, so each keeps its own row number after the loop ends. They also
// hold this, so they must not be called once the window is gone.
void combineQuotes::bindHandlers() {
    for (int i = 0; i < kParts; ++i) {
        description[i]->Open = [this, i] { description_Open(i); };
        selectBtn[i]->Action = [this, i] { selectBtn_Action(i); };
        View[i]->Action = [this, i] { View_Action(i); };
    }
    bindMenu->Change = [this] { bindMenu_Change(); };
    bkltDesc->Open = [this] { bkltDesc_Open(); };
    // The result goes back to the field: true for a Tab over an unreadable date, false otherwise.
    dueDate1->KeyDown = [this](const std::string& key) { return dueDate1_KeyDown(key); };
    POnumber1->Open = [this] { POnumber1_Open(); };
    combinedQuote->Action = [this] { combinedQuote_Action(); };
    cresaveBtn->Action = [this] { cresaveBtn_Action(); };
}

} // namespace kb
