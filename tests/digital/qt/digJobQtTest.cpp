// The digital job window in the real program on the Qt backend, offscreen:
// reached from the main menu's "Digital estimate" button and the customer
// finder, filled by clicks and keys sent to the top-level windows, and stored
// by OK.

#include "customers/CustomerTestSupport.h"
#include "platform/qt/QtInput.h"
#include "support/AppTestFixture.h"
#include "quoting/qt/QuotingQtFixture.h"

#include "app/App.h"
#include "app/MainMenu.h"
#include "customers/findCustomer.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/paper/paperSpecs.h"
#include "digital/digJob.h"
#include "platform/ui/controls/RadioButton.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>

namespace kbtest {
namespace {

namespace in = kbtest::input;

class DigJobQtTest : public QuotingQtTest {};

TEST_F(DigJobQtTest, FromTheMainMenuToOkByClicksAndKeys) {
    appendCustomer({1234, "Acme Press", "Springfield"});
    ASSERT_TRUE(app->mystart());
    for (int n = 0; n <= 6; ++n) app->dig.set_colorCapable(n, 2);

    kb::MainMenu* mm = app->findWindow<kb::MainMenu>();
    ASSERT_NE(mm, nullptr);
    in::click(*mm->digitalBtn);
    kb::findCustomer* f = app->findWindow<kb::findCustomer>();
    ASSERT_NE(f, nullptr);
    in::typeInto(*f->customerNumber, "1234");
    in::click(*f->find);
    EXPECT_EQ(app->findWindow<kb::findCustomer>(), nullptr);

    kb::digJob* w = app->findWindow<kb::digJob>();
    ASSERT_NE(w, nullptr);
    QWidget* frame = in::frameOf(*w);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), "Digital Copy Job");
    EXPECT_EQ(w->company->text(), "Acme Press");

    // Tab goes from the description through the job details.
    in::clickField(*w->description);
    in::type(*w, "Spring flyer");
    in::key(*w, Qt::Key_Tab);
    EXPECT_EQ(w->focus(), w->ponum);

    in::typeInto(*w->quantity, "1500");
    in::typeInto(*w->finishedWidth, "8.5");
    in::typeInto(*w->finishedLength, "11");
    in::typeInto(*w->pressLength, "17");
    in::typeInto(*w->pressGripper, "11");
    EXPECT_EQ(w->numUp->text(), "2") << "a new job's pieces keep their own gripper margins";
    in::click(*w->fourFour);
    EXPECT_TRUE(w->fourFour->value());

    // Three edges bleeding are refused at the next key in the field.
    QString said;
    in::typeInto(*w->bleedTB, "3");
    answerNextMessage(&said);
    in::key(*w, Qt::Key_1);
    EXPECT_EQ(said, "Only 0, 1, or 2 edges can bleed Top and Bottom!");
    EXPECT_EQ(w->bleedTB->text(), "0");

    in::click(*w->OKbtn);
    EXPECT_EQ(app->findWindow<kb::digJob>(), nullptr);
    EXPECT_NE(app->findWindow<kb::paperSpecs>(), nullptr) << "OK goes on to the paper window";
    EXPECT_EQ(app->grec.description(), "Spring flyer");
    EXPECT_EQ(app->grec.quantity(1), 1500);
    EXPECT_EQ(app->grec.quantity(6), 3000);
    EXPECT_EQ(app->grec.numberUp(1), 2);
    EXPECT_EQ(app->grec.inkMode(), 5);
    EXPECT_EQ(app->grec.inkSides(1), "4/4 color digital prints");
    EXPECT_EQ(app->grec.customerNumber(), 1234);
}

} // namespace
} // namespace kbtest
