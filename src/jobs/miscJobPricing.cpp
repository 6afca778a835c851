// The misc job's prices: the print sell from the vendor's cost and margin,
// the file handling with its proofs, the misc in-house charge of each
// quantity and the total; the quantity popup, the size presets and
// Calculate. Every amount is rounded to cents as its two-decimal text shows
// it, and the total adds those amounts.

#include "jobs/miscJob.h"

#include <cmath>
#include <exception>

#include "controls/PatternedNumber.h"
#include "engine/MiscCharges.h"
#include "engine/NumberOut.h"
#include "engine/offset/PaperPrice.h"
#include "engine/PricingContext.h"
#include "engine/Proofs.h"
#include "engine/Trimming.h"
#include "jobs/miscJobPricing.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextField.h"
#include "records/AppState.h"

namespace kb {

// Amounts are added as whole cents, so a sum can't pick up the small errors of binary fractions.
std::int64_t amountCents(double amount) { return scaleToInt64(amount, 100); }

double centsAmount(std::int64_t cents) { return static_cast<double>(cents) / 100.0; }

// A cost of 60 at a margin of 40 gives 60 x 1 / 0.6 = 100.00, of which 40 is profit; a negative
// margin gives a price below cost. The test is written as "not below 100" so that a margin that is
// not a number is refused too.
std::optional<double> printSellOf(double cost, double margin) {
    // The margin is the profit's share of the selling price: 100 or more
    // leaves no price at all.
    if (!(margin < 100) || !std::isfinite(cost)) return std::nullopt;
    return centsAmount(amountCents(cost * (1.0 / (1.0 - margin / 100.0))));
}

// Each amount is rounded before the sum, so the total agrees with the four fields as they read.
// With 100, 20, 30 and 50 and a discount of 10, 200.00 becomes 180.00; the discounted sum is
// rounded once more.
double miscTotalOf(double print, double fileHandling, double paper, double misc, int discMiscJob, int discount) {
    std::int64_t total = amountCents(print) + amountCents(fileHandling) + amountCents(paper) + amountCents(misc);
    if (discMiscJob != 1) return centsAmount(total);
    return centsAmount(amountCents(centsAmount(total) * (100 - discount) / 100.0));
}

std::int32_t miscPageClass(double length, double width, bool metric) {
    const double area = length * width;
    const double inches[] = {187, 280.5, 374, 561, 748};
    const double mm[] = {124740, 187110, 249480, 374220, 498960};
    const double* bounds = metric ? mm : inches;
    const std::int32_t classes[] = {2, 3, 4, 6, 8};
    // Runs from the largest bound down so that the highest one reached wins; upwards, every large
    // size would stop at class 2.
    for (int i = 4; i >= 0; --i)
        if (area >= bounds[i]) return classes[i];
    return 1;
}

double fileHandlingOf(PricingContext& ctx, int fileType, double files) {
    // The markup is taken as a share of the price, like the margin in printSellOf: 20 gives a
    // factor of 1.25. Type charges are stored in 1/500 units, so 5000 means 10.00, and three files
    // come to 30 x 1.25 = 37.50 on top of the proofs, which get no factor here.
    const double factor = 1.0 / (1.0 - ctx.prod.markup() / 100.0);
    if (fileType >= 2 && fileType <= 9)
        return ctx.cost.proofs() + files * (ctx.dig.fileHandCost(fileType) / 500.0) * factor;
    ctx.cost.set_fileHandle(0);
    ctx.time.set_fileHandle(0);
    return ctx.cost.proofs();
}

double miscChargeOf(PricingContext& ctx, int k) {
    njobRec& g = ctx.job;
    // The quantity must be set before anything else: k goes no further than this line, and the
    // pricing calls below receive only the context.
    ctx.module.curQty = g.quantity(k);
    const double alterations = sumMiscChargeUnits(ctx);
    checkChargePresets(ctx);
    auto line = [&](int i) {
        return calcPricedLine(ctx, g.miscLineFirstPrice(i).toDouble(), g.miscLineAddlPrice(i).toDouble(),
                              g.miscLinePreset(i), g.miscLineSetSize(i), g.miscLineBasis(i), g.miscLineMinimum(i));
    };
    // Lines 3 and 4 cost their first price up to a thousand pieces and their
    // additional price for each further thousand.
    auto perThousand = [&](int i) {
        // These two lines ignore their own preset, set size, basis and minimum. The first price is
        // also passed as the minimum, in hundredths: 35.50 becomes 3550.
        const double first = g.miscLineFirstPrice(i).toDouble();
        return calcPricedLine(ctx, first, g.miscLineAddlPrice(i).toDouble(), 22, 1, 1,
                              scaleTo<std::int32_t>(first, 100));
    };
    double total = alterations;
    total += line(1);
    total += line(2);
    total += line(0);
    total += perThousand(3);
    total += perThousand(4);
    // Design and delivery are flat amounts, added as stored whatever the quantity. The total is
    // returned unrounded.
    total += g.designCharge().toDouble();
    total += g.deliveryCharge().toDouble();
    return total;
}

// ---------------------------------------------------------------- the window's methods

void miscJob::calcPrint() {
    // When printSellOf gives no price, the print sell already in the field stays.
    if (auto v = printSellOf(costFld->number(), marginFld->number())) printSell->showNumber(*v);
}

void miscJob::calcSell() {
    const AppState& a = AppInstance();
    // Works from the fields, not from the job record, so they must be up to date before this is
    // called.
    sell->showNumber(miscTotalOf(printSell->number(), fileHandleFld->number(), paperSell->number(), miscChg->number(),
                                 a.std.discMiscJob(), a.custdata.discount()));
}

std::int32_t miscJob::miscNumPages() {
    return miscPageClass(finishedLength->number(), finishedWidth->number(), AppInstance().isMetric());
}

void miscJob::calcFileHandle() {
    AppState& a = AppInstance();
    const std::int32_t pages = miscNumPages();
    // The first row of the popup, or no row, counts as no proof; any later row as one. This goes
    // into the job before the context is made and the proofs are priced.
    a.grec.set_proofQty(0, proofPop->listIndex() > 0 ? 1 : 0);
    PricingContext ctx = appPricingContext(a);
    try {
        calcProofs(ctx, pages);
    } catch (const std::exception& e) {
        important(e.what());
        return;
    }
    // Rows count from 0 and file types from 1, so the second row is type 2, the first that is
    // charged per file. The proofs must have been priced by calcProofs before this call.
    const double v = fileHandlingOf(ctx, fileTypePop->listIndex() + 1, numFiles->number());
    fileHandleFld->showNumber(centsAmount(amountCents(v)));
}

void miscJob::miscCalc() {
    AppState& a = AppInstance();
    PricingContext ctx = appPricingContext(a);
    try {
        // The charge is kept in blankPages in 1/500 units: 12.34 is stored as 6170, and
        // loadQuantity divides it back. If a quantity throws, those before it are already stored,
        // but the window is not refreshed.
        for (int k = 1; k <= 5; ++k) a.grec.set_blankPages(k, scaleTo<std::int32_t>(miscChargeOf(ctx, k), 500));
    } catch (const std::exception& e) {
        important(e.what());
        return;
    }
    showMiscJob();
    calcSell();
}

// ---------------------------------------------------------------- quantities

bool miscJob::qtyPop_MouseDown(int, int) {
    // The quantity shown is kept before another is chosen; one that cannot
    // be kept as typed keeps the list closed and the user on it.
    ShownQuantity shown;
    if (!readShownQuantity(shown)) return true;
    njobRec& g = AppInstance().grec;
    // myQty counts from 0 like the popup rows, the record's quantities from 1.
    storeShownQuantity(g, myQty + 1, shown);
    refillingQty_ = true;
    qtyPop->deleteAllRows();
    for (int i = 1; i <= 5; ++i) qtyPop->addRow(Str(g.quantity(i)));
    qtyPop->setListIndex(myQty);
    refillingQty_ = false;
    return false;
}

void miscJob::qtyPop_Change() {
    // The refill of the pressed popup leaves the fields as they are.
    if (refillingQty_) return;
    const int row = qtyPop->listIndex();
    // The popup has lost its selection: the row of the quantity still shown is chosen again, if it
    // exists.
    if (row < 0) {
        if (myQty < qtyPop->listCount()) qtyPop->setListIndex(myQty);
        return;
    }
    loadQuantity(row);
}

void miscJob::loadQuantity(int row) {
    const njobRec& g = AppInstance().grec;
    const int k = row + 1;
    // The cost first: its print sell is then replaced by the stored one.
    costFld->showNumber(g.qtyCharge(k).toDouble());
    printSell->showNumber(g.printSell(k).toDouble());
    numShts->setText(Str(g.pressSheets(k)));
    paperSell->showNumber(g.paperAmount(k));
    // Taken from the popup's own row, so the popup must be filled before this is called.
    jobQty->setText(qtyPop->list(row));
    myQty = row;
    miscChg->showNumber(g.blankPages(k) / 500.0);
}

void miscJob::marginPop_Change() {
    const int row = marginPop->listIndex();
    // The vendor has markups for rows 0 to 6 only; any other row leaves the typed margin, and the
    // print sell is worked out again either way.
    if (row >= 0 && row <= 6) marginFld->setText(Str(myVend.markupValue(row)));
    calcPrint();
}

void miscJob::marginFld_LostFocus() {
    if (!(marginFld->number() < 100))
        important("We use margin is the percent of profit in the SELL price. It may not be 100% or more.");
}

void miscJob::proofPop_Change() {
    AppInstance().grec.set_proofKind(0, static_cast<std::int8_t>(proofPop->listIndex() + 1));
    if (!filling_) calcFileHandle();
}

void miscJob::finishedPop_Change() {
    AppState& a = AppInstance();
    const int r = finishedPop->listIndex();
    if (r < 0 || r > 19) return;
    // Columns 3 and 4 hold the size in hundredths, so 850 shows as 8.5. A column 5 above 0 makes
    // the finished size the cut size too.
    finishedLength->setText(Str(a.shtSize(r, 3) / 100.0));
    finishedWidth->setText(Str(a.shtSize(r, 4) / 100.0));
    if (a.shtSize(r, 5) > 0) {
        pressLength->setText(Str(a.shtSize(r, 3) / 100.0));
        pressGripper->setText(Str(a.shtSize(r, 4) / 100.0));
    }
    // 0 means no such sheet, which is why row 0 can never be recorded here.
    a.finishAsPressSheet = r >= 1 && a.shtSize(r, 6) >= 1 ? r : 0;
}

void miscJob::runSize_Change() {
    const AppState& a = AppInstance();
    const int s = runSize->listIndex() + 1;
    if (s < 1 || s > 6) return;
    // Millimetres are shown whole, inches with two decimals.
    const char* format = a.isMetric() ? "######" : "###.00";
    fillNumberAs(*pressLength, a.dig.stdLength(s) / 500.0, format);
    fillNumberAs(*pressGripper, a.dig.stdWidth(s) / 500.0, format);
}

void miscJob::calcBtn_Action() {
    // The print sell is refreshed before the save so that the stored job carries it; all that
    // follows reads the record, not the fields.
    calcPrint();
    if (!mayStore() || !saveMiscJob()) return;
    AppState& a = AppInstance();
    const njobRec& g = a.grec;
    std::int64_t sheets = 0;
    bool missing = false;
    for (int i = 1; i <= 5; ++i) {
        sheets += g.pressSheets(i);
        if (g.quantity(i) >= 1 && g.pressSheets(i) == 0) missing = true;
    }
    // With no sheets entered for any quantity there is no paper to price: the job stays saved and
    // nothing more is calculated.
    if (sheets < 1) return;
    if (missing) {
        ui::MsgBox("Please enter the number of sheets required for each job quantity.");
        return;
    }
    if (g.paperDesc_len(1) < 2) {
        ui::MsgBox("You must use the paper/cutting button to specify the paper before calculating.");
        return;
    }
    PricingContext ctx = appPricingContext(a);
    try {
        calcNumberUp(ctx);
        calcTrimming(ctx, false);
        calcPaperPrice(ctx, false);
    } catch (const std::exception& e) {
        important(e.what());
        return;
    }
    miscCalc();
}

} // namespace kb
