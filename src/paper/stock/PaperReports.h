#pragma once
// The printouts of the paper-media desk, drawn from the records of one
// paper-order file (the requirements or an order): the paper detail report
// on landscape pages, and the stock labels, ten to a page.

#include <string>
#include <vector>

#include "platform/ui/drawing/Graphics.h"
#include "records/nragRec.h"

namespace kb {

struct ReportFonts {
    std::string title = "Helvetica", titleBold = "Helvetica";
    bool okToBoldTitle = true;
    std::string mono = "Courier";
    bool monoOkToBold = true;
};

// The paper detail of the file `name` as of `date` (its short date): one row
// per paper of width above 0 with its job lines. Pages break at the
// landscape page's foot and every page printed is numbered. Returns the
// page count.
int printPaperDetail(ui::Graphics& g, const std::string& name, const std::string& date,
                     const std::vector<nragRec>& papers, const ReportFonts& fonts, const std::string& lengthUnits);

// One label per job line of every paper of width above 0: two columns of
// five, a new page after every tenth label.
void printStockLabels(ui::Graphics& g, const std::vector<nragRec>& papers, const ReportFonts& fonts,
                      const std::string& lengthUnits);

} // namespace kb
