/*
 * Connects the main menu's buttons, keys and menu entry to the work they start. Most paths store a
 * word in AppState::pendingAction and then open the customer finder or the quote list, so that
 * word has to be set before the window is shown. Job starts first prepare the record, then draw a
 * number, then open the finder. Buttons also switch vendor mode off, which is why many have a
 * separate start method that the keys call directly.
 */
#include "app/MainMenu.h"

#include <cctype>

#include "accounting/invoicing/invoiceJobNum.h"
#include "accounting/invoicing/printOK.h"
#include "accounting/receivables/accountingMenu.h"
#include "app/JobStart.h"
#include "controls/MenuBar1.h"
#include "controls/cursorBevBtn.h"
#include "customers/findCustomer.h"
#include "jobs/history/jobImport.h"
#include "jobs/schedule.h"
#include "paper/stock/paperManage.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/Services.h"
#include "platform/ui/controls/Timer.h"
#include "platform/ui/UserInput.h"
#include "quoting/summary/loadQuote.h"
#include "records/AppState.h"
#include "records/store/Counters.h"
#include "utilities/fileUtilities.h"

namespace kb {

MainMenu& MainMenuInstance() { return ui::Application::current().instance<MainMenu>(); }

// The handlers capture this, so they must not be called after the window is gone. A button without
// a line here does nothing through this class.
void MainMenu::bindHandlers() {
    offsetBtn->Action = [this] { offsetBtn_Action(); };
    digitalBtn->Action = [this] { digitalBtn_Action(); };
    digitalBkltBtn->Action = [this] { digitalBkltBtn_Action(); };
    miscJktBtn->Action = [this] { miscJktBtn_Action(); };
    historyBtn->Action = [this] { historyBtn_Action(); };
    scheduleBtn->Action = [this] { scheduleBtn_Action(); };
    viewJobBtn->Action = [this] { viewJobBtn_Action(); };
    paperOrderBtn->Action = [this] { paperOrderBtn_Action(); };
    statusBtn->Action = [this] { statusBtn_Action(); };
    customerBtn->Action = [this] { customerBtn_Action(); };
    loadQuoteBtn->Action = [this] { loadQuoteBtn_Action(); };
    utilities->Action = [this] { utilities_Action(); };
    accountingBtn->Action = [this] { accountingBtn_Action(); };
    invoiceBtn->Action = [this] { invoiceBtn_Action(); };
    receiptBtn->Action = [this] { receiptBtn_Action(); };
    vers->Open = [this] { vers_Open(); };
    lformatBtn->Action = [this] { lformatBtn_Action(); };
    DelTktBtn->Action = [this] { DelTktBtn_Action(); };
    fileReady->Action = [this] { fileReady_Action(); };
    AddMenuHandlers();
}

// The handler's result is passed on to the menu, unlike the button handlers, which return nothing.
void MainMenu::AddMenuHandlers() {
    bindMenu(menu::FileImportJobFromWebSite, [this] { return _FileImportJobFromWebSite_Action(); });
}

void MainMenu::Event_Open() {}

// ---- shared steps -----------------------------------------------------------

void MainMenu::openFinder(const char* action) {
    AppInstance().pendingAction = action;
    showFindCustomer();
}

void MainMenu::openQuoteList(const char* action) {
    AppState& app = AppInstance();
    app.pendingAction = action;
    showQuotes();
}

// One chooser serves two buttons: false starts the choice for an invoice, true for a delivery
// ticket.
void MainMenu::openJobChooser(bool deliveryTicket) {
    startInvoiceJobs(AppInstance(), deliveryTicket);
}

void MainMenu::showSchedule() {
    AppInstance().pendingAction = "DUEDATE";
    scheduleInstance().showdates();
}

// Does not go through drawAndFind because changeJobCustomer has to be set as well, after the
// number is drawn and before the finder shows.
void MainMenu::startMiscJob() {
    AppState& app = AppInstance();
    app.vendorMode = false;
    // The record is blanked before the number is drawn, so the previous job is gone from it even
    // when the draw fails.
    NewMisc();
    // Without a number the job cannot be stored; the user has been told why.
    if (!nextJobNumber(app)) return;
    app.pendingAction = "MISC";
    app.changeJobCustomer = true;
    showFindCustomer();
}

// ---- buttons ----------------------------------------------------------------

void MainMenu::offsetBtn_Action() {
    AppInstance().vendorMode = false;
    newOffset();
}

void MainMenu::digitalBtn_Action() {
    AppInstance().vendorMode = false;
    newDigital();
}

void MainMenu::digitalBkltBtn_Action() {
    AppInstance().vendorMode = false;
    newbooklet();
}

void MainMenu::miscJktBtn_Action() { startMiscJob(); }

// Kept apart from the button so that the H key can start the search without leaving vendor mode.
void MainMenu::startHistory() {
    AppInstance().pendingAction = "JOBHIST";
    showFindCustomer();
}

void MainMenu::historyBtn_Action() {
    AppInstance().vendorMode = false;
    startHistory();
}

// Does the work of showSchedule itself, adding the wait cursor and the end of vendor mode.
void MainMenu::scheduleBtn_Action() {
    AppState& app = AppInstance();
    app.pendingAction = "DUEDATE";
    scheduleBtn->setMouseCursor(ui::Cursor::Wait);
    app.vendorMode = false;
    scheduleInstance().showdates();
}

// The previous job's number and price are cleared first, so a job picked from the list does not
// start with those of an earlier one.
void MainMenu::viewJobs(const char* action) {
    AppState& app = AppInstance();
    app.prevJobNum = 0;
    app.prevJobPrice = 0;
    openQuoteList(action);
}

void MainMenu::viewJobBtn_Action() {
    AppInstance().vendorMode = false;
    viewJobs("JOB");
}

void MainMenu::openPaperOrders() {
    showPaperManage();
}

void MainMenu::paperOrderBtn_Action() {
    AppInstance().vendorMode = false;
    openPaperOrders();
}

void MainMenu::statusBtn_Action() {
    AppInstance().vendorMode = false;
    viewJobs("STATUS");
}

void MainMenu::customerBtn_Action() {
    AppInstance().vendorMode = false;
    openFinder("INFO");
}

void MainMenu::loadQuoteBtn_Action() {
    AppInstance().vendorMode = false;
    openQuoteList("QUOTE");
}

void MainMenu::utilities_Action() {
    AppInstance().vendorMode = false;
    fileUtilitiesInstance().show();
}

void MainMenu::accountingBtn_Action() {
    AppInstance().vendorMode = false;
    accountingMenuInstance().show();
}

void MainMenu::invoiceBtn_Action() {
    AppInstance().vendorMode = false;
    openJobChooser(false);
}

// A true result means that a confirmation has to be answered first. The test comes before any
// change, so the pending action of that other work is still in place when this returns.
void MainMenu::startReceipt() {
    if (answerConfirmationFirst()) return;
    AppState& app = AppInstance();
    // Cleared so that a reprint started earlier does not carry over into the receipt.
    app.invoiceReprint = 0;
    app.pendingAction = "DEP";
    showFindCustomer();
}

void MainMenu::receiptBtn_Action() {
    AppInstance().vendorMode = false;
    startReceipt();
}

void MainMenu::vers_Open() { vers->setText("ver. " + ui::ShortVersion()); }

void MainMenu::lformatBtn_Action() {
    AppInstance().vendorMode = false;
    newLformat();
}

void MainMenu::DelTktBtn_Action() {
    AppInstance().vendorMode = false;
    openJobChooser(true);
}

// The snapshot lives in the window because each tick compares the folder with the same earlier
// state; the tick may also replace or clear it.
void MainMenu::fileReady_Action() { emailWatcherTick(AppInstance(), *fileReady, emailSnapshot_); }

void MainMenu::awaitDocument(MailDocument kind) { beginEmailWait(AppInstance(), kind, *fileReady, emailSnapshot_); }

void MainMenu::stopAwaitingDocument() { cancelEmailWait(AppInstance(), *fileReady, emailSnapshot_); }

bool emailPreparedFile() {
    MainMenu* menu = ui::Application::hasCurrent() ? ui::Application::current().findWindow<MainMenu>() : nullptr;
    return emailPreparedFile(AppInstance(), menu ? menu->fileReady : nullptr);
}

// ---- keys -------------------------------------------------------------------

bool MainMenu::Event_KeyDown(const std::string& key) {
    if (key.size() != 1) return false;
    // Alt+letter and Ctrl+letter belong to the menus, never to the letter
    // keys: Alt+H must not start a job history search.
    const ui::Modifiers held = ui::UserInput::keyModifiers();
    if (held.alt || held.control || held.meta) return false;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a byte beyond ASCII can be where char is signed.
    const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    // A key does what its button does, but only M, L and Q leave vendor
    // mode: the C key opens the finder on vendors while vendor mode is on.
    switch (k) {
    case 'O': newOffset(); break;
    case 'D': newDigital(); break;
    case 'B': newbooklet(); break;
    case 'G': newLformat(); break;
    // Goes through the button handler, which ends vendor mode in startMiscJob.
    case 'M': miscJktBtn_Action(); break;
    case 'H': startHistory(); break;
    case 'C': openFinder("INFO"); break;
    case 'R': startReceipt(); break;
    // Two keys for one button, both through its handler, so both end vendor mode.
    case 'L':
    case 'Q': loadQuoteBtn_Action(); break;
    case 'V': viewJobs("JOB"); break;
    case 'J': viewJobs("STATUS"); break;
    case 'S': showSchedule(); break;
    case 'P': openPaperOrders(); break;
    case 'F': fileUtilitiesInstance().show(); break;
    case 'A': accountingMenuInstance().show(); break;
    case 'I': openJobChooser(false); break;
    case 'T': openJobChooser(true); break;
    default: break;
    }
    // The key is passed on as not handled, also when it started something.
    return false;
}

// ---- menu -------------------------------------------------------------------

bool MainMenu::_FileImportJobFromWebSite_Action() {
    // The import takes over from here; its result, if any, is not used.
    importJobFromWebSite(AppInstance());
    return false;
}

// ---- job starts -------------------------------------------------------------

namespace {

// Every job start in this window reads the time here, in the seconds since 1904 that JobStart
// expects.
double now() { return currentClock().secondsSince1904(); }

// The number is drawn before the customer is chosen, so the counter advances
// also for estimates that are never saved. Without a number the finder does
// not open: the user has been told why.
bool drawAndFind(const char* action) {
    AppState& app = AppInstance();
    if (!nextJobNumber(app)) return false;
    app.pendingAction = action;
    showFindCustomer();
    return true;
}

} // namespace

// The order is fixed: prepareNewJob may blank the record, so the number is drawn afterwards. The
// word "SPECS" marks what is to follow once a customer is chosen.
void MainMenu::newOffset() {
    prepareNewJob(AppInstance(), JobKind::Offset, now());
    drawAndFind("SPECS");
}

// Same path as the offset start, with "COPY" as the pending action.
void MainMenu::newbooklet() {
    prepareNewJob(AppInstance(), JobKind::Booklet, now());
    drawAndFind("COPY");
}

void MainMenu::newDigital() {
    prepareNewJob(AppInstance(), JobKind::Digital, now());
    drawAndFind("DIG");
}

// A request becomes either an offset or a digital job. The result tells the caller whether the
// finder was opened, not whether a customer was chosen.
bool MainMenu::newImportedJob(bool offset) {
    AppState& app = AppInstance();
    prepareNewJob(app, offset ? JobKind::Offset : JobKind::Digital, now());
    // Set before the finder shows: it starts its search with the request's company.
    app.webImportPending = 1;
    if (drawAndFind(offset ? "SPECS" : "DIG")) return true;
    // No finder opened, so the mark is taken back; left at 1 it would tie the request to whatever
    // customer search comes next.
    app.webImportPending = 0;
    return false;
}

void MainMenu::newOffsetBooklet() {}

// Resets the record alone: no number is drawn, no job type is set and no window opens.
void MainMenu::blankGrec() { blankJobRecord(AppInstance(), now()); }

// Unlike the L key, which loads a quote, large format starts from the G key or its own button.
void MainMenu::newLformat() {
    prepareNewJob(AppInstance(), JobKind::LargeFormat, now());
    drawAndFind("LF");
}

// Prepares the record only; startMiscJob draws the number and opens the finder.
void MainMenu::NewMisc() { prepareNewJob(AppInstance(), JobKind::Misc, now()); }

} // namespace kb
