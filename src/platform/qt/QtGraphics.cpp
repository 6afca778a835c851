/*
 * Carries out a print job's drawing calls with QPainter. The constructor reads the page size,
 * range and copies from the printer and tests whether output is possible. Drawing calls and
 * nextPage() then go through painting(), which begins the painter on first use and refuses once
 * the job is over. Shapes and text take colour, pen width and font from the inherited state at the
 * moment of the call. finish() and abandon() both end the job for good.
 */
#include "platform/qt/QtGraphics.h"

#include "platform/qt/QtFonts.h"
#include "platform/qt/QtImages.h"
#include "platform/qt/QtText.h"

#include <QFontMetricsF>
#include <QPageLayout>

#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace kb::ui {

QtGraphics::QtGraphics(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {
    // One unit is one point: the program lays its pages out in points.
    printer_->setResolution(72);
    QRectF area = printer_->pageLayout().paintRect(QPageLayout::Point);
    width_ = area.width();
    height_ = area.height();
    // Qt gives 0 for a range that was not set; the job then covers pages 1 to 32767.
    first_ = printer_->fromPage() > 0 ? printer_->fromPage() : 1;
    last_ = printer_->toPage() > 0 ? printer_->toPage() : 32767;
    // A printer that makes the copies itself must not be sent them all.
    copies_ = printer_->supportsMultipleCopies() ? 1 : std::max(1, printer_->copyCount());
    // The painter begins at the first drawing: a job abandoned before it
    // sends nothing to the printer (beginning alone makes a page). What can
    // be told now is whether the printer, or the PDF file's place, is there.
    usable_ = printer_->isValid();
    if (usable_ && printer_->outputFormat() == QPrinter::PdfFormat) {
        // An existing file must itself be writable; a missing one (ENOENT) needs a writable
        // folder. A read-only file fails both tests. A bare name like out.pdf has no parent path,
        // so the current directory is tested.
        const std::filesystem::path file = qtext::fromQ(printer_->outputFileName());
        const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
        usable_ = !file.empty() &&
                  (::access(file.c_str(), W_OK) == 0 || (errno == ENOENT && ::access(folder.c_str(), W_OK) == 0));
    }
}

bool QtGraphics::painting() {
    if (finished_) return false;
    if (!painter_.isActive() && usable_ && !beginFailed_) {
        // A failed begin is remembered, so later drawings return at once instead of trying the
        // printer again.
        beginFailed_ = !painter_.begin(printer_.get());
        if (!beginFailed_) painter_.setRenderHint(QPainter::Antialiasing, true);
    }
    return painter_.isActive();
}

QtGraphics::~QtGraphics() { finish(); }

void QtGraphics::finish() {
    // A job nothing was drawn on still prints its (empty) page, as it always
    // has; only abandon() ends one without it.
    if (painting()) painter_.end();
    finished_ = true;
}

// Ends the painter only if a drawing had begun it; the flag then keeps the destructor's finish()
// from starting a page.
void QtGraphics::abandon() {
    if (painter_.isActive()) painter_.end();
    finished_ = true;
}

QFont QtGraphics::font() const { return qtfonts::printFont(textFont(), textSize(), bold(), italic(), underline()); }

void QtGraphics::outline() {
    QPen pen(QColor(foreColor().r, foreColor().g, foreColor().b));
    // Qt draws a zero-width pen one device pixel wide whatever the scale, so the width is kept at
    // 0.1 or more.
    pen.setWidthF(std::max(0.1, static_cast<double>(penWidth())));
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

void QtGraphics::solid() {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(QColor(foreColor().r, foreColor().g, foreColor().b));
}

double QtGraphics::stringWidth(const std::string& text) {
    // Measuring does not call painting(), so text can be laid out without beginning the job.
    // Passing the printer makes the metrics use its resolution, as the drawing does.
    return QFontMetricsF(font(), printer_.get()).horizontalAdvance(qtext::toQ(text));
}

double QtGraphics::textHeight() { return QFontMetricsF(font(), printer_.get()).lineSpacing(); }

double QtGraphics::textAscent() { return QFontMetricsF(font(), printer_.get()).ascent(); }

void QtGraphics::drawTextLine(const std::string& line, double x, double y) {
    if (line.empty() || !painting()) return;
    painter_.setFont(font());
    painter_.setPen(QColor(foreColor().r, foreColor().g, foreColor().b));
    painter_.drawText(QPointF(x, y), qtext::toQ(line));
}

void QtGraphics::drawTextLineScaled(const std::string& line, double x, double y, double scaleX) {
    if (line.empty() || !painting()) return;
    painter_.save();
    painter_.setFont(font());
    painter_.setPen(QColor(foreColor().r, foreColor().g, foreColor().b));
    painter_.translate(x, y);
    painter_.scale(scaleX, 1.0);
    painter_.drawText(QPointF(0, 0), qtext::toQ(line));
    painter_.restore();
}

void QtGraphics::drawLine(double x1, double y1, double x2, double y2) {
    if (!painting()) return;
    outline();
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QtGraphics::drawRect(double x, double y, double w, double h) {
    if (!painting()) return;
    outline();
    // The pen lies inside the rectangle, as the framework draws frames.
    double inset = penWidth() / 2.0;
    // The stroke is centred on its path: for w 100 and pen 2 the path starts at x + 1 and is 98
    // wide, so the ink covers x to x + 100. A box thinner than the pen gets a path of size 0, not
    // a negative one.
    painter_.drawRect(QRectF(x + inset, y + inset, std::max(0.0, w - penWidth()), std::max(0.0, h - penWidth())));
}

void QtGraphics::fillRect(double x, double y, double w, double h) {
    if (!painting()) return;
    painter_.fillRect(QRectF(x, y, w, h), QColor(foreColor().r, foreColor().g, foreColor().b));
}

void QtGraphics::drawRoundRect(double x, double y, double w, double h, double ovalW, double ovalH) {
    if (!painting()) return;
    outline();
    double inset = penWidth() / 2.0;
    // ovalW and ovalH are whole corner diameters while Qt takes radii, so 16 becomes 8.
    painter_.drawRoundedRect(QRectF(x + inset, y + inset, std::max(0.0, w - penWidth()), std::max(0.0, h - penWidth())),
                             ovalW / 2.0, ovalH / 2.0);
}

void QtGraphics::fillRoundRect(double x, double y, double w, double h, double ovalW, double ovalH) {
    if (!painting()) return;
    solid();
    painter_.drawRoundedRect(QRectF(x, y, w, h), ovalW / 2.0, ovalH / 2.0);
}

void QtGraphics::drawOval(double x, double y, double w, double h) {
    if (!painting()) return;
    outline();
    double inset = penWidth() / 2.0;
    painter_.drawEllipse(QRectF(x + inset, y + inset, std::max(0.0, w - penWidth()), std::max(0.0, h - penWidth())));
}

void QtGraphics::fillOval(double x, double y, double w, double h) {
    if (!painting()) return;
    solid();
    painter_.drawEllipse(QRectF(x, y, w, h));
}

void QtGraphics::drawPicture(const Picture& p, double x, double y) {
    if (finished_ || p.isNull()) return;
    drawPicture(p, x, y, p.pointWidth(), p.pointHeight());
}

void QtGraphics::drawPicture(const Picture& p, double x, double y, double w, double h) {
    if (p.isNull() || w <= 0 || h <= 0 || !painting()) return;
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.drawImage(QRectF(x, y, w, h), qtimages::toImage(p));
}

void QtGraphics::nextPage() {
    // Called before anything is drawn, this begins the job first, so page one stays blank and the
    // new page is the second.
    if (!painting()) return;
    printer_->newPage();
}

} // namespace kb::ui
