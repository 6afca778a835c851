#include "app/PendingAction.h"

#include "app/NotAvailable.h"
#include "customers/customerData.h"
#include "customers/findCustomer.h"
#include "platform/ui/Dialogs.h"
#include "records/AppState.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/StringUtil.h"
#include "records/store/CustomerStore.h"
#include "records/store/DataFolder.h"
#include "records/store/JobStore.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace kb {

namespace {

// The job's salesperson is the customer's (low 16 bits of the record's field).
void copySalesperson(AppState& app) {
    app.grec.set_salesmaker(static_cast<std::int16_t>(static_cast<std::uint16_t>(app.custdata.salesman() & 0xFFFF)));
}

} // namespace

void showJobHistory(AppState& app) {
    const std::filesystem::path file = DataFolder::file("oldjobs", DataFolder::numbered("c", app.custdata.number()));
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        notAvailableYet("history.showHistory");
        return;
    }
    ui::MsgBox(app.custdata.company(0) + " has no job history.");
}

void runPendingAction(AppState& app) {
    const std::string pending = app.pendingAction;
    // Keywords compare as every text of the system does, ignoring case.
    auto action = [&pending](std::string_view keyword) { return equalsText(pending, keyword); };
    if (action("CUST")) {
        showcustdata(app.custdata.number());
    } else if (action("SPECS")) {
        copySalesperson(app);
        notAvailableYet("EnterSpecs.showEspecs");
    } else if (action("BQUOTE")) {
        notAvailableYet("combineQuotes.chkBtn");
    } else if (action("SUMMARY")) {
        // The repricing belongs with the summary window and comes with it.
        notAvailableYet(app.grec.jobType() == "M" ? "miscJob.showMiscJob" : "calcSummary.showCalc");
    } else if (action("MISC")) {
        if (app.vendorMode) {
            app.grec.set_vendorNumber(app.custdata.number());
        } else {
            copySalesperson(app);
        }
        notAvailableYet("miscJob.showMiscJob");
    } else if (action("CREDIT")) {
        notAvailableYet("Cmemo.showCredit");
    } else if (action("DIG")) {
        copySalesperson(app);
        notAvailableYet("digJob.showDig");
    } else if (action("LF")) {
        copySalesperson(app);
        notAvailableYet("largeFormat.showLF");
    } else if (action("COPY")) {
        copySalesperson(app);
        notAvailableYet("digBooklet1.showDigBook");
    } else if (action("INVOICE")) {
        // Nothing: the invoice windows go on by themselves.
    } else if (action("JOBHIST")) {
        showJobHistory(app);
    } else if (action("VACCT")) {
        notAvailableYet("accountRec.initViewAcct");
    } else if (action("STATUS")) {
        notAvailableYet("jobStatus.showStatus");
    } else if (action("INFO")) {
        notAvailableYet("custInfo.showInfo");
    } else if (action("DEP")) {
        notAvailableYet("receiptForDeposit.showDeposit");
    } else if (action("STMT")) {
        notAvailableYet("emailStatement");
    }
}

void runPendingAction() { runPendingAction(AppInstance()); }

void viewjj(AppState& app, std::int32_t number) {
    if (number <= 0) return;
    auto action = [&app](std::string_view keyword) { return equalsText(app.pendingAction, keyword); };
    const bool quotes = action("QUOTE") || action("BQUOTE") || action("QSAVE");
    if (!getJob(app, number, quotes ? JobStore::kQuotes : JobStore::kJobs)) {
        ui::MsgBox(quotes ? "Can't find that quote." : "Can't find that job.", ui::mb::Caution, "Important");
        return;
    }
    if (action("QUOTE")) {
        const std::int64_t due = Date::now().totalSeconds() + static_cast<std::int64_t>(app.std.turnTime()) * 86400;
        app.grec.set_dueDate(static_cast<std::uint32_t>(std::clamp<std::int64_t>(due, 0, 0xFFFFFFFFll)));
        app.prevJobNum = 0;
        app.prevJobQty = 0;
        app.prevJobPrice = 0;
    }
    if (!action("STATUS")) app.pendingAction = "SUMMARY";
    const std::int32_t customer = app.grec.customerNumber();
    loadCustomerByNumber(app, customer);
    if (app.custdata.number() != customer) {
        ui::MsgBox("Customer number " + std::to_string(customer) + " could not be found! Please select a customer.",
                   ui::mb::Caution, "Important");
        showFindCustomer();
    }
    runPendingAction(app);
}

} // namespace kb
