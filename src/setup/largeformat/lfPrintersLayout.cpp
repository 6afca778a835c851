// The large-format printers window's controls, in creation order, and its
// keyboard order: OK, the printer, the speed, the rates row by row (cost,
// then sell; the colour mode after the ink), the totals, bleed and markup,
// the sliding scale, the pricing method, the cost switch.

#include "setup/largeformat/lfPrinters.h"

#include "controls/SATextField.h"
#include "controls/StoredText.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "setup/SetupFormHelpers.h"
#include "setup/SetupWindowStyle.h"

namespace kb::setup {

namespace {
constexpr std::uint32_t kBand = 0x87D048;
constexpr std::uint32_t kNoteGrey = 0x413F40;
constexpr std::uint32_t kReadOnlyBack = 0xD1CBCC;
constexpr const char* kEachPrinter = "(each printer)";
} // namespace

// The controls are built first, since the row pairs, the keyboard order and the handlers further
// down all use the member pointers set here. Handlers are assigned last, so choosing a popup row
// or a radio button while building finds none of them in place. Rectangles are left, top, width,
// height in the window's own coordinates.
void lfPrinters::layout() {
    setupWindowAttributes(*this, "Large Format Printers", {100, 40, 681, 613});

    // Makes an editable number field with its display format and hands back the pointer for the
    // matching member. These local helpers capture by reference, which is fine because they are
    // used only while layout() runs.
    auto field = [&](const char* name, ui::Rect r, const char* format) {
        auto* f = add<SATextField>(name, r);
        f->setFormat(format);
        return f;
    };
    // A small grey remark beside or below a control. Multiline is on so that a longer text wraps
    // inside its rectangle.
    auto note = [&](const char* name, const char* text, ui::Rect r) {
        auto* l = addCaption(*this, name, text, r);
        l->setTextSize(11);
        l->setTextColor(ui::Color::rgb(kNoteGrey));
        l->setMultiline(true);
        return l;
    };
    // A read-only figure with a grey back, so it does not look like a place to type. Three
    // decimals match the ink row, the finest of the rate rows above it. The back colour has to be
    // set and also switched on.
    auto total = [&](const char* name, ui::Rect r) {
        auto* f = add<ui::TextField>(name, r);
        f->setFormat("###.000");
        f->setReadOnly(true);
        f->setBackColor(ui::Color::rgb(kReadOnlyBack));
        f->setHasBackColor(true);
        return f;
    };
    // An arrow-only popup, 19 wide, that stands just left of the name field it belongs to: 125 +
    // 19 = 144, and the field starts at 145.
    auto popup = [&](const char* name, ui::Rect r) {
        auto* p = add<ui::PopupMenu>(name, r);
        p->setArrowOnly(true);
        return p;
    };
    // A name the user can edit, limited to kNameWidth; the printer and speed names share that
    // limit.
    auto name = [&](const char* n, ui::Rect r) {
        auto* f = add<StoredTextField>(n, r);
        f->setLimitText(kNameWidth);
        return f;
    };

    // The two bands close off the bottom and right edges of the 681 by 613 window: 608 + 5 = 613
    // and 676 + 5 = 681. A change of window size has to be carried into both rectangles by hand.
    Rectangle1 = addBand(*this, "Rectangle1", {0, 608, 681, 5}, kBand);
    Rectangle2 = addBand(*this, "Rectangle2", {676, 0, 5, 613}, kBand);
    OK = add<ui::PushButton>("OK", {440, 566, 80, 20});
    OK->setCaption("OK");
    OK->setBold(true);
    StaticText1 = addCaption(*this, "StaticText1", "Printer name", {20, 21, 100, 20});
    printerName = name("printerName", {145, 19, 240, 22});
    lfPrinterPop = popup("lfPrinterPop", {125, 19, 19, 22});
    lfSpeedPop = popup("lfSpeedPop", {125, 78, 19, 22});
    lfSpeedName = name("lfSpeedName", {145, 78, 240, 22});
    lfSpeed = field("lfSpeed", {145, 124, 80, 22}, "####.00");
    // The \r starts a second line, hence the height of 32 instead of 20 and the multiline setting
    // that follows.
    StaticText2 = addCaption(*this, "StaticText2", "Sq. ft. per hour\rcoated paper", {232, 121, 150, 32});
    StaticText2->setMultiline(true);
    StaticText3 = addCaption(*this, "StaticText3", "Speed", {145, 57, 240, 20});
    StaticText3->setAlignment(ui::Alignment::Center);
    // The rate rows share two columns, cost at 300 and sell at 395, each 80 wide. The headings and
    // the totals reuse the same left edges, so a column moves only if all of them are changed
    // together.
    costPrtSq = field("costPrtSq", {300, 196, 80, 22}, "###.00");
    sellPrtSq = field("sellPrtSq", {395, 196, 80, 22}, "###.00");
    StaticText4 = addCaption(*this, "StaticText4", "Printing per Square foot on coated", {20, 198, 270, 20});
    // Ink rates carry a third decimal, here and again where the pair is added to rows_; printing
    // and trimming carry two.
    costInkSq = field("costInkSq", {300, 250, 80, 22}, "###.000");
    sellInkSq = field("sellInkSq", {395, 250, 80, 22}, "###.000");
    StaticText5 = addCaption(*this, "StaticText5", "Ink per Sq. foot at 10% coverage\rDraft mode on coated paper",
                             {20, 244, 270, 32});
    StaticText5->setMultiline(true);
    costTotal = total("costTotal", {300, 364, 80, 22});
    sellTotal = total("sellTotal", {395, 364, 80, 22});
    StaticText6 = addCaption(*this, "StaticText6", "Total", {200, 366, 90, 20});
    StaticText6->setAlignment(ui::Alignment::Right);
    StaticText7 = addCaption(*this, "StaticText7", "Cost", {300, 176, 80, 16});
    StaticText8 = addCaption(*this, "StaticText8", "Sell", {395, 176, 80, 16});
    for (ui::Label* l : {StaticText7, StaticText8}) {
        l->setAlignment(ui::Alignment::Center);
        l->setTextSize(11);
    }
    // A bleed shows its third decimal (1/8 inch is .125).
    bleed = field("bleed", {175, 426, 70, 22}, "###.00#");
    // By the captions, this is one percentage for the whole shop, while the bleed above it is kept
    // for each printer.
    markup = field("markup", {175, 476, 70, 22}, "###.00");
    StaticText9 = addCaption(*this, "StaticText9", "Bleed size (inches)", {20, 428, 150, 20});
    StaticText10 = addCaption(*this, "StaticText10", "Large Format Markup", {20, 478, 150, 20});
    StaticText11 = addCaption(*this, "StaticText11", "%", {250, 478, 20, 20});
    // As worded, the percentage is a share of the sell price, not an addition to cost. At 40 %, a
    // cost of 60 sells at 60 / (1 - 0.40) = 100, of which 40 is profit; adding 40 % to the cost
    // would give 84. The text ends at 20 + 310 = 330, clear of the sliding scale box at 350.
    StaticText12 = addCaption(*this, "StaticText12",
                              "Shop wide. Calculated as percent of proft in sell price (same as margin). Applies to "
                              "large format printing, ink, and finishing. General markup applies to file handling, "
                              "dtp, and misc charges.",
                              {20, 504, 310, 58});
    StaticText12->setTextSize(11);
    StaticText12->setMultiline(true);
    // Fits the gap between the totals, which end at 364 + 22 = 386, and the sliding scale box,
    // which starts at 420.
    simple = addCaption(*this, "simple", "Simplified Pricing Is In Effect!", {300, 392, 300, 20});
    simple->setBold(true);
    simple->setTextColor(ui::Color::rgb(0x99031C));
    costTrim = field("costTrim", {300, 310, 80, 22}, "###.00");
    sellTrim = field("sellTrim", {395, 310, 80, 22}, "###.00");
    StaticText13 = addCaption(*this, "StaticText13", "Trimming per sq. Ft.", {20, 312, 270, 20});
    // Stands on the ink row because the ink rates are separate for each colour mode. The rows get
    // the indexes 0, 1 and 2 in this order, so reordering them changes which mode an index means.
    // The rows are added before row 0 is chosen.
    colorPop = add<ui::PopupMenu>("colorPop", {490, 250, 110, 22});
    for (const char* mode : {"Color", "B&W", "Grayscale"}) colorPop->addRow(mode);
    colorPop->setListIndex(0);
    StaticText14 = note("StaticText14", "(up to 10 printers)", {395, 22, 200, 18});
    StaticText15 = note("StaticText15", "(up to 12 speeds for each of 10 printers)", {145, 101, 280, 18});
    StaticText16 = note("StaticText16", "(separate rate for each speed on each printer)", {20, 218, 270, 18});
    StaticText17 = note("StaticText17", "(separate rate for ea color mode on ea printer)", {20, 278, 270, 18});
    StaticText18 = note("StaticText18", kEachPrinter, {20, 332, 270, 18});
    StaticText19 = note("StaticText19", kEachPrinter, {20, 448, 150, 18});

    // The box covers 350 to 650 across and 420 to 544 down. The controls placed in it below are
    // still given window coordinates, not positions relative to the box.
    Rectangle3 = add<ui::Rectangle>("Rectangle3", {350, 420, 300, 124});
    Rectangle3->setFillColor(ui::Color::rgb(0xE5DFE2));
    Rectangle3->setBorderColor(ui::Color::rgb(0x000000));
    Rectangle3->setBorderWidth(1);
    StaticText20 = addCaption(*this, "StaticText20", "Sliding scale discount", {360, 434, 170, 20});
    StaticText21 = addCaption(*this, "StaticText21", "Hours for max discount", {360, 486, 170, 20});
    for (ui::Label* l : {StaticText20, StaticText21}) l->setAlignment(ui::Alignment::Right);
    StaticText22 = addCaption(*this, "StaticText22", "%", {612, 434, 20, 20});
    slideDisc = field("slideDisc", {535, 432, 70, 22}, "###.00");
    slideMaxHrs = field("slideMaxHrs", {535, 484, 70, 22}, "###.00");
    StaticText23 = note("StaticText23", kEachPrinter, {360, 456, 170, 18});
    StaticText24 = note("StaticText24", kEachPrinter, {360, 508, 170, 18});
    // Makes the box the parent of its controls, which the box's place in the keyboard order
    // depends on. A control added to this area belongs in the list too. The list type is spelled
    // out because labels and fields are different pointer types, from which no common type would
    // be deduced.
    for (ui::Control* c : std::initializer_list<ui::Control*>{StaticText20, StaticText21, StaticText22, slideDisc,
                                                              slideMaxHrs, StaticText23, StaticText24})
        c->setParent(Rectangle3);

    GroupBox1 = add<ui::GroupBox>("GroupBox1", {440, 56, 220, 104});
    // A filled backdrop set 2 inside the group box on each side: 440 + 2 = 442 across, 56 + 2 = 58
    // down, 220 - 4 = 216 wide and 104 - 4 = 100 high.
    Rectangle4 = add<ui::Rectangle>("Rectangle4", {442, 58, 216, 100});
    Rectangle4->setFillColor(ui::Color::rgb(0xD1CBCC));
    Rectangle4->setBorderColor(ui::Color::rgb(0x000000));
    Rectangle4->setBorderWidth(1);
    simplified = add<ui::RadioButton>("simplified", {455, 66, 190, 20});
    simplified->setCaption("Simplified pricing");
    costBtn = add<ui::RadioButton>("costBtn", {455, 126, 190, 20});
    costBtn->setCaption("Cost based pricing");
    for (ui::RadioButton* b : {simplified, costBtn}) b->setTextSize(11);
    // Cost based pricing starts as the chosen method. costBtn has no Action yet, so
    // costBtn_Action() does not run from here.
    costBtn->setValue(true);
    StaticText25 = note("StaticText25", "fixed $/sq Ft for each paper.", {475, 88, 180, 32});
    for (ui::Control* c : std::initializer_list<ui::Control*>{Rectangle4, simplified, costBtn, StaticText25})
        c->setParent(GroupBox1);
    // Despite the member's name, the caption gives a checked box the meaning of the new
    // calculation.
    oldCost = add<ui::CheckBox>("oldCost", {20, 578, 300, 20});
    oldCost->setCaption("New cost based calc (usually checked)");
    oldCost->setTextSize(11);

    // Pairs each cost field with its sell field, in the order of the rows on screen. The pointers
    // are dereferenced, so the six fields must already exist. The totals are not part of these
    // pairs.
    rows_.add(*costPrtSq, *sellPrtSq, "####.00");
    rows_.add(*costInkSq, *sellInkSq, "####.000");
    rows_.add(*costTrim, *sellTrim, "####.00");

    // Sets the order explicitly because creation order differs from it: colorPop, for example, is
    // made after the trimming fields but comes before them here. A new control that takes the
    // focus needs a place in this list.
    setKeyboardOrder(*this, {OK, lfPrinterPop, printerName, lfSpeedPop, lfSpeedName, lfSpeed, costPrtSq, sellPrtSq,
                             costInkSq, sellInkSq, colorPop, costTrim, sellTrim, costTotal, sellTotal, bleed, markup,
                             slideDisc, slideMaxHrs, simplified, costBtn, oldCost});
    // The two boxes (which take no focus themselves) follow the markup, the
    // sliding scale first, each with its own controls inside it.
    Rectangle3->setTabIndex(markup->tabIndex());
    // Reads the index that setKeyboardOrder has just given the markup, so it has to come after
    // that call.
    GroupBox1->setTabIndex(markup->tabIndex());

    // These lambdas outlive layout(), so they capture the window itself and none of the local
    // helpers.
    OK->Action = [this] { OK_Action(); };
    // The handler's result has to be passed back to the popup, which uses it to decide whether its
    // list opens.
    lfPrinterPop->MouseDown = [this](int x, int y) { return lfPrinterPop_MouseDown(x, y); };
    lfPrinterPop->Change = [this] { lfPrinterPop_Change(); };
    lfSpeedPop->Change = [this] { lfSpeedPop_Change(); };
    lfSpeedPop->MouseDown = [this](int x, int y) { return lfSpeedPop_MouseDown(x, y); };
    // One handler serves all three costs and is not told which of them changed. It runs as the
    // text changes, so it can meet a half-typed number.
    for (SATextField* cost : {costPrtSq, costInkSq, costTrim}) cost->TextChange = [this] { cost_TextChange(); };
    // The sell prices are handled when the focus leaves the field, so a price is complete by then:
    // typing 12.50 does not set off a run for 1 or 12.
    sellPrtSq->LostFocus = [this] { sellPrtSq_LostFocus(); };
    sellInkSq->LostFocus = [this] { sellInkSq_LostFocus(); };
    markup->TextChange = [this] { markup_TextChange(); };
    sellTrim->LostFocus = [this] { sellTrim_LostFocus(); };
    colorPop->MouseDown = [this](int x, int y) { return colorPop_MouseDown(x, y); };
    colorPop->Change = [this] { colorPop_Change(); };
    simplified->Action = [this] { simplified_Action(); };
    costBtn->Action = [this] { costBtn_Action(); };
}

} // namespace kb::setup
