#pragma once
// The walk of the production analysis over the customer file and every
// customer's job history: each job due within the period is handed to the
// totals (a combined job through the jobs it joins, found in the same
// history), priced again in records of its own. The current job, the
// current customer, the time and cost slots of the estimating windows and
// the working quantities and prices are left exactly as they were.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kb {

class AppState;
class EngineNotifier;
struct ProductionTotals;

// The period in stored date seconds, both ends included.
struct ProductionPeriod {
    std::int64_t first = 0;
    std::int64_t last = -1;
};

// Told once per customer record read: the count read so far, the number of
// customer records and "Reading data for Customer #" with its number.
using ProductionProgress =
    std::function<void(std::int64_t customersRead, std::int64_t customerCount, const std::string& message)>;

// Adds every job of the period to the totals. The customer file is read
// first and released, so a long run never keeps another workstation from
// saving a customer; each history is open only while it is read. Customers
// with a number of 0 or below (vendors, free places) and customers without a
// history file are passed over; no file is created or written. Pricing
// failures go to failures, never to the screen.
//
// A job whose amounts take a money total beyond what money can hold (a
// damaged record) ends the walk there: the refusal naming that job and its
// customer is returned, and the totals, partly added up, are not to be shown.
std::optional<std::string> addProductionPeriod(ProductionTotals& totals, AppState& app,
                                               const ProductionPeriod& period, EngineNotifier& failures,
                                               const ProductionProgress& progress = {});

} // namespace kb
