/*
 * Makes a uniquely named directory when constructed and deletes it with its contents when
 * destroyed.
 */
#pragma once
// A fresh temporary folder per test, removed with everything in it afterwards.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace kb::test {

class TempFolder {
public:
    TempFolder() {
        std::string templ = (std::filesystem::temp_directory_path() / "kbtest-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer.
        char* made = ::mkdtemp(templ.data());
        if (!made) throw std::runtime_error("cannot make a temporary folder");
        path_ = made;
    }
    ~TempFolder() {
        // With an error_code, a failed removal does not throw from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder twice.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace kb::test
