// The Job History window at the size of a long-standing customer: shown from
// a history index of n and 2n entries (100,000 and 200,000), a search that
// keeps a tenth of them, and a click on the Date heading; headless and, when
// built, on Qt offscreen. BM_HistoryPlainRead reads the same index whole.
// BM_HistoryRecallChecks is a recall as a new job with its checks (800
// standard papers, the paper in the last one; 2,000 media) and the reprice
// that leads to the summary.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "PlainRead.h"
#include "../tests/support/JobRecords.h"
#include "BenchApp.h"
#include "engine/JobPriceRefresh.h"
#include "jobs/history/HistoryRecall.h"
#include "jobs/history/history.h"
#include "platform/runtime/Date.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/UserInput.h"
#include "records/AppState.h"
#include "records/materialRec.h"
#include "records/xnJobRec.h"

namespace {

namespace fs = std::filesystem;
// The fixture's file names "c1234" and "c1234x" spell this number out, so it must change together
// with them.
constexpr std::int32_t kCustomer = 1234;

class HistoryFolder {
public:
    // The body runs after folder_ is constructed, and out closes as it ends, so the whole index is
    // written before a window or a plain read opens it.
    explicit HistoryFolder(int n) {
        fs::create_directories(kb::DataFolder::file("oldjobs"));
        index = kb::DataFolder::file("oldjobs", "c1234x");
        std::ofstream(kb::DataFolder::file("oldjobs", "c1234"), std::ios::binary);
        std::ofstream out(index, std::ios::binary);
        // One record serves for all entries; each pass sets the same fields again, so nothing is
        // left over from the entry before.
        kb::xnJobRec r;
        for (int i = 0; i < n; ++i) {
            r.set_jobNumber(i + 1);
            r.set_description("Job description " + std::to_string(i % 977));
            r.set_inkSides(i % 3 ? "4/0 process" : "1/1 black");
            r.set_poNumber(std::to_string(i % 5000));
            r.set_quantity(500 + i % 5000);
            r.set_priceCents(i * 7 % 1000000);
            r.set_jobType("O");
            // The multiplication and remainder come before the sum, so due dates stay within 365
            // days of the base: entry 400 gives 34,560,000 seconds, less 31,536,000, which is 35
            // days after it. File order is therefore not date order.
            r.set_dueDate(3870000000u + static_cast<std::uint32_t>(i) * 86400u % 31536000u);
            out << r.StringValue(false);
        }
    }
    fs::path index;

private:
    kb::bench::BenchDataFolder folder_{"kbhistorybench"};
};

class HistoryBench {
public:
    HistoryBench(int n, kb::bench::Screen screen) : folder_(n), app_(screen) {
        app_.app().custdata.set_number(kCustomer);
        app_.app().custdata.set_company(0, "Acme Press");
    }
    kb::history& show() {
        kb::history& w = kb::historyInstance();
        w.showHistory();
        app_.settle();
        return w;
    }
    void settle() { app_.settle(); }

private:
    // Declared before app_, so the data folder and its index exist when the program starts and
    // outlast it when the fixture is destroyed.
    HistoryFolder folder_;
    kb::bench::BenchApp app_;
};

// Nothing is shown before the loop, so the first iteration includes the window's first filling.
void BM_HistoryShown(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    HistoryBench b(n, kb::bench::screenOf(state));
    for (auto _ : state) {
        kb::history& w = b.show();
        if (w.quoteList->listCount() != n) state.SkipWithError("not every job listed");
    }
}

void BM_HistorySearch(benchmark::State& state) {
    HistoryBench b(static_cast<int>(state.range(0)), kb::bench::screenOf(state));
    kb::history& w = b.show();
    // Descriptions end in 0 to 976, and 111 of those 977 numbers begin with 1 (1, 10 to 19, 100 to
    // 199), so about 11 percent match: 11,433 of 100,000 entries.
    w.search->setText("description 1");
    for (auto _ : state) {
        w.showSearch();
        b.settle();
    }
}

void BM_HistoryDateHeading(benchmark::State& state) {
    HistoryBench b(static_cast<int>(state.range(0)), kb::bench::screenOf(state));
    kb::history& w = b.show();
    // The list is filled once, untimed; each click then works on the order the previous click
    // left.
    for (auto _ : state) {
        kb::ui::UserInput::clickHeading(*w.quoteList, 1);
        b.settle();
    }
}

void sizes(benchmark::internal::Benchmark* b) { kb::bench::windowSizes(b, "jobs", 100000); }
BENCHMARK(BM_HistoryShown)->Apply(sizes);
BENCHMARK(BM_HistorySearch)->Apply(sizes);
BENCHMARK(BM_HistoryDateHeading)->Apply(sizes);

// Needs the files but no program or window, so its sizes are given directly instead of through
// windowSizes.
void BM_HistoryPlainRead(benchmark::State& state) {
    HistoryFolder f(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(kb::bench::plainReadInBlocks(f.index));
}
BENCHMARK(BM_HistoryPlainRead)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_HistoryRecallChecks(benchmark::State& state) {
    kb::bench::BenchDataFolder folder("kbrecallbench");
    {
        std::ofstream counter(kb::DataFolder::file("jobnum"), std::ios::binary);
        // The length is passed because the text starts with a zero byte and would count as empty
        // if streamed as a C string.
        counter.write("\0\0\0\0", 4);
    }
    kb::test::JobRecords r;
    r.loadSampleOffsetJob();
    {
        std::ofstream stock(kb::DataFolder::file("stdstock"), std::ios::binary);
        kb::materialRec m;
        for (int i = 0; i < 800; ++i) {
            // Only the last record bears the job's paper name; supplier, size and price are alike
            // in all 800, so a search from the front passes 799 near matches first.
            m.set_desc(i == 799 ? r.job.paperDesc(1) : "Paper " + std::to_string(i));
            m.set_supplier(r.job.paperSupplier(1));
            m.set_parentWidth(kb::Currency::fromDouble(r.job.parentWidth(1)));
            m.set_parentLength(kb::Currency::fromDouble(r.job.parentLength(1)));
            m.set_price(0, r.job.bracket1Price(1));
            stock << m.StringValue(false);
        }
        std::ofstream media(kb::DataFolder::file("LFstock"), std::ios::binary);
        // The media are 2,000 copies of the last paper record. Both streams close at the end of
        // this block, before the first recall.
        for (int i = 0; i < 2000; ++i) media << m.StringValue(false);
    }
    kb::AppState app;
    // Kept apart because the loop overwrites both app.grec and r.job; each recall must start from
    // the same job, not from the previous result.
    const kb::njobRec recalled = r.job;
    for (auto _ : state) {
        app.grec = recalled;
        kb::loadHist(app, false, kb::Date::now().totalSeconds());
        // The recall works on app, the pricing on r.ctx, so the recalled job is carried across
        // before it is repriced.
        r.job = app.grec;
        benchmark::DoNotOptimize(kb::refreshJobPrices(r.ctx));
    }
}
BENCHMARK(BM_HistoryRecallChecks)->Unit(benchmark::kMillisecond);

} // namespace
