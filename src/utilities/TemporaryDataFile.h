#pragma once
// A file of the data folder written whole under a temporary name ("newquotes",
// "newcust", ...) before a posting renames it over the file it replaces.
// Until keep() is called it is removed again when it goes out of scope, so a
// replacement that failed leaves nothing behind.

#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/runtime/BinaryStream.h"
#include "records/store/DataFolder.h"

namespace kb {

class TemporaryDataFile {
public:
    explicit TemporaryDataFile(const char* name) : path_(DataFolder::file(name)) {
        std::error_code ec;
        std::filesystem::remove(path_, ec);   // one left by a run that stopped
        stream_ = BinaryStream::create(path_);
    }
    ~TemporaryDataFile() {
        stream_.close();
        if (!keep_) {
            std::error_code ec;
            std::filesystem::remove(path_, ec);
        }
    }
    TemporaryDataFile(const TemporaryDataFile&) = delete;
    TemporaryDataFile& operator=(const TemporaryDataFile&) = delete;

    void write(const void* bytes, std::size_t n) { stream_.write(std::string_view(static_cast<const char*>(bytes), n)); }
    // Flushed to the disk and closed; false when any write failed.
    bool finish() { return stream_.isOpen() && stream_.ok() && stream_.flush() && stream_.close(); }
    // From now on the posting owns the file.
    void keep() { keep_ = true; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    BinaryStream stream_;
    bool keep_ = false;
};

} // namespace kb
