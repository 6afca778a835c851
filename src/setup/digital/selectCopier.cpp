#include "setup/digital/selectCopier.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextField.h"
#include "setup/digital/BHR.h"
#include "setup/SetupApp.h"
#include "setup/digital/priceGrid.h"
#include "setup/digital/costPerClick.h"
#include "setup/digital/digitalCommon.h"

#include <tuple>

namespace kb::setup {

namespace {
constexpr std::int64_t kSizeScale = 500;
constexpr std::int64_t kClickScale = 5000;
constexpr std::int64_t kReductionScale = 500;
constexpr const char* kCostPattern = "0.000";
// The names of the digital difficulty factors keep 40 characters.
constexpr int kFactorNameWidth = 40;

class Guard {
public:
    explicit Guard(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Guard() { flag_ = was_; }

private:
    bool& flag_;
    bool was_;
};
} // namespace

std::string selectCopier::sellText(double cost) const {
    // No sell price beside a digital markup of 100 % or more.
    const auto f = digitalMarkupFactor(AppInstance().dig.dMarkup());
    return f ? Format(cost * *f, kCostPattern) : std::string();
}

void selectCopier::copierPop_Open() {
    Guard g(filling_);
    fillPrinterPopup(*copierPop);
}

void selectCopier::showSelectCopier() {
    App& app = AppInstance();
    Guard g(filling_);
    shownPrinter_ = app.gwhichCopier;
    const int n = shownPrinter_ + 1;
    copierPop->setListIndex(shownPrinter_);

    shown_.show(*cpcOnlyBlank, app.dig.cpcBlank(n), kClickScale);
    shown_.show(*dwidth, app.dig.maxWidth(n), kSizeScale);
    shown_.show(*dlength, app.dig.maxLength(n), kSizeScale);
    for (int j = 1; j < kGridRows; ++j) {
        dfName[j]->setText(app.mitem(kDigitalDifficultyRow, j + 1));
        const int d = slotOf(n, j);
        shown_.show(*cpcDif[j], app.dig.cpcDif(d), kClickScale);  // its sell follows
        shown_.show(*ddf[j], app.dig.ddf(d), kReductionScale);
    }

    const int method = app.dig.priceMethod(n);
    if (method < 1 || method > 3) return;  // none chosen yet: the buttons stay as they are
    ui::RadioButton* button[] = {priceGridBtn, perClickBtn, BHRBtn};
    button[method - 1]->setValue(true);
    const bool blank = method == 1;
    cpcOnlyBlank->setEnabled(blank);
    StaticText2->setEnabled(blank);
    for (int j = 1; j < kGridRows; ++j) {
        cpcDif[j]->setEnabled(method != 3);
        cpcDifSell[j]->setEnabled(method != 3);
    }
}

bool selectCopier::saveSelectCopier() {
    App& app = AppInstance();
    const int n = shownPrinter_ + 1;
    FieldReader r(shown_);
    const std::int32_t width = r.scaled(*dwidth, "the width of the largest sheet", kSizeScale);
    const std::int32_t length = r.scaled(*dlength, "the length of the largest sheet", kSizeScale);
    std::int32_t extra[kGridRows] = {}, reduction[kGridRows] = {};
    for (int j = 1; j < kGridRows; ++j) {
        const std::string row = " of difficulty factor " + std::to_string(j + 1);
        extra[j] = r.scaled(*cpcDif[j], "the extra cost per click" + row, kClickScale);
        reduction[j] = r.scaled(*ddf[j], "the speed reduction" + row, kReductionScale);
    }
    const std::int32_t blank = r.scaled(*cpcOnlyBlank, "the cost per click of a blank sheet", kClickScale);
    if (!r.ok()) return r.refuse();
    for (auto [f, v, what] : {std::tuple{dwidth, width, "The width of the largest sheet"},
                              std::tuple{dlength, length, "The length of the largest sheet"}})
        if (v < 0 && shown_.changed(*f)) return refuseEntry(*f, mayNotBeNegativeText(what));
    for (int j = 1; j < kGridRows; ++j) {
        // A job's run time is divided by what the reduction leaves of the speed.
        if (shown_.changed(*ddf[j]) && (reduction[j] < 0 || reduction[j] >= 100 * kReductionScale))
            return refuseEntry(*ddf[j], "The speed reduction of difficulty factor " + std::to_string(j + 1) +
                                            " must be from 0 to below 100 %.");
    }

    app.dig.set_maxWidth(n, width);
    app.dig.set_maxLength(n, length);
    for (int j = 1; j < kGridRows; ++j) {
        app.mitem(kDigitalDifficultyRow, j + 1) = Left(dfName[j]->text(), kFactorNameWidth);
        const int d = slotOf(n, j);
        app.dig.set_cpcDif(d, extra[j]);
        app.dig.set_ddf(d, reduction[j]);
    }
    if (priceGridBtn->value()) {
        app.dig.set_priceMethod(n, 1);
        app.dig.set_cpcBlank(n, blank);
    } else if (perClickBtn->value()) {
        app.dig.set_priceMethod(n, 2);
    } else if (BHRBtn->value()) {
        app.dig.set_priceMethod(n, 3);
    }
    return true;
}

void selectCopier::cpcDif_TextChange(int row) {
    if (linking_) return;
    Guard g(linking_);
    cpcDifSell[row]->setText(sellText(cpcDif[row]->number()));
}

void selectCopier::cpcDifSell_TextChange(int row) {
    if (linking_ || filling_) return;
    const auto f = digitalMarkupFactor(AppInstance().dig.dMarkup());
    if (!f) return;  // no sell price: the cost stays as it is
    Guard g(linking_);
    cpcDif[row]->setText(Format(cpcDifSell[row]->number() / *f, kCostPattern));
}

void selectCopier::methodChosen(int method) {
    if (filling_) return;
    // The method is the printer's at once; the file is written later.
    AppInstance().dig.set_priceMethod(shownPrinter_ + 1, method);
    cpcOnlyBlank->setEnabled(method == 1);
}

void selectCopier::priceGridBtn_Action() { methodChosen(1); }
void selectCopier::perClickBtn_Action() { methodChosen(2); }
void selectCopier::BHRBtn_Action() { methodChosen(3); }

bool selectCopier::copierPop_MouseDown(int, int) {
    // The printer shown is stored before the list opens; a value that does
    // not fit keeps the list closed and the user on this printer.
    return !saveSelectCopier();
}

void selectCopier::copierPop_Change() {
    if (filling_) return;
    const int chosen = copierPop->listIndex();
    if (chosen < 0 || chosen == shownPrinter_) return;
    // Whatever changed the choice (the keyboard skips the mouse press), the
    // printer shown is stored under its own number before the next shows.
    if (!saveSelectCopier()) {
        Guard g(filling_);
        copierPop->setListIndex(shownPrinter_);
        return;
    }
    AppInstance().gwhichCopier = chosen;
    showSelectCopier();
}

void selectCopier::adjustRatesBtn_Action() {
    App& app = AppInstance();
    if (!saveSelectCopier()) return;
    // A failed write has been reported; no rate window opens on rates that
    // are not in the file.
    if (!app.saveRates()) return;
    const int n = shownPrinter_ + 1;
    app.goldmach = n;
    if (app.dig.colorCapable(n) == 1) app.goldBwClr = 1;
    else if (app.goldBwClr == 0) app.goldBwClr = 2;
    if (app.goldHcopy == 0) app.goldHcopy = 2;
    switch (app.dig.priceMethod(n)) {
    case 1:
        app.gsample = 0;
        openPriceGrid(n);
        break;
    case 2: app.openNew<costPerClick>().showCPC(); break;
    case 3: app.openNew<BHR>().showBHR(); break;
    default: break;  // no method chosen: no rate window
    }
}

void selectCopier::OK_Action() {
    if (!saveSelectCopier()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

void selectCopier::bindHandlers() {
    for (int j = 0; j < kGridRows; ++j) {
        cpcDif[j]->TextChange = [this, j] { cpcDif_TextChange(j); };
        cpcDifSell[j]->TextChange = [this, j] { cpcDifSell_TextChange(j); };
    }
    priceGridBtn->Action = [this] { priceGridBtn_Action(); };
    perClickBtn->Action = [this] { perClickBtn_Action(); };
    BHRBtn->Action = [this] { BHRBtn_Action(); };
    copierPop->Open = [this] { copierPop_Open(); };
    copierPop->MouseDown = [this](int x, int y) { return copierPop_MouseDown(x, y); };
    copierPop->Change = [this] { copierPop_Change(); };
    adjustRatesBtn->Action = [this] { adjustRatesBtn_Action(); };
    OK->Action = [this] { OK_Action(); };
}

} // namespace kb::setup
