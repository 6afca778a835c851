/*
 * Runs the accounting report window: the mode string in the application's pendingAction sets the
 * captions when the window opens and picks the report when OK is pressed. The printed reports
 * share one path: the typed text becomes a period or a day, startPrint asks for page setup and
 * printer, and a draw function fills the pages in the style taken from the application's settings.
 * Reports whose sums can be refused read their figures before the dialogs, so a refusal comes
 * before the user has chosen a printer. The production analysis takes the date texts as typed and
 * reports progress through a callback.
 */
#include "accounting/reports/report2.h"

#include "accounting/reports/ReportData.h"
#include "accounting/reports/Reports.h"
#include "app/App.h"
#include "accounting/analysis/PData.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/controls/TextField.h"
#include "platform/runtime/Base64.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/drawing/PrinterSetup.h"

namespace kb {

namespace {

// Tells why a report is not printed (a sum its amounts cannot make); true
// when there was such a reason.
bool told(const std::optional<std::string>& refusal) {
    if (!refusal) return false;
    ui::MsgBox(*refusal, ui::mb::OK | ui::mb::Caution, "Important");
    return true;
}

} // namespace

report2& report2Instance() { return ui::Application::current().instance<report2>(); }

report2& showReport(const std::string& mode) {
    // Set before the window is fetched, because opening it runs Event_Open, which reads the mode
    // for its captions.
    kb::app().pendingAction = mode;
    report2& w = report2Instance();
    w.show();
    return w;
}

void report2::Event_Open() {
    const std::string& mode = kb::app().pendingAction;
    const bool balance = mode == "ABAL";
    // A balance is drawn for one day, so the end date and its caption go and startDate serves as
    // the balance date.
    endDate->setVisible(!balance);
    StaticText2->setVisible(!balance);
    StaticText1->setText(balance ? "Balance Date" : "Starting date");
    Label1->setVisible(mode == "SALES");
    // The production data viewer exports this window's figures and closes it.
    setReportWindowAccess({[] {
                               // Both callbacks look the window up when they run instead of
                               // capturing this, so they hold no pointer that could outlive it.
                               report2& r = report2Instance();
                               r.analysis.PDexport(r.startDate->text(), r.endDate->text());
                           },
                           [] { ui::Application::current().closeIfOpen<report2>(); }});
}

void report2::OK_Action() {
    // A copy, so the choice below does not depend on pendingAction staying the same while a report
    // runs; balancereport clears it.
    const std::string mode = kb::app().pendingAction;
    if (mode == "PACCT") {
        // Here the result decides: a refused date closes the window, while a finished or cancelled
        // print leaves it open. The other printed reports close it themselves.
        if (printAcct()) close();
    } else if (mode == "ARECV") {
        recReport();
    } else if (mode == "CAT") {
        printCat();
    } else if (mode == "PANAL") {
        analysis.panalysis(startDate->text(), endDate->text(),
                           [this](std::int64_t read, std::int64_t count, const std::string& message) {
                               // The maximum goes first so that the value falls on this run's
                               // scale: 50 read of 200 sets 200, then 50.
                               ProgressBar1->setMaximum(static_cast<int>(count));
                               ProgressBar1->setValue(static_cast<int>(read));
                               ProgMsg->setText(message);
                           });
    } else if (mode == "SALES") {
        dailySales(false);
    } else if (mode == "ABAL") {
        balancereport();
    }
}

void report2::cancel_Action() { close(); }

// Built anew for each report, so a changed font, currency or list name shows in the next one.
reports::ReportStyle report2::style() const {
    const App& a = kb::app();
    reports::ReportStyle s;
    s.propFontReg = a.propFontReg;
    s.propFontBold = a.propFontBold;
    s.okToBoldPropFont = a.okToBoldPropFont;
    s.monofont = a.monofont;
    s.MonoOkToBold = a.MonoOkToBold;
    s.currencySymbol = a.currencySymbol;
    s.currencyLeads = a.currencyLeads;
    // Both lists count from 1 like the mitem entries they copy, so slot 0 is not filled and the
    // arrays need room for indexes 12 and 20.
    for (int k = 1; k <= 12; ++k) s.taxName[static_cast<std::size_t>(k)] = a.mitem(6, k);
    for (int k = 1; k <= 20; ++k) s.salesCategory[static_cast<std::size_t>(k)] = a.mitem(1, k);
    s.today = Date::now();
    return s;
}

// The printer setup lives in the application object, so the next report starts from the last one
// used. The stored text is decoded before it is compared, and text that does not decode counts as
// an empty setup. Null tells the caller to draw nothing.
std::unique_ptr<ui::Graphics> report2::startPrint() {
    App& a = kb::app();
    if (!a.reportPrinter) a.reportPrinter = std::make_shared<ui::PrinterSetup>();
    ui::PrinterSetup& setup = *a.reportPrinter;
    if (!ui::PageSetupDialog(setup)) return nullptr;
    // A changed setup is kept, and stored at quit.
    if (setup.setupString() != decodeBase64(a.ReportSettings).value_or(""))
        a.ReportSettings = encodeBase64(setup.setupString(), 76);
    return ui::OpenPrinterDialog(&setup);
}

void report2::busy(bool on) {
    ui::Application& a = ui::Application::current();
    a.setCursor(on ? ui::Cursor::Wait : ui::Cursor::Standard);
    // Lets waiting events run before drawing keeps the program occupied.
    if (on) a.doEvents(10);
}

bool report2::printAcct() {
    const std::optional<reports::Period> period = reports::readPeriod(startDate->text(), endDate->text());
    if (!period) return true;
    std::unique_ptr<ui::Graphics> g = startPrint();
    if (!g) return false;
    busy(true);
    reports::drawAccountEntries(*g, style(), kb::app().custdata, *period);
    g->finish();
    busy(false);
    return false;
}

void report2::balancereport() {
    const std::optional<Date> day = Date::parse(startDate->text());
    if (!day) {
        // No message: the field is emptied for another date.
        startDate->setText("");
        return;
    }
    const reports::Balances read = reports::readBalances(day->startOfDay());
    // Returning here leaves the window open with its mode intact, so another date can be tried.
    if (told(read.tooLarge)) return;
    if (std::unique_ptr<ui::Graphics> g = startPrint()) {
        busy(true);
        reports::drawBalanceReport(*g, style(), day->startOfDay(), read);
        g->finish();
    }
    // Reached after printing and after a cancelled dialog alike; both end the window and clear the
    // mode.
    kb::app().pendingAction.clear();
    close();
    busy(false);
}

void report2::recReport() {
    // A date that cannot be read is refused; the window keeps what was typed.
    const std::optional<reports::Period> period = reports::readPeriod(startDate->text(), endDate->text());
    if (!period) return;
    const reports::Receivables read = reports::readReceivables(*period);
    if (told(read.tooLarge)) return;
    if (std::unique_ptr<ui::Graphics> g = startPrint()) {
        busy(true);
        reports::drawReceivables(*g, style(), *period, read);
        g->finish();
    }
    close();
    // Can follow close because busy uses the application object and no member of the window.
    busy(false);
}

void report2::dailySales(bool /*unused*/) {
    const std::optional<reports::Period> typed = reports::readPeriod(startDate->text(), endDate->text());
    if (!typed) return;
    // The typed days and today's date together give the period; reading and drawing both use this
    // result, not the typed one, so they cover the same days.
    const reports::Period period = reports::dailySalesPeriod(typed->startDay, typed->endDay, Date::now());
    const reports::DailySales read = reports::readDailySales(period);
    if (told(read.tooLarge)) return;
    if (std::unique_ptr<ui::Graphics> g = startPrint()) {
        busy(true);
        reports::drawDailySales(*g, style(), period, read);
        g->finish();
    }
    close();
    busy(false);
}

void report2::printCat() {
    const std::optional<reports::Period> period = reports::readPeriod(startDate->text(), endDate->text());
    if (!period) return;
    const reports::CategorySales read = reports::readSalesByCategory(*period);
    if (told(read.tooLarge)) return;
    // Without graphics nothing is drawn, but the window still closes below.
    if (std::unique_ptr<ui::Graphics> g = startPrint()) {
        busy(true);
        reports::drawSalesByCategory(*g, style(), *period, read);
        g->finish();
    }
    close();
    busy(false);
}

} // namespace kb
