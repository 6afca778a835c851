#pragma once
// A pricing context over records of its own, so each case starts from zeroed
// records and fresh module state without an application object.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/PricingContext.h"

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

class EngineTest : public ::testing::Test {
protected:
    EngineRecords r;
    PricingContext ctx = r.context();

    void setJobType(const std::string& letter) { r.job.set_jobType(letter); }
};

} // namespace kb::test
