#pragma once
// Each customer's ledger: accounts/a<customer>, one entry after another,
// entries only appended or rewritten in place. Every entry carries the
// customer's running balance after it.
//
// Status letters ("N" open, "Y" paid, "y" paid at posting, "P" payment or
// forgiven interest) are always compared ignoring letter case, so "y" reads
// as paid and never as open or as a payment.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/runtime/Currency.h"
#include "records/nbillRec.h"
#include "records/store/DataStream.h"

namespace kb {

class AppState;

class AccountFiles {
public:
    // accounts/a<customer> of the data folder.
    static std::filesystem::path file(std::int32_t customer);
    // Opens a customer's ledger through the shared opener (a missing ledger
    // is created empty; the accounts folder must exist).
    static std::optional<DataStream> open(std::int32_t customer, bool readWrite);
    // Whole entries in the open ledger.
    static std::int64_t count(const DataStream& s);
};

// Entry n from its image at n x 1002; an entry the file does not hold whole
// (past the end, or the partial tail of a damaged ledger) leaves the entry
// as it was.
void readAccountRec(DataStream& stream, nbillRec& entry, std::int32_t n);
// Writes entry n (n equal to the count appends); the bytes behind each text
// are written as zero bytes. False when the write failed.
bool writeAccountRec(DataStream& stream, const nbillRec& entry, std::int32_t n);

// Resets the invoice under edit for a new invoice or payment; the deposit,
// the entry date and the status letter are left as they are.
void clearInvoice(nbillRec& invoice);
void clearInvoice(AppState& app);

// Status letters, ignoring letter case.
bool isOpenStatus(std::string_view status);     // "N"
bool isPaidStatus(std::string_view status);     // "Y" or "y"
bool isPaymentStatus(std::string_view status);  // "P"
// The running balance after an entry: payments subtract, every other entry adds.
Currency balanceAfter(Currency previous, const nbillRec& entry);
// The same, or nothing when it lies beyond what money can hold.
std::optional<Currency> checkedBalanceAfter(Currency previous, const nbillRec& entry);

} // namespace kb
