#pragma once
// A printed page's drawing surface, as the print job hands it out. All
// coordinates are points from the top-left corner of the printable area;
// text is drawn at a baseline. A backend implements the primitive drawing
// (one text line, shapes, pictures, next page); wrapping and condensing are
// done here once, from the backend's text widths, so both backends lay text
// out alike.

#include "platform/ui/drawing/Picture.h"
#include "platform/ui/Types.h"

#include <string>
#include <vector>

namespace kb::ui {

class Graphics {
public:
    virtual ~Graphics() = default;

    // --- state used by the next drawing calls
    const std::string& textFont() const { return font_; }
    void setTextFont(const std::string& f) { font_ = f; }
    double textSize() const { return size_; }
    void setTextSize(double s) { size_ = s; }
    bool bold() const { return bold_; }
    void setBold(bool b) { bold_ = b; }
    bool italic() const { return italic_; }
    void setItalic(bool b) { italic_ = b; }
    bool underline() const { return underline_; }
    void setUnderline(bool b) { underline_ = b; }
    const Color& foreColor() const { return color_; }
    void setForeColor(const Color& c) { color_ = c; }
    int penWidth() const { return penWidth_; }
    void setPenWidth(int w) { penWidth_ = w; }
    int penHeight() const { return penWidth_; }
    void setPenHeight(int h) { penWidth_ = h; }

    // Draws text with its baseline at y. CR or LF starts a new line one
    // textHeight lower. With wrapWidth > 0 and condense false, lines wrap at
    // spaces to that width (a word longer than the width is broken); with
    // condense true nothing wraps: a line wider than the width is drawn
    // narrowed horizontally to fit it.
    void drawString(const std::string& text, double x, double y, double wrapWidth = 0, bool condense = false);
    // Width of one line of text in the current font.
    virtual double stringWidth(const std::string& text) = 0;
    // Line height, ascent in points for the current font and size.
    virtual double textHeight() = 0;
    virtual double textAscent() = 0;

    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawRect(double x, double y, double w, double h) = 0;
    virtual void fillRect(double x, double y, double w, double h) = 0;
    virtual void drawRoundRect(double x, double y, double w, double h, double ovalW, double ovalH) = 0;
    virtual void fillRoundRect(double x, double y, double w, double h, double ovalW, double ovalH) = 0;
    virtual void drawOval(double x, double y, double w, double h) = 0;
    virtual void fillOval(double x, double y, double w, double h) = 0;
    // A picture at its own size (one pixel = one point) with its top-left at (x, y).
    virtual void drawPicture(const Picture& p, double x, double y) = 0;
    // A picture scaled into the rectangle.
    virtual void drawPicture(const Picture& p, double x, double y, double w, double h) = 0;

    // Printable area in points.
    virtual double width() const = 0;
    virtual double height() const = 0;
    // Ends the page and starts the next one.
    virtual void nextPage() = 0;
    // Pages the print dialog asked for (1-based; lastPage 0x7FFF when all).
    virtual int firstPage() const { return 1; }
    virtual int lastPage() const { return 32767; }
    virtual int copies() const { return 1; }
    // Ends the job (also done by the destructor of a backend's graphics).
    virtual void finish() = 0;
    // Ends a job nothing was drawn on without printing anything, not even an
    // empty page (a document that turned out to have nothing to print). A
    // job already drawn on is finished as it stands.
    virtual void abandon() = 0;

    // The lines drawString would draw (exposed for the styled-text printer
    // and for tests).
    std::vector<std::string> layoutLines(const std::string& text, double wrapWidth, bool condense);

protected:
    // One line of text, baseline at y, in the current state.
    virtual void drawTextLine(const std::string& line, double x, double y) = 0;
    // One line narrowed horizontally by scaleX (0 < scaleX < 1) so that it
    // fits a condensed width. A backend that cannot scale draws it as is.
    virtual void drawTextLineScaled(const std::string& line, double x, double y, double scaleX) {
        (void)scaleX;
        drawTextLine(line, x, y);
    }
    // The wrap width and condense flag of the drawString call being drawn,
    // for backends that record them.
    double drawingWrapWidth() const { return drawingWrap_; }
    bool drawingCondensed() const { return drawingCondense_; }

private:
    std::string font_ = "System";
    double size_ = 12;
    bool bold_ = false, italic_ = false, underline_ = false;
    Color color_{};
    int penWidth_ = 1;
    double drawingWrap_ = 0;
    bool drawingCondense_ = false;
};

} // namespace kb::ui
