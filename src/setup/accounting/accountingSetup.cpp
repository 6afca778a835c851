#include "setup/accounting/accountingSetup.h"

#include <cmath>
#include <string>

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "controls/StoredText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextField.h"
#include "setup/SetupApp.h"

namespace kb::setup {

namespace {
constexpr int kTaxRow = 6;             // mitem row of the sales-tax names
constexpr int kNameWidth = 41;         // a name's slot in the standards file
constexpr int kBottomTextWidth = 80;   // the characters of an invoice's bottom text
constexpr std::int64_t kRateScale = 1000;  // rates are kept in thousandths of a percent
constexpr int kNoSecondTax = 13;

// The row of a stored tax number; none for 0 or a number the popup lacks.
int rowOf(double stored, int rows) {
    const double n = std::trunc(stored);
    return n >= 1 && n <= rows ? static_cast<int>(n) - 1 : -1;
}
} // namespace

void accountingSetup::showAcct() {
    App& app = AppInstance();
    defTax1->deleteAllRows();
    defTax2->deleteAllRows();
    for (int k = 1; k <= kTaxes; ++k) {
        defTax1->addRow(app.mitem(kTaxRow, k));
        defTax2->addRow(app.mitem(kTaxRow, k));
    }
    defTax2->addRow("No second tax");
    defTax1->setListIndex(rowOf(app.std.defTax1(), kTaxes));
    defTax2->setListIndex(rowOf(app.std.defTax2(), kNoSecondTax));
    for (int k = 1; k <= kTaxes; ++k) {
        taxDesc[k - 1]->setText(app.mitem(kTaxRow, k));
        shown_.show(*tx[k - 1], app.dig.salesTax(k - 1), kRateScale);
    }
    shown_.show(*lateDays, app.std.lateDays());
    shown_.show(*due, app.std.dueDays());
    shown_.show(*interestRate, app.std.interestRate());
    for (int k = 1; k <= 2; ++k) textInvBottom[k - 1]->setText(app.dig.invBottomText(k));
    invHdrPrint->setValue(app.std.invHdrPrint() > 0);
    compTax->setValue(app.std.compTax() > 0);
    shown_.show(*cashFld, app.dig.cashAcct());
    shown_.show(*trashFld, app.dig.removalAcct());
}

bool accountingSetup::saveAcct() {
    App& app = AppInstance();
    // Every number is read first: one that does not fit stores nothing.
    FieldReader r(shown_);
    std::array<std::int32_t, kTaxes> rates{};
    for (int k = 1; k <= kTaxes; ++k)
        rates[k - 1] = r.scaled(*tx[k - 1], "the rate of sales tax " + std::to_string(k), kRateScale);
    const double late = r.real(*lateDays, "the days before interest is charged");
    const double dueDays = r.real(*due, "the days until payment is due");
    const double interest = r.real(*interestRate, "the past due interest rate");
    const std::int32_t cash = r.whole(*cashFld, "the cash account number");
    const std::int32_t removal = r.whole(*trashFld, "the account for removals");
    if (!r.ok()) return r.refuse();

    app.std.set_defTax1(defTax1->listIndex() + 1);
    app.std.set_defTax2(defTax2->listIndex() + 1);
    for (int k = 1; k <= kTaxes; ++k) {
        // A name longer than its slot keeps what the slot holds.
        app.mitem(kTaxRow, k) = Left(taxDesc[k - 1]->text(), kNameWidth);
        app.dig.set_salesTax(k - 1, rates[k - 1]);
    }
    app.std.set_lateDays(late);
    app.std.set_dueDays(dueDays);
    app.std.set_interestRate(interest);
    // A longer text keeps its first 80 characters, and says so in its length.
    for (int k = 1; k <= 2; ++k) app.dig.set_invBottomText(k, Left(textInvBottom[k - 1]->text(), kBottomTextWidth));
    app.std.set_invHdrPrint(invHdrPrint->value() ? 1 : 0);
    app.std.set_compTax(compTax->value() ? 1.0 : 0.0);
    app.dig.set_cashAcct(cash);
    app.dig.set_removalAcct(removal);
    return true;
}

void accountingSetup::Ok_Action() {
    if (!saveAcct()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

void accountingSetup::tx_GotFocus(int index) { tx[static_cast<std::size_t>(index)]->selectAll(); }

} // namespace kb::setup
