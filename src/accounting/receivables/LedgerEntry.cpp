/*
 * Works on ledger entries in memory: rebuilds running balances, lays typed window fields over a
 * stored entry, finds a shown entry again and prepares one for reprinting. Changes are all or
 * nothing where a number may not fit: balances are worked out in full before one is written, and
 * typed fields go onto a copy that replaces the entry only when none was refused. Nothing here
 * reads or writes the ledger file, so storing the results is left to the caller.
 */
#include "accounting/receivables/LedgerEntry.h"

#include <climits>
#include <cmath>

#include "accounting/invoicing/InvoiceMoney.h"
#include "accounting/receivables/Deposit.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "records/AppState.h"
#include "records/store/customers/AccountFiles.h"

namespace kb {

namespace {

// Reads the window's typed numbers into an entry, keeping the first refusal
// of a number the entry cannot hold.
class FieldReader {
public:
    // Once set, money() and whole() return nothing without reading further, so the message names
    // the first bad field in reading order.
    std::optional<std::string> refusal;

    std::optional<Currency> money(const std::optional<std::string>& text, const char* field) {
        if (!text || refusal) return std::nullopt;
        const std::optional<Currency> c = checkedCurrency(typedNumber(*text));
        if (!c) refusal = moneyRangeText(field, true);
        return c;
    }
    // A field that is present but holds no number gives 0 and is stored, whereas an absent field
    // gives nothing and keeps the stored value.
    std::optional<std::int32_t> whole(const std::optional<std::string>& text, const std::string& field) {
        if (!text || refusal) return std::nullopt;
        const TypedValue<std::int32_t> v = typedWholeNumber(*text);
        if (!v) refusal = outOfRangeText(field, INT32_MIN, INT32_MAX);
        return v.value;
    }
};

std::string cut(std::string s, std::size_t n) {
    if (s.size() > n) s.resize(n);
    return s;
}

} // namespace

// Amounts of 100.00, a payment of 30.00, then 50.00 give balances of 100.00, 70.00 and 120.00. An
// empty ledger gives an empty run.
BalanceRun recomputeBalances(std::span<nbillRec> ledger) {
    BalanceRun run;
    std::vector<Currency> balances(ledger.size());
    Currency running;
    for (std::size_t i = 0; i < ledger.size(); ++i) {
        const nbillRec& e = ledger[i];
        const std::optional<Currency> next = isPaymentStatus(entryStatus(e)) ? Currency::checkedSub(running, e.amount())
                                                                             : Currency::checkedAdd(running, e.amount());
        if (!next) {
            // Returning here leaves the ledger untouched and both lists empty, because writing
            // starts only after this loop has finished.
            run.tooLarge = i;
            return run;
        }
        running = balances[i] = *next;
    }
    // Only balances that differ are written and recorded; changed and before grow together, so
    // before[k] is the old balance of entry changed[k].
    for (std::size_t i = 0; i < ledger.size(); ++i) {
        const Currency was = ledger[i].balance();
        if (was == balances[i]) continue;
        ledger[i].set_balance(balances[i]);
        run.changed.push_back(i);
        run.before.push_back(was);
    }
    return run;
}

namespace {
// Places count from 0 but are shown from 1: entry 4 with invoice 0 reads "Entry 5 of customer
// ...", with no invoice named.
std::string tooLargeText(std::int32_t customer, std::size_t entry, std::int32_t invoice, const std::string& addedTo,
                         const std::string& whatNotDone) {
    const std::string which = invoice != 0 ? " (invoice " + std::to_string(invoice) + ")" : std::string();
    return "Entry " + std::to_string(entry + 1) + which + " of customer " + std::to_string(customer) +
           "'s ledger holds an amount too large to add to " + addedTo + ". " + whatNotDone +
           " Please correct that entry's amount in the ledger window.";
}
} // namespace

std::string tooLargeBalanceText(std::int32_t customer, std::size_t entry, std::int32_t invoice,
                                const std::string& whatNotDone) {
    return tooLargeText(customer, entry, invoice, "the running balance", whatNotDone);
}

std::string tooLargeAmountText(std::int32_t customer, std::size_t entry, const std::string& addedTo,
                               const std::string& whatNotDone, std::int32_t invoice) {
    return tooLargeText(customer, entry, invoice, addedTo, whatNotDone);
}

std::optional<std::string> overlayLedgerFields(nbillRec& entry, const LedgerFields& f) {
    nbillRec e = entry;
    FieldReader read;
    if (f.date) {
        if (std::optional<Date> d = Date::parse(*f.date)) {
            // Both the parse and the conversion to the stored form must succeed; otherwise the old
            // date stays and no refusal is raised.
            if (std::optional<std::uint32_t> stored = d->toStored()) e.set_entryDate(*stored);
        }
    }
    if (const auto n = read.whole(f.invoiceNum, "Invoice #")) e.set_invoiceNumber(*n);
    if (const auto c = read.money(f.amount, "Total Amount")) e.set_amount(*c);
    if (const auto c = read.money(f.tax1, "Tax 1")) e.set_taxAmount(1, *c);
    if (const auto c = read.money(f.tax2, "Tax 2")) e.set_taxAmount(2, *c);
    if (f.purchNum) e.set_poNumber(cut(*f.purchNum, 20));
    if (const auto c = read.money(f.paid, "Amount paid on this invoice")) e.set_paidAmount(*c);
    if (const auto c = read.money(f.stillOwing, "Due on this invoice")) e.set_dueAmount(*c);
    for (int i = 0; i < 10; ++i) {
        const std::string line = " of line " + std::to_string(i + 1);
        if (const auto n = read.whole(f.jobNum[i], "Job #" + line)) e.set_lineJob(i, *n);
        if (const auto n = read.whole(f.jobQty[i], "Qty" + line)) e.set_lineQty(i, *n);
        if (f.jobDesc[i]) e.set_lineDesc(i, cut(*f.jobDesc[i], 50));
    }
    // Popup rows count from 0 and stored tax codes from 1, so row 0 is stored as 1 and row 12 as
    // 13.
    if (f.taxRow1) e.set_taxCode(1, static_cast<std::int8_t>(*f.taxRow1 + 1));
    if (f.taxRow2) e.set_taxCode(2, static_cast<std::int8_t>(*f.taxRow2 + 1));
    if (f.status) setEntryStatus(e, f.status);
    if (read.refusal) return read.refusal;
    entry = e;
    return std::nullopt;
}

namespace {

// Balance, paid and due amounts and status are not compared, so an entry still matches after a
// payment or a balance run has altered them.
bool sameEntry(const nbillRec& a, const nbillRec& b) {
    return a.entryDate() == b.entryDate() && a.invoiceNumber() == b.invoiceNumber() && a.amount() == b.amount() &&
           a.poNumber() == b.poNumber() && a.lineJob(0) == b.lineJob(0) && a.lineDesc(0) == b.lineDesc(0);
}

} // namespace

std::optional<std::size_t> whereIsShownEntry(std::span<const nbillRec> ledger, std::size_t place,
                                             const nbillRec& shown) {
    // A match at the old place wins at once, even if a twin stands elsewhere; the search runs only
    // when the place is past the end or holds another entry.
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
    // A stored deposit above one cent is kept. Otherwise, a preceding payment of 50.00 whose
    // balance is -50.00 supplies a deposit of 50.00. The null test must come before previous is
    // read, and a balance that cannot be negated matches no amount.
    if (entry.deposit() <= Currency::fromCents(1) && previous && isPaymentStatus(entryStatus(*previous)) &&
        InStr(previous->lineDesc(0), "For inv. 1") > 0 &&
        Currency::checkedNeg(previous->balance()) == previous->amount())
        r.set_deposit(previous->amount());
    return r;
}

} // namespace kb
