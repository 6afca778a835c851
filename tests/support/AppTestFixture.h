#pragma once
// A Kestrelbid application object on a temporary data folder, with the
// headless backend, its driver and a virtual clock. The data folder is
// prepared as a fresh installation prepares it (empty record, index and
// counter files, the subfolders, a starter standards file); a test changes it
// before calling start() to try other situations (a missing customer index,
// for instance).
//
// Message boxes are answered by the headless dialog responder: a test queues
// the ones it expects (backend.dialogs.expectMsgBox) and any other one fails
// the test, whether or not the program went on past it.

#include "app/App.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/UiDriver.h"
#include "records/store/DataFolder.h"
#include "standards/StandardsFile.h"
#include "support/DialogChecks.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

namespace kbtest {

// A fresh temporary folder, removed with everything in it afterwards.
using AppTempFolder = kb::test::TempFolder;

// Prepares an empty data folder as a new installation does: the empty
// record, index and counter files and the subfolders; the counters hold 0,
// so the first number drawn is 1.
inline void makeKBdata(const std::filesystem::path& dir, bool withStandards = true) {
    namespace fs = std::filesystem;
    fs::create_directories(dir);
    for (const char* sub : {"oldjobs", "accounts", "paperOrders", "KBtext"}) fs::create_directories(dir / sub);
    for (const char* f : {"quotes", "quotesx", "jobfile", "jobfilex", "customers", "customersx", "stdstock",
                          "Splrstock", "LFstock", "ink", "paperOrders/PaperRequired"}) {
        std::ofstream(dir / f, std::ios::binary | std::ios::trunc);
    }
    for (const char* f : {"jobnum", "inv#", "delTicketNum", "paperNum"}) {
        std::ofstream out(dir / f, std::ios::binary | std::ios::trunc);
        const std::array<char, 4> zero{};
        out.write(zero.data(), zero.size());
    }
    if (withStandards) kb::writeStarterStandards(dir);
}

// Points the data store at a folder for the lifetime of the guard.
class ScopedDataFolder {
public:
    explicit ScopedDataFolder(const std::filesystem::path& p) { kb::DataFolder::setForTesting(p); }
    ~ScopedDataFolder() { kb::DataFolder::setForTesting({}); }
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;
};

// A headless Kestrelbid, built in this order: the folders,
// the backend (whose virtual clock becomes the process clock while the
// application lives), the application object and the driver.
class AppHarness {
public:
    explicit AppHarness(bool prepareData = true) : dataGuard_(kbdata()) {
        if (prepareData) makeKBdata(kbdata());
        std::filesystem::create_directories(appData());
        std::filesystem::create_directories(programFolder() / "Resources");
        backend.appFolder = programFolder().string();
        backend.resFolder = (programFolder() / "Resources").string();
        backend.dataFolder = appData().string();
        app = std::make_unique<kb::App>(&backend);
        drv = std::make_unique<kb::headless::UiDriver>(*app, backend);
    }
    ~AppHarness() {
        // The driver, then the application object (with its windows), while
        // the data folder guard and the backend are still there.
        drv.reset();
        app.reset();
        expectNoUnexpectedDialog(backend.dialogs);
    }

    std::filesystem::path root() const { return tmp_.path(); }
    std::filesystem::path kbdata() const { return tmp_.path() / "KBdata"; }
    std::filesystem::path appData() const { return tmp_.path() / "appdata"; }
    std::filesystem::path programFolder() const { return tmp_.path() / "program"; }
    std::filesystem::path settingsFolder() const { return appData() / "KBSettings"; }

    // Runs the start-up sequence; true when the program goes on.
    bool start() { return app->mystart(); }

private:
    AppTempFolder tmp_;
    ScopedDataFolder dataGuard_;

public:
    kb::headless::HeadlessBackend backend;
    std::unique_ptr<kb::App> app;
    std::unique_ptr<kb::headless::UiDriver> drv;
};

// GoogleTest fixture: one headless Kestrelbid per test, not yet started.
// Fails the test when a queued message box was never shown (and, through the
// harness, when one nobody expected was).
class AppTest : public ::testing::Test {
protected:
    AppHarness h;
    kb::headless::HeadlessBackend& backend = h.backend;
    kb::App& app = *h.app;
    kb::headless::UiDriver& drv = *h.drv;

    // Starts the program and expects it to go on.
    void startApp() { ASSERT_TRUE(h.start()) << "the start-up sequence stopped"; }

    void TearDown() override { expectEveryExpectedDialogShown(backend.dialogs); }
};

} // namespace kbtest
