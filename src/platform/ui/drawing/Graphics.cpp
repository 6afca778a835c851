#include "platform/ui/drawing/Graphics.h"

#include "platform/ui/styledtext/StyledText.h"

namespace kb::ui {

namespace {
std::vector<std::string> paragraphs(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            out.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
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
    std::vector<std::string> lines = layoutLines(text, wrapWidth, condense);
    double h = textHeight();
    drawingWrap_ = wrapWidth;
    drawingCondense_ = condense;
    for (std::size_t i = 0; i < lines.size(); ++i) {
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
