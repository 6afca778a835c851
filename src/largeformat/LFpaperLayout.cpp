// The media window's controls: names, kinds, bounds, captions, formats and
// keyboard order, in the order the window makes them. The read-only fields
// of the figures worked out are grey and out of the keyboard order.

#include "largeformat/LFpaper.h"

#include "controls/CursorPushbutton.h"
#include "controls/MenuBar1.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Line.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"
#include "controls/FormParts.h"

namespace kb {

namespace {

constexpr double kFieldSize = 13;
constexpr double kLabelSize = 11;
constexpr ui::Color kBackground = ui::Color::rgb(0xD1CBCD);
// One step of blue below kBackground, so a read-only field all but blends into the window while
// the fields for typing stand out.
constexpr ui::Color kGrey = ui::Color::rgb(0xD1CBCC);
constexpr ui::Color kGreen = ui::Color::rgb(0x5A832B);
// Lies above the tab indexes this window gives its fields, which end at 14. The number by itself
// does not exclude a control, so shown() and the buttons also call setTabStop(false).
constexpr int kNoFocus = 90;

// Rectangles are in window coordinates even when box is given: the captions of Rectangle3 at x 515
// start at x 525, not at 10.
ui::Label* caption(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r,
                   ui::Alignment a = ui::Alignment::Left, ui::Control* box = nullptr) {
    return form::label(w, name, text, r, a, kLabelSize, kNoFocus, box);
}

// T picks the kind of field, and every field gets the same text size. An empty format means
// setFormat is not called at all, so the field keeps whatever it was made with.
template <class T>
T* entry(ui::Window& w, const std::string& name, ui::Rect r, int tab, const std::string& format = "",
         ui::Control* box = nullptr) {
    T* f = form::field<T>(w, name, r, kFieldSize, tab, box);
    if (!format.empty()) f->setFormat(format);
    return f;
}

// A field the window writes and the estimator only reads.
ui::TextField* shown(ui::Window& w, const std::string& name, ui::Rect r, const std::string& format = "") {
    ui::TextField* f = entry<ui::TextField>(w, name, r, kNoFocus, format);
    f->setReadOnly(true);
    f->setTabStop(false);
    f->setBackColor(kGrey);
    return f;
}

} // namespace

// The order matters: the control pointers are null until CreateControls has run, and both
// bindHandlers and setFocus come after it. Focus starts in rollWidth, the first field after the
// roll and sheet buttons.
void LFpaper::layout() {
    MenuBar1Instance();
    // The last two numbers are width and height. The green bars repeat them: Rectangle1 lies at
    // 545 + 5 = 550 and Rectangle2 at 795 + 5 = 800, so a new window size means moving both.
    form::fixedWindow(*this, "Large Format Paper", {60, 40, 800, 550}, kBackground);
    CreateControls();
    bindHandlers();
    setFocus(rollWidth);
}

void LFpaper::CreateControls() {
    _CreateControls0();
    _CreateControls1();
}

void LFpaper::_CreateControls0() {
    GroupBox1 = add<ui::GroupBox>("GroupBox1", {10, 268, 120, 32});
    GroupBox1->setTabIndex(0);
    rollBtn = add<ui::RadioButton>("rollBtn", {16, 274, 52, 20});
    sheetBtn = add<ui::RadioButton>("sheetBtn", {70, 274, 58, 20});
    int tab = 0;
    // Tab indexes start over inside GroupBox1: roll is 0 and sheet is 1, while the group itself is
    // 0 in the window and rollWidth follows it as 1.
    for (auto [b, text] : {std::pair{rollBtn, "Roll"}, std::pair{sheetBtn, "Sheet"}}) {
        b->setCaption(text);
        b->setTextSize(kLabelSize);
        b->setParent(GroupBox1);
        b->setTabIndex(tab++);
        b->setTabStop(true);
    }
    // Indexes 1 to 9 follow the fields from left to right and row by row, down to paperInkFactor.
    // A field put in between needs the later ones renumbered.
    rollWidth = entry<ui::TextField>(*this, "rollWidth", {175, 275, 65, 22}, 1, "######.00");
    rollLength = entry<SATextField>(*this, "rollLength", {320, 275, 65, 22}, 2);
    PaperDesc = entry<ui::TextField>(*this, "PaperDesc", {485, 275, 295, 22}, 3);
    Supplier = entry<ui::TextField>(*this, "Supplier", {68, 310, 31, 22}, 4);
    StkNum = entry<ui::TextField>(*this, "StkNum", {152, 310, 110, 22}, 5);
    shtsPerBox = entry<SATextField>(*this, "shtsPerBox", {330, 310, 50, 22}, 6);
    costPerBox = entry<SATextField>(*this, "costPerBox", {450, 310, 70, 22}, 7);
    paperSpdFactor = entry<SATextField>(*this, "paperSpdFactor", {93, 345, 50, 22}, 8, "#0.00");
    paperInkFactor = entry<SATextField>(*this, "paperInkFactor", {218, 345, 50, 22}, 9, "#0.00");
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 545, 800, 5}, kGreen, kNoFocus);
    // Has to be made before the captions and price fields below, which take the pointer as their
    // box; earlier it would still be null.
    Rectangle3 = add<ui::Rectangle>("Rectangle3", {515, 338, 265, 62});
    Rectangle3->setFillColor(kGrey);
    Rectangle3->setBorderColor(ui::Color::rgb(0x000000));
    Rectangle3->setBorderWidth(1);
    // Places the whole price box between paperInkFactor at 9 and numWide at 11; the fields inside
    // count from 0 again.
    Rectangle3->setTabIndex(10);
    StaticText15 = caption(*this, "StaticText15", "Gray", {695, 370, 70, 18}, ui::Alignment::Center, Rectangle3);
    StaticText17 = caption(*this, "StaticText17", "B/W", {610, 370, 70, 18}, ui::Alignment::Center, Rectangle3);
    StaticText18 = caption(*this, "StaticText18", "Color", {525, 370, 70, 18}, ui::Alignment::Center, Rectangle3);
    // Each price field shares its x and its width of 70 with the caption under it, so a field and
    // its caption have to be moved together.
    simpleColor = entry<SATextField>(*this, "simpleColor", {525, 344, 70, 22}, 0, "", Rectangle3);
    simpleBW = entry<SATextField>(*this, "simpleBW", {610, 344, 70, 22}, 1, "", Rectangle3);
    simpleGray = entry<SATextField>(*this, "simpleGray", {695, 344, 70, 22}, 2, "", Rectangle3);
    Rectangle2 = form::bar(*this, "Rectangle2", {795, 0, 5, 550}, kGreen, kNoFocus);
    // Made with entry and not shown, because the count across can be typed as well as worked out.
    numWide = entry<ui::TextField>(*this, "numWide", {58, 452, 40, 22}, 11, "###");
    StaticText2 = caption(*this, "StaticText2", "Width", {132, 276, 40, 20}, ui::Alignment::Right);
    LFwaste = shown(*this, "LFwaste", {650, 452, 90, 22}, "######.00");
    StaticText4 = caption(*this, "StaticText4", "Sq in trim waste", {525, 453, 120, 20}, ui::Alignment::Right);
    linearFt = shown(*this, "linearFt", {458, 452, 60, 22}, "###.#");
    StaticText5 = caption(*this, "StaticText5", "linear ft. req.", {345, 453, 110, 20}, ui::Alignment::Right);
    StaticText6 = caption(*this, "StaticText6", "Ink factor", {150, 346, 65, 20}, ui::Alignment::Right);
    StaticText7 = caption(*this, "StaticText7", "Speed factor", {10, 346, 80, 20});

    sPapersList = add<ui::ListBox>("sPapersList", {10, 10, 780, 255});
    sPapersList->setTextSize(12);
    sPapersList->setColumnCount(13);
    // Thirteen widths for thirteen columns, adding up to 773 of the list's 780. A wider column has
    // to take its room from another one.
    sPapersList->setColumnWidths("40,65,50,50,235,28,40,50,50,40,40,40,45");
    sPapersList->setHasHeading(true);
    // The headings follow the column order of the 13-column rows in MediaRows.cpp. Column count,
    // widths, headings and the loop bound change together: the loop reads headings[c] up to 12, so
    // a shorter array would be read past its end.
    const char* headings[] = {"#",    "Stock#", "Width", "Length", "Description", "Spl", "Rl/Sht",
                              "Cost", "Color",  "B/W",   "Gray",   "Avail",       "Order"};
    for (int c = 0; c < 13; ++c) sPapersList->setHeading(c, headings[c]);
    sPapersList->setTabIndex(12);
}

