#pragma once
// The headless print job's page graphics: every drawing call is appended to
// the current page of a PrintJob record; widths come from FontMetrics.

#include "platform/headless/PrintRecord.h"
#include "platform/ui/drawing/Graphics.h"

namespace kb::headless {

class RecordingGraphics : public ui::Graphics {
public:
    // job must outlive this object (the backend keeps its jobs in a deque).
    explicit RecordingGraphics(PrintJob& job);
    ~RecordingGraphics() override;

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
    void drawPicture(const ui::Picture& p, double x, double y) override;
    void drawPicture(const ui::Picture& p, double x, double y, double w, double h) override;
    double width() const override;
    double height() const override;
    void nextPage() override;
    int firstPage() const override { return job_.firstPage; }
    int lastPage() const override { return job_.lastPage; }
    void finish() override;
    void abandon() override;

protected:
    void drawTextLine(const std::string& line, double x, double y) override;
    void drawTextLineScaled(const std::string& line, double x, double y, double scaleX) override;

private:
    DrawOp op(DrawOp::Kind k, double x, double y, double w, double h) const;
    void add(const DrawOp& o);
    PrintJob& job_;
};

} // namespace kb::headless
