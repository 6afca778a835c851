#pragma once
// Fixed-layout records. Every record is held as its big-endian image: the
// bytes a file holds. Each record type lists its fields once, in an X-macro
// table (kind, name, offset, count, width); the table generates the typed
// accessors and a field description from which the byte swap works and a
// static check proves that the fields tile the record with no gap.
//
// Accessors generated per field kind:
//   scalar numbers   T name() const;                 void set_name(T v);
//   number arrays    T name(int i) const;            void set_name(int i, T v);
//   BOOL / BOOLA     bool name([i]) const;           void set_name([i,] int v)  (stores bit 0)
//   LTEXT            std::string name() const;       void set_name(std::string_view utf8);
//                    std::uint8_t name_len() const;  void set_name_len(std::uint8_t);
//                    std::string name_bytes() const; void set_name_bytes(std::string_view stored);
//   TEXT             std::string name() const;       void set_name(std::string_view utf8);
//                    plus name_bytes / set_name_bytes
//   LTEXTS / TEXTS   the same with an index first: name(i), set_name(i, s), name_len(i), ...
//   BYTES            std::uint8_t name(int i) const; void set_name(int i, std::uint8_t);
//                    std::string name_bytes() const; void set_name_bytes(std::string_view);
//   REC / RECA       Type name([i]) const;           void set_name([i,] const Type&);
// Texts are UTF-8 in memory and Mac Roman in the image; widths, cuts and
// length bytes count stored bytes. Setting a text with a length byte sets the
// length byte to the bytes stored; reading takes min(length byte, width)
// bytes, stopping early at a zero byte. An index outside 0..count-1 throws
// OutOfBoundsException and neither reads nor writes.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Currency.h"
#include "platform/runtime/MacRoman.h"

namespace kb {

class OutOfBoundsException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

enum class FieldKind : std::uint8_t {
    Int8, UInt8, Boolean, Int16, Int32, UInt32, Single, Double, Int64, Currency,
    LText,   // length byte + String*width
    Text,    // String*width, no length byte
    LTexts,  // count length bytes, then count texts of width bytes
    Texts,   // count texts of width bytes, no length bytes
    Bytes,   // count raw bytes
    Record,  // count nested records of width bytes
};

struct FieldDesc {
    const char* name;
    std::uint32_t offset;
    FieldKind kind;
    std::uint32_t count;      // elements (1 for a scalar)
    std::uint32_t width;      // bytes of one element (text width, nested record size)
    const FieldDesc* nested;  // nested record's fields, for Record
    std::uint32_t nestedCount;

