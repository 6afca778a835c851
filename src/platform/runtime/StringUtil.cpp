// Text helpers with 1-based character positions and case-insensitive matching.
#include "platform/runtime/StringUtil.h"

#include <algorithm>

namespace kb {

namespace {

// True for UTF-8 bytes of the form 10xxxxxx. Characters are counted throughout by the bytes that
// are not of this form.
bool isCont(unsigned char b) { return (b & 0xC0) == 0x80; }

// Byte offset of 0-based character index ci (s.size() when past the end).
std::size_t byteOfChar(std::string_view s, long ci) {
    if (ci <= 0) return 0;
    long seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!isCont(static_cast<unsigned char>(s[i]))) {
            // Tested before counting, so i is the character's first byte: in "aéb" (61 C3 A9 62)
            // index 2 gives byte 3.
            if (seen == ci) return i;
            ++seen;
        }
    }
    return s.size();
}

// The inverse of byteOfChar: counts the characters that start before byte b, so byte 3 of "aéb"
// gives 2.
long charOfByte(std::string_view s, std::size_t b) {
    long n = 0;
    for (std::size_t i = 0; i < b && i < s.size(); ++i) {
        if (!isCont(static_cast<unsigned char>(s[i]))) ++n;
    }
    return n;
}

// Case mapping that keeps every character's byte length: ASCII letters, and
// two-byte sequences for Latin-1 letters (C3 80..9E <-> C3 A0..BE, not the
// multiplication and division signs), OE (C5 92 <-> C5 93) and
// Y-diaeresis (C5 B8 <-> C3 BF).
std::string mapCase(std::string_view s, bool upper) {
    // Edited in place, never resized. The searches below depend on this: an offset found in a
    // folded copy is used directly on the original text.
    std::string out(s);
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto b = static_cast<unsigned char>(out[i]);
        if (b < 0x80) {
            if (upper && b >= 'a' && b <= 'z') out[i] = static_cast<char>(b - 32);
            if (!upper && b >= 'A' && b <= 'Z') out[i] = static_cast<char>(b + 32);
            continue;
        }
        // A lead byte at the end of the text has no second byte to map and stays as it is.
        if (i + 1 >= out.size()) break;
        auto c = static_cast<unsigned char>(out[i + 1]);
        if (b == 0xC3) {
            // Lowercase é (C3 A9) becomes C3 89. The sharp s, C3 9F, lies outside both ranges and
            // is left alone.
            if (upper && c >= 0xA0 && c <= 0xBE && c != 0xB7) out[i + 1] = static_cast<char>(c - 0x20);
            else if (!upper && c >= 0x80 && c <= 0x9E && c != 0x97) out[i + 1] = static_cast<char>(c + 0x20);
            else if (upper && c == 0xBF) { out[i] = static_cast<char>(0xC5); out[i + 1] = static_cast<char>(0xB8); }
        } else if (b == 0xC5) {
            if (upper && c == 0x93) out[i + 1] = static_cast<char>(0x92);
            else if (!upper && c == 0x92) out[i + 1] = static_cast<char>(0x93);
            else if (!upper && c == 0xB8) { out[i] = static_cast<char>(0xC3); out[i + 1] = static_cast<char>(0xBF); }
        }
        // Moves past the rest of the character so the next round starts on a lead byte. In "€é"
        // (E2 82 AC C3 A9), stopping after 82 would pair AC with C3 and leave é unmapped.
        ++i;
        while (i + 1 < out.size() && isCont(static_cast<unsigned char>(out[i + 1]))) ++i;
    }
    return out;
}

// Byte offset of the first match of find in s at or after byte `from`.
std::size_t findBytes(std::string_view s, std::string_view find, std::size_t from, bool ignoreCase) {
    if (!ignoreCase) return s.find(find, from);
    std::string fs = mapCase(s, false);
    std::string ff = mapCase(find, false);
    return fs.find(ff, from);
}

// Works in three steps: the 1-based character start becomes a byte offset, the search runs on
// bytes, and the byte found becomes a character position again. 0 means not found.
int inStrImpl(int start, std::string_view source, std::string_view find, bool ignoreCase) {
    if (start < 1) start = 1;
    const int len = Len(source);
    // An empty find matches at start itself, up to just past the end: in "abc" start 4 gives 4 and
    // start 5 gives 0.
    if (find.empty()) return start <= len + 1 ? start : 0;
    if (start > len) return 0;
    std::size_t from = byteOfChar(source, start - 1);
    std::size_t at = findBytes(source, find, from, ignoreCase);
    if (at == std::string_view::npos) return 0;
    // In "Été" the text "té" is found at byte 2, which has one character before it, so the result
    // is 2.
    return static_cast<int>(charOfByte(source, at)) + 1;
}

std::string replaceImpl(std::string_view s, std::string_view find, std::string_view repl, bool all, bool ignoreCase) {
    // An empty find would match without moving pos, and replacing all would never end.
    if (find.empty()) return std::string(s);
    // Matches are looked up in the folded copy while the output is cut from s, so text outside the
    // matches keeps its letter case.
    std::string folded = ignoreCase ? mapCase(s, false) : std::string(s);
    std::string ff = ignoreCase ? mapCase(find, false) : std::string(find);
    std::string out;
    std::size_t pos = 0;
    while (true) {
        std::size_t at = folded.find(ff, pos);
        if (at == std::string::npos) break;
        out.append(s.substr(pos, at - pos));
        out.append(repl);
        // The search resumes after the match in the source, so inserted text is not searched
        // again: "aa" to "a" turns "aaaa" into "aa".
        pos = at + ff.size();
        if (!all) break;
    }
    out.append(s.substr(pos));
    return out;
}

