// The paper-media desk at the size of a busy shop: the requirements view of
// n and 2n required papers (5,000 and 10,000) against 800 standard papers
// and a media list of 2,000; Create over 2,000 and 4,000 papers with 200
// order files outstanding; and a merchant's price list of 20,000 and 40,000
// lines read into the supplier list. Beside them the plain read of the
// same requirements file (BM_PaperRequiredPlainRead).

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "BenchApp.h"
#include "PlainRead.h"
#include "paper/stock/PaperImport.h"
#include "paper/stock/PaperStock.h"
#include "paper/stock/paperManage.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/TextInputStream.h"
#include "platform/ui/controls/ListBox.h"
#include "records/materialRec.h"
#include "records/nragRec.h"
#include "records/store/stock/PaperOrders.h"

namespace {

namespace fs = std::filesystem;

// Builds the same record for the same i, so files written separately can share requirements. Stock
// numbers repeat after 1200 but descriptions do not follow them: i = 0 and i = 1200 are both
// STK-0, described as "60# Gloss Text 0" and "60# Gloss Text 36".
kb::nragRec requirement(int i) {
    kb::nragRec r;
    r.set_stockNum("STK-" + std::to_string(i % 1200));
    r.set_desc(std::to_string(60 + i % 60) + "# Gloss Text " + std::to_string(i % 97));
    r.set_supplier(i % 3 ? "KP" : "SP");
    r.set_parentWidth(kb::toCurrency(23 + i % 5));
    r.set_parentLength(kb::toCurrency(35));
    if (i % 10 == 0) r.set_lineJobType(1, "L");
    // Lines count from 1. They get job numbers 1001 to 1003 and values 50, 100 and 150.
    for (int l = 1; l <= 3; ++l) {
        r.set_lineJobNum(l, 1000 + l);
        r.set_lineValue(l, 50 * l);
    }
    r.set_orderQty(500);
    return r;
}

// Writes requirements from to from + n - 1, replacing what the file held. The stream does not
// create folders and a failed open goes unreported, so the parent folder must exist first.
void writeRecords(const fs::path& p, int n, int from = 0) {
    std::ofstream out(p, std::ios::binary);
    for (int i = 0; i < n; ++i) {
        const kb::nragRec r = requirement(from + i);
        out.write(reinterpret_cast<const char*>(r.data()), kb::nragRec::kSize);
    }
}

void writeStock(const char* name, int n) {
    std::ofstream out(kb::DataFolder::file(name), std::ios::binary);
    for (int i = 0; i < n; ++i) {
        kb::materialRec m;
        m.set_stockNum("STK-" + std::to_string(i));
        // Description and size use the same formulas as requirement(), so below 1200 a required
        // paper and the stock record of the same number agree in both. Changing one formula alone
        // would break that match.
        m.set_desc(std::to_string(60 + i % 60) + "# Gloss Text " + std::to_string(i % 97));
        m.set_supplier("KP");
        m.set_parentWidth(kb::toCurrency(23 + i % 5));
        m.set_parentLength(kb::toCurrency(35));
        // Sheets run from 0 to 699 against a reorder point of 100. Of 800 papers, 200 fall below
        // it: 0 to 99 and 700 to 799.
        m.set_sheetsAvail(i % 700);
        m.set_reorderPoint(100);
        m.set_reorderQty(250);
        out.write(reinterpret_cast<const char*>(m.data()), kb::materialRec::kSize);
    }
}

class DeskBench {
public:
    // The order of steps matters: the orders folder is made before files go into it, and all files
    // exist before the window is shown. rf is set last, ahead of the showPapers call in each
    // benchmark.
    DeskBench(int required, int orderFiles, kb::bench::Screen screen) : app_(screen) {
        fs::create_directories(kb::PaperOrders::folder());
        writeRecords(kb::PaperOrders::requirementsFile(), required);
        writeStock("stdstock", 800);
        writeStock("LFstock", 2000);
        // Each order file holds the next five requirements: p1KP has 0 to 4 and p200KP has 995 to
        // 999. With 200 files no stock number occurs twice among them, and all of these also stand
        // in a requirements file of 1,000 or more records.
        for (int f = 0; f < orderFiles; ++f)
            writeRecords(kb::PaperOrders::folder() / ("p" + std::to_string(f + 1) + "KP"), 5, f * 5);
        kb::paperManage& w = kb::paperManageInstance();
        w.showPaperManage();
        w.rf = kb::PaperOrders::requirementsFile();
    }
    void settle() { app_.settle(); }

private:
    kb::bench::BenchDataFolder folder_{"kbpaperbench"};
    kb::bench::BenchApp app_;
};

void BM_PaperRequirementsShown(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    DeskBench b(n, 0, kb::bench::screenOf(state));
    kb::paperManage& w = kb::paperManageInstance();
    for (auto _ : state) {
        w.showPapers();
        b.settle();
        // One row is expected for each record, although 5,000 records share only 1,200 stock
        // numbers.
        if (w.sPapersList->listCount() != n) state.SkipWithError("not every paper listed");
    }
}

void BM_PaperOrderCreated(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    DeskBench b(n, 200, kb::bench::screenOf(state));
    kb::paperManage& w = kb::paperManageInstance();
    for (auto _ : state) {
        // Each Create must start from the requirements view, so that view is brought back off the
        // clock. Settling before the timer resumes keeps its leftover window work out of the
        // measurement.
        state.PauseTiming();
        w.showPapers();
        b.settle();
        state.ResumeTiming();
        w.createOrder();
        b.settle();
        // The heading of column 7 serves as the sign that Create got as far as a proposal; the
        // rows themselves are not checked.
        if (w.sPapersList->heading(7) != "Order") state.SkipWithError("no order proposed");
    }
}

void BM_PaperRequiredPlainRead(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    kb::bench::BenchDataFolder folder("kbpaperplain");
    // No DeskBench is built here, so the orders folder has to be made by hand before the file is
    // written.
    fs::create_directories(kb::PaperOrders::folder());
    writeRecords(kb::PaperOrders::requirementsFile(), n);
    for (auto _ : state) {
        const std::int64_t bytes = kb::bench::plainReadInBlocks(kb::PaperOrders::requirementsFile());
        if (bytes != n * std::int64_t{kb::nragRec::kSize})
            state.SkipWithError("not every paper read");
    }
}

// Makes a heading line and n lines of 24 comma-separated columns, the empty ones included. The
// commas in both must stay in step, or values slide under the wrong heading. Line i = 1 has weight
// 21 and prices 41.5 and 36.25.
std::string priceList(int n) {
    std::string text = "Vendor,Item,Size,Name,,Basis,Weight,,Caliper,,,Price1,Price2,,,Break,Break2,,,,First,,Second,Parts\n";
    for (int i = 0; i < n; ++i) {
        text += "Unisource,U-" + std::to_string(i) + ",23x35,Bond " + std::to_string(i % 300) + ",,1000," +
                std::to_string(20 + i % 80) + ",,0.004,,," + std::to_string(40 + i % 30) + ".5," +
                std::to_string(35 + i % 30) + ".25,,,500,1000,,,,White,,Smooth,0\n";
    }
    return text;
}

void BM_PriceListRead(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string text = priceList(n);
    for (auto _ : state) {
        // Reading uses up the stream, so each pass makes a new one from the same text, and that
        // cost is part of the time.
        auto in = kb::TextInputStream::fromText(text);
        auto papers = kb::readPriceList(in);
        benchmark::DoNotOptimize(papers);
        // The heading line counts too: 20,000 price lines must give 20,001 entries.
        if (static_cast<int>(papers.size()) != n + 1) state.SkipWithError("not every line read");
    }
}

void windowSizes(benchmark::internal::Benchmark* b) { kb::bench::windowSizes(b, "papers", 5000); }
void createSizes(benchmark::internal::Benchmark* b) { kb::bench::windowSizes(b, "papers", 2000); }
void plainSizes(benchmark::internal::Benchmark* b) {
    b->Arg(5000)->Arg(10000)->ArgName("papers")->Unit(benchmark::kMillisecond);
}
// The argument counts price lines without the heading. There is no screen argument, as the reading
// needs neither a window nor a data folder.
void listSizes(benchmark::internal::Benchmark* b) {
    b->Arg(20000)->Arg(40000)->ArgName("lines")->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_PaperRequirementsShown)->Apply(windowSizes);
BENCHMARK(BM_PaperOrderCreated)->Apply(createSizes);
BENCHMARK(BM_PaperRequiredPlainRead)->Apply(plainSizes);
BENCHMARK(BM_PriceListRead)->Apply(listSizes);
