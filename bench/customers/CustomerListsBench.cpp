// The customer lists at the size of a real shop (50,000 customers and twice
// as many), beside a plain read of the customers file, their floor: the
// phone list and the mailing labels selected, sorted and laid out on the
// recording print backend, the export file written, and the recipient list and messages of a
// send to all built (the URL opener replaced by a count). Growth worse than
// linear shows as a 2n time of more than about twice the n time.

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "BenchApp.h"
#include "PlainRead.h"
#include "services/EmailHandOff.h"
#include "customers/lists/CustomerLists.h"
#include "customers/lists/MassMail.h"
#include "platform/headless/RecordingGraphics.h"
#include "records/productionRec.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataOpener.h"

namespace {

// A customers file of n records in no particular order of company or
// postal code; one in eight is not on the newsletter, one in ten a prospect.
class CustomersFolder {
public:
    explicit CustomersFolder(int n) {
        std::ofstream out(kb::DataFolder::file("customers"), std::ios::binary | std::ios::trunc);
        std::uint32_t seed = 4711;
        auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
        kb::ncompanyRec c;
        for (int i = 0; i < n; ++i) {
            std::string name;
            for (int k = 0; k < 8; ++k) name += static_cast<char>((k == 0 ? 'A' : 'a') + (next() >> 16) % 26);
            c.set_number(i + 2);
            c.set_company(0, name + " Printing");
            c.set_contact(0, "Contact " + std::to_string(i));
            c.set_addressLine1(0, std::to_string(i) + " Main Street");
            c.set_city(0, "Springfield");
            c.set_st(0, "IL");
            c.set_zip(0, std::to_string(10000 + (next() >> 8) % 89999));
            c.set_email(0, "office" + std::to_string(i) + "@" + name + ".com");
            c.set_phone(0, "555-" + std::to_string(1000 + i % 9000));
            c.set_isCustomer(i % 10 == 0 ? 0 : 1);
            c.set_newsletter(i % 8 == 0 ? 0 : 1);
            out.write(reinterpret_cast<const char*>(c.data()), static_cast<std::streamsize>(c.kSize));
        }
    }

private:
    kb::bench::BenchDataFolder folder_{"kblistsbench"};
};

const kb::CustomerChoice kChoice{1, "B"};
const kb::ReportFace kFace{"Helvetica", true};

// The floor.
void BM_PlainReadOfCustomers(benchmark::State& state) {
    CustomersFolder folder(static_cast<int>(state.range(0)));
    const auto path = kb::DataFolder::file("customers");
    for (auto _ : state) {
        if (kb::bench::plainReadInBlocks(path) != state.range(0) * static_cast<std::int64_t>(kb::ncompanyRec::kSize))
            state.SkipWithError("the file was not read whole");
    }
}

void BM_PhoneList(benchmark::State& state) {
    CustomersFolder folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto s = kb::openDataStream(false, kb::DataFolder::file("customers"));
        const auto entries = kb::phoneListEntries(*s, kChoice);
        kb::headless::PrintJob job;
        kb::headless::RecordingGraphics g(job);
        kb::drawPhoneList(g, kFace, "12/17/26", entries);
        benchmark::DoNotOptimize(job.pages.size());
    }
}

void BM_MailingLabels(benchmark::State& state) {
    CustomersFolder folder(static_cast<int>(state.range(0)));
    kb::productionRec std;
    std.set_labeltop(36);
    std.set_labelvspace(72);
    for (auto _ : state) {
        auto s = kb::openDataStream(false, kb::DataFolder::file("customers"));
        const auto labels = kb::mailingLabels(*s, kChoice);
        kb::headless::PrintJob job;
        kb::headless::RecordingGraphics g(job);
        kb::drawMailingLabels(g, kFace, std, labels);
        benchmark::DoNotOptimize(job.pages.size());
    }
}

void BM_ExportFile(benchmark::State& state) {
    CustomersFolder folder(static_cast<int>(state.range(0)));
    const auto out = kb::DataFolder::file("kbCustExport.txt");
    for (auto _ : state) {
        if (kb::writeCustomerExport(out, kb::DataFolder::file("customers"), kChoice) != kb::ExportResult::Written)
            state.SkipWithError("the export was not written");
    }
}

void BM_SendAllRecipients(benchmark::State& state) {
    CustomersFolder folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto s = kb::openDataStream(false, kb::DataFolder::file("customers"));
        std::size_t sent = 0;
        kb::ncompanyRec rec;
        for (std::int32_t key : kb::groupRecipients(*s, kChoice)) {
            kb::readCustomer(*s, rec, key);
            const std::string address = rec.email(0);
            if (!kb::isPlainEmailAddress(address)) continue;
            sent += kb::massMailUrl(address, "Spring prices", "Dear customer,\rour new prices.").size() > 0;
        }
        benchmark::DoNotOptimize(sent);
    }
}

} // namespace

BENCHMARK(BM_PlainReadOfCustomers)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhoneList)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MailingLabels)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportFile)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SendAllRecipients)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

