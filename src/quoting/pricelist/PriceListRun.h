#pragma once
// The sixty quantities of a price list and the job's price at each, worked
// out on a copy of the job with time and cost slots of its own, so that the
// job in hand, its six quantities and prices and the summary stay exactly as
// they were. The quantities run from the first quantity in equal steps:
// quantity k (0..59) is start + k x increment.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/JobPriceRefresh.h"
#include "platform/runtime/Currency.h"

namespace kb {

class AppState;
class EngineNotifier;

struct PriceListRun {
    static constexpr int kQuantities = 60;
    std::array<std::int32_t, kQuantities> quantity{};
    std::array<Currency, kQuantities> price{};
};

// The run's quantities, or nothing when one of them lies outside the 32-bit
// range a job's quantity is kept in.
std::optional<PriceListRun> priceListQuantities(std::int64_t start, std::int64_t increment);

// Prices the run of the current job: a digital booklet or copy job ("X") by
// the copy-job calculation, every other type by the sheet calculation. A
// quantity of 0 or below has no price and gets 0; so does one the engine
// cannot price, and the first such failure is reported once, through
// `report`. The engine entries can be replaced (tests, benchmarks).
PriceListRun priceListRun(AppState& app, const PriceListRun& quantities, EngineNotifier& report,
                          const JobEntries& entries = defaultJobEntries());
// The run of listStartQty and listIncrement, reported through engineNotifier().
// Both are checked by the window that sets them; a run beyond the range is
// priced as nothing.
PriceListRun priceListRun(AppState& app);

} // namespace kb
