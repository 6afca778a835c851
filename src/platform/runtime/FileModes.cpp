// New-file modes from the folder, and modes carried over to replacements.
#include "platform/runtime/FileModes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace kb {

namespace {

std::error_code lastErrno() { return std::error_code(errno, std::generic_category()); }

std::filesystem::path folderOf(const std::filesystem::path& p) {
    std::filesystem::path f = p.parent_path();
    return f.empty() ? std::filesystem::path(".") : f;
}

bool statOf(const std::filesystem::path& p, struct stat& st) { return ::stat(p.c_str(), &st) == 0; }

} // namespace

mode_t newFileModeIn(const std::filesystem::path& folder) {
    struct stat st {};
    if (!statOf(folder, st)) return 0600;
    return static_cast<mode_t>((st.st_mode & 0666) | 0600);
}

mode_t newFolderModeIn(const std::filesystem::path& parent) {
    struct stat st {};
    if (!statOf(parent, st)) return 0700;
    return static_cast<mode_t>((st.st_mode & (0777 | S_ISGID)) | 0700);
}

std::error_code giveNewFileFolderMode(int fd, const std::filesystem::path& folder) {
    struct stat st {};
    if (statOf(folder, st)) {
        // Where the folder is not set-group-ID the file would otherwise get
        // the maker's own group, which the other workstations may not share.
        if (::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) { /* not a member: keep the maker's group */ }
    }
    if (::fchmod(fd, newFileModeIn(folder)) != 0) return lastErrno();
    return {};
}

std::error_code giveNewFolderParentMode(const std::filesystem::path& folder) {
    const std::filesystem::path parent = folderOf(folder);
    struct stat st {};
    if (statOf(parent, st)) {
        if (::chown(folder.c_str(), static_cast<uid_t>(-1), st.st_gid) != 0) { /* keep the maker's group */ }
    }
    if (::chmod(folder.c_str(), newFolderModeIn(parent)) != 0) return lastErrno();
    return {};
}

std::error_code giveModeOf(int fd, const struct stat& old) {
    // Owner and group first: changing them clears the set-ID bits, which
    // the mode then restores.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) { /* neither owner nor a member of the group */ }
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) return lastErrno();
    return {};
}

int openCreating(const std::filesystem::path& path, int flags, bool* created) {
    if (created) *created = false;
    for (int attempt = 0; attempt < 4; ++attempt) {
        int fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            if (std::error_code ec = giveNewFileFolderMode(fd, folderOf(path))) {
                // The file exists, only narrower than the folder asks: still usable.
                (void)ec;
            }
            if (created) *created = true;
            return fd;
        }
        if (errno != EEXIST) return -1;
        fd = ::open(path.c_str(), flags | O_CLOEXEC);
        if (fd >= 0 || errno != ENOENT) return fd;
        // Removed between the two calls: try again.
    }
    errno = ENOENT;
    return -1;
}

} // namespace kb
