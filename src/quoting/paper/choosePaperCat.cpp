/*
 * Keeps the job's paper as a standard paper. The window is filled from the job slot curPaper; a
 * category button then writes its number to pendingAction, and storestock reads it back, checks
 * the parent width and hands fileStdPaper a builder. The builder runs only once a free place has
 * been found, so the record is made inside the exclusive open. The window closes only after a
 * successful write; a refusal leaves the typed stock figures on screen.
 */
#include "quoting/paper/choosePaperCat.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EntryCalc.h"
#include "records/AppState.h"
#include "records/store/stock/StockPapers.h"

namespace kb {

namespace {

// Category 1 owns places 0 to 99 and category 8 places 700 to 799.
constexpr int kPerCategory = 100;

// A stock figure typed: the whole part of its number, held within the
// record's field.
std::int32_t sheetsOf(const ui::TextField& f) {
    // The clamp works on 64 bits before the cast narrows, so 3000000000 is held at 2147483647
    // instead of wrapping to a negative count.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        wholeNumber(f.number()), std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

choosePaperCat& choosePaperCatInstance() { return ui::Application::current().instance<choosePaperCat>(); }

void showChoosePaper() {
    choosePaperCat& w = choosePaperCatInstance();
    w.showChoosePaper();
    w.show();
}

std::optional<std::int32_t> fileStdPaper(int category, const std::function<void(materialRec&)>& build, bool& full) {
    // Cleared first, so that an empty result from a bad category or a failed open or write is not
    // taken for a full category.
    full = false;
    if (category < 1 || category > 8) return std::nullopt;
    // One exclusive open for the search and the write: no other workstation
    // can take the same place in between.
    auto s = openStdPaperFile(true);
    if (!s) return std::nullopt;
    // Categories count from 1 and places from 0: category 3 searches 200 to 299.
    const std::int32_t first = (category - 1) * kPerCategory;
    materialRec place;
    for (std::int32_t n = first; n < first + kPerCategory; ++n) {
        readMaterialRec(*s, place, n);
        if (place.parentWidth().raw() != 0) continue;
        materialRec rec;
        build(rec);
        // The flush counts as part of the write. On failure the message is given here and full
        // stays false, so storestock adds none of its own.
        if (!writeMaterialRec(*s, rec, n) || !s->flush()) {
            ui::MsgBox("Error saving file! Please contact Kestrelbid support.", ui::mb::OK | ui::mb::Caution,
                       "Important");
            return std::nullopt;
        }
        return n;
    }
    full = true;
    return std::nullopt;
}

void choosePaperCat::showChoosePaper() {
    const AppState& a = AppInstance();
    const njobRec& g = a.grec;
    const int s = a.curPaper;
    paperDesc->setText(g.paperDesc(s));
    // For display only: loadGrec reads the sizes from the job again, so the rounding to two
    // decimals does not reach the filed record.
    paperSizeFld->setText(Format(g.parentLength(s), "####0.00") + " x " + Format(g.parentWidth(s), "####0.00"));
    PaperSupplierFld->setText(g.paperSupplier(s));
    brkt1Fld->setText(Format(g.bracket1Price(s).toDouble(), "###0.00"));
    brkt2Fld->setText(Format(g.bracket2Price(s).toDouble(), "###0.00"));
    qtyForBkt2Fld->setText(std::to_string(g.qtyForBracket2(s)));
    stockNum->setText(g.supplierStockNum(s));
}

void choosePaperCat::loadGrec(materialRec& rec) const {
    const AppState& a = AppInstance();
    const njobRec& g = a.grec;
    const int s = a.curPaper;
    rec.set_desc(g.paperDesc(s));
    rec.set_supplier(g.paperSupplier(s));
    rec.set_parentWidth(toCurrency(g.parentWidth(s)));
    rec.set_parentLength(toCurrency(g.parentLength(s)));
    rec.set_price(0, g.bracket1Price(s));
    rec.set_paperKind(g.paperKind(s));
    rec.set_price(1, g.bracket2Price(s));
    rec.set_qtyForBkt2(g.qtyForBracket2(s));
    rec.set_weight(0);
    rec.set_digDifficulty(g.digDifficulty(s));
    rec.set_stockNum(g.supplierStockNum(s));
    // These three come from the typed fields; everything else in the record is the job's or fixed.
    rec.set_sheetsAvail(sheetsOf(*availFld));
    rec.set_reorderPoint(sheetsOf(*reOrderPtFld));
    rec.set_reorderQty(sheetsOf(*reorderQtyFld));
}

bool choosePaperCat::storestock() {
    const AppState& a = AppInstance();
    const int category = static_cast<int>(Val(a.pendingAction));
    // A place whose parent width is 0 counts as free: such a paper would be
    // overwritten by the next filing.
    if (!(toCurrency(a.grec.parentWidth(a.curPaper)).raw() > 0)) {
        ui::MsgBox("A standard paper needs a parent width above 0. The paper was not filed.",
                   ui::mb::OK | ui::mb::Caution, "Important");
        return false;
    }
    bool full = false;
    const auto place = fileStdPaper(category, [this](materialRec& rec) {
        // Starting from a fresh record keeps values of an earlier filing out of fields that
        // loadGrec does not set.
        mystock = materialRec();
        loadGrec(mystock);
        rec = mystock;
    }, full);
    if (!place) {
        if (full) ui::MsgBox("No space available in chosen category!", ui::mb::OK | ui::mb::Caution, "Important");
        return false;
    }
    close();
    return true;
}

void choosePaperCat::paperCatBtn_Open(CursorPushbutton& button) {
    button.setCaption(AppInstance().std.paperCatName(button.index()));
}

void choosePaperCat::paperCatBtn_Action(CursorPushbutton& button) {
    // Button indexes count from 0, so the first button gives "1". This replaces whatever
    // pendingAction held, including the mark by which paperSpecs knows a standard paper edit.
    AppInstance().pendingAction = std::to_string(button.index() + 1);
    storestock();
}

} // namespace kb
