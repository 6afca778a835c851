// Line reading over a text file held in memory.
#include "platform/runtime/TextInputStream.h"

#include "platform/runtime/BinaryStream.h"

namespace kb {

TextInputStream TextInputStream::open(const std::filesystem::path& path) {
    TextInputStream t;
    BinaryStream b = BinaryStream::open(path, BinaryStream::Mode::Read);
    if (!b.isOpen()) {
        t.error_ = b.lastError();
        return t;
    }
    std::int64_t len = b.length();
    t.text_ = b.read(static_cast<std::size_t>(len));
    // Running into the end of the file is no failure here: what was read is kept and the stream
    // counts as open.
    if (!b.ok() && b.lastError() != endOfFileError()) {
        t.error_ = b.lastError();
        return t;
    }
    t.open_ = true;
    return t;
}

TextInputStream TextInputStream::fromText(std::string text) {
    TextInputStream t;
    t.text_ = std::move(text);
    t.open_ = true;
    return t;
}

std::string TextInputStream::readLine() {
    if (eof()) return {};
    std::size_t end = text_.find_first_of("\r\n", pos_);
    if (end == std::string::npos) {
        // The last line may lack an ending. A text that does have one gives no extra empty line:
        // after "a\n" pos_ equals the size and eof() is true.
        std::string line = text_.substr(pos_);
        pos_ = text_.size();
        return line;
    }
    std::string line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    // CR LF counts as one ending: in "a\r\nb" end is 1, pos_ becomes 2 and then 3, past the LF.
    if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return line;
}

std::string TextInputStream::readAll() {
    std::string rest = pos_ < text_.size() ? text_.substr(pos_) : std::string();
    pos_ = text_.size();
    return rest;
}

} // namespace kb
