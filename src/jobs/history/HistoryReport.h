#pragma once
// The printed job history: the rows of the history list (date, job number,
// quantity, description and price, as the list shows them) under the
// customer's title, 27 rows a page.

#include <array>
#include <string>
#include <vector>

namespace kb {

namespace ui {
class Graphics;
}

using HistoryReportRow = std::array<std::string, 5>;

struct HistoryReportText {
    std::string company;       // the Bill To company of the customer
    std::string date;          // today's short date
    std::string fontRegular, fontBold;
    bool okToBold = true;      // the regular font may be set bold
};

// Draws the report on the print job's pages, within its page range.
void printHistoryReport(ui::Graphics& g, const std::vector<HistoryReportRow>& rows, const HistoryReportText& text);

} // namespace kb
