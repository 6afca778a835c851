#pragma once
// The texts of many rows back to back in one block, each its length and its
// UTF-8 bytes: a list keeps the texts of a file's records here, converted
// once from the records' Mac Roman, and reads them without a copy. A text is
// named by where it starts; the texts of one row follow each other, so a
// row keeps where its first text starts and reads the others after it.
// The block grows by reallocation, which moves a large block's pages
// instead of copying them.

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

private:
    struct Free {
        void operator()(char* p) const { std::free(p); }
    };
    char* room(std::size_t n);

    std::unique_ptr<char, Free> bytes_;
    std::size_t size_ = 0, capacity_ = 0;
};

} // namespace kb
