/*
 * Lays text out in lines and draws them through the backend's primitives. Text is first cut into
 * paragraphs at its line ends, then each paragraph is kept whole or wrapped by measured width.
 * Drawing uses the same layout as layoutLines gives its callers, so measured and drawn lines agree
 * as long as the font state is unchanged between them.
 */
#include "platform/ui/drawing/Graphics.h"

#include "platform/ui/styledtext/StyledText.h"

namespace kb::ui {

namespace {
std::vector<std::string> paragraphs(const std::string& text) {
    // Whole runs between line ends are copied at once: reports draw hundreds
    // of thousands of one-line texts.
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find_first_of("\r\n", at)) != std::string::npos;) {
        out.emplace_back(text, at, end - at);
        // CR LF counts as one break, so "a\r\nb" gives two paragraphs, while "a\n\rb" gives three
        // with an empty one between.
        at = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    out.emplace_back(text, at);
    return out;
}
} // namespace

std::vector<std::string> Graphics::layoutLines(const std::string& text, double wrapWidth, bool condense) {
    std::vector<std::string> lines;
    for (const std::string& para : paragraphs(text)) {
        if (wrapWidth <= 0) {
            lines.push_back(para);
            continue;
        }
        if (condense) {
            // Condensing never wraps or cuts: the line is narrowed to fit.
            lines.push_back(para);
            continue;
        }
        // Greedy wrap at spaces; a word wider than the line is broken.
        std::string line;
        std::size_t i = 0;
        bool any = false;
        while (i < para.size()) {
            std::size_t sp = para.find(' ', i);
            std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
            std::string trial = line.empty() ? word : line + " " + word;
            // Consecutive spaces yield empty words, which put the extra spaces back inside a line;
            // at the start of a line they vanish.
            if (stringWidth(trial) <= wrapWidth || (line.empty() && word.empty())) {
                line = trial;
            } else if (!line.empty() && stringWidth(word) <= wrapWidth) {
                lines.push_back(line);
                any = true;
                line = word;
            } else {
                if (!line.empty()) {
                    lines.push_back(line);
                    any = true;
                    line.clear();
                }
                std::string chunk;
                for (const auto& ch : utf8::chars(word)) {
                    // The check for an empty chunk lets a character wider than the whole line
                    // still go out, alone on its line.
                    if (!chunk.empty() && stringWidth(chunk + ch) > wrapWidth) {
                        lines.push_back(chunk);
                        any = true;
                        chunk.clear();
                    }
                    chunk += ch;
                }
                // The rest of a broken word stays open, so the next word may join it.
                line = chunk;
            }
            if (sp == std::string::npos) break;
            i = sp + 1;
        }
        // An empty paragraph still yields one empty line and keeps its height; an empty remainder
        // after a wrap is dropped.
        if (!line.empty() || !any) lines.push_back(line);
    }
    return lines;
}

void Graphics::drawString(const std::string& text, double x, double y, double wrapWidth, bool condense) {
    std::vector<std::string> lines = layoutLines(text, wrapWidth, condense);
    double h = textHeight();
    drawingWrap_ = wrapWidth;
    drawingCondense_ = condense;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Skipped lines still count in i, so the text below a blank line keeps its place.
        if (lines[i].empty()) continue;
        const double lineY = y + h * static_cast<double>(i);
        const double w = condense && wrapWidth > 0 ? stringWidth(lines[i]) : 0;
        if (w > wrapWidth && w > 0)
            drawTextLineScaled(lines[i], x, lineY, wrapWidth / w);
        else
            drawTextLine(lines[i], x, lineY);
    }
    drawingWrap_ = 0;
    drawingCondense_ = false;
}

} // namespace kb::ui
