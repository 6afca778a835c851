// The printed standard media list: the title and the column headings on the
// first page, one line for every stored medium of "LFstock" in file order,
// each page numbered at its foot.

#include "largeformat/organizeLFPapers.h"

#include <memory>

#include "app/App.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "controls/ListPrinting.h"
#include "records/store/stock/LFMedia.h"

namespace kb {

namespace {

constexpr int kDescriptionChars = 39;

struct Column {
    const char* heading;
    int headingX;
    int valueX;
};

constexpr Column kPrintColumns[] = {
    {"#", 20, 20},       {"Stk#", 42, 41},    {"Size", 97, 81},  {"Description", 148, 148},
    {"Spl", 313, 313},   {"R/S", 336, 338},   {"Cost", 359, 359}, {"Color", 401, 403},
    {"BW", 442, 443},    {"Gray", 481, 483},  {"Aval", 515, 520}, {"Order", 550, 555},
};

const std::string kRule(102, '_');

} // namespace

void organizeLFPapers::pprintLine(ui::Graphics& g, const std::string& text, int x, int& y, int& page) {
    printListLine(g, text, x, y, page);
}

void organizeLFPapers::printLFpaper() {
    const Date now = Date::now();
    if (!hasApp()) return;
    App& a = kb::app();
    if (!a.paperOrderPrinter) a.paperOrderPrinter = std::make_shared<ui::PrinterSetup>();
    ui::PrinterSetup& ps = *a.paperOrderPrinter;
    if (!ui::PageSetupDialog(ps)) return;
    if (ps.setupString() != decodeBase64(a.paperOrderSettings).value_or(""))
        a.paperOrderSettings = encodeBase64(ps.setupString(), 76);
    // The file is read before the print job starts: a file that cannot be
    // read prints nothing.
    const auto media = readLFMedia();
    if (!media) return;
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinterDialog(&ps);
    if (!g) return;

    int page = 1;
    g->setTextFont(a.okToBoldPropFont ? a.propFontReg : a.propFontBold);
    g->setBold(a.okToBoldPropFont);
    g->setTextSize(18);
    if (pageInRange(*g, 1)) {
        g->drawString("Standard Paper List of " + now.shortDate(), 14, 25);
        g->setTextFont(a.propFontReg);
        g->setBold(false);
        g->setTextSize(10);
        g->drawString(kRule, 14, 30);
        for (const Column& c : kPrintColumns) g->drawString(c.heading, c.headingX, 46);
        g->drawString(kRule, 14, 52);
    }
    g->setTextFont(a.propFontReg);
    g->setBold(false);
    // Page 1 is laid out the same whether it is printed or not.
    int y = 52;
    g->setTextSize(9);
    y += kListLineStep;
    for (std::size_t i = 0; i < media->size(); ++i) {
        const materialRec& m = (*media)[i];
        if (!(m.parentWidth().raw() > 0)) continue;
        const std::string values[] = {
            std::to_string(i + 1),
            m.stockNum(),
            Format(m.parentWidth().toDouble(), "####0.00") + " x " + Format(m.parentLength().toDouble(), "####0.00"),
            Left(m.desc(), kDescriptionChars),
            m.supplier(),
            m.mediaKind() == 1 ? "R" : "S",
            Format(m.price(0).toDouble(), "###0.00"),
            Format(m.price(1).toDouble(), "###0.00"),
            Format(m.price(2).toDouble(), "###0.00"),
            Format(m.price(3).toDouble(), "###0.00"),
            std::to_string(m.sheetsAvail()),
            std::to_string(m.sheetsCol8()),
        };
        for (std::size_t c = 0; c < std::size(kPrintColumns); ++c) pprintLine(*g, values[c], kPrintColumns[c].valueX, y, page);
        y += kListLineStep;
    }
    // The last page is numbered like every other.
    if (pageInRange(*g, page)) g->drawString(std::to_string(page), 350, kListFoot);
    g->finish();
}

} // namespace kb
