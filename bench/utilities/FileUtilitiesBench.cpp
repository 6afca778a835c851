// The file utilities at shop scale, beside plain reads and writes of the
// same files: the purge of 100,000 quotes (half of them dropped, no
// documents on disk) against a plain copy of quotes and quotesx flushed to
// disk; the import of 50,000 customers; the order-frequency report over
// 50,000 customers and 200,000 ledger entries. Each at n and 2n, so growth
// worse than linear shows.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "BenchApp.h"
#include "platform/headless/RecordingGraphics.h"
#include "platform/runtime/Date.h"
#include "records/njobRec.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataOpener.h"
#include "records/store/jobs/JobStore.h"
#include "utilities/CustomerImport.h"
#include "utilities/OrderFrequency.h"
#include "utilities/QuotePurge.h"

namespace {

namespace fs = std::filesystem;

// Times the quote purge, the customer import and the order-frequency report on generated files,
// with a flushed plain copy as the yardstick for the purge. Each benchmark opens its own data
// folder first, since the paths come from DataFolder, and then writes its input there outside the
// measured time. The dates are fixed, so every run works on the same data whatever the day.
const kb::Date kNow = kb::Date::fromParts(2026, 6, 15, 12, 0, 0);
const kb::Date kCut = kb::Date::fromParts(2026, 1, 1);

// n quotes, every second one due before the cut.
void writeQuotes(int n) {
    // Truncating lets the purge benchmark call this again and start from a full set of quotes.
    std::ofstream rec(kb::DataFolder::file("quotes"), std::ios::binary | std::ios::trunc);
    std::ofstream idx(kb::DataFolder::file("quotesx"), std::ios::binary | std::ios::trunc);
    kb::njobRec j;
    for (int i = 0; i < n; ++i) {
        j.set_jobNumber(1000 + i);
        j.set_companyName("Customer " + std::to_string(i % 5000));
        // Even positions fall due on 2 December 2025 and odd ones on 31 January 2026, so a set of
        // 100,000 has 50,000 on each side of the cut.
        j.set_dueDate(kCut.addDays(i % 2 == 0 ? -30 : 30).toStored().value());
        rec.write(reinterpret_cast<const char*>(j.data()), static_cast<std::streamsize>(j.kSize));
        const kb::xnJobRec e = kb::JobStore::indexEntry(j);
        // Entries go out in the same order as the records, so entry i describes record i.
        idx.write(reinterpret_cast<const char*>(e.data()), static_cast<std::streamsize>(e.kSize));
    }
}

void copyFlushed(const fs::path& from, const fs::path& to) {
    std::ifstream in(from, std::ios::binary);
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string buf(1 << 20, '\0');
    // The last read usually fills only part of the buffer and sets the fail state, so gcount
    // decides whether bytes remain. A file of 2.5 MiB gives two full blocks, then a half block
    // through gcount, then zero, which ends the loop.
    while (in.read(buf.data(), static_cast<std::streamsize>(buf.size())) || in.gcount() > 0)
        if (::write(fd, buf.data(), static_cast<std::size_t>(in.gcount())) < 0) break;
    ::fsync(fd);
    ::close(fd);
}

void BM_PlainCopyOfQuotesFlushed(benchmark::State& state) {
    kb::bench::BenchDataFolder folder("kbpurgebench");
    // Written once, before timing: copying leaves the sources unchanged.
    writeQuotes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        copyFlushed(kb::DataFolder::file("quotes"), kb::DataFolder::file("copyquotes"));
        copyFlushed(kb::DataFolder::file("quotesx"), kb::DataFolder::file("copyquotesx"));
    }
}

