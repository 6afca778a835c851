// A quote on disk whose paper width holds no number (a damaged record),
// loaded as the estimator loads it: the summary's paper availability matches
// no stock paper by that size and the summary opens, rather than the action
// stopping on an error. A paper known by its stock number is still found.

#include "support/AppTestFixture.h"
#include "customers/CustomerTestSupport.h"
#include "support/FileBytes.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/MainMenu.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/summary/calcSummary.h"
#include "quoting/summary/loadQuote.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/stock/StockPapers.h"

namespace kbtest {
namespace {

const std::string CR = "\r";

class DamagedPaperSizeTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        appendCustomer(makeCustomer({1234, "Acme Press", "Springfield", "Wile"}));
        kb::loadCustomerByNumber(app, 1234);
    }

    // Quote 31: a sheet-fed job on 80lb Gloss Text whose width is NaN.
    void storeDamagedQuote(const char* stockNum) {
        kb::njobRec g;
        g.set_jobType("O");
        g.set_jobNumber(31);
        g.set_customerNumber(1234);
        g.set_companyName("Acme Press");
        g.set_description("Letterhead");
        g.set_quantity(1, 1000);
        g.set_parts(10);
        g.set_supplierStockNum(1, stockNum);
        g.set_paperSupplier(1, "PM");
        g.set_paperDesc(1, "80lb Gloss Text");
        g.set_parentWidth(1, std::numeric_limits<double>::quiet_NaN());
        g.set_parentLength(1, 35.0);
        g.set_pressSheets(1, 4800);
        g.set_numberOut(1, 4.0f);
        std::int32_t asNew = 0;
        ASSERT_TRUE(kb::JobStore::save(g, 31, false, kb::JobStore::kQuotes, asNew));
    }

    // The paper in stock, 23 x 35, under stock number ST-100.
    void stockPaper(std::int32_t avail) {
        kb::materialRec m;
        m.set_stockNum("ST-100");
        m.set_supplier("PM");
        m.set_desc("80lb Gloss Text");
        m.set_parentWidth(kb::Currency::fromDouble(23));
        m.set_parentLength(kb::Currency::fromDouble(35));
        m.set_sheetsAvail(avail);
        auto s = kb::openStdPaperFile(true);
        ASSERT_TRUE(s);
        ASSERT_TRUE(kb::writeMaterialRec(*s, m, 0));
    }

    // Loads quote 31 through the outstanding quotes; the summary follows.
    kb::calcSummary& loadQuote31() {
        drv.click(kb::MainMenuInstance(), "loadQuoteBtn");
        kb::loadQuote* w = app.findWindow<kb::loadQuote>();
        EXPECT_NE(w, nullptr);
        w->number->setText("31");
        drv.click(*w->loadBtn);
        kb::calcSummary* summary = app.findWindow<kb::calcSummary>();
        EXPECT_NE(summary, nullptr);
        return *summary;
    }
};

TEST_F(DamagedPaperSizeTest, TheSummaryOpensAndMatchesNoPaperBySize) {
    stockPaper(5000);
    storeDamagedQuote("");  // known by description and size only
    kb::calcSummary& w = loadQuote31();
    // No message at all: neither the action stopping on an error nor any other.
    EXPECT_EQ(backend.dialogs.messages(), std::vector<std::string>{});
    EXPECT_EQ(app.grec.jobNumber(), 31);
    EXPECT_TRUE(std::isnan(app.grec.parentWidth(1)));
    EXPECT_EQ(w.paperAvail->text(), "Available" + CR + "0" + CR) << "no paper of that size";
    EXPECT_EQ(app.paperMessage, "") << "a width that is no number shows no shortage line";
    EXPECT_EQ(kb::test::fileBytes(h.kbdata() / "paperOrders" / "PaperRequired"), "") << "a look books nothing";
}

TEST_F(DamagedPaperSizeTest, APaperKnownByItsStockNumberIsStillFound) {
    stockPaper(5000);
    storeDamagedQuote("st-100");
    kb::calcSummary& w = loadQuote31();
    EXPECT_EQ(backend.dialogs.messages(), std::vector<std::string>{});
    EXPECT_EQ(w.paperAvail->text(), "Available" + CR + "5000" + CR);
}

} // namespace
} // namespace kbtest
