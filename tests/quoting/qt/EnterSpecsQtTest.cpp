// The job specs window in the real program on the Qt backend, offscreen:
// reached from the main menu by its O key and the customer finder, filled by
// clicks and keys sent to the top-level windows, and stored by OK.

#include "quoting/qt/QuotingQtFixture.h"

#include "app/MainMenu.h"
#include "customers/findCustomer.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EnterSpecs.h"
#include "quoting/paper/paperSpecs.h"

#include <QLineEdit>

namespace kbtest {
namespace {

namespace in = kbtest::input;

class EnterSpecsQtTest : public QuotingQtTest {};

TEST_F(EnterSpecsQtTest, FromTheMainMenuToOkByClicksAndKeys) {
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
    EXPECT_EQ(app->findWindow<kb::findCustomer>(), nullptr);

    kb::EnterSpecs* w = app->findWindow<kb::EnterSpecs>();
    ASSERT_NE(w, nullptr);
    QWidget* frame = in::frameOf(*w);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), "Enter Specs");
    EXPECT_EQ(w->customerName->text(), "Acme Press");

    // The quantity has the focus with its text selected: typing replaces it.
    EXPECT_EQ(w->focus(), w->quantity);
    in::type(*w, "2500");
    EXPECT_EQ(w->quantity->text(), "2500");
    in::key(*w, Qt::Key_Tab);
    EXPECT_EQ(w->focus(), w->multiplier);

    // The gripper boxes of a new job are ticked: the piece keeps its own margin.
    in::typeInto(*w->finishedWidth, "8.5");
    in::typeInto(*w->finishedLength, "11");
    in::typeInto(*w->pressLength, "26");
    in::typeInto(*w->pressGripper, "20");
    EXPECT_EQ(w->items->text(), "5");

    // What is typed stays as typed when the focus leaves: the multiplier's
    // pattern shows whole versions, yet 1.5 versions are parts 15.
    auto typeOver = [&](const kb::ui::TextField& f, const char* text) {
        in::clickField(f);
        in::key(*w, Qt::Key_End, Qt::ShiftModifier);
        in::type(*w, text);
    };
    typeOver(*w->multiplier, "1.5");
    in::key(*w, Qt::Key_Tab);
    EXPECT_EQ(w->focus(), w->description);
    EXPECT_EQ(w->multiplier->text(), "1.5");
    EXPECT_EQ(qobject_cast<QLineEdit*>(in::widgetOf(*w->multiplier))->text(), "1.5") << "on screen too";
    typeOver(*w->df, "1.125");
    in::key(*w, Qt::Key_Tab);
    EXPECT_EQ(w->df->text(), "1.125");

    // Three edges bleeding are refused when the field is left by the mouse.
    QString said;
    in::typeInto(*w->bleedsTB, "3");
    answerNextMessage(&said);
    in::clickField(*w->POnumber);
    EXPECT_EQ(said, "Only 0, 1, or 2 edges can bleed Top and Bottom!");
    EXPECT_EQ(w->bleedsTB->text(), "0");

    in::click(*w->OKbtn);
    EXPECT_EQ(app->findWindow<kb::EnterSpecs>(), nullptr);
    EXPECT_NE(app->findWindow<kb::paperSpecs>(), nullptr) << "the paper window takes over";
    EXPECT_EQ(app->grec.quantity(1), 2500);
    EXPECT_EQ(app->grec.quantity(6), 5000);
    EXPECT_FLOAT_EQ(app->grec.finishedWidth(), 8.5f);
    EXPECT_EQ(app->grec.parts(), 15);
    EXPECT_FLOAT_EQ(app->grec.difficultyFactor(1), 1.125f);
    EXPECT_EQ(app->grec.numberUp(1), 5);
    EXPECT_EQ(app->grec.customerNumber(), 1234);
}

} // namespace
} // namespace kbtest
