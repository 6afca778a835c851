#include "records/store/RecordBlocks.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

namespace kb {

namespace {

struct Kept {
    void* bytes;
    std::size_t size;
};

// The buffers of this thread not in use, freed when the thread ends. Only a
// few are kept: as many as reads have been open at once, and no more.
class KeptBlocks {
public:
    ~KeptBlocks() {
        for (const Kept& k : kept_) std::free(k.bytes);
    }
    // A kept buffer of at least `size` bytes, or none.
    Kept take(std::size_t size) {
        for (std::size_t i = kept_.size(); i-- > 0;) {
            if (kept_[i].size < size) continue;
            const Kept k = kept_[i];
            kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(i));
            return k;
        }
        return {nullptr, 0};
    }
    void keep(Kept k) {
        if (kept_.size() < kMost) {
            kept_.push_back(k);
            return;
        }
        std::free(k.bytes);
    }

private:
    static constexpr std::size_t kMost = 4;
    std::vector<Kept> kept_;
};

KeptBlocks& keptBlocks() {
    thread_local KeptBlocks kept;
    return kept;
}

} // namespace

RecordBlock::RecordBlock(std::size_t bytes) {
    // A whole number of pages, at least one block's worth, so that one
    // buffer serves the reads of every record size.
    const std::size_t want = std::max(bytes, kRecordBlockBytes);
    Kept k = keptBlocks().take(want);
    if (!k.bytes) {
        const std::size_t size = (want + kPageBytes - 1) / kPageBytes * kPageBytes;
        k = {std::aligned_alloc(kPageBytes, size), size};
        if (!k.bytes) throw std::bad_alloc();
    }
    bytes_ = k.bytes;
    size_ = k.size;
}

RecordBlock::~RecordBlock() { keptBlocks().keep({bytes_, size_}); }

} // namespace kb
