// Every list of shop data opened on a generated shop at n and 2n (see
// helper/ShopLists.h), beside the floor: the plain read of the file the list
// reads (PlainRead.h), page cache warm.
//
// BM_ShopListFloor      the read of the list's file.
// BM_ShopListOpen       the list opened again and again in one program, as
//                       the user meets it after the first time: from the key
//                       or button to the list filled and shown.
// BM_ShopListFirstOpen  the first opening after the program starts: a new
//                       process (kb_first_open) starts the program, shows
//                       the main menu, then opens the list once and reports
//                       the time of that opening alone.
// Headless (the model alone) and, when the Qt backend is built, on Qt
// offscreen.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchApp.h"
#include "PlainRead.h"
#include "ShopData.h"
#include "helper/ShopOpen.h"

extern char** environ;

namespace {

using kb::bench::kShopLists;
using kb::bench::kShopRows;
using kb::bench::Shop;

void BM_ShopListFloor(benchmark::State& state) {
    const Shop& shop = Shop::at(static_cast<int>(state.range(1)));
    const auto file = shop.file(kShopLists[state.range(0)].file);
    for (auto _ : state) benchmark::DoNotOptimize(kb::bench::plainReadInBlocks(file));
    state.SetLabel(kShopLists[state.range(0)].name);
}

void BM_ShopListOpen(benchmark::State& state) {
    const int list = static_cast<int>(state.range(0)), scale = static_cast<int>(state.range(1));
    const Shop& shop = Shop::at(scale);
    const char* name = kShopLists[list].name;
    kb::DataFolder::setForTesting(shop.data());
    {
        kb::bench::BenchApp app(state.range(2) ? kb::bench::Screen::Qt : kb::bench::Screen::Headless);
        kb::bench::prepareShopList(app.app(), name);
        app.settle();
        for (auto _ : state) {
            kb::ui::ListBox* l = kb::bench::openShopList(app.app(), name);
            app.settle();
            if (!l || l->listCount() != kShopRows[list] * scale + (list == 7 ? 1 - scale : 0))
                state.SkipWithError("not every row listed");
        }
    }
    kb::DataFolder::setForTesting({});
    state.SetLabel(name);
}

// What kb_first_open reports of one opening.
struct Opening {
    double ms = 0, cpuMs = 0;
    int rows = 0;
    long faults = 0;
};

// Runs kb_first_open on the shop to open list number `list`.
bool firstOpening(const Shop& shop, int list, bool qt, Opening& o) {
    kb::bench::plainReadInBlocks(shop.file(kShopLists[list].file));   // the page cache as warm as for the floor
    int out[2];
    if (::pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("HOME=", 0) != 0 && v.rfind("XDG_", 0) != 0) env.push_back(v);
    }
    // The program's settings go to a home of its own, never the user's.
    env.push_back("HOME=" + shop.home().string());
    env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string program = KB_FIRST_OPEN_PATH, data = shop.data().string(), name = kShopLists[list].name,
                screen = qt ? "qt" : "headless";
    char* argv[] = {program.data(), data.data(), name.data(), screen.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char chunk[256];
    for (ssize_t got; (got = ::read(out[0], chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(got));
    ::close(out[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    return std::sscanf(text.c_str(), "%lf %d %lf %ld", &o.ms, &o.rows, &o.cpuMs, &o.faults) == 4;
}

void BM_ShopListFirstOpen(benchmark::State& state) {
    const int list = static_cast<int>(state.range(0)), scale = static_cast<int>(state.range(1));
    const Shop& shop = Shop::at(scale);
    double cpu = 0, faults = 0;
    for (auto _ : state) {
        Opening o;
        if (!firstOpening(shop, list, state.range(2) != 0, o)) {
            state.SkipWithError("the program did not open the list");
            break;
        }
        if (o.rows != kShopRows[list] * scale + (list == 7 ? 1 - scale : 0)) state.SkipWithError("not every row listed");
        state.SetIterationTime(o.ms / 1000.0);
        cpu += o.cpuMs;
        faults += static_cast<double>(o.faults);
    }
    // The processor's share of the opening, and the pages of memory it
    // touched for the first time (each costs a page fault).
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["faults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
    state.SetLabel(kShopLists[list].name);
}

void floors(benchmark::internal::Benchmark* b) {
    for (int list = 0; list < static_cast<int>(std::size(kShopLists)); ++list)
        for (int scale : {1, 2}) b->Args({list, scale});
    b->ArgNames({"list", "scale"})->Unit(benchmark::kMillisecond);
}

void openings(benchmark::internal::Benchmark* b) {
    for (int list = 0; list < static_cast<int>(std::size(kShopLists)); ++list)
        for (int qt = 0; qt <= (KB_BENCH_QT ? 1 : 0); ++qt)
            for (int scale : {1, 2}) b->Args({list, scale, qt});
    b->ArgNames({"list", "scale", "qt"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ShopListFloor)->Apply(floors);
BENCHMARK(BM_ShopListOpen)->Apply(openings);
BENCHMARK(BM_ShopListFirstOpen)->Apply(openings)->UseManualTime()->Iterations(5);

} // namespace
