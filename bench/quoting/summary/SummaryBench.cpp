// The calculation summary redraws its blocks every time a quantity is chosen
// or Price Adjust is pressed; the whole step (price, then every text of the
// window) must stay under 5 ms. Measured with 6 and 12 author's-alteration
// lines, the list the summary rebuilds each time.

#include <benchmark/benchmark.h>

#include "../tests/support/JobRecords.h"
#include "engine/JobPriceRefresh.h"
#include "quoting/summary/SummaryBlocks.h"

namespace {

using kb::test::JobRecords;

void withAaLines(JobRecords& r, int lines) {
    for (int k = 1; k <= lines; ++k)
        r.job.editAaCharge(k, [k](kb::aaMiscrec& l) {
            l.set_qty100(100);
            l.set_amount16x500(500 * k);
            l.set_desc("Alteration " + std::to_string(k));
        });
}

// Every text the summary shows.
std::size_t allBlocks(kb::PricingContext& ctx) {
    std::size_t n = kb::summaryHeader(ctx.job).size();
    kb::SummaryPaper p = kb::summaryPaperTexts(ctx);
    n += p.info.size() + kb::pressSheetText(ctx.job).size();
    n += kb::dueBlock(ctx, p.pressName).size();
    n += kb::prepressBlock(ctx).sell.size() + kb::pressBinderyBlock(ctx).sell.size();
    n += kb::miscTimes(ctx).size() + kb::miscBlock(ctx).sell.size();
    n += kb::priceBlock(ctx).primary.size() + kb::jobCostText(ctx, 1).size();
    n += kb::aaListRows(ctx.job).size();
    return n;
}

// A quantity chosen: that quantity priced, the blocks drawn, quantity 1
// priced again.
void BM_SummaryQuantityChosen(benchmark::State& state) {
    JobRecords r;
    r.loadSampleOffsetJob();
    withAaLines(r, static_cast<int>(state.range(0)));
    kb::refreshJobPrices(r.ctx);
    for (auto _ : state) {
        benchmark::DoNotOptimize(kb::calcSheetJobPrice(r.ctx, r.job.quantity(2)));
        benchmark::DoNotOptimize(allBlocks(r.ctx));
        benchmark::DoNotOptimize(kb::calcSheetJobPrice(r.ctx, r.job.quantity(1)));
    }
    if (!r.notifier.failures.empty()) state.SkipWithError(r.notifier.failures.front().text.c_str());
}
BENCHMARK(BM_SummaryQuantityChosen)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);

// Price Adjust: all six quantities repriced, the blocks drawn.
void BM_SummaryPriceAdjust(benchmark::State& state) {
    JobRecords r;
    r.loadSampleOffsetJob();
    withAaLines(r, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        r.job.set_miscLineFirstPrice(8, kb::Currency::fromDouble(-25));
        benchmark::DoNotOptimize(kb::refreshJobPrices(r.ctx));
        benchmark::DoNotOptimize(allBlocks(r.ctx));
    }
    if (!r.notifier.failures.empty()) state.SkipWithError(r.notifier.failures.front().text.c_str());
}
BENCHMARK(BM_SummaryPriceAdjust)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);

} // namespace
