// The paper lists at the size of a merchant's price list and of a full
// standard paper list: the supplier list of n and 2n papers (20,000 and
// 40,000) shown, narrowed by "Show matches" and sorted by a heading click;
// the organize window's 800 standard papers shown and saved. Beside them
// the plain read of the same files. Headless and, when the Qt backend is
// built, on Qt offscreen.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "PlainRead.h"
#include "BenchApp.h"
#include "paper/standards/PaperLists.h"
#include "paper/standards/organizePapers.h"
#include "paper/standards/supplierPapers.h"
#include "platform/runtime/NumConvert.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/UserInput.h"
#include "records/materialRec.h"

namespace {

// Writes n fixed-size material records one after another into a file of the current data folder,
// so a BenchDataFolder must exist before the call. An n of 0 leaves an empty file. One record
// object serves every pass, which works because each pass sets the same fields again.
void writePapers(const char* name, int n) {
    std::ofstream out(kb::DataFolder::file(name), std::ios::binary);
    kb::materialRec m;
    for (int i = 0; i < n; ++i) {
        // 7919 and 100000 share no factor, so the numbers stay distinct up to 100,000 papers while
        // arriving out of order: i = 1 gives SP-7919 and i = 13 gives SP-2947.
        m.set_stockNum("SP-" + std::to_string(i * 7919 % 100000));
        // Every third paper, starting with the first, is Matte: i = 0 gives "60# Matte Text 0" and
        // i = 61 gives "61# Gloss Text 61". The search benchmark depends on this word.
        m.set_desc(std::to_string(60 + i % 60) + "# " + (i % 3 ? "Gloss" : "Matte") + " Text " + std::to_string(i % 977));
        m.set_supplier(i % 2 ? "KP" : "AB");
        m.set_parentWidth(kb::toCurrency(12 + i % 14));
        m.set_parentLength(kb::toCurrency(18 + i % 20));
        m.set_price(0, kb::toCurrency(20 + i % 300));
        m.set_price(1, kb::toCurrency(15 + i % 200));
        m.set_qtyForBkt2(1000);
        m.set_sheetsAvail(i % 500);
        out.write(reinterpret_cast<const char*>(m.data()), kb::materialRec::kSize);
    }
}

class PaperBench {
public:
    // The members are built before this body runs, so the folder is in place when the files are
    // written. They must be written before a benchmark opens a window on them. Callers that need
    // only the standard papers pass 0.
    PaperBench(int supplierPapers, kb::bench::Screen screen) : app_(screen) {
        writePapers("Splrstock", supplierPapers);
        writePapers("stdstock", 800);
    }
    void settle() { app_.settle(); }

private:
    // Declared before app_ so that it is built first and destroyed last; the application never
    // outlives its data folder.
    kb::bench::BenchDataFolder folder_{"kbpaperlistsbench"};
    kb::bench::BenchApp app_;
};

void BM_SupplierListShown(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    PaperBench b(n, kb::bench::screenOf(state));
    kb::supplierPapers& w = kb::supplierPapersInstance();
    for (auto _ : state) {
        w.ShowSStandard();
        b.settle();
        if (w.sPapersList->listCount() != n) state.SkipWithError("not every paper listed");
    }
}

// "Show matches": a third of the papers match.
void BM_SupplierListShowMatches(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    PaperBench b(n, kb::bench::screenOf(state));
    kb::supplierPapers& w = kb::supplierPapersInstance();
    // Set once ahead of the loop, so the timed passes hold only the search and the settling after
    // it.
    w.paperSearch->setText("matte");
    for (auto _ : state) {
        w.FindPaper_Action();
        b.settle();
    }
}

// A heading click: by bracket-1 price, then back by number, in turn.
void BM_SupplierListHeadingSort(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    PaperBench b(n, kb::bench::screenOf(state));
    kb::supplierPapers& w = kb::supplierPapersInstance();
    w.ShowSStandard();
    b.settle();
    // Switching the column on each pass means a click never asks for the order the previous one
    // just made. The reported time is therefore an average over both sorts.
    bool price = true;
    for (auto _ : state) {
        kb::ui::UserInput::clickHeading(*w.sPapersList, price ? 5 : 0);
        price = !price;
        b.settle();
    }
}

void BM_SplrstockPlainRead(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    kb::bench::BenchDataFolder folder("kbsplrplainbench");
    writePapers("Splrstock", n);
    const auto file = kb::DataFolder::file("Splrstock");
    for (auto _ : state) {
        // A short or missing file would make the read look fast, so the byte count must equal n
        // whole records.
        if (kb::bench::plainReadInBlocks(file) != static_cast<std::int64_t>(n * kb::materialRec::kSize))
            state.SkipWithError("not every paper read");
    }
}

// The supplier file is left empty here. The 800 checked below is the count the PaperBench
// constructor writes, not the benchmark's argument, so the two must change together.
void BM_OrganizePapersShown(benchmark::State& state) {
    PaperBench b(0, kb::bench::screenOf(state));
    kb::organizePapers& w = kb::organizePapersInstance();
    for (auto _ : state) {
        w.ShowOrgPaper();
        b.settle();
        if (w.sPapersList->listCount() != 800) state.SkipWithError("not every place listed");
    }
}

// Save with every row's counts edited, the file rewritten whole.
void BM_OrganizePapersSaved(benchmark::State& state) {
    PaperBench b(0, kb::bench::screenOf(state));
    std::vector<kb::OrganizedPaper> rows(800);
    for (int r = 0; r < 800; ++r) {
        // Numbers run from 800 down to 1, each used once: the first row gets 800 and the last gets
        // 1, a full reversal.
        rows[static_cast<std::size_t>(r)].number = 800 - r;
        rows[static_cast<std::size_t>(r)].sheetsAvail = r;
    }
    // Calls the save directly, without a window or a settle, so no drawing is timed. Every pass
    // saves the same rows over the file the previous pass left.
    for (auto _ : state) {
        if (!kb::saveOrganizedStdPapers(rows)) state.SkipWithError("not saved");
    }
}

void BM_StdstockPlainRead(benchmark::State& state) {
    kb::bench::BenchDataFolder folder("kbstdplainbench");
    writePapers("stdstock", 800);
    // The byte count is not checked here; DoNotOptimize keeps the read from being dropped as
    // unused.
    for (auto _ : state) benchmark::DoNotOptimize(kb::bench::plainReadInBlocks(kb::DataFolder::file("stdstock")));
}

void supplierSizes(benchmark::internal::Benchmark* b) { kb::bench::windowSizes(b, "papers", 20000); }

// Takes no screen argument because no window is involved. Keep the sizes equal to those of
// supplierSizes, or the plain read no longer compares with the list benchmarks.
void plainSizes(benchmark::internal::Benchmark* b) {
    b->Arg(20000)->Arg(40000)->ArgName("papers")->Unit(benchmark::kMillisecond);
}

// Registers {800, 0}, and {800, 1} as well when KB_BENCH_QT is set. The 800 only labels the
// result, since neither organize benchmark reads it.
void organizeScreens(benchmark::internal::Benchmark* b) {
    for (int screen = 0; screen <= (KB_BENCH_QT ? 1 : 0); ++screen) b->Args({800, screen});
    b->ArgNames({"places", "qt"})->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_SupplierListShown)->Apply(supplierSizes);
BENCHMARK(BM_SupplierListShowMatches)->Apply(supplierSizes);
BENCHMARK(BM_SupplierListHeadingSort)->Apply(supplierSizes);
BENCHMARK(BM_SplrstockPlainRead)->Apply(plainSizes);
BENCHMARK(BM_OrganizePapersShown)->Apply(organizeScreens);
BENCHMARK(BM_OrganizePapersSaved)->Apply(organizeScreens);
BENCHMARK(BM_StdstockPlainRead)->Unit(benchmark::kMillisecond);
