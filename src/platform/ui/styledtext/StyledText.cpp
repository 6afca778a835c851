/*
 * Holds styled text as a list of runs and edits it by character position, while the strings
 * themselves are UTF-8 bytes. An edit clamps its range, splits runs at both ends, changes the
 * whole runs between and merges again. Between calls no run is empty and no two neighbours share a
 * style, which equality and appending rely on. The base style stands in when there are no runs.
 */
#include "platform/ui/styledtext/StyledText.h"

#include <algorithm>

namespace kb::ui {

namespace utf8 {

namespace {
// UTF-8 bytes after the first of a character have the form 10xxxxxx; counting the others counts
// characters.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
} // namespace

int length(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if (!isContinuation(c)) ++n;
    return n;
}

// Turns a character position into a byte offset: in "aéb" position 2 is byte 3, as é takes two
// bytes. Positions past the end give the size.
std::size_t offset(const std::string& s, int pos) {
    if (pos <= 0) return 0;
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!isContinuation(static_cast<unsigned char>(s[i]))) {
            if (n == pos) return i;
            ++n;
        }
    }
    return s.size();
}

// A negative pos shortens the result: pos -1 with len 3 gives the first two characters.
std::string substr(const std::string& s, int pos, int len) {
    if (len <= 0) return {};
    std::size_t a = offset(s, pos);
    std::size_t b = offset(s, pos + len);
    return s.substr(a, b - a);
}

std::vector<std::string> chars(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        // The first byte is taken whatever it is, so the loop moves on even at a stray
        // continuation byte.
        std::size_t j = i + 1;
        while (j < s.size() && isContinuation(static_cast<unsigned char>(s[j]))) ++j;
        out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

} // namespace utf8

std::string StyledText::text() const {
    std::size_t size = 0;
    for (const auto& r : runs_) size += r.text.size();
    std::string t;
    t.reserve(size);
    for (const auto& r : runs_) t += r.text;
    return t;
}

int StyledText::length() const {
    int n = 0;
    for (const auto& r : runs_) n += utf8::length(r.text);
    return n;
}

// The style is kept in base_ even for empty text, so text inserted later still gets it.
void StyledText::setText(const std::string& text, const StyleRun& style) {
    base_ = style;
    base_.text.clear();
    runs_.clear();
    if (!text.empty()) {
        StyleRun r = base_;
        r.text = text;
        runs_.push_back(r);
    }
}

// Makes a run boundary at pos and returns the index of the run starting there: splitting a single
// run "Hello" at 2 leaves "He" and "llo" and returns 1. At the end it returns the number of runs.
// Callers clamp pos first and merge afterwards.
std::size_t StyledText::splitAt(int pos) {
    int at = 0;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        int len = utf8::length(runs_[i].text);
        if (pos == at) return i;
        if (pos < at + len) {
            StyleRun tail = runs_[i];
            std::size_t cut = utf8::offset(runs_[i].text, pos - at);
            tail.text = runs_[i].text.substr(cut);
            runs_[i].text.resize(cut);
            runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(i) + 1, tail);
            return i + 1;
        }
        at += len;
    }
    return runs_.size();
}

// Restores the rule that runs are non-empty and neighbours differ in style, undoing cuts that
// turned out needless.
void StyledText::merge() {
    std::vector<StyleRun> out;
    out.reserve(runs_.size());
    for (auto& r : runs_) {
        if (r.text.empty()) continue;
        if (!out.empty() && out.back().sameStyle(r))
            out.back().text += r.text;
        else
            out.push_back(std::move(r));
    }
    runs_ = std::move(out);
}

StyleRun StyledText::styleAt(int pos) const {
    StyleRun s = base_;
    int at = 0;
    for (const auto& r : runs_) {
        int len = utf8::length(r.text);
        // Taken before the test, so a position past the end gets the last run's style.
        s = r;
        if (pos < at + len) break;
        at += len;
    }
    s.text.clear();
    return s;
}

void StyledText::replace(int start, int len, const std::string& s) {
    int total = length();
    start = std::clamp(start, 0, total);
    len = std::clamp(len, 0, total - start);
    // New text takes the style of the character before it, or at the start that of the first
    // character. This must be read before the erase, which may remove that run.
    StyleRun style = styleAt(start > 0 ? start - 1 : 0);
    std::size_t a = splitAt(start);
    // The second split lies at or after the first, so it inserts behind index a and leaves a
    // valid.
    std::size_t b = splitAt(start + len);
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(a), runs_.begin() + static_cast<std::ptrdiff_t>(b));
    if (!s.empty()) {
        style.text = s;
        runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(a), style);
    }
    // When all text is deleted, its style moves to base_, so the next insertion continues in it.
    if (runs_.empty()) base_ = style, base_.text.clear();
    merge();
}

void StyledText::appendRun(const StyleRun& run) {
    // The runs are merged already: only the last one can take the new text.
    if (run.text.empty()) return;
    if (!runs_.empty() && runs_.back().sameStyle(run))
        runs_.back().text += run.text;
    else
        runs_.push_back(run);
}

// Applies f to exactly the characters in the clamped range; an empty range changes nothing, base_
// included.
template <class F>
void StyledText::restyle(int start, int len, F f) {
    int total = length();
    start = std::clamp(start, 0, total);
    len = std::clamp(len, 0, total - start);
    if (len == 0) return;
    std::size_t a = splitAt(start);
    std::size_t b = splitAt(start + len);
    for (std::size_t i = a; i < b; ++i) f(runs_[i]);
    merge();
}

void StyledText::setBold(int start, int len, bool v) { restyle(start, len, [v](StyleRun& r) { r.bold = v; }); }
void StyledText::setItalic(int start, int len, bool v) { restyle(start, len, [v](StyleRun& r) { r.italic = v; }); }
void StyledText::setFont(int start, int len, const std::string& font) {
    restyle(start, len, [&font](StyleRun& r) { r.font = font; });
}
void StyledText::setSize(int start, int len, double size) { restyle(start, len, [size](StyleRun& r) { r.size = size; }); }
void StyledText::setColor(int start, int len, const Color& c) { restyle(start, len, [&c](StyleRun& r) { r.color = c; }); }

// Comparing run by run works because merged runs have one form for the same styled text. base_ is
// left out, so two empty texts are equal whatever their base style.
bool StyledText::operator==(const StyledText& o) const {
    if (runs_.size() != o.runs_.size()) return false;
    for (std::size_t i = 0; i < runs_.size(); ++i)
        if (runs_[i].text != o.runs_[i].text || !runs_[i].sameStyle(o.runs_[i])) return false;
    return true;
}

} // namespace kb::ui
