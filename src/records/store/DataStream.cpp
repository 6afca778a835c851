/*
 * Gives each read and write an outcome of its own on top of a stream that keeps its errors. The
 * writing methods clear the old error, act, and let settle() judge the result, while the number
 * reads go through readInto(), which calls pread and records errno itself. No method here resets
 * lastError_, so a failure stays recorded through later successes.
 */
#include "records/store/DataStream.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kb {

// Takes the outcome of the operation just done from the stream's sticky
// error, so that each operation reports for itself.
bool DataStream::settle(bool eofIsFine) {
    std::error_code ec = stream_.lastError();
    stream_.clearError();
    if (!ec || (eofIsFine && ec == endOfFileError())) return true;
    lastError_ = ec.value() != 0 ? ec.value() : -1;
    return false;
}

bool DataStream::setLength(std::int64_t n) {
    stream_.clearError();
    stream_.setLength(n < 0 ? 0 : n);
    return settle(false);
}

std::string DataStream::read(std::size_t n) {
    if (isMissingFile()) return {};  // an empty file: nothing to read, no failure
    stream_.clearError();
    std::string s = stream_.read(n);
    settle(true);
    return s;
}

std::size_t DataStream::readInto(void* buffer, std::size_t n) {
    // Straight into the caller's buffer: the index scans read megabytes here.
    if (!stream_.isOpen()) return 0;
    auto* p = static_cast<char*>(buffer);
    std::size_t got = 0;
    const std::int64_t at = stream_.position();
    // pread may give less than asked: if 6 of 10 bytes come, the next round asks for 4 at offset
    // at + 6.
    while (got < n) {
        ssize_t r = ::pread(stream_.fd(), p + got, n - got, static_cast<off_t>(at + static_cast<std::int64_t>(got)));
        if (r < 0) {
            if (errno == EINTR) continue;
            lastError_ = errno;
            break;
        }
        if (r == 0) break;  // the end of the file
        got += static_cast<std::size_t>(r);
    }
    // pread leaves the file position alone, so it is moved on here by the bytes received, also
    // after a failure.
    stream_.setPosition(at + static_cast<std::int64_t>(got));
    return got;
}

bool DataStream::write(std::string_view bytes) {
    stream_.clearError();
    stream_.write(bytes);
    return settle(false);
}

std::int32_t DataStream::readInt32() {
    // Bytes past the end stay zero: a file holding only 01 02 reads as 0x01020000, or 16908288.
    // Callers must check the length to notice.
    unsigned char b[4] = {0, 0, 0, 0};
    readInto(b, 4);
    return static_cast<std::int32_t>((std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
                                     (std::uint32_t{b[2]} << 8) | std::uint32_t{b[3]});
}

bool DataStream::writeInt32(std::int32_t v) {
    stream_.clearError();
    stream_.writeInt32(v);
    return settle(false);
}

std::uint8_t DataStream::readUInt8() {
    unsigned char b = 0;
    readInto(&b, 1);
    return b;
}

bool DataStream::writeUInt8(std::uint8_t v) {
    stream_.clearError();
    stream_.writeUInt8(v);
    return settle(false);
}

bool DataStream::flush() {
    if (!stream_.isOpen()) return false;
    if (!stream_.isWritable()) return true;
    stream_.clearError();
    bool ok = stream_.flush();
    // settle() stands first so that the stream's error is taken and cleared even when the flush
    // returned false.
    return settle(false) && ok;
}

void DataStream::close() {
    // The lock goes first, while its descriptor is still open; a second close finds nothing left
    // to do.
    if (lock_) {
        lock_->unlock();
        lock_.reset();
    }
    if (stream_.isOpen()) stream_.close();
}

} // namespace kb
