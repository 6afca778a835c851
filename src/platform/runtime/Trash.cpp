// The freedesktop.org trash: home Trash, $topdir/.Trash/$uid, $topdir/.Trash-$uid.
#include "platform/runtime/Trash.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace kb {

namespace fs = std::filesystem;

namespace {

std::error_code lastErrno() { return std::error_code(errno, std::generic_category()); }

bool deviceOf(const fs::path& p, dev_t& dev) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return false;
    dev = st.st_dev;
    return true;
}

// The device of p, or of its nearest ancestor that exists (a home Trash not
// made yet lies on the file system of the folder it will be made in).
bool deviceOfNearest(fs::path p, dev_t& dev) {
    for (;;) {
        if (deviceOf(p, dev)) return true;
        if (!p.has_relative_path()) return false;
        p = p.parent_path();
    }
}

// The top folder of the file system that holds folder.
fs::path mountTopOf(fs::path folder, dev_t dev) {
    while (folder.has_relative_path()) {
        dev_t up = 0;
        if (!deviceOf(folder.parent_path(), up) || up != dev) break;
        folder = folder.parent_path();
    }
    return folder;
}

// A folder that is really a folder (not a link to one), owned by uid, made
// with mode when missing.
std::error_code ensureOwnFolder(const fs::path& p, uid_t uid, mode_t mode) {
    if (::mkdir(p.c_str(), mode) != 0 && errno != EEXIST) return lastErrno();
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return lastErrno();
    if (!S_ISDIR(st.st_mode) || st.st_uid != uid) return std::make_error_code(std::errc::permission_denied);
    return {};
}

std::error_code ensureTrash(const fs::path& trash, uid_t uid) {
    for (const fs::path& p : {trash, trash / "files", trash / "info"}) {
        if (std::error_code ec = ensureOwnFolder(p, uid, 0700)) return ec;
    }
    return {};
}

std::error_code ensureHomeTrash(const fs::path& trash, uid_t uid) {
    std::error_code ec;
    fs::create_directories(trash.parent_path(), ec);
    if (ec) return ec;
    return ensureTrash(trash, uid);
}

// The trash info's Path: escaped as a URL path is.
std::string escapedPath(const std::string& p) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : p) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string deletionDate() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &local);
    return buf;
}

// A name not yet used in the Trash, with its info file made exclusively so
// that two programs trashing files of one name at once never meet.
std::error_code reserveName(const fs::path& trash, const std::string& name, const std::string& info,
                            std::string& chosen) {
    const fs::path n(name);
    for (int i = 1; i < 10000; ++i) {
        chosen = i == 1 ? name : n.stem().string() + "." + std::to_string(i) + n.extension().string();
        if (n.stem().empty() && i > 1) chosen = name + "." + std::to_string(i);
        const fs::path infoFile = trash / "info" / (chosen + ".trashinfo");
        int fd = ::open(infoFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return lastErrno();
        }
        struct stat st {};
        if (::lstat((trash / "files" / chosen).c_str(), &st) == 0) {
            // An item without its info: leave it, take the next name.
            ::close(fd);
            ::unlink(infoFile.c_str());
            continue;
        }
        std::size_t done = 0;
        bool ok = true;
        while (done < info.size()) {
            ssize_t w = ::write(fd, info.data() + done, info.size() - done);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                ok = false;
                break;
            }
            done += static_cast<std::size_t>(w);
        }
        std::error_code ec = ok ? std::error_code() : lastErrno();
        if (::close(fd) != 0 && !ec) ec = lastErrno();
        if (ec) ::unlink(infoFile.c_str());
        return ec;
    }
    return std::make_error_code(std::errc::file_exists);
}

} // namespace

TrashPlaces TrashPlaces::ofCurrentUser() {
    TrashPlaces p;
    p.uid = ::getuid();
    fs::path data;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') {
        data = x;
    } else {
        const char* home = std::getenv("HOME");
        std::string h = home && *home ? home : "";
        if (h.empty()) {
            if (const passwd* pw = ::getpwuid(p.uid)) h = pw->pw_dir;
        }
        if (!h.empty()) data = fs::path(h) / ".local" / "share";
    }
    if (!data.empty()) p.homeTrash = data / "Trash";
    return p;
}

fs::path trashFolderFor(const fs::path& path, const TrashPlaces& places, std::error_code& ec) {
    ec.clear();
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        ec = lastErrno();
        return {};
    }
    dev_t homeDev = 0;
    if (!places.homeTrash.empty() && deviceOfNearest(places.homeTrash, homeDev) && homeDev == st.st_dev) {
        ec = ensureHomeTrash(places.homeTrash, places.uid);
        return ec ? fs::path() : places.homeTrash;
    }
    const fs::path folder = fs::weakly_canonical(fs::absolute(path).parent_path(), ec);
    if (ec) return {};
    const fs::path top = mountTopOf(folder, st.st_dev);
    const std::string uid = std::to_string(places.uid);

    // The administrator's shared Trash: a real folder with the sticky bit.
    struct stat shared {};
    if (::lstat((top / ".Trash").c_str(), &shared) == 0 && S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX)) {
        const fs::path mine = top / ".Trash" / uid;
        if (!ensureTrash(mine, places.uid)) return mine;
    }
    const fs::path own = top / (".Trash-" + uid);
    ec = ensureTrash(own, places.uid);
    return ec ? fs::path() : own;
}

std::error_code moveToTrash(const fs::path& path, const TrashPlaces& places) {
    std::error_code ec;
    const fs::path trash = trashFolderFor(path, places, ec);
    if (ec) return ec;
    const fs::path original = fs::absolute(path).lexically_normal();
    // In a volume's Trash the path is relative to the volume's top folder.
    std::string shown = original.string();
    if (trash != places.homeTrash) {
        const fs::path top = trash.filename().string().rfind(".Trash-", 0) == 0 ? trash.parent_path()
                                                                                 : trash.parent_path().parent_path();
        const fs::path canonicalOriginal = fs::weakly_canonical(original, ec);
        if (ec) return ec;
        const fs::path rel = canonicalOriginal.lexically_relative(top);
        if (!rel.empty() && rel.begin()->string() != "..") shown = rel.string();
        else shown = canonicalOriginal.string();
    }
    const std::string info = "[Trash Info]\nPath=" + escapedPath(shown) + "\nDeletionDate=" + deletionDate() + "\n";
    std::string name;
    if ((ec = reserveName(trash, original.filename().string(), info, name))) return ec;
    if (::rename(original.c_str(), (trash / "files" / name).c_str()) != 0) {
        ec = lastErrno();
        ::unlink((trash / "info" / (name + ".trashinfo")).c_str());
        return ec;
    }
    return {};
}

} // namespace kb
