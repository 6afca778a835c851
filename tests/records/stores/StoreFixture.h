#pragma once
// A fresh data folder per test, a virtual clock, a recording notifier and an
// application object, all installed for the test's lifetime.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/runtime/Clock.h"
#include "records/AppState.h"
#include "records/Notifier.h"
#include "records/store/DataFolder.h"

namespace kb::test {

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/kbstoreXXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        root = tmpl;
        data = root / "KBdata";
        std::filesystem::create_directories(data / "oldjobs");
        std::filesystem::create_directories(data / "accounts");
        DataFolder::setForTesting(data);
        DataFolder::modes() = DataFileModes{};
    }
    void TearDown() override {
        DataFolder::setForTesting({});
        DataFolder::modes() = DataFileModes{};
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    std::string bytesOf(const std::filesystem::path& p) const {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void put(const std::filesystem::path& p, const std::string& bytes) const {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::uintmax_t sizeOf(const std::filesystem::path& p) const { return std::filesystem::file_size(p); }
    mode_t modeOf(const std::filesystem::path& p) const {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mode & 07777;
    }

    std::filesystem::path root;
    std::filesystem::path data;
    VirtualClock clock;
    ScopedClock clockGuard{clock};
    RecordingNotifier notes;
    ScopedNotifier notesGuard{notes};
    AppState app;
    ScopedAppState appGuard{app};
};

} // namespace kb::test
