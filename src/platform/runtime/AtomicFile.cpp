// Temporary file, fsync, rename over, fsync the folder.
#include "platform/runtime/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace kb {

namespace {

std::error_code lastErrno() { return std::error_code(errno, std::generic_category()); }

std::filesystem::path folderOf(const std::filesystem::path& p) {
    std::filesystem::path f = p.parent_path();
    return f.empty() ? std::filesystem::path(".") : f;
}

} // namespace

std::error_code syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lastErrno();
    std::error_code ec;
    if (::fsync(fd) != 0) ec = lastErrno();
    ::close(fd);
    return ec;
}

std::error_code writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = folderOf(path);
    std::string templ = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return lastErrno();
    const std::string tempPath(name.data());

    auto failWith = [&](std::error_code ec) {
        ::close(fd);
        ::unlink(tempPath.c_str());
        return ec;
    };

    // The replacement keeps the old file's permissions; a new file gets the
    // usual ones (mkostemp makes it private to the owner).
    struct stat st {};
    mode_t mode;
    if (::stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) return failWith(lastErrno());

    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            return failWith(lastErrno());
        }
        done += static_cast<std::size_t>(w);
    }
    if (::fsync(fd) != 0) return failWith(lastErrno());
    if (::close(fd) != 0) {
        std::error_code ec = lastErrno();
        ::unlink(tempPath.c_str());
        return ec;
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        std::error_code ec = lastErrno();
        ::unlink(tempPath.c_str());
        return ec;
    }
    return syncFolder(folder);
}

std::error_code replaceFileWith(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return lastErrno();
    if (::fsync(fd) != 0) {
        std::error_code ec = lastErrno();
        ::close(fd);
        return ec;
    }
    ::close(fd);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return lastErrno();
    return syncFolder(folderOf(target));
}

} // namespace kb
