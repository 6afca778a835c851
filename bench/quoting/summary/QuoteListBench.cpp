// The outstanding quotes list from a "quotesx" of n and 2n entries (100,000
// and 200,000): the rows read as the window reads them, beside a plain read
// of the same file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "../tests/support/TempFolder.h"
#include "PlainRead.h"
#include "platform/ui/controls/ListRows.h"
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

// The floor: the same file read in blocks into one reused buffer.
void BM_QuoteListPlainRead(benchmark::State& state) {
    QuoteIndex idx(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(kb::bench::plainReadInBlocks(idx.file));
}
BENCHMARK(BM_QuoteListPlainRead)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// The rows the outstanding quotes window shows, read from the index as the
// window reads them (its sort and search are measured with the window, in
// LoadQuoteBench).
void BM_QuoteListRows(benchmark::State& state) {
    QuoteIndex idx(state.range(0));
    for (auto _ : state) {
        auto s = kb::openDataStream(false, idx.file);
        auto rows = kb::quoteListRows(*s, true);
        benchmark::DoNotOptimize(rows->count());
    }
}
BENCHMARK(BM_QuoteListRows)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace
