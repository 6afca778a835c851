#include "accounting/reports/ReportPager.h"

#include <cmath>

#include "platform/ui/drawing/Graphics.h"

namespace kb::reports {

bool ReportPager::inRange() const { return g_.firstPage() <= pnum && pnum <= g_.lastPage(); }

void ReportPager::newPage() {
    // No sheet follows the last page of the range.
    if (g_.firstPage() <= pnum && pnum < g_.lastPage()) g_.nextPage();
    ++pnum;
}

void ReportPager::printLine(const std::string& s, int x, std::int32_t& y) {
    if (y + kBreakStep > kFoot) {
        if (inRange()) g_.drawString(std::to_string(pnum), kNumberX, kFoot);
        newPage();
        // A page outside the range is laid out as if it were printed, so the
        // range starts with its own lines.
        y = kTop;
        if (headings) headings(y);
        y += kBreakStep;
    }
    drawn(s, x, y);
}

void ReportPager::printRight(const std::string& s, int right, std::int32_t& y) {
    // The break comes first: the width is measured in the font of the page
    // the text lands on.
    if (y + kBreakStep > kFoot) {
        printLine("", right, y);
    }
    printLine(s, rightAligned(g_, s, right), y);
}

void ReportPager::drawn(const std::string& s, double x, double y) {
    if (inRange() && !s.empty()) g_.drawString(s, x, y);
}

void ReportPager::numberLastPage(std::int32_t y) {
    if (y + 12 <= kFoot && inRange()) g_.drawString(std::to_string(pnum), kNumberX, kFoot);
}

int rightAligned(ui::Graphics& g, const std::string& s, int right) {
    return right - static_cast<int>(std::floor(g.stringWidth(s)));
}

} // namespace kb::reports
