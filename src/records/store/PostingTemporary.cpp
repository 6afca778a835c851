/*
 * Bytes for a replacement file are gathered in memory, written to a uniquely named file beside the
 * one it will replace, and flushed to disk before a posting renames it into place. The order is
 * make, write as often as needed, finish, then keep once the posting has planned the rename;
 * without keep the destructor deletes the file. A failed write is remembered, so finish reports it
 * even when earlier results were ignored. Clearing leftovers reads the posting records first,
 * because a temporary named in one is still needed.
 */
#include "records/store/PostingTemporary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/runtime/FileModes.h"
#include "records/store/Posting.h"

namespace kb {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kUniqueChars = 6;        // the XXXXXX of mkostemp
constexpr std::size_t kPieceBytes = 1 << 20;   // written a piece at a time

// The exact length keeps a longer prefix from matching: for "import", "import-aB3xY9" has 6 + 1 +
// 6 = 13 characters and passes, while "import-2-aB3xY9" has 15 and does not.
bool isTemporaryOf(const std::string& name, std::string_view prefix) {
    if (name.size() != prefix.size() + 1 + kUniqueChars || name.compare(0, prefix.size(), prefix) != 0 ||
        name[prefix.size()] != '-')
        return false;
    for (std::size_t i = prefix.size() + 1; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    }
    return true;
}

// What the posting records hold, to look names up in.
std::vector<std::string> postingRecordTexts() {
    std::vector<std::string> texts;
    std::error_code ec;
    for (fs::directory_iterator it(postingFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        std::ifstream in(it->path(), std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return texts;
}

} // namespace

std::optional<PostingTemporary> PostingTemporary::make(const fs::path& replacing, std::string_view prefix) {
    const fs::path folder = replacing.parent_path();
    std::string templ = (folder / (std::string(prefix) + "-" + std::string(kUniqueChars, 'X'))).string();
    const int fd = ::mkostemp(templ.data(), O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // mkostemp has put the final name into templ by now. Handing over the descriptor at once means
    // each later return closes and deletes the file.
    PostingTemporary made(fd, templ);
    struct stat old {};
    const bool replaces = ::stat(replacing.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (replaces ? giveModeOf(fd, old) : giveNewFileFolderMode(fd, folder)) return std::nullopt;  // removed as it goes
    return made;
}

PostingTemporary::PostingTemporary(PostingTemporary&& o) noexcept
    : fd_(o.fd_), path_(std::move(o.path_)), pending_(std::move(o.pending_)), failed_(o.failed_), keep_(o.keep_) {
    o.fd_ = -1;
    o.keep_ = true;  // the moved-from object removes nothing
}

// Bytes still pending are dropped here, not written, so a file to be kept must go through finish()
// first.
PostingTemporary::~PostingTemporary() {
    if (fd_ >= 0) ::close(fd_);
    if (!keep_ && !path_.empty()) ::unlink(path_.c_str());
}

// A write may take only part of the bytes, so the loop goes on from done. An interrupted call is
// repeated; a result of 0 counts as failure, or the loop might never end.
bool PostingTemporary::flushPending() {
    std::size_t done = 0;
    while (!failed_ && done < pending_.size()) {
        const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) failed_ = true;
        else done += static_cast<std::size_t>(n);
    }
    pending_.clear();
    return !failed_;
}

bool PostingTemporary::write(std::string_view bytes) {
    if (fd_ < 0) failed_ = true;
    if (failed_) return false;
    pending_.append(bytes);
    // True may only mean the bytes were gathered: two calls of 600,000 bytes pass 1,048,576 at the
    // second, which writes both.
    return pending_.size() < kPieceBytes || flushPending();
}

bool PostingTemporary::finish() {
    if (fd_ < 0) return false;
    bool ok = flushPending() && ::fsync(fd_) == 0;
    // close stands before ok so that the descriptor is closed even after a failed flush.
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    return ok;
}

int PostingTemporary::removeLeftovers(const fs::path& folder, std::string_view prefix) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (isTemporaryOf(it->path().filename().string(), prefix)) found.push_back(it->path());
    if (found.empty()) return 0;
    // A record kept because its files changed meanwhile still needs its
    // temporary: it is left alone.
    const std::vector<std::string> records = postingRecordTexts();
    int removed = 0;
    for (const fs::path& p : found) {
        const std::string name = p.filename().string();
        bool named = false;
        for (const std::string& r : records) named = named || r.find(name) != std::string::npos;
        struct stat st {};
        // lstat does not follow a symbolic link, so a link with a matching name is skipped.
        if (named || ::lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(p.c_str()) == 0) ++removed;
    }
    return removed;
}

} // namespace kb
