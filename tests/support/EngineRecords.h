#pragma once
// Zeroed records of one calculation and fresh module state, without an
// application object, from which a pricing context is made. Plain C++ so
// that the benchmarks start from the same records as the engine tests.

#include <memory>

#include "engine/EngineNotifier.h"
#include "engine/EngineOutputs.h"
#include "engine/PricingContext.h"
#include "records/ModuleState.h"
#include "records/myDigRec.h"
#include "records/njobRec.h"
#include "records/productionRec.h"
#include "records/rateRec.h"

namespace kb::test {

struct EngineRecords {
    njobRec job;
    productionRec prod;
    myDigRec dig;
    std::unique_ptr<ModuleState> module = std::make_unique<ModuleState>();
    rateRec time;
    rateRec cost;
    EngineOutputs out;
    RecordingEngineNotifier notifier;

    PricingContext context() { return PricingContext{job, prod, dig, *module, time, cost, out, notifier, 0}; }
};

} // namespace kb::test
