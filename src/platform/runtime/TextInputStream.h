#pragma once
// Reading a text file line by line, as imported price lists, customer lists
// and templates are read. Lines may end in CR (files from the old Mac
// programs), LF or CR LF; the ending is not part of the line. Bytes are given
// as they are in the file; callers convert from Mac Roman where the file is
// in it.

#include <filesystem>
#include <string>
#include <system_error>

namespace kb {

class TextInputStream {
public:
    // Reads the whole file at once (the files read this way are small); check
    // isOpen() / lastError().
    static TextInputStream open(const std::filesystem::path& path);
    // A stream over text already in memory.
    static TextInputStream fromText(std::string text);

    bool isOpen() const { return open_; }
    // The next line without its ending; "" at the end (check eof()).
    std::string readLine();
    // Everything from the present position to the end.
    std::string readAll();
    bool eof() const { return pos_ >= text_.size(); }
    std::error_code lastError() const { return error_; }

private:
    std::string text_;
    std::size_t pos_ = 0;
    bool open_ = false;
    std::error_code error_;
};

} // namespace kb
