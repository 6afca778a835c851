#pragma once
// What the headless backend keeps of a print job: its pages, each a display
// list of drawing operations with the font, size, bold and position they were
// drawn with, so a test can check what would be on paper.

#include "platform/ui/drawing/PrinterSetup.h"
#include "platform/ui/Types.h"

#include <string>
#include <vector>

namespace kb::headless {

struct DrawOp {
    enum Kind { Text, Line, Rect, FillRect, RoundRect, FillRoundRect, Oval, FillOval, Picture };
    Kind kind = Text;
    std::string text;                 // Text: one line as drawn
    std::string font;
    double size = 0;
    bool bold = false, italic = false, underline = false;
    double x = 0, y = 0;              // Text: baseline start; Line: first point; shapes: top-left
    double w = 0, h = 0;              // Line: second point in (w, h)
    ui::Color color{};
    int penWidth = 1;
    int pictureWidth = 0, pictureHeight = 0;   // Picture: the picture's own size
    std::string pictureSource;
    // Text: the wrap width and condense flag it was drawn with, and the
    // horizontal scale a condensed line was narrowed by (1 when not).
    double wrapWidth = 0;
    bool condense = false;
    double scaleX = 1;
};

struct PrintedPage {
    std::vector<DrawOp> ops;
    // The text lines of the page in drawing order, joined by "\n".
    std::string text() const;
    // The first text operation whose text contains s, or null.
    const DrawOp* findText(const std::string& s) const;
};

struct PrintJob {
    ui::PrinterSetup setup;
    bool withDialog = false;
    int firstPage = 1, lastPage = 32767;
    // Where the print dialog saved the job as a file ("Print to File"), as
    // the window system's PDF printer does when the job is finished; empty
    // for a printer.
    std::string savedTo;
    // No page at all: the job was abandoned before anything was drawn on it.
    std::vector<PrintedPage> pages;
    bool finished = false;
};

} // namespace kb::headless
