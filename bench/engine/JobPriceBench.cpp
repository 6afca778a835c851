// Repricing a job's six quantities must stay instant even when a price list
// does it over hundreds of quantities.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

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

// Repricing a period's jobs for the schedule or the production analysis:
// copy, booklet and large-format jobs alike, one quantity each, through the
// engine entries of their types. Measured at n and 2n jobs; it must stay
// well under 2 s for 30,000 and grow no faster than the jobs.
struct PeriodJobs {
    JobRecords copy, booklet, roll, sheets;
    std::vector<kb::njobRec> jobs;

    explicit PeriodJobs(std::int64_t n) {
        copy.loadSampleCopyJob();
        booklet.loadSampleBookletJob();
        roll.loadSampleRollJob();
        sheets.loadSampleRollJob();
        sheets.job.set_rollMedia(false);
        sheets.job.set_pressGripper(1, 48.0);
        sheets.job.set_pressLength(1, 72.0);
        sheets.job.set_qtyForBracket2(1, 25);
        JobRecords* kinds[] = {&copy, &booklet, &roll, &sheets};
        jobs.reserve(static_cast<std::size_t>(n));
        for (std::int64_t i = 0; i < n; ++i) {
            kb::njobRec job = kinds[i % 4]->job;
            job.set_quantity(1, job.quantity(1) + static_cast<std::int32_t>(i % 97));
            jobs.push_back(job);
        }
    }
    // Each kind is priced on the standards of its own sample.
    JobRecords& recordsFor(std::size_t i) {
        JobRecords* kinds[] = {&copy, &booklet, &roll, &sheets};
        return *kinds[i % 4];
    }
};

void BM_RepricePeriodOfCopyAndLargeFormatJobs(benchmark::State& state) {
    PeriodJobs period(state.range(0));
    const kb::JobEntries entries = kb::defaultJobEntries();
    double total = 0.0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < period.jobs.size(); ++i) {
            JobRecords& r = period.recordsFor(i);
            r.job = period.jobs[i];
            const kb::QuantityPricer& pricer = r.job.isJobType('X') ? entries.copy : entries.largeFormat;
            const kb::PriceResult p = pricer(r.ctx, r.job.quantity(1));
            if (!p.ok) {
                state.SkipWithError(p.failure.c_str());
                return;
            }
            total += p.price;
        }
    }
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RepricePeriodOfCopyAndLargeFormatJobs)->Arg(30000)->Arg(60000)->Unit(benchmark::kMillisecond);

} // namespace
