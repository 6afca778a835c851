// Saving a quote into a shop's quote files: the two lookups and the save each
// scan the quote index once, so saving with 100,000 (and 200,000) quotes on
// file should cost a few plain reads of that index, and grow with it linearly.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PlainRead.h"
#include "records/AppState.h"
#include "records/Notifier.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/jobs/QuoteSaving.h"

namespace {

// Says nothing and keeps nothing: a benchmark shows no message boxes.
class SilentNotifier : public kb::Notifier {
public:
    int MsgBox(const std::string&, int, const std::string&) override { return kb::msg::kAnswerOK; }
    void Quit() override {}
};

class NoFollowUps : public kb::SaveFollowUps {
public:
    void makeWrittenQuote() override {}
    void printOrEmailEstimate() override {}
    void closeCalcSummary() override {}
    void showMainMenu() override {}
    void showCombinedTicket() override {}
};

// A data folder whose quote files hold `quotes` quotes numbered 1..quotes;
// the record file is only as long as it must be and stays sparse.
class QuoteFolder {
public:
    explicit QuoteFolder(int quotes) {
        char tmpl[] = "/tmp/kbsavebenchXXXXXX";
        root_ = ::mkdtemp(tmpl);
        data_ = root_ / "KBdata";
        std::filesystem::create_directories(data_ / "paperOrders");
        kb::DataFolder::setForTesting(data_);
        std::vector<std::uint8_t> index(static_cast<std::size_t>(quotes) * kb::xnJobRec::kSize);
        kb::njobRec job;
        job.set_companyName("Benchmark Printing");
        job.set_jobType("O");
        for (int i = 0; i < quotes; ++i) {
            job.set_jobNumber(i + 1);
            const kb::xnJobRec e = kb::JobStore::indexEntry(job);
            std::memcpy(index.data() + static_cast<std::size_t>(i) * kb::xnJobRec::kSize, e.data(), e.kSize);
        }
        auto idx = kb::openDataStream(true, data_ / "quotesx");
        idx->write(index.data(), index.size());
        auto rec = kb::openDataStream(true, data_ / "quotes");
        rec->setLength(static_cast<std::int64_t>(quotes) * kb::njobRec::kSize);
        std::ofstream(data_ / "jobnum", std::ios::binary).write("\x7f\x00\x00\x00", 4);
        kb::openDataStream(true, data_ / "jobfile");
        kb::openDataStream(true, data_ / "jobfilex");
    }
    ~QuoteFolder() {
        kb::DataFolder::setForTesting({});
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void use() const { kb::DataFolder::setForTesting(data_); }
    std::filesystem::path index() const { return data_ / "quotesx"; }

private:
    std::filesystem::path root_, data_;
};

QuoteFolder& folderOf(int quotes) {
    static std::map<int, std::unique_ptr<QuoteFolder>> folders;
    auto& f = folders[quotes];
    if (!f) f = std::make_unique<QuoteFolder>(quotes);
    f->use();
    return *f;
}

void BM_PlainReadOfTheQuoteIndex(benchmark::State& state) {
    const QuoteFolder& f = folderOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(kb::bench::plainReadInBlocks(f.index()));
}
BENCHMARK(BM_PlainReadOfTheQuoteIndex)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// Saves quote after quote with pendingAction "QSAVE", the job number of
// each given by numberOf(quotes on file, iteration).
template <typename NumberOf>
void saveQuotes(benchmark::State& state, NumberOf numberOf) {
    const int quotes = static_cast<int>(state.range(0));
    folderOf(quotes);
    SilentNotifier silent;
    kb::ScopedNotifier quiet{silent};
    kb::AppState app;
    NoFollowUps next;
    std::int32_t i = 0;
    for (auto _ : state) {
        app.grec.set_jobNumber(numberOf(quotes, i++));
        app.pendingAction = "QSAVE";
        kb::saveQuote(app, next);
    }
}

// A new quote's first save: two lookups that find nothing, then the save.
void BM_SaveQuoteNew(benchmark::State& state) {
    saveQuotes(state, [](int quotes, std::int32_t i) { return 2 * quotes + 1000 + i; });
}
BENCHMARK(BM_SaveQuoteNew)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// A stored quote saved again: found by the lookup, a number drawn, saved new.
void BM_SaveQuoteAgain(benchmark::State& state) {
    saveQuotes(state, [](int quotes, std::int32_t) { return quotes; });
}
BENCHMARK(BM_SaveQuoteAgain)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace
