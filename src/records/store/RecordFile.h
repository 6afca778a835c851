#pragma once
// Fixed-size records in a data file: record n lies at n times the record size.
//
// A damaged file may end in a partial record. Only whole records count: the
// partial tail is never read as a record, and the next record appended is
// written over it at the last whole record's end, so the file is whole again.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "records/store/DataStream.h"

namespace kb {

class RecordFile {
public:
    // The number of whole records of the given size in the open file.
    static std::int64_t count(const DataStream& s, std::size_t recordSize) {
        return s.length() / static_cast<std::int64_t>(recordSize);
    }

    // Reads record n into the record when the file holds it whole; otherwise
    // (past the end, the partial tail of a damaged file, a failed read) the
    // record keeps every byte it held, so no caller ever sees half of one
    // record laid over another. Returns the bytes taken: the record size or 0.
    template <typename R>
    static std::size_t read(DataStream& s, R& rec, std::int64_t n) {
        if (n < 0 || n >= count(s, R::kSize)) return 0;
        std::array<std::uint8_t, R::kSize> image;
        s.setPosition(n * static_cast<std::int64_t>(R::kSize));
        if (s.readInto(image.data(), R::kSize) != R::kSize) return 0;
        std::memcpy(rec.data(), image.data(), R::kSize);
        return R::kSize;
    }

    // Writes the record's big-endian image as record n; writing at the record
    // count appends one record. Writing further out leaves the records between
    // all zero (empty); a partial tail in that gap is dropped first, so it
    // never turns into a whole record of stray bytes. False when the write
    // failed.
    template <typename R>
    static bool write(DataStream& s, const R& rec, std::int64_t n) {
        if (n < 0) return false;
        const auto size = static_cast<std::int64_t>(R::kSize);
        const std::int64_t whole = count(s, R::kSize);
        if (n > whole && s.length() > whole * size && !s.setLength(whole * size)) return false;
        s.setPosition(n * size);
        return s.write(rec.data(), R::kSize);
    }

    // Calls visit(image, i) for records 0..count-1 in file order, reading the
    // file in large blocks; visit returns true to stop. Returns the index of
    // the record it stopped at, or -1.
    template <typename Visit>
    static std::int64_t scan(DataStream& s, std::size_t recordSize, std::int64_t count, Visit&& visit) {
        if (count <= 0) return -1;
        const std::size_t perBlock = std::max<std::size_t>(1, (256 * 1024) / recordSize);
        std::vector<std::uint8_t> block(perBlock * recordSize);
        std::int64_t i = 0;
        while (i < count) {
            auto want = static_cast<std::size_t>(std::min<std::int64_t>(count - i, static_cast<std::int64_t>(perBlock)));
            s.setPosition(i * static_cast<std::int64_t>(recordSize));
            std::size_t got = s.readInto(block.data(), want * recordSize);
            std::size_t whole = got / recordSize;
            for (std::size_t k = 0; k < whole; ++k, ++i) {
                if (visit(block.data() + k * recordSize, i)) return i;
            }
            if (whole < want) break;  // the file shrank under us: stop at what exists
        }
        return -1;
    }
};

} // namespace kb
