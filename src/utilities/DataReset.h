#pragma once
// The data reset, used once on conversion day to remove test data before
// real work starts: the counters start again at the typed numbers, every
// customer's ledger and job history goes, the job file (and unless kept the
// quote file) is emptied, and the documents that the reused numbers would
// otherwise find are moved aside into a dated folder. Everything is checked
// before anything changes. Then each customer without a ledger is given an
// opening balance, one after another.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/Currency.h"
#include "records/nbillRec.h"
#include "records/ncompanyRec.h"

namespace kb {

struct ResetRequest {
    std::string password;
    std::string jobStart;       // the typed starting job number
    std::string invoiceStart;   // the typed starting invoice number
    bool keepQuotes = false;
};

struct ResetOutcome {
    bool done = false;
    bool closeWindow = false;   // a refused password ends the window
    std::string message;        // what the user is told ("" for nothing)
    std::string title;          // the message's title
};

// Checks the request and, when everything may go, resets the data.
ResetOutcome resetData(const ResetRequest& request);

// A typed starting number: a whole number of 1 or more.
std::optional<std::int32_t> startingNumber(const std::string& text);

// The next customer from record position from on (number and kind above 0)
// who has no ledger yet, with the position where it lies.
struct OpeningCustomer {
    std::int32_t position = 0;
    ncompanyRec rec;
};
std::optional<OpeningCustomer> nextCustomerWithoutLedger(std::int32_t from);

// The customer as the balance entry shows it: six lines, each ended by a
// carriage return.
std::string openingCustomerText(const ncompanyRec& rec);

// The opening-balance entry of a new ledger.
nbillRec openingBalanceEntry(Currency amount, std::uint32_t now);

// Writes accounts/a<customer> holding the entry alone; an existing ledger is
// never changed. False when the ledger could not be made.
bool storeOpeningBalance(std::int32_t customer, const nbillRec& entry);

} // namespace kb
