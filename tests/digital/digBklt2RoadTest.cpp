// A booklet from start to saved quote on the real windows: the copy price
// grid, the shop's standard paper price and the stapling rates are saved by
// the setup program's writer into the standards file, the main program
// starts from that file, and the estimator goes from the main menu through
// the customer, both booklet pages, the cutting window and the misc charges
// to the calculation summary and saves the quote. The summary's price is the
// one worked by hand.

#include "support/AppTestFixture.h"
#include "quoting/QuotingTestSupport.h"
#include "support/FileBytes.h"
#include "customers/CustomerTestSupport.h"

#include "app/MainMenu.h"
#include "digital/digBklt2.h"
#include "digital/digBooklet1.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/summary/calcSummary.h"
#include "quoting/charges/miscCharges.h"
#include "quoting/paper/paperCut.h"
#include "records/myDigRec.h"
#include "standards/StandardsApp.h"

namespace kbtest {
namespace {

class DigBklt2RoadTest : public AppTest {
protected:
    // What the rate-setup program writes when its windows are confirmed.
    void saveSetupStandards() {
        kb::AppState setup;
        ASSERT_TRUE(kb::loadStandards(setup, kb::StdsProgram::KBSetup14));
        setup.std.set_markup(20.0f);   // f = 1.25
        setup.std.set_cutRate(30.0);
        setup.std.set_cutSheetsHr(10000);
        setup.dig.set_dMarkup(20000);        // 40 %
        setup.dig.set_dPaperMarkup(10000);   // 20 %
        setup.mitem(5, 1) = "Copier 1";
        setup.mitem(11, 1) = "Letter";
        setup.mitem(24, 1) = "1 staple corner";
        // Printer 1 on the copy price grid, letter its first standard sheet,
        // with its black-and-white standard paper at 8.00 per 1000.
        setup.dig.set_priceMethod(1, 1);
        setup.dig.set_colorCapable(1, 2);
        setup.dig.set_stdWidth(1, 4250);
        setup.dig.set_stdLength(1, 5500);
        setup.dig.set_stdPaperPrice(kb::myDigRec::paperSlot(1, 1, 1), 4000);
        const std::int16_t originals[5] = {1, 5, 10, 50, 100};
        const std::int16_t copies[11] = {10, 25, 50, 100, 250, 500, 1000, 2500, 5000, 10000, 25000};
        for (int c = 1; c <= 2; ++c) {
            for (int i = 1; i <= 5; ++i) setup.cbreak(c, 1, i) = originals[i - 1];
            for (int i = 1; i <= 11; ++i) setup.cbreak(c, 2, i) = copies[i - 1];
        }
        // Black and white, 10 originals, 500 copies, from a file: 0.05 a copy.
        setup.cpriceB(1, 1, 3, 6, 2, 1) = 2500;
        // Stapling option 1: 5.00 a job and 0.05 a set.
        setup.dig.set_stapleSetup(1, 2500);
        setup.dig.set_staplePerSet(1, 25);
        ASSERT_TRUE(kb::saveRates(setup, kb::StdsProgram::KBSetup14));
    }

    void enter(kb::ui::TextField& f, const std::string& text) { typeOver(drv, f, text); }
};

TEST_F(DigBklt2RoadTest, ABookletFromTheMainMenuToASavedQuoteAtTheHandWorkedPrice) {
    saveSetupStandards();
    startApp();
    appendCustomer(makeCustomer({1234, "Acme Press", "Springfield", "Sales"}));

    // The first page: 500 booklets, letter flat on letter, one paper.
    drv.click(*kb::MainMenuInstance().digitalBkltBtn);
    findCustomerNumber(drv, "1234");
    kb::digBooklet1* first = app.findWindow<kb::digBooklet1>();
    ASSERT_NE(first, nullptr);
    enter(*first->description, "Price list booklet");
    enter(*first->quantity, "500");
    enter(*first->finishedWidth, "8.5");
    enter(*first->finishedLength, "11");
    drv.choose(*first->runSize, 0);
    EXPECT_EQ(first->numUp->text(), "1");
    enter(*first->numPapers, "1");
    drv.click(*first->OKbtn);

    // The papers page: the offset paper, 10 black originals, stapled.
    kb::digBklt2* page = app.findWindow<kb::digBklt2>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->paperPop->listCount(), 1);
    EXPECT_EQ(page->EFsets[0]->text(), "500");
    enter(*page->paperDesc, "Offset 60#");
    enter(*page->parentWidth, "17");
    enter(*page->parentLength, "22");
    enter(*page->bracket1, "40");
    enter(*page->bracket2, "30");
    enter(*page->qtyForBkt2, "5000");
    enter(*page->bw1sOrigEF, "10");
    EXPECT_EQ(page->EFtotalSheets[2]->text(), "5000");
    drv.choose(*page->staplePop, "1 staple corner");
    drv.click(*page->OKbtn);

    kb::paperCut* cut = app.findWindow<kb::paperCut>();
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(app.grec.numberOut(1), 4.0f);
    drv.click(*cut->OK);
    EXPECT_EQ(app.findWindow<kb::digBklt2>(), nullptr);
    kb::miscCharges* misc = app.findWindow<kb::miscCharges>();
    ASSERT_NE(misc, nullptr);
    drv.click(*misc->OKbtn);
    kb::calcSummary* summary = app.findWindow<kb::calcSummary>();
    ASSERT_NE(summary, nullptr);

    // By hand: 10 originals x 500 copies = 5000 prints at 0.05 on the grid,
    // 250.00. Paper: 5000 letter sheets, 4 out of a 17 x 22 sheet at 40.00
    // per 1000 parent sheets, 10.00 per 1000 press sheets against the
    // standard paper's 8.00 the grid holds: 2.00 x 5 / 0.8 = 12.50. Cutting
    // 1250 parent sheets twice through the guillotine at 10000 an hour,
    // 1 hour at 30.00 x 1.25 = 37.50. Stapling (5.00 + 500 x 0.05) x 1.25 =
    // 37.50. Total 250 + 12.50 + 37.50 + 37.50 = 337.50.
    EXPECT_EQ(app.grec.price(1), kb::Currency::fromDouble(337.50));
    EXPECT_NE(summary->primarySell->text().find("337.50"), std::string::npos) << summary->primarySell->text();

    backend.dialogs.expectMsgBox("Quote has been saved.");
    drv.click(*summary->saveQte);
    const std::string quotes = kb::test::fileBytes(h.kbdata() / "quotes");
    ASSERT_EQ(quotes.size(), kb::njobRec::kSize);
    kb::njobRec saved;
    saved.setStringValue(false, quotes);
    EXPECT_EQ(saved.jobType(), "X");
    EXPECT_EQ(saved.paperDesc(1), "Offset 60#");
    EXPECT_EQ(saved.bw1sOriginals(1), 10);
    EXPECT_EQ(saved.staple(), 2);
    EXPECT_EQ(saved.price(1), kb::Currency::fromDouble(337.50));
}

} // namespace
} // namespace kbtest
