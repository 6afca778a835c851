#pragma once
// Posting a confirmed invoice, deposit receipt, zero invoice or credit memo:
// the invoiced jobs move from production into the customer's job history
// (a credit memo is only freed), and the invoice becomes the newest entry of
// the customer's ledger; a credit memo lowers what is due on the invoice it
// credits. All of it is one posting: the locks of the ledger, the history
// and its index and of jobfile and jobfilex are taken first, and either every
// file is written or none (a stop half way is completed at the next start).
//
// The confirmation keeps a snapshot of the invoice taken when it opened, so
// what is posted is what was printed, whatever the windows did meanwhile.

#include <cstdint>
#include <string>

#include "accounting/invoicing/InvoiceDocument.h"
#include "platform/runtime/Currency.h"
#include "records/nbillRec.h"

namespace kb {

class AppState;
class ncompanyRec;
class Posting;

struct InvoiceSnapshot {
    nbillRec invoice;         // lines, number, printed taxes, PO number
    std::string mode = "N";   // "N" invoice, "Y" zero invoice, "D" deposit receipt
    std::int32_t customer = 0;
    Currency total;           // subtotal plus the printed taxes
    InvoiceCharges charges;   // deposit, tax rows and rates, tax on tax
};
InvoiceSnapshot snapshotInvoice(const AppState& app);

// The new ledger entry of a snapshot: previous is the ledger's last entry
// (nothing for a new ledger), credit the credit memo lines with their tax
// (0 or below), now the entry's date. Amounts within 0.005 of zero count as
// zero (balance, what is due).
nbillRec ledgerEntryOf(const InvoiceSnapshot& s, const nbillRec* previous, Currency credit, std::uint32_t now);

enum class InvoicePosted {
    Posted,           // every file written
    Busy,             // a file stayed busy: nothing written, the user told
    CustomerMissing,  // the customer is not in the index: nothing written
    NotStored,        // a history copy could not be planned: nothing written
    Failed,           // the write failed; told (a placed record completes at the next start)
};

// Posts s for its customer. On Posted, app.invoice holds the entry written
// and app.custdata the invoice's customer; app.grec is never touched.
InvoicePosted postInvoice(AppState& app, const InvoiceSnapshot& s);

// The customer of s from the index into customer; false, after saying so,
// when it is not there.
bool invoiceCustomerOf(const InvoiceSnapshot& s, ncompanyRec& customer);
// Takes the locks and plans every step of posting s on posting (nothing is
// written); entry receives the new ledger entry. Posted: ready to commit.
InvoicePosted planInvoicePosting(const InvoiceSnapshot& s, const ncompanyRec& customer, Posting& posting,
                                 nbillRec& entry);

// The purpose a posting of s is reported by ("Invoice 1042 of customer 17
// Acme Print Buyers").
std::string invoicePostingPurpose(const InvoiceSnapshot& s, const std::string& company);

} // namespace kb
