#include "records/store/DataOpener.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/runtime/Clock.h"
#include "records/Notifier.h"
#include "records/store/DataFolder.h"

namespace kb {

namespace {

void showGiveUp(const std::filesystem::path& file) {
    notifier().MsgBox("Unable to open file " + file.filename().string() +
                          " Check if file has been moved or in use and try again",
                      msg::kStop);
}

} // namespace

bool DataOpener::createIfMissing(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DataFolder::modes().file);
    if (fd >= 0) {
        ::close(fd);
        DataFolder::applyFileMode(file);  // the umask must not narrow the shared mode
        return true;
    }
    return errno == EEXIST;
}

std::optional<DataStream> DataOpener::tryOpen(bool readWrite, const std::filesystem::path& file) {
    BinaryStream s = BinaryStream::open(file, readWrite ? BinaryStream::Mode::ReadWrite : BinaryStream::Mode::Read);
    if (!s.isOpen()) return std::nullopt;
    struct stat st {};
    if (::fstat(s.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    try {
        auto lock = FileLock::tryLock(s.fd(), readWrite ? LockKind::Exclusive : LockKind::Shared);
        if (!lock) return std::nullopt;  // busy: another stream holds the file
        return DataStream(std::move(s), std::move(*lock));
    } catch (const std::system_error&) {
        return std::nullopt;  // a file system without locks counts as a failed attempt too
    }
}

std::optional<DataStream> DataOpener::open(bool readWrite, const std::filesystem::path& file) {
    if (!createIfMissing(file)) {
        // A missing folder: the file cannot come into being however long we wait.
        showGiveUp(file);
        return std::nullopt;
    }
    Clock& clock = currentClock();
    bool failedBefore = false;
    std::int64_t firstFailure = 0;
    for (;;) {
        if (auto s = tryOpen(readWrite, file)) return s;
        std::int64_t now = clock.ticks();
        if (!failedBefore) {
            failedBefore = true;
            firstFailure = now;
        } else if (now - firstFailure > kGiveUpTicks) {
            showGiveUp(file);
            return std::nullopt;
        }
        clock.sleepTicks(kRetryTicks);
    }
}

} // namespace kb
