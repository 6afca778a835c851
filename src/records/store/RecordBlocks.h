#pragma once
// Reading a data file's records for a list: whole records, in file order,
// in blocks of a quarter megabyte read into one buffer, each record handed
// over as its image where it lies in the block (no record object is made
// and nothing is cleared first). Only whole records count (the torn tail of
// a damaged file is no record), and a file that shrinks while it is read
// ends the records where it ended. The fields of an image are read by the
// record type's own field table, so a list takes from each record only
// what it shows.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "records/RecordImage.h"
#include "records/store/DataStream.h"

namespace kb {

class RecordBlocks {
public:
    // The whole records of `size` bytes the open file holds.
    static std::size_t count(const DataStream& s, std::size_t size) {
        const std::int64_t length = s.length();
        return size && length > 0 ? static_cast<std::size_t>(length) / size : 0;
    }

    // Calls visit(image, i) for records 0, 1, ... of `size` bytes.
    template <class Visit>
    static void forEach(DataStream& s, std::size_t size, Visit&& visit) {
        const std::size_t whole = count(s, size);
        if (whole == 0) return;
        const std::size_t perBlock = std::max<std::size_t>(1, kBlockBytes / size);
        const std::size_t blockRecords = std::min(perBlock, whole);
        auto block = std::make_unique_for_overwrite<std::uint8_t[]>(blockRecords * size);
        for (std::size_t first = 0; first < whole;) {
            const std::size_t want = std::min(blockRecords, whole - first);
            s.setPosition(static_cast<std::int64_t>(first * size));
            const std::size_t got = s.readInto(block.get(), want * size) / size;
            for (std::size_t k = 0; k < got; ++k) visit(static_cast<const std::uint8_t*>(block.get() + k * size), first + k);
            if (got < want) return;   // the file shrank under us: what exists is read
            first += got;
        }
    }

    static constexpr std::size_t kBlockBytes = std::size_t{1} << 18;
};

// A field of record type R by its name in R's field table; a name R does
// not have is a compile error.
template <class R>
consteval FieldDesc recordField(std::string_view name) {
    for (const FieldDesc& f : R::kFields)
        if (std::string_view(f.name) == name) return f;
    throw "no such field";
}

// A number field of an image.
template <class T>
T imageNumber(const std::uint8_t* image, const FieldDesc& f) {
    return detail::loadBE<T>(image + f.offset);
}

// The stored (Mac Roman) bytes of a text field of an image, as the
// record's accessor reads them: cut to the length byte, if it has one, and
// at a zero byte.
inline std::string_view imageText(const std::uint8_t* image, const FieldDesc& f) {
    if (f.kind == FieldKind::LText)
        return detail::storedText(image + f.offset + 1, std::min<std::size_t>(image[f.offset], f.width));
    return detail::storedText(image + f.offset, f.width);
}

} // namespace kb
