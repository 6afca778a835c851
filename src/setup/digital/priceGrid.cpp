/*
 * Shows, reprices, checks and stores the 72 prices of one selection, together with its break
 * points, paper and speeds. showGrid loads the fields from the standards in memory and notes in
 * shown_ what each stored number was. A store runs in two steps: readGrid checks the fields into a
 * Stored, and storeGrid writes only once that has succeeded, so a refusal leaves memory as it was.
 * Selector handlers store under the old sel_ before changing it and showing again. filling_ and
 * saving_ keep handlers from acting on changes the window makes itself. Only OK goes on to write
 * the standards to disk.
 */
#include "setup/digital/priceGrid.h"

#include "controls/SATextField.h"
#include "controls/StoredText.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextField.h"
#include "setup/SetupApp.h"
#include "setup/digital/digitalCommon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kb::setup {

namespace {
// A price is kept as a whole number of 1/50000: 0.05 is stored as 2500. The smallest step,
// 0.00002, is finer than the four decimals of kCellPattern.
constexpr std::int64_t kCellScale = 50000;
constexpr std::int64_t kPaperScale = 500;
constexpr const char* kCellPattern = "0.0000";
constexpr const char* kBreakPattern = "######";
constexpr const char* kPaperPattern = "###.00";
constexpr const char* kSpeedPattern = "#####";
// A count typed into a break field of a computed grid, as the cells use it:
// its whole part, none below 1, and at most what keeps originals x copies
// within 64 bits.
constexpr double kMaxCount = std::numeric_limits<std::int32_t>::max();

// Cuts off the fraction and gives 0 when no usable count is left: "2.9" counts as 2, while "0.9"
// and "-3" give 0. Writing the test as !(v > 0) sends a NaN the same way, before it could reach
// the integer cast.
std::int64_t sampleCount(const ui::TextField& f) {
    const double v = std::trunc(typedNumber(f.text()));
    if (!(v > 0)) return 0;
    return static_cast<std::int64_t>(std::min(v, kMaxCount));
}

// A price typed with a slip in it ("0.O5", "$0.05") is no price: read as the
// digits it starts with, or as nothing, it would price those copies at
// whatever they happen to make. A field left empty is 0.
bool holdsANumber(const ui::TextField& f) { return Trim(f.text()).empty() || wholeTypedNumber(f.text()).has_value(); }

std::string notANumberText(const std::string& text, const std::string& caption) {
    return "\"" + text + "\" is not a number. Please enter " + caption + " as a number, such as 0.0500.";
}

// Cells run column by column, twelve to an originals range: cell 25 is 25 / 12 + 1 = range 3 of
// the originals and 25 % 12 + 1 = range 2 of the copies.
std::string cellCaption(int i) {
    return "the price of originals range " + std::to_string(i / priceGrid::kRows + 1) + ", copies each range " +
           std::to_string(i % priceGrid::kRows + 1);
}

// Captions that follow the unit mode: metric, then the others.
struct UnitCaption {
    const char* metric;
    const char* other;
};
// The order must match the speed labels in showGrid and the fields in speedRates: colour small,
// colour large, black small, black large.
constexpr UnitCaption kSpeedCaptions[4] = {{"Color copies/min. A4 size", "Color copies/min. letter size"},
                                           {"Color copies/min. A3 size", "Color copies/min. tabloid size"},
                                           {"B/W copies/min. A4 size", "B/W copies/min. letter size"},
                                           {"B/W copies/min A3 size", "B/W copies/min tabloid size"}};
} // namespace

// What one store writes, read and checked before anything is written.
struct priceGrid::Stored {
    std::array<std::int32_t, kOrgBreaks> org{};
    std::array<std::int32_t, kCopyBreaks> copies{};
    std::array<std::int32_t, kCells> cells{};
    // storeGrid writes a cell only where this is set; the number in cells means nothing for
    // storing where it is not.
    std::array<bool, kCells> storeCell{};
    std::int32_t paper = 0;
    // One number per entry of speedRates, in the same order.
    std::vector<std::int32_t> speeds;
};

