#pragma once
// A job, the shop's standards and the slots of one calculation, fresh for
// every test, wired into a PricingContext.

#include <gtest/gtest.h>

#include "engine/EngineNotifier.h"
#include "engine/EngineOutputs.h"
#include "engine/PricingContext.h"
#include "platform/runtime/NumConvert.h"
#include "records/ModuleState.h"
#include "records/myDigRec.h"
#include "records/njobRec.h"
#include "records/productionRec.h"
#include "records/rateRec.h"

namespace kb::test {

struct JobFixture : ::testing::Test {
    njobRec job;
    productionRec prod;
    myDigRec dig;
    ModuleState module;
    rateRec time;
    rateRec cost;
    EngineOutputs out;
    RecordingEngineNotifier notes;
    PricingContext ctx{job, prod, dig, module, time, cost, out, notes, 0};

    JobFixture() {
        // What a new job starts with.
        job.set_parts(10);
        job.set_numberUp(1, 1);
        job.set_proofKind(0, 1);
        job.set_proofKind(1, 1);
        job.set_proofSize(0, 1);
        job.set_proofSize(1, 1);
        job.set_digDifficulty(1, 1);
        job.set_passes(1, 1);
        job.set_difficultyFactor(1, 1.0f);
    }

    static Currency money(double v) { return toCurrency(v); }
    // Standard sizes and money are stored x500, clicks and rates x5000 ...
    static std::int32_t x(double v, std::int64_t scale) { return scaleTo<std::int32_t>(v, scale); }
};

} // namespace kb::test
