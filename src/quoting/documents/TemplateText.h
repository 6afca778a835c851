#pragma once
// A shop template being filled: the shop's own bytes and the phrases put in
// place of its placeholders, kept apart. The filler searches the shop's text
// with each placeholder's pattern in turn; a phrase already placed is seen by
// those searches only as a run of bytes that "." matches and nothing else
// does, so a phrase never becomes part of a later placeholder, and no byte
// the template may hold (control bytes, a binary file) is ever taken for one
// of the filler's own marks: where each phrase stands is recorded beside the
// text, not written into it.
//
// A match that runs past a line end (a placeholder whose whole line is
// dropped, with the template's paragraph-break pattern after it) ends before
// the first phrase or "[" it meets on the next line: what follows a dropped
// line, a placed phrase or a placeholder still to come, arrives whole. Where
// a dropped line's end was taken, the next line's text now follows on the
// same line; that join counts as a line end for every later match, so a
// second placeholder dropped from the first line takes nothing of the next.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kb {

class RegEx;

class TemplateText {
public:
    explicit TemplateText(std::string_view text);

    // Replaces the first match of re in the text by phrase. False when
    // nothing matched (the text is unchanged).
    bool replaceFirst(const RegEx& re, std::string phrase);

    // The filled text: the template's bytes as they stand, each phrase in
    // its place as place() gives it.
    std::string assemble(const std::function<std::string(std::string_view)>& place) const;

private:
    struct Placed {
        std::size_t pos = 0;  // in searched_
        std::size_t len = 0;  // bytes of the phrase (and of its stand-in)
        std::size_t phrase = 0;
    };
    // Where the line of a match starting at start ends: its first line end
    // byte or the first join after start.
    std::size_t lineEnd(std::size_t start) const;
    // The end of a match at [start, end) once cut back so that it splits no
    // phrase and takes nothing beyond a line end that follows it.
    std::size_t matchEnd(std::size_t start, std::size_t end) const;

    std::string searched_;
    std::vector<Placed> placed_;  // in text order, none overlapping
    std::vector<std::size_t> joins_;  // ascending: where a dropped line end was
    std::vector<std::string> phrases_;
};

} // namespace kb
