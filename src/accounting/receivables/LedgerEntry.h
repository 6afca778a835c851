#pragma once
// What the account ledger window does to entries, apart from the window: the
// running balances, overlaying the window's fields on a stored entry, and the
// invoice of an entry as a reprint prints it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "records/nbillRec.h"

namespace kb {

class AppState;

// Every entry's running balance from its own amount and the balance before
// it (payments subtract); the stored balances play no part.
struct BalanceRun {
    std::vector<std::size_t> changed;    // the entries whose balance changed
    std::vector<Currency> before;         // their balances as they stood, in the same order
    std::optional<std::size_t> tooLarge;  // a damaged amount: the entry whose balance money cannot hold
};
// When a balance would lie beyond what money can hold, no entry is changed
// and the run names the entry.
BalanceRun recomputeBalances(std::span<nbillRec> ledger);
// "Entry n (invoice i) of customer c's ledger holds an amount too large ..."
// for a run that could not be made: entry is the entry's place in the ledger
// file (from 0; shown from 1, as the ledger window numbers it), invoice its
// invoice number (0: none to name).
std::string tooLargeBalanceText(std::int32_t customer, std::size_t entry, std::int32_t invoice,
                                const std::string& whatNotDone);
// The same for any sum of stored amounts: "Entry n of customer c's ledger
// holds an amount too large to add to <addedTo>. <whatNotDone> Please ...",
// the entry's invoice named too when one is given.
std::string tooLargeAmountText(std::int32_t customer, std::size_t entry, const std::string& addedTo,
                               const std::string& whatNotDone, std::int32_t invoice = 0);

// The window's fields of one entry as typed. A field left unchanged since it
// was shown is nothing, so an amount shown rounded keeps its stored value;
// so is a tax row or status to be left as stored.
struct LedgerFields {
    std::optional<std::string> date;
    std::optional<std::string> invoiceNum, amount, tax1, tax2, purchNum, paid, stillOwing;
    std::optional<std::string> jobNum[10], jobQty[10], jobDesc[10];
    std::optional<int> taxRow1, taxRow2;  // rows of the tax popups (12: no second tax)
    const char* status = nullptr;         // "N", "Y" or "P"
};
// Overlays the fields on the stored entry: every field the window does not
// show (deposit, credited invoice, line 10, the reserved bytes) stays, and so
// does the date when the typed one does not read as a date. Amounts and
// numbers are read as the user typed them, digit grouping and the locale's
// decimal sign included ("1,250.00" is 1250). A number the entry cannot hold
// leaves the entry as it was and gives the refusal, naming the field.
std::optional<std::string> overlayLedgerFields(nbillRec& entry, const LedgerFields& fields);

// Where the entry the window showed at place stands in the ledger as read
// again: at place, or, when the ledger was put in date order meanwhile, the
// one entry elsewhere with its date, number, amount, purchase order and first
// line. Nothing when it cannot be told (changed or moved by another
// workstation in a way that leaves it ambiguous).
std::optional<std::size_t> whereIsShownEntry(std::span<const nbillRec> ledger, std::size_t place,
                                             const nbillRec& shown);

// The invoice a reprint prints: the stored entry whole (its taxes and its
// deposit as posted), its deposit being the entry's own stored deposit, else
// a payment "For inv. 1" just before it that took the account below zero by
// exactly its amount.
nbillRec reprintOf(const nbillRec& entry, const nbillRec* previous);

} // namespace kb
