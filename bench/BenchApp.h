#pragma once
// What the window benchmarks share: a data folder of their own for the
// run, and the program's application object on the headless backend (the
// model alone) or, when the Qt backend is built, on Qt offscreen.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/App.h"
#include "platform/headless/HeadlessBackend.h"
#include "records/store/DataFolder.h"

#ifndef KB_BENCH_QT
#define KB_BENCH_QT 0
#endif
#if KB_BENCH_QT
#include "platform/qt/QtBackend.h"

#include <QApplication>
#endif

namespace kb::bench {

// An empty KBdata in a fresh temporary folder, the data folder while it lives.
class BenchDataFolder {
public:
    explicit BenchDataFolder(const char* prefix) {
        std::string tmpl = std::string("/tmp/") + prefix + "XXXXXX";
        root_ = ::mkdtemp(tmpl.data());
        std::filesystem::create_directories(root_ / "KBdata");
        kb::DataFolder::setForTesting(root_ / "KBdata");
    }
    ~BenchDataFolder() {
        kb::DataFolder::setForTesting({});
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;

private:
    std::filesystem::path root_;
};

enum class Screen { Headless, Qt };

// The application object on one backend.
class BenchApp {
public:
    explicit BenchApp(Screen screen) {
#if KB_BENCH_QT
        if (screen == Screen::Qt) {
            qtApp();
            qt_ = std::make_unique<kb::ui::QtBackend>();
            app_ = std::make_unique<kb::App>(qt_.get());
            return;
        }
#endif
        (void)screen;
        app_ = std::make_unique<kb::App>(&headless_);
    }
    ~BenchApp() {
        app_.reset();
#if KB_BENCH_QT
        qt_.reset();
        if (qApp) QCoreApplication::processEvents();
#endif
    }
    BenchApp(const BenchApp&) = delete;
    BenchApp& operator=(const BenchApp&) = delete;

    kb::App& app() { return *app_; }
    // Lets the Qt backend lay out and paint what changed, as the event loop would.
    void settle() {
#if KB_BENCH_QT
        if (qt_) QCoreApplication::processEvents();
#endif
    }

private:
#if KB_BENCH_QT
    static QApplication& qtApp() {
        static int argc = 1;
        static char name[] = "kb_bench";
        static char* argv[] = {name, nullptr};
        static QApplication* a = [] {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
            auto* q = new QApplication(argc, argv);
            QApplication::setQuitOnLastWindowClosed(false);
            return q;
        }();
        return *a;
    }
    std::unique_ptr<kb::ui::QtBackend> qt_;
#endif
    kb::headless::HeadlessBackend headless_;
    std::unique_ptr<kb::App> app_;
};

// The sizes of a window benchmark: n and 2n on each backend built.
inline void windowSizes(benchmark::internal::Benchmark* b, const char* what, int n = 50000) {
    for (int screen = 0; screen <= (KB_BENCH_QT ? 1 : 0); ++screen)
        for (int size : {n, 2 * n}) b->Args({size, screen});
    b->ArgNames({what, "qt"})->Unit(benchmark::kMillisecond);
}

inline Screen screenOf(const benchmark::State& state) { return state.range(1) ? Screen::Qt : Screen::Headless; }

} // namespace kb::bench
