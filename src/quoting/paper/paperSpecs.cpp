/*
 * Shows the paper in slot 1 of the job as a form, stores it back and has the job priced with it.
 * Normally paperOK checks the ranges, stores, prices by job kind and opens the cutting window.
 * While pendingAction begins with "EPAP" the same form edits a standard paper: the job's slot
 * still receives the typed values, but they are then written to the standard paper file and the
 * standard paper list is shown again. Ownership is taken when the form is shown and asked about
 * before anything is stored.
 */
#include "quoting/paper/paperSpecs.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/App.h"
#include "paper/standards/StdDigPaper.h"
#include "paper/standards/supplierPapers.h"
#include "controls/MenuBar1.h"
#include "engine/JobPriceRefresh.h"
#include "engine/NumberOut.h"
#include "engine/offset/PaperPrice.h"
#include "engine/Trimming.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "digital/digBklt2.h"
#include "digital/digBooklet1.h"
#include "digital/digJob.h"
#include "largeformat/largeFormat.h"
#include "quoting/entry/EnterSpecs.h"
#include "quoting/summary/calcSummary.h"
#include "quoting/charges/miscCharges.h"
#include "quoting/entry/EntryCalc.h"
#include "quoting/paper/choosePaperCat.h"
#include "quoting/paper/paperCut.h"
#include "quoting/paper/standardPapers.h"
#include "records/AppState.h"
#include "records/materialRec.h"
#include "records/store/stock/StockPapers.h"
#include "jobs/miscJob.h"

