/*
 * Each button either opens another window or runs a job on the spot. Windows that serve several
 * purposes learn which one is meant from the application's pendingAction, so it is set before they
 * are shown. The purge button has two uses: its date field is checked for the import letter first
 * and otherwise goes through checkPurgeDate to purgeQuotes. The check box is loaded by
 * savePrtr_Open and stored by savePrtr_Close when the window closes.
 */
#include "utilities/fileUtilities.h"

#include "app/App.h"
#include "app/MainMenu.h"
#include "services/PrinterSettings.h"
#include "services/ReportPrinter.h"
#include "accounting/reports/report2.h"
#include "customers/findCustomer.h"
#include "customers/lists/selectCustomers.h"
#include "customers/lists/shipLabel.h"
#include "platform/runtime/Date.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/controls/TextField.h"
#include "utilities/CustomerImport.h"
#include "utilities/OrderFrequency.h"
#include "utilities/QuotePurge.h"
#include "utilities/caution.h"

namespace kb {

namespace {

void important(const std::string& text) { ui::MsgBox(text, ui::mb::OK | ui::mb::Caution, "Important"); }

// Equal lengths are checked first, so b[i] stays in range; "I" matches "i", but "i " does not. The
// casts matter because tolower is undefined for negative char values other than EOF.
bool sameNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

} // namespace

fileUtilities& fileUtilitiesInstance() { return ui::Application::current().instance<fileUtilities>(); }

// Covers the closings made in code as well, such as the one after a successful purge.
void fileUtilities::Event_Close() { savePrtr_Close(); }

void fileUtilities::savePrtr_Open() { savePrtr->setValue(kb::app().useStoredSetups); }

void fileUtilities::savePrtr_Close() {
    App& a = kb::app();
    storeUseStoredSetups(a, savePrtr->value(), a.appDataFolder());
}

void fileUtilities::changeCustData_Action() {
    kb::app().pendingAction = "CUST";
    close();
    findCustomerInstance();
    showFindCustomer();
}

// Uses the same "CUST" action as the customer button; vendorMode is what tells the two apart, so
// it is set before the finder opens.
void fileUtilities::vendorBtn_Action() {
    App& a = kb::app();
    a.vendorMode = true;
    a.pendingAction = "CUST";
    findCustomerInstance();
    showFindCustomer();
    close();
}

// The four list buttons share one selection window and differ only in the action code. This window
// is left open behind it.
void fileUtilities::showSelection(const std::string& action) {
    kb::app().pendingAction = action;
    selectCustomersInstance().show();
}

void fileUtilities::phoneList_Action() { showSelection("PHON"); }
void fileUtilities::mailList_Action() { showSelection("MAIL"); }
void fileUtilities::exportBtn_Action() { showSelection("EXPT"); }
void fileUtilities::EmailBtn_Action() { showSelection("EMAI"); }
void fileUtilities::printShip_Action() { shipLabelInstance().show(); }
void fileUtilities::initialBalances_Action() { cautionInstance().show(); }

void fileUtilities::panalysis_Action() {
    showReport("PANAL");
}

// A refused date or a failed purge leaves the window open with the typed text in place for another
// try; only a completed purge closes it.
void fileUtilities::purgeBtn_Action() {
    const std::string text = purgeDate->text();
    // Tested before the text is read as a date, so the letter starts the import instead of being
    // judged as a date.
    if (sameNoCase(text, "i")) {
        importCust();
        return;
    }
    App& a = kb::app();
    // The 0 is only a placeholder: checkPurgeDate fills in the date when it returns no message,
    // and any message ends the method before the purge.
    std::int64_t date = 0;
    const std::string refused = checkPurgeDate(text, Date::now().totalSeconds(), date);
    if (!refused.empty()) {
        important(refused);
        return;
    }
    const PurgeResult r = purgeQuotes(a, date);
    if (r.outcome == PurgeResult::NotLocked) return;   // the opener has said which file is busy
    if (r.outcome != PurgeResult::Purged) {
        important("Error rebuilding quote file! Contact support.");
        return;
    }
    close();
    ui::MsgBox("Quotes were successfully purged.");
}

// Every way through ends by showing the main menu, including a cancelled file choice, a declined
// warning and a failed import.
void fileUtilities::importCust() {
    const std::optional<std::string> file = ui::GetOpenFile({ui::FileType{"Text Files", {"txt", "csv"}}});
    if (file) {
        // Counted before the question is put, since the number belongs in the warning; a count of
        // 1 reads "its 1 customer or vendor".
        const std::int32_t onFile = customersOnFile();
        // The whole customer file is replaced: the user says so first.
        const int answer = ui::MsgBox(
            "Importing replaces the customer file: its " + std::to_string(onFile) +
                (onFile == 1 ? " customer or vendor" : " customers and vendors") +
                " will be gone, and the imported customers take the numbers 2, 3, 4 and on. Ledgers and job "
                "histories stay filed under the numbers they have. Import the customers of this file?",
            ui::mb::OKCancel | ui::mb::Caution, "Important");
        if (answer == ui::mb::AnswerOK) {
            const ImportResult r = importCustomers(*file);
            switch (r.outcome) {
            case ImportResult::Imported:
                // An import without skipped lines ends with no message. With 120 imported and 1
                // skipped the text reads "120 customers were imported. 1 line was skipped".
                if (r.skipped > 0)
                    ui::MsgBox(std::to_string(r.imported) + " customers were imported. " + std::to_string(r.skipped) +
                               (r.skipped == 1 ? " line was" : " lines were") +
                               " skipped: an imported line needs at least 41 tab-separated fields.");
                break;
            case ImportResult::NotRead:
                important("The file " + *file + " could not be read. The customer file was not changed.");
                break;
            case ImportResult::NotWritten:
                important("The imported customers could not be written to the data folder. The customer file was "
                          "not changed.");
                break;
            case ImportResult::NotLocked: break;   // the opener has said which file is busy
            }
        }
    }
    MainMenuInstance().show();
}

void fileUtilities::OrderBtn_Action() { jobFrequency(); }

// The time is taken once, so the days counted in the rows and the date printed on the report rest
// on the same moment.
void fileUtilities::jobFrequency() {
    App& a = kb::app();
    const Date now = Date::now();
    // The print job is opened before the ledgers are read, so without one no rows are worked out.
    // Either way the steps after this block run.
    if (std::unique_ptr<ui::Graphics> g = openReportPrintJob(a)) {
        a.setCursor(ui::Cursor::Wait);
        const std::vector<OrderFrequencyRow> rows = orderFrequencyRows(now.totalSeconds());
        drawOrderFrequency(*g, boldReportFace(a.propFontReg, a.propFontBold, a.okToBoldPropFont), a.propFontBold,
                           now.shortDate(), rows);
        g->finish();
    }
    // Common to the printed and the unprinted case. The cursor is set back here for both, through
    // the application rather than this window, which has just been closed.
    a.pendingAction.clear();
    close();
    a.setCursor(ui::Cursor::Standard);
}

} // namespace kb
