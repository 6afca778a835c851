#pragma once
// A print job's pages on a QPrinter (a printer or a PDF file), drawn with
// QPainter at 72 units per inch from the printable area's top-left corner.

#include "platform/ui/drawing/Graphics.h"

#include <QPainter>
#include <QPrinter>

#include <memory>

namespace kb::ui {

class QtGraphics : public Graphics {
public:
    // Takes the printer, set up for the job; the first page begins with the
    // first drawing.
    explicit QtGraphics(std::unique_ptr<QPrinter> printer);
    ~QtGraphics() override;

    // False when the printer is not there, or the PDF file cannot be written.
    bool ok() const { return usable_; }

    double stringWidth(const std::string& text) override;
    double textHeight() override;
    double textAscent() override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawRect(double x, double y, double w, double h) override;
    void fillRect(double x, double y, double w, double h) override;
    void drawRoundRect(double x, double y, double w, double h, double ovalW, double ovalH) override;
    void fillRoundRect(double x, double y, double w, double h, double ovalW, double ovalH) override;
    void drawOval(double x, double y, double w, double h) override;
    void fillOval(double x, double y, double w, double h) override;
    void drawPicture(const Picture& p, double x, double y) override;
    void drawPicture(const Picture& p, double x, double y, double w, double h) override;
    double width() const override { return width_; }
    double height() const override { return height_; }
    void nextPage() override;
    int firstPage() const override { return first_; }
    int lastPage() const override { return last_; }
    int copies() const override { return copies_; }
    void finish() override;
    void abandon() override;

protected:
    void drawTextLine(const std::string& line, double x, double y) override;
    void drawTextLineScaled(const std::string& line, double x, double y, double scaleX) override;

private:
    // Begins the job at its first drawing; false once it is finished or
    // could not begin.
    bool painting();
    QFont font() const;
    void outline();
    void solid();

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    double width_ = 0, height_ = 0;
    int first_ = 1, last_ = 32767, copies_ = 1;
    bool finished_ = false;
    bool usable_ = false;
    bool beginFailed_ = false;
};

} // namespace kb::ui
