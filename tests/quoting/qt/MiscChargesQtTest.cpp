// The Misc Charges window in the real program on the Qt backend, offscreen:
// reached by the Window menu's key, an alteration preset taken by a click in
// its list and added, the design charge typed in minutes, and stored by OK;
// every event goes to the top-level window.

#include "platform/qt/QtInput.h"
#include "support/AppTestFixture.h"
#include "quoting/qt/QuotingQtFixture.h"

#include "app/App.h"
#include "app/MainMenu.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/summary/calcSummary.h"
#include "quoting/charges/miscCharges.h"

#include <QApplication>
#include <QMessageBox>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>

namespace kbtest {
namespace {

namespace in = kbtest::input;

class MiscChargesQtTest : public QuotingQtTest {};

TEST_F(MiscChargesQtTest, AnAlterationAndTheDesignChargeByClicksAndKeys) {
    ASSERT_TRUE(app->mystart());
    app->std.set_markup(20.0f);
    app->std.set_dtpRate(40.0);
    app->gAAmisc[1].set_desc("Text changes");
    app->gAAmisc[1].set_sell500(6250);
    app->grec.set_jobType("O");
    app->grec.set_quantity(1, 1000);
    app->grec.set_numberUp(1, 1);

    kb::MainMenu* mm = app->findWindow<kb::MainMenu>();
    ASSERT_NE(mm, nullptr);
    in::key(*mm, Qt::Key_2, Qt::ControlModifier);   // Window > Misc. Charges
    kb::miscCharges* w = app->findWindow<kb::miscCharges>();
    ASSERT_NE(w, nullptr);
    QWidget* frame = in::frameOf(*w);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), "Misc Charges");
    EXPECT_EQ(w->focus(), w->typeDollars);

    // A preset taken by a click: the quantity has the focus, selected.
    auto* presets = qobject_cast<QTableView*>(in::widgetOf(*w->aa.availableAAList));
    ASSERT_NE(presets, nullptr);
    ASSERT_EQ(presets->model()->rowCount(), 39);
    in::click(presets->viewport(), presets->visualRect(presets->model()->index(0, 0)).center());
    EXPECT_EQ(w->aa.aaDesc->text(), "Text changes");
    EXPECT_EQ(w->focus(), w->aa.aaQty);
    in::type(*w, "3");
    EXPECT_EQ(w->aa.aaExt->text(), "37.50");
    in::click(*w->aa.addBtn);
    ASSERT_EQ(w->aa.chargedAAList->listCount(), 1);
    EXPECT_EQ(w->aa.chargedAAList->cell(0, 3), "37.50");
    EXPECT_EQ(app->grec.aaCharges(1).amount16x500(), 18750);
    EXPECT_EQ(w->aa.aaDesc->text(), "");

    // Minutes typed: the money follows each key, Backspace included.
    in::typeInto(*w->typeMinutes, "305");
    EXPECT_EQ(w->typeDollars->text(), "254.17");
    in::key(*w, Qt::Key_Backspace);
    EXPECT_EQ(w->typeDollars->text(), "25.00");

    in::click(*w->OKbtn);
    EXPECT_EQ(app->findWindow<kb::miscCharges>(), nullptr);
    EXPECT_NE(app->findWindow<kb::calcSummary>(), nullptr) << "OK goes on to the calculation summary";
    EXPECT_EQ(app->grec.designCharge(), kb::Currency::fromCents(2500));
    EXPECT_EQ(app->grec.quantity(6), 2000);
}

} // namespace
} // namespace kbtest