void BM_PurgeHalfTheQuotes(benchmark::State& state) {
    kb::bench::BenchDataFolder folder("kbpurgebench");
    kb::bench::BenchApp app(kb::bench::Screen::Headless);
    for (auto _ : state) {
        // A purge uses up its input, so the files are written afresh for each pass with the clock
        // stopped.
        state.PauseTiming();
        writeQuotes(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        const kb::PurgeResult r = kb::purgeQuotes(app.app(), kCut.totalSeconds());
        if (r.outcome != kb::PurgeResult::Purged) state.SkipWithError("the purge did not finish");
    }
}

void BM_ImportCustomers(benchmark::State& state) {
    kb::bench::BenchDataFolder folder("kbimportbench");
    const fs::path source = kb::DataFolder::file("import.txt");
    {
        // The inner block closes the stream, which flushes its buffer, before the import opens the
        // file.
        std::ofstream out(source, std::ios::binary);
        out << "heading\r\n";
        for (int i = 0; i < state.range(0); ++i) {
            std::string line;
            for (int f = 0; f < 41; ++f) {
                // The tab goes in front of every field but the first, so a line has 41 fields and
                // 40 tabs, and field f follows f tabs. The company name in field 2 comes after two
                // tabs; unlisted fields stay empty.
                if (f > 0) line += '\t';
                if (f == 2) line += "Company " + std::to_string(i);
                if (f == 10) line += "Contact " + std::to_string(i);
                if (f == 17) line += std::to_string(i) + " Main St";
                if (f == 18) line += "Indianapolis, IN 46201";
                if (f == 27) line += "Net 30";
            }
            out << line << "\r\n";
        }
    }
    for (auto _ : state) {
        const kb::ImportResult r = kb::importCustomers(source);
        if (r.outcome != kb::ImportResult::Imported) state.SkipWithError("the import did not finish");
    }
}

void BM_OrderFrequency(benchmark::State& state) {
    kb::bench::BenchDataFolder folder("kbfreqbench");
    // An ofstream creates no folders, so the ledgers' folder has to exist before they are written.
    fs::create_directories(kb::DataFolder::file("accounts"));
    const int customers = static_cast<int>(state.range(0));
    {
        std::ofstream out(kb::DataFolder::file("customers"), std::ios::binary);
        kb::ncompanyRec c;
        c.set_isCustomer(1);
        kb::nbillRec e;
        e.set_status("Y");
        e.set_statusLen(1);
        for (int i = 0; i < customers; ++i) {
            c.set_number(i + 2);
            // Multiplying by 7919, which shares no factor with 50,000 or 100,000, gives each name
            // once but out of order: customer 0 gets Company 0, customer 1 Company 7919, customer
            // 7 Company 5433 of 50,000. The product stays within int up to about i = 271,000.
            c.set_company(0, "Company " + std::to_string((i * 7919) % customers));
            out.write(reinterpret_cast<const char*>(c.data()), static_cast<std::streamsize>(c.kSize));
            // Four entries a customer on average: every second one has eight.
            if (i % 2 == 1) continue;
            // The ledger is named by the number set on the customer record above, i + 2; the two
            // must stay equal for entries to belong to their customer.
            std::ofstream ledger(kb::AccountFiles::file(i + 2), std::ios::binary);
            for (int k = 0; k < 8; ++k) {
                // Entries run oldest first, ten days apart: k = 0 is 80 days before kNow and k = 7
                // is 10 days before.
                e.set_entryDate(kNow.addDays(-10 * (8 - k)).toStored().value());
                ledger.write(reinterpret_cast<const char*>(e.data()), static_cast<std::streamsize>(e.kSize));
            }
        }
    }
    for (auto _ : state) {
        const auto rows = kb::orderFrequencyRows(kNow.totalSeconds());
        kb::headless::PrintJob job;
        // The graphics object records into job, so job is declared first and outlives it.
        kb::headless::RecordingGraphics g(job);
        kb::drawOrderFrequency(g, {"Helvetica", true}, "Helvetica Bold", "6/15/2026", rows);
        benchmark::DoNotOptimize(job.pages.size());
    }
}

} // namespace

// One iteration per size, as a single pass is long enough to time. Linear work should take about
// twice as long at the second size.
BENCHMARK(BM_PlainCopyOfQuotesFlushed)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PurgeHalfTheQuotes)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ImportCustomers)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OrderFrequency)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
