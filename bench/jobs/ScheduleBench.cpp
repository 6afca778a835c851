// The production schedule of a busy shop: n and 2n jobs in production
// (30,000 and 60,000), sheet-fed, digital, booklet and large-format jobs in
// every stage, each listed job repriced for its main quantity, the report
// filling the schedule window (headless and, when built, on Qt offscreen).
// Beside it the plain read of the same "jobfile", and the job status
// window's OK storing one job's stage and date and showing the list of
// jobs in production again.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchApp.h"
#include "PlainRead.h"
#include "SampleJobs.h"
#include "app/MainMenu.h"
#include "jobs/jobStatus.h"
#include "jobs/schedule.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/summary/loadQuote.h"
#include "records/store/jobs/JobStore.h"

namespace {

using kb::test::JobRecords;

// Standards that price the four sample jobs, and the shop's machine names.
struct Samples : kb::bench::SampleJobs {
    void install(kb::App& app) const {
        static_cast<kb::ModuleState&>(app) = *standards.module;
        app.std = standards.prod;
        app.dig = standards.dig;
        for (int p = 1; p <= 12; ++p) app.mitem(2, p) = "Press " + std::to_string(p);
        for (int p = 1; p <= 6; ++p) app.mitem(5, p) = "Digital " + std::to_string(p);
        for (int p = 1; p <= 10; ++p) app.extraStds.set_lfPrinterName(p, "Wide " + std::to_string(p));
        app.std.set_showSellPrice(1);
        app.customersFile = kb::DataFolder::file("customers");
        std::ofstream(app.customersFile, std::ios::binary | std::ios::app);
    }
};

// A "jobfile" (and its index) of n jobs in production.
void writeJobs(const Samples& s, int n) {
    std::ofstream records(kb::DataFolder::file("jobfile"), std::ios::binary | std::ios::trunc);
    std::ofstream index(kb::DataFolder::file("jobfilex"), std::ios::binary | std::ios::trunc);
    const JobRecords* kinds[] = {&s.offset, &s.digital, &s.booklet, &s.roll};
    for (int i = 0; i < n; ++i) {
        kb::njobRec job = kinds[i % 4]->job;
        job.set_jobNumber(i + 1);
        job.set_status(static_cast<std::int8_t>(1 + (i / 4) % 9));
        job.set_dueDate(3870000000u + static_cast<std::uint32_t>(i * 7919 % 400) * 86400u);
        job.set_press(1, static_cast<std::int8_t>(1 + i % 12));
        job.set_printer(static_cast<std::int16_t>(1 + i % 6));
        job.set_description("Job description " + std::to_string(i % 977));
        job.set_companyName("Customer " + std::to_string(i % 311));
        job.set_quantity(1, job.quantity(1) + i % 97);
        records << job.StringValue(false);
        index << kb::JobStore::indexEntry(job).StringValue(false);
    }
}

void BM_ScheduleShown(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    kb::bench::BenchDataFolder folder("kbschedulebench");
    Samples samples;
    writeJobs(samples, n);
    kb::bench::BenchApp b(kb::bench::screenOf(state));
    samples.install(b.app());
    kb::schedule& w = kb::scheduleInstance();
    for (auto _ : state) {
        // The window is emptied first, untimed: a report the same as the one
        // shown is not laid out again, and each iteration must lay out the
        // whole report as a user waits for it.
        state.PauseTiming();
        w.ef->setText("");
        b.settle();
        state.ResumeTiming();
        w.showdates();
        b.settle();
        if (w.ef->text().find("There are ") == std::string::npos) state.SkipWithError("no report");
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ScheduleShown)->Apply([](benchmark::internal::Benchmark* b) {
    kb::bench::windowSizes(b, "jobs", 30000);
});

// The first opening, as a user meets it every morning: the program has just
// started and shows its main menu; S opens the schedule and fills it. Each
// iteration is a process of its own (the benchmark starts itself again with
// the data folder in its environment), so Qt's widgets, fonts and the text
// view are all met for the first time; the time is taken in that process
// from the key to the window painted with the report.
constexpr const char* kFirstOpeningFolder = "KB_BENCH_SCHEDULE_FIRST_FOLDER";
constexpr const char* kFirstOpeningResult = "KB_BENCH_SCHEDULE_FIRST_RESULT";

void BM_ScheduleFirstOpeningInAFreshProcess(benchmark::State& state) {
#if KB_BENCH_QT
    const int n = static_cast<int>(state.range(0));
    kb::bench::BenchDataFolder folder("kbschedulefirstbench");
    Samples samples;
    writeJobs(samples, n);
    const std::string data = kb::DataFolder::path().string();
    const std::string result = data + "/../first-opening";
    for (auto _ : state) {
        std::filesystem::remove(result);
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        const std::string filter = "--benchmark_filter=^ScheduleFirstOpeningChild/";
        std::vector<std::string> env{std::string(kFirstOpeningFolder) + "=" + data,
                                     std::string(kFirstOpeningResult) + "=" + result, "QT_QPA_PLATFORM=offscreen"};
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0) env.emplace_back(*e);
        std::vector<char*> envp, argv{const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()), nullptr};
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        // The child's own report would only repeat what this one says.
        posix_spawn_file_actions_t quiet;
        ::posix_spawn_file_actions_init(&quiet);
        ::posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int status = 0;
        const int spawned = ::posix_spawn(&pid, self.c_str(), &quiet, nullptr, argv.data(), envp.data());
        ::posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0 ||
            ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child program failed");
            break;
        }
        double seconds = 0;
        if (!(std::ifstream(result) >> seconds) || seconds <= 0) {
            state.SkipWithError("the child program measured nothing");
            break;
        }
        state.SetIterationTime(seconds);
    }
