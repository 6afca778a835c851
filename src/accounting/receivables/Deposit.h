#pragma once
// A bank deposit of customers' cheques: checking one cheque against its
// payer's ledger, the text lines that describe it, and posting it.
//
// The deposit lives in the shared state (lateInvoices, depositPayments) until
// it is posted; each cheque also keeps its own invoice total and forgive
// choice (DepositCheque), so posting never settles one cheque against the
// values of another.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Currency.h"
#include "platform/runtime/NumberText.h"
#include "records/nbillRec.h"
#include "records/ncompanyRec.h"

namespace kb {

class AppState;
class Posting;

// The whole number a typed text begins with, read as typed (digit grouping
// and the locale's decimal sign included); 0 when none, or out of range.
std::int32_t wholeNumberOf(const std::string& text);
// The same for storing: 0 when none, nothing (beyondRange) when out of range.
TypedValue<std::int32_t> typedWholeNumber(const std::string& text);
// Empties the invoice lines and interest charges of cheque c (its heading
// keeps payer and cheque number).
void clearChequeLines(AppState& state, int c);

// The status text of an entry: its letter cut to its length byte.
std::string entryStatus(const nbillRec& e);
void setEntryStatus(nbillRec& e, const char* letter);

// Whether an amount in cents fits a cheque's fields (32-bit cents: at most
// 21,474,836.47 either way).
bool fitsChequeField(std::int64_t cents);

// What a cheque check found.
struct ChequeCheck {
    // TooLarge: the amount, the invoices' total or an interest charge does
    // not fit the cheque's fields, or posting it would take an entry of the
    // ledger beyond what money can hold (problem names the entry); nothing
    // of the cheque is kept.
    enum Result { Accepted, NoRows, NoInvoices, MissingInvoice, Warning, TooLarge };
    Result result = Accepted;
    std::string problem;            // the payment warning's text, or why the cheque is too large
    std::int32_t invTotalCents = 0; // what is due on the invoices found
    std::int32_t interestCents = 0; // the open interest charges gathered
};

// Checks cheque c of the deposit against the payer's ledger (entries in file
// order) at time now: writes the cheque's heading and lines into
// lateInvoices(c, ...) after clearing what an earlier check of it left.
// amountText is the amount as typed; invCells the Inv# cells of the rows
// chosen to be paid, top to bottom (at most 20).
ChequeCheck checkCheque(AppState& state, int c, const ncompanyRec& payer, const std::string& checkNumber,
                        const std::string& amountText, const std::vector<std::string>& invCells,
                        const std::vector<nbillRec>& ledger, std::int64_t now);

// The four lines of a cheque's block on the deposit list: "Check# " (or
// "Cheque# " in the metric modes), the cheque number, " For inv. " and the
// invoice numbers, each line cut to 49 characters. payingRows is the number
// of rows the cheque pays (lines 2 and 3 appear from 10 and 16 rows).
std::array<std::string, 4> chequeLines(const AppState& state, int c, int payingRows);
// Fills depositPayments(c) from the checked cheque.
void storeChequeBlock(AppState& state, int c, int payingRows);

// What each cheque of a deposit keeps of its own check.
struct DepositCheque {
    std::int32_t invTotalCents = 0;
    bool forgive = false;
    bool posted = false;
};

// One interest charge of a cheque as posting classifies it.
struct ChargeClass {
    int slot = 0;
    std::int32_t number = 0;
    std::int32_t cents = 0;
    enum State { Covered, Forgiven, Unpaid } state = Unpaid;
};
std::vector<ChargeClass> classifyCharges(const AppState& state, int c, const DepositCheque& cheque);

// The entries posting cheque c writes into its payer's ledger, given the
// ledger as it is now: the rewritten entries (index and new image) and the
// entries appended (payment, and forgiven interest when some is forgiven).
// When the payment would take an entry's paid or due amount, or the running
// balance after the last entry, beyond what money can hold (a damaged
// entry), nothing is planned and tooLarge names that entry.
struct ChequePostingPlan {
    std::vector<std::pair<std::int64_t, nbillRec>> rewritten;
    std::vector<nbillRec> appended;
    std::optional<std::size_t> tooLarge;
};
ChequePostingPlan planChequePosting(const AppState& state, int c, const DepositCheque& cheque,
                                    const std::vector<nbillRec>& ledger, std::uint32_t runDate);

// Posts cheque c as one posting (every entry of the cheque or none). A
// cheque of amount 0 or less is passed over (true). False when the payer's
// ledger could not be locked or written, or holds an entry the payment
// cannot be applied to (the user has been told, naming the entry).
bool postCheque(const AppState& state, int c, const DepositCheque& cheque, std::uint32_t runDate);
// Its posting: takes the payer's ledger lock and plans the cheque's writes.
// False when the ledger could not be locked (told), or when it holds an
// entry the payment cannot be applied to: nothing is planned and tooLarge
// (when given) gets the message naming the entry, for the caller to tell
// once the ledger is let go.
bool planCheque(const AppState& state, int c, const DepositCheque& cheque, std::uint32_t runDate, Posting& posting,
                std::string* tooLarge = nullptr);
// What the posting of cheque c is called.
std::string chequePostingName(const AppState& state, int c);

} // namespace kb
