/*
 * Asks the kernel to fault in the whole pages of a buffer with one madvise call, and does nothing
 * where MADV_POPULATE_WRITE is undefined.
 */
#include "platform/runtime/Prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace kb {

void prefault(void* p, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    // Only worth a call for more than a few pages.
    constexpr std::size_t kAtLeast = 16 * 4096;
    if (bytes < kAtLeast) return;
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    // With 4096-byte pages, addresses 5000 to 100000 shrink to 8192 to 98304.
    const auto begin = (reinterpret_cast<std::uintptr_t>(p) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(page - 1);
    if (end > begin) (void)::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)p;
    (void)bytes;
#endif
}

} // namespace kb
