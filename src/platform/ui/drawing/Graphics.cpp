#include "platform/ui/drawing/Graphics.h"

#include "platform/ui/styledtext/StyledText.h"

namespace kb::ui {

namespace {
std::vector<std::string> paragraphs(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find_first_of("\r\n", at)) != std::string::npos;) {
        out.push_back(text.substr(at, end - at));
        at = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    out.push_back(text.substr(at));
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
                    if (!chunk.empty() && stringWidth(chunk + ch) > wrapWidth) {
                        lines.push_back(chunk);
                        any = true;
                        chunk.clear();
                    }
                    chunk += ch;
                }
                line = chunk;
            }
            if (sp == std::string::npos) break;
            i = sp + 1;
        }
        if (!line.empty() || !any) lines.push_back(line);
    }
    return lines;
}

void Graphics::drawString(const std::string& text, double x, double y, double wrapWidth, bool condense) {
    drawingWrap_ = wrapWidth;
    drawingCondense_ = condense;
    auto drawLine = [&](const std::string& line, double lineY) {
        if (line.empty()) return;
        const double w = condense && wrapWidth > 0 ? stringWidth(line) : 0;
        if (w > wrapWidth && w > 0)
            drawTextLineScaled(line, x, lineY, wrapWidth / w);
        else
            drawTextLine(line, x, lineY);
    };
    // One line that is not wrapped (a report's cell, a label's line) is
    // drawn as it is: the lists draw hundreds of thousands of them.
    if ((wrapWidth <= 0 || condense) && text.find_first_of("\r\n") == std::string::npos) {
        drawLine(text, y);
    } else {
        const std::vector<std::string> lines = layoutLines(text, wrapWidth, condense);
        const double h = textHeight();
        for (std::size_t i = 0; i < lines.size(); ++i) drawLine(lines[i], y + h * static_cast<double>(i));
    }
    drawingWrap_ = 0;
    drawingCondense_ = false;
}

} // namespace kb::ui
