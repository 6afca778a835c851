#pragma once
// Styled text of a text area: the text as runs, each with its own font,
// size, bold, italic, underline and colour. Positions and lengths count
// characters (not bytes), as the framework's selection does.

#include "platform/ui/Types.h"

#include <string>
#include <vector>

namespace kb::ui {

struct StyleRun {
    std::string text;
    std::string font = "System";
    double size = 12;
    bool bold = false, italic = false, underline = false;
    Color color{};
    bool sameStyle(const StyleRun& o) const {
        return font == o.font && size == o.size && bold == o.bold && italic == o.italic && underline == o.underline &&
               color == o.color;
    }
};

class StyledText {
public:
    std::string text() const;
    int length() const;   // characters
    const std::vector<StyleRun>& runs() const { return runs_; }

    // Replaces everything by one run in the given style.
    void setText(const std::string& text, const StyleRun& style);
    // Replaces len characters at start by s; new text takes the style of the
    // character before start (or of the first run when start is 0).
    void replace(int start, int len, const std::string& s);
    void append(const std::string& s) { replace(length(), 0, s); }
    // Appends s in a style of its own.
    void appendRun(const StyleRun& run);

    // Style changes over a character range.
    void setBold(int start, int len, bool v);
    void setItalic(int start, int len, bool v);
    void setFont(int start, int len, const std::string& font);
    void setSize(int start, int len, double size);
    void setColor(int start, int len, const Color& c);
    // The style at a character position (of the last run at the end).
    StyleRun styleAt(int pos) const;

    bool operator==(const StyledText& o) const;

private:
    // Splits runs so that a run starts at pos; returns the index of that run.
    std::size_t splitAt(int pos);
    void merge();
    template <class F> void restyle(int start, int len, F f);
    std::vector<StyleRun> runs_;
    StyleRun base_;
};

// Character helpers on UTF-8 text, shared by the text controls.
namespace utf8 {
int length(const std::string& s);
// Byte offset of character position pos (clamped to the end).
std::size_t offset(const std::string& s, int pos);
std::string substr(const std::string& s, int pos, int len);
// Splits s into its characters.
std::vector<std::string> chars(const std::string& s);
} // namespace utf8

} // namespace kb::ui
