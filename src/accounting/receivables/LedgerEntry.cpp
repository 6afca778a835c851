#include "accounting/receivables/LedgerEntry.h"

#include <cmath>

#include "accounting/invoicing/InvoiceMoney.h"
#include "accounting/receivables/Deposit.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "records/AppState.h"
#include "records/store/customers/AccountFiles.h"

namespace kb {

namespace {

Currency moneyOf(const std::string& text) { return Currency::fromDouble(typedNumber(text)); }

std::string cut(std::string s, std::size_t n) {
    if (s.size() > n) s.resize(n);
    return s;
}

} // namespace

BalanceRun recomputeBalances(std::span<nbillRec> ledger) {
    BalanceRun run;
    std::vector<Currency> balances(ledger.size());
    Currency running;
    for (std::size_t i = 0; i < ledger.size(); ++i) {
        const nbillRec& e = ledger[i];
        const std::optional<Currency> next = isPaymentStatus(entryStatus(e)) ? subtractMoney(running, e.amount())
                                                                             : addMoney(running, e.amount());
        if (!next) {
            run.tooLarge = i;
            return run;
        }
        running = balances[i] = *next;
    }
    for (std::size_t i = 0; i < ledger.size(); ++i) {
        const Currency was = ledger[i].balance();
        if (was == balances[i]) continue;
        ledger[i].set_balance(balances[i]);
        run.changed.push_back(i);
        run.before.push_back(was);
    }
    return run;
}

std::string tooLargeBalanceText(std::int32_t customer, std::size_t entry, std::int32_t invoice,
                                const std::string& whatNotDone) {
    const std::string which = invoice != 0 ? " (invoice " + std::to_string(invoice) + ")" : std::string();
    return "Entry " + std::to_string(entry + 1) + which + " of customer " + std::to_string(customer) +
           "'s ledger holds an amount too large to add to the running balance. " + whatNotDone +
           " Please correct that entry's amount in the ledger window.";
}

void overlayLedgerFields(nbillRec& e, const LedgerFields& f) {
    if (f.date) {
        if (std::optional<Date> d = Date::parse(*f.date)) {
            if (std::optional<std::uint32_t> stored = d->toStored()) e.set_entryDate(*stored);
        }
    }
    if (f.invoiceNum) e.set_invoiceNumber(wholeNumberOf(*f.invoiceNum));
    if (f.amount) e.set_amount(moneyOf(*f.amount));
    if (f.tax1) e.set_taxAmount(1, moneyOf(*f.tax1));
    if (f.tax2) e.set_taxAmount(2, moneyOf(*f.tax2));
    if (f.purchNum) e.set_poNumber(cut(*f.purchNum, 20));
    if (f.paid) e.set_paidAmount(moneyOf(*f.paid));
    if (f.stillOwing) e.set_dueAmount(moneyOf(*f.stillOwing));
    for (int i = 0; i < 10; ++i) {
        if (f.jobNum[i]) e.set_lineJob(i, wholeNumberOf(*f.jobNum[i]));
        if (f.jobQty[i]) e.set_lineQty(i, wholeNumberOf(*f.jobQty[i]));
        if (f.jobDesc[i]) e.set_lineDesc(i, cut(*f.jobDesc[i], 50));
    }
    if (f.taxRow1) e.set_taxCode(1, static_cast<std::int8_t>(*f.taxRow1 + 1));
    if (f.taxRow2) e.set_taxCode(2, static_cast<std::int8_t>(*f.taxRow2 + 1));
    if (f.status) setEntryStatus(e, f.status);
}

namespace {

bool sameEntry(const nbillRec& a, const nbillRec& b) {
    return a.entryDate() == b.entryDate() && a.invoiceNumber() == b.invoiceNumber() && a.amount() == b.amount() &&
           a.poNumber() == b.poNumber() && a.lineJob(0) == b.lineJob(0) && a.lineDesc(0) == b.lineDesc(0);
}

} // namespace

std::optional<std::size_t> whereIsShownEntry(std::span<const nbillRec> ledger, std::size_t place,
                                             const nbillRec& shown) {
    if (place < ledger.size() && sameEntry(ledger[place], shown)) return place;
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < ledger.size(); ++i) {
        if (!sameEntry(ledger[i], shown)) continue;
        if (found) return std::nullopt;  // two alike: which one the user meant cannot be told
        found = i;
    }
    return found;
}

nbillRec reprintOf(const nbillRec& entry, const nbillRec* previous) {
    nbillRec r = entry;
    if (entry.deposit() <= Currency::fromCents(1) && previous && isPaymentStatus(entryStatus(*previous)) &&
        InStr(previous->lineDesc(0), "For inv. 1") > 0 && previous->amount() == -previous->balance())
        r.set_deposit(previous->amount());
    return r;
}

} // namespace kb
