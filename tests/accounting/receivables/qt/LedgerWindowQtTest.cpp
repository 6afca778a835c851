// The account ledger window in the real Qt program, offscreen: it has no
// close box on screen, and a close asked by the window system (as a window
// manager that draws one anyway would) leaves it open with the user's entry.

#include "quoting/qt/QuotingQtFixture.h"

#include "accounting/receivables/accountRec.h"
#include "app/App.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtBackendImpl.h"
#include "platform/ui/controls/Label.h"
#include "records/nbillRec.h"
#include "records/store/customers/AccountFiles.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMainWindow>

#include <gtest/gtest.h>


namespace kbtest {
namespace {

// A Kestrelbid on the Qt backend over a fresh data folder, as the quoting
// windows' Qt tests have it.
using LedgerWindowQtTest = QuotingQtTest;

TEST_F(LedgerWindowQtTest, NoCloseBoxAndACloseFromTheWindowSystemLeavesItOpen) {
    kb::nbillRec e;
    e.set_invoiceNumber(700);
    e.set_amount(kb::Currency::fromCents(1000));
    e.set_balance(kb::Currency::fromCents(1000));
    e.set_status("N");
    e.set_statusLen(1);
    {
        auto s = kb::AccountFiles::open(70, true);
        ASSERT_TRUE(s && kb::writeAccountRec(*s, e, 0));
    }
    app->custdata.set_number(70);
    kb::accountRec& w = kb::accountRecInstance();
    w.initViewAcct();
    ASSERT_TRUE(w.isOpen());
    QMainWindow* frame = kb::ui::QtBackend::Impl::frameOf(w);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::CustomizeWindowHint)) << "only the buttons asked for are drawn";

    QCloseEvent close;
    QCoreApplication::sendEvent(frame, &close);
    EXPECT_TRUE(w.isOpen());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(w.entry->text(), "1");
    w.cancelBtn_Action();
    EXPECT_FALSE(w.isOpen());
}

} // namespace
} // namespace kbtest
