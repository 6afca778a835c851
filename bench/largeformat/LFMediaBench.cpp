// The standard large-format media list at the size of a shop that keeps
// many media: "LFstock" of n and 2n media (5,000 and 10,000), shown in the
// media window (ShowList) and in the organize window, and the media
// window's list sorted by a heading click. Beside them the plain read of the
// same file (BM_LFstockPlainRead). Headless and, when the Qt backend is
// built, on Qt offscreen.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "BenchApp.h"
#include "PlainRead.h"
#include "largeformat/LFpaper.h"
#include "largeformat/organizeLFPapers.h"
#include "platform/runtime/NumConvert.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/UserInput.h"
#include "records/materialRec.h"

namespace {

// A data folder whose "LFstock" holds n media.
class MediaFolder {
public:
    explicit MediaFolder(int n) {
        std::ofstream out(kb::DataFolder::file("LFstock"), std::ios::binary);
        kb::materialRec m;
        for (int i = 0; i < n; ++i) {
            m.set_stockNum("STK-" + std::to_string(i * 7919 % 100000));
            m.set_desc("Medium " + std::to_string(i % 977) + " satin photo paper");
            m.set_supplier("AB");
            m.set_parentWidth(kb::toCurrency(24 + i % 48));
            m.set_parentLength(kb::toCurrency(100 + i % 50));
            m.set_mediaKind(i % 3 == 0 ? 2 : 1);
            m.set_price(0, kb::toCurrency(100 + i % 300));
            m.set_sheetsAvail(i % 500);
            out.write(reinterpret_cast<const char*>(m.data()), kb::materialRec::kSize);
        }
    }

private:
    kb::bench::BenchDataFolder folder_{"kblfmediabench"};
};

class MediaBench {
public:
    MediaBench(int n, kb::bench::Screen screen) : folder_(n), app_(screen) {}
    void settle() { app_.settle(); }

private:
    MediaFolder folder_;
    kb::bench::BenchApp app_;
};

void BM_LFMediaListShown(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    MediaBench b(n, kb::bench::screenOf(state));
    kb::LFpaper& w = kb::LFpaperInstance();
    for (auto _ : state) {
        w.ShowList();
        b.settle();
        if (w.sPapersList->listCount() != n) state.SkipWithError("not every medium listed");
    }
}

// A heading click: by description, then back by stock number, in turn.
void BM_LFMediaListHeadingSort(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    MediaBench b(n, kb::bench::screenOf(state));
    kb::LFpaper& w = kb::LFpaperInstance();
    w.ShowList();
    b.settle();
    bool description = true;
    for (auto _ : state) {
        kb::ui::UserInput::clickHeading(*w.sPapersList, description ? 4 : 1);
        description = !description;
        b.settle();
    }
}

void BM_LFOrganizeListShown(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    MediaBench b(n, kb::bench::screenOf(state));
    kb::organizeLFPapers& w = kb::organizeLFPapersInstance();
    for (auto _ : state) {
        w.ShowOrgPaper();
        b.settle();
        if (w.sPapersList->listCount() != n) state.SkipWithError("not every medium listed");
    }
}

void BM_LFstockPlainRead(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    MediaFolder folder(n);
    const auto file = kb::DataFolder::file("LFstock");
    for (auto _ : state) {
        if (kb::bench::plainReadInBlocks(file) != static_cast<std::int64_t>(n * kb::materialRec::kSize))
            state.SkipWithError("not every medium read");
    }
}

void plainSizes(benchmark::internal::Benchmark* b) {
    b->Arg(5000)->Arg(10000)->ArgName("media")->Unit(benchmark::kMillisecond);
}

void windowSizes(benchmark::internal::Benchmark* b) { kb::bench::windowSizes(b, "media", 5000); }

} // namespace

BENCHMARK(BM_LFMediaListShown)->Apply(windowSizes);
BENCHMARK(BM_LFMediaListHeadingSort)->Apply(windowSizes);
BENCHMARK(BM_LFOrganizeListShown)->Apply(windowSizes);
BENCHMARK(BM_LFstockPlainRead)->Apply(plainSizes);
