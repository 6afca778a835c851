/*
 * Shows a booklet job one paper at a time and stores the page back into the job record.
 * showdigBklt2 fills the popups and the job-wide fields, then showEachPaper fills the fields of
 * one paper, and calcCfields and setBkltdf work out the figures beside them. Storing goes through
 * saveDigBklt for the job-wide fields and on to savepaper, which stores the paper, prices the job
 * and opens the cutting window. Each save edits a copy of the record and assigns it once its
 * checks pass. curPaper, counted from 1, ties the fields on screen to their slot in the record.
 */
#include "digital/digBklt2.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/App.h"
#include "paper/standards/StdDigPaper.h"
#include "paper/standards/supplierPapers.h"
#include "controls/MenuBar1.h"
#include "engine/EngineNotifier.h"
#include "engine/JobPriceRefresh.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EntryCalc.h"
#include "quoting/entry/EntryReader.h"
#include "quoting/paper/choosePaperCat.h"
#include "quoting/paper/paperCut.h"
#include "quoting/paper/paperSpecs.h"
#include "quoting/paper/standardPapers.h"
#include "records/AppState.h"

namespace kb {

namespace {

constexpr int kPaperSlots = 6;
constexpr int kPrinters = 6;
constexpr int kLevels = 4;
constexpr int kTasks = 10;
constexpr int kStapleOptions = 11;
// Rows of the mitem table that hold the names of the difficulty levels and of the staple options.
constexpr int kDifficultyRow = 23;
constexpr int kStapleRow = 24;
constexpr int kStockNumWidth = 16;
constexpr std::int64_t kCheapest = 100;   // 0.01 in the money type's ten-thousandths
constexpr const char* kCoverage[] = {"up to 10%", "10% - 25%", "25% - 50%", "over 50%"};
constexpr const char* kBracketsMessage = "You must enter a paper price in both brackets!";
constexpr const char* kParentMessage = "Run size is larger than parent size!";
constexpr const char* kMinutesMessage = "Please enter programming minutes from 0 to 3276.7.";

// Passes the pricing's failures on as they are reported, and notes that one
// came: the copy pricing gives 0 on a failure with no other sign.
class PricingWatch : public EngineNotifier {
public:
    // Keeps a reference, so the next notifier must outlive the watch. failed is never reset here,
    // so each pricing run needs a new watch.
    explicit PricingWatch(EngineNotifier& next) : next_(next) {}
    void pricingFailed(const std::string& text, const std::string& title) override {
        failed = true;
        next_.pricingFailed(text, title);
    }
    bool failed = false;

private:
    EngineNotifier& next_;
};

// Limits instead of wrapping: 3,000,000,000 becomes 2,147,483,647, where a plain cast could turn
// it negative.
std::int32_t asInt32(std::int64_t v) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// True when the printer's colorCapable value is 1; the colour originals are then shown as 0 and
// disabled. A printer number outside 0 to 6 gives false without reading the table.
bool blackOnlyPrinter(const AppState& a) {
    const int n = a.grec.printer();
    return n >= 0 && n <= kPrinters && a.dig.colorCapable(n) == 1;
}

} // namespace

// Run size copies needed for q pieces at u on a sheet, rounded up: 1000 at 3 up is 333 with 1 left
// over, so 334, while 1000 at 4 up is exactly 250. A u of 0 is answered before the division: 1 for
// a positive quantity, otherwise 0.
std::int64_t copiesEach(std::int64_t q, std::int64_t u) {
    if (u == 0) return q > 0 ? 1 : 0;
    return q / u + (q % u > 0 ? 1 : 0);
}

digBklt2& digBklt2Instance() { return ui::Application::current().instance<digBklt2>(); }

void showdigBklt2() {
    // The page is filled before it is shown.
    digBklt2& w = digBklt2Instance();
    w.showdigBklt2();
    w.show();
}

void DefBklt2Help(ModuleState& state) {
    const std::pair<int, const char*> texts[] = {
        {130, "Number of blanks pressheet size. Often used for pre-printed tabs."},
        {132, "Number of run size originals that print black on one sided pressheets."},
        {133, "Number of run size originals that print black on two sided pressheets (a two sided pressheet has 2 "
              "run size originals)."},
        {134, "Number of run size originals that print color on one sided pressheets."},
        {135, "Number of run size originals that print color on two sided pressheets (a two sided pressheet has 2 "
              "run size originals)."},
        {137, "When printing multiple 'up', check this box if cutting before folding."},
        {139, "The number of run size copies (after considering multiple 'up')."},
        {140, "The number of run size pressheets (after considering multiple 'up')."},
        {142, "Check if using online hole punching."},
        {144, "The number of forms on each pressheet (Ex: 2 'up')."},
        {145, "Choose another paper for use in the booklet and save the current paper. Everything inside the thin "
              "black border updates for each paper or paper tray."},
        {147, "Choose a preset programming difficulty and time, enter a time manually or choose 'auto' which "
              "calculates a programming time based on the complexity of the job."},
        {149, "Choose the type of stapling done online."},
    };
    // SetHelp looks texts up by these same numbers. It also asks for numbers this table does not
    // set, such as 71 and 106.
    for (const auto& [entry, text] : texts) state.helpTags(entry) = text;
}

// ---------------------------------------------------------------- building

void digBklt2::bindHandlers() {
    for (CursorPushbutton* b : paperCatBtn) {
        // The button pointer is captured by value, so each handler keeps its own button after the
        // loop has moved on.
        b->Open = [this, b] { paperCatBtn_Open(*b); };
        b->Action = [this, b] { paperCatBtn_Action(*b); };
    }
    paperPop->Change = [this] { paperPop_Change(); };
    paperDesc->Open = [this] { paperDesc->maxLength = 70; };
    paperSupplier->Open = [this] { paperSupplier->maxLength = 2; };
    stdDigitalBtn->Action = [this] { stdDigitalBtn_Action(); };
    learnBtn->Action = [this] { learnBtn_Action(); };
    supplierBtn1->Action = [this] { supplierBtn1_Action(); };
    digDifficultPop->Change = [this] { setBkltdf(); };
    for (SATextField* f : {clr1sOrigEF, clr2sOrigEF, bw1sOrigEF, bw2sOrigEF, blanksEF}) {
        // Recalculating only rewrites the totals from the fields, so running it both on typing and
        // on leaving a field does no harm.
        f->TextChange = [this] { calcCfields(); };
        f->LostFocus = [this] { calcCfields(); };
    }
    programPop->Change = [this] { programPop_Change(); };
    OKbtn->Action = [this] { OKbtn_Action(); };
    backBtn->Action = [this] { backBtn_Action(); };
    AddMenuHandlers();
}

void digBklt2::AddMenuHandlers() {
    bindMenu(menu::HelpToggleHelpTags, [this] { return _HelpToggleHelpTags_Action(); });
}

void digBklt2::Event_Open() {
    // Both saves ask owner_ whether this page may store and return 1 when it may not.
    owner_.take();
    SetHelp();
}

bool digBklt2::_HelpToggleHelpTags_Action() {
    // One command flips the tags once: the application's own handler must
    // not run after this one.
    if (hasApp()) kb::app().SetHelp();
    SetHelp();
    return true;
}

void digBklt2::SetHelp() {
    const AppState& a = AppInstance();
    const std::pair<ui::Control*, int> tags[] = {
        {paperPop, 145},      {Rectangle4, 71},       {paperDesc, 66},     {textBtn, 76},
        {coverBtn, 53},       {parentWidth, 69},      {parentLength, 68},  {paperSupplier, 67},
        {supStkFld, 75},      {bracket1, 51},         {bracket2, 52},      {qtyForBkt2, 70},
        {stdDigitalBtn, 73},  {learnBtn, 56},         {supplierBtn1, 74},  {coveragePop, 106},
        {digDifficultPop, 54}, {extraPerClick, 55},   {speedReduction, 72}, {clr1sOrigEF, 134},
        {clr2sOrigEF, 135},   {bw1sOrigEF, 132},      {bw2sOrigEF, 133},   {blanksEF, 130},
        {numUp, 144},         {programPop, 147},      {staplePop, 149},    {holePunchBtn, 142},
        {Rectangle5, 115},    {cutB4Fold, 137},
    };
    for (const auto& [control, entry] : tags) control->setHelpTag(a.helpTags(entry));
    for (int r = 0; r < kRows; ++r) {
        EFtotalCopies[r]->setHelpTag(a.helpTags(139));
        EFtotalSheets[r]->setHelpTag(a.helpTags(140));
    }
}

// ---------------------------------------------------------------- showing

void digBklt2::selectPaperRow(int row) {
    // While myOpen is true paperPop_Change returns at once, so moving the popup here saves
    // nothing. The former value is put back, not false, so a call made inside another guarded
    // stretch leaves that one guarded.
    const bool was = myOpen;
    myOpen = true;
    selectRow(*paperPop, row);
    myOpen = was;
}

void digBklt2::showdigBklt2() {
    owner_.take();
    AppState& a = AppInstance();
    const njobRec& g = a.grec;
    // Showing the page withdraws an earlier OK; OKbtn_Action sets it again.
    a.bookletOK = 0;
    // The page shows the booklet's papers only: a count beyond the slots
    // (a record from elsewhere) shows the slots there are.
    const int papers = std::clamp<int>(g.numPapers(), 1, kPaperSlots);

    const bool was = myOpen;
    // Rebuilding the rows may raise the popup's change, which would otherwise save fields that are
    // not filled yet.
    myOpen = true;
    paperPop->deleteAllRows();
    // Papers are lettered from A: three papers give A, B and C.
    for (int i = 1; i <= papers; ++i) paperPop->addRow(std::string(1, static_cast<char>('A' + i - 1)));
    myOpen = was;
    coveragePop->deleteAllRows();
    for (const char* band : kCoverage) coveragePop->addRow(band);
    digDifficultPop->deleteAllRows();
    for (int i = 1; i <= kLevels; ++i) digDifficultPop->addRow(a.mitem(kDifficultyRow, i));
    programPop->deleteAllRows();
    // Row 0 is automatic and rows 1 to 10 are the tasks. The record keeps the row plus 1, so 1
    // means automatic and 2 to 11 a task.
    programPop->addRow("Auto");
    for (int j = 1; j <= kTasks; ++j) programPop->addRow(a.dig.progDesc(j));
    staplePop->deleteAllRows();
    staplePop->addRow("None");
    for (int i = 1; i <= kStapleOptions; ++i) staplePop->addRow(a.mitem(kStapleRow, i));

    selectRow(*programPop, g.programming() - 1);
    if (g.programming() >= 2 && g.programming() <= kTasks + 1) {
        progMinutes->setEnabled(true);
        // Minutes are stored in tenths: 125 shows as 12.5. They are written after the row is
        // selected, so the stored time stands even if the selection brought in the task's preset.
        progMinutes->setText(Format(g.programMinutes() / 10.0, "##0.0"));
    } else {
        progMinutes->setText("0.0");
        progMinutes->setEnabled(false);
    }
    // Stored from 1 as well: 1 is "None" and 2 the first staple option.
    selectRow(*staplePop, g.staple() - 1);
    onlineTrimBtn->setValue(g.onlineTrim() == 1);
    holePunchBtn->setValue(g.holePunch() == 1);
    (g.onlineFold() ? onlineFoldBtn : offlineFoldBtn)->setValue(true);
    cutB4Fold->setValue(g.closeRegisters(2) == 1);
    numUp->setText(Str(g.numberUp(1)));
    parfolds->setText(Str(static_cast<std::int32_t>(g.parallelFolds(1))));
    rafolds->setText(Str(static_cast<std::int32_t>(g.rightAngleFolds(1))));
    // With a quantity of 1000 at 3 up, each of these labels shows 334.
    const std::string each = Str(copiesEach(g.quantity(1), g.numberUp(1)));
    for (ui::Label* l : EFsets) l->setText(each);

    // Page 1 may have lowered the number of papers since this paper was shown.
    a.curPaper = std::clamp<std::int32_t>(a.curPaper, 1, papers);
    selectPaperRow(a.curPaper - 1);
    showEachPaper();
    const int printer = g.printer();
    // Only a printer with price method 1 offers the standard digital papers.
    stdDigitalBtn->setVisible(printer >= 0 && printer <= kPrinters && a.dig.priceMethod(printer) == 1);
}

void digBklt2::showEachPaper() {
    // Reached from a paper window before the page was filled: fill it all.
    if (paperPop->listCount() == 0) {
        // This calls back into showEachPaper, but the popup then has at least one row, since the
        // paper count is held to 1 or more, so the second call goes on below.
        showdigBklt2();
        return;
    }
    AppState& a = AppInstance();
    const njobRec& g = a.grec;
    if (paperPop->listIndex() < 0)
        selectPaperRow(std::clamp<std::int32_t>(a.curPaper, 1, paperPop->listCount()) - 1);
    const int k = paperPop->listIndex() + 1;
    // From here on savepaper stores the fields into this slot, even after the popup has moved to
    // another row.
    a.curPaper = k;

    paperDesc->setText(g.paperDesc(k));
    (g.paperKind(k) == 3 ? coverBtn : textBtn)->setValue(true);
    // Sizes and prices show two decimals and keep every decimal stored.
    parentLength->showNumber(g.parentLength(k));
    parentWidth->showNumber(g.parentWidth(k));
    paperSupplier->setText(Uppercase(g.paperSupplier(k)));
    bracket1->showNumber(g.bracket1Price(k).toDouble());
    bracket2->showNumber(g.bracket2Price(k).toDouble());
    qtyForBkt2->setText(Str(g.qtyForBracket2(k)));
    supStkFld->setText(g.supplierStockNum(k));
    // A stored coverage of 0 gives row -1, which is no band. savepaper leaves the coverage alone
    // when no row is selected.
    selectRow(*coveragePop, g.coverage(k) - 1);
    const bool blackOnly = blackOnlyPrinter(a);
    // The 0 shown for such a printer is also what the next savepaper stores as the paper's colour
    // originals.
    clr1sOrigEF->setText(blackOnly ? "0" : Str(g.color1sOriginals(k)));
    clr2sOrigEF->setText(blackOnly ? "0" : Str(g.color2sOriginals(k)));
    clr1sOrigEF->setEnabled(!blackOnly);
    clr2sOrigEF->setEnabled(!blackOnly);
    bw1sOrigEF->setText(Str(g.bw1sOriginals(k)));
    bw2sOrigEF->setText(Str(g.bw2sOriginals(k)));
    blanksEF->setText(Str(g.blankPages(k)));
    const int d = g.digDifficulty(k);
    // A paper with no difficulty yet shows the first level, and the next save stores it as 1.
    selectRow(*digDifficultPop, d >= 1 ? d - 1 : 0);
    // A text equal to the one shown raises no change: the rows follow the
    // paper now shown all the same.
    calcCfields();
    setBkltdf();
}

void digBklt2::setBkltdf() {
    const AppState& a = AppInstance();
    const int level = digDifficultPop->listIndex() + 1;
    const int n = a.grec.printer();
    // No printer of the table (a booklet stored with none chosen) or no level
    // of the list has no difficulty figures to show.
    if (n < 1 || n > kPrinters || level < 1 || level > kLevels) {
        extraPerClick->setText("");
        speedReduction->setText("");
        return;
    }
    // The table holds four levels for each printer in turn, counted from 1: printer 3 at level 2
    // is (3 - 1) * 4 + 2 = 10.
    const int i = (n - 1) * kLevels + level;
    const int m = a.dig.priceMethod(n);
    if (m == 1 || m == 2) {
        extraPerClick->setEnabled(true);
        // Stored figures are scaled whole numbers: 250 shows as 0.050 here, and a speed reduction
        // of 750 as 1.5.
        extraPerClick->setText(Format(a.dig.cpcDif(i) / 5000.0, "0.000"));
        speedReduction->setText(Format(a.dig.ddf(i) / 500.0, "#0.0"));
    } else if (m == 3) {
        // Price method 3 has no extra charge per click to show, so only the speed reduction is
        // filled in.
        extraPerClick->setEnabled(false);
        extraPerClick->setText(" ");
        speedReduction->setText(Format(a.dig.ddf(i) / 500.0, "#0.0"));
    }
}

void digBklt2::calcCfields() {
    const njobRec& g = AppInstance().grec;
    const std::int64_t each = copiesEach(g.quantity(1), g.numberUp(1));
    // The order must match EFtotalCopies and EFtotalSheets, and the test for two sided rows below
    // relies on it: rows 1 and 3 are the two sided colour and black originals.
    const SATextField* fields[kRows] = {clr1sOrigEF, clr2sOrigEF, bw1sOrigEF, bw2sOrigEF, blanksEF};
    for (int r = 0; r < kRows; ++r) {
        const std::int64_t total = asInt32(wholeValue(fields[r]->text())) * each;
        const bool twoSided = r == 1 || r == 3;
        EFtotalCopies[r]->setText(Str(total));
        // Two originals share a two sided sheet: 4 originals at 500 copies each make 2000 copies
        // on 1000 sheets. The single sided rows and the blanks need a sheet for each copy.
        EFtotalSheets[r]->setText(Str(twoSided ? total / 2 : total));
    }
}

// ---------------------------------------------------------------- storing

int digBklt2::savepaper() {
    // The result is 0 when the paper was stored and priced and 1 when anything stopped it;
    // learnBtn_Action and OKbtn_Action go by it.
    if (!owner_.mayStore(*this)) return 1;
    AppState& a = AppInstance();
    // Taken from curPaper and not from the popup, which has already moved on when paperPop_Change
    // calls this.
    const int p = a.curPaper;
    if (p < 1 || p > std::min<int>(paperPop->listCount(), kPaperSlots)) return 1;

    // Every check first: a paper that fails one leaves the job as it was.
    EntryReader in;
    const Currency price1 = in.money(*bracket1, "Bracket 1");
    const Currency price2 = in.money(*bracket2, "Bracket 2");
    if (!in.ok) {
        // Puts the popup back on the paper whose fields are still on screen; the other early
        // returns below do the same.
        selectPaperRow(p - 1);
        return 1;
    }
    // The first price may not stand alone: 0.05 (raw 500) with 0 in the second bracket is refused,
    // while 0 in both passes.
    if (price2.raw() < kCheapest && price1.raw() > kCheapest) {
        important(kBracketsMessage);
        selectPaperRow(p - 1);
        return 1;
    }

    // The fields go into a copy. A reading that fails further down only clears in.ok, and the copy
    // is then dropped with the job untouched.
    njobRec job = a.grec;
    const double width = parentWidth->number();
    const double length = parentLength->number();
    if (!std::isfinite(width) || !std::isfinite(length)) in.fail("Please enter the parent sheet's size as numbers.");
    job.set_paperDesc(p, paperDesc->text());
    // 1 is text and 3 is cover, the value showEachPaper tests for.
    job.set_paperKind(p, textBtn->value() ? 1 : 3);
    if (in.ok) {
        job.set_parentWidth(p, width);
        job.set_parentLength(p, length);
    }
    job.set_paperSupplier(p, Uppercase(paperSupplier->text()));
    job.set_bracket1Price(p, price1);
    job.set_bracket2Price(p, price2);
    job.set_qtyForBracket2(p, in.whole<std::int32_t>(*qtyForBkt2, "Qty for brkt 2"));
    job.set_supplierStockNum(p, Left(supStkFld->text(), kStockNumWidth));
    // A popup showing no row (a stored value it has no row for) keeps the value.
    if (coveragePop->listIndex() >= 0) job.set_coverage(p, static_cast<std::int8_t>(coveragePop->listIndex() + 1));
    job.set_color1sOriginals(p, in.whole<std::int32_t>(*clr1sOrigEF, "Color 1 sided originals"));
    job.set_color2sOriginals(p, in.whole<std::int32_t>(*clr2sOrigEF, "Color 2 sided originals"));
    job.set_bw1sOriginals(p, in.whole<std::int32_t>(*bw1sOrigEF, "Black 1 sided originals"));
    job.set_bw2sOriginals(p, in.whole<std::int32_t>(*bw2sOrigEF, "Black 2 sided originals"));
    job.set_blankPages(p, in.whole<std::int32_t>(*blanksEF, "Sheets per set"));
    if (digDifficultPop->listIndex() >= 0)
        job.set_digDifficulty(p, static_cast<std::int8_t>(digDifficultPop->listIndex() + 1));
    if (!in.ok) {
        selectPaperRow(p - 1);
        return 1;
    }
    // Assigned before pricing, because calcCopyJob is given only a quantity and the numberOut
    // tested below is read from this record. A return of 1 after this point therefore leaves the
    // paper stored.
    a.grec = job;

    // A booklet the pricing cannot price keeps its papers, but not a price
    // of 0, and its cutting window does not open over the first page the
    // pricing has brought forward.
    PricingWatch watch(engineNotifier());
    double price = 0.0;
    {
        // The inner block ends the redirection right after the call, while the watch it refers to
        // still exists; price is declared outside so that it outlasts the block.
        ScopedEngineNotifier scope(watch);
        price = calcCopyJob(a.grec.quantity(1));
    }
    if (watch.failed) {
        selectPaperRow(p - 1);
        return 1;
    }
    a.price(6) = price;
    // No run size sheet fits the parent. This can be tested only after pricing, and the price is
    // already stored by then.
    if (a.grec.numberOut(p) == 0) {
        important(kParentMessage);
        selectPaperRow(p - 1);
        return 1;
    }
    showPaperCut();
    return 0;
}

int digBklt2::saveDigBklt() {
    if (!owner_.mayStore(*this)) return 1;
    AppState& a = AppInstance();
    njobRec job = a.grec;
    EntryReader in;
    // Adds 1 to the row, the reverse of what showdigBklt2 subtracts.
    job.set_programming(static_cast<std::int16_t>(programPop->listIndex() + 1));
    const double minutes = progMinutes->number();
    // The time is kept in tenths of a minute: 12.5 becomes 125, and the 16-bit limit of 32767 is
    // the 3276.7 named in the message. The -1 sends an entry that is not a finite number into the
    // same refusal.
    const std::int64_t tenths = std::isfinite(minutes) ? scaleToInt64(minutes, 10) : -1;
    if (tenths < 0 || tenths > std::numeric_limits<std::int16_t>::max())
        in.fail(kMinutesMessage);
    else
        job.set_programMinutes(static_cast<std::int16_t>(tenths));
    job.set_staple(static_cast<std::int8_t>(staplePop->listIndex() + 1));
    job.set_onlineTrim(onlineTrimBtn->value() ? 1 : 0);
    job.set_holePunch(holePunchBtn->value() ? 1 : 0);
    // With neither button set the stored fold stays as it is.
    if (onlineFoldBtn->value()) job.set_onlineFold(true);
    else if (offlineFoldBtn->value()) job.set_onlineFold(false);
    job.set_closeRegisters(2, cutB4Fold->value() ? 1 : 0);
    job.set_parallelFolds(1, in.whole<std::int8_t>(*parfolds, "Parallel folds"));
    job.set_rightAngleFolds(1, in.whole<std::int8_t>(*rafolds, "R angle folds"));
    if (!in.ok) return 1;
    // The job-wide fields are stored here, so they stay stored even if savepaper then refuses the
    // paper.
    a.grec = job;
    // savepaper works on curPaper, so it is set from the popup first. With no row selected it
    // becomes 0, which savepaper turns away.
    a.curPaper = paperPop->listIndex() + 1;
    return savepaper();
}

// ---------------------------------------------------------------- handlers

void digBklt2::paperCatBtn_Open(CursorPushbutton& button) {
    button.setCaption(AppInstance().std.paperCatName(button.index()));
}

void digBklt2::paperCatBtn_Action(CursorPushbutton& button) {
    // The category is set before the paper window is opened.
    AppInstance().paperCategory = button.index();
    ShowStandard();
}

void digBklt2::paperPop_Change() {
    // The page's own moves of the popup are not the user's choice.
    if (myOpen) return;
    // The paper still on show (curPaper) is saved; the chosen one is shown
    // when the cutting window comes back.
    savepaper();
}

void digBklt2::stdDigitalBtn_Action() { showStdDigPaper(); }

void digBklt2::supplierBtn1_Action() { showSupplierPapers(); }

void digBklt2::learnBtn_Action() {
    // Only a paper that was stored is filed: the one on the screen.
    if (saveDigBklt() != 0) return;
    showChoosePaper();
}

void digBklt2::programPop_Change() {
    const int k = programPop->listIndex();
    if (k >= 1 && k <= kTasks) {
        progMinutes->setEnabled(true);
        // Presets are stored in 500ths of a minute: 7500 shows as 15.00. The user may then type
        // another time, which the automatic choice does not allow.
        progMinutes->setText(Format(AppInstance().dig.progMin(k) / 500.0, "###.00"));
    } else {
        progMinutes->setText("0.0");
        progMinutes->setEnabled(false);
    }
}

void digBklt2::OKbtn_Action() {
    AppState& a = AppInstance();
    // Set before saving, because a successful save opens the cutting window before it returns.
    a.bookletOK = 1;
    // A save that failed a check keeps the page: the next confirmed cut
    // comes back to it rather than leaving for the misc charges.
    if (saveDigBklt() != 0) a.bookletOK = 0;
}

void digBklt2::backBtn_Action() { paperBackStep(); }

} // namespace kb