    // Bytes the field takes in the record, length bytes included.
    constexpr std::uint32_t size() const {
        switch (kind) {
        case FieldKind::LText: return width + 1;
        case FieldKind::LTexts: return count * (width + 1);
        default: return count * width;
        }
    }
    constexpr bool swaps() const {
        switch (kind) {
        case FieldKind::Int16: case FieldKind::Int32: case FieldKind::UInt32:
        case FieldKind::Single: case FieldKind::Double: case FieldKind::Int64:
        case FieldKind::Currency:
            return true;
        default:
            return false;
        }
    }
};

// True when the fields, in table order, start at 0, follow each other with no
// gap or overlap and end exactly at size.
template <std::size_t K>
constexpr bool fieldsTile(const FieldDesc (&fields)[K], std::size_t size) {
    std::size_t at = 0;
    for (const auto& f : fields) {
        if (f.offset != at) return false;
        if (f.count == 0 || f.width == 0) return false;
        at += f.size();
    }
    return at == size;
}

// Offset of the first field that breaks the tiling (for a readable failure).
template <std::size_t K>
constexpr long firstGap(const FieldDesc (&fields)[K]) {
    std::size_t at = 0;
    for (const auto& f : fields) {
        if (f.offset != at) return static_cast<long>(at);
        at += f.size();
    }
    return -1;
}

namespace detail {

inline std::size_t checkIndex(int i, std::uint32_t count, const char* field) {
    if (i < 0 || static_cast<std::uint32_t>(i) >= count) {
        throw OutOfBoundsException(std::string("index ") + std::to_string(i) + " outside " + field +
                                   "(0.." + std::to_string(count - 1) + ")");
    }
    return static_cast<std::size_t>(i);
}

template <typename T>
inline T loadBE(const std::uint8_t* p) {
    if constexpr (sizeof(T) == 1) {
        T v;
        std::memcpy(&v, p, 1);
        return v;
    } else {
        using U = std::conditional_t<sizeof(T) == 2, std::uint16_t,
                  std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>;
        U u;
        std::memcpy(&u, p, sizeof u);
        if constexpr (std::endian::native == std::endian::little) {
            if constexpr (sizeof(T) == 2) u = __builtin_bswap16(u);
            else if constexpr (sizeof(T) == 4) u = __builtin_bswap32(u);
            else u = __builtin_bswap64(u);
        }
        return std::bit_cast<T>(u);
    }
}

template <typename T>
inline void storeBE(std::uint8_t* p, T v) {
    if constexpr (sizeof(T) == 1) {
        std::memcpy(p, &v, 1);
    } else {
        using U = std::conditional_t<sizeof(T) == 2, std::uint16_t,
                  std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>;
        U u = std::bit_cast<U>(v);
        if constexpr (std::endian::native == std::endian::little) {
            if constexpr (sizeof(T) == 2) u = __builtin_bswap16(u);
            else if constexpr (sizeof(T) == 4) u = __builtin_bswap32(u);
            else u = __builtin_bswap64(u);
        }
        std::memcpy(p, &u, sizeof u);
    }
}

// Reverses the bytes of every multi-byte number the fields describe.
void swapFields(std::uint8_t* base, const FieldDesc* fields, std::size_t count);

// The same swap flattened once per record type: runs of numbers of one width
// that lie back to back (nested records included) become one run, so a swap
// walks a short list instead of the whole field tree.
class SwapPlan {
public:
    SwapPlan(const FieldDesc* fields, std::size_t count);
    void apply(std::uint8_t* base) const;

private:
    struct Run {
        std::uint32_t offset;
        std::uint32_t width;
        std::uint32_t count;
    };
    void add(std::uint32_t base, const FieldDesc* fields, std::size_t count);
    std::vector<Run> runs_;
};

// Stored text of a field: bytes up to the first zero, at most n of them.
inline std::string_view storedText(const std::uint8_t* p, std::size_t n) {
    const auto* s = reinterpret_cast<const char*>(p);
    const void* z = std::memchr(s, 0, n);
    return std::string_view(s, z ? static_cast<std::size_t>(static_cast<const char*>(z) - s) : n);
}

// Writes stored (Mac Roman) bytes into a field of width n, cut to n and
// zero-filled; returns the bytes stored.
inline std::size_t putStored(std::uint8_t* p, std::size_t n, std::string_view stored) {
    std::size_t k = std::min(n, stored.size());
    std::memcpy(p, stored.data(), k);
    std::memset(p + k, 0, n - k);
    return k;
}

inline std::string getLText(const std::uint8_t* lenByte, const std::uint8_t* text, std::size_t n) {
    std::size_t len = std::min<std::size_t>(*lenByte, n);
    return macRomanToUtf8(storedText(text, len));
}

inline void setLText(std::uint8_t* lenByte, std::uint8_t* text, std::size_t n, std::string_view utf8) {
    *lenByte = static_cast<std::uint8_t>(putStored(text, n, utf8ToMacRoman(utf8)));
}

} // namespace detail

// Base of every record: the image and the operations every record offers.
template <typename Derived, std::size_t N>
class RecordImage {
public:
    static constexpr std::size_t kSize = N;

    RecordImage() { bytes_.fill(0); }

    // The record's image in the asked byte order; files always take false.
    std::string StringValue(bool littleEndian) const {
        // One copy straight into the result; the stores image every record
        // they touch, so no intermediate buffer.
        std::string image(reinterpret_cast<const char*>(bytes_.data()), N);
        if (littleEndian) swapImage(reinterpret_cast<std::uint8_t*>(image.data()));
        return image;
    }

