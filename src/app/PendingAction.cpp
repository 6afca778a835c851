/*
 * Turns the keyword in pendingAction into an open window, working on the job and customer records
 * held in the shared AppState. runPendingAction expects the customer to be loaded already, since
 * several branches copy from custdata into grec before their window opens. viewjj comes in one
 * step earlier: it loads a quote or job by number, rewrites the keyword, loads the customer and
 * then calls the dispatch. When that customer can't be loaded, it leaves the dispatch to the
 * customer finder.
 */
#include "app/PendingAction.h"

#include "accounting/invoicing/Cmemo.h"
#include "accounting/invoicing/receiptForDeposit.h"
#include "accounting/receivables/accountRec.h"
#include "accounting/receivables/statements.h"
#include "app/App.h"
#include "customers/customerData.h"
#include "customers/findCustomer.h"
#include "digital/digBooklet1.h"
#include "digital/digJob.h"
#include "engine/JobPriceRefresh.h"
#include "jobs/custInfo.h"
#include "jobs/history/history.h"
#include "jobs/jobStatus.h"
#include "largeformat/largeFormat.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "quoting/entry/EnterSpecs.h"
#include "quoting/summary/calcSummary.h"
#include "quoting/combined/combineQuotes.h"
#include "platform/ui/Application.h"
#include "records/AppState.h"
#include "platform/runtime/Date.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataFolder.h"
#include "records/store/jobs/JobStore.h"
#include "jobs/miscJob.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace kb {

namespace {

// The job's salesperson is the customer's (low 16 bits of the record's field).
void copySalesperson(AppState& app) {
    // Going through the unsigned type keeps the bit pattern, so 65535 is stored as -1 and 70000 as
    // 4464.
    app.grec.set_salesmaker(static_cast<std::int16_t>(static_cast<std::uint16_t>(app.custdata.salesman() & 0xFFFF)));
}

} // namespace

void showJobHistory(AppState& app) {
    const std::filesystem::path file = DataFolder::file("oldjobs", DataFolder::numbered("c", app.custdata.number()));
    // With an error code the check doesn't throw; a folder that can't be read counts as no
    // history.
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        historyInstance().showHistory();
        return;
    }
    ui::MsgBox(app.custdata.company(0) + " has no job history.");
}

void runPendingAction(AppState& app) {
    // Keywords compare ignoring letter case, as every text comparison of the
    // system does.
    const std::string action = app.pendingAction;
    // At most one branch runs, and a keyword that matches none, an empty one included, opens
    // nothing.
    auto is = [&action](const char* keyword) { return equalsText(action, keyword); };
    if (is("CUST")) {
        showcustdata(app.custdata.number());
    } else if (is("SPECS")) {
        copySalesperson(app);
        showEspecs();
    } else if (is("BQUOTE")) {
        // The quote chosen for a part of the open combined quote.
        if (combineQuotes* w = ui::Application::current().findWindow<combineQuotes>()) w->chkBtn();
    } else if (is("SUMMARY")) {
        // A job of type M goes to its own window and isn't repriced here.
        if (app.grec.isJobType('M')) {
            showMiscJob();
        } else {
            // The summary shows prices that match the job's specifications.
            showRepricedSummary();
        }
    } else if (is("MISC")) {
        // In vendor mode the record chosen is the job's vendor, so its number is stored and the
        // job's salesperson stays as it was.
        if (app.vendorMode) {
            app.grec.set_vendorNumber(app.custdata.number());
        } else {
            copySalesperson(app);
        }
        showMiscJob();
    } else if (is("CREDIT")) {
        CmemoInstance().showCredit();
    } else if (is("DIG")) {
        copySalesperson(app);
        showDig();
    } else if (is("LF")) {
        copySalesperson(app);
        showLF(true);
    } else if (is("COPY")) {
        copySalesperson(app);
        showDigBook(true);
    } else if (is("INVOICE")) {
        // Nothing: the invoice windows go on by themselves.
    } else if (is("JOBHIST")) {
        showJobHistory(app);
    } else if (is("VACCT")) {
        accountRecInstance().initViewAcct();
    } else if (is("STATUS")) {
        jobStatusInstance().showStatus();
    } else if (is("INFO")) {
        custInfoInstance().showInfo();
    } else if (is("DEP")) {
        receiptForDeposit& w = receiptForDepositInstance();
        w.showDeposit();
        w.show();
    } else if (is("STMT")) {
        emailStatement(kb::app());
    }
}

void runPendingAction() { runPendingAction(AppInstance()); }

// A number of zero or less is ignored without a message. When the record can't be loaded,
// pendingAction keeps its value.
void viewjj(AppState& app, std::int32_t number) {
    if (number <= 0) return;
    // This reads the live keyword, not a copy, so the tests for quotes must come before the line
    // that sets "SUMMARY".
    auto is = [&app](const char* keyword) { return equalsText(app.pendingAction, keyword); };
    const bool quotes = is("QUOTE") || is("BQUOTE") || is("QSAVE");
    if (!getJob(app, number, quotes ? JobStore::kQuotes : JobStore::kJobs)) {
        ui::MsgBox(quotes ? "Can't find that quote." : "Can't find that job.", ui::mb::Caution, "Important");
        return;
    }
    app.anotherJob();
    if (is("QUOTE")) {
        // The turn time counts in days: 5 adds 432000 seconds to now. The sum is clamped because
        // the due date is an unsigned 32-bit number and would otherwise wrap.
        const std::int64_t due = Date::now().totalSeconds() + static_cast<std::int64_t>(app.std.turnTime()) * 86400;
        app.grec.set_dueDate(static_cast<std::uint32_t>(std::clamp<std::int64_t>(due, 0, 0xFFFFFFFFll)));
        // Only "QUOTE" clears the previous job's figures and renews the due date; "BQUOTE" and
        // "QSAVE" keep what was loaded.
        app.prevJobNum = 0;
        app.prevJobQty = 0;
        app.prevJobPrice = 0;
    }
    // Changed before the customer is looked up, so the finder's later dispatch also opens the
    // summary.
    if (!is("STATUS")) app.pendingAction = "SUMMARY";
    // Kept for the comparison below, which is how a failed load is noticed.
    const std::int32_t customer = app.grec.customerNumber();
    loadCustomerByNumber(app, customer);
    if (app.custdata.number() != customer) {
        // The current customer is still another one: the window must not open
        // over that customer's record. The customer picked in the finder
        // becomes the job's, and the finder then runs the dispatch.
        ui::MsgBox("Customer number " + std::to_string(customer) + " could not be found! Please select a customer.",
                   ui::mb::Caution, "Important");
        app.changeJobCustomer = true;
        showFindCustomer();
        return;
    }
    runPendingAction(app);
}

} // namespace kb
