#include "records/store/DataOpener.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/runtime/Clock.h"
#include "platform/runtime/FileModes.h"
#include "records/Notifier.h"

namespace kb {

namespace {

void showGiveUp(const std::filesystem::path& file) {
    notifier().MsgBox("Unable to open file " + file.filename().string() +
                          " Check if file has been moved or in use and try again",
                      msg::kStop);
}

std::error_code lastErrno() { return std::error_code(errno, std::generic_category()); }

// Failures that a moment later may be gone: a lock another stream holds, an
// interrupted call, a network file handle gone stale by another
// workstation's rename (a new open finds the new file).
bool transient(std::error_code ec) {
    return ec == std::errc::interrupted || ec == std::errc::resource_unavailable_try_again || ec.value() == ESTALE;
}

// Makes a missing file; an existing one is left exactly as it is (never
// opened for writing here: a read-only file may still be read).
std::error_code createFile(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return errno == EEXIST ? std::error_code() : lastErrno();
    std::filesystem::path folder = file.parent_path();
    (void)giveNewFileFolderMode(fd, folder.empty() ? std::filesystem::path(".") : folder);
    ::close(fd);
    return {};
}

// The file is not there, but the folder that should hold it is.
bool missingInItsFolder(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 || errno != ENOENT) return false;
    const std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<DataStream> openWaiting(bool readWrite, const std::filesystem::path& file, bool createMissing) {
    DataOpener::Attempt first = DataOpener::attempt(readWrite, file, createMissing);
    if (first.stream) return std::move(first.stream);
    // A file taken away while a reader waited for it (a purge, a reset) reads
    // as the empty file it now is.
    auto gone = [&](const DataOpener::Attempt& a) {
        return !readWrite && a.error == std::errc::no_such_file_or_directory && missingInItsFolder(file);
    };
    if (gone(first)) return DataStream::missing(file);
    if (!first.busy) {
        DataOpener::reportFailure(file, first.error);
        return std::nullopt;
    }
    std::optional<DataStream> got;
    std::error_code failure;
    DataOpener::waitWhileBusy(file, [&] {
        DataOpener::Attempt a = DataOpener::attempt(readWrite, file, createMissing);
        if (a.stream) {
            got = std::move(a.stream);
            return false;
        }
        if (gone(a)) {
            got = DataStream::missing(file);
            return false;
        }
        if (!a.busy) {
            failure = a.error;
            return false;
        }
        return true;
    });
    if (got) return got;
    if (failure) DataOpener::reportFailure(file, failure);
    return std::nullopt;
}

} // namespace

std::string DataOpener::failureText(const std::filesystem::path& file, std::error_code reason) {
    std::string why = reason == std::errc::is_a_directory ? std::string("a folder stands where the file belongs")
                      : reason == std::errc::too_many_links
                          ? std::string("the file has a second name besides this one (a hard link), perhaps outside "
                                        "the data folder, and a data file is never reached through a link")
                          : reason.message();
    return "Unable to open file " + file.filename().string() + " (" + file.string() + "): " + why +
           ". It is not in use elsewhere, so waiting would not help; check the file and the KBdata folder.";
}

void DataOpener::reportFailure(const std::filesystem::path& file, std::error_code reason) {
    notifier().MsgBox(failureText(file, reason), msg::kStop);
}

bool DataOpener::createIfMissing(const std::filesystem::path& file) { return !createFile(file); }

std::function<void(const std::filesystem::path&)> DataOpener::beforeLockForTesting;

namespace {

// Whether the path still names the file open on fd: a file replaced whole
// (renamed over, or taken aside) while we waited for its lock is another
// file now, and reading or writing the old one would be lost work.
bool pathStillNames(const std::filesystem::path& file, int fd) {
    struct stat open {}, named {};
    if (::fstat(fd, &open) != 0 || ::stat(file.c_str(), &named) != 0) return false;
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

} // namespace

DataOpener::Attempt DataOpener::attempt(bool readWrite, const std::filesystem::path& file) {
    return attempt(readWrite, file, false);
}

DataOpener::Attempt DataOpener::attempt(bool readWrite, const std::filesystem::path& file, bool createMissing) {
    // A replacement between our open and our lock sends us round again; a
    // file replaced over and over is treated as busy.
    for (int round = 0; round < 8; ++round) {
        if (createMissing) {
            if (std::error_code ec = createFile(file)) {
                Attempt failed;
                failed.error = ec;
                return failed;
            }
        }
        Attempt a = attemptOnce(readWrite, file);
        if (!a.stream) return a;
        if (pathStillNames(file, a.stream->binary().fd())) return a;
        a.stream->close();
    }
    Attempt busy;
    busy.busy = true;
    return busy;
}

DataOpener::Attempt DataOpener::attemptOnce(bool readWrite, const std::filesystem::path& file) {
    Attempt a;
    BinaryStream s = BinaryStream::open(file, readWrite ? BinaryStream::Mode::ReadWrite : BinaryStream::Mode::Read);
    if (!s.isOpen()) {
        a.error = s.lastError();
        a.busy = transient(a.error);
        return a;
    }
    struct stat st {};
    if (::fstat(s.fd(), &st) != 0) {
        a.error = lastErrno();
        a.busy = transient(a.error);
        return a;
    }
    if (!S_ISREG(st.st_mode)) {
        a.error = S_ISDIR(st.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                      : std::make_error_code(std::errc::invalid_argument);
        return a;
    }
    // A second name (a hard link) may be a file outside the data folder,
    // which a write here would change as well.
    if (st.st_nlink > 1) {
        a.error = std::make_error_code(std::errc::too_many_links);
        return a;
    }
    if (beforeLockForTesting) beforeLockForTesting(file);
    try {
        auto lock = FileLock::tryLock(s.fd(), readWrite ? LockKind::Exclusive : LockKind::Shared);
        if (!lock) {
            a.busy = true;  // another stream holds the file
            return a;
        }
        a.stream = DataStream(std::move(s), std::move(*lock));
    } catch (const std::system_error& e) {
        // A file system without locks: waiting would not bring them.
        a.error = e.code();
        a.busy = transient(a.error);
    }
    return a;
}

bool DataOpener::waitWhileBusy(const std::filesystem::path& file, const std::function<bool()>& stillBusy) {
    Clock& clock = currentClock();
    const std::int64_t firstFailure = clock.ticks();
    const std::string name = file.filename().string();
    bool ended = false;
    for (;;) {
        const std::int64_t waited = clock.ticks() - firstFailure;
        if (waited > kGiveUpTicks) {
            notifier().fileWaitEnded();
            showGiveUp(file);
            return false;
        }
        if (!notifier().waitingForFile(name, waited)) break;
        clock.sleepTicks(kRetryTicks);
        if (!stillBusy()) {
            ended = true;
            break;
        }
    }
    notifier().fileWaitEnded();
    return ended;
}

std::optional<DataStream> DataOpener::open(bool readWrite, const std::filesystem::path& file) {
    // A reader never makes a file: a missing one reads as empty. (A report
    // run over every customer would otherwise leave an empty ledger behind
    // for each.) Its folder must be there, as for a writer.
    if (!readWrite && missingInItsFolder(file)) return DataStream::missing(file);
    if (std::error_code ec = createFile(file)) {
        // A missing folder, a folder without write permission, a read-only
        // file system: the file cannot come into being however long we wait.
        reportFailure(file, ec);
        return std::nullopt;
    }
    return openWaiting(readWrite, file, readWrite);
}

std::optional<DataStream> DataOpener::openExisting(bool readWrite, const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        showGiveUp(file);
        return std::nullopt;
    }
    return openWaiting(readWrite, file, false);
}

} // namespace kb
