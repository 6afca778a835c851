#pragma once
// Reading a record file from its first record to its last, as the lists and
// reports do: a block of records at a time is read straight into one buffer
// of records, used again for every block, so no record is copied on the way
// and the file's length is asked once. Only whole records count: the partial
// tail of a damaged file is never handed out as a record.
//
// The buffer starts on a page. The kernel copies a file's pages several
// times faster into memory that starts on a page than into a block a few
// bytes past one, which is where the allocator puts a block of this size.
// The buffers are kept and used again by the next read on the same thread;
// a read made while another is visiting (a ledger for each customer, say)
// takes a buffer of its own.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "records/store/DataStream.h"

namespace kb {

// About this many bytes are read at a time.
inline constexpr std::size_t kRecordBlockBytes = 256 * 1024;
// The bytes of a memory page: where a read buffer starts.
inline constexpr std::size_t kPageBytes = 4096;

// A buffer of at least `bytes` bytes starting on a page, this thread's for
// as long as it lives and then kept for the next one. Its contents are
// whatever the last read left.
class RecordBlock {
public:
    explicit RecordBlock(std::size_t bytes);
    ~RecordBlock();
    RecordBlock(const RecordBlock&) = delete;
    RecordBlock& operator=(const RecordBlock&) = delete;

    void* data() const { return bytes_; }
    std::size_t size() const { return size_; }

private:
    void* bytes_ = nullptr;
    std::size_t size_ = 0;
};

// Calls visit(rec, n) for records 0 .. count - 1 of the open file, in file
// order, count being the whole records the file holds (at most limit when
// limit is 0 or more). visit returns nothing, or true to stop. rec lives
// until the next block is read: a caller that keeps a record keeps a copy.
// Returns the number of records visited.
template <typename R, typename Visit>
std::int64_t forEachRecord(DataStream& s, Visit&& visit, std::int64_t limit = -1) {
    static_assert(sizeof(R) == R::kSize && std::is_trivially_copyable_v<R> && alignof(R) <= kPageBytes,
                  "a record is read as its image, straight into its place");
    const auto size = static_cast<std::int64_t>(R::kSize);
    std::int64_t count = s.length() / size;
    if (limit >= 0) count = std::min(count, limit);
    if (count <= 0) return 0;
    const auto perBlock = static_cast<std::int64_t>(std::max<std::size_t>(1, kRecordBlockBytes / R::kSize));
    const RecordBlock block(static_cast<std::size_t>(std::min(count, perBlock)) * R::kSize);
    const R* rows = static_cast<const R*>(block.data());
    std::int64_t n = 0;
    while (n < count) {
        const auto want = static_cast<std::size_t>(std::min(count - n, perBlock));
        s.setPosition(n * size);
        const std::size_t whole = s.readInto(block.data(), want * R::kSize) / R::kSize;
        for (std::size_t k = 0; k < whole; ++k, ++n) {
            const R& rec = rows[k];
            if constexpr (std::is_same_v<std::invoke_result_t<Visit&, const R&, std::int64_t>, bool>) {
                if (visit(rec, n)) return n + 1;
            } else {
                visit(rec, n);
            }
        }
        if (whole < want) break;  // the file was cut short meanwhile: what exists is read
    }
    return n;
}

} // namespace kb
