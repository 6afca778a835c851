// A shop sets up a digital printer through the setup windows alone (printer
// and sheet sizes, standard paper, pricing method and difficulty factor, cost
// per click rates), saves, and the main program's engine prices a digital
// job from the standards file those windows wrote, read back into a fresh
// state by the standards code: the price is the hand-worked figure.

#include "DigitalTestSupport.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "engine/digital/DigitalJob.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "setup/digital/costPerClick.h"
#include "setup/digital/digitalPaper.h"
#include "setup/digital/digitalSetup.h"
#include "setup/digital/selectCopier.h"
#include "standards/StandardsApp.h"
#include "support/JobRecords.h"

namespace kbtest {
namespace {

class DigitalEndToEndTest : public SetupTest {
protected:
    void SetUp() override {
        startApp();
        // Standards kept by other windows: a 20 % markup, cutting, and the
        // digital markups (30 % of the sell price, paper 20 %). Nothing else.
        app.std = kb::productionRec{};
        app.dig = kb::myDigRec{};
        app.std.set_markup(20.0f);
        app.std.set_cutRate(40.0);
        app.std.set_cutSheetsHr(2000);
        app.dig.set_dMarkup(15000);
        app.dig.set_dPaperMarkup(10000);
        saveStandards();
    }
    template <class W>
    W& openBy(kb::cursorBevBtn* button) {
        drv.click(*button);
        auto* w = dynamic_cast<W*>(&drv.front());
        EXPECT_NE(w, nullptr);
        return *w;
    }
};

TEST_F(DigitalEndToEndTest, AJobIsPricedFromTheRatesTheWindowsSaved) {
    kb::setup::SetupMain& m = kb::setup::SetupMainInstance();

    // Printer 1, black and white; sheet sizes 12 x 18 and 8.5 x 11.
    auto& printers = openBy<kb::setup::digitalSetup>(m.Setup);
    enter(*printers.digPrinterName[0], "Mono 1");
    enter(*printers.digPaperDesc[0], "12 x 18");
    enter(*printers.pwidth[0], "12");
    enter(*printers.plength[0], "18");
    enter(*printers.digPaperDesc[1], "Letter");
    enter(*printers.pwidth[1], "8.5");
    enter(*printers.plength[1], "11");
    drv.click(*printers.OK);
    ASSERT_FALSE(printers.isOpen());

    // Its standard black-and-white paper on letter: 25.00 per 1000.
    auto& papers = openBy<kb::setup::digitalPaper>(m.DigitalPapers);
    enter(*papers.paperDesc[2], "Laser 80#");
    enter(*papers.stdpapers[2], "25");
    drv.click(*papers.OK);
    ASSERT_FALSE(papers.isOpen());

    // Priced by cost per click; difficulty factor 2 adds 0.01 a click and
    // runs 20 % slower.
    auto& pricing = openBy<kb::setup::selectCopier>(m.Rates);
    drv.click(*pricing.perClickBtn);
    enter(*pricing.dfName[1], "Heavy");
    enter(*pricing.cpcDif[1], "0.01");
    enter(*pricing.ddf[1], "20");
    drv.click(*pricing.adjustRatesBtn);
    auto* cpc = dynamic_cast<kb::setup::costPerClick*>(&drv.front());
    ASSERT_NE(cpc, nullptr);
    drv.closeBox(pricing);

    // 0.05 a click and 0.02 of toner, 50 copies a minute, setup 5.00, RIP
    // 5.00 a job and 0.10 a page, 10 % at 10000 clicks, in the old price mode.
    drv.activate(*cpc);
    enter(*cpc->cpcOnlyBW, "0.05");
    enter(*cpc->bwToner, "0.02");
    enter(*cpc->cpmBwLetter, "50");
    enter(*cpc->basicSetup, "5");
    enter(*cpc->ripPerFile, "5");
    enter(*cpc->ripPerPageFile, "0.1");
    enter(*cpc->slide, "10");
    enter(*cpc->clickSlide, "10000");
    EXPECT_TRUE(cpc->oldCPCBtn->value()) << "the mode of a file never set";
    drv.click(*cpc->OK);
    ASSERT_FALSE(cpc->isOpen());

    // The main program's reading of the file, into a fresh state.
    kb::AppState fresh;
    ASSERT_TRUE(kb::loadStandards(fresh, kb::StdsProgram::Kestrelbid));
    EXPECT_EQ(fresh.mitem(5, 1), "Mono 1");
    EXPECT_EQ(fresh.dig.priceMethod(1), 2);
    EXPECT_EQ(fresh.dig.stdPaperDesc(2), "Laser 80#");

    // 500 copies 1/1 from 17 x 22 parent sheets at 30.00 per 1000 press
    // sheets, 2 up on letter, from a file, for a customer with 10 % off.
    kb::test::JobRecords rec;
    rec.loadSampleDigitalJob();
    rec.prod = fresh.std;
    rec.dig = fresh.dig;
    rec.job.set_digDifficulty(1, 2);
    const kb::PriceResult r = kb::calcDigitalJob(rec.ctx, 500);
    ASSERT_TRUE(r.ok) << r.failure;

    // By hand: 250 press sheets, 500 clicks. Run 5 setup + 5 RIP a job +
    // 500 x 0.07 + 2 pages x 0.10 = 45.20; the difficulty 500 x 0.01 = 5.00.
    // Discount factor 1 - 0.1 x 500 / 10000 = 0.995, markup 30 %: press
    // (45.20 + 5.00) x 0.995 / 0.7 = 71.3571. Paper 7.50 x 0.995 / 0.8 =
    // 9.33; cutting and trimming 12.50 each at 20 % make 25.00 (at cost
    // 20.00); delivery 10.00. Total 71.3571 + 9.33 + 25 + 10 = 115.69, less
    // 10 % = 104.12.
    const double factor = 1 - 0.1 * 500 / 10000;
    EXPECT_NEAR(rec.out.clickDiscountFactor, factor, 1e-12);
    EXPECT_NEAR(rec.cost.press(), (45.2 + 5.0) * factor / 0.7, 1e-9);
    EXPECT_NEAR(rec.out.digRunCost, 45.2 + 5.0 + 7.5, 1e-9);
    EXPECT_NEAR(rec.time.press(), 500 / 3000.0 / 0.8, 1e-12) << "20 % slower";
    EXPECT_DOUBLE_EQ(r.price, 104.12);
}

} // namespace
} // namespace kbtest
