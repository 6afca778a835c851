// Accounts receivable at a busy shop's size: n customers with 4n ledger
// entries (50,000 and 200,000, then twice that) for the past-due and aging
// reports and the statements of every customer, laid out on the recording
// print backend; the Post Payments window's customer list; a cheque checked
// against a ledger of 10,000 entries; one customer's statement over a
// ledger of 10,000 entries; the ledger window opening, saving an
// entry whose change moves every balance, and both in one; the credit memo
// window's list of such a ledger. Beside them the plain read of the same
// files, and the plain read and write of the ledger the window saves.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "BenchApp.h"
#include "PlainRead.h"
#include "accounting/invoicing/Cmemo.h"
#include "accounting/receivables/Deposit.h"
#include "accounting/receivables/ReceivablesReports.h"
#include "accounting/receivables/Statement.h"
#include "accounting/receivables/accountRec.h"
#include "accounting/receivables/checkDep.h"
#include "platform/headless/PrintRecord.h"
#include "platform/headless/RecordingGraphics.h"
#include "platform/runtime/Date.h"
#include "records/ncompanyRec.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataOpener.h"
#include "records/store/RecordFile.h"

namespace {

constexpr std::int64_t kDay = 86400;

// The ledger folder of the benchmark's data folder.
void makeAccounts() { std::filesystem::create_directories(kb::DataFolder::file("accounts")); }

std::int64_t benchNow() { return kb::Date::fromParts(2026, 3, 15, 12).totalSeconds(); }

kb::nbillRec entry(std::int64_t date, std::int32_t invoice, double amount, double due, const char* status) {
    kb::nbillRec e;
    e.set_entryDate(static_cast<std::uint32_t>(date));
    e.set_invoiceNumber(invoice);
    e.set_amount(kb::Currency::fromDouble(amount));
    e.set_dueAmount(kb::Currency::fromDouble(due));
    e.set_status(status);
    e.set_statusLen(1);
    return e;
}

// A ledger of n entries, one every `spacing` seconds up to now (a quarter
// of a day: a ledger of 10,000 covers the last years): invoices, every
// third paid, with a payment after each paid one; in date order, with the
// running balances the program keeps.
void writeLedger(std::int32_t customer, int n, std::int64_t spacing = kDay / 4 + 1) {
    makeAccounts();
    auto s = kb::AccountFiles::open(customer, true);
    std::string image;
    image.reserve(static_cast<std::size_t>(n) * kb::nbillRec::kSize);
    kb::Currency running;
    for (int i = 0; i < n; ++i) {
        const bool paid = i % 3 == 1, payment = i % 3 == 2;
        kb::nbillRec e = entry(benchNow() - (n - i) * spacing, 1000 + i, 100 + i % 7,
                               paid || payment ? 0 : 100 + i % 7, payment ? "P" : paid ? "Y" : "N");
        running = kb::balanceAfter(running, e);
        e.set_balance(running);
        image.append(reinterpret_cast<const char*>(e.data()), kb::nbillRec::kSize);
    }
    s->setPosition(0);
    s->write(image);
}

// n customers (every one with statements) and four entries each, spaced as
// writeLedger's.
void writeShop(int n, int entriesEach, std::int64_t spacing = kDay / 4 + 1) {
    makeAccounts();
    auto recs = kb::openDataStream(true, kb::DataFolder::file("customers"));
    auto idx = kb::openDataStream(true, kb::DataFolder::file("customersx"));
    for (int i = 0; i < n; ++i) {
        kb::ncompanyRec c;
        c.set_number(i + 1);
        c.set_company(0, "Customer " + std::to_string((i * 7919) % n));
        c.set_phone(0, "555-0100");
        c.set_daysBeforeInterest(30);
        c.set_isCustomer(1);
        c.set_statements(true);
        kb::writeCustomer(*recs, c, i);
        kb::writeCustIndexEntry(*idx, c, i);
        if (entriesEach > 0) writeLedger(i + 1, entriesEach, spacing);
    }
}

// Reads the customers file and every ledger of the shop once.
std::int64_t plainRead(int n) {
    std::int64_t bytes = kb::bench::plainReadInBlocks(kb::DataFolder::file("customers"));
    for (int i = 1; i <= n; ++i) bytes += kb::bench::plainReadInBlocks(kb::AccountFiles::file(i));
    return bytes;
}

kb::headless::PrintJob& newJob(kb::headless::HeadlessBackend& backend) {
    backend.printJobs.clear();
    backend.printJobs.emplace_back();
    return backend.printJobs.back();
}

void BM_ReceivablesReports(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    kb::bench::BenchDataFolder folder("kbrecv");
    kb::headless::HeadlessBackend backend;
    kb::App app(&backend);
    writeShop(n, 4);
    const kb::Date now = kb::Date::fromSeconds(benchNow());
    for (auto _ : state) {
        std::int64_t records = 0;
        {
            const auto customers = kb::reportCustomers(0, &records);
            kb::headless::RecordingGraphics g(newJob(backend));
            kb::drawPastDue(g, kb::ReportFonts::of(app), customers, kb::pastDueEntries(customers, now), records, now,
                            "-$######0.00");
        }
        {
            const auto aged = kb::reportCustomers(23, &records);
            kb::headless::RecordingGraphics g(newJob(backend));
            benchmark::DoNotOptimize(
                kb::drawAging(g, kb::ReportFonts::of(app), aged, kb::agingEntries(aged, now), records, now, "-$######0.00"));
        }
    }
}
BENCHMARK(BM_ReceivablesReports)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReceivablesPlainRead(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    kb::bench::BenchDataFolder folder("kbrecvplain");
    kb::headless::HeadlessBackend backend;
    kb::App app(&backend);
    writeShop(n, 4);
    for (auto _ : state) benchmark::DoNotOptimize(plainRead(n));
}
BENCHMARK(BM_ReceivablesPlainRead)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Each customer's four entries lie 20 days apart up to now, so last
// month's statement lists some and ages them.
constexpr std::int64_t kStatementSpacing = 20 * kDay;

void BM_StatementsForEveryCustomer(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    kb::bench::BenchDataFolder folder("kbstmt");
    kb::headless::HeadlessBackend backend;
    kb::App app(&backend);
    writeShop(n, 4, kStatementSpacing);
    const kb::StatementOptions options{};
    // kept 1: the recording keeps every page of the run in memory; kept 0:
    // each finished page is handed on, as a printer takes it.
    const bool kept = state.range(1) != 0;
    std::int64_t pages = 0;
    for (auto _ : state) {
        kb::headless::PrintJob& job = newJob(backend);
        kb::headless::RecordingGraphics g(job);
        std::int32_t printed = 0;
        auto recs = kb::openDataStream(false, kb::DataFolder::file("customers"));
        kb::ncompanyRec c;
        for (int i = 0; i < n; ++i) {
            kb::readCustomer(*recs, c, i);
            kb::oneCustStatement(app, g, kb::ReportFonts::of(app), c, options, kb::Date::fromSeconds(benchNow()),
                                 printed, {}, 612);
            if (!kept && job.pages.size() > 1) {
                pages += static_cast<std::int64_t>(job.pages.size()) - 1;
                job.pages.erase(job.pages.begin(), job.pages.end() - 1);
            }
        }
        pages += static_cast<std::int64_t>(job.pages.size());
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_StatementsForEveryCustomer)
    ->ArgsProduct({{50000, 100000}, {1, 0}})
    ->ArgNames({"customers", "kept"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The floor of the statements: the customers file and every ledger read
// plainly (read(2) into one page-aligned block), as the statements read them.
void BM_StatementsPlainRead(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    kb::bench::BenchDataFolder folder("kbstmtplain");
    kb::headless::HeadlessBackend backend;
    kb::App app(&backend);
    writeShop(n, 4, kStatementSpacing);
    for (auto _ : state) {
        std::int64_t bytes = kb::bench::plainReadInBlocks(kb::DataFolder::file("customers"));
        for (int i = 1; i <= n; ++i) bytes += kb::bench::plainReadInBlocks(kb::AccountFiles::file(i));
        if (bytes != static_cast<std::int64_t>(n) * (kb::ncompanyRec::kSize + 4 * kb::nbillRec::kSize))
            state.SkipWithError("not every file read whole");
    }
}
BENCHMARK(BM_StatementsPlainRead)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// One customer's statement over a long ledger: every open invoice is past
// its interest date, so each looks for the interest charged on it.
void BM_OneCustomerStatement(benchmark::State& state) {
    kb::bench::BenchDataFolder folder("kbstmtone");
    kb::headless::HeadlessBackend backend;
    kb::App app(&backend);
    writeLedger(7, static_cast<int>(state.range(0)));
    kb::ncompanyRec c;
    c.set_number(7);
    c.set_company(0, "Long Standing Customer");
    c.set_daysBeforeInterest(30);
    c.set_statements(true);
    for (auto _ : state) {
        kb::headless::RecordingGraphics g(newJob(backend));
        std::int32_t printed = 0;
        if (kb::oneCustStatement(app, g, kb::ReportFonts::of(app), c, {}, kb::Date::fromSeconds(benchNow()), printed,
                                 {}, 612) != kb::StatementOutcome::Drawn)
            state.SkipWithError("no statement drawn");
    }
    state.counters["pages"] = static_cast<double>(backend.printJobs.back().pages.size());
}
BENCHMARK(BM_OneCustomerStatement)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Its floor: the ledger read plainly.
void BM_OneLedgerPlainRead(benchmark::State& state) {
    kb::bench::BenchDataFolder folder("kbstmtoneplain");
    writeLedger(7, static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (kb::bench::plainReadInBlocks(kb::AccountFiles::file(7)) != state.range(0) * kb::nbillRec::kSize)
            state.SkipWithError("the ledger was not read whole");
}
BENCHMARK(BM_OneLedgerPlainRead)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_PaymentCustomerList(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    kb::bench::BenchDataFolder folder("kbpay");
    kb::bench::BenchApp b(kb::bench::screenOf(state));
    writeShop(n, 0);
    kb::app().depositCheckIndex = 1;
    for (auto _ : state) {
        kb::checkDepInstance().showDeposit();
        b.settle();
    }
}
BENCHMARK(BM_PaymentCustomerList)->Apply([](benchmark::internal::Benchmark* b) { kb::bench::windowSizes(b, "customers"); });

void BM_ChequeCheck(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    kb::bench::BenchDataFolder folder("kbcheck");
    kb::headless::HeadlessBackend backend;
    kb::App app(&backend);
    writeLedger(7, n);
    kb::ncompanyRec payer;
    payer.set_number(7);
    payer.set_daysBeforeInterest(30);
    // The cheque pays the oldest open invoice and the newest.
    const std::vector<std::string> cells = {"1000", std::to_string(1000 + n - 1 - (n - 1) % 3)};
    for (auto _ : state) {
        auto s = kb::AccountFiles::open(7, false);
        const auto ledger = kb::readLedger(*s);
        benchmark::DoNotOptimize(kb::checkCheque(app, 1, payer, "12", "200", cells, ledger, benchNow()));
    }
}
BENCHMARK(BM_ChequeCheck)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A window's program over a data folder whose customer 8 has a ledger of
// state.range(0) entries and is the current customer.
struct OneLedger {
    kb::bench::BenchDataFolder folder;
    kb::bench::BenchApp app;
    OneLedger(benchmark::State& state, const char* name) : folder(name), app(kb::bench::screenOf(state)) {
        writeLedger(8, static_cast<int>(state.range(0)));
        kb::app().custdata.set_number(8);
    }
};

void ledgerSizes(benchmark::internal::Benchmark* b) { kb::bench::windowSizes(b, "entries", 10000); }

// Whether customer 8's ledger on disk holds the amount (in cents) at entry
// `at` and every running balance follows from the amounts before it: the
// saves timed really went through.
bool savedAsTyped(std::size_t at, std::int64_t cents) {
    auto s = kb::AccountFiles::open(8, false);
    if (!s) return false;
    const std::vector<kb::nbillRec> ledger = kb::readLedger(*s);
    if (at >= ledger.size() || ledger[at].amount() != kb::Currency::fromCents(cents)) return false;
    kb::Currency running;
    for (const kb::nbillRec& e : ledger) {
        running = kb::balanceAfter(running, e);
        if (e.balance() != running) return false;
    }
    return true;
}

// Opening the ledger window alone: the ledger read whole and let go, the
// last entry shown.
void BM_LedgerWindowOpen(benchmark::State& state) {
    OneLedger l(state, "kbledgeropen");
    for (auto _ : state) {
        kb::accountRec& w = kb::accountRecInstance();
        w.initViewAcct();
        w.cancelBtn_Action();
        l.app.settle();
    }
}
BENCHMARK(BM_LedgerWindowOpen)->Apply(ledgerSizes);

// The costliest save: the first entry's amount changes, so every running
// balance after it is rewritten in the one posting.
void BM_LedgerWindowSaveEveryBalance(benchmark::State& state) {
    OneLedger l(state, "kbledgersave");
    kb::accountRec& w = kb::accountRecInstance();
    w.initViewAcct();
    w.firstBtn_Action();
    bool odd = true;
    for (auto _ : state) {
        w.amount->setText(odd ? "123.45" : "678.90");
        odd = !odd;
        w.saveBtn_Action();
        l.app.settle();
    }
    w.cancelBtn_Action();
    if (!savedAsTyped(0, odd ? 67890 : 12345)) state.SkipWithError("the saves did not reach the ledger");
}
BENCHMARK(BM_LedgerWindowSaveEveryBalance)->Apply(ledgerSizes);

// The credit memo window's list of a customer's invoices, every entry of
// the ledger but its payments.
void BM_CreditMemoInvoiceList(benchmark::State& state) {
    OneLedger l(state, "kbcmemo");
    kb::Cmemo& w = kb::CmemoInstance();
    for (auto _ : state) {
        w.ShowInvoices();
        l.app.settle();
    }
    w.close();
}
BENCHMARK(BM_CreditMemoInvoiceList)->Apply(ledgerSizes);

// Opens the ledger window on a ledger of n entries, changes an entry near the
// start (another one, to another amount, each time, so every save has a
// change to write: the entry and the balances after it, nearly the whole
// ledger) and saves with Done.
void BM_LedgerWindowOpenAndSave(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    OneLedger l(state, "kbledger");
    int round = 0;
    for (auto _ : state) {
        kb::accountRec& w = kb::accountRecInstance();
        w.initViewAcct();
        w.firstBtn_Action();
        for (int i = 0; i < round % 8; ++i) w.nextBtn_Action();
        w.amount->setText(std::to_string(200 + round) + ".45");
        w.doneBtn_Action();
        l.app.settle();
        ++round;
    }
    if (round > 0 && !savedAsTyped(static_cast<std::size_t>((round - 1) % 8), (200 + round - 1) * 100 + 45))
        state.SkipWithError("the saves did not reach the ledger");
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(n) * kb::nbillRec::kSize);
}
BENCHMARK(BM_LedgerWindowOpenAndSave)->Apply(ledgerSizes);

// The floor of the save above: the same ledger read in 1 MB blocks into one
// buffer and written back in place, plainly, as the save writes it.
void BM_LedgerPlainReadWrite(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    kb::bench::BenchDataFolder folder("kbledgerplain");
    writeLedger(8, n);
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        auto s = kb::AccountFiles::open(8, true);
        const std::int64_t length = s->length();
        for (std::int64_t at = 0; at < length; at += static_cast<std::int64_t>(buffer.size())) {
            s->setPosition(at);
            const std::size_t got = s->readInto(buffer.data(), buffer.size());
            s->setPosition(at);
            s->write(buffer.data(), got);
        }
        if (state.range(1)) s->flush();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(n) * kb::nbillRec::kSize);
}
BENCHMARK(BM_LedgerPlainReadWrite)
    ->ArgsProduct({{10000, 20000}, {0, 1}})
    ->ArgNames({"entries", "flushed"})
    ->Unit(benchmark::kMillisecond);

} // namespace
