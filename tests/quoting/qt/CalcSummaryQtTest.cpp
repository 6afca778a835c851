// The calculation summary in the real program on the Qt backend, offscreen:
// the road of one quote from the main menu through the customer finder and
// the job specs window to the summary, saved by its letter key.

#include "customers/CustomerTestSupport.h"
#include "platform/qt/QtInput.h"
#include "support/AppTestFixture.h"
#include "quoting/qt/QuotingQtFixture.h"

#include "app/App.h"
#include "app/MainMenu.h"
#include "app/PendingAction.h"
#include "customers/findCustomer.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EnterSpecs.h"
#include "quoting/summary/calcSummary.h"
#include "quoting/charges/miscCharges.h"
#include "quoting/paper/paperCut.h"
#include "quoting/paper/paperSpecs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

namespace kbtest {
namespace {

namespace in = kbtest::input;

class CalcSummaryQtTest : public QuotingQtTest {
protected:
    // Presses Return in every message box once it is up, keeping its text.
    void answerMessages() {
        poll_ = std::make_unique<QTimer>();
        QObject::connect(poll_.get(), &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            said.push_back(box->text().toStdString());
            in::key(box, Qt::Key_Return);
        });
        poll_->start(5);
    }

    std::vector<std::string> said;
    std::unique_ptr<QTimer> poll_;
};

TEST_F(CalcSummaryQtTest, FromTheMainMenuToASavedQuote) {
    appendCustomer({1234, "Acme Press", "Springfield"});
    ASSERT_TRUE(app->mystart());
    for (int p = 0; p <= 12; ++p) app->dig.set_gripMargin(p, 250);

    kb::MainMenu* mm = app->findWindow<kb::MainMenu>();
    ASSERT_NE(mm, nullptr);
    in::key(*mm, Qt::Key_O);
    kb::findCustomer* f = app->findWindow<kb::findCustomer>();
    ASSERT_NE(f, nullptr);
    in::typeInto(*f->customerNumber, "1234");
    in::click(*f->find);

    kb::EnterSpecs* specs = app->findWindow<kb::EnterSpecs>();
    ASSERT_NE(specs, nullptr);
    in::type(*specs, "2500");
    in::typeInto(*specs->finishedWidth, "8.5");
    in::typeInto(*specs->finishedLength, "11");
    in::typeInto(*specs->pressLength, "26");
    in::typeInto(*specs->pressGripper, "20");
    answerMessages();
    in::click(*specs->OKbtn);
    ASSERT_EQ(app->findWindow<kb::EnterSpecs>(), nullptr);

    // The paper, typed in; OK lays the sheet out in the cutting window.
    kb::paperSpecs* paper = app->findWindow<kb::paperSpecs>();
    ASSERT_NE(paper, nullptr);
    in::clickField(*paper->paperDescription);
    in::type(*paper, "80lb Gloss Text");
    in::clickField(*paper->parentWidth);
    in::type(*paper, "25");
    in::clickField(*paper->parentLength);
    in::type(*paper, "38");
    in::clickField(*paper->bracket1);
    in::type(*paper, "95.50");
    in::clickField(*paper->bracket2);
    in::type(*paper, "88");
    in::click(*paper->OKbtn);
    kb::paperCut* cut = app->findWindow<kb::paperCut>();
    ASSERT_NE(cut, nullptr);
    in::click(*cut->OK);

    // The misc charges, left as they are; OK prices every quantity and
    // brings up the summary.
    kb::miscCharges* misc = app->findWindow<kb::miscCharges>();
    ASSERT_NE(misc, nullptr);
    in::click(*misc->OKbtn);
    ASSERT_EQ(app->findWindow<kb::miscCharges>(), nullptr);
    kb::calcSummary* w = app->findWindow<kb::calcSummary>();
    ASSERT_NE(w, nullptr);
    // The starter standards hold no press rates, so the only messages on the
    // way say so; the summary opens all the same.
    for (const auto& t : said)
        EXPECT_EQ(t, "The impressions per hour of press 1 are not set. Please correct them in the rate setup.");
    QWidget* frame = in::frameOf(*w);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), "Calculation Summary");
    EXPECT_EQ(w->primarySell->text().substr(0, 6), "2500: ");
    const std::int32_t number = app->grec.jobNumber();
    EXPECT_NE(w->companyDesc->text().find("job" + std::to_string(number)), std::string::npos);

    // Q saves the quote; the summary stays open.
    said.clear();
    in::key(*w, Qt::Key_Q);
    EXPECT_EQ(said, std::vector<std::string>{"Quote has been saved."});
    EXPECT_NE(app->findWindow<kb::calcSummary>(), nullptr);
    EXPECT_EQ(std::filesystem::file_size(tmp_.path() / "KBdata" / "quotes"), kb::njobRec::kSize);

    // M goes back to the main menu.
    in::key(*w, Qt::Key_M);
    EXPECT_EQ(app->findWindow<kb::calcSummary>(), nullptr);
}

} // namespace
} // namespace kbtest
