// Temporary file of its own, mode of the old file, fsync, rename over, fsync
// the folder; writers that must take turns serialize on a lock file beside
// the target.
#include "platform/runtime/AtomicFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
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
constexpr std::size_t kUniqueChars = 6;  // as mkostemp's XXXXXX

// Opens the making lock of target's folder, ".making" in it as in the folder
// of the posting records (made when missing, with the folder's mode, and
// never removed); -1 with errno set when it cannot be. A writer that makes
// its temporary under its name holds it shared from before the name is there
// until the temporary is locked; the sweep removes temporaries only while it
// holds it exclusive, so it never finds one made and not yet locked. One for
// the folder, not one beside each document: a document folder gathers no
// companion files.
int openMakingLock(const fs::path& target, int flags) {
    const fs::path lockFile = folderOf(target) / ".making";
    // Never through a link, and only a plain file (a pipe there would
    // hold the open up).
    const int fd = openCreating(lockFile, flags | O_NOFOLLOW | O_NONBLOCK);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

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

// A new temporary beside target under a name of its own, made exclusively
// (never a file another writer or a dead one left there, never through a
// link planted there) and locked as its writer's before any other writer of
// target can find it unlocked: the sweep takes an unlocked temporary for a
// dead writer's and removes it. The lock is held on the descriptor the
// temporary is written through, until the temporary's name is gone.
struct Temporary {
    std::string path;  // empty while it has no name
    int fd = -1;
    std::optional<FileLock> lock;
    Temporary() = default;
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() { close(); }
    void close() {
        lock.reset();
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    // The writer's lock on the file just made: true when held, and in a
    // folder without locks, where there is nothing to hold (and the sweep
    // removes nothing).
    bool lockAsWriter() {
        try {
            lock = FileLock::tryLock(fd, LockKind::Exclusive);
            return lock.has_value();
        } catch (const std::system_error&) {
            return true;
        }
    }
};

// How often a temporary's name is drawn again when another file has it.
constexpr int kNameRounds = 16;

// A fresh temporary name of target: its prefix and six characters drawn at
// random, as mkostemp draws them. (Only the exclusive making or naming of the
// file makes it the writer's own; the draw just makes a clash rare.)
std::string temporaryNameOf(const fs::path& target) {
    static constexpr std::string_view kChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::atomic<std::uint64_t> drawn{0};
    std::uint64_t draw = 0;
    if (::getrandom(&draw, sizeof draw, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof draw)) {
        draw = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               (static_cast<std::uint64_t>(::getpid()) << 32);
    }
    draw += drawn.fetch_add(0x9E3779B97F4A7C15u);  // never the same twice here, whatever the source
    std::string name = temporaryPrefix(target);
    for (std::size_t i = 0; i < kUniqueChars; ++i, draw /= kChars.size()) name += kChars[draw % kChars.size()];
    return (folderOf(target) / name).string();
}

// The contents in the temporary, with target's mode, flushed to the disk.
std::error_code fill(int fd, const fs::path& target, std::string_view bytes) {
    if (std::error_code ec = writeAll(fd, bytes)) return ec;
    if (std::error_code ec = giveTargetMode(fd, target)) return ec;
    if (::fsync(fd) != 0) return lastErrno();
    return {};
}

// Made without a name, locked, filled and only then named: nobody sees it
// unlocked, and a writer that dies before naming it leaves nothing behind.
// Nothing when the file system cannot make or name such a file (a network
// share; the named way serves there); else done, or why the contents could
// not be written.
std::optional<std::error_code> makeUnnamed(const fs::path& target, std::string_view bytes, Temporary& t) {
    t.fd = ::open(folderOf(target).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (t.fd < 0) return std::nullopt;
    if (!t.lockAsWriter()) {
        t.close();
        return std::nullopt;
    }
    if (std::error_code ec = fill(t.fd, target, bytes)) {
        t.close();
        return ec;
    }
    for (int round = 0; round < kNameRounds; ++round) {
        std::string path = temporaryNameOf(target);
        if (linkUnnamedFile(t.fd, AT_FDCWD, path)) {
            t.path = std::move(path);
            if (temporaryMadeForTesting) temporaryMadeForTesting(t.path);
            return std::error_code();
        }
        if (errno != EEXIST) break;
    }
    t.close();
    return std::nullopt;
}

// Made under its name from the start, where it cannot be made without one.
// The making lock, held shared from before the name is there until the
// temporary is locked, keeps the sweep away meanwhile. Done, or why not (a
// temporary named by then is the caller's to remove).
std::error_code makeNamed(const fs::path& target, std::string_view bytes, Temporary& t) {
    const int making = openMakingLock(target, O_RDONLY);
    if (making < 0) return lastErrno();
    std::optional<FileLock> shared;
    try {
        shared = FileLock::lock(making, LockKind::Shared);
    } catch (const std::system_error&) {
        // A folder without locks: no sweep removes anything there.
    }
    std::error_code ec = std::make_error_code(std::errc::file_exists);
    for (int round = 0; round < kNameRounds && ec == std::errc::file_exists; ++round) {
        std::string path = temporaryNameOf(target);
        t.fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (t.fd < 0) {
            ec = lastErrno();
            continue;
        }
        t.path = std::move(path);
        if (temporaryMadeForTesting) temporaryMadeForTesting(t.path);
        ec = t.lockAsWriter() ? std::error_code() : std::make_error_code(std::errc::device_or_resource_busy);
    }
    shared.reset();
    ::close(making);
    return ec ? ec : fill(t.fd, target, bytes);
}

bool sameFile(int fd, const std::string& path) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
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
std::function<void(const fs::path&)> temporaryMadeForTesting;
bool namedTemporariesOnlyForTesting = false;

std::error_code replaceWhole(const fs::path& target, std::string_view bytes, Replace how) {
    const fs::path folder = folderOf(target);
    // What writers of this file left when they died goes first, so a
    // document written again after a kill gathers no temporaries.
    removeLeftoverTemporaries(target);
    Temporary t;
    std::optional<std::error_code> made;
    if (!namedTemporariesOnlyForTesting) made = makeUnnamed(target, bytes, t);
    if (!made) made = makeNamed(target, bytes, t);

    auto failWith = [&](std::error_code ec) {
        if (!t.path.empty()) ::unlink(t.path.c_str());
        return ec;
    };

    if (*made) return failWith(*made);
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
    t.close();
    return syncFolder(folder);
}

bool linkUnnamedFile(int fd, int folder, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    // The name is taken: the other way would say no less, and less plainly.
    if (errno == EEXIST) return false;
    return ::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0;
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
    if (leftovers.empty()) return 0;
    // Only while no writer is making a temporary under its name and has yet
    // to lock it (the making lock, held exclusive here). While one is, the
    // sweep waits for a later write rather than hold this one up.
    int making = -1;
    std::optional<FileLock> sole;
    if (onlyAbandoned) {
        making = openMakingLock(target, O_RDWR);
        if (making < 0) return 0;
        try {
            sole = FileLock::tryLock(making, LockKind::Exclusive);
        } catch (const std::system_error&) {
            // No locks here: nothing tells a live writer from a dead one.
        }
        if (!sole) {
            ::close(making);
            return 0;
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
    sole.reset();
    if (making >= 0) ::close(making);
    return removed;
}

} // namespace

int removeLeftoverTemporaries(const fs::path& target) { return removeTemporaries(target, true); }

int removeLeftoverTemporaries(const fs::path& target, const ReplaceLock&) { return removeTemporaries(target, false); }

// No replace lock: its lock file would stay beside every document and
// every file saved into the user's folders for good, and a whole-file write
// needs none (each writer's temporary is its own, locked until renamed).
std::error_code writeFileAtomically(const fs::path& path, std::string_view bytes) { return replaceWhole(path, bytes); }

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
