// The save actions as the windows call them on the running program: the
// messages in their own words, the main menu brought back, and the documents
// and windows of later versions saying so.

#include "support/AppTestFixture.h"

#include "app/MainMenu.h"
#include "quoting/summary/QuoteActions.h"
#include "controls/LimitEditField.h"
#include "quoting/combined/combineQuotes.h"
#include "jobs/printCombined.h"
#include "records/store/jobs/JobStore.h"

namespace kbtest {
namespace {

class QuoteActionsTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        app.grec.set_jobNumber(3);
        app.grec.set_jobType("O");
    }
};

TEST_F(QuoteActionsTest, WrittenQuoteOfANewQuoteThenASecondSave) {
    app.pendingAction = "WQTE";
    backend.dialogs.expectMsgBox("Quote has been saved.");
    backend.dialogs.expectMsgBox("Can't find KBdata:KBtext:quoteTemplate" + app.mitem(20, 4) + ".");
    kb::saveQuote();
    ASSERT_TRUE(kb::JobStore::find(app.grec, 3, kb::JobStore::kQuotes));

    app.pendingAction = "QSAVE";
    backend.dialogs.expectMsgBox("Quote has been saved with new quote number 1.");
    kb::saveQuote();
    EXPECT_EQ(app.pendingAction, "RSAVE");
    EXPECT_EQ(app.frontWindow(), app.findWindow<kb::MainMenu>());
}

TEST_F(QuoteActionsTest, ResaveOfAJobAndTheCombinedTicket) {
    ASSERT_TRUE(kb::saveAny(app, 3, false, kb::JobStore::kJobs));
    backend.dialogs.expectMsgBox("Job has been saved.");
    EXPECT_TRUE(kb::resaveJob());
    EXPECT_EQ(app.pendingAction, "JSAVE");

    app.grec.set_combinedJobNums(2, 150);
    kb::jacketfiles();
    EXPECT_EQ(app.frontWindow(), app.findWindow<kb::printCombined>());
    // A saved combined quote opens in the combined-quote window.
    app.grec.set_jobType("C");
    app.grec.set_combinedJobNums(2, 0);
    app.grec.set_description("Merged");
    kb::loadcombine();
    kb::combineQuotes* w = app.findWindow<kb::combineQuotes>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->bkltDesc->text(), "Merged");
}

} // namespace
} // namespace kbtest
