#pragma once
// Repricing the current job for all six of its quantities through the engine
// entry of its job type, and the entry for sheet jobs, which chooses between
// the digital and the sheet-fed calculation.
//
// The quantities are priced in the order 2, 3, 4, 5, 6 (twice quantity 1) and
// quantity 1 last, so that curQty, the time and cost slots and the job's
// working fields describe quantity 1 afterwards. Every quantity that can be
// priced is priced; one that cannot stores 0 (which the summary shows), and
// the failure is reported once per refresh, not once per quantity.

#include <cstdint>
#include <functional>

#include "engine/PricingContext.h"

namespace kb {

// Prices one quantity of the job in the context.
using QuantityPricer = std::function<PriceResult(PricingContext&, std::int32_t)>;

// The engine entries a refresh dispatches to, by job type.
struct JobEntries {
    QuantityPricer sheet;        // "D" and every type but "X", "L" and "M"
    QuantityPricer copy;         // "X": digital booklets and copy jobs
    QuantityPricer largeFormat;  // "L"
};

// The program's entries: calcSheetJobPrice, calcCopyJob, calcLargeFormatJob.
JobEntries defaultJobEntries();

// Runs one engine entry and turns whatever stopped it (a PricingError, a
// value that is not a number, a choice out of range) into a failed result
// the estimator can read. Reports nothing.
PriceResult priceGuarded(const QuantityPricer& pricer, PricingContext& ctx, std::int32_t quantity);

// True when every quantity was priced (or the job is a misc job, which has no
// engine price); false when one or more quantities failed and stored 0.
bool refreshJobPrices(PricingContext& ctx, const JobEntries& entries);
bool refreshJobPrices(PricingContext& ctx);
void refreshJobPrices();

// The selling price of `quantity` pieces of the job as a sheet job: "D" goes
// to the digital calculation, every other type to the sheet-fed one. Sets
// curQty and starts the calculation's outputs afresh.
PriceResult calcSheetJobPrice(PricingContext& ctx, std::int32_t quantity);
// For the windows and documents that price one quantity of the current job:
// a failure is reported through engineNotifier() and gives 0.
double calcSheetJobPrice(std::int32_t quantity);
// The same for a digital booklet or copy job and for a large-format job.
double calcCopyJob(std::int32_t quantity);
double calcLargeFormatJob(std::int32_t quantity);

} // namespace kb
