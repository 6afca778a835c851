#pragma once
// Advisory locks between workstations and programs sharing the data folder:
// a reader holds a shared lock, a writer an exclusive one. They are
// open-file-description locks (F_OFD_SETLK): they belong to the descriptor
// they were taken on, so closing some other descriptor of the same file in
// the same process (as a classic POSIX lock would) does not drop them, and two
// descriptors in one process exclude each other as two processes do.
// The lock is released when the FileLock is destroyed, or at the latest when
// its descriptor is closed.

#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace kb {

enum class LockKind { Shared, Exclusive };

// The byte range of a lock: start and length (length 0 = to the end of the
// file and beyond, i.e. the whole file whatever its size). A lock on a fixed
// byte beyond the end guards a file without hindering plain reads of it.
struct LockRange {
    off_t start = 0;
    off_t length = 0;
};

class FileLock {
public:
    using Range = LockRange;

    // On a descriptor the caller keeps open for as long as the lock lives. A
    // shared lock needs a descriptor open for reading, an exclusive one a
    // descriptor open for writing.
    // tryLock: nothing when another holder is in the way (busy);
    // lock: waits until it is free. Other failures throw std::system_error.
    static std::optional<FileLock> tryLock(int fd, LockKind kind, Range range = {});
    static FileLock lock(int fd, LockKind kind, Range range = {});

    // The same on a descriptor of its own, opened on path (read-only for a
    // shared lock, read-write for an exclusive one; the file must exist).
    static std::optional<FileLock> tryLockFile(const std::filesystem::path& path, LockKind kind, Range range = {});

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    LockKind kind() const { return kind_; }
    int fd() const { return fd_; }
    // Releases now (the destructor then does nothing).
    void unlock();

private:
    FileLock(int fd, bool ownsFd, LockKind kind, Range range) : fd_(fd), ownsFd_(ownsFd), kind_(kind), range_(range) {}
    int fd_ = -1;
    bool ownsFd_ = false;
    LockKind kind_ = LockKind::Shared;
    Range range_;
};

} // namespace kb
