// The first booklet page in the real program on the Qt backend, offscreen:
// reached from the main menu's "digital Booklet" button and the customer
// finder, filled by clicks and keys sent to the top-level windows, and
// stored by OK on the way to the papers page.

#include "digital/digBklt2.h"
#include "customers/CustomerTestSupport.h"
#include "platform/qt/QtInput.h"
#include "support/AppTestFixture.h"
#include "quoting/qt/QuotingQtFixture.h"

#include "app/App.h"
#include "app/MainMenu.h"
#include "customers/findCustomer.h"
#include "digital/digBooklet1.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextField.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace kbtest {
namespace {

namespace in = kbtest::input;

class DigBooklet1QtTest : public QuotingQtTest {};

// Empties a short field by clicks and keys, wherever the caret lands.
void empty(const kb::ui::Window& w, const kb::ui::Control& field) {
    in::clickField(field);
    in::key(w, Qt::Key_End);
    for (int i = 0; i < 5; ++i) in::key(w, Qt::Key_Backspace);
}

TEST_F(DigBooklet1QtTest, FromTheMainMenuToOkByClicksAndKeys) {
    appendCustomer({1234, "Acme Press", "Springfield", "Sales"});
    ASSERT_TRUE(app->mystart());

    kb::MainMenu* mm = app->findWindow<kb::MainMenu>();
    ASSERT_NE(mm, nullptr);
    in::click(*mm->digitalBkltBtn);
    kb::findCustomer* f = app->findWindow<kb::findCustomer>();
    ASSERT_NE(f, nullptr);
    in::typeInto(*f->customerNumber, "1234");
    in::click(*f->find);
    EXPECT_EQ(app->findWindow<kb::findCustomer>(), nullptr);

    kb::digBooklet1* w = app->findWindow<kb::digBooklet1>();
    ASSERT_NE(w, nullptr);
    QWidget* frame = in::frameOf(*w);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), "Digital Booklet 1");
    EXPECT_EQ(w->company->text(), "Acme Press");

    // Tab goes from the description to the PO number.
    in::clickField(*w->description);
    in::type(*w, "Annual report");
    in::key(*w, Qt::Key_Tab);
    EXPECT_EQ(w->focus(), w->ponum);

    in::typeInto(*w->quantity, "500");
    in::typeInto(*w->finishedWidth, "8.5");
    in::typeInto(*w->finishedLength, "11");
    in::typeInto(*w->pressGripper, "12");
    in::typeInto(*w->pressLength, "18");
    EXPECT_EQ(w->numUp->text(), "2");

    // An emptied number up is refused at Tab, and the focus stays.
    empty(*w, *w->numUp);
    QString said;
    answerNextMessage(&said);
    in::key(*w, Qt::Key_Tab);
    EXPECT_EQ(said, "You must have at least 1 item per pressheet!");
    EXPECT_EQ(w->numUp->text(), "1");
    EXPECT_EQ(w->focus(), w->numUp);
    empty(*w, *w->numUp);
    in::type(*w, "2");

    in::typeInto(*w->numPapers, "2");
    in::click(*w->OKbtn);
    EXPECT_EQ(app->findWindow<kb::digBooklet1>(), nullptr);
    EXPECT_NE(app->findWindow<kb::digBklt2>(), nullptr) << "the booklet's papers page follows";
    EXPECT_EQ(app->grec.description(), "Annual report");
    EXPECT_EQ(app->grec.quantity(1), 500);
    EXPECT_EQ(app->grec.quantity(6), 1000);
    EXPECT_EQ(app->grec.numberUp(1), 2);
    EXPECT_EQ(app->grec.numPapers(), 2);
    EXPECT_EQ(app->grec.finishedWidth(), 8.5f);
    EXPECT_EQ(app->grec.customerNumber(), 1234);
    EXPECT_EQ(app->grec.jobType(), "X");
}

} // namespace
} // namespace kbtest
