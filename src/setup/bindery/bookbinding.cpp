#include "setup/bindery/bookbinding.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/runtime/StringUtil.h"
#include "setup/SetupApp.h"

#include <iterator>

namespace kb::setup {

namespace {
constexpr int kNameRow = 15;    // names table row of the bindings; binding k is entry k + 2
constexpr int kDescWidth = 40;  // characters a binding's description takes

// The five rates of a binding: caption in messages and production-standards field.
struct Rate {
    std::array<SATextField*, bookbinding::kBindings> bookbinding::*fields;
    const char* caption;
    double (productionRec::*get)(int) const;
    void (productionRec::*set)(int, double);
};
const Rate kRates[] = {
    {&bookbinding::bkSetupTim, "the setup time", &productionRec::bkSetupTim, &productionRec::set_bkSetupTim},
    {&bookbinding::bkRate, "the books bound per hour", &productionRec::bkRate, &productionRec::set_bkRate},
    {&bookbinding::perbkMat, "the material cost per book", &productionRec::perbkMat, &productionRec::set_perbkMat},
    {&bookbinding::colSPH, "the signatures collated per hour", &productionRec::colSPH, &productionRec::set_colSPH},
    {&bookbinding::bkHrRate, "the hourly rate", &productionRec::bkHrRate, &productionRec::set_bkHrRate},
};
constexpr std::size_t kRateCount = std::size(kRates);
} // namespace

void bookbinding::showBook() {
    App& app = AppInstance();
    for (int k = 0; k < kBindings; ++k) {
        shownDesc_[k] = app.mitem(kNameRow, k + 2);
        bookBindDesc[k]->setText(shownDesc_[k]);
        for (const Rate& r : kRates) shown_.show(*(this->*r.fields)[k], (app.std.*r.get)(k));
    }
}

bool bookbinding::saveBook() {
    App& app = AppInstance();
    FieldReader r(shown_);
    double value[kBindings][kRateCount] = {};
    for (int k = 0; k < kBindings; ++k)
        for (std::size_t j = 0; j < kRateCount; ++j)
            value[k][j] = r.real(*(this->*kRates[j].fields)[k],
                                 std::string(kRates[j].caption) + " of binding " + std::to_string(k + 1));
    if (!r.ok()) return r.refuse();

    for (int k = 0; k < kBindings; ++k) {
        // A description left as shown keeps what the table holds; a new one
        // is cut to what the field takes.
        if (bookBindDesc[k]->text() != shownDesc_[k])
            app.mitem(kNameRow, k + 2) = Left(bookBindDesc[k]->text(), kDescWidth);
        for (std::size_t j = 0; j < kRateCount; ++j) (app.std.*kRates[j].set)(k, value[k][j]);
    }
    return true;
}

void bookbinding::OK_Action() {
    if (!saveBook()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

} // namespace kb::setup
