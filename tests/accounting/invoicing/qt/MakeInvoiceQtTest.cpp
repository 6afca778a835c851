// The Make Invoice window in the real Qt program, offscreen: the fields the
// user cannot type into (the address block and the two tax rates) are drawn
// in the window's colour, and the deposit, which takes typing, stays white.

#include "quoting/qt/QuotingQtFixture.h"

#include "accounting/invoicing/makeInvoice.h"
#include "platform/qt/QtBackendImpl.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"

#include <QPalette>
#include <QWidget>

namespace kbtest {
namespace {

// A Kestrelbid on the Qt backend over a fresh data folder.
using MakeInvoiceQtTest = QuotingQtTest;

TEST_F(MakeInvoiceQtTest, ReadOnlyFieldsAreDrawnInTheWindowsColour) {
    kb::makeInvoice& w = kb::makeInvoiceInstance();
    w.showCustInfo();
    w.show();
    const QColor windowColour(0xD1, 0xCB, 0xCD);
    for (const kb::ui::Control* c : {static_cast<const kb::ui::Control*>(w.company),
                                     static_cast<const kb::ui::Control*>(w.tx1),
                                     static_cast<const kb::ui::Control*>(w.tx2)}) {
        QWidget* shown = input::widgetOf(*c);
        ASSERT_NE(shown, nullptr) << c->name();
        for (auto group : {QPalette::Active, QPalette::Inactive})
            EXPECT_EQ(shown->palette().color(group, QPalette::Base), windowColour) << c->name();
    }
    EXPECT_EQ(input::widgetOf(*w.deposit)->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white))
        << "the deposit takes typing";
}

} // namespace
} // namespace kbtest
