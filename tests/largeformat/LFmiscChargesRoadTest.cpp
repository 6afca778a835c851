// A large-format job from its charges window to a saved quote: the roll job
// the pricing works by hand, given six grommets a poster, a design charge and
// an author's alteration in the charges window; OK prices it and the
// calculation summary saves it, and the quote on disk carries the price
// worked by hand.

#include "support/AppTestFixture.h"
#include "support/FileBytes.h"
#include "support/JobRecords.h"
#include "customers/CustomerTestSupport.h"
#include "quoting/QuotingTestSupport.h"

#include "app/App.h"
#include "largeformat/LFmiscCharges.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/summary/calcSummary.h"
#include "records/store/customers/CustomerStore.h"

namespace kbtest {
namespace {

class LFmiscChargesRoadTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        appendCustomer(makeCustomer({1234, "Acme Signs", "Springfield", "Wile"}));
        kb::loadCustomerByNumber(app, 1234);
        kb::test::JobRecords rec;
        rec.loadSampleRollJob();
        app.grec = rec.job;
        app.std = rec.prod;
        app.extraStds = rec.module->extraStds;
        app.unitMode = 0;   // inches, whatever the machine's locale
        app.extraStds.set_lfFinishName(1, "Grommets");
        for (int e = 0; e < 40; ++e) app.gAAmisc[e] = kb::aaMiscrec();
        app.gAAmisc[1].set_desc("Text changes");
        app.gAAmisc[1].set_sell500(6250);   // 12.50 each
        kb::njobRec& g = app.grec;
        g.set_jobNumber(77);
        g.set_customerNumber(1234);
        g.set_companyName("Acme Signs");
        g.set_description("Trade show posters");
        g.set_status(1);
    }
};

TEST_F(LFmiscChargesRoadTest, FromTheChargesWindowToASavedQuote) {
    // The media window's OK opens the charges window this way.
    kb::showLFmiscCharges();
    kb::LFmiscCharges* w = app.findWindow<kb::LFmiscCharges>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->first[0]->text(), "12.80") << "four grommets: 2 x (5 + 0.35 x 4)";
    EXPECT_EQ(w->total[0]->text(), "38.00") << "ten posters: 2 x (5 + 0.35 x 4 x 10)";

    typeOver(drv, *w->perPoster[0], "6");
    EXPECT_EQ(w->total[0]->text(), "52.00");
    typeOver(drv, *w->typeDollars, "20");
    drv.clickCell(*w->aa.availableAAList, 0);
    typeOver(drv, *w->aa.aaQty, "2");
    EXPECT_EQ(w->aa.aaExt->text(), "25.00");
    drv.click(*w->aa.addBtn);
    ASSERT_EQ(w->aa.chargedAAList->listCount(), 1);
    drv.click(*w->OKbtn);
    EXPECT_EQ(app.findWindow<kb::LFmiscCharges>(), nullptr);
    kb::calcSummary* s = app.findWindow<kb::calcSummary>();
    ASSERT_NE(s, nullptr);

    // By hand: the roll example's 241.00 holds 38.00 of grommets; six a
    // poster make 52.00, so 241 - 38 + 52 = 255, plus the design charge of
    // 20.00 and the alteration of 2 x 12.50 at face value: 300.00.
    EXPECT_EQ(app.grec.price(1), kb::Currency::fromCents(30000));

    backend.dialogs.expectMsgBox("Quote has been saved.");
    drv.click(*s->saveQte);
    const std::string quotes = kb::test::fileBytes(h.kbdata() / "quotes");
    ASSERT_EQ(quotes.size(), kb::njobRec::kSize);
    kb::njobRec saved;
    saved.setStringValue(false, quotes);
    EXPECT_EQ(saved.jobType(), "L");
    EXPECT_EQ(saved.jobNumber(), 77);
    EXPECT_EQ(saved.price(1), kb::Currency::fromCents(30000));
    EXPECT_EQ(saved.miscLineSetSize(1), 6);
    EXPECT_EQ(saved.miscLineDesc(1), "Grommets");
    EXPECT_EQ(saved.designCharge(), kb::Currency::fromCents(2000));
    EXPECT_EQ(saved.aaCharges(1).desc(), "Text changes");
}

} // namespace
} // namespace kbtest
