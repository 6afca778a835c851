#pragma once
// The shared opener of the data files. Every operation on a data file opens
// it here, does its reading and writing and closes it again, so that several
// workstations can share one data folder.
//
// "Busy" is real: a reader holds a shared lock and a writer an exclusive lock
// for as long as its stream is open. Only a file whose lock another stream
// holds is waited for: it is tried again while time passes on the current
// clock (the windows are drawn and timers run; the notifier shows the wait
// and lets the person at the screen give it up), and 180 seconds after the
// first failed attempt the opener says so once and gives up. A file that
// cannot be opened for any other reason (permission denied, a read-only file
// system, a folder where the file belongs, a missing folder) would not open
// however long we waited: that is reported at once, with its reason. So is
// a file with a second name (a hard link): it may be a file outside the data
// folder, and it is neither read nor written.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "records/store/DataStream.h"

namespace kb {

class DataOpener {
public:
    // 180 seconds of sixtieths: how long a busy file is tried again.
    static constexpr std::int64_t kGiveUpTicks = 10800;
    // The pause between two attempts.
    static constexpr std::int64_t kRetryTicks = 1;

    // What one attempt gave: a stream; or busy (another stream holds the
    // lock); or the reason the file cannot be opened at all.
    struct Attempt {
        std::optional<DataStream> stream;
        bool busy = false;
        std::error_code error;
    };

    // Opens a data file for reading (shared lock) or for reading and writing
    // (exclusive lock). A writer creates a missing file empty with its
    // folder's mode (never a folder); a reader of a missing file gets a stream
    // that reads as an empty file and creates nothing. The stream is
    // big-endian and stands at 0. Without a stream the user has been told
    // why, or gave up the wait.
    static std::optional<DataStream> open(bool readWrite, const std::filesystem::path& file);
    // The same for a file that must exist: a missing one is reported at once
    // ("Unable to open file ... Check if file has been moved ...").
    static std::optional<DataStream> openExisting(bool readWrite, const std::filesystem::path& file);

    // One attempt, without retries or messages. Once the lock is held the
    // path must still name the file opened: a file replaced whole or taken
    // aside meanwhile is opened again (made anew when createMissing and it
    // is gone), so nobody goes on with a file the path no longer names.
    static Attempt attempt(bool readWrite, const std::filesystem::path& file);
    static Attempt attempt(bool readWrite, const std::filesystem::path& file, bool createMissing);
    // Runs between an attempt's open and its lock (tests replace the file
    // there, as another workstation might).
    static std::function<void(const std::filesystem::path&)> beforeLockForTesting;
    // One attempt: the stream, or nothing (busy or failed).
    static std::optional<DataStream> tryOpen(bool readWrite, const std::filesystem::path& file) {
        return attempt(readWrite, file).stream;
    }

    // Creates a missing file as an empty data file with its folder's mode.
    // True when the file exists afterwards.
    static bool createIfMissing(const std::filesystem::path& file);

    // Waits while another workstation holds `file`: calls stillBusy after
    // each pause until it returns false, showing the wait through the
    // notifier. True when the wait ended that way; false when it was given
    // up (after 180 seconds, with the "Unable to open file" message, or by
    // the person at the screen, without one).
    static bool waitWhileBusy(const std::filesystem::path& file, const std::function<bool()>& stillBusy);

    // The message for a file that cannot be opened for a reason other than
    // being busy, and showing it.
    static std::string failureText(const std::filesystem::path& file, std::error_code reason);
    static void reportFailure(const std::filesystem::path& file, std::error_code reason);

private:
    static Attempt attemptOnce(bool readWrite, const std::filesystem::path& file);
};

// The opener under the name the rest of the system calls it by.
inline std::optional<DataStream> openDataStream(bool readWrite, const std::filesystem::path& file) {
    return DataOpener::open(readWrite, file);
}

} // namespace kb
