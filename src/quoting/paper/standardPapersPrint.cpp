// The printed standard paper list: one line for every stored standard paper
// in place order, on landscape pages, the title, headings and rule on the
// first page only, page numbers at the foot.

#include "quoting/paper/standardPapers.h"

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
#include "records/store/stock/StockPapers.h"

namespace kb {

namespace {

constexpr int kLineStep = kListLineStep;
constexpr int kFoot = kListFoot;
constexpr int kDescriptionChars = 39;

// Heading and field have separate positions, so a short value can sit further in under its
// heading: "BktQty" starts at 475, its numbers at 490.
struct Column {
    const char* heading;
    int headingX;
    int fieldX;
};

// The order is that of the fields in pprintPaper: the eight from printedPaperFields, then the two
// sheet counts. Field c is drawn at entry c, so a column added here needs a field at the same
// index.
constexpr Column kColumns[] = {
    {"Index", 14, 20}, {"Stk#", 55, 55},   {"Size", 100, 100},  {"Description", 190, 190}, {"Splr", 410, 420},
    {"Bkt1", 440, 440}, {"BktQty", 475, 490}, {"Bkt2", 520, 520}, {"Avail", 580, 580},       {"Order", 640, 640},
};

} // namespace

// Both y and page go by reference, so a change the shared routine makes to them carries over to
// the next field and to the page number at the foot.
void standardPapers::pprintLine(ui::Graphics& g, const std::string& s, int x, int& y, int& page) {
    printListLine(g, s, x, y, page);
}

void standardPapers::pprintPaper() {
    // The date is taken before the dialogs open, so the title carries the day the command was
    // given.
    const Date now = Date::now();
    App* a = hasApp() ? &kb::app() : nullptr;
    if (!a) {
        close();
        return;
    }
    // The setup is created once and kept in the App, so a second print starts from the choices of
    // the first.
    if (!a->paperOrderPrinter) a->paperOrderPrinter = std::make_shared<ui::PrinterSetup>();
    ui::PrinterSetup& ps = *a->paperOrderPrinter;
    // Stored settings shorter than five characters count as none, and landscape is then the
    // starting choice in the dialog.
    if (a->paperOrderSettings.size() < 5) ps.setLandscape(true);
    if (!ui::PageSetupDialog(ps)) {
        close();
        return;
    }
    // The decoded texts are compared, so the stored setting is replaced just when the setup
    // differs. Text that cannot be decoded counts as empty.
    if (ps.setupString() != decodeBase64(a->paperOrderSettings).value_or(""))
        a->paperOrderSettings = encodeBase64(ps.setupString(), 76);
    // The file is opened before the print job starts: a file that cannot be
    // read prints nothing.
    auto file = openStdPaperFile(false);
    if (!file) {
        close();
        return;
    }
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinterDialog(&ps);
    if (!g) {
        close();
        return;
    }
    int page = 1;
    int y = 0;
    // Bold comes from one source at a time: either the regular font with bold switched on, or the
    // bold font with it switched off.
    g->setTextFont(a->okToBoldPropFont ? a->propFontReg : a->propFontBold);
    g->setBold(a->okToBoldPropFont);
    g->setTextSize(18);
    auto bodyFont = [&] {
        g->setTextFont("Courier");
        if (a->MonoOkToBold) g->setBold(true);
    };
    // A print range that starts after page 1 leaves out the title and headings, and the first line
    // then starts from 45 instead of 50.
    if (g->firstPage() > 1) {
        bodyFont();
        y = 45;
    } else {
        g->drawString("Standard Paper List of " + now.shortDate(), 14, 25);
        bodyFont();
        g->setTextSize(10);
        for (const Column& c : kColumns) g->drawString(c.heading, c.headingX, 44);
        g->drawString(std::string(109, '_'), 10, 50);
        y = 50;
    }
    g->setTextSize(9);
    y += kLineStep;
    for (int n = 0; n < kPlaces; ++n) {
        readMaterialRec(*file, mystock, n);
        const materialRec& m = mystock;
        // A place whose width is zero or less is passed over before y moves, so it leaves no gap.
        // The printed number is n + 1, so papers after it keep their own place numbers.
        if (!(m.parentWidth().raw() > 0)) continue;
        std::vector<std::string> fields = printedPaperFields(m, n + 1, kDescriptionChars);
        fields.push_back(std::to_string(m.sheetsAvail()));
        fields.push_back(std::to_string(m.sheetsCol8()));
        // The bound 10 is the eight fields of printedPaperFields plus the two pushed above.
        for (int c = 0; c < 10; ++c) pprintLine(*g, fields[c], kColumns[c].fieldX, y, page);
        y += kLineStep;
    }
    file.reset();
    // By now y is already one step below the last line. The number is drawn here if 12 more units
    // still fit above the foot and the page lies in the chosen range.
    if (y + 12 <= kFoot && g->firstPage() <= page && page <= g->lastPage())
        g->drawString(std::to_string(page), 350, kFoot);
    g->finish();
    close();
}

// The order is fixed, because the caller pairs each text with a column by index. Sizes keep two
// decimals, so 8.5 by 11 becomes "8.50 x 11.00".
std::vector<std::string> printedPaperFields(const materialRec& m, std::int64_t number, int descriptionChars) {
    return {std::to_string(number),
            m.stockNum(),
            Format(m.parentWidth().toDouble(), "####0.00") + " x " + Format(m.parentLength().toDouble(), "####0.00"),
            Left(m.desc(), descriptionChars),
            m.supplier(),
            Format(m.price(0).toDouble(), "###0.00"),
            std::to_string(m.qtyForBkt2()),
            Format(m.price(1).toDouble(), "###0.00")};
}

} // namespace kb
