#pragma once
// The floor a list or report over a data file is measured against: the file
// read from start to end with read(2) in blocks of the size the stores read,
// into one page-aligned buffer used again for every block, each block
// touched. Nothing is kept.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "records/store/RecordBlocks.h"

namespace kb::bench {

// The bytes read.
inline std::int64_t plainReadInBlocks(const std::filesystem::path& file) {
    // One page-aligned block for every read, as the system reads pages.
    struct Block {
        char* bytes = static_cast<char*>(std::aligned_alloc(4096, kb::kRecordBlockBytes));
        ~Block() { std::free(bytes); }
    };
    static const Block block;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    std::int64_t bytes = 0;
    for (ssize_t got; (got = ::read(fd, block.bytes, kb::kRecordBlockBytes)) > 0;) {
        bytes += got;
        benchmark::DoNotOptimize(block.bytes);
        benchmark::ClobberMemory();
    }
    ::close(fd);
    return bytes;
}

} // namespace kb::bench
