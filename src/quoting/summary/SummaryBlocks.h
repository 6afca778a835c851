#pragma once
// The texts of the calculation summary, built from the job, the standards and
// what the last calculation left (time and cost slots, engine outputs, the
// refresh's qty and price arrays). No window: calcSummary puts these texts
// into its labels, and the tests read them directly. Lines are joined with a
// carriage return, as the summary's multi-line labels take them.
//
// Nothing here prices anything. Stored indexes outside their tables (status,
// press, printer, pricing method) give an empty text, and a zero divisor
// gives no figure, rather than a crash.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/PricingContext.h"

namespace kb {

inline constexpr char kCR = '\r';

// A pair of side-by-side labels: names on the left, amounts on the right.
struct SummaryColumns {
    std::string desc;
    std::string sell;
};

// The paper group: the texts of paperSize and paperReq, the paper text for
// paperInfo, the press name for the due block, and whether the four paper
// labels take the smaller text size (an "X" job with five papers or more).
struct SummaryPaper {
    std::string size;
    std::string required;
    std::string info;
    std::string pressName;
    bool smallText = false;
};

// The price texts: the result for primarySell and the text of secondarySell.
struct SummaryPrices {
    std::string primary;
    std::string secondary;
};

// "job1234 Business cards  PO: 778" CR "1021  Acme Printing".
std::string summaryHeader(const njobRec& job);

// The paper texts by job type ("D", "X", "L", every other type sheet-fed).
SummaryPaper summaryPaperTexts(const PricingContext& ctx);

// The press-sheet and number-out sentence appended to the paper text.
std::string pressSheetText(const njobRec& job);

// The pre-press lines and amounts with the pre-press time.
SummaryColumns prepressBlock(const PricingContext& ctx);

// The press and bindery lines and amounts with the press and bindery times.
SummaryColumns pressBinderyBlock(const PricingContext& ctx);

// The six quantities with their prices, the discount, rerun and rush notes.
// Writes quantity 1's price into the job's grand total (price element 1).
SummaryPrices priceBlock(PricingContext& ctx);

// "Due: <date>" CR "Status: <stage>" CR "Press: <press name>".
std::string dueBlock(const PricingContext& ctx, const std::string& pressName);

// The previous-job line and, when the shop shows job costs, the job-cost line
// for quantity qtyIndex (1..6, the quantity the pop-up shows).
std::string jobCostText(const PricingContext& ctx, int qtyIndex);

// Misc-charge descriptions, amounts (beside their descriptions) and the time
// texts of lines 0..2. miscTimes may bring the preset links up to date.
SummaryColumns miscBlock(const PricingContext& ctx);
std::string miscTimes(PricingContext& ctx);

// The price adjustment held in the job: its amount text and description.
std::string priceAdjustText(const njobRec& job);
std::string priceAdjustDesc(const njobRec& job);

// One row per author's-alteration line 1..12 with a quantity above 0:
// hidden sort key (stored date), date, time, description, amount.
std::vector<std::array<std::string, 5>> aaListRows(const njobRec& job);

// The text of row `row` of mitem at column `col`, or "" when the column lies
// outside the table.
std::string mitemText(const ModuleState& module, int row, int col);

} // namespace kb
