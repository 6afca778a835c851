#pragma once
// A fresh data folder per test (an empty KBdata in a temporary folder,
// shared through its group as a shop's usually is: 0770, so new files are
// 0660), a virtual clock, a recording notifier and an
// application object, all installed for the test's lifetime. Fixtures that
// need more in the folder add it after calling SetUp.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/runtime/Clock.h"
#include "records/AppState.h"
#include "records/Notifier.h"
#include "records/store/DataFolder.h"
#include "support/TempFolder.h"

namespace kb::test {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = root / "KBdata";
        std::filesystem::create_directories(data);
        std::filesystem::permissions(data, std::filesystem::perms(0770));
        DataFolder::setForTesting(data);
    }
    void TearDown() override { DataFolder::setForTesting({}); }

    TempFolder rootFolder;
    std::filesystem::path root = rootFolder.path();
    std::filesystem::path data;
    VirtualClock clock;
    ScopedClock clockGuard{clock};
    RecordingNotifier notes;
    ScopedNotifier notesGuard{notes};
    AppState app;
    ScopedAppState appGuard{app};
};

} // namespace kb::test
