#pragma once
// The number counters of the data folder: jobnum (quotes and jobs), inv#
// (invoices) and paperNum (paper orders). Each holds the last number drawn as
// a big-endian Int32 in its first four bytes; further bytes are kept as they
// are. A draw reads, increments and writes the counter under the file's
// exclusive lock and pushes it to the disk before the lock is released, so
// two workstations never draw the same number.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kb {

class AppState;

class Counters {
public:
    static constexpr std::string_view kJobCounter = "jobnum";
    static constexpr std::string_view kInvoiceCounter = "inv#";
    static constexpr std::string_view kPaperOrderCounter = "paperNum";
    // The numbers a counter may hand out.
    static constexpr std::int64_t kFirstNumber = 1, kLastNumber = 2147483647;

    // Draws from the named counter of the data folder: the stored value plus
    // one (or the stored value again when increment is false), written back
    // before it is handed out. With mustExist a missing counter is taken as a
    // missing data folder: the user is told and the program asked to quit.
    // Nothing when the counter could not be opened or written, or is damaged
    // (cut to one to three bytes, or a number that would give one outside
    // 1..2147483647): the user has been told which file, and the counter is
    // left as it was.
    static std::optional<std::int32_t> draw(std::string_view name, bool increment, bool mustExist);

    // Sets the named counter so that the next draw gives number + 1. False,
    // after telling the user, when the counter is missing (then the program is
    // asked to quit), busy or cannot be written.
    static bool set(std::string_view name, std::int32_t number);
};

// Draws the next quote or job number into App.grec and clears
// historyJobLoaded. False when no number was drawn.
bool nextJobNumber(AppState& app);
// The invoice number a payment names for a deposit on an order; no invoice
// ever carries it.
constexpr std::int32_t kDepositOnOrderInvoice = 1;
// Draws the next invoice number into App.invoice, also while invoiceReprint
// is set (a reprint keeps its number without drawing); 1 is never handed out.
// False when no number was drawn.
bool nextInvoiceNumber(AppState& app);
// The next paper-order number, 0 when none could be drawn.
std::int32_t nextPaperOrderNumber();
// New starting numbers for the data reset: the next draw gives number + 1.
bool writeJobCounter(std::int32_t number);
bool writeInvoiceCounter(std::int32_t number);

} // namespace kb
