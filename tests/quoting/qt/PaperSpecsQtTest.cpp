// The paper window and the cutting windows in the real program on the Qt
// backend, offscreen: the paper typed and clicked into the form, OK laying
// the sheet out, Force Cut! refusing a number out of 0 and then going on,
// with every input sent to the top-level windows.

#include "quoting/qt/QuotingQtFixture.h"

#include "platform/runtime/Currency.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/paper/paperCut.h"
#include "quoting/paper/paperSpecs.h"
#include "jobs/miscJob.h"

namespace kbtest {
namespace {

namespace in = kbtest::input;

class PaperSpecsQtTest : public QuotingQtTest {};

TEST_F(PaperSpecsQtTest, PaperTypedInThenCutForcedByClicksAndKeys) {
    ASSERT_TRUE(app->mystart());
    kb::njobRec& g = app->grec;
    g.set_jobType("M");
    g.set_pressLength(1, 19.0);
    g.set_pressGripper(1, 12.0);
    kb::showPaperspecs();
    kb::paperSpecs* w = app->findWindow<kb::paperSpecs>();
    ASSERT_NE(w, nullptr);
    QWidget* frame = in::frameOf(*w);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), "Paper Specs");

    in::clickField(*w->paperDescription);
    in::type(*w, "80lb Gloss Text");
    in::click(*w->coverBtn);
    EXPECT_TRUE(w->coverBtn->value());
    in::clickField(*w->parentWidth);
    in::type(*w, "25");
    in::key(*w, Qt::Key_Tab);
    EXPECT_EQ(w->focus(), w->parentLength);
    in::type(*w, "38");
    in::key(*w, Qt::Key_Tab);
    EXPECT_EQ(w->focus(), w->supStk) << "the stock number comes before the supplier";
    in::key(*w, Qt::Key_Tab);
    in::type(*w, "kpx");
    EXPECT_EQ(w->paperSupplier->text(), "kp");
    in::key(*w, Qt::Key_Tab);
    EXPECT_EQ(w->paperSupplier->text(), "KP");
    EXPECT_EQ(w->focus(), w->bracket1);
    in::type(*w, "95.50");

    // One bracket only is refused, the window stays.
    QString said;
    answerNextMessage(&said);
    in::click(*w->OKbtn);
    EXPECT_EQ(said, "You must put price in bracket 1 AND bracket 2.");
    EXPECT_EQ(app->findWindow<kb::paperCut>(), nullptr);
    EXPECT_EQ(g.paperSupplier(1), "KP");
    EXPECT_EQ(g.paperKind(1), 3);

    in::clickField(*w->bracket2);
    in::type(*w, "88");
    in::click(*w->OKbtn);
    kb::paperCut* c = app->findWindow<kb::paperCut>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(in::frameOf(*c)->windowTitle(), "Paper Cut");
    EXPECT_EQ(c->cutInfo->text(), "Number of pressheets out of a parent sheet is 4\r"
                                  "Take the 12 out of the 25\rand take the 19 out of the 38\r\r");
    EXPECT_EQ(g.bracket2Price(1), kb::Currency::fromCents(8800));

    in::click(*c->forcecutBtn);
    kb::forceCut* f = app->findWindow<kb::forceCut>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(in::frameOf(*f)->windowTitle(), "Force Cut");
    EXPECT_EQ(f->focus(), f->numberOut);
    in::type(*f, "0");
    answerNextMessage(&said);
    in::click(*f->OK);
    EXPECT_EQ(said, "The number out must be more than 0.");
    EXPECT_NE(app->findWindow<kb::forceCut>(), nullptr);

    // The refused number is given back selected: typing replaces it.
    in::type(*f, "3");
    in::click(*f->OK);
    // The misc job shows its new paper amounts.
    EXPECT_NE(app->findWindow<kb::miscJob>(), nullptr);
    EXPECT_EQ(g.numberOut(1), 3.0f);
    EXPECT_EQ(g.specialCut(1), 1);
    EXPECT_EQ(app->findWindow<kb::forceCut>(), nullptr);
    EXPECT_EQ(app->findWindow<kb::paperCut>(), nullptr);
    EXPECT_EQ(app->findWindow<kb::paperSpecs>(), nullptr);
}

} // namespace
} // namespace kbtest
