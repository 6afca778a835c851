#pragma once
// Sequential big-endian writing into a byte image held in memory, the image
// of the whole standards file before it goes to the disk. The image starts as
// a copy of the file on disk, so bytes the format leaves unwritten (skipped)
// keep what the file held; writing beyond the end lengthens the image with
// zero bytes first.

#include <cstdint>
#include <string>
#include <string_view>

namespace kb {

class ByteWriter {
public:
    explicit ByteWriter(std::string& image, std::size_t pos = 0) : image_(image), pos_(pos) {}

    std::size_t position() const { return pos_; }
    void setPosition(std::size_t p) { pos_ = p; }

    void writeBytes(std::string_view b) {
        reach(pos_ + b.size());
        image_.replace(pos_, b.size(), b);
        pos_ += b.size();
    }
    // Moves on without writing; a skipped stretch past the end reads as zeros.
    void skip(std::size_t n) {
        pos_ += n;
        reach(pos_);
    }

    void writeUInt8(std::uint8_t v) { put(v, 1); }
    void writeInt8(std::int8_t v) { put(static_cast<std::uint8_t>(v), 1); }
    void writeInt16(std::int16_t v) { put(static_cast<std::uint16_t>(v), 2); }
    void writeInt32(std::int32_t v) { put(static_cast<std::uint32_t>(v), 4); }
    void writeUInt32(std::uint32_t v) { put(v, 4); }

private:
    void reach(std::size_t end) {
        if (image_.size() < end) image_.resize(end, '\0');
    }
    void put(std::uint64_t v, int n) {
        reach(pos_ + n);
        for (int i = n - 1; i >= 0; --i) {
            image_[pos_ + i] = static_cast<char>(v & 0xFF);
            v >>= 8;
        }
        pos_ += n;
    }

    std::string& image_;
    std::size_t pos_;
};

} // namespace kb
