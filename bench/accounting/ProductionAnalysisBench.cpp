// The production analysis over a shop's whole history: 50,000 customers with
// n and 2n finished jobs (100,000 and 200,000) of which none lies in the
// period, beside the plain read of the same history files; a period holding
// 10,000 and 20,000 of them, every one priced again; and the report text and
// the export file written from the totals.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BenchApp.h"
#include "PlainRead.h"
#include "SampleJobs.h"
#include "accounting/analysis/ProductionAnalysis.h"
#include "accounting/analysis/ProductionText.h"
#include "records/store/jobs/JobStore.h"

namespace {

using kb::test::JobRecords;

constexpr int kCustomers = 50000;
const kb::Date kFirstDay = kb::Date::fromParts(2026, 11, 1);

// Standards that price the four sample jobs, and the shop's machine names.
struct Samples : kb::bench::SampleJobs {
    void install(kb::App& app) const {
        app.std = standards.prod;
        app.dig = standards.dig;
        app.extraStds = standards.module->extraStds;
        app.cbreak = standards.module->cbreak;
        app.cpriceB = standards.module->cpriceB;
        for (int p = 1; p <= 12; ++p) app.mitem(2, p) = "Press " + std::to_string(p);
        for (int p = 1; p <= 6; ++p) app.mitem(5, p) = "Digital " + std::to_string(p);
        for (int p = 1; p <= 10; ++p) app.extraStds.set_lfPrinterName(p, "Wide " + std::to_string(p));
    }
};

// 50,000 customers sharing `jobs` history jobs round the year; the first
// `inPeriod` of them are due in November 2026, the rest earlier.
void writeHistories(const Samples& s, int jobs, int inPeriod) {
    {
        std::ofstream customers(kb::DataFolder::file("customers"), std::ios::binary | std::ios::trunc);
        for (int c = 1; c <= kCustomers; ++c) {
            kb::ncompanyRec rec;
            rec.set_number(c);
            customers << rec.StringValue(false);
        }
    }
    std::filesystem::create_directories(kb::DataFolder::file("oldjobs"));
    const JobRecords* kinds[] = {&s.offset, &s.digital, &s.booklet, &s.roll};
    const std::uint32_t inside = kFirstDay.toStored().value() + 3600;
    const std::uint32_t before = kFirstDay.toStored().value() - 400u * 86400u;
    for (int c = 1; c <= kCustomers; ++c) {
        std::ofstream history(kb::JobStore::pair(c).records, std::ios::binary | std::ios::trunc);
        for (int i = c - 1; i < jobs; i += kCustomers) {
            kb::njobRec job = kinds[i % 4]->job;
            job.set_jobNumber(i + 1);
            job.set_status(static_cast<std::int8_t>(1 + i % 8));
            job.set_category(1);
            job.set_dueDate(i < inPeriod ? inside : before + static_cast<std::uint32_t>(i % 300) * 86400u);
            job.set_press(1, static_cast<std::int8_t>(1 + i % 12));
            job.set_price(1, kb::Currency::fromDouble(100 + i % 50));
            history << job.StringValue(false);
        }
    }
}

void runAnalysis(benchmark::State& state, int jobs, int inPeriod) {
    kb::bench::BenchDataFolder folder("kbpanalbench");
    Samples samples;
    writeHistories(samples, jobs, inPeriod);
    kb::headless::HeadlessBackend backend;
    kb::App app(&backend);
    samples.install(app);
    kb::ProductionAnalysis analysis;
    const std::string first = kFirstDay.shortDate();
    const std::string last = kb::Date::fromParts(2026, 11, 30).shortDate();
    for (auto _ : state) {
        if (!analysis.panalysis(first, last)) state.SkipWithError("no run");
    }
    double counted = 0;
    for (double n : analysis.totals.numberjobs) counted += n;
    for (double n : analysis.totals.numcopyjobs) counted += n;
    for (double n : analysis.totals.numberLFjobs) counted += n;
    if (counted != inPeriod) state.SkipWithError("not every job of the period counted");
    state.SetItemsProcessed(state.iterations() * jobs);
}

void BM_ProductionAnalysisNoJobInPeriod(benchmark::State& state) {
    runAnalysis(state, static_cast<int>(state.range(0)), 0);
}
BENCHMARK(BM_ProductionAnalysisNoJobInPeriod)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// The floor: every customer's history read whole.
void BM_ProductionHistoriesPlainRead(benchmark::State& state) {
    const int jobs = static_cast<int>(state.range(0));
    kb::bench::BenchDataFolder folder("kbpanalreadbench");
    Samples samples;
    writeHistories(samples, jobs, 0);
    for (auto _ : state) {
        std::int64_t bytes = 0;
        for (int c = 1; c <= kCustomers; ++c) bytes += kb::bench::plainReadInBlocks(kb::JobStore::pair(c).records);
        if (bytes != static_cast<std::int64_t>(jobs * kb::njobRec::kSize)) state.SkipWithError("not every job read");
    }
}
BENCHMARK(BM_ProductionHistoriesPlainRead)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_ProductionAnalysisRepriced(benchmark::State& state) {
    const int inPeriod = static_cast<int>(state.range(0));
    runAnalysis(state, 100000, inPeriod);
}
BENCHMARK(BM_ProductionAnalysisRepriced)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The report text and the export file of full totals, every machine named.
void BM_ProductionTexts(benchmark::State& state) {
    kb::bench::BenchDataFolder folder("kbpanaltextbench");
    Samples samples;
    kb::headless::HeadlessBackend backend;
    kb::App app(&backend);
    samples.install(app);
    kb::ProductionTotals t;
    for (int i = 1; i <= 12; ++i) {
        t.jobtotal[i] = kb::Currency::fromDouble(1000.0 * i);
        t.numberjobs[i] = i;
    }
    for (int i = 1; i <= 6; ++i) {
        t.copyjobtot[i] = kb::Currency::fromDouble(300.0 * i);
        t.numcopyjobs[i] = i;
    }
    const kb::ProductionTextContext c = kb::productionTextContext(app, app.std);
    const kb::Date now = kb::Date::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(kb::productionReportText(t, c, kFirstDay, now, now));
        benchmark::DoNotOptimize(kb::productionExportText(t, c, "11/1/2026", "11/30/2026", now));
    }
}
BENCHMARK(BM_ProductionTexts)->Unit(benchmark::kMicrosecond);

} // namespace
