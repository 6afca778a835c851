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

std::error_code replaceWhole(const fs::path& target, std::string_view bytes, Replace how) {
    const fs::path folder = folderOf(target);
    std::string templ = (folder / (temporaryPrefix(target) + std::string(kUniqueChars, 'X'))).string();
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    // A name of its own, made exclusively: never a file another writer or a
    // crashed save left behind, never through a link planted there.
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return lastErrno();
    const std::string tempPath(name.data());

    auto failWith = [&](std::error_code ec) {
        if (fd >= 0) ::close(fd);
        ::unlink(tempPath.c_str());
        return ec;
    };

    if (std::error_code ec = writeAll(fd, bytes)) return failWith(ec);
    if (std::error_code ec = giveTargetMode(fd, target)) return failWith(ec);
    if (::fsync(fd) != 0) return failWith(lastErrno());
    if (::close(fd) != 0) {
        fd = -1;
        return failWith(lastErrno());
    }
    fd = -1;
    if (how == Replace::NewOnly) {
        if (std::error_code ec = renameNew(tempPath, target)) return failWith(ec);
    } else if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        return failWith(lastErrno());
    }
    return syncFolder(folder);
}

int removeLeftoverTemporaries(const fs::path& target) {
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
        // Only files: anything else under such a name is not ours to remove.
        if (::lstat(p.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) &&
            ::unlink(p.c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

std::error_code writeFileAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    auto lock = ReplaceLock::acquire(path, ec);
    if (!lock) return ec;
    removeLeftoverTemporaries(path);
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
