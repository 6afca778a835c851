// The accounting reports of a busy shop: n and 2n customers (50,000 and
// 100,000), each with four ledger entries (200,000 and 400,000 in all) and
// two or four jobs in its history (100,000 and 200,000 at the sizes of the
// sales by category report), laid out on the recording print backend.
// Beside them the plain read of the same files: every ledger (or history)
// opened, read whole with read(2) and closed.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchApp.h"
#include "PlainRead.h"
#include "accounting/reports/Reports.h"
#include "platform/headless/RecordingGraphics.h"
#include "records/nbillRec.h"
#include "records/ncompanyRec.h"
#include "records/njobRec.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/DataFolder.h"

namespace {

std::uint32_t day(int y, int m, int d) { return kb::Date::fromParts(y, m, d).toStored().value(); }

// A data folder of n customers with their ledgers and histories.
class Shop {
public:
    Shop(int customers, int jobsEach) : folder_("kbacctbench"), customers_(customers) {
        const auto kbdata = kb::DataFolder::path();
        std::filesystem::create_directories(kbdata / "accounts");
        std::filesystem::create_directories(kbdata / "oldjobs");
        std::ofstream cust(kbdata / "customers", std::ios::binary);
        for (int n = 1; n <= customers; ++n) {
            kb::ncompanyRec c;
            c.set_number(n);
            c.set_isCustomer(n % 10 == 0 ? 0 : 1);
            c.set_company(0, "Customer " + std::to_string((n * 7919) % customers));
            cust << c.StringValue(false);
            std::ofstream ledger(kb::AccountFiles::file(n), std::ios::binary);
            for (int i = 0; i < 4; ++i) {
                kb::nbillRec e;
                e.set_entryDate(day(2023, 1 + (n + 3 * i) % 12, 1 + (n + i) % 28));
                e.set_amount(kb::Currency::fromDouble(10.0 + n % 90 + i));
                e.set_taxAmount(1, kb::Currency::fromDouble(0.8));
                e.set_taxCode(1, static_cast<std::int8_t>(1 + n % 12));
                e.set_taxCode(2, static_cast<std::int8_t>(i == 2 ? 2 : 13));
                e.set_status(i == 3 ? "P" : "N");
                e.set_statusLen(1);
                e.set_invoiceNumber(n * 4 + i);
                e.set_balance(kb::Currency::fromDouble(5.0 * i));
                e.set_lineDesc(0, "Letterheads");
                e.set_lineQty(0, 500);
                ledger << e.StringValue(false);
            }
            std::ofstream history(kb::DataFolder::file("oldjobs", kb::DataFolder::numbered("c", n)), std::ios::binary);
            for (int j = 0; j < jobsEach; ++j) {
                kb::njobRec job;
                job.set_dueDate(day(2023, 1 + (3 * j) % 12, 1 + (n + j) % 28));
                job.set_category(static_cast<std::int8_t>(1 + (n + j) % 20));
                job.set_price(1, kb::Currency::fromDouble(100 + j));
                history << job.StringValue(false);
            }
        }
    }
    int customers() const { return customers_; }

private:
    kb::bench::BenchDataFolder folder_;
    int customers_;
};

kb::reports::Period year2023() {
    kb::reports::Period p;
    p.startDay = kb::Date::fromParts(2023, 1, 1);
    p.endDay = kb::Date::fromParts(2023, 12, 31);
    p.start = kb::reports::firstSecond(p.startDay);
    p.end = kb::reports::lastSecond(p.endDay);
    return p;
}

// One shop per size for the whole run: building it takes longer than the reports.
// The data folder is the process's: one shop at a time.
Shop& shop(int customers, int jobsEach) {
    // The data folder's own setting must outlive the shop, which resets it
    // when it goes at the end of the run.
    static const bool folderFirst = (kb::DataFolder::path(), true);
    (void)folderFirst;
    static std::unique_ptr<Shop> current;
    static std::pair<int, int> size;
    if (!current || size != std::make_pair(customers, jobsEach)) {
        current.reset();
        current = std::make_unique<Shop>(customers, jobsEach);
        size = {customers, jobsEach};
    }
    return *current;
}

template <class Draw>
void drawn(benchmark::State& state, int jobsEach, Draw draw) {
    shop(static_cast<int>(state.range(0)), jobsEach);
    kb::reports::ReportStyle style;
    for (auto _ : state) {
        kb::headless::PrintJob job;
        {
            kb::headless::RecordingGraphics g(job);
            draw(g, style);
        }
        benchmark::DoNotOptimize(job.pages.size());
    }
}

void BM_Receivables(benchmark::State& state) {
    drawn(state, 2, [](kb::ui::Graphics& g, const kb::reports::ReportStyle& s) {
        kb::reports::drawReceivables(g, s, year2023());
    });
}
void BM_BalanceOfAllAccounts(benchmark::State& state) {
    drawn(state, 2, [](kb::ui::Graphics& g, const kb::reports::ReportStyle& s) {
        kb::reports::drawBalanceReport(g, s, kb::Date::fromParts(2023, 12, 31));
    });
}
void BM_DailySales(benchmark::State& state) {
    drawn(state, 2, [](kb::ui::Graphics& g, const kb::reports::ReportStyle& s) {
        const kb::Date today = kb::Date::fromParts(2024, 6, 1);
        kb::reports::drawDailySales(
            g, s, kb::reports::dailySalesPeriod(kb::Date::fromParts(2023, 3, 1), kb::Date::fromParts(2023, 3, 31), today));
    });
}
// 50,000 customers with two jobs each is 100,000 history jobs; 100,000 with two, 200,000.
void BM_SalesByCategory(benchmark::State& state) {
    drawn(state, 2, [](kb::ui::Graphics& g, const kb::reports::ReportStyle& s) {
        kb::reports::drawSalesByCategory(g, s, year2023());
    });
}

// The plain read: every ledger, or every history, read whole.
void plainRead(benchmark::State& state, bool histories) {
    const int n = static_cast<int>(state.range(0));
    shop(n, 2);
    const auto want = static_cast<std::int64_t>(n * (histories ? 2 * kb::njobRec::kSize : 4 * kb::nbillRec::kSize));
    for (auto _ : state) {
        std::int64_t bytes = 0;
        for (int c = 1; c <= n; ++c)
            bytes += kb::bench::plainReadInBlocks(histories ? kb::DataFolder::file("oldjobs", kb::DataFolder::numbered("c", c))
                                                            : kb::AccountFiles::file(c));
        if (bytes != want) state.SkipWithError("not every file read whole");
    }
}
void BM_PlainReadLedgers(benchmark::State& state) { plainRead(state, false); }
void BM_PlainReadHistories(benchmark::State& state) { plainRead(state, true); }

} // namespace

BENCHMARK(BM_Receivables)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BalanceOfAllAccounts)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DailySales)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SalesByCategory)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlainReadLedgers)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlainReadHistories)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