// Odd values in the program's settings are brought into range here: a size below 1 becomes 1, a
// colour or source other than 1 becomes 2, and a nonzero gsample means a computed grid. The
// printer number is taken as it is.
priceGrid::priceGrid() {
    const App& app = AppInstance();
    sel_.printer = app.goldmach;
    sel_.size = app.goldpsize >= 1 ? app.goldpsize : 1;
    sel_.colour = app.goldBwClr == 1 ? 1 : 2;
    sel_.source = app.goldHcopy == 1 ? 1 : 2;
    sel_.mode = app.gsample != 0 ? 1 : 0;
}

priceGrid& openPriceGrid(int printer) {
    App& app = AppInstance();
    // This has to come before the window is made, since the constructor copies goldmach into sel_
    // and showGrid works from that copy.
    app.goldmach = printer;
    priceGrid& w = app.openNew<priceGrid>();
    w.showGrid();
    return w;
}

// Built anew on each call because the captions are read from the labels, whose text follows the
// unit mode. showGrid therefore sets the labels before it calls this.
static std::vector<RateField> speedRates(const priceGrid& w) {
    using K = RateField::Kind;
    using D = myDigRec;
    return {
        {w.cpmClrLetter, &D::cpmClrLetter, &D::set_cpmClrLetter, 1, w.StaticText1->text(), K::ColorSpeed},
        {w.cpmClrTab, &D::cpmClrTab, &D::set_cpmClrTab, 1, w.StaticText23->text(), K::ColorSpeed},
        {w.cpmBwLetter, &D::cpmBwLetter, &D::set_cpmBwLetter, 1, w.StaticText24->text(), K::BlackSpeed},
        {w.cpmBwTab, &D::cpmBwTab, &D::set_cpmBwTab, 1, w.StaticText25->text(), K::BlackSpeed},
    };
}

// The factor turns the stored number into the shown one: 2501 with kCellScale is 0.05002 and
// appears as 0.0500, while 2501 itself is what gets remembered.
void priceGrid::showNumber(ui::TextField& f, double stored, std::int64_t factor, const char* pattern) {
    // Remembers the exact stored number behind the text, which the field's
    // pattern shows rounded. The patterns write no sign: a negative number
    // keeps its own rather than passing for a positive one.
    const double v = stored / static_cast<double>(factor);
    f.setText(Format(v, v < 0 ? "-" + std::string(pattern) : std::string(pattern)));
    shown_.remember(f, stored);
}

void priceGrid::sizePop_Open() {
    App& app = AppInstance();
    // The earlier value is put back at the end rather than false, so that a call made while the
    // window is already being filled does not switch the handlers on too soon.
    const bool was = filling_;
    filling_ = true;
    sizePop->deleteAllRows();
    for (int n = 1; n <= kPrinters; ++n) sizePop->addRow(app.mitem(kDigitalSheetRow, n));
    sizePop->setListIndex(sel_.size - 1);
    filling_ = was;
}

