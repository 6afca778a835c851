// The job history report: the history list as it stands (searched and
// sorted), 27 rows a page under a title and column heads, each page
// numbered at its foot. Pages outside the printed range are laid out but not
// drawn, so page breaks and numbers are those of the whole report.

#include "jobs/history/HistoryReport.h"

#include <memory>

#include "app/App.h"
#include "jobs/history/HistoryRows.h"
#include "services/ReportPrinter.h"
#include "jobs/history/history.h"
#include "platform/runtime/Date.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "controls/ListPrinting.h"

namespace kb {

namespace {

constexpr int kTop = 45, kStep = 12, kFoot = 720;

int baseline(int line) { return kTop + kStep * line; }

// Sets no font or size of its own: the caller must already have switched to size 10, or the
// spaced-out first heading would miss its columns.
void drawHeads(ui::Graphics& g) {
    g.drawString(std::string(88, '_'), 14, 57);
    g.drawString("Date             Job #         Qty", 21, 52);
    g.drawString("Description", 214, 52);
    g.drawString("Amount", 444, 52);
}

} // namespace

void printHistoryReport(ui::Graphics& g, const std::vector<HistoryReportRow>& rows, const HistoryReportText& text) {
    // Bold comes either from the regular font with the bold style on or from fontBold with the
    // style off, never from both.
    g.setTextFont(text.okToBold ? text.fontRegular : text.fontBold);
    g.setBold(text.okToBold);
    g.setTextSize(18);
    // A range that starts after page 1 gets no title. Its first heads come from the page break in
    // the loop, so only the text size is set here.
    if (g.firstPage() > 1) {
        g.setTextSize(10);
    } else {
        g.drawString("Job History for " + text.company, 14, 25);
        g.drawString(text.date, 425, 25);
        g.setTextSize(10);
        drawHeads(g);
    }
    int line = 3, page = 1;
    // One x position for each cell of a row, in the order Print_Action pushes them: date, number,
    // quantity, description, sell.
    constexpr int kX[] = {14, 74, 124, 174, 449};
    for (const HistoryReportRow& row : rows) {
        if (pageInRange(g, page)) {
            for (std::size_t c = 0; c < row.size(); ++c) g.drawString(row[c], kX[c], baseline(line));
        }
        line += 2;
        // Rows take two lines each. After 27 rows line is 57 and baseline(58) is 741, past 720, so
        // the page ends; after 26 it is 717 and one more row fits.
        if (baseline(line + 1) > kFoot) {
            if (pageInRange(g, page)) g.drawString(std::to_string(page), 302, baseline(line));
            // Tested before page goes up, so a new sheet starts only between two printed pages.
            // For a range of 2 to 3, the end of page 1 and the end of page 3 start none.
            if (g.firstPage() <= page && page < g.lastPage()) g.nextPage();
            ++page;
            if (pageInRange(g, page)) drawHeads(g);
            line = 3;
        }
    }
    if (baseline(line + 1) <= kFoot && pageInRange(g, page)) g.drawString(std::to_string(page), 302, 725);
}

void history::Print_Action() {
    App& a = kb::app();
    const Date now = Date::now();
    // Cancelling either dialog ends the command before a row is read from the list.
    if (!pageSetupKept(a.reportPrinter, a.ReportSettings)) return;
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinterDialog(a.reportPrinter.get());
    if (!g) return;
    using namespace historyColumn;
    std::vector<HistoryReportRow> rows;
    rows.reserve(static_cast<std::size_t>(quoteList->listCount()));
    for (int r = 0; r < quoteList->listCount(); ++r) {
        rows.push_back({quoteList->cell(r, kDate), quoteList->cell(r, kNumber), quoteList->cell(r, kQty),
                        quoteList->cell(r, kDescription), quoteList->cell(r, kSell)});
    }
    printHistoryReport(*g, rows,
                       {a.custdata.company(0), now.shortDate(), a.propFontReg, a.propFontBold, a.okToBoldPropFont});
    g->finish();
}

} // namespace kb
