#pragma once
// The printed lists of papers and media: one line a paper every 24 points,
// a new page when a line would pass the foot at 530, each page left numbered
// at its foot. Pages outside the range chosen in the print dialog are laid
// out as the printed ones are, but not drawn, so a page shows the same lines
// whichever range is printed.

#include <string>

#include "platform/ui/drawing/Graphics.h"

namespace kb {

constexpr int kListLineStep = 24;
constexpr int kListFoot = 530;

inline bool pageInRange(const ui::Graphics& g, int page) { return g.firstPage() <= page && page <= g.lastPage(); }

// Draws one text of the current line at x, y, first breaking to the next
// page (and numbering the one left) when the line would pass the foot. y is
// not advanced: the caller adds the line step after a line's last text.
// foot is where a line may not pass and the page number stands: 530 for the
// landscape paper lists, 720 for the reports on portrait pages.
inline void printListLine(ui::Graphics& g, const std::string& s, int x, int& y, int& page, int foot = kListFoot) {
    if (y + kListLineStep > foot) {
        if (pageInRange(g, page)) g.drawString(std::to_string(page), 288, foot);
        if (g.firstPage() <= page && page < g.lastPage()) g.nextPage();
        ++page;
        y = 25 + kListLineStep;
    }
    if (pageInRange(g, page)) g.drawString(s, x, y);
}

} // namespace kb
