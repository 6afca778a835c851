// kb_first_open <KBdata> <list> <qt|headless>: starts Kestrelbid as the
// program starts (the main menu shown), then opens one list of the shop
// once, as a user does first thing in the morning, and prints how long the
// opening took in milliseconds, the rows listed, the processor time of the
// opening in milliseconds and the pages of memory it touched for the first
// time. The list benchmarks run it in a new process for each first opening.

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include <QApplication>

#include "app/App.h"
#include "helper/ShopOpen.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/qt/QtBackend.h"
#include "records/store/DataFolder.h"

namespace {

// Lets the Qt backend lay out and paint what changed, as the event loop would.
void settle(bool qt) {
    if (!qt) return;
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

double cpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

long pageFaults() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt + u.ru_majflt;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: kb_first_open <KBdata> <list> <qt|headless>\n");
        return 2;
    }
    const std::string list = argv[2];
    const bool qt = std::string(argv[3]) == "qt";
    kb::DataFolder::setForTesting(argv[1]);
    if (qt && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    char name[] = "kb_first_open";
    char* qargv[] = {name, nullptr};
    std::unique_ptr<QApplication> qapp;
    std::unique_ptr<kb::ui::Backend> backend;
    if (qt) {
        qapp = std::make_unique<QApplication>(qargc, qargv);
        QApplication::setQuitOnLastWindowClosed(false);
        backend = std::make_unique<kb::ui::QtBackend>();
    } else {
        backend = std::make_unique<kb::headless::HeadlessBackend>();
    }
    auto app = std::make_unique<kb::App>(backend.get());
    if (!app->mystart()) {
        std::fprintf(stderr, "kb_first_open: the program did not start on %s\n", argv[1]);
        return 1;
    }
    settle(qt);
    kb::bench::prepareShopList(*app, list);
    settle(qt);

    const long faultsBefore = pageFaults();
    const double cpuBefore = cpuMs();
    const auto start = std::chrono::steady_clock::now();
    kb::ui::ListBox* shown = kb::bench::openShopList(*app, list);
    settle(qt);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double cpu = cpuMs() - cpuBefore;
    const long faults = pageFaults() - faultsBefore;

    if (!shown) {
        std::fprintf(stderr, "kb_first_open: no list named %s\n", list.c_str());
        return 2;
    }
    std::printf("%.3f %d %.3f %ld\n", ms, shown->listCount(), cpu, faults);
    std::fflush(stdout);
    // The program's end is not what is measured.
    ::_exit(0);
}
