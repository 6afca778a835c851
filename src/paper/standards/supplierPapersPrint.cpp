// The printed supplier paper list: every paper of the supplier file in file
// order, 27 to a page, the dated title, column heads and rule on the first
// page only, the page number at the foot.

#include "paper/standards/supplierPapers.h"

#include <memory>

#include "app/App.h"
#include "paper/standards/PaperLists.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "controls/ListPrinting.h"
#include "quoting/paper/standardPapers.h"
#include "records/store/stock/StockPapers.h"

namespace kb {

namespace {

constexpr int kFoot = 720;
constexpr int kDescriptionChars = 38;

struct Head {
    const char* text;
    int x;
};
// Heads and kFieldX describe the same eight columns in the same order, but their positions differ
// in places: "Splr" starts at 410, its values at 420.
constexpr Head kHeads[] = {{"Index", 14}, {"Stk#", 50},  {"Size", 125}, {"Description", 200},
                           {"Splr", 410}, {"Bkt1", 440}, {"BktQty", 480}, {"Bkt2", 525}};
constexpr int kFieldX[] = {20, 50, 125, 200, 420, 440, 490, 520};

} // namespace

// Both y and the page number can be changed by the helper; pnum is written back so that the next
// field carries on from the same page.
void supplierPapers::printLine(ui::Graphics& g, const std::string& text, int x, int& y) {
    int page = pnum;
    printListLine(g, text, x, y, page, kFoot);
    pnum = page;
}

// Each way out closes the window, also when there is no app or a dialog is cancelled.
void supplierPapers::printSPaper() {
    const Date now = Date::now();
    if (!hasApp()) {
        close();
        return;
    }
    App& a = kb::app();
    // The setup belongs to the app and is created once, so the choices made here remain for later
    // use of the same setup.
    if (!a.reportPrinter) a.reportPrinter = std::make_shared<ui::PrinterSetup>();
    ui::PrinterSetup& ps = *a.reportPrinter;
    if (!ui::PageSetupDialog(ps)) {
        close();
        return;
    }
    // Compared in decoded form, and stored again only when the setup differs; settings that cannot
    // be decoded count as empty.
    if (ps.setupString() != decodeBase64(a.ReportSettings).value_or(""))
        a.ReportSettings = encodeBase64(ps.setupString(), 76);
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinterDialog(&ps);
    if (!g) {
        close();
        return;
    }
    // The member keeps its value between printings, so the count is started afresh.
    pnum = 1;
    g->setTextFont(a.okToBoldPropFont ? a.propFontReg : a.propFontBold);
    g->setBold(a.okToBoldPropFont);
    g->setTextSize(18);
    // When the chosen range starts after page 1, the title, heads and rule are all left out.
    const bool firstInRange = g->firstPage() <= 1;
    if (firstInRange) g->drawString("Supplier Paper List of " + now.shortDate(), 14, 25);
    g->setTextFont("Courier");
    if (a.MonoOkToBold) g->setBold(true);
    if (firstInRange) {
        g->setTextSize(10);
        for (const Head& h : kHeads) g->drawString(h.text, h.x, 40);
        g->drawString(std::string(88, '_'), 10, 46);
    }
    g->setTextSize(9);
    int y = 70;
    // Opened only once both dialogs are answered; a file that cannot be
    // opened prints no paper lines.
    if (auto file = openSupplierPaperFile(false)) {
        const std::int64_t count = supplierPaperCount(file->length());
        materialRec m;
        // The record number is passed as 32 bits, hence the second bound.
        for (std::int64_t n = 0; n < count && n <= INT32_MAX; ++n) {
            readMaterialRec(*file, m, static_cast<std::int32_t>(n));
            // Records without a positive width are skipped but still counted: if only the second
            // of three is empty, the printed numbers are 1 and 3.
            if (!(m.parentWidth().raw() > 0)) continue;
            const std::vector<std::string> fields = printedPaperFields(m, n + 1, kDescriptionChars);
            // The eight fields share one y, and a change made to it while the first is printed
            // holds for the rest; the step to the next line comes after the whole row.
            for (int c = 0; c < 8; ++c) printLine(*g, fields[c], kFieldX[c], y);
            y += kListLineStep;
        }
    }
    // The last page's number needs 12 units of room below the list: it is drawn at y = 708 but not
    // at 709.
    if (y + 12 <= kFoot && pageInRange(*g, pnum)) g->drawString(std::to_string(pnum), 288, kFoot);
    g->finish();
    close();
}

} // namespace kb
