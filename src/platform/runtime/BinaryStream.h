#pragma once
// A big-endian binary file stream, as the data files are laid out: numbers
// of every width, Currency, raw bytes, a position and a length that can be
// set. Errors are never silent: the first failed operation (a read past the
// end, a write the disk refused, a write to a stream opened for reading) is
// kept in lastError() until clearError(); a failed read gives zeros. The
// stream owns its descriptor and closes it when destroyed.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/runtime/Currency.h"

namespace kb {

// The error kept when a read finds fewer bytes than it asked for.
std::error_code endOfFileError();

class BinaryStream {
public:
    enum class Mode { Read, ReadWrite };

    BinaryStream() = default;
    ~BinaryStream();
    BinaryStream(BinaryStream&& other) noexcept;
    BinaryStream& operator=(BinaryStream&& other) noexcept;
    BinaryStream(const BinaryStream&) = delete;
    BinaryStream& operator=(const BinaryStream&) = delete;

    // Opens an existing file; check isOpen() / lastError().
    static BinaryStream open(const std::filesystem::path& path, Mode mode);
    // Opens for reading and writing, creating an empty file when missing. A
    // new file (here and in create) takes its folder's read/write bits.
    static BinaryStream openOrCreate(const std::filesystem::path& path);
    // Creates the file, or empties an existing one, for reading and writing.
    static BinaryStream create(const std::filesystem::path& path);

    bool isOpen() const { return fd_ >= 0; }
    bool isWritable() const { return fd_ >= 0 && mode_ == Mode::ReadWrite; }
    int fd() const { return fd_; }
    const std::filesystem::path& path() const { return path_; }

    std::int8_t readInt8();
    std::uint8_t readUInt8();
    std::int16_t readInt16();
    std::uint16_t readUInt16();
    std::int32_t readInt32();
    std::uint32_t readUInt32();
    std::int64_t readInt64();
    float readSingle();
    double readDouble();
    Currency readCurrency();
    // Up to n bytes; fewer only at the end of the file (which sets the error).
    std::string read(std::size_t n);

    void writeInt8(std::int8_t v);
    void writeUInt8(std::uint8_t v);
    void writeInt16(std::int16_t v);
    void writeUInt16(std::uint16_t v);
    void writeInt32(std::int32_t v);
    void writeUInt32(std::uint32_t v);
    void writeInt64(std::int64_t v);
    void writeSingle(float v);
    void writeDouble(double v);
    void writeCurrency(Currency v);
    void write(std::string_view bytes);

    std::int64_t position() const { return pos_; }
    void setPosition(std::int64_t pos);
    bool eof() const;
    std::int64_t length() const;
    // Cuts the file short or extends it with zeros.
    void setLength(std::int64_t length);
    // Pushes written data to the disk itself (fsync); false when it failed.
    bool flush();
    // Closes; false (and lastError()) when closing reported a failure.
    bool close();

    std::error_code lastError() const { return error_; }
    bool ok() const { return !error_; }
    void clearError() { error_.clear(); }

private:
    BinaryStream(int fd, Mode mode, std::filesystem::path path) : fd_(fd), mode_(mode), path_(std::move(path)) {}
    void setError(std::error_code ec) {
        if (!error_) error_ = ec;
    }
    void setErrno();
    // False, with the error recorded, when the stream is closed or (for
    // writing) opened read-only.
    bool checkUsable(bool forWriting);
    // Reads up to n bytes at the position and moves past what was read; stops
    // at the end of the file or an error, recorded. Returns the count read.
    std::size_t readAvailable(char* p, std::size_t n);
    bool readExact(void* buf, std::size_t n);
    void writeBytes(const void* buf, std::size_t n);
    template <typename T> T readBE();
    template <typename T> void writeBE(T v);

    int fd_ = -1;
    Mode mode_ = Mode::Read;
    std::filesystem::path path_;
    std::int64_t pos_ = 0;
    std::error_code error_;
};

} // namespace kb
