// Temporary file of its own, mode of the old file, fsync, rename over, fsync
// the folder; writers serialized on a lock file beside the target.
#include "platform/runtime/AtomicFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/runtime/FileModes.h"

namespace kb {

namespace fs = std::filesystem;

namespace {

std::error_code lastErrno() { return std::error_code(errno, std::generic_category()); }

fs::path folderOf(const fs::path& p) {
    fs::path f = p.parent_path();
    return f.empty() ? fs::path(".") : f;
}

std::string temporaryPrefix(const fs::path& target) { return "." + target.filename().string() + ".tmp-"; }
constexpr std::size_t kUniqueChars = 6;  // the XXXXXX of mkostemp

std::error_code writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            return lastErrno();
        }
        done += static_cast<std::size_t>(w);
    }
    return {};
}

// The old file's mode for its replacement, or the folder's for a new file.
std::error_code giveTargetMode(int fd, const fs::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return giveModeOf(fd, st);
    return giveNewFileFolderMode(fd, folderOf(target));
}

// Renames without replacing: EEXIST when target is there.
std::error_code renameNew(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return lastErrno();
    // A file system without it: a link never replaces either.
    if (::link(from.c_str(), to.c_str()) != 0) return lastErrno();
    ::unlink(from.c_str());
    return {};
}

std::optional<ReplaceLock> takeLock(const fs::path& target, std::error_code& ec, bool wait);

// A new temporary beside target, under a name of its own, made exclusively
// (never a file another writer or a dead one left there, never through a
// link planted there) and locked as its writer's. The lock lives on a
// descriptor of its own, so the one written through can be closed (and its
// failure seen) before the rename while the lock is kept until the
// temporary's name is gone.
struct Temporary {
    std::string path;
    int fd = -1;      // written through
    int lockFd = -1;  // holds the writer's lock
    std::optional<FileLock> lock;
    Temporary() = default;
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() { closeAll(); }
    void closeAll() {
        lock.reset();
        if (fd >= 0) ::close(fd);
        if (lockFd >= 0) ::close(lockFd);
        fd = lockFd = -1;
    }
};

bool sameFile(int fd, const std::string& path) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

std::error_code makeLockedTemporary(const fs::path& target, Temporary& t) {
    const std::string templ = (folderOf(target) / (temporaryPrefix(target) + std::string(kUniqueChars, 'X'))).string();
    for (int round = 0; round < 8; ++round) {
        std::vector<char> name(templ.begin(), templ.end());
        name.push_back('\0');
        t.fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (t.fd < 0) return lastErrno();
        t.path = name.data();
        t.lockFd = ::open(t.path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (t.lockFd < 0) {
            const std::error_code ec = lastErrno();
            ::unlink(t.path.c_str());
            return ec;
        }
        // Between making and locking, a writer of the same file elsewhere may
        // have taken it for abandoned (and removes it): then it is no longer
        // ours to write, and another is made.
        bool locks = true;
        try {
            t.lock = FileLock::tryLock(t.lockFd, LockKind::Exclusive);
        } catch (const std::system_error&) {
            locks = false;  // a folder without locks: there is nothing to hold
        }
        if ((t.lock || !locks) && sameFile(t.fd, t.path)) return {};
        t.closeAll();
    }
    return std::make_error_code(std::errc::device_or_resource_busy);
}

// Whether a file under a temporary's name is one nobody is writing: its
// writer locks it from the moment it is made until it is renamed into place,
// so a lock we can take means its writer is gone (killed, crashed, the
// machine switched off), whatever any clock says. A writer on another
// workstation holds its lock through the shared folder's locks as the data
// files' readers and writers do. Anything we cannot open and probe is left
// alone.
bool abandoned(const fs::path& temporary) {
    int fd = ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool free = false;
    try {
        struct stat st {};
        free = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && sameFile(fd, temporary) &&
               FileLock::tryLock(fd, LockKind::Shared).has_value();
    } catch (const std::system_error&) {
        free = false;  // no locks here: nothing tells a live writer from a dead one
    }
    ::close(fd);
    return free;
}

} // namespace

// ---------------------------------------------------------------- ReplaceLock

fs::path ReplaceLock::lockFileOf(const fs::path& target) {
    return folderOf(target) / ("." + target.filename().string() + ".lock");
}

std::optional<ReplaceLock> ReplaceLock::tryAcquire(const fs::path& target, std::error_code& ec) {
    return takeLock(target, ec, false);
}

std::optional<ReplaceLock> ReplaceLock::acquire(const fs::path& target, std::error_code& ec) {
    return takeLock(target, ec, true);
}

