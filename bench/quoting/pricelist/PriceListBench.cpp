// A price list prices the job sixty times and writes the document in one
// go: it must stay well under a second for a sheet-fed job and for a
// four-paper booklet, and the export of the same sixty prices must add well
// under 50 ms. One pricing of the same job is measured beside them.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "../tests/support/JobRecords.h"
#include "engine/EngineNotifier.h"
#include "quoting/documents/WrittenQuote.h"
#include "quoting/pricelist/PriceListDocument.h"
#include "quoting/pricelist/PriceListGap.h"
#include "quoting/pricelist/PriceListRun.h"
#include "records/AppState.h"

namespace {

using kb::test::JobRecords;

enum class Sample { SheetFed, Booklet };

// The application's records holding one of the engine tests' sample jobs.
struct PriceListApp {
    JobRecords r;
    std::unique_ptr<kb::AppState> app = std::make_unique<kb::AppState>();
    kb::PriceListRun quantities = *kb::priceListQuantities(100, 100);

    explicit PriceListApp(Sample s) {
        if (s == Sample::SheetFed) {
            r.loadSampleOffsetJob();
        } else {
            r.loadSampleBookletJob();
            // Four papers: two more like the first two.
            kb::njobRec& j = r.job;
            j.set_numPapers(4);
            j.set_bw2sOriginals(3, 4);
            j.set_color2sOriginals(4, 2);
            j.set_coverage(3, 1);
            j.set_coverage(4, 3);
            j.set_digDifficulty(3, 1);
            j.set_digDifficulty(4, 1);
            for (int i = 3; i <= 4; ++i) {
                j.set_parentWidth(i, 11.0);
                j.set_parentLength(i, 17.0);
                j.set_qtyForBracket2(i, 5000);
                j.set_bracket1Price(i, kb::Currency::fromDouble(40.0));
            }
        }
        static_cast<kb::ModuleState&>(*app) = *r.module;
        app->grec = r.job;
        app->std = r.prod;
        app->dig = r.dig;
    }

    bool priceable(benchmark::State& state) {
        kb::RecordingEngineNotifier report;
        kb::priceListRun(*app, quantities, report);
        if (report.failures.empty()) return true;
        state.SkipWithError(report.failures.front().text.c_str());
        return false;
    }
};

void benchOnePricing(benchmark::State& state, Sample s) {
    PriceListApp a(s);
    const kb::JobEntries entries = kb::defaultJobEntries();
    const kb::QuantityPricer& pricer = s == Sample::Booklet ? entries.copy : entries.sheet;
    for (auto _ : state) benchmark::DoNotOptimize(pricer(a.r.ctx, 1000));
}
void BM_PriceListOnePricingSheetFed(benchmark::State& state) { benchOnePricing(state, Sample::SheetFed); }
BENCHMARK(BM_PriceListOnePricingSheetFed);
void BM_PriceListOnePricingBooklet(benchmark::State& state) { benchOnePricing(state, Sample::Booklet); }
BENCHMARK(BM_PriceListOnePricingBooklet);

// The document: sixty prices and both forms' text in Mac Roman.
void benchDocument(benchmark::State& state, Sample s) {
    PriceListApp a(s);
    if (!a.priceable(state)) return;
    kb::RecordingEngineNotifier report;
    for (auto _ : state) {
        const kb::PriceListRun run = kb::priceListRun(*a.app, a.quantities, report);
        benchmark::DoNotOptimize(kb::priceListDocumentBytes(*a.app, run, "12/17/26"));
    }
}
void BM_PriceListDocumentSheetFed(benchmark::State& state) { benchDocument(state, Sample::SheetFed); }
BENCHMARK(BM_PriceListDocumentSheetFed)->Unit(benchmark::kMillisecond);
void BM_PriceListDocumentBooklet(benchmark::State& state) { benchDocument(state, Sample::Booklet); }
BENCHMARK(BM_PriceListDocumentBooklet)->Unit(benchmark::kMillisecond);

// The export: the sixty prices again and the file written whole.
void BM_PriceListExportBooklet(benchmark::State& state) {
    PriceListApp a(Sample::Booklet);
    if (!a.priceable(state)) return;
    std::string tmpl = "/tmp/kbplxXXXXXX";
    const std::filesystem::path dir = ::mkdtemp(tmpl.data());
    const std::filesystem::path file = dir / "plx1.csv";
    kb::RecordingEngineNotifier report;
    for (auto _ : state) {
        std::filesystem::remove(file);
        const kb::PriceListRun run = kb::priceListRun(*a.app, a.quantities, report);
        benchmark::DoNotOptimize(kb::makeNewDocument(file, kb::priceListCsv(run)));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PriceListExportBooklet)->Unit(benchmark::kMillisecond);

} // namespace
