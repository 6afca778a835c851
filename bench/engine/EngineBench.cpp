// The cutting layout runs on every keystroke of the entry windows' size
// fields, and a full refresh runs on every save and every summary; both must
// stay well inside what a user notices.

#include <benchmark/benchmark.h>

#include "../tests/support/EngineRecords.h"
#include "engine/JobPriceRefresh.h"
#include "engine/ParentSheetCut.h"
#include "engine/PricingContext.h"

namespace {

using BenchRecords = kb::test::EngineRecords;

void BM_calcParentSheetCut(benchmark::State& state) {
    BenchRecords r;
    kb::PricingContext ctx = r.context();
    for (auto _ : state) {
        benchmark::DoNotOptimize(kb::calcParentSheetCut(ctx, 12, 19, 3.5, 5, 0, 0, 0, 0));
        benchmark::DoNotOptimize(r.out.cutInstruction.data());
    }
}
BENCHMARK(BM_calcParentSheetCut);

// A two-colour sheet-fed job on press 1 with folding, film and stripping.
void fillOffsetJob(BenchRecords& r) {
    kb::njobRec& j = r.job;
    j.set_jobType("O");
    j.set_parts(10);
    j.set_press(1, 1);
    const std::int32_t q[] = {0, 1000, 500, 2500, 5000, 10000};
    for (int i = 1; i <= 5; ++i) j.set_quantity(i, q[i]);
    j.set_pressLength(1, 19);
    j.set_pressGripper(1, 25);
    j.set_parentLength(1, 38);
    j.set_parentWidth(1, 25);
    j.set_numberUp(1, 4);
    j.set_metalPlates(1, 2);
    j.set_parallelFolds(1, 2);
    j.set_fileType(4);
    j.set_numFiles(2);
    j.set_miscTextFlag(1);
    kb::productionRec& p = r.prod;
    p.set_markup(30.0f);
    p.set_paperMarkup(20.0f);
    p.set_prePressRate(60);
    p.set_dtpRate(60);
    p.set_pressRate(0, 90);
    p.set_pressSetup(0, 30);
    p.set_IPH(0, 6000);
    p.set_foldRate(45);
    p.set_foldSetup(20);
    p.set_foldPlate(5);
    p.set_foldIPH(8000);
    p.set_rafoldIPH(4000);
    p.set_stripTime(0, 15);
    p.set_stripMat(0, 2.5);
}

void BM_refreshJobPrices(benchmark::State& state) {
    BenchRecords r;
    fillOffsetJob(r);
    kb::PricingContext ctx = r.context();
    if (!kb::refreshJobPrices(ctx)) {
        state.SkipWithError(r.notifier.failures.empty() ? "refresh failed" : r.notifier.failures[0].text.c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(kb::refreshJobPrices(ctx));
}
BENCHMARK(BM_refreshJobPrices);

} // namespace