#else
    state.SkipWithError("needs the Qt backend");
#endif
}
BENCHMARK(BM_ScheduleFirstOpeningInAFreshProcess)
    ->ArgName("jobs")
    ->Arg(30000)
    ->Arg(60000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

#if KB_BENCH_QT
// The child's side: registered only in the process started for it.
void ScheduleFirstOpeningChild(benchmark::State& state) {
    kb::DataFolder::setForTesting(std::getenv(kFirstOpeningFolder));
    Samples samples;
    kb::bench::BenchApp b(kb::bench::Screen::Qt);
    samples.install(b.app());
    kb::MainMenuInstance().show();
    b.settle();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        kb::schedule& w = kb::scheduleInstance();
        w.showdates();
        b.settle();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (w.ef->text().find("There are ") == std::string::npos) std::_Exit(2);
        std::ofstream(std::getenv(kFirstOpeningResult)) << took.count() << "\n";
        // Once only: a second opening is no first one.
        std::_Exit(0);
    }
}
const bool kChildRegistered = [] {
    if (std::getenv(kFirstOpeningFolder) && std::getenv(kFirstOpeningResult))
        benchmark::RegisterBenchmark("ScheduleFirstOpeningChild", ScheduleFirstOpeningChild)->Iterations(1);
    return true;
}();
#endif

// The floor: the same file read whole.
void BM_ScheduleJobFilePlainRead(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    kb::bench::BenchDataFolder folder("kbschedulereadbench");
    Samples samples;
    writeJobs(samples, n);
    const auto file = kb::DataFolder::file("jobfile");
    for (auto _ : state) {
        if (kb::bench::plainReadInBlocks(file) != static_cast<std::int64_t>(n * kb::njobRec::kSize))
            state.SkipWithError("not every job read");
    }
}
BENCHMARK(BM_ScheduleJobFilePlainRead)->Arg(30000)->Arg(60000)->Unit(benchmark::kMillisecond);

// OK in the job status window: the stage and date stored into the job file,
// the list of jobs in production filled again. Headless: the model alone
// (the message box that follows is answered at once).
void BM_JobStatusOk(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    kb::bench::BenchDataFolder folder("kbjobstatusbench");
    Samples samples;
    writeJobs(samples, n);
    // The fixture's files reach the disk before timing: a shop's job file is
    // already there, and the save's flush must not pay for writing it all.
    ::sync();
    kb::headless::HeadlessBackend backend;
    kb::App app(&backend);
    samples.install(app);
    kb::njobRec job;
    kb::JobStore::find(job, n / 2, kb::JobStore::kJobs);
    int stage = 1;
    for (auto _ : state) {
        app.grec = job;
        app.pendingAction = "STATUS";
        kb::jobStatus& w = kb::jobStatusInstance();
        w.showStatus();
        w.stageButtons()[static_cast<std::size_t>(stage)]->setValue(true);
        stage = stage % 9 + 1;
        backend.dialogs.expectMsgBox("Job has been updated");
        w.OK_Action();
        if (kb::loadQuoteInstance().quoteList->listCount() != n) state.SkipWithError("not every job listed");
    }
}
BENCHMARK(BM_JobStatusOk)->Arg(30000)->Arg(60000)->Unit(benchmark::kMillisecond);

} // namespace
