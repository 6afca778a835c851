// The outstanding quotes window at the size of a busy shop: shown from a
// "quotesx" of n and 2n entries (50,000 and 100,000), and one key typed into
// its search field that matches no row (every row compared). Headless (the
// model alone) and, when the Qt backend is built, on Qt offscreen. The plain
// read of the same file is BM_QuoteListPlainRead.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "BenchApp.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UserInput.h"
#include "quoting/loadQuote.h"
#include "records/AppState.h"
#include "records/xnJobRec.h"

namespace {

// A data folder whose "quotesx" holds n live entries.
class QuoteFolder {
public:
    explicit QuoteFolder(int n) {
        std::ofstream out(kb::DataFolder::file("quotesx"), std::ios::binary);
        kb::xnJobRec r;
        for (int i = 0; i < n; ++i) {
            r.set_jobNumber(i + 1);
            r.set_description("Job description " + std::to_string(i % 977));
            r.set_companyName("Customer " + std::to_string(i % 311));
            r.set_quantity(500 + i % 5000);
            r.set_priceCents(i * 7 % 1000000);
            r.set_dueDate(3870000000u + static_cast<std::uint32_t>(i) * 86400u % 31536000u);
            out << r.StringValue(false);
        }
    }

private:
    kb::bench::BenchDataFolder folder_{"kbloadquotebench"};
};

// The list of quotes on one backend, with the folder.
class LoadQuoteBench {
public:
    LoadQuoteBench(int n, kb::bench::Screen screen) : folder_(n), app_(screen) { app_.app().pendingAction = "QUOTE"; }
    kb::loadQuote& show() {
        kb::showQuotes();
        return kb::loadQuoteInstance();
    }
    void settle() { app_.settle(); }

private:
    QuoteFolder folder_;
    kb::bench::BenchApp app_;
};

void BM_LoadQuoteShown(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    LoadQuoteBench b(n, kb::bench::screenOf(state));
    for (auto _ : state) {
        kb::loadQuote& w = b.show();
        b.settle();
        if (w.quoteList->listCount() != n) state.SkipWithError("not every quote listed");
    }
}

// A key typed into the search field (a letter no description begins with,
// then Backspace, in turn).
void BM_LoadQuoteKeyInSearchField(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    LoadQuoteBench b(n, kb::bench::screenOf(state));
    kb::loadQuote& w = b.show();
    w.search->setFocus();
    kb::ui::UserInput::typeKey(w, "q");
    b.settle();
    bool letter = true;
    for (auto _ : state) {
        kb::ui::UserInput::typeKey(w, letter ? "z" : kb::ui::keys::Backspace);
        letter = !letter;
        b.settle();
    }
}

void sizes(benchmark::internal::Benchmark* b) { kb::bench::windowSizes(b, "quotes"); }

BENCHMARK(BM_LoadQuoteShown)->Apply(sizes);
BENCHMARK(BM_LoadQuoteKeyInSearchField)->Apply(sizes);

} // namespace
