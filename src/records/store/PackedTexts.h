#pragma once
// The texts of many rows back to back in one block, each its length and its
// UTF-8 bytes: a list keeps the texts of a file's records here, converted
// once from the records' Mac Roman, and reads them without a copy. A text is
// named by where it starts; the texts of one row follow each other, so a
// row keeps where its first text starts and reads the others after it.
// The block grows by reallocation, which moves a large block's pages
// instead of copying them, and its pages are made ready a run at a time.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace kb {

class PackedTexts {
public:
    // Where the next text added will start.
    std::uint32_t end() const { return static_cast<std::uint32_t>(size_); }
    // Adds a text as a record stores it (Mac Roman).
    void addStored(std::string_view macRoman);
    // Adds a UTF-8 text.
    void add(std::string_view utf8);
    // The text starting at `at`; `at` moves on to the next one.
    std::string_view next(std::uint32_t& at) const;
    // The text that is `skip` texts after the one starting at `at`.
    std::string_view at(std::uint32_t at, int skip = 0) const;
    // Told after each row that `done` of `total` rows are in: once a
    // thousand are, room is made for all as those took, and half as much
    // again (room not written costs nothing), which spares the block growing
    // (and being copied) again and again.
    void rowsDone(std::size_t done, std::size_t total);

private:
    struct Free {
        void operator()(char* p) const { std::free(p); }
    };
    char* room(std::size_t n) {
        if (size_ + n > ready_) makeRoom(n);
        char* at = bytes_.get() + size_;
        size_ += n;
        return at;
    }
    void makeRoom(std::size_t n);
    void grow(std::size_t capacity);

    static constexpr std::size_t kReadyAhead = 256 * 1024;
    static constexpr std::size_t kSampleRows = 1024;

    std::unique_ptr<char, Free> bytes_;
    std::size_t size_ = 0, capacity_ = 0;
    std::size_t ready_ = 0;   // the bytes made ready for writing
};

} // namespace kb
