// Repricing a job's six quantities must stay instant even when a price list
// does it over hundreds of quantities.

#include <benchmark/benchmark.h>

#include "../tests/support/JobRecords.h"
#include "engine/JobPriceRefresh.h"

namespace {

using kb::test::JobRecords;

// The jobs the engine tests price by hand, refreshed over and over.
void benchRefresh(benchmark::State& state, void (JobRecords::*loadSample)()) {
    JobRecords r;
    (r.*loadSample)();
    for (auto _ : state) {
        benchmark::DoNotOptimize(kb::refreshJobPrices(r.ctx));
    }
    if (!r.notifier.failures.empty()) state.SkipWithError(r.notifier.failures.front().text.c_str());
}

void BM_RefreshSheetFedJob(benchmark::State& state) { benchRefresh(state, &JobRecords::loadSampleOffsetJob); }
BENCHMARK(BM_RefreshSheetFedJob);

void BM_RefreshDigitalJob(benchmark::State& state) { benchRefresh(state, &JobRecords::loadSampleDigitalJob); }
BENCHMARK(BM_RefreshDigitalJob);

} // namespace