// Byte ranges of the fields of s split at delimiter.
std::vector<std::pair<std::size_t, std::size_t>> fieldRanges(std::string_view s, std::string_view delim, bool ignoreCase) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    // Empty text has no fields at all, whereas an empty delimiter makes the whole text one field.
    if (s.empty()) return out;
    if (delim.empty()) {
        out.emplace_back(0, s.size());
        return out;
    }
    std::string folded = ignoreCase ? mapCase(s, false) : std::string(s);
    std::string fd = ignoreCase ? mapCase(delim, false) : std::string(delim);
    std::size_t pos = 0;
    while (true) {
        std::size_t at = folded.find(fd, pos);
        if (at == std::string::npos) {
            // The rest after the last delimiter is a field even when empty: "a,b," has three.
            out.emplace_back(pos, s.size() - pos);
            break;
        }
        out.emplace_back(pos, at - pos);
        pos = at + fd.size();
    }
    return out;
}

// Line breaks are not blanks here, so the trims leave them in place.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

int Len(std::string_view s) { return static_cast<int>(charOfByte(s, s.size())); }

int InStr(std::string_view source, std::string_view find) { return inStrImpl(1, source, find, true); }
int InStr(int start, std::string_view source, std::string_view find) { return inStrImpl(start, source, find, true); }
int InStrExact(int start, std::string_view source, std::string_view find) {
    return inStrImpl(start, source, find, false);
}

std::string Mid(std::string_view s, int start) {
    if (start < 1) start = 1;
    // A start past the end gives offset s.size(), which substr accepts, so the result is empty
    // rather than an exception.
    return std::string(s.substr(byteOfChar(s, start - 1)));
}

std::string Mid(std::string_view s, int start, int length) {
    if (length <= 0) return {};
    if (start < 1) start = 1;
    std::size_t b = byteOfChar(s, start - 1);
    // The end is found as a character index too, and stops at the end of the text. Mid of "héllo"
    // from 2 for 3 takes bytes 1 to 5, "éll".
    std::size_t e = byteOfChar(s, static_cast<long>(start) - 1 + length);
    return std::string(s.substr(b, e - b));
}

std::string Left(std::string_view s, int count) {
    if (count <= 0) return {};
    return std::string(s.substr(0, byteOfChar(s, count)));
}

std::string Right(std::string_view s, int count) {
    if (count <= 0) return {};
    int len = Len(s);
    if (count >= len) return std::string(s);
    // Skips len - count characters from the left: the last 4 of "héllo" start at byte 1.
    return std::string(s.substr(byteOfChar(s, len - count)));
}

std::string LTrim(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i])) ++i;
    return std::string(s.substr(i));
}

std::string RTrim(std::string_view s) {
    std::size_t e = s.size();
    while (e > 0 && isBlank(s[e - 1])) --e;
    return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string Uppercase(std::string_view s) { return mapCase(s, true); }
std::string Lowercase(std::string_view s) { return mapCase(s, false); }

int compareText(std::string_view a, std::string_view b) { return compareExact(mapCase(a, false), mapCase(b, false)); }

// Differing sizes settle it before any folding, which is sound because mapCase keeps the byte
// length.
bool equalsText(std::string_view a, std::string_view b) { return a.size() == b.size() && compareText(a, b) == 0; }

int compareExact(std::string_view a, std::string_view b) {
    // Byte order of UTF-8 is code point order.
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Compared as unsigned because a signed char would put bytes from 80 up before ASCII.
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    // When one text begins the other, the shorter sorts first.
    return a.size() < b.size() ? -1 : 1;
}

std::vector<std::string> Split(std::string_view s, std::string_view delimiter) {
    std::vector<std::string> out;
    // The delimiter is matched by exact case here, unlike in CountFields and NthField: "1x2X3"
    // split at "x" gives two parts, but CountFields gives three.
    for (auto [b, n] : fieldRanges(s, delimiter, false)) out.emplace_back(s.substr(b, n));
    return out;
}

std::string Join(const std::vector<std::string>& parts, std::string_view delimiter) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Written before every part but the first, so no delimiter trails and an empty list gives
        // an empty text.
        if (i) out.append(delimiter);
        out.append(parts[i]);
    }
    return out;
}

std::string ReplaceAll(std::string_view s, std::string_view find, std::string_view replacement) {
    return replaceImpl(s, find, replacement, true, true);
}

std::string Replace(std::string_view s, std::string_view find, std::string_view replacement) {
    return replaceImpl(s, find, replacement, false, true);
}

std::string ReplaceAllExact(std::string_view s, std::string_view find, std::string_view replacement) {
    return replaceImpl(s, find, replacement, true, false);
}

int CountFields(std::string_view s, std::string_view delimiter) {
    return static_cast<int>(fieldRanges(s, delimiter, true).size());
}

std::string NthField(std::string_view s, std::string_view delimiter, int n) {
    auto ranges = fieldRanges(s, delimiter, true);
    // Fields count from 1. A number out of range returns the same empty text as an empty field;
    // CountFields with the same delimiter tells them apart.
    if (n < 1 || n > static_cast<int>(ranges.size())) return {};
    auto [b, len] = ranges[static_cast<std::size_t>(n - 1)];
    return std::string(s.substr(b, len));
}

} // namespace kb
