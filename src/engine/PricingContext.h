#pragma once
// Everything one pricing pass reads and writes, passed to every engine
// routine. The routines the rest of the program calls by name
// (refreshJobPrices(), calcSheetJobPrice(q), calcNumberOut(), ...) are thin
// wrappers that build this from the application object, so a schedule, a
// report or a price list can price other jobs into records of its own without
// disturbing the job the estimator has open.
//
// Failures: a routine that cannot price returns a failed PriceResult, or, from
// a shared calculation with no result of its own (calcPrepress,
// calcFoldStitch, ...), throws PricingError. Neither reports anything: the
// caller that started the pricing (the refresh, a thin wrapper, a batch
// caller) reports a failure once through `notifier` and stores no price for it.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/EngineNotifier.h"
#include "engine/EngineOutputs.h"
#include "records/ModuleState.h"
#include "records/myDigRec.h"
#include "records/njobRec.h"
#include "records/productionRec.h"
#include "records/rateRec.h"

namespace kb {

class AppState;

struct PricingContext {
    njobRec& job;               // the job priced (App.grec for the running program)
    const productionRec& prod;  // production standards (App.std)
    const myDigRec& dig;        // digital standards (App.dig)
    ModuleState& module;        // module tables and variables: extraStds, gAAmisc,
                                // cprice, cbreak, cpriceB, mitem, unitMode,
                                // curQty, qty, price ...
    rateRec& time;              // hours of each operation (App.time)
    rateRec& cost;              // money of each operation (App.cost)
    EngineOutputs& out;         // by-products of the calculation, reset per entry
    EngineNotifier& notifier;   // where the starter of the pricing reports a failure
    std::int32_t customerDiscount = 0;  // the current customer's discount, percent
};

// The outcome of pricing one quantity.
struct PriceResult {
    bool ok = true;
    double price = 0.0;
    std::string failure;       // why the job could not be priced, as the estimator reads it
    std::string failureTitle;  // title of the message box that reports it ("" for none)

    static PriceResult success(double price) { return PriceResult{true, price, {}, {}}; }
    static PriceResult failed(std::string why, std::string title = "") {
        return PriceResult{false, 0.0, std::move(why), std::move(title)};
    }
};

// Raised by a shared calculation that cannot go on (a standard that would
// divide by zero, a markup of 100% or more); the entry that called it turns it
// into a failed PriceResult.
class PricingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A context over the application object's records, module state, the
// program's EngineOutputs and engineNotifier(): what the thin wrappers price with.
PricingContext appPricingContext();
// The same over the records of a given application object.
PricingContext appPricingContext(AppState& app);

} // namespace kb
