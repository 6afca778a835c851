/*
 * Links standard papers to slots of printer, sheet size and colour mode, and takes a linked paper
 * into the current job. The popups and the mode button pick the slot, which chosenSlot turns into
 * the number that linking and taking work on. A link is stored twice: in the standards in memory,
 * where the window reads it back, and in links_, which Event_Close lays over the standards being
 * saved. Linking starts in linkBtn_Action, which opens the standard list; linkPaper then expects
 * the picked paper to be in the job already.
 */
#include "paper/standards/StdDigPaper.h"

#include <algorithm>
#include <limits>

#include "digital/digBklt2.h"
#include "paper/standards/PaperLists.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/paper/paperCut.h"
#include "quoting/paper/paperSpecs.h"
#include "quoting/paper/standardPapers.h"
#include "records/AppState.h"
#include "records/store/stock/PaperMatch.h"
#include "records/store/stock/StockPapers.h"
#include "standards/StandardsApp.h"

namespace kb {

namespace {

constexpr const char* kTitle = "Important";
constexpr const char* kUnlinkedText = "Please link a standard paper for this printer, size and color mode. ";
constexpr const char* kSizeText = "You chose a paper of a different size that the standard size indicated. ";
constexpr int kDescWidth = 41;
// Sizes agree when they differ by less than 0.02, in ten-thousandths.
constexpr std::uint64_t kSizeTolerance = 200;

// A standard size (x500) in ten-thousandths of the unit.
std::int64_t stdSizeRaw(std::int32_t x500) { return static_cast<std::int64_t>(x500) * 20; }

void caution(const std::string& text) { ui::MsgBox(text, ui::mb::OK | ui::mb::Caution, kTitle); }

} // namespace

StdDigPaper& StdDigPaperInstance() { return ui::Application::current().instance<StdDigPaper>(); }

void showStdDigPaper() {
    StdDigPaper& w = StdDigPaperInstance();
    w.showDigPaper();
    w.show();
}

void StdDigPaper::Event_Open() { updatestds(AppInstance(), false); }

void StdDigPaper::Event_Close() {
    AppState& a = AppInstance();
    // A choice made in the standard paper list after this window has gone
    // is an ordinary choice, never a link.
    if (a.pendingAction == "LINK") a.pendingAction.clear();
    const std::map<int, Link> links = links_;
    // Writes only the slots linked in this window; the others keep what the callback's record
    // holds.
    saveRatesOver(a, [&links](StandardsData& d) {
        for (const auto& [k, l] : links) {
            d.dig.set_stdPaperPrice(k, l.price);
            d.dig.set_stdPaperDesc(k, l.desc);
            d.dig.set_stdPaperStock(k, l.stock);
        }
    });
}

// Printer 2, size 3 in colour gives (2 - 1) * 6 + 3 + 36 = 45; the slots run from 1 to 72. Callers
// must test for 0 before using the result as a slot.
int StdDigPaper::chosenSlot() const {
    const int r = printerPop1->listIndex() + 1;
    const int s = runPop1->listIndex() + 1;
    if (r < 1 || r > kPrinters || s < 1 || s > kSizes) return 0;
    return slotOf(r, s, bwBtn->value() ? 1 : 2);
}

void StdDigPaper::showDigPaper() {
    const AppState& a = AppInstance();
    printerPop1->deleteAllRows();
    for (int i = 1; i <= kPrinters; ++i) printerPop1->addRow(a.mitem(5, i));
    runPop1->deleteAllRows();
    // The seventh row lies beyond kSizes: choosing it makes chosenSlot return 0, so linking and OK
    // do nothing.
    for (int i = 1; i <= 7; ++i) runPop1->addRow(a.mitem(11, i));
    const int printer = a.grec.printer();
    // A job whose printer is outside 1 to 6 starts on the first printer.
    printerPop1->setListIndex(printer >= 1 && printer <= kPrinters ? printer - 1 : 0);
    runPop1->setListIndex(0);
    bwBtn->setValue(true);
}

void StdDigPaper::showSlot(int slot, ui::TextField& desc, SATextField& cost) {
    const myDigRec& d = AppInstance().dig;
    // The price is held times 500: a stored 12345 shows as 24.69.
    cost.setText(Format(d.stdPaperPrice(slot) / 500.0, "###0.00"));
    desc.setText(d.stdPaperDesc(slot));
}

// Sizes are held times 500 as well: 9500 shows as 19.00, or as 19 in metric, where no decimals are
// shown.
void StdDigPaper::showSize(int size) {
    const AppState& a = AppInstance();
    const char* pattern = a.isMetric() ? "######" : "###.00";
    pressLength1->setText(Format(a.dig.stdLength(size) / 500.0, pattern));
    pressGripper1->setText(Format(a.dig.stdWidth(size) / 500.0, pattern));
}

// Fills both colour modes' rows whichever mode is on: printer 1, size 2 reads slots 2 and 38. The
// unlinked warning looks at the chosen mode's slot alone.
void StdDigPaper::showSelectedPaper() {
    const int r = printerPop1->listIndex() + 1;
    const int s = runPop1->listIndex() + 1;
    if (r < 1 || r > kPrinters || s < 1 || s > kSizes) return;
    const int bw = slotOf(r, s, 1);
    showSlot(bw, *bwDesc, *bwCost);
    showSlot(bw + kColourOffset, *clrDesc, *clrCost);
    showSize(s);
    if (AppInstance().dig.stdPaperStock(chosenSlot()) == 0) caution(kUnlinkedText);
}

// Both sides must match the standard size before anything is stored. A standard length of 9500 is
// 190000 ten-thousandths, or 19.00: a sheet of 19.01 is 100 off and passes, one of 19.05 is 500
// off and is refused. A refusal leaves the slot as it was, and the paper stays in the job.
void StdDigPaper::linkPaper() {
    AppState& a = AppInstance();
    const njobRec& g = a.grec;
    const std::int32_t p = cutSlot(g, a.curPaper);
    const int s = runPop1->listIndex() + 1;
    const int k = chosenSlot();
    if (k == 0) return;
    // A damaged size (no number, or at the end of the range) is of no
    // standard size.
    if (!sizeWithin(g.parentLength(p), Currency::fromRaw(stdSizeRaw(a.dig.stdLength(s))), kSizeTolerance) ||
        !sizeWithin(g.parentWidth(p), Currency::fromRaw(stdSizeRaw(a.dig.stdWidth(s))), kSizeTolerance)) {
        caution(kSizeText);
        return;
    }
    Link l;
    // Price per 1000 sheets times 500, the fraction dropped: 37.50 is 18750.
    const std::int64_t x500 = g.bracket1Price(p).raw() / 20;
    // Clamped while still 64 bits wide, so an oversized price stops at the limit instead of
    // wrapping.
    l.price = static_cast<std::int32_t>(std::clamp<std::int64_t>(x500, std::numeric_limits<std::int32_t>::min(),
                                                                 std::numeric_limits<std::int32_t>::max()));
    l.desc = Left(g.paperDesc(p), kDescWidth);
    // A choice below 1 becomes 0, which showSelectedPaper and OK_Action treat as unlinked.
    l.stock = static_cast<std::int16_t>(std::clamp<std::int32_t>(a.listChoice, 0, StockPapers::kStdSlots));
    a.dig.set_stdPaperPrice(k, l.price);
    a.dig.set_stdPaperDesc(k, l.desc);
    a.dig.set_stdPaperStock(k, l.stock);
    // Read back so that links_ saves the description just as the record returns it.
    l.desc = a.dig.stdPaperDesc(k);
    // Linking the same slot again replaces its earlier entry, so the last choice is the one saved.
    links_[k] = l;
    if (bwBtn->value()) showSlot(k, *bwDesc, *bwCost);
    else showSlot(k, *clrDesc, *clrCost);
    showSize(s);
}

void StdDigPaper::linkBtn_Action() {
    AppState& a = AppInstance();
    // Set before the list opens, so the mark is in place when a paper is picked there.
    a.pendingAction = "LINK";
    a.paperCategory = 0;
    ShowStandard();
}

void StdDigPaper::OK_Action() {
    AppState& a = AppInstance();
    const int k = chosenSlot();
    if (k == 0) return;
    const std::int32_t n = a.dig.stdPaperStock(k);
    if (n < 1 || n > StockPapers::kStdSlots) {
        // No paper is linked here: nothing to take into the job.
        caution(kUnlinkedText);
        return;
    }
    {
        // The inner block releases the file before any window opens.
        auto file = openStdPaperFile(false);
        if (!file) return;
        // Places count from 1 and records from 0, so place 1 is record 0. The job gets the paper
        // as stored now, not the price and description copied when it was linked.
        readMaterialRec(*file, fstock, n - 1);
    }
    njobRec& g = a.grec;
    copyPaperIntoJob(g, cutSlot(g, a.curPaper), fstock);
    if (g.jobType() == "X") {
        digBklt2& page = digBklt2Instance();
        page.showEachPaper();
        page.show();
    } else {
        showPaperspecs();
    }
    close();
}

// Links already made are kept: closing runs Event_Close, which saves them just as after OK.
void StdDigPaper::cancel_Action() { close(); }

} // namespace kb
