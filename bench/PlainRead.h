#pragma once
// The floor a list or report over a data file is measured against: the file
// read from start to end in blocks of the size the stores read, into one
// buffer used again for every block, each block touched. Nothing is kept.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "records/store/RecordBlocks.h"

namespace kb::bench {

// The bytes read.
inline std::int64_t plainReadInBlocks(const std::filesystem::path& file) {
    static std::vector<char> block(kb::kRecordBlockBytes);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    std::int64_t bytes = 0;
    for (ssize_t got; (got = ::read(fd, block.data(), block.size())) > 0;) {
        bytes += got;
        benchmark::DoNotOptimize(block.data());
        benchmark::ClobberMemory();
    }
    ::close(fd);
    return bytes;
}

} // namespace kb::bench