    // Fills the record from an image; a short image (the end of a damaged
    // file) fills only the leading bytes it has.
    void setStringValue(bool littleEndian, std::string_view image) {
        std::size_t k = std::min(N, image.size());
        // A short little-endian image is laid over the record in its own
        // order, so the bytes it does not reach keep their values.
        if (littleEndian && k < N) swapImage(bytes_.data());
        std::memcpy(bytes_.data(), image.data(), k);
        if (littleEndian) swapImage(bytes_.data());
    }

    // Converts the record in place to the other byte order.
    void byteSwap() { swapImage(bytes_.data()); }

    // The big-endian image without copying, for the stores.
    const std::uint8_t* data() const { return bytes_.data(); }
    std::uint8_t* data() { return bytes_.data(); }

    friend bool operator==(const RecordImage& a, const RecordImage& b) { return a.bytes_ == b.bytes_; }

protected:
    template <typename T>
    T load(std::size_t off) const { return detail::loadBE<T>(bytes_.data() + off); }
    template <typename T>
    void store(std::size_t off, T v) { detail::storeBE<T>(bytes_.data() + off, v); }

    std::uint8_t* at(std::size_t off) { return bytes_.data() + off; }
    const std::uint8_t* at(std::size_t off) const { return bytes_.data() + off; }

private:
    static void swapImage(std::uint8_t* p) {
        static const detail::SwapPlan plan(Derived::kFields, std::size(Derived::kFields));
        plan.apply(p);
    }

    std::array<std::uint8_t, N> bytes_;
};

} // namespace kb

// ---- Field table macros -------------------------------------------------
// A record's table is a macro F-list: F(KIND, name, offset, count, width).
// KIND is one of I8 U8 BOOL I16 I32 U32 F32 F64 I64 CUR (scalars), the same
// with A appended for arrays (I32A ...), LTEXT TEXT LTEXTS TEXTS BYTES, and
// REC / RECA whose width is the nested record's type.

#define KB_CTYPE_I8 std::int8_t
#define KB_CTYPE_U8 std::uint8_t
#define KB_CTYPE_I16 std::int16_t
#define KB_CTYPE_I32 std::int32_t
#define KB_CTYPE_U32 std::uint32_t
#define KB_CTYPE_F32 float
#define KB_CTYPE_F64 double
#define KB_CTYPE_I64 std::int64_t

#define KB_SCALAR_ACCESSORS_(T, name, offset)                                              \
    T name() const { return this->template load<T>(offset); }                              \
    void set_##name(T v) { this->template store<T>(offset, v); }

