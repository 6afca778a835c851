// File > "Delete This Quote" and File > "Remove This Job": the application's
// handlers, which the calculation summary and the misc job window enable.

#include "app/App.h"

#include <string>

#include "app/MainMenu.h"
#include "jobs/miscJob.h"
#include "platform/runtime/Date.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "quoting/summary/calcSummary.h"
#include "records/ncompanyRec.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/jobs/JobRemoval.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/Posting.h"

namespace kb {

namespace {

void caution(const std::string& text) { ui::MsgBox(text, ui::mb::OK | ui::mb::Caution, "Important"); }

bool askYesNo(const std::string& text) {
    return ui::MsgBox(text, ui::mb::YesNo | ui::mb::Caution, "Important") == ui::mb::AnswerYes;
}

std::string notInProduction(std::int32_t n) {
    return std::to_string(n) + " does not appear to be a job currently in production.";
}

std::string notDeleted(std::int32_t n) {
    return "Quote number " + std::to_string(n) +
           " could not be deleted!\n If it is a job currently in production use the 'Remove This Job' menu selection";
}

// Once the job in hand no longer has a record to write to, its windows go
// and the main menu shows.
void leaveTheJob(App& app) {
    if (auto* w = app.findWindow<calcSummary>()) w->close();
    if (auto* w = app.findWindow<miscJob>()) w->close();
    MainMenuInstance().show();
}

// The customer the removed jobs are filed under, or 0 with the user told
// what to set.
std::int32_t removalAccount(App& app) {
    const std::int32_t acct = app.dig.removalAcct();
    const std::string where = " Set \"Acct for removals\" in KBSetup14's Accounting Setup to the number of the "
                              "customer whose job history keeps removed jobs. Nothing was removed.";
    if (acct <= 0) {
        caution("No account for removals is set." + where);
        return 0;
    }
    ncompanyRec customer;
    if (!CustomerStore::loadByNumber(customer, acct)) {
        caution("The account for removals, " + std::to_string(acct) + ", is not a customer." + where);
        return 0;
    }
    return acct;
}

} // namespace

bool App::_FileDeleteThisQuote_Action() {
    const std::int32_t n = grec.jobNumber();
    if (n == 0) {
        caution("This quote has not been saved, so there is no stored quote to delete.");
        return true;
    }
    njobRec stored;
    if (!JobStore::find(stored, n, JobStore::kQuotes)) {
        caution(notDeleted(n));
        leaveTheJob(*this);
        return true;
    }
    if (!askYesNo("Delete quote " + std::to_string(n) + " for " + grec.companyName() +
                  "? It cannot be recalled afterwards."))
        return true;
    Posting posting("Quote " + std::to_string(n) + " deleted");
    const QuoteDeletion plan = planQuoteDeletion(posting, n);
    if (plan == QuoteDeletion::Busy) return true;  // the opener has said which file
    if (plan == QuoteDeletion::NotFound) {
        caution(notDeleted(n));
        leaveTheJob(*this);
        return true;
    }
    if (!posting.commit()) return true;  // told; completed at the next start
    // Numbers are never drawn twice, so a later save of the job in hand
    // draws a new one instead of reaching for the freed record.
    grec.set_jobNumber(0);
    leaveTheJob(*this);
    return true;
}

bool App::_FileRemoveThisJob_Action() {
    const std::int32_t n = grec.jobNumber();
    njobRec stored;
    if (n == 0 || !JobStore::find(stored, n, JobStore::kJobs)) {
        caution(notInProduction(n));
        return true;
    }
    const bool credit = isMiscCredit(grec);
    std::int32_t acct = 0;
    if (!credit && (acct = removalAccount(*this)) == 0) return true;
    const std::string question = "Remove job " + std::to_string(n) + " for " + grec.companyName() +
                                 " from production? " +
                                 (credit ? std::string("It is a credit and goes to no job history.")
                                         : "It moves to the job history of account " + std::to_string(acct) + ".");
    if (!askYesNo(question)) return true;

    const njobRec removed = jobAsRemoved(grec, Date::now().toStored().value_or(0));
    Posting posting("Job " + std::to_string(n) + " removed from production");
    switch (planJobRemoval(posting, removed, n, acct)) {
    case RemovalPlan::Busy:
        return true;
    case RemovalPlan::NotInProduction:
        caution(notInProduction(n));
        return true;
    case RemovalPlan::NotStored:
        caution("Error saving " + std::to_string(n) + " to remove job file.");
        return true;
    case RemovalPlan::Planned:
        break;
    }
    if (!posting.commit()) return true;
    if (credit) invoice.set_creditedInvoice(0, removed.quantity(0));
    grec = removed;
    grec.set_jobNumber(0);
    leaveTheJob(*this);
    return true;
}

} // namespace kb
