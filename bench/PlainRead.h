#pragma once
// The floor a list or report over data files is measured against: each file
// read from start to end with read(2), in blocks of the size the stores
// read, into one buffer that starts on a page and is used again for every
// block, each block touched. Nothing is kept, nothing decoded, no lock
// taken: the project's own readers are never the yardstick of themselves.
//
// The buffer starts on a page because the kernel copies into such a buffer
// several times faster than into one a few bytes past a page start (where
// the allocator would put a block of this size), and a floor measured into
// the slower one would vary from run to run with the allocator's choice.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "records/store/RecordBlocks.h"

namespace kb::bench {

// The bytes read (-1: the file could not be opened).
inline std::int64_t plainReadInBlocks(const std::filesystem::path& file) {
    static char* const block = [] {
        const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        auto* p = static_cast<char*>(std::aligned_alloc(page, kb::kRecordBlockBytes));
        if (!p) throw std::bad_alloc();
        return p;
    }();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    std::int64_t bytes = 0;
    for (ssize_t got; (got = ::read(fd, block, kb::kRecordBlockBytes)) > 0;) {
        bytes += got;
        benchmark::DoNotOptimize(block);
        benchmark::ClobberMemory();
    }
    ::close(fd);
    return bytes;
}

} // namespace kb::bench
