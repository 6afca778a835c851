// The outstanding quotes list from a "quotesx" of n and 2n entries (100,000
// and 200,000): the rows read and put in their first order, beside a plain
// read of the same file; and one keystroke of the search, which walks the
// rows from the top.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "../tests/support/TempFolder.h"
#include "quoting/summary/QuoteListRows.h"
#include "records/store/DataOpener.h"
#include "records/xnJobRec.h"

namespace {

namespace fs = std::filesystem;

struct QuoteIndex {
    kb::test::TempFolder tmp;
    fs::path file;
    explicit QuoteIndex(std::int64_t n) : file(tmp.path() / "quotesx") {
        std::ofstream out(file, std::ios::binary);
        kb::xnJobRec r;
        for (std::int64_t i = 0; i < n; ++i) {
            r.set_jobNumber(static_cast<std::int32_t>(i + 1));
            r.set_description("Job description " + std::to_string(i % 977));
            r.set_companyName("Customer " + std::to_string(i % 311));
            r.set_quantity(static_cast<std::int32_t>(500 + i % 5000));
            r.set_priceCents(static_cast<std::int32_t>(i * 7 % 1000000));
            r.set_dueDate(static_cast<std::uint32_t>(3870000000u + (i * 86400) % 31536000));
            out << r.StringValue(false);
        }
    }
};

void BM_QuoteListPlainRead(benchmark::State& state) {
    QuoteIndex idx(state.range(0));
    for (auto _ : state) {
        std::ifstream in(idx.file, std::ios::binary);
        std::string all(static_cast<std::size_t>(fs::file_size(idx.file)), '\0');
        in.read(all.data(), static_cast<std::streamsize>(all.size()));
        benchmark::DoNotOptimize(all.data());
    }
}
BENCHMARK(BM_QuoteListPlainRead)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_QuoteListRows(benchmark::State& state) {
    QuoteIndex idx(state.range(0));
    for (auto _ : state) {
        auto s = kb::openDataStream(false, idx.file);
        auto rows = kb::readQuoteListRows(*s, true);
        kb::sortQuoteListRows(rows, true);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_QuoteListRows)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// The worst keystroke: a text that matches no row walks them all.
void BM_QuoteListSearchKey(benchmark::State& state) {
    QuoteIndex idx(state.range(0));
    auto s = kb::openDataStream(false, idx.file);
    auto rows = kb::readQuoteListRows(*s, true);
    for (auto _ : state) benchmark::DoNotOptimize(kb::findQuoteListRow(rows, 3, "no such job"));
}
BENCHMARK(BM_QuoteListSearchKey)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace
