#pragma once
// Regular expressions on PCRE2, as the template fillers use them: letter case
// ignored unless asked, "." matching no carriage return or line feed while
// "\s" matches both, search from a byte offset, and replacement of the first
// match only. Patterns and texts are UTF-8; a text that is not valid UTF-8
// (a raw template file) is still searched, byte by byte where it is invalid.
// Offsets and lengths count bytes, as the framework's did.

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kb {

// A pattern that PCRE2 cannot compile; what() names the place and reason.
class RegExError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct RegExMatch {
    std::size_t position = 0;  // byte offset of the match
    std::size_t length = 0;    // bytes matched
    // Group 0 is the whole match; a group that took no part is empty.
    std::vector<std::string> groups;
    std::vector<std::optional<std::size_t>> groupPositions;
    std::string text() const { return groups.empty() ? std::string() : groups[0]; }
};

struct RegExOptions {
    bool caseSensitive = false;
    bool greedy = true;
    // "^" and "$" at every line start and end rather than only at the text's.
    bool multiline = false;
};

class RegEx {
public:
    enum class ReplaceMode {
        // A backslash makes the next character literal ("\$12" gives "$12",
        // "\\" one backslash); nothing else is special, and the matched text
        // is not referred to.
        Pattern,
        // The replacement is inserted exactly as given.
        Literal,
    };

    // Compiles the pattern; throws RegExError when it is not valid.
    explicit RegEx(std::string_view pattern, RegExOptions options = {});
    ~RegEx();
    RegEx(RegEx&&) noexcept;
    RegEx& operator=(RegEx&&) noexcept;
    RegEx(const RegEx&) = delete;
    RegEx& operator=(const RegEx&) = delete;

    const std::string& pattern() const { return pattern_; }

    // The first match at or after byte offset start; nothing when there is none
    // (or start lies beyond the text).
    std::optional<RegExMatch> search(std::string_view text, std::size_t start = 0) const;

    // The text with the first match at or after start replaced; the text as it
    // was when nothing matches.
    std::string replace(std::string_view text, std::string_view replacement, std::size_t start = 0,
                        ReplaceMode mode = ReplaceMode::Pattern) const;

    // The replacement as Pattern mode inserts it.
    static std::string expandReplacement(std::string_view replacement);

private:
    struct Impl;
    std::string pattern_;
    std::unique_ptr<Impl> impl_;
};

} // namespace kb
