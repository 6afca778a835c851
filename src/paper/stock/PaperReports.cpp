/*
 * Draws two printouts from paper records: a detail report with one row per paper and its job lines
 * beneath, and labels that carry one job each. Both skip papers without a width, read job lines
 * from 1 until one has no job number, and share the helpers for sizes, line kinds and the title
 * font. The caller hands in a Graphics and the fonts; each function places its text by fixed
 * coordinates and calls finish itself.
 */
#include "paper/stock/PaperReports.h"

#include "paper/stock/PaperStock.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "controls/ListPrinting.h"

namespace kb {

namespace {

constexpr int kDescriptionChars = 39;
// Left edge of each cell of a paper's row, in the order of the cells built in printPaperDetail;
// one loop of ten walks both, so they must change together.
constexpr int kRowX[] = {20, 55, 100, 190, 420, 440, 490, 530, 580, 620};

void titleFont(ui::Graphics& g, const ReportFonts& f) {
    if (f.okToBoldTitle) {
        g.setTextFont(f.title);
        g.setBold(true);
    } else {
        g.setBold(false);
        g.setTextFont(f.titleBold);
    }
}

std::string sizeText(const nragRec& r) {
    return Format(r.parentWidth().toDouble(), "####0.00") + " x " + Format(r.parentLength().toDouble(), "####0.00");
}

std::string pressSize(const nragRec& r, int i) {
    // The second finished size is printed first: lineFinSize1 of 12 and lineFinSize2 of 18 give
    // "18.00 x 12.00".
    return Format(r.lineFinSize2(i).toDouble(), "###0.00") + " x " + Format(r.lineFinSize1(i).toDouble(), "###0.00");
}

// The type belongs to the job line but jobFlag to the whole record, so the "L" lines of one paper
// are either all rolls or all sheet media.
bool rollLine(const nragRec& r, int i) { return equalsText(r.lineJobType(i), "L") && r.jobFlag() == 1; }
bool sheetMediumLine(const nragRec& r, int i) { return equalsText(r.lineJobType(i), "L") && r.jobFlag() != 1; }

} // namespace

int printPaperDetail(ui::Graphics& g, const std::string& name, const std::string& date,
                     const std::vector<nragRec>& papers, const ReportFonts& fonts, const std::string& lengthUnits) {
    int page = 1;
    int y = 0;
    titleFont(g, fonts);
    g.setTextSize(18);
    auto bodyFont = [&] {
        g.setTextFont(fonts.mono);
        if (fonts.monoOkToBold) g.setBold(true);
    };
    // The title and column heads are drawn only when the printed range starts at page 1. The first
    // row then stands at 52 + 24 = 76, otherwise at 45 + 24 = 69.
    if (g.firstPage() <= 1) {
        g.drawString("Paper detail for " + name + "   " + date, 14, 25);
        bodyFont();
        g.setTextSize(10);
        g.drawString("Index   Stk#    Size                Description                 Sply  Bkt1   BktQty   Bkt2   "
                     "Req   Order",
                     20, 46);
        g.drawString(std::string(106, '_'), 10, 52);
        y = 52;
    } else {
        bodyFont();
        y = 45;
    }
    g.setTextSize(9);
    y += 24;
    for (std::size_t k = 0; k < papers.size(); ++k) {
        const nragRec& r = papers[k];
        // A skipped record still uses up its number, so the Index printed is the record's place in
        // the file and not a count of the rows.
        if (!(r.parentWidth().raw() > 0)) continue;
        const std::string cells[] = {
            std::to_string(k + 1),
            r.stockNum(),
            sizeText(r),
            Left(r.desc(), kDescriptionChars),
            r.supplier(),
            Format(r.price(0).toDouble(), "###0.00"),
            std::to_string(r.qty(0)),
            Format(r.price(1).toDouble(), "###0.00"),
            std::to_string(requiredOf(r)),
            std::to_string(r.orderQty()),
        };
        for (int c = 0; c < 10; ++c) printListLine(g, cells[c], kRowX[c], y, page);
        y += 12;
        for (int i = 1; i <= nragRec::kLines && r.lineJobNum(i) > 0; ++i) {
            std::string text = "job " + std::to_string(r.lineJobNum(i)) + " requires " + std::to_string(r.lineValue(i));
            if (rollLine(r, i)) text += " " + lengthUnits;
            else if (!sheetMediumLine(r, i))
                text += " parent size or " + std::to_string(r.lineSheets(i)) + " of " + pressSize(r, i);
            printListLine(g, text, 55, y, page);
            y += 12;
        }
        y += 24;
    }
    // The last page is numbered too: its lines end above the foot.
    if (pageInRange(g, page)) g.drawString(std::to_string(page), 350, kListFoot);
    g.finish();
    return page;
}

void printStockLabels(ui::Graphics& g, const std::vector<nragRec>& papers, const ReportFonts& fonts,
                      const std::string& lengthUnits) {
    titleFont(g, fonts);
    bool leftNext = true;
    int row = 0;
    int x = 30, y = 54;
    for (const nragRec& r : papers) {
        if (!(r.parentWidth().raw() > 0)) continue;
        const std::string paper = sizeText(r) + "\r" + Left(r.desc(), kDescriptionChars) + "\rSupplier: " +
                                  r.supplier() + "  Stk# " + r.stockNum();
        for (int i = 1; i <= nragRec::kLines && r.lineJobNum(i) > 0; ++i) {
            if (leftNext) {
                x = 30;
                // Only a left label moves down a row; the right one keeps this y. Rows 0 to 4
                // stand at 54, 198, 342, 486 and 630.
                y = 54 + 144 * row;
                ++row;
            } else {
                x = 318;
            }
            leftNext = !leftNext;
            g.setTextSize(50);
            g.drawString(std::to_string(r.lineJobNum(i)), x, y);
            g.setTextSize(12);
            const std::string needed = std::to_string(r.lineValue(i));
            if (rollLine(r, i)) {
                g.drawString(" requires " + needed + " " + lengthUnits, x, y + 20);
            } else if (sheetMediumLine(r, i)) {
                g.drawString(" requires " + needed + " sheets.", x, y + 20);
            } else {
                g.drawString("Requires " + std::to_string(r.lineSheets(i)) + " sheets of " + pressSize(r, i), x, y + 20);
                g.drawString("or " + needed + " sheets of " + paper, x, y + 34);
            }
            // The row count reaches 5 as soon as the ninth label is placed, so leftNext must be
            // tested too, or the tenth would land on the next page.
            if (row == 5 && leftNext) {
                g.nextPage();
                row = 0;
            }
        }
    }
    g.finish();
}

} // namespace kb
