// Open-file-description locks through fcntl.
#include "platform/runtime/FileLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace kb {

namespace {

// Offsets count from the start of the file, and fcntl takes a length of 0 as reaching to the end
// of the file however far it grows.
struct flock makeFlock(short type, FileLock::Range range) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = range.start;
    fl.l_len = range.length;
    fl.l_pid = 0;  // must be 0 for open-file-description locks
    return fl;
}

short typeOf(LockKind kind) { return kind == LockKind::Shared ? F_RDLCK : F_WRLCK; }

// true: locked; false: busy; throws on any other failure.
bool setLock(int fd, LockKind kind, FileLock::Range range, bool wait) {
    struct flock fl = makeFlock(typeOf(kind), range);
    while (true) {
        if (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl) == 0) return true;
        // A signal can interrupt the wait without settling the lock, so the request is made again.
        if (errno == EINTR) continue;
        // Systems may report a conflicting lock with either code; both mean busy, not failure.
        if (!wait && (errno == EAGAIN || errno == EACCES)) return false;
        throw std::system_error(errno, std::generic_category(), "file lock");
    }
}

} // namespace

std::optional<FileLock> FileLock::tryLock(int fd, LockKind kind, Range range) {
    if (!setLock(fd, kind, range, false)) return std::nullopt;
    // The descriptor stays the caller's: releasing the lock frees the range but leaves it open.
    return FileLock(fd, false, kind, range);
}

FileLock FileLock::lock(int fd, LockKind kind, Range range) {
    setLock(fd, kind, range, true);
    return FileLock(fd, false, kind, range);
}

std::optional<FileLock> FileLock::tryLockFile(const std::filesystem::path& path, LockKind kind, Range range) {
    // A shared lock needs a descriptor open for reading and an exclusive one needs writing. A
    // missing file is not created but raises the error below.
    int fd = ::open(path.c_str(), (kind == LockKind::Shared ? O_RDONLY : O_RDWR) | O_CLOEXEC);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "file lock: " + path.string());
    try {
        if (!setLock(fd, kind, range, false)) {
            ::close(fd);
            return std::nullopt;
        }
    } catch (...) {
        ::close(fd);
        // No FileLock owns the descriptor yet, so it must be closed here before the error goes on.
        throw;
    }
    return FileLock(fd, true, kind, range);
}

FileLock::FileLock(FileLock&& o) noexcept : fd_(o.fd_), ownsFd_(o.ownsFd_), kind_(o.kind_), range_(o.range_) {
    // Emptying the source keeps its destructor from releasing the lock that has just moved.
    o.fd_ = -1;
    o.ownsFd_ = false;
}

FileLock& FileLock::operator=(FileLock&& o) noexcept {
    if (this != &o) {
        // Releases the lock held so far while its descriptor and range are still known.
        unlock();
        fd_ = o.fd_;
        ownsFd_ = o.ownsFd_;
        kind_ = o.kind_;
        range_ = o.range_;
        o.fd_ = -1;
        o.ownsFd_ = false;
    }
    return *this;
}

FileLock::~FileLock() { unlock(); }

void FileLock::unlock() {
    // Makes a repeated call, or one on a moved-from lock, do nothing.
    if (fd_ < 0) return;
    struct flock fl = makeFlock(F_UNLCK, range_);
    ::fcntl(fd_, F_OFD_SETLK, &fl);
    if (ownsFd_) ::close(fd_);
    fd_ = -1;
    ownsFd_ = false;
}

} // namespace kb
