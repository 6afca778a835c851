#include "controls/NotAvailable.h"

#include "platform/ui/Dialogs.h"

namespace kb {

const std::vector<UnavailableFunction>& unavailableFunctions() {
    static const std::vector<UnavailableFunction> list = {
        {"otherQty.showQty", "Other quantities"},
        {"supplierPapers.ShowSStandard", "Supplier papers"},
        {"StdDigPaper.showDigPaper", "Standard digital papers"},
        {"combineQuotes.bmerge", "Combined quotes"},
        {"PriceListGap.show", "Price list"},
        {"combineQuotes.chkBtn", "Combined quotes"},
        {"combineQuotes.showbook", "Combined quotes"},
        {"combineQuotes.doBQuoteTemplate", "Combined quote letter"},
        {"calcSummary.makeplistDoc", "Price-list document"},
        {"digBklt2.showdigBklt2", "Digital booklet papers"},
        {"largeFormat.showLF", "Large-format job entry"},
        {"LFmiscCharges.showMiscCharges", "Large-format misc. charges"},
        {"LFpaper.showLFpaper", "Large-format media"},
        {"miscJob.showMiscJob", "Misc job entry"},
        {"Cmemo.showCredit", "Credit memo"},
        {"history.showHistory", "Job history"},
        {"accountRec.initViewAcct", "Customer ledger"},
        {"jobStatus.showStatus", "Job status"},
        {"custInfo.showInfo", "Customer info"},
        {"receiptForDeposit.showDeposit", "Deposit receipt"},
        {"emailStatement", "E-mailing a statement"},
        {"schedule.showdates", "Production schedule"},
        {"paperManage.showPaperManage", "Paper and media management"},
        {"fileUtilities.show", "File utilities"},
        {"accountingMenu.show", "Accounting"},
        {"invoiceJobNum.showJobs", "Invoicing"},
        {"jobImport.showJobImport", "Job import"},
        {"pCatName.show", "Paper preferences"},
        {"organizePapers.ShowOrgPaper", "Organize standard papers"},
        {"organizeLFPapers.ShowOrgPaper", "Organize large-format papers"},
        {"importPaperPriceList", "Paper import"},
        {"massEmail", "Mass e-mail"},
        {"App.FileRemoveThisJob", "Remove this job"},
        {"App.FileDeleteThisQuote", "Delete this quote"},
    };
    return list;
}

const UnavailableFunction* findUnavailable(const std::vector<UnavailableFunction>& list, const std::string& function) {
    for (const UnavailableFunction& f : list) {
        if (function == f.routine || function == f.title) return &f;
    }
    return nullptr;
}

namespace {
const UnavailableFunction* find(const std::string& function) { return findUnavailable(unavailableFunctions(), function); }
} // namespace

bool isNotAvailableYet(const std::string& function) { return find(function) != nullptr; }

std::string notAvailableText(const std::string& function) {
    const UnavailableFunction* f = find(function);
    return std::string(f ? f->title : function.c_str()) + " is not available yet.";
}

void notAvailableYet(const std::string& function) {
    ui::MsgBox(notAvailableText(function), ui::mb::Note, "Important");
}

} // namespace kb
