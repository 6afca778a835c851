/*
 * Packs texts into one growing block, each as a length prefix followed by its UTF-8 bytes. Adding
 * claims space through room, which turns to makeRoom once a text would pass the ready bytes;
 * reading decodes the prefix and returns a view into the block. An add may move the block, so
 * views taken earlier can dangle, while start offsets stay good.
 */
#include "records/store/PackedTexts.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/runtime/MacRoman.h"
#include "platform/runtime/Prefault.h"

namespace kb {

void PackedTexts::rowsDone(std::size_t done, std::size_t total) {
    if (done != kSampleRows || total <= done) return;
    // The average row so far, rounded down, times all rows, plus half: 20480 bytes after 1024 of
    // 10000 rows give 20 * 10000 / 2 * 3 + 4096 = 304096.
    const std::size_t want = size_ / done * total / 2 * 3 + 4096;
    if (want > capacity_) grow(want);
}

void PackedTexts::grow(std::size_t want) {
    char* p = static_cast<char*>(std::realloc(bytes_.get(), want));
    if (!p) throw std::bad_alloc();
    // realloc has already disposed of the old block, so its pointer is let go unfreed; reset alone
    // would free it again.
    bytes_.release();
    bytes_.reset(p);
    capacity_ = want;
    ready_ = std::min(ready_, size_);
}

void PackedTexts::makeRoom(std::size_t n) {
    if (size_ + n > capacity_) grow(std::max<std::size_t>({size_ + n, capacity_ * 2, 4096}));
    // The pages ahead are made ready a run at a time.
    if (size_ + n > ready_) {
        const std::size_t upTo = std::min(capacity_, std::max(size_ + n, ready_ + kReadyAhead));
        prefault(bytes_.get() + ready_, upTo - ready_);
        ready_ = upTo;
    }
}

void PackedTexts::add(std::string_view utf8) {
    // The length 7 bits a byte, low bits first: one byte for every text a
    // record holds.
    if (utf8.size() < 0x80) {
        char* p = room(1 + utf8.size());
        *p = static_cast<char>(utf8.size());
        if (!utf8.empty()) std::memcpy(p + 1, utf8.data(), utf8.size());
        return;
    }
    char head[10];
    std::size_t k = 0;
    // 300 becomes 0xAC (low 7 bits 0x2C, top bit set for more to come), then 0x02.
    for (std::size_t n = utf8.size();; n >>= 7) {
        if (n < 0x80) {
            head[k++] = static_cast<char>(n);
            break;
        }
        head[k++] = static_cast<char>((n & 0x7F) | 0x80);
    }
    char* p = room(k + utf8.size());
    std::memcpy(p, head, k);
    if (!utf8.empty()) std::memcpy(p + k, utf8.data(), utf8.size());
}

void PackedTexts::addStored(std::string_view macRoman) {
    // Mac Roman's lower half is ASCII: most texts are kept as they are.
    if (std::all_of(macRoman.begin(), macRoman.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        add(macRoman);
    else
        add(macRomanToUtf8(macRoman));
}

// The offset must be where a text starts, since whatever byte it finds is taken for a length.
std::string_view PackedTexts::next(std::uint32_t& at) const {
    std::size_t n = 0;
    for (int shift = 0;; shift += 7) {
        const auto b = static_cast<unsigned char>(bytes_.get()[at++]);
        n |= static_cast<std::size_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    const std::string_view text(bytes_.get() + at, n);
    at += static_cast<std::uint32_t>(n);
    return text;
}

std::string_view PackedTexts::at(std::uint32_t at, int skip) const {
    for (int i = 0; i < skip; ++i) next(at);
    return next(at);
}

} // namespace kb
