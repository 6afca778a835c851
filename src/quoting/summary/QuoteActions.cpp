/*
 * Connects the save commands of the windows to the running application object. The functions
 * without arguments fetch AppInstance(), build an AppSaveFollowUps and hand both to the overloads
 * of the same name in the records layer, with that object supplying the windows and documents that
 * follow. resaveToHistory() and loadcombine() work on the windows directly.
 */
#include "quoting/summary/QuoteActions.h"

#include "app/MainMenu.h"
#include "jobs/printCombined.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/windows/Window.h"
#include "quoting/summary/calcSummary.h"
#include "quoting/combined/combineQuotes.h"
#include "records/AppState.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/jobs/JobDocuments.h"
#include "quoting/documents/WrittenQuote.h"

namespace kb {

// The kb:: is needed: without it the name would find this member, which takes no argument, and not
// the free function.
void AppSaveFollowUps::makeWrittenQuote() { kb::makeWrittenQuote(AppInstance()); }

void AppSaveFollowUps::printOrEmailEstimate() { emailEstimate(AppInstance()); }

void AppSaveFollowUps::closeCalcSummary() { ui::Application::current().closeIfOpen<calcSummary>(); }

void AppSaveFollowUps::showMainMenu() { MainMenuInstance().show(); }

void AppSaveFollowUps::showCombinedTicket() { printCombinedInstance().show(); }

QuoteSave saveQuote() {
    AppSaveFollowUps next;
    return saveQuote(AppInstance(), next);
}

bool resaveJob() {
    AppSaveFollowUps next;
    return resaveJob(AppInstance(), next);
}

void resaveToHistory(ui::Window& from) {
    AppState& a = AppInstance();
    if (!saveAny(a, a.grec.jobNumber(), true, a.grec.customerNumber())) {
        ui::MsgBox("No job with that number exists in the history for " + a.grec.companyName(),
                   ui::mb::OK | ui::mb::Caution, "Important");
        return;
    }
    ui::MsgBox("Job has been resaved to the customer's job history.");
    from.close();
    MainMenuInstance().show();
}

void jacketfiles() {
    AppSaveFollowUps next;
    jacketfiles(AppInstance(), next);
}

void loadcombine() {
    combineQuotes& w = combineQuotesInstance();
    w.show();
    w.brec = AppInstance().grec;
    w.showbook();
}

} // namespace kb
