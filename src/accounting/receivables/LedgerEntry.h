#pragma once
// What the account ledger window does to entries, apart from the window: the
// running balances, overlaying the window's fields on a stored entry, and the
// invoice of an entry as a reprint prints it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/nbillRec.h"

namespace kb {

class AppState;

// Every entry's running balance from its own amount and the balance before
// it (payments subtract); the stored balances play no part. Returns the
// indexes of the entries whose balance changed.
std::vector<std::size_t> recomputeBalances(std::vector<nbillRec>& ledger);

// The window's fields of one entry as typed. A field left unchanged since it
// was shown is nothing, so an amount shown rounded keeps its stored value.
struct LedgerFields {
    std::optional<std::string> date;
    std::optional<std::string> invoiceNum, amount, tax1, tax2, purchNum, paid, stillOwing;
    std::optional<std::string> jobNum[10], jobQty[10], jobDesc[10];
    int taxRow1 = 0, taxRow2 = 12;
    const char* status = "N";
};
// Overlays the fields on the stored entry: every field the window does not
// show (deposit, credited invoice, line 10, the reserved bytes) stays, and so
// does the date when the typed one does not read as a date.
void overlayLedgerFields(nbillRec& entry, const LedgerFields& fields);

// The invoice a reprint prints: the stored entry whole (its taxes and its
// deposit as posted), its deposit being the entry's own stored deposit, else
// a payment "For inv. 1" just before it that took the account below zero by
// exactly its amount.
nbillRec reprintOf(const nbillRec& entry, const nbillRec* previous);

} // namespace kb
