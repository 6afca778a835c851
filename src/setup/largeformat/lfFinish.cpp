#include "setup/largeformat/lfFinish.h"

#include "controls/SATextField.h"
#include "controls/StoredText.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "setup/SetupApp.h"
#include "setup/largeformat/EntryPopup.h"

namespace kb::setup {

namespace {
constexpr const char* kPattern = "####.00";

const char* perAreaLabor(bool metric) {
    return metric ? "price per meter sq. (exclude material)" : "$/sq. foot (exclude material)";
}
const char* perAreaMaterial(bool metric) { return metric ? "Material per meter sq." : "Material per sq. Foot"; }
} // namespace

std::optional<double> lfFinish::factor() { return markupDivisor(AppInstance().extraStds.lfMarkup()); }

void lfFinish::showFin() {
    App& app = AppInstance();
    const extraStdsRec& x = app.extraStds;
    const bool metric = app.isMetric();
    perSqFt->setCaption(metric ? "Based on per meter sq." : "Based on per sq. Ft.");
    baseText->setText(perAreaLabor(metric));
    staticMat->setText(perAreaMaterial(metric));

    const int k = whichFin + 1;
    // The window's own refill and choice of row are no choice of the user's.
    filling_ = true;
    finishDescPop->deleteAllRows();
    for (int i = 1; i <= kOperations; ++i) finishDescPop->addRow(x.lfFinishName(i));
    finishDescPop->setListIndex(whichFin);
    shown_ = ShownFields();
    shown_.show(*costHourly, x.lfFinishHourly(k));
    shown_.show(*costLaborSq, x.lfFinishLabor(k));
    shown_.show(*costMat, x.lfFinishMaterial(k));
    shown_.show(*costSetup, x.lfFinishSetup(k));
    shownName_ = x.lfFinishName(k);
    finishname->setText(shownName_);
    filling_ = false;
    whichBase = x.lfFinishBasis(k);
    SetBased();
    calcSell();
}

void lfFinish::SetBased() {
    const bool each = whichBase == kEach;
    basedEach->setValue(each);
    perSqFt->setValue(!each);
    const bool metric = AppInstance().isMetric();
    baseText->setText(each ? "Labor each (eyelet, wind slit etc.)" : perAreaLabor(metric));
    staticMat->setText(each ? "Material each" : perAreaMaterial(metric));
}

void lfFinish::calcSell() {
    rows_.showSells(factor(), shown_);
    // The minutes come from the costs, never from the sells; without an
    // hourly rate there are none.
    const double hourly = shown_.valueOf(*costHourly);
    setupMin->setText(hourly == 0 ? std::string() : shownNumber(shown_.valueOf(*costSetup) * 60 / hourly, kPattern));
}

void lfFinish::cost_TextChange() {
    if (filling_) return;
    calcSell();
}

void lfFinish::sell_LostFocus(int row) {
    if (rows_.sellLeft(static_cast<std::size_t>(row), factor())) calcSell();
}

void lfFinish::sell_GotFocus(ui::TextField& sell) {
    // A plain field: entering it selects its text here, as the cost fields
    // do by themselves.
    sell.selectAll();
}

void lfFinish::settleSell() {
    if (auto i = rows_.rowOf(focus())) sell_LostFocus(static_cast<int>(*i));
}

bool lfFinish::saveFin() {
    extraStdsRec& x = AppInstance().extraStds;
    const int k = whichFin + 1;
    FieldReader r(shown_);
    const double hourly = r.real(*costHourly, "the hourly rate");
    const double labor = r.real(*costLaborSq, "the labor cost");
    const double material = r.real(*costMat, "the material cost");
    const double setup = r.real(*costSetup, "the setup amount");
    if (!r.ok()) return r.refuse();
    x.set_lfFinishHourly(k, hourly);
    x.set_lfFinishLabor(k, labor);
    x.set_lfFinishMaterial(k, material);
    x.set_lfFinishSetup(k, setup);
    // A description left as shown keeps its stored bytes; a new one is cut
    // to the 30 bytes it holds, its length byte with it.
    if (finishname->text() != shownName_) {
        x.set_lfFinishName(k, finishname->text());
        shownName_ = finishname->text();
    }
    x.set_lfFinishBasis(k, basedEach->value() ? kEach : kPerArea);
    return true;
}

bool lfFinish::storeShown() {
    settleSell();
    return saveFin();
}

void lfFinish::perSqFt_Action() {
    whichBase = kPerArea;
    SetBased();
}

void lfFinish::basedEach_Action() {
    whichBase = kEach;
    SetBased();
}

bool lfFinish::finishDescPop_MouseDown(int, int) {
    // The operation on screen is stored before the list opens; a value that
    // cannot be stored keeps the list closed and the user on it.
    return !storeShown();
}

void lfFinish::finishDescPop_Change() {
    entryChosen(*finishDescPop, whichFin, filling_, [this] { return storeShown(); }, [this] { showFin(); });
}

void lfFinish::OK_Action() {
    if (!storeShown()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

} // namespace kb::setup
