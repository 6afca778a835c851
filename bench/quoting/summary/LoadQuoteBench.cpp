// The outstanding quotes window at the size of a busy shop: shown from a
// "quotesx" of n and 2n entries (100,000 and 200,000), and one key typed
// into its search field that matches no row (every row compared). Each is
// measured as it comes the first time after the program starts (a new
// application, its window never shown, the memory freed before handed back
// to the system) and again on a window already shown. Headless (the model
// alone) and, when the Qt backend is built, on Qt offscreen. The plain read
// of the same file is BM_QuoteListPlainRead.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "BenchApp.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/UserInput.h"
#include "quoting/summary/loadQuote.h"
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

// A program just started: the folder stays, the application and its windows
// are new, and the memory the last one used is handed back to the system so
// that the opening finds none ready, as after a start.
class FreshStart {
public:
    FreshStart(int n, kb::bench::Screen screen) : folder_(n), screen_(screen) {}
    kb::bench::BenchApp& start() {
        app_.reset();
        ::malloc_trim(0);
        app_ = std::make_unique<kb::bench::BenchApp>(screen_);
        app_->app().pendingAction = "QUOTE";
        return *app_;
    }

private:
    QuoteFolder folder_;
    kb::bench::Screen screen_;
    std::unique_ptr<kb::bench::BenchApp> app_;
};

using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The first showing after the program starts.
void BM_LoadQuoteFirstShown(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    FreshStart fresh(n, kb::bench::screenOf(state));
    for (auto _ : state) {
        kb::bench::BenchApp& app = fresh.start();
        const auto t = Clock::now();
        kb::showQuotes();
        app.settle();
        state.SetIterationTime(secondsSince(t));
        if (kb::loadQuoteInstance().quoteList->listCount() != n) state.SkipWithError("not every quote listed");
    }
}

// The first key typed into the search field of that first showing: a letter
// no description begins with (every row compared), or the first letter of
// every description (the first row selected).
void firstKey(benchmark::State& state, const char* key, int selected) {
    const int n = static_cast<int>(state.range(0));
    FreshStart fresh(n, kb::bench::screenOf(state));
    for (auto _ : state) {
        kb::bench::BenchApp& app = fresh.start();
        kb::showQuotes();
        kb::loadQuote& w = kb::loadQuoteInstance();
        w.search->setFocus();
        app.settle();
        const auto t = Clock::now();
        kb::ui::UserInput::typeKey(w, key);
        app.settle();
        state.SetIterationTime(secondsSince(t));
        if (w.quoteList->listIndex() != selected) state.SkipWithError("the search selected another row");
    }
}
void BM_LoadQuoteFirstKeyNoMatch(benchmark::State& state) { firstKey(state, "z", -1); }
void BM_LoadQuoteFirstKeyMatch(benchmark::State& state) { firstKey(state, "j", 0); }

void sizes(benchmark::internal::Benchmark* b) { kb::bench::windowSizes(b, "quotes", 100000); }
void firstSizes(benchmark::internal::Benchmark* b) {
    sizes(b);
    b->UseManualTime()->Iterations(5);
}

BENCHMARK(BM_LoadQuoteFirstShown)->Apply(firstSizes);
BENCHMARK(BM_LoadQuoteFirstKeyNoMatch)->Apply(firstSizes);
BENCHMARK(BM_LoadQuoteFirstKeyMatch)->Apply(firstSizes);
BENCHMARK(BM_LoadQuoteShown)->Apply(sizes);
BENCHMARK(BM_LoadQuoteKeyInSearchField)->Apply(sizes);

} // namespace