namespace {

std::optional<ReplaceLock> takeLock(const fs::path& target, std::error_code& ec, bool wait) {
    ec.clear();
    int fd = openCreating(ReplaceLock::lockFileOf(target), O_RDWR);
    if (fd < 0) {
        ec = lastErrno();
        return std::nullopt;
    }
    try {
        std::optional<FileLock> lock;
        if (wait) lock = FileLock::lock(fd, LockKind::Exclusive);
        else lock = FileLock::tryLock(fd, LockKind::Exclusive);
        if (!lock) {
            ::close(fd);
            return std::nullopt;  // busy
        }
        return ReplaceLock::adopt(fd, std::move(*lock));
    } catch (const std::system_error& e) {
        ::close(fd);
        ec = e.code();
        return std::nullopt;
    }
}

} // namespace

ReplaceLock::ReplaceLock(ReplaceLock&& o) noexcept : fd_(o.fd_), lock_(std::move(o.lock_)) {
    o.fd_ = -1;
    o.lock_.reset();
}

ReplaceLock& ReplaceLock::operator=(ReplaceLock&& o) noexcept {
    if (this != &o) {
        lock_.reset();
        if (fd_ >= 0) ::close(fd_);
        fd_ = o.fd_;
        lock_ = std::move(o.lock_);
        o.fd_ = -1;
        o.lock_.reset();
    }
    return *this;
}

ReplaceLock::~ReplaceLock() {
    lock_.reset();
    if (fd_ >= 0) ::close(fd_);
}

// ---------------------------------------------------------------- replacing

std::error_code syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lastErrno();
    std::error_code ec;
    if (::fsync(fd) != 0) ec = lastErrno();
    ::close(fd);
    return ec;
}

std::function<void(const fs::path&)> beforeReplaceRenameForTesting;

std::error_code replaceWhole(const fs::path& target, std::string_view bytes, Replace how) {
    const fs::path folder = folderOf(target);
    // What writers of this file left when they died goes first, so a
    // document written again after a kill gathers no temporaries.
    removeLeftoverTemporaries(target);
    Temporary t;
    if (std::error_code ec = makeLockedTemporary(target, t)) return ec;

    auto failWith = [&](std::error_code ec) {
        ::unlink(t.path.c_str());
        return ec;
    };

    if (std::error_code ec = writeAll(t.fd, bytes)) return failWith(ec);
    if (std::error_code ec = giveTargetMode(t.fd, target)) return failWith(ec);
    if (::fsync(t.fd) != 0) return failWith(lastErrno());
    const int written = t.fd;
    t.fd = -1;
    if (::close(written) != 0) return failWith(lastErrno());
    if (beforeReplaceRenameForTesting) beforeReplaceRenameForTesting(t.path);
    // The lock is let go only once the temporary's name is gone: before the
    // rename, another writer would take it for abandoned. (For the moment
    // between the rename and the close, the replaced file reads as busy to
    // the data opener, which tries it again a tick later.)
    if (how == Replace::NewOnly) {
        if (std::error_code ec = renameNew(t.path, target)) return failWith(ec);
    } else if (::rename(t.path.c_str(), target.c_str()) != 0) {
        return failWith(lastErrno());
    }
    t.closeAll();
    return syncFolder(folder);
}

namespace {

// The files under target's temporary names: every one, or only those whose
// writer is gone.
int removeTemporaries(const fs::path& target, bool onlyAbandoned) {
    const std::string prefix = temporaryPrefix(target);
    std::vector<fs::path> leftovers;
    std::error_code ec;
    for (fs::directory_iterator it(folderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (n.size() == prefix.size() + kUniqueChars && n.compare(0, prefix.size(), prefix) == 0) {
            leftovers.push_back(it->path());
        }
    }
    int removed = 0;
    for (const fs::path& p : leftovers) {
        struct stat st {};
        // Only files and links planted under such a name: anything else is
        // not ours to remove.
        if (::lstat(p.c_str(), &st) != 0) continue;
        const bool gone = S_ISLNK(st.st_mode) || (S_ISREG(st.st_mode) && (!onlyAbandoned || abandoned(p)));
        if (gone && ::unlink(p.c_str()) == 0) ++removed;
    }
    return removed;
}

} // namespace

int removeLeftoverTemporaries(const fs::path& target) { return removeTemporaries(target, true); }

int removeLeftoverTemporaries(const fs::path& target, const ReplaceLock&) { return removeTemporaries(target, false); }

std::error_code writeFileAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    auto lock = ReplaceLock::acquire(path, ec);
    if (!lock) return ec;
    removeLeftoverTemporaries(path, *lock);
    return replaceWhole(path, bytes);
}

std::error_code replaceFileWith(const fs::path& temporary, const fs::path& target) {
    int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return lastErrno();
    std::error_code ec = giveTargetMode(fd, target);
    if (!ec && ::fsync(fd) != 0) ec = lastErrno();
    ::close(fd);
    if (ec) return ec;
    if (::rename(temporary.c_str(), target.c_str()) != 0) return lastErrno();
    return syncFolder(folderOf(target));
}

} // namespace kb
