#pragma once
// "Time Between Orders": for every customer whose ledger holds at least
// seven entries and five orders (entries that are not payments), the
// average number of days between its last five orders and the days since
// the last of them; an overdue customer's days stand out in a larger size.

#include <cstdint>
#include <string>
#include <vector>

#include "services/ReportPrinter.h"

namespace kb {

namespace ui {
class Graphics;
}

struct OrderFrequencyRow {
    std::int32_t number = 0;
    std::string name;
    double averageDays = 0;       // average interval of the last five orders
    std::int32_t daysSince = 0;   // days since the last order
};

// The customers (number and kind above 0) with their rows, by name with
// letter case ignored. Ledgers are only read; a customer without one is
// passed over.
std::vector<OrderFrequencyRow> orderFrequencyRows(std::int64_t now);

// The report: title and heads on page 1, a row every 15 points, pages broken
// by the report line printer and numbered at (288, 720).
void drawOrderFrequency(ui::Graphics& g, const ReportFace& titleFace, const std::string& bodyFont,
                        const std::string& dateText, const std::vector<OrderFrequencyRow>& rows);

} // namespace kb
