#pragma once
// Raw bytes for tests that check a record image or what was written to disk
// byte for byte, or plant a damaged file to read back.

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kb::test {

// Every byte of the file; "" when it cannot be read.
inline std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file's contents with exactly these bytes.
inline void putFileBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The permission bits (07777) of the file; 0 when it does not exist.
inline mode_t fileMode(const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

// The names in a folder, sorted, but the one named leaving (a folder's
// ".making" lock, say).
inline std::vector<std::string> folderNames(const std::filesystem::path& folder, std::string_view leaving = {}) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename() != leaving) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// n bytes of an image from offset off as hex, "0A FF 10", for comparing
// with a layout written down by hand. Throws std::out_of_range past the end.
inline std::string hexAt(const std::string& img, std::size_t off, std::size_t n) {
    static const char* d = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        auto b = static_cast<unsigned char>(img.at(off + i));
        if (i) out += ' ';
        out += d[b >> 4];
        out += d[b & 15];
    }
    return out;
}

} // namespace kb::test