namespace kb {

namespace {

constexpr const char* kPricePattern = "###0.00";
// The mitem row whose entries 1 to 4 name the difficulties in the popup.
constexpr int kDifficultyRow = 23;
constexpr int kStockNumWidth = 16;

void important(const std::string& text) { ui::MsgBox(text, ui::mb::OK | ui::mb::Caution, "Important"); }

// A price per 1000 sheets as typed, to the nearest ten-thousandth.
Currency priceOf(const ui::TextField& f) {
    // Anything not finite becomes 0, so toCurrency is never handed an infinity here.
    const double v = f.number();
    return std::isfinite(v) ? toCurrency(v) : Currency();
}

// The sheets from which bracket 2 applies: the whole part of what was typed.
std::int32_t sheetsOf(const ui::TextField& f) {
    // paperFieldsFit has refused larger counts before the form is stored; the clamp keeps the cast
    // within range whatever the caller.
    const std::int64_t v = wholeNumber(f.number());
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Whether the paper's records can hold what was typed: a price or size beyond
// money, or sheets beyond the count's field, is refused naming the field
// rather than kept at the range's end.
bool paperFieldsFit(const ui::TextField& width, const ui::TextField& length, const ui::TextField& bracket1,
                    const ui::TextField& bracket2, const ui::TextField& sheets) {
    // The order decides which field is named when several are out of range, since the check stops
    // at the first.
    const std::pair<const ui::TextField*, const char*> amounts[] = {
        {&width, "Parent width"}, {&length, "Parent length"}, {&bracket1, "Bracket 1"}, {&bracket2, "Bracket 2"}};
    for (const auto& [f, field] : amounts) {
        if (checkedCurrency(f->number())) continue;
        important(outOfRangeText(field, -Currency::kWholeMax, Currency::kWholeMax));
        return false;
    }
    const double n = sheets.number();
    // Cut to a whole number first, so 2147483647.9 passes and 2147483648 does not. The negated
    // form also refuses a value that is not a number, for which both comparisons are false.
    if (!(std::trunc(n) >= std::numeric_limits<std::int32_t>::min() &&
          std::trunc(n) <= std::numeric_limits<std::int32_t>::max())) {
        important(outOfRangeText("Qty for brkt 2", std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
        return false;
    }
    return true;
}


} // namespace

paperSpecs& paperSpecsInstance() { return ui::Application::current().instance<paperSpecs>(); }

void showPaperspecs() {
    paperSpecs& w = paperSpecsInstance();
    w.showPaperspecs();
    w.show();
}

std::int32_t stdPaperNumber(double value) {
    // 0 stands for no such place: 12.7 gives 12, while 0.5, a negative number and anything above
    // the last slot give 0.
    if (!std::isfinite(value)) return 0;
    const double whole = std::trunc(value);
    return whole >= 1 && whole <= StockPapers::kStdSlots ? static_cast<std::int32_t>(whole) : 0;
}

// Searching backwards from position 0 can match only at the start, so text may follow the mark but
// not precede it.
bool paperSpecs::editingStandardPaper() { return AppInstance().pendingAction.rfind("EPAP", 0) == 0; }

// ---------------------------------------------------------------- building

void paperSpecs::bindHandlers() {
    // Each lambda holds its own copy of b and so passes the button it belongs to.
    for (CursorPushbutton* b : paperCatBtn) {
        b->Open = [this, b] { paperCatBtn_Open(*b); };
        b->Action = [this, b] { paperCatBtn_Action(*b); };
    }
    paperDescription->Open = [this] { paperDescription->maxLength = 70; };
    paperSupplier->Open = [this] { paperSupplier->maxLength = 2; };
    paperSupplier->LostFocus = [this] { paperSupplier_LostFocus(); };
    stdDigitalBtn->Action = [this] { stdDigitalBtn_Action(); };
    learnBtn->Action = [this] { learnBtn_Action(); };
    SupplierBtn->Action = [this] { SupplierBtn_Action(); };
    digDifficultPop->Change = [this] { setDigdf(); };
    backBtn->Action = [this] { backBtn_Action(); };
    OKbtn->Action = [this] { paperOK(); };
    AddMenuHandlers();
}

void paperSpecs::AddMenuHandlers() {
    bindMenu(menu::HelpToggleHelpTags, [this] { return _HelpToggleHelpTags_Action(); });
}

void paperSpecs::Event_Open() {
    owner_.take();
    SetHelp();
}

void paperSpecs::Event_Close() {
    // A standard paper left unsaved is no longer being edited: a later
    // paper window works on the job's paper again.
    if (!saving_) endPaperEdit(AppInstance());
}

bool paperSpecs::_HelpToggleHelpTags_Action() {
    // The application's own tags are refreshed only when there is one; this window's follow in
    // either case.
    if (hasApp()) kb::app().SetHelp();
    SetHelp();
    return true;
}

void paperSpecs::SetHelp() {
    const AppState& a = AppInstance();
    const std::pair<ui::Control*, int> tags[] = {
        {bracket1, 51},     {bracket2, 52},         {coverBtn, 53},   {digDifficultPop, 54}, {extraPerClick, 55},
        {learnBtn, 56},     {paperDescription, 66}, {paperSupplier, 67}, {parentLength, 68}, {parentWidth, 69},
        {qtyForBkt2, 70},   {Rectangle3, 71},       {speedReduction, 72}, {stdDigitalBtn, 73}, {SupplierBtn, 74},
        {supStk, 75},       {textBtn, 76},
    };
    for (const auto& [control, entry] : tags) control->setHelpTag(a.helpTags(entry));
}

// ---------------------------------------------------------------- showing

void paperSpecs::showPaperspecs() {
    // Repeated here because a window that is already open is refilled without being opened again.
    owner_.take();
    AppState& a = AppInstance();
    const njobRec& g = a.grec;
    // The form is refilled on every showing, so the old rows must go first or the four
    // difficulties would pile up.
    digDifficultPop->deleteAllRows();
    for (int i = 1; i <= 4; ++i) digDifficultPop->addRow(a.mitem(kDifficultyRow, i));
    // Kind 3 is cover stock; any other stored kind shows as text and is stored as 1 when the form
    // is saved.
    if (g.paperKind(1) == 3) coverBtn->setValue(true);
    else textBtn->setValue(true);
    const bool editing = editingStandardPaper();
    // Filing writes its category into pendingAction, where the edit mark is kept, so it would end
    // the edit under way.
    learnBtn->setEnabled(!editing);
    OKbtn->setCaption(editing ? "Save" : "OK");

    paperDescription->setText(g.paperDesc(1));
    // The sizes show two decimals and keep every decimal stored.
    parentLength->showNumber(g.parentLength(1));
    parentWidth->showNumber(g.parentWidth(1));
    paperSupplier->setText(Uppercase(g.paperSupplier(1)));
    bracket1->setText(Format(g.bracket1Price(1).toDouble(), kPricePattern));
    bracket2->setText(Format(g.bracket2Price(1).toDouble(), kPricePattern));
    qtyForBkt2->setText(Str(g.qtyForBracket2(1)));
    supStk->setText(g.supplierStockNum(1));
    // A finished-size preset that is its own parent sheet shows that size
    // once; the job keeps its parent size until the form is stored.
    if (a.finishAsPressSheet > 0) {
        // A Single size as its decimal text, not its binary expansion.
        parentLength->setText(Str(g.finishedLength()));
        parentWidth->setText(Str(g.finishedWidth()));
        a.finishAsPressSheet = 0;
    }
    int d = g.digDifficulty(1);
    // A stored difficulty outside 1 to 4 shows as the first row; the job keeps its value until the
    // form is stored. Rows count from 0, so difficulty 3 is list index 2.
    if (d < 1 || d > 4) d = 1;
    digDifficultPop->setListIndex(d - 1);
    // Called directly, so that the two dependent fields match the row without relying on a change
    // event from the popup.
    setDigdf();
    // The filing and cutting windows read curPaper, and this form works on slot 1.
    a.curPaper = 1;
    const int printer = g.printer();
    // The range test comes first, so priceMethod is asked only about printers 0 to 6.
    stdDigitalBtn->setVisible(printer >= 0 && printer <= 6 && a.dig.priceMethod(printer) == 1);
}

void paperSpecs::setDigdf() {
    const AppState& a = AppInstance();
    const njobRec& g = a.grec;
    const int k = digDifficultPop->listIndex() + 1;
    // Difficulty costs apply only to job types that begin with "D"; the others get both fields
    // blank and disabled.
    if (g.jobType().rfind("D", 0) != 0) {
        extraPerClick->setEnabled(false);
        extraPerClick->setText(" ");
        speedReduction->setEnabled(false);
        speedReduction->setText(" ");
        return;
    }
    const int p = g.printer();
    // Without a usable printer or row there is no table entry to show, and the fields stay as they
    // are.
    if (p < 1 || p > 6 || k < 1 || k > 4) return;
    const int m = a.dig.priceMethod(p);
    // The tables run through four difficulties for each printer: printer 2 with difficulty 3 is
    // entry (2 - 1) * 4 + 3 = 7, and printer 6 with difficulty 4 is entry 24.
    const int s = (p - 1) * 4 + k;
    if (m == 1 || m == 2) {
        extraPerClick->setEnabled(true);
        // The stored figures are scaled whole numbers: 250 shows as 0.050 here, and 750 in the
        // line below as 1.5.
        extraPerClick->setText(Format(a.dig.cpcDif(s) / 5000.0, "0.000"));
        speedReduction->setText(Format(a.dig.ddf(s) / 500.0, "#0.0"));
    } else if (m == 3) {
        // Price method 3 has no extra per click, so only the speed reduction is shown.
        extraPerClick->setEnabled(false);
        extraPerClick->setText(" ");
        speedReduction->setText(Format(a.dig.ddf(s) / 500.0, "#0.0"));
    }
}

// ---------------------------------------------------------------- storing

void paperSpecs::savePaper() {
    // Runs before the bracket and number out checks of paperOK, so after one of those refusals the
    // job already holds what was typed.
    njobRec& g = AppInstance().grec;
    g.set_paperKind(1, textBtn->value() ? 1 : 3);
    g.set_paperDesc(1, paperDescription->text());
    g.set_parentLength(1, parentLength->number());
    g.set_parentWidth(1, parentWidth->number());
    g.set_paperSupplier(1, Uppercase(paperSupplier->text()));
    g.set_bracket1Price(1, priceOf(*bracket1));
    g.set_bracket2Price(1, priceOf(*bracket2));
    g.set_qtyForBracket2(1, sheetsOf(*qtyForBkt2));
    g.set_supplierStockNum(1, Left(supStk->text(), kStockNumWidth));
    const int d = digDifficultPop->listIndex();
    // With no row selected the index is -1 and the difficulty falls back to 1.
    g.set_digDifficulty(1, static_cast<std::int8_t>(d >= 0 && d <= 3 ? d + 1 : 1));
}

void paperSpecs::overlayForm(materialRec& rec) const {
    // Sets only what the form shows, plus a weight of 0. The sheets available and reorder figures
    // have no field here and are left as rec brings them.
    rec.set_desc(paperDescription->text());
    rec.set_supplier(paperSupplier->text());
    // The record keeps sizes as money, so they pass through priceOf too and are held to four
    // decimals: 12.34567 becomes 12.3457.
    rec.set_parentLength(priceOf(*parentLength));
    rec.set_parentWidth(priceOf(*parentWidth));
    rec.set_price(0, priceOf(*bracket1));
    rec.set_price(1, priceOf(*bracket2));
    rec.set_qtyForBkt2(sheetsOf(*qtyForBkt2));
    rec.set_weight(0);
    rec.set_paperKind(static_cast<std::int16_t>(textBtn->value() ? 1 : 3));
    rec.set_stockNum(supStk->text());
    const int d = digDifficultPop->listIndex();
    rec.set_digDifficulty(d >= 0 && d <= 3 ? d + 1 : 1);
}

bool paperSpecs::fillstock() {
    AppState& a = AppInstance();
    const std::int32_t number = stdPaperNumber(a.grec.stdPaperNum(1));
    if (number == 0) {
        important("Standard paper number " + Str(a.grec.stdPaperNum(1)) +
                  " is not a place of the standard paper list (1 to 800). The paper was not saved.");
        return false;
    }
    // fileStdPaper takes a place with parent width 0 as free, so a paper stored that way could be
    // overwritten by the next filing.
    if (parentWidth->number() <= 0) {
        important("A standard paper needs a parent width above 0. The paper was not saved.");
        return false;
    }
    // The result decides whether paperOK closes the window; false keeps it open and the edit
    // going.
    return updateStdPaper(number, [this](materialRec& rec) { overlayForm(rec); });
}

void paperSpecs::paperOK() {
    // Both tests stand before savePaper, so a refusal by either leaves the job untouched.
    if (!owner_.mayStore(*this)) return;
    if (!paperFieldsFit(*parentWidth, *parentLength, *bracket1, *bracket2, *qtyForBkt2)) return;
    AppState& a = AppInstance();
    savePaper();
    if (editingStandardPaper()) {
        if (!fillstock()) return;
        // Must be set before close, because Event_Close reads it.
        saving_ = true;
        close();
        // The list shows the edited paper; with that the edit is over.
        ShowStandard();
        endPaperEdit(a);
        return;
    }
    njobRec& g = a.grec;
    // A price in bracket 1 with none in bracket 2, such as 45.00 and 0, stops here; both left at 0
    // go on.
    if (g.bracket2Price(1).toDouble() < 0.01 && g.bracket1Price(1).toDouble() > 0.01) {
        important("You must put price in bracket 1 AND bracket 2.");
        return;
    }
    const std::string type = g.jobType();
    if (type == "X") {
        // A booklet's price goes to entry 6 of the application state, while the ordinary job kinds
        // below keep theirs in the job.
        a.price(6) = calcSheetJobPrice(g.quantity(1));
    } else if (type == "M") {
        // The order counts: the number up is settled first, and the paper amount starts from the
        // trimming.
        calcNumberUp();
        calcTrimming(false);
        calcPaperPrice(false);
    } else {
        g.set_price(1, toCurrency(calcSheetJobPrice(g.quantity(1))));
    }
    // Tested only after the pricing steps above, so that it sees their result. At 0 the cutting
    // window is not opened and this form stays for correction.
    if (g.numberOut(1) == 0) {
        important("Parent sheet smaller than press sheet!");
        return;
    }
    showPaperCut();
}

// ---------------------------------------------------------------- handlers

void paperSpecs::paperCatBtn_Open(CursorPushbutton& button) {
    const AppState& a = AppInstance();
    const int i = button.index();
    button.setCaption(a.std.paperCatName(i));
}

void paperSpecs::paperCatBtn_Action(CursorPushbutton& button) {
    // Kept counting from 0, unlike the category the filing window passes in pendingAction, which
    // counts from 1.
    AppInstance().paperCategory = button.index();
    ShowStandard();
}

void paperSpecs::paperSupplier_LostFocus() { paperSupplier->setText(Uppercase(paperSupplier->text())); }

void paperSpecs::stdDigitalBtn_Action() { showStdDigPaper(); }

void paperSpecs::learnBtn_Action() {
    if (!owner_.mayStore(*this)) return;
    if (!paperFieldsFit(*parentWidth, *parentLength, *bracket1, *bracket2, *qtyForBkt2)) return;
    AppInstance().curPaper = 1;
    // The filing window reads the paper from the job and not from this form, so what was typed
    // must be stored before it opens.
    savePaper();
    showChoosePaper();
}

void paperSpecs::SupplierBtn_Action() { showSupplierPapers(); }

void paperSpecs::backBtn_Action() { paperBackStep(); }

void paperBackStep() {
    // What was typed since the last OK is dropped; the later steps of the
    // job close with the paper windows.
    ui::Application& app = ui::Application::current();
    app.closeIfOpen<calcSummary>();
    // Closing this window also ends an unsaved standard paper edit, by way of Event_Close.
    app.closeIfOpen<paperSpecs>();
    app.closeIfOpen<digBklt2>();
    app.closeIfOpen<miscCharges>();
    // The job kind picks the entry window to return to; any kind not named here goes back to
    // showEspecs.
    const std::string type = AppInstance().grec.jobType();
    if (type == "X") showDigBook();
    else if (type == "D") showDig();
    else if (type == "L") showLF();
    else if (type == "M") showMiscJob();
    else showEspecs();
}

} // namespace kb