void priceGrid::showGrid() {
    App& app = AppInstance();
    const bool was = filling_;
    filling_ = true;
    const bool metric = app.isMetric();
    ui::Label* speed[4] = {StaticText1, StaticText23, StaticText24, StaticText25};
    for (int i = 0; i < 4; ++i) speed[i]->setText(metric ? kSpeedCaptions[i].metric : kSpeedCaptions[i].other);

    const int p = sel_.printer;
    // The list may not have its rows yet; then the choice is left alone, and sizePop_Open sets it
    // when it builds them. Rows count from 0, sizes from 1.
    if (sizePop->listCount() >= sel_.size) sizePop->setListIndex(sel_.size - 1);
    // A black-and-white printer has no colour grid: the mode is settled
    // before anything of the grid is read, so what shows is what is stored.
    const bool colourPrinter = app.dig.colorCapable(p) != 1;
    if (!colourPrinter) {
        // Both the window's own choice and the program's are changed, and this comes before c is
        // taken below, so each later lookup uses the black-and-white slots.
        sel_.colour = 1;
        app.goldBwClr = 1;
    }
    const int c = sel_.colour;
    copierName->setText(app.mitem(kDigitalPrinterRow, p));

    // A typed grid reloads its break points at each showing. A computed grid loads them once, then
    // sets noBreakSet below, so the counts the user types to try out survive later calls.
    if (!noBreakSet) {
        for (int n = 0; n < kCopyBreaks; ++n) showNumber(*copiesEa[n], app.cbreak(c, 2, n + 1), 1, kBreakPattern);
        for (int n = 0; n < kOrgBreaks; ++n) showNumber(*originals[n], app.cbreak(c, 1, n + 1), 1, kBreakPattern);
    }
    if (sel_.mode != 0) noBreakSet = true;
    // Computed cells are priced from the text of the break fields, so these must be filled first.
    showCells();

    ColorBtn->setEnabled(colourPrinter);
    (c == 1 ? BlackWhiteBtn : ColorBtn)->setValue(true);
    // This lookup counts printers from 0, unlike the others here, hence p - 1.
    shownTotal_ = app.std.totalCopies(p - 1) == 1.0;
    totalCopies->setValue(shownTotal_);
    // Reads the check box, so it has to follow the line that sets it.
    graycolumns();
    // Black and white takes slots 1 to 6 and colour 7 to 12: printer 3 in colour is (2 - 1) * 6 +
    // 3 = 9. A stored 0 stands for the additional copy rule.
    shownAddl_ = app.dig.deductPaper((c - 1) * 6 + p) == 0;
    (shownAddl_ ? addlCopyBtn : deductPaperBtn)->setValue(true);
    (sel_.source == 1 ? hardcopyBtn : BasedonfileBtn)->setValue(true);
    setbreaks();

    const int k = myDigRec::paperSlot(p, sel_.size, c);
    // When skipped, the field keeps its text and also the stored number remembered for it earlier.
    if (gnoHighlight == 0) showNumber(*paperCost, app.dig.stdPaperPrice(k), kPaperScale, kPaperPattern);
    shownDesc_ = app.dig.stdPaperDesc(k);
    paperDesc->setText(shownDesc_);
    for (const RateField& r : speedRates(*this)) showNumber(*r.field, (app.dig.*r.get)(p), 1, kSpeedPattern);
    filling_ = was;
}

void priceGrid::showCells() {
    App& app = AppInstance();
    const int p = sel_.printer, s = sel_.size, h = sel_.source, c = sel_.colour;
    if (sel_.mode == 0) {
        for (int i = 0; i < kCells; ++i) {
            showNumber(*tmprice[i], app.cpriceB(p, s, i / kRows + 1, i % kRows + 1, h, c), kCellScale, kCellPattern);
            priced_[i] = true;
        }
        return;
    }
    // Method 2 prices by the click table and 3 by the hourly table. Under another method the price
    // stays NaN, so the cell shows empty and is left out of the store.
    const int method = app.dig.priceMethod(p);
    for (int i = 0; i < kCells; ++i) {
        // The "over" column and row are priced at the last bounds.
        const std::int64_t org = sampleCount(*originals[std::min(i / kRows, kOrgBreaks - 1)]);
        const std::int64_t copies = sampleCount(*copiesEa[std::min(i % kRows, kCopyBreaks - 1)]);
        double price = std::numeric_limits<double>::quiet_NaN();
        if (method == 2) price = app.cpcCalcTable(p, s, org, copies, h, c);
        else if (method == 3) price = app.bhrcalcTable(p, s, org, copies, h, c);
        priced_[i] = std::isfinite(price);
        // The text is set without showNumber, so shown_ learns nothing about computed cells;
        // readGrid decides by priced_ instead of by edits.
        tmprice[i]->setText(priced_[i] ? Format(price, kCellPattern) : std::string());
    }
}

void priceGrid::setbreaks() {
    if (sel_.mode != 0) {
        std::vector<ui::Control*> unused = {totalCopies, overCopies,   overOrg,      StaticText2,  StaticText22,
                                            StaticText1, StaticText23, StaticText24, StaticText25, cpmBwLetter,
                                            cpmBwTab,    cpmClrLetter, cpmClrTab};
        for (int k = 0; k < kOrgBreaks; ++k) unused.insert(unused.end(), {CalcOrg[k], orgTo[k]});
        for (int k = 0; k < kCopyBreaks; ++k) unused.insert(unused.end(), {calcCopies[k], copiesTo[k]});
        // The last row and last column, 17 cells, are only hidden: showCells still prices them and
        // readGrid still takes them for storing.
        for (int i = 0; i < kCells; ++i)
            if (i % kRows == kRows - 1 || i / kRows == kColumns - 1) unused.push_back(tmprice[i]);
        for (ui::Control* u : unused) u->setVisible(false);
        return;
    }
    // Each range starts one above the bound before it: a first bound of 10 makes the second range
    // start at 11. The last range shows the final bound itself, as it reads "over" that number.
    for (int k = 1; k < kOrgBreaks; ++k) CalcOrg[k]->setText(Format(typedNumber(originals[k - 1]->text()) + 1, kBreakPattern));
    overOrg->setText(Format(typedNumber(originals[kOrgBreaks - 1]->text()), kBreakPattern));
    for (int k = 1; k < kCopyBreaks; ++k)
        calcCopies[k]->setText(Format(typedNumber(copiesEa[k - 1]->text()) + 1, kBreakPattern));
    overCopies->setText(Format(typedNumber(copiesEa[kCopyBreaks - 1]->text()), kBreakPattern));
}

