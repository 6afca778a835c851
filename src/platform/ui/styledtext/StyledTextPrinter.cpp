/*
 * Lays styled text out as lines of a given width, one block at a time. The constructor cuts the
 * runs into chunks once; each drawBlock call then measures a line, checks that it fits, draws it
 * and moves pos_ past it. Only pos_ carries over between calls, so blocks must be drawn in reading
 * order.
 */
#include "platform/ui/styledtext/StyledTextPrinter.h"

#include "platform/ui/drawing/Graphics.h"

#include <algorithm>

namespace kb::ui {

StyledTextPrinter::StyledTextPrinter(Graphics& g, const StyledText& text, double width) : g_(g), width_(width) {
    // Break the runs into words (each keeps its trailing spaces) and line breaks.
    for (const StyleRun& run : text.runs()) {
        std::string cur;
        auto flush = [&] {
            if (!cur.empty()) words_.push_back({cur, run});
            cur.clear();
        };
        for (std::size_t i = 0; i < run.text.size(); ++i) {
            char c = run.text[i];
            if (c == '\r' || c == '\n') {
                flush();
                words_.push_back({"\r", run});
                // "\r\n" is one break; without the skip it would add an empty line.
                if (c == '\r' && i + 1 < run.text.size() && run.text[i + 1] == '\n') ++i;
            } else if (c == ' ') {
                cur += c;
            } else {
                // Spaces stay with the word before them: "a  b" gives "a  " and "b". Leading
                // spaces form a chunk of their own.
                if (!cur.empty() && cur.back() == ' ') flush();
                cur += c;
            }
        }
        // A chunk ends with its run, so it has a single style to measure and draw with.
        flush();
    }
}

void StyledTextPrinter::drawBlock(double x, double y, double height) {
    double top = y;
    bool drewLine = false;
    while (pos_ < words_.size()) {
        // Collect one line: words until the width is used or a line break.
        std::size_t end = pos_;
        double w = 0, ascent = 0, lineHeight = 0;
        bool hardBreak = false;
        while (end < words_.size()) {
            const Chunk& p = words_[end];
            g_.setTextFont(p.style.font);
            g_.setTextSize(p.style.size);
            g_.setBold(p.style.bold);
            g_.setItalic(p.style.italic);
            // Taken before the break test, so an empty line gets its height from the style of its
            // line break.
            ascent = std::max(ascent, g_.textAscent());
            lineHeight = std::max(lineHeight, g_.textHeight());
            if (p.text == "\r") {
                hardBreak = true;
                break;
            }
            std::string trimmed = p.text;
            while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
            double ww = g_.stringWidth(trimmed);
            // Trailing spaces count for the next word's position but not for the fit: at width 100
            // and w 60, a word of 40 plus a space of 5 still fits. The first chunk is accepted at
            // any width, or pos_ would never advance.
            if (end > pos_ && w + ww > width_) break;
            w += g_.stringWidth(p.text);
            ++end;
        }
        // A line that does not fit waits for the next block, unless the block
        // has nothing yet (a line taller than the block is printed anyway).
        if (drewLine && top + lineHeight > y + height) return;
        double cx = x;
        for (std::size_t i = pos_; i < end; ++i) {
            const Chunk& p = words_[i];
            g_.setTextFont(p.style.font);
            g_.setTextSize(p.style.size);
            g_.setBold(p.style.bold);
            g_.setItalic(p.style.italic);
            g_.setForeColor(p.style.color);
            std::string trimmed = p.text;
            while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
            if (!trimmed.empty()) g_.drawString(trimmed, cx, top + ascent);
            cx += g_.stringWidth(p.text);
        }
        // Steps over the break too, which the next pass would otherwise meet again.
        pos_ = hardBreak ? end + 1 : end;
        top += lineHeight;
        drewLine = true;
    }
}

} // namespace kb::ui
