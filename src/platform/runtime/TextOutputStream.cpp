// Text file writing with failures reported at close.
#include "platform/runtime/TextOutputStream.h"

#include "platform/runtime/FileModes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace kb {

TextOutputStream TextOutputStream::create(const std::filesystem::path& path) {
    TextOutputStream t;
    // A new file takes its folder's read/write bits, whatever the umask.
    t.fd_ = openCreating(path, O_WRONLY | O_TRUNC);
    if (t.fd_ < 0) t.error_ = std::error_code(errno, std::generic_category());
    return t;
}

TextOutputStream TextOutputStream::append(const std::filesystem::path& path) {
    TextOutputStream t;
    t.fd_ = openCreating(path, O_WRONLY | O_APPEND);
    if (t.fd_ < 0) t.error_ = std::error_code(errno, std::generic_category());
    return t;
}

TextOutputStream::~TextOutputStream() { close(); }

TextOutputStream::TextOutputStream(TextOutputStream&& o) noexcept
    : fd_(o.fd_), pending_(std::move(o.pending_)), lineEnding_(std::move(o.lineEnding_)), error_(o.error_) {
    // With fd_ at -1 the source's destructor closes nothing, so the descriptor keeps a single
    // owner.
    o.fd_ = -1;
}

TextOutputStream& TextOutputStream::operator=(TextOutputStream&& o) noexcept {
    if (this != &o) {
        // The file held so far is written out and closed first; its descriptor would otherwise be
        // lost.
        close();
        fd_ = o.fd_;
        pending_ = std::move(o.pending_);
        lineEnding_ = std::move(o.lineEnding_);
        error_ = o.error_;
        o.fd_ = -1;
    }
    return *this;
}

void TextOutputStream::write(std::string_view text) {
    if (fd_ < 0) {
        // The first error is kept, so after a failed create() the reason for that failure is still
        // the one reported.
        if (!error_) error_ = std::make_error_code(std::errc::bad_file_descriptor);
        return;
    }
    pending_.append(text);
    // From 65536 pending bytes on, the text goes to the file early, which keeps the buffer small;
    // a failure here stays in error_ until close() reports it.
    if (pending_.size() >= 1 << 16) flushPending();
}

void TextOutputStream::writeLine(std::string_view text) {
    write(text);
    write(lineEnding_);
}

bool TextOutputStream::flushPending() {
    std::size_t done = 0;
    while (done < pending_.size()) {
        // A write may take only part: if 60 of 100 bytes go out, the next round starts at offset
        // 60 with 40 left.
        ssize_t w = ::write(fd_, pending_.data() + done, pending_.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            if (!error_) error_ = std::error_code(errno, std::generic_category());
            break;
        }
        done += static_cast<std::size_t>(w);
    }
    // The buffer is emptied after a failure too; error_ stays set, so close() still returns false.
    pending_.clear();
    return !error_;
}

bool TextOutputStream::close() {
    // A second close(), such as the destructor's after an explicit one, only repeats the result.
    if (fd_ < 0) return !error_;
    flushPending();
    if (::fsync(fd_) != 0 && !error_) error_ = std::error_code(errno, std::generic_category());
    if (::close(fd_) != 0 && !error_) error_ = std::error_code(errno, std::generic_category());
    fd_ = -1;
    return !error_;
}

} // namespace kb
