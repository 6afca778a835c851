#pragma once
// One open data file for one operation: the runtime's big-endian binary
// stream together with the advisory lock taken on its descriptor (shared for
// reading, exclusive for writing). Closing the stream, or destroying it,
// releases the lock. Only the opener (DataOpener) hands these out.
//
// The lock is an open-file-description lock on the whole file: it belongs to
// this descriptor alone, so closing another descriptor of the same file, in
// this process or another, never drops it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/BinaryStream.h"
#include "platform/runtime/FileLock.h"

namespace kb {

class DataStream {
public:
    DataStream() = default;
    DataStream(BinaryStream stream, FileLock lock) : stream_(std::move(stream)), lock_(std::move(lock)) {}
    // A file that is not there, opened for reading: it reads as an empty
    // file, and nothing is made on the disk for it.
    static DataStream missing(const std::filesystem::path& file) {
        DataStream s;
        s.missingFile_ = file;
        return s;
    }
    ~DataStream() { close(); }
    DataStream(DataStream&&) noexcept = default;
    DataStream& operator=(DataStream&& other) noexcept {
        if (this != &other) {
            close();
            stream_ = std::move(other.stream_);
            lock_ = std::move(other.lock_);
            lastError_ = other.lastError_;
            missingFile_ = std::move(other.missingFile_);
        }
        return *this;
    }
    DataStream(const DataStream&) = delete;
    DataStream& operator=(const DataStream&) = delete;

    bool isOpen() const { return stream_.isOpen(); }
    bool writable() const { return stream_.isWritable(); }
    const std::filesystem::path& file() const { return stream_.isOpen() ? stream_.path() : missingFile_; }
    // Whether this reads a file that does not exist (see missing()).
    bool isMissingFile() const { return !stream_.isOpen() && !missingFile_.empty(); }

    std::int64_t length() const { return stream_.isOpen() ? stream_.length() : 0; }
    // Cuts or lengthens the file (new bytes are zero).
    bool setLength(std::int64_t n);

    std::int64_t position() const { return stream_.position(); }
    void setPosition(std::int64_t p) { stream_.setPosition(p < 0 ? 0 : p); }

    // Reads up to n bytes at the position; fewer at the end of the file,
    // which is no error here: the stores read records past the end on purpose.
    std::string read(std::size_t n);
    std::size_t readInto(void* buffer, std::size_t n);
    // Writes all the bytes at the position or reports failure.
    bool write(std::string_view bytes);
    bool write(const void* bytes, std::size_t n) { return write(std::string_view(static_cast<const char*>(bytes), n)); }

    // Big-endian numbers; reading past the end yields 0.
    std::int32_t readInt32();
    bool writeInt32(std::int32_t v);
    std::uint8_t readUInt8();
    bool writeUInt8(std::uint8_t v);

    // Pushes what was written to the disk itself.
    bool flush();

    // The errno value of the last failed operation, 0 when none failed.
    int lastErrorCode() const { return lastError_; }

    // The underlying stream, for callers that read or write other number types.
    BinaryStream& binary() { return stream_; }

    // Releases the lock and closes the file.
    void close();

private:
    bool settle(bool eofIsFine);

    BinaryStream stream_;
    std::optional<FileLock> lock_;
    int lastError_ = 0;
    std::filesystem::path missingFile_;
};

} // namespace kb
