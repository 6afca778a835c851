// The record stores scan their index files in large blocks: finding a job
// number in a big quote index and reading the whole customer index should
// cost about what a plain sequential read of the same file costs.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PlainRead.h"
#include "records/AppState.h"
#include "records/Notifier.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/RecordFile.h"

namespace {

// Times job lookup and customer index reading, each beside a plain block read of the same index
// file. The benchmarks share one generated data folder, built on the first call to folder() and
// removed at program exit. Each calls folder() before its timed loop, because that call both
// writes the files and points DataFolder at them.
constexpr int kQuotes = 100000;
constexpr int kCustomers = 50000;

struct BenchFolder {
    BenchFolder() {
        char tmpl[] = "/tmp/kbbenchXXXXXX";
        // mkdtemp writes the final name into tmpl, so tmpl has to be a writable array, not a
        // pointer to a literal.
        root = ::mkdtemp(tmpl);
        std::filesystem::create_directories(root / "KBdata");
        kb::DataFolder::setForTesting(root / "KBdata");
        {
            auto idx = kb::openDataStream(true, kb::DataFolder::file("quotesx"));
            std::vector<std::uint8_t> all(static_cast<std::size_t>(kQuotes) * kb::xnJobRec::kSize);
            kb::njobRec job;
            job.set_companyName("Benchmark Printing");
            for (int i = 0; i < kQuotes; ++i) {
                // Numbers run from 1 to kQuotes, so number 100,000 sits in the last entry, at
                // position 99,999.
                job.set_jobNumber(i + 1);
                auto e = kb::JobStore::indexEntry(job);
                // The cast comes before the multiplication so that the offset is computed in
                // size_t, not int. Entry 2 starts at 2 * kSize.
                std::memcpy(all.data() + static_cast<std::size_t>(i) * kb::xnJobRec::kSize, e.data(), e.kSize);
            }
            idx->write(all.data(), all.size());
            // The record file only needs to be long enough; it stays sparse.
            auto rec = kb::openDataStream(true, kb::DataFolder::file("quotes"));
            rec->setLength(static_cast<std::int64_t>(kQuotes) * kb::njobRec::kSize);
        }
        {
            auto idx = kb::openDataStream(true, kb::DataFolder::file("customersx"));
            std::vector<std::uint8_t> all(static_cast<std::size_t>(kCustomers) * kb::xCompany::kSize);
            kb::ncompanyRec c;
            c.set_company(0, "Customer of the shop");
            for (int i = 0; i < kCustomers; ++i) {
                c.set_number(i + 1);
                auto e = kb::CustomerStore::indexEntry(c);
                std::memcpy(all.data() + static_cast<std::size_t>(i) * kb::xCompany::kSize, e.data(), e.kSize);
            }
            idx->write(all.data(), all.size());
        }
    }
    ~BenchFolder() {
        // The override is cleared before the folder it names is deleted.
        kb::DataFolder::setForTesting({});
        // With an error code remove_all reports failure without throwing; an exception leaving a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
};

BenchFolder& folder() {
    // Google Benchmark may call a benchmark function several times while it settles the iteration
    // count; the static keeps the files from being rebuilt each time.
    static BenchFolder f;
    return f;
}

// The yardstick: the whole file read front to back in blocks.
std::size_t plainRead(const std::filesystem::path& p) {
    return static_cast<std::size_t>(kb::bench::plainReadInBlocks(p));
}

void BM_PlainReadQuoteIndex(benchmark::State& state) {
    folder();
    for (auto _ : state) benchmark::DoNotOptimize(plainRead(kb::DataFolder::file("quotesx")));
}
BENCHMARK(BM_PlainReadQuoteIndex)->Unit(benchmark::kMillisecond);

void BM_GetJobLastOf100000(benchmark::State& state) {
    folder();
    kb::AppState app;
    for (auto _ : state) {
        // kQuotes serves here as a job number: the last one in the index, the longest way for a
        // front to back scan.
        bool found = kb::getJob(app, kQuotes, kb::JobStore::kQuotes);
        if (!found) state.SkipWithError("job not found");
        benchmark::DoNotOptimize(app.grec.jobNumber());
    }
}
BENCHMARK(BM_GetJobLastOf100000)->Unit(benchmark::kMillisecond);

void BM_PlainReadCustomerIndex(benchmark::State& state) {
    folder();
    for (auto _ : state) benchmark::DoNotOptimize(plainRead(kb::DataFolder::file("customersx")));
}
BENCHMARK(BM_PlainReadCustomerIndex)->Unit(benchmark::kMillisecond);

void BM_ReadCustomerIndexOf50000(benchmark::State& state) {
    folder();
    for (auto _ : state) {
        auto all = kb::CustomerStore::readIndex();
        // A short result would take less time and pass for a fast read, so the count is checked on
        // every pass.
        if (all.size() != static_cast<std::size_t>(kCustomers)) state.SkipWithError("short index");
        benchmark::DoNotOptimize(all.data());
    }
}
BENCHMARK(BM_ReadCustomerIndexOf50000)->Unit(benchmark::kMillisecond);

} // namespace