void priceGrid::graycolumns() {
    // Total copies mode prices by the first originals column only.
    for (int i = kRows; i < kCells; ++i) tmprice[i]->setEnabled(!totalCopies->value());
}

// Fills out without touching the standards. A cell with no number is refused at once; trouble the
// readers met in converting is asked for after the loops, so out may be used only when this
// returns true.
bool priceGrid::readGrid(Stored& out) {
    App& app = AppInstance();
    FieldReader reader(shown_);
    if (sel_.mode == 0) {
        for (int n = 0; n < kOrgBreaks; ++n)
            out.org[n] = reader.whole(*originals[n], "originals break point " + std::to_string(n + 1));
        for (int n = 0; n < kCopyBreaks; ++n)
            out.copies[n] = reader.whole(*copiesEa[n], "copies each break point " + std::to_string(n + 1));
    }
    // A computed grid stores its cells as they show, not the unrounded price.
    const ShownFields none;
    FieldReader asShown(none);
    for (int i = 0; i < kCells; ++i) {
        // A typed grid stores edited cells. A computed grid stores each cell that has a price, but
        // none once a key was pressed in a break field, since its prices may then be for trial
        // counts.
        out.storeCell[i] = sel_.mode == 0 ? shown_.changed(*tmprice[i]) : !breakDirty && priced_[i];
        if (out.storeCell[i] && !holdsANumber(*tmprice[i]))
            return refuseEntry(*tmprice[i], notANumberText(tmprice[i]->text(), cellCaption(i)));
        if (sel_.mode == 0) out.cells[i] = reader.scaled(*tmprice[i], cellCaption(i), kCellScale);
        else if (out.storeCell[i]) out.cells[i] = asShown.scaled(*tmprice[i], cellCaption(i), kCellScale);
    }
    out.paper = reader.scaled(*paperCost, "the standard paper cost", kPaperScale);
    if (!reader.ok()) return reader.refuse();
    if (!asShown.ok()) return asShown.refuse();

    // The break points are counts of 16 bits.
    auto fits16 = [](std::int32_t v) {
        return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
    };
    // Only edited fields are checked, as storeGrid narrows just those to 16 bits. Unchecked, a
    // break point of 40000 would be stored as -25536.
    if (sel_.mode == 0) {
        for (int n = 0; n < kOrgBreaks; ++n)
            if (shown_.changed(*originals[n]) && !fits16(out.org[n]))
                return refuseEntry(*originals[n], outOfRangeText(originals[n]->text(),
                                                                 "originals break point " + std::to_string(n + 1),
                                                                 "-32768 to 32767"));
        for (int n = 0; n < kCopyBreaks; ++n)
            if (shown_.changed(*copiesEa[n]) && !fits16(out.copies[n]))
                return refuseEntry(*copiesEa[n], outOfRangeText(copiesEa[n]->text(),
                                                                "copies each break point " + std::to_string(n + 1),
                                                                "-32768 to 32767"));
    }
    // A negative price that was already stored does not block the window as long as nobody edits
    // the field.
    if (out.paper < 0 && shown_.changed(*paperCost)) return refuseEntry(*paperCost, mayNotBeNegativeText("A paper price"));
    return readRateFields(shown_, speedRates(*this), app.dig, sel_.printer, out.speeds);
}

// Makes no checks of its own, so it must be given a Stored that readGrid accepted under the same
// sel_. It leaves shown_ as it is: until showGrid runs, an edited field still counts as changed
// and is written again by the next store.
void priceGrid::storeGrid(const Stored& in) {
    App& app = AppInstance();
    const int p = sel_.printer, s = sel_.size, h = sel_.source, c = sel_.colour;
    // Only what was edited is written: what another window stored meanwhile
    // under an untouched field stays.
    if (sel_.mode == 0) {
        for (int n = 0; n < kCopyBreaks; ++n)
            if (shown_.changed(*copiesEa[n])) app.cbreak(c, 2, n + 1) = static_cast<std::int16_t>(in.copies[n]);
        for (int n = 0; n < kOrgBreaks; ++n)
            if (shown_.changed(*originals[n])) app.cbreak(c, 1, n + 1) = static_cast<std::int16_t>(in.org[n]);
    }
    for (int i = 0; i < kCells; ++i)
        if (in.storeCell[i]) app.cpriceB(p, s, i / kRows + 1, i % kRows + 1, h, c) = in.cells[i];
    // The rule is written only if the button differs from what was shown, with 0 for the
    // additional copy and 1 for deducting paper, the reverse of the button's value.
    if (addlCopyBtn->value() != shownAddl_) app.dig.set_deductPaper((c - 1) * 6 + p, addlCopyBtn->value() ? 0 : 1);
    if (totalCopies->value() != shownTotal_) app.std.set_totalCopies(p - 1, totalCopies->value() ? 1.0 : 0.0);
    const int k = myDigRec::paperSlot(p, s, c);
    if (shown_.changed(*paperCost)) app.dig.set_stdPaperPrice(k, in.paper);
    // The record keeps the description's first 41 bytes and their count.
    if (paperDesc->text() != shownDesc_) app.dig.set_stdPaperDesc(k, paperDesc->text());
    const std::vector<RateField> speeds = speedRates(*this);
    // in.speeds is matched to the fields by position alone, so reading and storing must both use
    // the order of speedRates.
    for (std::size_t i = 0; i < speeds.size(); ++i)
        if (shown_.changed(*speeds[i].field)) (app.dig.*speeds[i].set)(p, in.speeds[i]);
}

// A call that arrives while another is still reading returns false, which its caller treats like a
// refusal, so nothing is stored twice.
bool priceGrid::readChecked(Stored& out) {
    if (saving_) return false;
    saving_ = true;
    const bool ok = readGrid(out);
    saving_ = false;
    return ok;
}

bool priceGrid::saveGrid() {
    Stored s;
    if (!readChecked(s)) return false;
    storeGrid(s);
    return true;
}

bool priceGrid::sizePop_MouseDown(int, int) {
    // The grid shown is stored before the list opens; a value that does not
    // fit keeps the list closed and the user on this grid.
    return !saveGrid();
}

// Returning true takes the press away from the button, so after a refusal the choice stays where
// it was.
bool priceGrid::selector_MouseDown(int, int) { return !saveGrid(); }

// The member pointer lets size, colour and source share one path, so the order of storing,
// switching and showing is the same for all three.
void priceGrid::changeSelection(int Selection::*what, int value) {
    if (filling_ || sel_.*what == value) return;
    // Whatever changed the choice (the keyboard skips the mouse press), the
    // grid shown is stored under its own selection before the next shows.
    if (!saveGrid()) {
        // The control has already moved to the new choice, so the selectors are set back from
        // sel_. filling_ makes the events this raises return at the top instead of trying to store
        // again.
        const bool was = filling_;
        filling_ = true;
        sizePop->setListIndex(sel_.size - 1);
        (sel_.colour == 1 ? BlackWhiteBtn : ColorBtn)->setValue(true);
        (sel_.source == 1 ? hardcopyBtn : BasedonfileBtn)->setValue(true);
        filling_ = was;
        return;
    }
    sel_.*what = value;
    // The setup program's choice follows, for whatever else reads it.
    App& app = AppInstance();
    // All three choices are passed on, not just the one that changed. showGrid may still lower
    // goldBwClr to 1 for a printer without colour.
    app.goldpsize = sel_.size;
    app.goldBwClr = sel_.colour;
    app.goldHcopy = sel_.source;
    showGrid();
}

void priceGrid::sizePop_Change() {
    // An index below 0 means that no row is chosen; without the test it would become size 0.
    if (filling_ || sizePop->listIndex() < 0) return;
    changeSelection(&Selection::size, sizePop->listIndex() + 1);
}

void priceGrid::BlackWhiteBtn_Action() { changeSelection(&Selection::colour, 1); }
void priceGrid::ColorBtn_Action() { changeSelection(&Selection::colour, 2); }
void priceGrid::BasedonfileBtn_Action() { changeSelection(&Selection::source, 2); }
void priceGrid::hardcopyBtn_Action() { changeSelection(&Selection::source, 1); }

// In a typed grid the range labels are renewed first, so they follow the typed bounds even when
// the store is refused. In a computed grid nothing is stored here; showGrid just reprices the
// cells at the new counts.
void priceGrid::breakLostFocus() {
    // The focus moving back into a refused field shows nothing again.
    if (saving_) return;
    if (sel_.mode == 0) {
        setbreaks();
        // A break point that does not fit stays typed, with the message.
        if (!saveGrid()) return;
    }
    showGrid();
}

void priceGrid::originals_LostFocus(int) { breakLostFocus(); }
void priceGrid::copiesEa_LostFocus(int) { breakLostFocus(); }

bool priceGrid::breakField_KeyDown(const std::string&) {
    // Set by a key press whether or not it changes the number, and no method here clears it again.
    // Returning false lets the key go on to the field.
    breakDirty = true;
    return false;
}

void priceGrid::selectText_GotFocus(ui::TextField& f) { f.selectAll(); }

void priceGrid::paperCost_LostFocus() {
    if (saving_) return;
    // Set only around this showGrid, so the price just typed is not rewritten by the pattern, and
    // cleared again after a refusal too.
    gnoHighlight = 1;
    if (saveGrid()) showGrid();
    gnoHighlight = 0;
}

// Does the two steps of saveGrid separately so that the warning falls between them: a refused grid
// gives its own message only, and the warning comes before anything is stored.
void priceGrid::OK_Action() {
    Stored s;
    if (!readChecked(s)) return;
    if (sel_.mode != 0 && breakDirty) ui::MsgBox(kGridNotSavedText);
    storeGrid(s);
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

void priceGrid::totalCopies_Action() { graycolumns(); }

// The controls must exist before this runs. Price cells have no handler for losing the focus:
// their edits wait until a break field or the paper cost is left, a selector is used or OK is
// pressed.
void priceGrid::bindHandlers() {
    sizePop->Open = [this] { sizePop_Open(); };
    sizePop->MouseDown = [this](int x, int y) { return sizePop_MouseDown(x, y); };
    sizePop->Change = [this] { sizePop_Change(); };
    for (int i = 0; i < kOrgBreaks; ++i) {
        ui::TextField* f = originals[i];
        f->LostFocus = [this, i] { originals_LostFocus(i); };
        f->KeyDown = [this](const std::string& key) { return breakField_KeyDown(key); };
        // f is captured by value because the loop variable is gone by the time the handler runs.
        f->GotFocus = [this, f] { selectText_GotFocus(*f); };
    }
    for (int i = 0; i < kCopyBreaks; ++i) {
        ui::TextField* f = copiesEa[i];
        f->LostFocus = [this, i] { copiesEa_LostFocus(i); };
        f->KeyDown = [this](const std::string& key) { return breakField_KeyDown(key); };
        f->GotFocus = [this, f] { selectText_GotFocus(*f); };
    }
    for (ui::TextField* f : tmprice) f->GotFocus = [this, f] { selectText_GotFocus(*f); };
    // Only the buttons that choose another grid store on the press. The pair for second sides
    // belongs to the grid shown and is read when that is stored.
    for (ui::RadioButton* b : {BlackWhiteBtn, ColorBtn, BasedonfileBtn, hardcopyBtn})
        b->MouseDown = [this](int x, int y) { return selector_MouseDown(x, y); };
    BlackWhiteBtn->Action = [this] { BlackWhiteBtn_Action(); };
    ColorBtn->Action = [this] { ColorBtn_Action(); };
    BasedonfileBtn->Action = [this] { BasedonfileBtn_Action(); };
    hardcopyBtn->Action = [this] { hardcopyBtn_Action(); };
    paperCost->LostFocus = [this] { paperCost_LostFocus(); };
    OK->Action = [this] { OK_Action(); };
    totalCopies->Action = [this] { totalCopies_Action(); };
}

} // namespace kb::setup
