/*
 * Turns drawing calls into DrawOp records on the last page of a PrintJob. The line, shape, picture
 * and text methods build a record with op, which copies the current font, color and pen state, and
 * hand it to add, which appends it. nextPage opens another page, and finish closes the job, after
 * which drawing and page changes are ignored. The job is held by reference, so the record stays
 * readable once this object is gone.
 */
#include "platform/headless/RecordingGraphics.h"

#include "platform/headless/FontMetrics.h"

#include <fstream>

namespace kb::headless {

RecordingGraphics::RecordingGraphics(PrintJob& job) : job_(job) {
    // add and nextPage use pages.back(), which needs at least one page.
    if (job_.pages.empty()) job_.pages.emplace_back();
}

RecordingGraphics::~RecordingGraphics() { finish(); }

double RecordingGraphics::stringWidth(const std::string& text) {
    return FontMetrics::stringWidth(textFont(), textSize(), bold(), text);
}

double RecordingGraphics::textHeight() { return FontMetrics::lineHeight(textFont(), textSize()); }

double RecordingGraphics::textAscent() { return FontMetrics::ascent(textFont(), textSize()); }

DrawOp RecordingGraphics::op(DrawOp::Kind k, double x, double y, double w, double h) const {
    DrawOp o;
    o.kind = k;
    o.font = textFont();
    o.size = textSize();
    o.bold = bold();
    o.italic = italic();
    o.underline = underline();
    o.x = x;
    o.y = y;
    o.w = w;
    o.h = h;
    o.color = foreColor();
    o.penWidth = penWidth();
    return o;
}

void RecordingGraphics::add(const DrawOp& o) {
    if (job_.finished) return;
    job_.pages.back().ops.push_back(o);
}

void RecordingGraphics::drawTextLine(const std::string& line, double x, double y) {
    DrawOp o = op(DrawOp::Text, x, y, stringWidth(line), textHeight());
    o.text = line;
    o.wrapWidth = drawingWrapWidth();
    o.condense = drawingCondensed();
    add(o);
}

// The recorded width is the narrowed one: a line measuring 200 drawn at 0.5 is stored as 100 wide,
// while its font size stays unscaled.
void RecordingGraphics::drawTextLineScaled(const std::string& line, double x, double y, double scaleX) {
    DrawOp o = op(DrawOp::Text, x, y, stringWidth(line) * scaleX, textHeight());
    o.text = line;
    o.wrapWidth = drawingWrapWidth();
    o.condense = drawingCondensed();
    o.scaleX = scaleX;
    add(o);
}

void RecordingGraphics::drawLine(double x1, double y1, double x2, double y2) { add(op(DrawOp::Line, x1, y1, x2, y2)); }
void RecordingGraphics::drawRect(double x, double y, double w, double h) { add(op(DrawOp::Rect, x, y, w, h)); }
void RecordingGraphics::fillRect(double x, double y, double w, double h) { add(op(DrawOp::FillRect, x, y, w, h)); }
// The two corner sizes are dropped, so the record tells a round rectangle from a plain one but not
// how round it is.
void RecordingGraphics::drawRoundRect(double x, double y, double w, double h, double, double) {
    add(op(DrawOp::RoundRect, x, y, w, h));
}
void RecordingGraphics::fillRoundRect(double x, double y, double w, double h, double, double) {
    add(op(DrawOp::FillRoundRect, x, y, w, h));
}
void RecordingGraphics::drawOval(double x, double y, double w, double h) { add(op(DrawOp::Oval, x, y, w, h)); }
void RecordingGraphics::fillOval(double x, double y, double w, double h) { add(op(DrawOp::FillOval, x, y, w, h)); }

void RecordingGraphics::drawPicture(const ui::Picture& p, double x, double y) {
    // Its natural size is its size in points: a picture of a scaled screen
    // holds more pixels than the points it stands for.
    drawPicture(p, x, y, p.pointWidth(), p.pointHeight());
}

void RecordingGraphics::drawPicture(const ui::Picture& p, double x, double y, double w, double h) {
    DrawOp o = op(DrawOp::Picture, x, y, w, h);
    o.pictureWidth = p.width();
    o.pictureHeight = p.height();
    o.pictureSource = p.sourcePath();
    add(o);
}

double RecordingGraphics::width() const { return job_.setup.width; }
double RecordingGraphics::height() const { return job_.setup.height; }

void RecordingGraphics::nextPage() {
    if (job_.finished) return;
    // A report's pages are alike: the next one gets room for as many
    // drawings as the last one took, so its record is not grown (and left
    // half empty) drawing by drawing.
    const std::size_t last = job_.pages.back().ops.size();
    job_.pages.emplace_back();
    job_.pages.back().ops.reserve(last);
}

// Runs its work once: the destructor calls it again after an explicit finish, and the flag keeps
// the file from being written twice.
void RecordingGraphics::finish() {
    if (job_.finished) return;
    job_.finished = true;
    // Printed to a file: the pages' texts stand for the document.
    if (job_.savedTo.empty() || job_.pages.empty()) return;
    // Replaces an existing file. Shapes and pictures leave no trace in it, because text() returns
    // text operations only.
    std::ofstream out(job_.savedTo, std::ios::binary | std::ios::trunc);
    out << "%PDF-1.4\n";
    for (const PrintedPage& p : job_.pages) out << p.text() << "\n";
}

// Drops the page only when it is the sole one and nothing was drawn on it. finish then finds no
// pages and writes no file, even with savedTo set.
void RecordingGraphics::abandon() {
    if (!job_.finished && job_.pages.size() == 1 && job_.pages.front().ops.empty()) job_.pages.clear();
    finish();
}

} // namespace kb::headless
