// Invoicing at the size of a busy shop: the job chooser shown over n and 2n
// jobs in production (30,000 and 60,000) and a key typed into its search
// field; posting an invoice that carries a credit memo into a ledger of n
// and 2n entries (10,000 and 20,000). The plain read of the same files is
// BM_InvoicingPlainRead.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "PlainRead.h"
#include "BenchApp.h"
#include "accounting/invoicing/InvoicePosting.h"
#include "accounting/invoicing/invoiceJobNum.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/UserInput.h"
#include "records/AppState.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataOpener.h"
#include "records/store/jobs/JobStore.h"
#include "records/xnJobRec.h"

namespace {

// Fills the current data folder's index, so a BenchDataFolder has to exist before the call. One
// record is reused for every entry, which works because each pass sets the same seven fields
// again.
void writeJobIndex(int n) {
    std::ofstream out(kb::DataFolder::file("jobfilex"), std::ios::binary);
    kb::xnJobRec r;
    for (int i = 0; i < n; ++i) {
        r.set_jobNumber(i + 1);
        r.set_description("Job description " + std::to_string(i % 977));
        r.set_companyName("Customer " + std::to_string(i % 311));
        r.set_poNumber("PO" + std::to_string(i % 4000));
        r.set_quantity(500 + i % 5000);
        r.set_priceCents(i * 7 % 1000000);
        // The remainder is taken before the addition, so due dates repeat every 365 entries: entry
        // 365 gets 3870000000 again. From entry 49711 on, the 32-bit product wraps, which shifts
        // the time of day but keeps the offset below 31536000, so the sum still fits in 32 bits.
        r.set_dueDate(3870000000u + static_cast<std::uint32_t>(i) * 86400u % 31536000u);
        out << r.StringValue(false);
    }
}

void BM_InvoiceChooserShown(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    kb::bench::BenchDataFolder folder("kbinvoicebench");
    writeJobIndex(n);
    // Declared after the folder so that it is destroyed first, while the data folder is still set
    // and its files still exist.
    kb::bench::BenchApp app(kb::bench::screenOf(state));
    for (auto _ : state) {
        kb::invoiceJobNum& w = kb::invoiceJobNumInstance();
        w.showJobs();
        app.settle();
        if (w.jobList->listCount() != n) state.SkipWithError("not every job listed");
    }
}

void BM_InvoiceChooserKeyInSearchField(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    kb::bench::BenchDataFolder folder("kbinvoicebench");
    writeJobIndex(n);
    kb::bench::BenchApp app(kb::bench::screenOf(state));
    kb::invoiceJobNum& w = kb::invoiceJobNumInstance();
    // The list is filled before the timed loop, so an iteration covers one key and the settling
    // after it.
    w.showJobs();
    w.search->setFocus();
    app.settle();
    bool letter = true;
    for (auto _ : state) {
        // None of the texts written to the index contains a z. Backspace takes the letter out
        // again, so the field never holds more than one letter and the reported time averages both
        // kinds of key.
        kb::ui::UserInput::typeKey(w, letter ? "z" : kb::ui::keys::Backspace);
        letter = !letter;
        app.settle();
    }
}

// A customer with a ledger of n entries, a job and a credit memo in
// production; each posting is undone from a copy of the files afterwards.
void BM_InvoicePostingWithCreditMemo(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    kb::bench::BenchDataFolder folder("kbinvoicepostbench");
    // BenchDataFolder creates only KBdata itself, and an ofstream does not create missing
    // directories.
    for (const char* d : {"accounts", "oldjobs"}) std::filesystem::create_directories(kb::DataFolder::file(d));
    kb::AppState app;
    kb::ScopedAppState scoped(app);
    kb::ncompanyRec c;
    c.set_number(17);
    c.set_company(0, "Acme");
    {
        auto recs = kb::openDataStream(true, kb::DataFolder::file("customers"));
        auto idx = kb::openDataStream(true, kb::DataFolder::file("customersx"));
        kb::writeCustomer(*recs, c, 0);
        kb::writeCustIndexEntry(*idx, c, 0);
        auto ledger = kb::AccountFiles::open(17, true);
        kb::nbillRec e;
        for (int i = 0; i < n; ++i) {
            e.set_invoiceNumber(1000 + i);
            e.set_amount(kb::Currency::fromCents(10000));
            e.set_dueAmount(kb::Currency::fromCents(10000));
            kb::writeAccountRec(*ledger, e, i);
        }
    }
    const auto ledgerPath = kb::AccountFiles::file(17);
    // Read only after the block above has let go of its streams, so the copy holds all n entries.
    const std::string ledgerBytes = [&] {
        std::ifstream in(ledgerPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    kb::InvoiceSnapshot s;
    s.customer = 17;
    // The total is the two jobs saved below taken together: 10000 - 4000 = 6000 cents.
    s.total = kb::Currency::fromCents(6000);
    // Outside the ledger's own numbers, which run from 1000 to 20999 at the larger size.
    s.invoice.set_invoiceNumber(99999);
    s.invoice.set_lineJob(0, 1);
    s.invoice.set_lineJob(1, 2);
    for (auto _ : state) {
        // Restoring comes at the start of each pass and stays out of the measured time. Without it
        // the next posting would meet the ledger and job files the previous one left.
        state.PauseTiming();
        {
            // The temporary stream truncates the file, writes the copy and closes at the end of
            // the statement, before anything is posted.
            std::ofstream(ledgerPath, std::ios::binary) << ledgerBytes;
            for (const char* f : {"jobfile", "jobfilex", "oldjobs/c17", "oldjobs/c17x"})
                std::ofstream(kb::DataFolder::file(f), std::ios::binary | std::ios::trunc);
            kb::njobRec job;
            job.set_jobType("M");
            job.set_jobNumber(1);
            job.set_price(1, kb::Currency::fromCents(10000));
            // saveAny is handed the application state and a number, not the job, so the record has
            // to be placed here before each call.
            app.grec = job;
            kb::saveAny(app, 1, false, kb::JobStore::kJobs);
            job.set_jobNumber(2);
            job.set_price(1, kb::Currency::fromCents(-4000));
            // With n = 10000 this is 6000, the invoice number of entry 5000, halfway through the
            // ledger.
            job.set_quantity(0, 1000 + n / 2);
            app.grec = job;
            kb::saveAny(app, 2, false, kb::JobStore::kJobs);
        }
        state.ResumeTiming();
        if (kb::postInvoice(app, s) != kb::InvoicePosted::Posted) state.SkipWithError("not posted");
    }
}

// The plain read of the chooser's index and of the ledger, for comparison.
void BM_InvoicingPlainRead(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    kb::bench::BenchDataFolder folder("kbinvoicereadbench");
    writeJobIndex(n);
    for (auto _ : state) benchmark::DoNotOptimize(kb::bench::plainReadInBlocks(kb::DataFolder::file("jobfilex")));
}

// Apply passes only the benchmark, so this wrapper supplies the label and the base size, giving
// 30000 and 60000 jobs for each screen. The second argument is what screenOf reads.
void chooserSizes(benchmark::internal::Benchmark* b) { kb::bench::windowSizes(b, "jobs", 30000); }

BENCHMARK(BM_InvoiceChooserShown)->Apply(chooserSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InvoiceChooserKeyInSearchField)->Apply(chooserSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InvoicePostingWithCreditMemo)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
// The same entry counts as the chooser benchmarks, so the times can be set side by side.
BENCHMARK(BM_InvoicingPlainRead)->Arg(30000)->Arg(60000)->Unit(benchmark::kMillisecond);

} // namespace