void LFpaper::_CreateControls1() {
    using A = ui::Alignment;
    StaticText8 = caption(*this, "StaticText8", "Stock#", {105, 311, 45, 20});
    StaticText9 = caption(*this, "StaticText9", "Length", {272, 276, 45, 20}, A::Right);
    StaticText10 = caption(*this, "StaticText10", "Desc.", {440, 276, 42, 20}, A::Right);
    StaticText11 = caption(*this, "StaticText11", "Supplier", {10, 311, 55, 20});
    costRollBox = caption(*this, "costRollBox", "Cost/roll", {386, 311, 60, 20});
    // Only a starting text, like "in." in WidthUnit: calcSellSq and ShowList set the unit captions
    // later.
    lenUnit = caption(*this, "lenUnit", "Ft.", {388, 276, 50, 20});
    StaticText16 = caption(*this, "StaticText16", "Shts/box", {268, 311, 58, 20}, A::Right);
    StaticText19 = caption(*this, "StaticText19", "Simplified Pricing $/sq. ft.", {290, 346, 220, 20});
    StaticText19->setTextSize(12);
    StaticText19->setBold(true);
    SellSqFt = shown(*this, "SellSqFt", {662, 310, 80, 22}, "######.00");
    StaticText20 = caption(*this, "StaticText20", "Sell per Sq. Ft.", {528, 311, 130, 20});
    Line1 = add<ui::Line>("Line1", {14, 440, 766, 2});
    // Takes both end points, where the bounds above take a width: 14 + 766 gives the right end at
    // 780.
    Line1->setPoints(14, 440, 780, 440);
    Line1->setBorderColor(kGreen);
    Line1->setBorderWidth(2);
    learnBtn = add<CursorPushbutton>("learnBtn", {400, 406, 80, 24});
    learnBtn->setCaption("Learn");
    learnBtn->setTextSize(12);
    learnBtn->setBold(true);
    learnBtn->setTabStop(false);
    learnBtn->setTabIndex(kNoFocus);
    // The bottom row reads as one sentence through its fields: "Layout", numWide, "of the",
    // FinWidth, "edge(s) across the roll/sht width." A changed caption has to keep that sentence
    // whole.
    StaticText21 = caption(*this, "StaticText21", "Layout", {10, 453, 45, 20});
    StaticText22 = caption(*this, "StaticText22", "of the", {100, 453, 45, 20}, A::Right);
    FinWidth = shown(*this, "FinWidth", {148, 452, 60, 22});
    switchText = caption(*this, "switchText", "edge(s) across the roll/sht width.", {212, 448, 127, 32});
    // The text is too long for one line in 127 units, and the box cannot grow: it ends at 339 and
    // the caption of linearFt starts at 345.
    switchText->setMultiline(true);
    // Open to typing like numWide, hence entry and a real tab index, after the list at 12.
    shtNumOut = entry<ui::TextField>(*this, "shtNumOut", {52, 494, 40, 22}, 13, "###");
    StaticText23 = caption(*this, "StaticText23", "# out", {10, 495, 40, 20});
    // shown() makes only a TextField, so this larger area gets its read-only state and grey colour
    // by hand.
    shtCut = add<ui::TextArea>("shtCut", {100, 488, 544, 47});
    shtCut->setTextFont("smallSystem");
    shtCut->setTextSize(kLabelSize);
    shtCut->setReadOnly(true);
    shtCut->setBackColor(kGrey);
    shtCut->setTabIndex(14);
    // Starts empty; getLFpaper writes the stock note here once a medium is picked from the list.
    PaperAvailFld = caption(*this, "PaperAvailFld", "", {10, 410, 379, 20});
    PaperAvailFld->setBold(true);
    PaperAvailFld->setTextColor(ui::Color::rgb(0x150888));
    // Ends at 780, level with the right edge of the description field, and leaves 4 units between
    // itself and backBtn, which ends at 696.
    OKbtn = form::bevel(*this, "OKbtn", "OK", {700, 515, 80, 22}, 12, false, kNoFocus);
    OKbtn->setTabStop(false);
    backBtn = form::bevel(*this, "backBtn", "<", {676, 515, 20, 22}, 10, false, kNoFocus);
    backBtn->setTabStop(false);
    WidthUnit = caption(*this, "WidthUnit", "in.", {243, 276, 28, 20});
}

} // namespace kb
