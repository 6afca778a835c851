#pragma once
// Opening each list of the generated shop as the user does: what is set up
// beforehand (not measured) and the opening itself (measured), up to the
// list filled and its window shown. Shared by the benchmarks that open a
// list again and again and the helper that opens it once in a program just
// started.

#include <string_view>

#include "accounting/receivables/accountingMenu.h"
#include "accounting/receivables/checkDep.h"
#include "app/App.h"
#include "app/MainMenu.h"
#include "app/PendingAction.h"
#include "customers/findCustomer.h"
#include "helper/ShopLists.h"
#include "jobs/history/history.h"
#include "largeformat/LFpaper.h"
#include "paper/standards/supplierPapers.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/UserInput.h"
#include "quoting/summary/loadQuote.h"

namespace kb::bench {

// What the user did before: the customer whose history is asked for is
// the current one; Post Payments is open (for its open invoices), or the
// Accounting window is (for Post Payments itself).
inline void prepareShopList(App& app, std::string_view list) {
    if (list == "history") {
        app.custdata.set_number(kHistoryCustomer);
        app.custdata.set_company(0, "Acme Press");
    } else if (list == "ledger") {
        checkDepInstance().showDeposit();
    } else if (list == "payments") {
        accountingMenuInstance();
    }
}

// Opens the list; the list box it filled.
inline ui::ListBox* openShopList(App& app, std::string_view list) {
    auto key = [&](const char* k) { ui::UserInput::typeKey(MainMenuInstance(), k); };
    if (list == "history") {
        showJobHistory(app);
        return historyInstance().quoteList;
    }
    if (list == "quotes" || list == "jobs" || list == "status") {
        key(list == "quotes" ? "L" : list == "jobs" ? "V" : "J");
        return loadQuoteInstance().quoteList;
    }
    if (list == "customers") {
        key("C");
        return findCustomerInstance().CustomerListBox;
    }
    if (list == "supplier") {
        showSupplierPapers();
        return supplierPapersInstance().sPapersList;
    }
    if (list == "media") {
        showLFpaper();
        return LFpaperInstance().sPapersList;
    }
    if (list == "payments") {
        ui::UserInput::click(*accountingMenuInstance().deposit);
        return checkDepInstance().CustomerListBox1;
    }
    if (list == "ledger") {
        checkDep& w = checkDepInstance();
        w.customerNum->setText(std::to_string(kLedgerCustomer));
        w.customerNum_LostFocus();
        return w.outstand;
    }
    return nullptr;
}

} // namespace kb::bench
