/*
 * Shows one combination of printer, speed and colour mode, and moves its values between the window
 * and the standards held by the App. showPrinters fills the fields and remembers what it showed;
 * edits then recalculate sells and totals without storing anything. Before another combination is
 * shown, or on OK, storeShown first turns a sell still being edited into its cost and then lets
 * savePrinters check and store the fields. The three chosen indexes live in the App, and both
 * showPrinters and savePrinters derive their record positions from them, so an index must not move
 * between showing and storing.
 */
#include "setup/largeformat/lfPrinters.h"

#include "controls/SATextField.h"
#include "controls/StoredText.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "setup/SetupApp.h"
#include "setup/SetupFormHelpers.h"
#include "setup/largeformat/EntryPopup.h"

namespace kb::setup {

namespace {
constexpr const char* kThreePlaces = "####.000";
// The two stored pricing methods. showPrinters treats every value but 2 as cost based, and
// savePrinters writes 1 for it.
constexpr std::int32_t kCostBased = 1;
constexpr std::int32_t kSimplified = 2;
} // namespace

// Uses the markup field rather than the stored markup, so the sells follow while the user is still
// typing.
std::optional<double> lfPrinters::divisor() const { return markupDivisor(shown_.valueOf(*markup)); }

// Changes only the window: the buttons, the fixed-price caption and whether the sell total is
// enabled. The method is stored later, when savePrinters reads costBtn.
void lfPrinters::showMethod(bool simplifiedPricing) {
    simplified->setValue(simplifiedPricing);
    costBtn->setValue(!simplifiedPricing);
    simple->setVisible(simplifiedPricing);
    sellTotal->setEnabled(!simplifiedPricing);
}

void lfPrinters::showPrinters() {
    App& app = AppInstance();
    extraStdsRec& x = app.extraStds;
    const bool metric = app.isMetric();
    StaticText2->setText(metric ? "Sq. m per hour\rcoated paper" : "Sq. ft. per hour\rcoated paper");
    StaticText25->setText(metric ? "fixed price/meter sq. for each paper." : "fixed $/sq Ft for each paper.");
    StaticText4->setText(metric ? "Printing per meter sq. on coated" : "Printing per Square foot on coated");
    StaticText5->setText(metric ? "Ink per meter sq. at 10% coverage\rDraft mode on coated paper"
                                : "Ink per Sq. foot at 10% coverage\rDraft mode on coated paper");
    StaticText13->setText(metric ? "Trimming per meter sq." : "Trimming per sq. Ft.");
    StaticText9->setText(metric ? "Bleed size (mm)" : "Bleed size (inches)");

    const int i = app.lfPrinterIndex + 1;
    // The App's indexes count from 0 and the records from 1, so printer row 0 with speed row 2
    // becomes lfSpeedIndex(1, 3). The colour index is passed on as it is.
    const int k = extraStdsRec::lfSpeedIndex(i, app.lfSpeedIndex + 1);
    const int c = extraStdsRec::lfInkIndex(i, app.lfColorIndex);

    // The window's own refill and choice of rows are no choice of the user's.
    filling_ = true;
    // The printer and speed lists are rebuilt each time, so a name just stored appears in them,
    // and the speeds are those of the printer shown. The colour popup keeps its rows and only has
    // its choice set.
    lfPrinterPop->deleteAllRows();
    for (int q = 1; q <= kPrinters; ++q) lfPrinterPop->addRow(x.lfPrinterName(q));
    lfPrinterPop->setListIndex(app.lfPrinterIndex);
    lfSpeedPop->deleteAllRows();
    for (int s = 1; s <= kSpeeds; ++s) lfSpeedPop->addRow(x.lfSpeedName(extraStdsRec::lfSpeedIndex(i, s)));
    lfSpeedPop->setListIndex(app.lfSpeedIndex);
    colorPop->setListIndex(app.lfColorIndex);

    shownPrinterName_ = x.lfPrinterName(i);
    printerName->setText(shownPrinterName_);
    shownSpeedName_ = x.lfSpeedName(k);
    lfSpeedName->setText(shownSpeedName_);
    // Starts afresh, so nothing remembered about the previous entry's fields is carried over to
    // this one.
    shown_ = ShownFields();
    shown_.show(*lfSpeed, x.lfSpeedRate(k));
    shown_.show(*costInkSq, x.lfInkCost(c));
    shown_.show(*costPrtSq, x.lfPrintCost(k));
    shown_.show(*costTrim, x.lfTrimCost(i));
    shown_.show(*markup, x.lfMarkup());
    shown_.show(*bleed, x.lfBleed(i));
    shown_.show(*slideDisc, x.lfSlideDisc(i));
    shown_.show(*slideMaxHrs, x.lfSlideMaxHours(i));
    shownNewCost_ = app.std.lfNewCost() == 1;
    oldCost->setValue(shownNewCost_);
    // A method never stored (0) shows as cost based.
    showMethod(x.lfPricingMethod(i) == kSimplified);
    filling_ = false;

    // Called directly because the change handlers return at once while filling_ is set; without
    // these calls the totals and sells would still belong to the previous entry.
    calcCostTot();
    calcSell();
}

// Reads every number and makes both refusals before the first setter runs, so a bad value in the
// last field cannot leave a half-stored entry. The costs must already be settled; storeShown sees
// to that.
bool lfPrinters::savePrinters() {
    App& app = AppInstance();
    extraStdsRec& x = app.extraStds;
    const int i = app.lfPrinterIndex + 1;
    const int k = extraStdsRec::lfSpeedIndex(i, app.lfSpeedIndex + 1);
    const int c = extraStdsRec::lfInkIndex(i, app.lfColorIndex);

    FieldReader r(shown_);
    const double rate = r.real(*lfSpeed, "the area printed per hour");
    const double ink = r.real(*costInkSq, "the ink cost");
    const double printing = r.real(*costPrtSq, "the printing cost");
    const double trim = r.real(*costTrim, "the trimming cost");
    // The markup is the one value read as a whole number; the others are read as reals.
    const std::int32_t percent = r.whole(*markup, "the large format markup");
    const double bleedSize = r.real(*bleed, "the bleed size");
    const double discount = r.real(*slideDisc, "the sliding scale discount");
    const double hours = r.real(*slideMaxHrs, "the hours for max discount");
    if (!r.ok()) return r.refuse();
    // Kestrelbid divides every large-format cost by 1 - markup / 100.
    if (!markupUsable(shown_.valueOf(*markup))) return refuseMarkup(*markup);

    // A name left as shown keeps its stored bytes; a new one is cut to the
    // 30 bytes a name holds, its length byte with it.
    if (printerName->text() != shownPrinterName_) {
        x.set_lfPrinterName(i, printerName->text());
        // The new name becomes the one shown, so a second save without a further edit does not
        // write it again.
        shownPrinterName_ = printerName->text();
    }
    if (lfSpeedName->text() != shownSpeedName_) {
        x.set_lfSpeedName(k, lfSpeedName->text());
        shownSpeedName_ = lfSpeedName->text();
    }
    x.set_lfSpeedRate(k, rate);
    x.set_lfInkCost(c, ink);
    x.set_lfPrintCost(k, printing);
    x.set_lfTrimCost(i, trim);
    x.set_lfMarkup(percent);
    x.set_lfBleed(i, bleedSize);
    x.set_lfSlideDisc(i, discount);
    x.set_lfSlideMaxHours(i, hours);
    // The switch is written only when it was changed, so a flag the window
    // cannot show keeps its value.
    if (oldCost->value() != shownNewCost_) {
        app.std.set_lfNewCost(oldCost->value() ? 1 : 0);
        shownNewCost_ = oldCost->value();
    }
    x.set_lfPricingMethod(i, costBtn->value() ? kCostBased : kSimplified);
    return true;
}

void lfPrinters::calcSell() {
    const std::optional<double> d = divisor();
    const double total = rows_.showSells(d, shown_);
    // Divides the summed costs instead of adding up the sells as shown, so the rounding of single
    // rows does not build up. Costs of 10, 5 and 1 at a markup of 20 give 16 / 0.8 = 20.
    sellTotal->setText(d ? shownNumber(total / *d, kThreePlaces) : std::string());
}

// Needs no divisor, so the cost total stays visible even when the markup leaves no sell price.
void lfPrinters::calcCostTot() {
    costTotal->setText(shownNumber(rows_.costTotal(shown_), kThreePlaces));
}

void lfPrinters::cost_TextChange() {
    if (filling_) return;
    calcCostTot();
    calcSell();
}

// The costs do not depend on the markup, so their total is left alone.
void lfPrinters::markup_TextChange() {
    if (filling_) return;
    calcSell();
}

// Stops when the sell was not edited or there is no divisor. Otherwise a cost has changed, so both
// totals are renewed and the sells are rewritten through their patterns.
void lfPrinters::sellLeft(std::size_t i) {
    if (!rows_.sellLeft(i, divisor())) return;
    calcCostTot();
    calcSell();
}

// The numbers are the row positions in rows_: printing 0, ink 1, trimming 2.
void lfPrinters::sellPrtSq_LostFocus() { sellLeft(0); }
void lfPrinters::sellInkSq_LostFocus() { sellLeft(1); }
void lfPrinters::sellTrim_LostFocus() { sellLeft(2); }

// Does nothing when the focus is outside the sells.
void lfPrinters::settleSell() {
    if (auto i = rows_.rowOf(focus())) sellLeft(*i);
}

bool lfPrinters::storeShown() {
    // Must come before savePrinters, which reads only the costs and would otherwise store the one
    // from before the edit.
    settleSell();
    return savePrinters();
}

bool lfPrinters::popupMouseDown() {
    // A value that cannot be stored keeps the list closed and the user on
    // the entry shown.
    return !storeShown();
}

// index refers to the App's own index for this popup, the same one showPrinters reads when it
// fills the window.
void lfPrinters::popupChange(ui::PopupMenu& pop, std::int32_t& index) {
    entryChosen(pop, index, filling_, [this] { return storeShown(); }, [this] { showPrinters(); });
}

bool lfPrinters::lfPrinterPop_MouseDown(int, int) { return popupMouseDown(); }
void lfPrinters::lfPrinterPop_Change() { popupChange(*lfPrinterPop, AppInstance().lfPrinterIndex); }
bool lfPrinters::lfSpeedPop_MouseDown(int, int) { return popupMouseDown(); }
void lfPrinters::lfSpeedPop_Change() { popupChange(*lfSpeedPop, AppInstance().lfSpeedIndex); }
bool lfPrinters::colorPop_MouseDown(int, int) { return popupMouseDown(); }
void lfPrinters::colorPop_Change() { popupChange(*colorPop, AppInstance().lfColorIndex); }

void lfPrinters::simplified_Action() {
    // Only a button that is now on decides the method; an action from one that is off changes
    // nothing.
    if (simplified->value()) showMethod(true);
}

void lfPrinters::costBtn_Action() {
    if (costBtn->value()) showMethod(false);
}

// Storing reaches only memory, so saveRates has to follow it, and the window closes only when both
// succeed.
void lfPrinters::OK_Action() {
    if (!storeShown()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

} // namespace kb::setup
