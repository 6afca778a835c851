// Big-endian file stream on a POSIX descriptor, with positioned reads and
// writes (no buffer that could hide a failed write until later).
#include "platform/runtime/BinaryStream.h"

#include "platform/runtime/FileModes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>

namespace kb {

namespace {

class StreamCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "kb.stream"; }
    std::string message(int) const override { return "read past the end of the file"; }
};

// Reverses the bytes on a little-endian machine and does nothing on a big-endian one. The swap is
// its own inverse, so reads and writes share it: 0x0102 lies in memory as 02 01 and leaves as 01
// 02. A one-byte value passes unchanged, as the loop runs zero times.
template <typename T>
T byteswapIfLittle(T v) {
    if constexpr (std::endian::native == std::endian::little) {
        unsigned char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(b[i], b[sizeof(T) - 1 - i]);
        std::memcpy(&v, b, sizeof(T));
    }
    return v;
}

// The access mode is a field of its own within the flags, so it is masked out and compared, not
// tested as a single bit.
BinaryStream::Mode modeOf(int flags) {
    return (flags & O_ACCMODE) == O_RDONLY ? BinaryStream::Mode::Read : BinaryStream::Mode::ReadWrite;
}

} // namespace

// The category is one static object because error codes compare their categories by address; a
// second instance would make equal errors differ. The value is 1, since 0 would read as no error.
std::error_code endOfFileError() {
    static const StreamCategory category;
    return std::error_code(1, category);
}

BinaryStream::~BinaryStream() {
    if (fd_ >= 0) ::close(fd_);
}

// The source gives up its descriptor, or its destructor would close the file under the new owner.
// It is then like a closed stream: checkUsable refuses it.
BinaryStream::BinaryStream(BinaryStream&& o) noexcept
    : fd_(o.fd_), mode_(o.mode_), path_(std::move(o.path_)), pos_(o.pos_), error_(o.error_) {
    o.fd_ = -1;
}

BinaryStream& BinaryStream::operator=(BinaryStream&& o) noexcept {
    // Without this test a self-move would close the very descriptor it is about to keep.
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = o.fd_;
        mode_ = o.mode_;
        path_ = std::move(o.path_);
        pos_ = o.pos_;
        error_ = o.error_;
        o.fd_ = -1;
    }
    return *this;
}


// A failed open still returns a stream, with a negative descriptor and the errno recorded as its
// error; the caller has to look at the error, as nothing is thrown.
BinaryStream BinaryStream::open(const std::filesystem::path& path, Mode mode) {
    int flags = (mode == Mode::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC;
    int fd = ::open(path.c_str(), flags);
    BinaryStream s(fd, mode, path);
    if (fd < 0) s.setErrno();
    return s;
}

BinaryStream BinaryStream::openOrCreate(const std::filesystem::path& path) {
    // A new file takes its folder's read/write bits, whatever the umask.
    int fd = openCreating(path, O_RDWR);
    BinaryStream s(fd, modeOf(O_RDWR), path);
    if (fd < 0) s.setErrno();
    return s;
}

BinaryStream BinaryStream::create(const std::filesystem::path& path) {
    // O_TRUNC empties a file that is already there; this is the only difference from openOrCreate.
    int fd = openCreating(path, O_RDWR | O_TRUNC);
    BinaryStream s(fd, Mode::ReadWrite, path);
    if (fd < 0) s.setErrno();
    return s;
}

void BinaryStream::setErrno() { setError(std::error_code(errno, std::generic_category())); }

// Run before the descriptor is used for reading, writing, resizing or flushing. A write on a Read
// stream is refused here, before any system call.
bool BinaryStream::checkUsable(bool forWriting) {
    if (fd_ < 0) {
        setError(std::make_error_code(std::errc::bad_file_descriptor));
        return false;
    }
    if (forWriting && mode_ != Mode::ReadWrite) {
        setError(std::make_error_code(std::errc::permission_denied));
        return false;
    }
    return true;
}

// Reads at pos_ with pread, so the descriptor's own offset plays no part. A short read is
// continued until n bytes are there, the file ends or an error comes. With 4 bytes left and 10
// asked for, it returns 4, moves pos_ by 4 and sets endOfFileError.
std::size_t BinaryStream::readAvailable(char* p, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        ssize_t r = ::pread(fd_, p + got, n - got, static_cast<off_t>(pos_ + static_cast<std::int64_t>(got)));
        if (r < 0) {
            if (errno == EINTR) continue;
            setErrno();
            break;
        }
        if (r == 0) {
            setError(endOfFileError());
            break;
        }
        got += static_cast<std::size_t>(r);
    }
    pos_ += static_cast<std::int64_t>(got);
    return got;
}

bool BinaryStream::readExact(void* buf, std::size_t n) {
    // Zeroed before the check, so the buffer is defined even when the stream is closed.
    std::memset(buf, 0, n);
    if (!checkUsable(false)) return false;
    auto* p = static_cast<char*>(buf);
    // The position has still moved past the partial bytes: a four-byte read with three left gives
    // zeros and leaves pos_ at the end of the file.
    if (readAvailable(p, n) < n) {
        std::memset(p, 0, n);  // a partial number is no number: give zeros
        return false;
    }
    return true;
}

