// The customer finder on Qt with a list longer than its view: a company found
// by typing into the search field (keys sent to the finder's window) is
// selected and scrolled to the top of the list on screen.

#include "customers/CustomerTestSupport.h"
#include "platform/qt/QtInput.h"
#include "platform/qt/QtTestApp.h"
#include "support/AppTestFixture.h"

#include "app/App.h"
#include "customers/findCustomer.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtBackendImpl.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"

#include <QMainWindow>
#include <QScrollBar>
#include <QTableView>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace kbtest {
namespace {

TEST(FindCustomerScrollQtTest, TheCompanyFoundByTypingIsTheTopRowOnScreen) {
    qtApp();
    AppTempFolder tmp;
    makeKBdata(tmp.path() / "KBdata");
    ScopedDataFolder data(tmp.path() / "KBdata");
    for (int i = 0; i < 80; ++i) appendCustomer({100 + i, "Company " + std::to_string(500 + i)});
    appendCustomer({7, "Zenith Graphics"});
    {
        auto backend = std::make_unique<kb::ui::QtBackend>();
        auto app = std::make_unique<kb::App>(backend.get());
        app->pendingAction = "INFO";
        kb::showFindCustomer();
        kb::findCustomer& f = kb::findCustomerInstance();
        auto* table = qobject_cast<QTableView*>(kb::ui::QtBackend::Impl::widgetOf(*f.CustomerListBox));
        QMainWindow* frame = kb::ui::QtBackend::Impl::frameOf(f);
        ASSERT_TRUE(table && frame && frame->windowHandle());
        QCoreApplication::processEvents();
        ASSERT_EQ(table->rowAt(0), 0);

        f.companyName->setFocus();
        kbtest::input::type(frame, "compANY 56");
        EXPECT_EQ(f.companyName->text(), "compANY 56");
        const int row = f.CustomerListBox->listIndex();
        ASSERT_GE(row, 0);
        EXPECT_EQ(f.CustomerListBox->cell(row, 0), "Company 560");
        EXPECT_EQ(f.CustomerListBox->scrollPosition(), row);
        EXPECT_EQ(table->rowAt(0), row) << "the found row is at the top of the list on screen";

        // The last company cannot come higher than the list's last page allows.
        for (int i = 0; i < 10; ++i) kbtest::input::key(frame, Qt::Key_Backspace);
        kbtest::input::type(frame, "z");
        EXPECT_EQ(f.CustomerListBox->listIndex(), 80);
        EXPECT_EQ(table->verticalScrollBar()->value(), table->verticalScrollBar()->maximum());
        EXPECT_TRUE(table->viewport()->rect().contains(table->visualRect(table->model()->index(80, 0))));

        app.reset();
        backend.reset();
    }
    flushDeletes();
}

} // namespace
} // namespace kbtest
