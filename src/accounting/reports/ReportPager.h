#pragma once
// The line printer of the accounting reports: places one text at a time on
// the pages of a print job, starting a new page when the text would no longer
// fit above the foot (a baseline below 720 points less two line steps), with
// the number of each full page at its foot. Only the pages of the range chosen
// in the print dialog are drawn; a page outside the range is still laid out
// in full, its line position starting again at the top at every break, so
// that a range starting at page 3 prints exactly the lines of page 3.

#include <cstdint>
#include <functional>
#include <string>

namespace kb::ui {
class Graphics;
}

namespace kb::reports {

class ReportPager {
public:
    static constexpr int kFoot = 720;       // lowest baseline; the page number stands on it
    static constexpr int kNumberX = 288;    // x of the page number
    static constexpr int kBreakStep = 24;   // two line steps of 12 points
    static constexpr int kTop = 25;         // baseline at the top of a new page

    explicit ReportPager(ui::Graphics& g) : g_(g) {}

    ui::Graphics& g() { return g_; }
    // The page being laid out, counted from 1.
    std::int32_t pnum = 1;

    // Column headings repeated at the top of each new page (the account
    // entries report's); given the line position, they move it down. They
    // draw through drawn() so that a page outside the range stays blank.
    std::function<void(std::int32_t& y)> headings;

    // Whether the page being laid out is one the print dialog asked for.
    bool inRange() const;

    // Draws s at (x, y), first starting a new page when y + 24 > 720; y moves
    // to the new page's first line then.
    void printLine(const std::string& s, int x, std::int32_t& y);
    // The same, right-aligned on `right` (its whole points).
    void printRight(const std::string& s, int right, std::int32_t& y);
    // Draws straight onto the current page (no page-break test), when the
    // page is in the range.
    void drawn(const std::string& s, double x, double y);
    // Ends the current page without numbering it and starts the next one.
    void newPage();
    // The number of the last page, at its foot, when the line position
    // leaves room for it and the page is in the range.
    void numberLastPage(std::int32_t y);

private:
    ui::Graphics& g_;
};

// The right-aligned x of a text on `right`: the width's fraction dropped.
int rightAligned(ui::Graphics& g, const std::string& s, int right);

} // namespace kb::reports
