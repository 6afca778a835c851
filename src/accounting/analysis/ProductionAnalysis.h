#pragma once
// The production analysis as the accounting report window runs it in its
// "PANAL" mode: the run over the period typed into the window's two date
// fields, the report it writes into the production data viewer, and the
// export of the same figures for a spreadsheet. The report window holds one
// of these for as long as it is open; its figures are those of its last run
// (every run starts from zero), and a new report window starts with zeros.

#include <string>
#include <vector>

#include "accounting/analysis/ProductionRun.h"
#include "accounting/analysis/ProductionTotals.h"
#include "platform/runtime/Date.h"

namespace kb {

class ProductionAnalysis {
public:
    ProductionTotals totals;
    // Why jobs of the last run could not be priced again; never shown.
    std::vector<std::string> pricingFailures;

    // OK of the report window: reads the period from the texts of its start
    // and end date fields ("Bad start date format!" / "Bad end date format!"
    // and nothing else when one is no date; the start date is tested first),
    // counts every job due from 00:00:00 of the start day to 23:59:59 of the
    // end day, and shows the report. progress is told of each customer read
    // (the window's progress bar and its label). A job whose amounts are too
    // large to add up is named in a message and nothing is shown; the
    // figures stay those of the last run. False when a date was bad or the
    // run was refused.
    bool panalysis(const std::string& startText, const std::string& endText,
                   const ProductionProgress& progress = {});

    // Writes the report of the totals into the production data viewer
    // (opening it when none is open), replacing what it showed.
    void ShowPanalysis(const Date& startDate, const Date& endDate);

    // The viewer's Export: asks where to save "kbProdutionExp.csv" and writes
    // the totals there whole. The title shows the period as the date fields
    // read now.
    void PDexport(const std::string& startText, const std::string& endText);
};

} // namespace kb
