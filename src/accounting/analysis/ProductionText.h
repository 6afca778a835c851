#pragma once
// The two written forms of the production totals: the report shown in the
// production data viewer and the comma-separated file for a spreadsheet.
// Both list the same machines: every machine with sales above zero, and
// every other machine whose name is longer than two characters. Lines end
// in a carriage return alone.
//
// Money is rounded once to cents (halves away from zero) and written through
// the shop's money pattern of eight places; hours through "######.#"
// (zero is a lone point, 12 is "12.", 0.5 is ".5"); counts as whole numbers.

#include <array>
#include <string>

#include "accounting/analysis/ProductionTotals.h"
#include "platform/runtime/Date.h"

namespace kb {

struct ModuleState;
class productionRec;

// What the texts need besides the totals.
struct ProductionTextContext {
    std::array<std::string, ProductionTotals::kDigitalPrinters + 1> digitalName;
    std::array<std::string, ProductionTotals::kPresses + 1> pressName;
    std::array<std::string, ProductionTotals::kLargeFormatPrinters + 1> largeFormatName;
    // A large-format printer is named by its stored name length, not its text.
    std::array<bool, ProductionTotals::kLargeFormatPrinters + 1> largeFormatNamed{};
    std::string moneyPattern;  // formatMoney(8, true)
    // Layout-and-design hours: the design sold at the marked-up DTP rate.
    double markupPercent = 0.0;
    double dtpRate = 0.0;
};

// The names, money pattern and rates of the shop's standards in memory.
ProductionTextContext productionTextContext(const ModuleState& module, const productionRec& std);

// The layout-and-design hours of an amount sold; 0 when the DTP rate or the
// markup gives no positive hourly selling rate.
double layoutDesignHours(double designSold, double markupPercent, double dtpRate);

// The viewer's report: the whole text, and the length (in characters) of its
// leading line end, tab and title through the end date, which are set larger.
struct ProductionReportText {
    std::string text;
    int titleLength = 0;
};
ProductionReportText productionReportText(const ProductionTotals& t, const ProductionTextContext& c,
                                          const Date& startDate, const Date& endDate, const Date& printed);

// The export file's bytes (29 kinds of line). startText and endText are the
// period as the title shows it. A field holding a comma, a double quote or a
// line end is written in double quotes, inner quotes doubled.
std::string productionExportText(const ProductionTotals& t, const ProductionTextContext& c,
                                 const std::string& startText, const std::string& endText, const Date& exported);

// One field of a comma-separated line.
std::string csvField(const std::string& text);

} // namespace kb
