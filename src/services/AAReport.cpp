/*
 * Prints the current job's alteration lines. The command runs page setup and the print dialog,
 * then hands the printer's Graphics to the drawing code, which carries a baseline y down the page
 * and repeats the heading on each new page.
 */
#include "services/AAReport.h"

#include <algorithm>
#include <memory>
#include <string>

#include "services/PrinterSettings.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "records/AppState.h"

namespace kb {

namespace {

constexpr double kLeft = 36;          // the "AA" margin
constexpr double kQtyLeft = 60;       // quantity and description
constexpr double kDateLeft = 330;     // date and time
constexpr double kAmountRight = 560;  // amounts end here (or at the page's edge)
constexpr double kTextSize = 10;
constexpr double kTitleSize = 18;

// On a page 540 wide the amounts end at 530, not 560.
double amountRight(ui::Graphics& g) { return std::min(kAmountRight, g.width() - 10); }

void drawRight(ui::Graphics& g, const std::string& text, double right, double y) {
    g.drawString(text, right - g.stringWidth(text), y);
}

// The heading of every page; returns the baseline of the first entry.
double drawHeading(const AppState& app, ui::Graphics& g) {
    const njobRec& job = app.grec;
    g.setTextFont("Helvetica");
    g.setBold(true);
    g.setTextSize(kTitleSize);
    double y = 40;
    g.drawString("Additional DTP and Pre-press Work on job " + std::to_string(job.jobNumber()), kLeft, y);
    g.setBold(false);
    g.setTextSize(kTextSize);
    drawRight(g, Date::now().shortDate(), amountRight(g), y);
    // The baselines run 40, 62 and 88, so the first entry starts at 108.
    y += 22;
    g.drawString("For " + job.companyName(), kLeft, y);
    y += 26;
    g.setBold(true);
    g.drawString("Qty          Description", kQtyLeft, y);
    g.drawString("Date  Time", kDateLeft, y);
    drawRight(g, "Amount", amountRight(g), y);
    g.setBold(false);
    g.drawLine(kLeft, y + 4, amountRight(g), y + 4);
    return y + 20;
}

} // namespace

void drawAAReport(const AppState& app, ui::Graphics& g) {
    double y = drawHeading(app, g);
    // Line spacing never falls below 12, even when the font reports a smaller height.
    const double line = std::max(12.0, g.textHeight());
    for (int k = 12; k >= 1; --k) {
        const aaMiscrec a = app.grec.aaCharges(k);
        // Quantities are stored in hundredths: 150 prints as 1.50.
        if (a.qty100() <= 0) continue;
        const std::string notes = a.notes();
        const double notesWidth = amountRight(g) - kQtyLeft;
        // Measured with the same width the notes are drawn with below; a different one would make
        // the reserved height wrong.
        const auto noteLines = notes.empty() ? std::size_t{0} : g.layoutLines(notes, notesWidth, false).size();
        // Three text lines per entry: the entry, its notes, a space.
        const double height = line * static_cast<double>(std::max<std::size_t>(3, noteLines + 2));
        // An entry is never split by this check. Four lines of notes reserve six lines, 72 at a
        // spacing of 12, and if that does not fit the whole entry moves to the next page.
        if (y + height > g.height()) {
            g.nextPage();
            y = drawHeading(app, g);
        }
        if (a.isAA() == 1) g.drawString("AA", kLeft, y);
        g.drawString(Format(a.qty100() / 100.0, "##.00") + "   " + a.desc(), kQtyLeft, y);
        g.drawString(Date::fromStored(a.date()).shortDate() + "  " + a.timeText(), kDateLeft, y);
        // Amounts are stored in 500ths: 12500 prints as 25.00.
        drawRight(g, Format(a.amount16x500() / 500.0, "-#######0.00"), amountRight(g), y);
        if (!notes.empty()) g.drawString(notes, kQtyLeft, y + line, notesWidth);
        y += height;
    }
}

void printAAReport(AppState& app) {
    if (!app.reportPrinter) app.reportPrinter = std::make_shared<ui::PrinterSetup>();
    ui::PrinterSetup& setup = *app.reportPrinter;
    // Taken before the dialog, which may change setup in place.
    const std::string before = setup.setupString();
    if (!ui::PageSetupDialog(setup)) return;
    // A changed setup is kept with the other stored setups.
    if (setup.setupString() != before) app.ReportSettings = setupTextOf(setup.setupString());
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinterDialog(&setup);
    if (!g) return;
    drawAAReport(app, *g);
    g->finish();
}

} // namespace kb
