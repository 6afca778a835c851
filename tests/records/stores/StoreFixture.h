#pragma once
// A fresh data folder per test, with the subfolders the stores write into, a
// virtual clock, a recording notifier and an application object, all
// installed for the test's lifetime.

#include <filesystem>
#include <string>

#include "support/DataFolderTest.h"
#include "support/FileBytes.h"

namespace kb::test {

class StoreFixture : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        if (HasFatalFailure()) return;
        std::filesystem::create_directories(data / "oldjobs");
        std::filesystem::create_directories(data / "accounts");
    }

    std::string bytesOf(const std::filesystem::path& p) const { return fileBytes(p); }
    void put(const std::filesystem::path& p, const std::string& bytes) const { putFileBytes(p, bytes); }
    std::uintmax_t sizeOf(const std::filesystem::path& p) const { return std::filesystem::file_size(p); }
    mode_t modeOf(const std::filesystem::path& p) const { return fileMode(p); }
};

} // namespace kb::test
