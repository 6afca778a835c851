#pragma once
// Writing a text file (exports, e-mail footer, documents). The text is
// collected and written when the stream is closed, so that close() can say
// whether it all reached the disk; a stream destroyed without close() still
// writes, but nobody hears of a failure, so callers that must report one call
// close().

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace kb {

class TextOutputStream {
public:
    // Creates the file or empties an existing one. Check isOpen() / lastError().
    static TextOutputStream create(const std::filesystem::path& path);
    // Writes after the end of an existing file, creating it when missing.
    static TextOutputStream append(const std::filesystem::path& path);

    TextOutputStream() = default;
    ~TextOutputStream();
    TextOutputStream(TextOutputStream&& other) noexcept;
    TextOutputStream& operator=(TextOutputStream&& other) noexcept;
    TextOutputStream(const TextOutputStream&) = delete;
    TextOutputStream& operator=(const TextOutputStream&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    void write(std::string_view text);
    // Writes the text and the line ending (LF unless set otherwise).
    void writeLine(std::string_view text);
    void setLineEnding(std::string ending) { lineEnding_ = std::move(ending); }
    // Writes what is pending, syncs it to the disk and closes; false (and
    // lastError()) when any of it failed.
    bool close();
    std::error_code lastError() const { return error_; }

private:
    bool flushPending();
    int fd_ = -1;
    std::string pending_;
    std::string lineEnding_ = "\n";
    std::error_code error_;
};

} // namespace kb
