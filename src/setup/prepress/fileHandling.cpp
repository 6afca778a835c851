#include "setup/prepress/fileHandling.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/Label.h"
#include "setup/SetupApp.h"
#include "setup/SetupFormHelpers.h"

namespace kb::setup {

namespace {
constexpr std::int64_t kScale = 500;  // costs are held as money x 500
constexpr const char* kPricePattern = "##.00";
}

std::optional<double> fileHandling::markupFactor() {
    const double m = AppInstance().std.markup();
    if (!markupUsable(m)) return std::nullopt;
    return 1.0 / (1.0 - m / 100.0);
}

void fileHandling::showFileHand() {
    App& app = AppInstance();
    for (int i = 0; i < kRows; ++i) {
        const int e = i + 1;
        shownName_[i] = app.dig.fileHand(e);
        fileHand[i]->setText(shownName_[i]);
        shown_.show(*fileHandCost[i], app.dig.fileHandCost(e), kScale);
    }
    calcSell();
    const std::string symbol = captionSymbol(app.currencySymbol);
    StaticText2->setText("Cost (" + symbol + ")");
    StaticText3->setText("Sell (" + symbol + ")");
}

void fileHandling::calcSell() {
    const std::optional<double> f = markupFactor();
    for (int i = 0; i < kRows; ++i) {
        fileHandSell[i]->setText(f ? Format(*f * fileHandCost[i]->number(), kPricePattern) : std::string());
        // As the field shows it, so that only a sell typed over it counts as typed.
        computedSell_[i] = fileHandSell[i]->text();
    }
}

void fileHandling::calcCost(int i) {
    const std::optional<double> f = markupFactor();
    // Without a usable markup no sell means anything: no cost is touched.
    if (!f) return;
    fileHandCost[i]->setText(Format(fileHandSell[i]->number() / *f, kPricePattern));
}

void fileHandling::fileHandCost_LostFocus(int) { calcSell(); }

void fileHandling::fileHandSell_LostFocus(int i) {
    // Only a sell the user typed works back a cost, and only its own row's:
    // the other costs keep the values they hold.
    if (fileHandSell[i]->text() == computedSell_[i]) return;
    calcCost(i);
    computedSell_[i] = fileHandSell[i]->text();
}

bool fileHandling::saveFileHand() {
    App& app = AppInstance();
    FieldReader r(shown_);
    std::array<std::int32_t, kRows> cost{};
    for (int i = 0; i < kRows; ++i) cost[i] = r.scaled(*fileHandCost[i], "the cost of file type " + std::to_string(i + 1), kScale);
    if (!r.ok()) return r.refuse();
    for (int i = 0; i < kRows; ++i) {
        const int e = i + 1;
        // A name left as shown keeps its stored bytes; a new one is cut to
        // the 41 bytes the record holds, its length with it.
        if (fileHand[i]->text() != shownName_[i]) app.dig.set_fileHand(e, fileHand[i]->text());
        app.dig.set_fileHandCost(e, cost[i]);
    }
    return true;
}

void fileHandling::OK_Action() {
    // A sell typed and not yet left (a click on OK leaves the focus where it
    // is) still works back its cost.
    for (int i = 0; i < kRows; ++i)
        if (focus() == fileHandSell[i]) fileHandSell_LostFocus(i);
    if (!saveFileHand()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

} // namespace kb::setup
