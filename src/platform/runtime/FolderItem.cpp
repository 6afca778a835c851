// File items over std::filesystem and POSIX calls.
#include "platform/runtime/FolderItem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/runtime/StringUtil.h"

namespace kb {

namespace fs = std::filesystem;

// A missing item gives false with lastError() clear; a false with an error set means the path
// could not be examined, as when a parent folder denies search.
bool FolderItem::exists() const {
    std::error_code ec;
    bool e = fs::exists(path_, ec);
    error_ = ec;
    return e;
}

bool FolderItem::isFolder() const {
    std::error_code ec;
    bool d = fs::is_directory(path_, ec);
    error_ = ec;
    return d;
}

// access(2) checks with the process's real user and group IDs. Neither this nor isWritable()
// touches lastError().
bool FolderItem::isReadable() const { return !path_.empty() && ::access(path_.c_str(), R_OK) == 0; }

bool FolderItem::isWritable() const { return !path_.empty() && ::access(path_.c_str(), W_OK) == 0; }

// A 0 may mean an empty file, a folder or a failed stat; only lastError() tells the failure apart.
// stat follows symbolic links, so a link reports its target's size.
std::int64_t FolderItem::length() const {
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) {
        error_ = std::error_code(errno, std::generic_category());
        return 0;
    }
    error_.clear();
    return S_ISREG(st.st_mode) ? static_cast<std::int64_t>(st.st_size) : 0;
}

std::optional<Date> FolderItem::modificationDate() const {
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) {
        error_ = std::error_code(errno, std::generic_category());
        return std::nullopt;
    }
    error_.clear();
    return Date::fromTimeT(st.st_mtim.tv_sec);
}

// The mask keeps the set-ID and sticky bits too, so a set-group-ID folder of mode 0755 gives
// 02755, not 0755.
int FolderItem::permissions() const {
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) {
        error_ = std::error_code(errno, std::generic_category());
        return -1;
    }
    error_.clear();
    return static_cast<int>(st.st_mode & 07777);
}

bool FolderItem::setPermissions(int mode) {
    if (::chmod(path_.c_str(), static_cast<mode_t>(mode & 07777)) != 0) {
        return fail(std::error_code(errno, std::generic_category()));
    }
    error_.clear();
    return true;
}

bool FolderItem::createFolder() {
    std::error_code ec;
    fs::create_directory(path_, ec);
    if (ec) return fail(ec);
    // create_directory reports no error for a folder that was already there, so success rests on
    // what stands at the path now.
    if (!fs::is_directory(path_, ec)) return fail(ec ? ec : std::make_error_code(std::errc::file_exists));
    error_.clear();
    return true;
}

bool FolderItem::remove() {
    std::error_code ec;
    // fs::remove returns false without an error when nothing was there; that case is turned into
    // no_such_file_or_directory so the caller has a reason to report.
    if (!fs::remove(path_, ec)) return fail(ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory));
    error_.clear();
    return true;
}

bool FolderItem::rename(const std::string& newName) {
    // A slash or a dot name would lead out of the present folder or name a folder itself.
    if (newName.empty() || newName.find('/') != std::string::npos || newName == "." || newName == "..") {
        return fail(std::make_error_code(std::errc::invalid_argument));
    }
    fs::path target = path_.parent_path() / newName;
    std::error_code ec;
    fs::rename(path_, target, ec);
    if (ec) return fail(ec);
    // Changed only after the disk has, so a failed rename leaves the item naming the old place.
    path_ = target;
    error_.clear();
    return true;
}

bool FolderItem::moveTo(const FolderItem& destination) {
    std::error_code ec;
    fs::path target = destination.path_;
    // Moving /a/x.txt to an existing folder /b gives /b/x.txt; if /b is no folder, the target
    // stays /b.
    if (fs::is_directory(target, ec)) target /= path_.filename();
    if (!fs::exists(path_, ec)) return fail(ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory));
    fs::rename(path_, target, ec);
    // rename(2) cannot cross file systems.
    if (ec == std::errc::cross_device_link) {
        // Another volume: copy, then delete the original only once the copy is whole.
        ec.clear();
        fs::copy(path_, target,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::copy_symlinks, ec);
        if (ec) return fail(ec);
        fs::remove_all(path_, ec);
        // On this failure path_ still names the original place, although the copy at target is
        // complete.
        if (ec) return fail(ec);
    } else if (ec) {
        return fail(ec);
    }
    path_ = target;
    error_.clear();
    return true;
}

bool FolderItem::copyTo(const FolderItem& destination) {
    std::error_code ec;
    fs::path target = destination.path_;
    if (fs::is_directory(target, ec)) target /= path_.filename();
    // Source and target being one file is refused before any overwriting starts.
    if (fs::equivalent(path_, target, ec)) return fail(std::make_error_code(std::errc::file_exists));
    // equivalent() reports an error when the target does not exist yet, which is the ordinary case
    // and must not count as a failure.
    ec.clear();
    if (fs::is_directory(path_, ec)) {
        // A folder copied into itself would never end.
        fs::path from = fs::weakly_canonical(path_, ec);
        fs::path to = fs::weakly_canonical(target, ec);
        // Compared by path component after links and ".." are resolved: /a/b into /a/b/c uses up
        // all of from and is refused, while /a/bc differs at the second name and passes.
        auto mismatch = std::mismatch(from.begin(), from.end(), to.begin(), to.end());
        if (!ec && mismatch.first == from.end()) return fail(std::make_error_code(std::errc::invalid_argument));
        fs::create_directory(target, ec);
        if (ec) return fail(ec);
        fs::copy(path_, target,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::copy_symlinks, ec);
    } else {
        if (!fs::exists(path_, ec)) return fail(ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory));
        fs::copy_file(path_, target, fs::copy_options::overwrite_existing, ec);
    }
    if (ec) return fail(ec);
    error_.clear();
    return true;
}

std::vector<FolderItem> FolderItem::items() const {
    std::vector<FolderItem> out;
    std::error_code ec;
    fs::directory_iterator it(path_, ec), end;
    if (ec) {
        error_ = ec;
        return out;
    }
    // A failed increment turns the iterator into the end one, so the loop stops; the items read so
    // far are still returned, with the reason in lastError().
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        out.emplace_back(it->path());
    }
    error_ = ec;
    std::sort(out.begin(), out.end(), [](const FolderItem& a, const FolderItem& b) {
        std::string na = a.name(), nb = b.name();
        int c = compareText(na, nb);
        // Names that compareText finds equal are ordered by compareExact, so the result does not
        // depend on the unspecified order of the directory.
        return c != 0 ? c < 0 : compareExact(na, nb) < 0;
    });
    return out;
}

} // namespace kb