#define KB_ARRAY_ACCESSORS_(T, name, offset, count)                                        \
    T name(int i) const {                                                                  \
        return this->template load<T>(offset + sizeof(T) * ::kb::detail::checkIndex(i, count, #name)); \
    }                                                                                      \
    void set_##name(int i, T v) {                                                          \
        this->template store<T>(offset + sizeof(T) * ::kb::detail::checkIndex(i, count, #name), v); \
    }

#define KB_ACC_I8(name, offset, count, width) KB_SCALAR_ACCESSORS_(std::int8_t, name, offset)
#define KB_ACC_U8(name, offset, count, width) KB_SCALAR_ACCESSORS_(std::uint8_t, name, offset)
#define KB_ACC_I16(name, offset, count, width) KB_SCALAR_ACCESSORS_(std::int16_t, name, offset)
#define KB_ACC_I32(name, offset, count, width) KB_SCALAR_ACCESSORS_(std::int32_t, name, offset)
#define KB_ACC_U32(name, offset, count, width) KB_SCALAR_ACCESSORS_(std::uint32_t, name, offset)
#define KB_ACC_F32(name, offset, count, width) KB_SCALAR_ACCESSORS_(float, name, offset)
#define KB_ACC_F64(name, offset, count, width) KB_SCALAR_ACCESSORS_(double, name, offset)
#define KB_ACC_I64(name, offset, count, width) KB_SCALAR_ACCESSORS_(std::int64_t, name, offset)
#define KB_ACC_I8A(name, offset, count, width) KB_ARRAY_ACCESSORS_(std::int8_t, name, offset, count)
#define KB_ACC_U8A(name, offset, count, width) KB_ARRAY_ACCESSORS_(std::uint8_t, name, offset, count)
#define KB_ACC_I16A(name, offset, count, width) KB_ARRAY_ACCESSORS_(std::int16_t, name, offset, count)
#define KB_ACC_I32A(name, offset, count, width) KB_ARRAY_ACCESSORS_(std::int32_t, name, offset, count)
#define KB_ACC_U32A(name, offset, count, width) KB_ARRAY_ACCESSORS_(std::uint32_t, name, offset, count)
#define KB_ACC_F32A(name, offset, count, width) KB_ARRAY_ACCESSORS_(float, name, offset, count)
#define KB_ACC_F64A(name, offset, count, width) KB_ARRAY_ACCESSORS_(double, name, offset, count)
#define KB_ACC_I64A(name, offset, count, width) KB_ARRAY_ACCESSORS_(std::int64_t, name, offset, count)

#define KB_ACC_CUR(name, offset, count, width)                                             \
    ::kb::Currency name() const { return ::kb::Currency::fromRaw(this->template load<std::int64_t>(offset)); } \
    void set_##name(::kb::Currency v) { this->template store<std::int64_t>(offset, v.raw()); }

#define KB_ACC_CURA(name, offset, count, width)                                            \
    ::kb::Currency name(int i) const {                                                     \
        return ::kb::Currency::fromRaw(                                                    \
            this->template load<std::int64_t>(offset + 8 * ::kb::detail::checkIndex(i, count, #name))); \
    }                                                                                      \
    void set_##name(int i, ::kb::Currency v) {                                             \
        this->template store<std::int64_t>(offset + 8 * ::kb::detail::checkIndex(i, count, #name), v.raw()); \
    }

#define KB_ACC_BOOL(name, offset, count, width)                                            \
    bool name() const { return (*this->at(offset) & 1) != 0; }                             \
    void set_##name(int v) { *this->at(offset) = static_cast<std::uint8_t>(v & 1); }

#define KB_ACC_BOOLA(name, offset, count, width)                                           \
    bool name(int i) const { return (*this->at(offset + ::kb::detail::checkIndex(i, count, #name)) & 1) != 0; } \
    void set_##name(int i, int v) {                                                        \
        *this->at(offset + ::kb::detail::checkIndex(i, count, #name)) = static_cast<std::uint8_t>(v & 1); \
    }

#define KB_ACC_LTEXT(name, offset, count, width)                                           \
    std::string name() const { return ::kb::detail::getLText(this->at(offset), this->at(offset + 1), width); } \
    void set_##name(std::string_view s) {                                                  \
        ::kb::detail::setLText(this->at(offset), this->at(offset + 1), width, s);          \
    }                                                                                      \
    std::uint8_t name##_len() const { return *this->at(offset); }                          \
    void set_##name##_len(std::uint8_t n) { *this->at(offset) = n; }                       \
    std::string name##_bytes() const { return std::string(reinterpret_cast<const char*>(this->at(offset + 1)), width); } \
    void set_##name##_bytes(std::string_view b) { ::kb::detail::putStored(this->at(offset + 1), width, b); }

#define KB_ACC_TEXT(name, offset, count, width)                                            \
    std::string name() const { return ::kb::macRomanToUtf8(::kb::detail::storedText(this->at(offset), width)); } \
    void set_##name(std::string_view s) {                                                  \
        ::kb::detail::putStored(this->at(offset), width, ::kb::utf8ToMacRoman(s));         \
    }                                                                                      \
    std::string name##_bytes() const { return std::string(reinterpret_cast<const char*>(this->at(offset)), width); } \
    void set_##name##_bytes(std::string_view b) { ::kb::detail::putStored(this->at(offset), width, b); }

#define KB_ACC_LTEXTS(name, offset, count, width)                                          \
    std::string name(int i) const {                                                        \
        std::size_t k = ::kb::detail::checkIndex(i, count, #name);                         \
        return ::kb::detail::getLText(this->at(offset + k), this->at(offset + count + k * width), width); \
    }                                                                                      \
    void set_##name(int i, std::string_view s) {                                           \
        std::size_t k = ::kb::detail::checkIndex(i, count, #name);                         \
        ::kb::detail::setLText(this->at(offset + k), this->at(offset + count + k * width), width, s); \
    }                                                                                      \
    std::uint8_t name##_len(int i) const { return *this->at(offset + ::kb::detail::checkIndex(i, count, #name)); } \
    void set_##name##_len(int i, std::uint8_t n) { *this->at(offset + ::kb::detail::checkIndex(i, count, #name)) = n; } \
    std::string name##_bytes(int i) const {                                                \
        std::size_t k = ::kb::detail::checkIndex(i, count, #name);                         \
        return std::string(reinterpret_cast<const char*>(this->at(offset + count + k * width)), width); \
    }                                                                                      \
    void set_##name##_bytes(int i, std::string_view b) {                                   \
        std::size_t k = ::kb::detail::checkIndex(i, count, #name);                         \
        ::kb::detail::putStored(this->at(offset + count + k * width), width, b);           \
    }

#define KB_ACC_TEXTS(name, offset, count, width)                                           \
    std::string name(int i) const {                                                        \
        std::size_t k = ::kb::detail::checkIndex(i, count, #name);                         \
        return ::kb::macRomanToUtf8(::kb::detail::storedText(this->at(offset + k * width), width)); \
    }                                                                                      \
    void set_##name(int i, std::string_view s) {                                           \
        std::size_t k = ::kb::detail::checkIndex(i, count, #name);                         \
        ::kb::detail::putStored(this->at(offset + k * width), width, ::kb::utf8ToMacRoman(s)); \
    }                                                                                      \
    std::string name##_bytes(int i) const {                                                \
        std::size_t k = ::kb::detail::checkIndex(i, count, #name);                         \
        return std::string(reinterpret_cast<const char*>(this->at(offset + k * width)), width); \
    }                                                                                      \
    void set_##name##_bytes(int i, std::string_view b) {                                   \
        std::size_t k = ::kb::detail::checkIndex(i, count, #name);                         \
        ::kb::detail::putStored(this->at(offset + k * width), width, b);                   \
    }

#define KB_ACC_BYTES(name, offset, count, width)                                           \
    std::uint8_t name(int i) const { return *this->at(offset + ::kb::detail::checkIndex(i, count, #name)); } \
    void set_##name(int i, std::uint8_t v) { *this->at(offset + ::kb::detail::checkIndex(i, count, #name)) = v; } \
    std::string name##_bytes() const { return std::string(reinterpret_cast<const char*>(this->at(offset)), count); } \
    void set_##name##_bytes(std::string_view b) { ::kb::detail::putStored(this->at(offset), count, b); }

#define KB_ACC_REC(name, offset, count, Type)                                              \
    Type name() const {                                                                    \
        Type r;                                                                            \
        std::memcpy(r.data(), this->at(offset), Type::kSize);                              \
        return r;                                                                          \
    }                                                                                      \
    void set_##name(const Type& r) { std::memcpy(this->at(offset), r.data(), Type::kSize); }

#define KB_ACC_RECA(name, offset, count, Type)                                             \
    Type name(int i) const {                                                               \
        Type r;                                                                            \
        std::memcpy(r.data(), this->at(offset + Type::kSize * ::kb::detail::checkIndex(i, count, #name)), Type::kSize); \
        return r;                                                                          \
    }                                                                                      \
    void set_##name(int i, const Type& r) {                                                \
        std::memcpy(this->at(offset + Type::kSize * ::kb::detail::checkIndex(i, count, #name)), r.data(), Type::kSize); \
    }

#define KB_ACCESSOR_(kind, name, offset, count, width) KB_ACC_##kind(name, offset, count, width)

// Field descriptions.
#define KB_D_NUM_(K, sz, name, offset, count) {#name, offset, ::kb::FieldKind::K, count, sz, nullptr, 0},
#define KB_DESC_I8(name, offset, count, width) KB_D_NUM_(Int8, 1, name, offset, 1)
#define KB_DESC_U8(name, offset, count, width) KB_D_NUM_(UInt8, 1, name, offset, 1)
#define KB_DESC_BOOL(name, offset, count, width) KB_D_NUM_(Boolean, 1, name, offset, 1)
#define KB_DESC_I16(name, offset, count, width) KB_D_NUM_(Int16, 2, name, offset, 1)
#define KB_DESC_I32(name, offset, count, width) KB_D_NUM_(Int32, 4, name, offset, 1)
#define KB_DESC_U32(name, offset, count, width) KB_D_NUM_(UInt32, 4, name, offset, 1)
#define KB_DESC_F32(name, offset, count, width) KB_D_NUM_(Single, 4, name, offset, 1)
#define KB_DESC_F64(name, offset, count, width) KB_D_NUM_(Double, 8, name, offset, 1)
#define KB_DESC_I64(name, offset, count, width) KB_D_NUM_(Int64, 8, name, offset, 1)
#define KB_DESC_CUR(name, offset, count, width) KB_D_NUM_(Currency, 8, name, offset, 1)
#define KB_DESC_I8A(name, offset, count, width) KB_D_NUM_(Int8, 1, name, offset, count)
#define KB_DESC_U8A(name, offset, count, width) KB_D_NUM_(UInt8, 1, name, offset, count)
#define KB_DESC_BOOLA(name, offset, count, width) KB_D_NUM_(Boolean, 1, name, offset, count)
#define KB_DESC_I16A(name, offset, count, width) KB_D_NUM_(Int16, 2, name, offset, count)
#define KB_DESC_I32A(name, offset, count, width) KB_D_NUM_(Int32, 4, name, offset, count)
#define KB_DESC_U32A(name, offset, count, width) KB_D_NUM_(UInt32, 4, name, offset, count)
#define KB_DESC_F32A(name, offset, count, width) KB_D_NUM_(Single, 4, name, offset, count)
#define KB_DESC_F64A(name, offset, count, width) KB_D_NUM_(Double, 8, name, offset, count)
#define KB_DESC_I64A(name, offset, count, width) KB_D_NUM_(Int64, 8, name, offset, count)
#define KB_DESC_CURA(name, offset, count, width) KB_D_NUM_(Currency, 8, name, offset, count)
#define KB_DESC_LTEXT(name, offset, count, width) {#name, offset, ::kb::FieldKind::LText, 1, width, nullptr, 0},
#define KB_DESC_TEXT(name, offset, count, width) {#name, offset, ::kb::FieldKind::Text, 1, width, nullptr, 0},
#define KB_DESC_LTEXTS(name, offset, count, width) {#name, offset, ::kb::FieldKind::LTexts, count, width, nullptr, 0},
#define KB_DESC_TEXTS(name, offset, count, width) {#name, offset, ::kb::FieldKind::Texts, count, width, nullptr, 0},
#define KB_DESC_BYTES(name, offset, count, width) {#name, offset, ::kb::FieldKind::Bytes, count, 1, nullptr, 0},
#define KB_DESC_REC(name, offset, count, Type) \
    {#name, offset, ::kb::FieldKind::Record, 1, Type::kSize, Type::kFields, std::size(Type::kFields)},
#define KB_DESC_RECA(name, offset, count, Type) \
    {#name, offset, ::kb::FieldKind::Record, count, Type::kSize, Type::kFields, std::size(Type::kFields)},

#define KB_DESCRIBE_(kind, name, offset, count, width) KB_DESC_##kind(name, offset, count, width)

// Inside the class body: the accessors and the field table.
#define KB_RECORD_FIELDS(FIELDS)                                                           \
public:                                                                                    \
    FIELDS(KB_ACCESSOR_)                                                                   \
    static constexpr ::kb::FieldDesc kFields[] = {FIELDS(KB_DESCRIBE_)};

// After the class: proves the table tiles the record exactly.
#define KB_RECORD_CHECK(Type)                                                              \
    static_assert(::kb::fieldsTile(Type::kFields, Type::kSize),                            \
                  #Type ": fields leave a gap, overlap or miss the record size");
