/*
 * Owns one uniquely named directory under the system's temporary path for the lifetime of an
 * object.
 */
#pragma once
// A fresh temporary folder per test, removed with everything in it afterwards.

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace kb::test {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the chosen name over the X characters, so it needs a writable string.
        std::string templ = (std::filesystem::temp_directory_path() / "kbrt-XXXXXX").string();
        char* made = ::mkdtemp(templ.data());
        path_ = made ? std::filesystem::path(made) : std::filesystem::path();
    }
    ~TempFolder() {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same folder twice.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace kb::test
