#pragma once
// The shared opener of the data files. Every operation on a data file opens
// it here, does its reading and writing and closes it again, so that several
// workstations can share one data folder.
//
// "Busy" is real: a reader holds a shared lock and a writer an exclusive lock
// for as long as its stream is open. A file that cannot be opened as asked,
// or whose lock another stream holds, is tried again while time passes on the
// current clock (timers keep running, no user input is taken); 180 seconds
// after the first failed attempt the opener says so once and gives up.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "records/store/DataStream.h"

namespace kb {

class DataOpener {
public:
    // 180 seconds of sixtieths: how long a busy file is tried again.
    static constexpr std::int64_t kGiveUpTicks = 10800;
    // The pause between two attempts.
    static constexpr std::int64_t kRetryTicks = 1;

    // Opens a data file for reading (shared lock) or for reading and writing
    // (exclusive lock), creating a missing file empty (never a folder). The
    // stream is big-endian and stands at 0. Without a stream the user has
    // been told why.
    static std::optional<DataStream> open(bool readWrite, const std::filesystem::path& file);

    // One attempt, without retries or messages: the stream, or nothing when
    // the file cannot be opened as asked or its lock is held elsewhere.
    static std::optional<DataStream> tryOpen(bool readWrite, const std::filesystem::path& file);

    // Creates a missing file as an empty data file with the configured mode.
    // True when the file exists afterwards.
    static bool createIfMissing(const std::filesystem::path& file);
};

// The opener under the name the rest of the system calls it by.
inline std::optional<DataStream> openDataStream(bool readWrite, const std::filesystem::path& file) {
    return DataOpener::open(readWrite, file);
}

} // namespace kb