// Continues after a short write. On failure pos_ stands just after the bytes that did get written,
// so part of a value may be in the file.
void BinaryStream::writeBytes(const void* buf, std::size_t n) {
    if (!checkUsable(true)) return;
    std::size_t done = 0;
    const auto* p = static_cast<const char*>(buf);
    while (done < n) {
        ssize_t w = ::pwrite(fd_, p + done, n - done, static_cast<off_t>(pos_ + static_cast<std::int64_t>(done)));
        if (w < 0) {
            if (errno == EINTR) continue;
            setErrno();
            break;
        }
        // A write that makes no progress would keep this loop going for ever, so it counts as a
        // full disk.
        if (w == 0) {
            setError(std::make_error_code(std::errc::no_space_on_device));
            break;
        }
        done += static_cast<std::size_t>(w);
    }
    pos_ += static_cast<std::int64_t>(done);
}

// The result of readExact is not needed here: a failed read leaves zeros, which stay zero when
// swapped. A caller tells a stored 0 from a failure by the stream's error.
template <typename T>
T BinaryStream::readBE() {
    T v{};
    readExact(&v, sizeof v);
    return byteswapIfLittle(v);
}

template <typename T>
void BinaryStream::writeBE(T v) {
    v = byteswapIfLittle(v);
    writeBytes(&v, sizeof v);
}

std::int8_t BinaryStream::readInt8() { return readBE<std::int8_t>(); }
std::uint8_t BinaryStream::readUInt8() { return readBE<std::uint8_t>(); }
std::int16_t BinaryStream::readInt16() { return readBE<std::int16_t>(); }
std::uint16_t BinaryStream::readUInt16() { return readBE<std::uint16_t>(); }
std::int32_t BinaryStream::readInt32() { return readBE<std::int32_t>(); }
std::uint32_t BinaryStream::readUInt32() { return readBE<std::uint32_t>(); }
std::int64_t BinaryStream::readInt64() { return readBE<std::int64_t>(); }
// Floating-point values are swapped as integers and cast only afterwards, so reversed bytes never
// pass through a float, where an odd bit pattern might be changed.
float BinaryStream::readSingle() { return std::bit_cast<float>(readBE<std::uint32_t>()); }
double BinaryStream::readDouble() { return std::bit_cast<double>(readBE<std::uint64_t>()); }
Currency BinaryStream::readCurrency() { return Currency::fromRaw(readBE<std::int64_t>()); }

// Unlike the number reads, this keeps what it got: at the end of the file the string is shorter
// than n and the end-of-file error is set.
std::string BinaryStream::read(std::size_t n) {
    if (!checkUsable(false)) return {};
    std::string out(n, '\0');
    out.resize(readAvailable(out.data(), n));
    return out;
}

void BinaryStream::writeInt8(std::int8_t v) { writeBE(v); }
void BinaryStream::writeUInt8(std::uint8_t v) { writeBE(v); }
void BinaryStream::writeInt16(std::int16_t v) { writeBE(v); }
void BinaryStream::writeUInt16(std::uint16_t v) { writeBE(v); }
void BinaryStream::writeInt32(std::int32_t v) { writeBE(v); }
void BinaryStream::writeUInt32(std::uint32_t v) { writeBE(v); }
void BinaryStream::writeInt64(std::int64_t v) { writeBE(v); }
void BinaryStream::writeSingle(float v) { writeBE(std::bit_cast<std::uint32_t>(v)); }
void BinaryStream::writeDouble(double v) { writeBE(std::bit_cast<std::uint64_t>(v)); }
void BinaryStream::writeCurrency(Currency v) { writeBE(v.raw()); }
void BinaryStream::write(std::string_view bytes) { writeBytes(bytes.data(), bytes.size()); }

// Only sets pos_, without touching the file, so a position past the end is accepted: a read there
// meets the end of the file, and a write there leaves a gap that reads as zeros. A negative
// position records an error and becomes 0.
void BinaryStream::setPosition(std::int64_t pos) {
    if (pos < 0) {
        setError(std::make_error_code(std::errc::invalid_argument));
        pos = 0;
    }
    pos_ = pos;
}

// Asks the file system anew on each call, so growth by another writer shows. A closed stream has
// length 0 and therefore reads as at its end.
bool BinaryStream::eof() const { return pos_ >= length(); }

std::int64_t BinaryStream::length() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
    return static_cast<std::int64_t>(st.st_size);
}

void BinaryStream::setLength(std::int64_t length) {
    if (!checkUsable(true)) return;
    if (length < 0 || ::ftruncate(fd_, static_cast<off_t>(length)) != 0) {
        if (length < 0) setError(std::make_error_code(std::errc::invalid_argument));
        else setErrno();
        return;
    }
    // Shortening pulls the position back to the new end: at 100, cut to 40, it becomes 40. Growing
    // the file leaves it where it was.
    if (pos_ > length) pos_ = length;
}

bool BinaryStream::flush() {
    // Checked as for reading, so flushing a Read stream succeeds with nothing to do.
    if (!checkUsable(false)) return false;
    if (mode_ == Mode::ReadWrite && ::fsync(fd_) != 0) {
        setErrno();
        return false;
    }
    return true;
}

bool BinaryStream::close() {
    if (fd_ < 0) return true;
    int r = ::close(fd_);
    // Cleared whatever close returned: Linux frees the number even on an error, and closing it
    // again could hit a file opened since. A second call therefore returns true.
    fd_ = -1;
    if (r != 0) {
        setErrno();
        return false;
    }
    return true;
}

} // namespace kb
