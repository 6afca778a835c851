// The Make Invoice window in the real Qt program, offscreen: the fields the
// user cannot type into (the address block and the two tax rates) are drawn
// in the window's colour, and the deposit, which takes typing, stays white.

#include "platform/qt/QtInput.h"
#include "support/AppTestFixture.h"

#include "accounting/invoicing/makeInvoice.h"
#include "app/App.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtBackendImpl.h"
#include "platform/ui/TextArea.h"
#include "platform/ui/TextField.h"

#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace kbtest {
namespace {

class MakeInvoiceQtTest : public ::testing::Test {
protected:
    MakeInvoiceQtTest() : data_(tmp_.path() / "KBdata") {
        qtApp();
        makeKBdata(tmp_.path() / "KBdata");
        backend = std::make_unique<kb::ui::QtBackend>();
        app = std::make_unique<kb::App>(backend.get());
    }
    ~MakeInvoiceQtTest() override {
        app.reset();
        backend.reset();
        flushDeletes();
    }

    AppTempFolder tmp_;
    ScopedDataFolder data_;
    std::unique_ptr<kb::ui::QtBackend> backend;
    std::unique_ptr<kb::App> app;
};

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
