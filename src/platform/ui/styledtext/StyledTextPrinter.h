#pragma once
// Prints a text area's styled text on pages: drawBlock lays out as many
// lines as fit in the given height, in their own fonts, continuing where the
// previous block ended; eof() tells when all text is printed. A caller
// prints a block per page and calls nextPage in between.

#include "platform/ui/styledtext/StyledText.h"

namespace kb::ui {

class Graphics;

class StyledTextPrinter {
public:
    StyledTextPrinter(Graphics& g, const StyledText& text, double width);
    // Draws the next block with its top at (x, y), at most height high.
    void drawBlock(double x, double y, double height);
    bool eof() const { return pos_ >= words_.size(); }
    double width() const { return width_; }

private:
    struct Chunk {
        std::string text;   // a word with its trailing spaces, or "\r"
        StyleRun style;     // text unused
    };
    Graphics& g_;
    double width_;
    std::vector<Chunk> words_;
    std::size_t pos_ = 0;
};

} // namespace kb::ui
