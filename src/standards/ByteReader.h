#pragma once
// Sequential big-endian reading from a byte image held in memory: the
// standards file is read whole, checked for its length, and then taken apart
// block by block from one of these. Reading past the end yields zero bytes;
// the loaders check the length first, so that never happens on a load.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kb {

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes, std::size_t pos = 0) : bytes_(bytes), pos_(pos) {}

    std::size_t position() const { return pos_; }
    void setPosition(std::size_t p) { pos_ = p; }
    std::size_t remaining() const { return pos_ < bytes_.size() ? bytes_.size() - pos_ : 0; }

    // n bytes as they are (zero bytes beyond the end).
    std::string readBytes(std::size_t n) {
        std::string out(n, '\0');
        std::size_t k = std::min(n, remaining());
        if (k) std::memcpy(out.data(), bytes_.data() + pos_, k);
        pos_ += n;
        return out;
    }
    void skip(std::size_t n) { pos_ += n; }

    std::uint8_t readUInt8() { return static_cast<std::uint8_t>(next()); }
    std::int8_t readInt8() { return static_cast<std::int8_t>(next()); }
    std::int16_t readInt16() { return static_cast<std::int16_t>(readUnsigned(2)); }
    std::int32_t readInt32() { return static_cast<std::int32_t>(readUnsigned(4)); }
    std::uint32_t readUInt32() { return static_cast<std::uint32_t>(readUnsigned(4)); }

private:
    unsigned char next() {
        unsigned char c = pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_]) : 0;
        ++pos_;
        return c;
    }
    std::uint64_t readUnsigned(int n) {
        std::uint64_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 8) | next();
        return v;
    }

    std::string_view bytes_;
    std::size_t pos_;
};

} // namespace kb
