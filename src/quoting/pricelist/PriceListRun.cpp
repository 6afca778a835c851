/*
 * Spaces sixty quantities evenly and prices the current job at those above 0. The short
 * priceListRun() takes start and step from the application state, has priceListQuantities() check
 * them and passes the result to the pricing loop. The engine gets a copied job and fresh time and
 * cost records but shares the application state, so curQty is saved before the loop and restored
 * after it.
 */
#include "quoting/pricelist/PriceListRun.h"

#include <limits>

#include "engine/EngineNotifier.h"
#include "engine/EngineOutputs.h"
#include "engine/PricingContext.h"
#include "platform/runtime/NumConvert.h"
#include "records/AppState.h"
#include "records/rateRec.h"

namespace kb {

std::optional<PriceListRun> priceListQuantities(std::int64_t start, std::int64_t increment) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    // Limiting both inputs to 32 bits first keeps k * increment far inside 64 bits. With start
    // 2147483000 and increment 100, k = 6 gives 2147483600 and fits, but k = 7 goes past
    // 2147483647 and the whole run is refused.
    if (start < lo || start > hi || increment < lo || increment > hi) return std::nullopt;
    PriceListRun run;
    for (int k = 0; k < PriceListRun::kQuantities; ++k) {
        const std::int64_t q = start + k * increment;
        if (q < lo || q > hi) return std::nullopt;
        run.quantity[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(q);
    }
    return run;
}

PriceListRun priceListRun(AppState& app, const PriceListRun& quantities, EngineNotifier& report,
                          const JobEntries& entries) {
    PriceListRun run = quantities;
    njobRec job = app.grec;
    rateRec time, cost;
    EngineOutputs out;
    // Takes the engine's own messages during the loop, so a run with many failures leads to one
    // call on report.
    RecordingEngineNotifier quiet;
    PricingContext ctx{job, app.std, app.dig, app, time, cost, out, quiet, app.custdata.discount()};
    const QuantityPricer& pricer = job.isJobType('X') ? entries.copy : entries.sheet;

    // The engine notes the quantity it prices in the module state; the
    // summary's quantity is put back afterwards.
    const std::int32_t keptQty = app.curQty;
    std::optional<PriceResult> firstFailure;
    for (int k = 0; k < PriceListRun::kQuantities; ++k) {
        const auto i = static_cast<std::size_t>(k);
        run.price[i] = Currency();
        if (run.quantity[i] <= 0) continue;
        const PriceResult r = priceGuarded(pricer, ctx, run.quantity[i]);
        if (r.ok) {
            run.price[i] = toCurrency(r.price);
        } else if (!firstFailure) {
            firstFailure = r;
        }
    }
    app.curQty = keptQty;
    if (firstFailure) report.pricingFailed(firstFailure->failure, firstFailure->failureTitle);
    return run;
}

PriceListRun priceListRun(AppState& app) {
    const std::optional<PriceListRun> q = priceListQuantities(app.listStartQty, app.listIncrement);
    if (!q) return PriceListRun{};
    return priceListRun(app, *q, engineNotifier());
}

} // namespace kb
