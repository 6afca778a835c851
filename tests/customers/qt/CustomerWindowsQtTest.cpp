// The customer finder and editor on the Qt backend, driven by real widget
// clicks and keys: search as you type, a row click that opens the editor, an
// edit saved to disk.

#include "customers/CustomerTestSupport.h"
#include "platform/qt/QtInput.h"
#include "support/AppTestFixture.h"

#include "app/App.h"
#include "customers/customerData.h"
#include "customers/findCustomer.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtBackendImpl.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextField.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

namespace kbtest {
namespace {

// Runs the finder and the editor on real Qt widgets over a data folder in a temporary place. The
// fixture creates the Qt application, the data folder, the backend and the app in that order, and
// drops the app before the backend because the app was given a plain pointer to it. The test
// passes from finder to editor through a row click and reads the saved record back.
class CustomerWindowsQtTest : public ::testing::Test {
protected:
    CustomerWindowsQtTest() : data_(tmp_.path() / "KBdata") {
        qtApp();
        makeKBdata(tmp_.path() / "KBdata");
        backend = std::make_unique<kb::ui::QtBackend>();
        app = std::make_unique<kb::App>(backend.get());
    }
    ~CustomerWindowsQtTest() override {
        app.reset();
        backend.reset();
        flushDeletes();
    }

    static QWidget* widget(const kb::ui::Control& c) { return kb::ui::QtBackend::Impl::widgetOf(c); }

    // Must stay declared before data_, which is built from its path: members are initialised in
    // declaration order.
    AppTempFolder tmp_;
    ScopedDataFolder data_;
    std::unique_ptr<kb::ui::QtBackend> backend;
    std::unique_ptr<kb::App> app;
};

TEST_F(CustomerWindowsQtTest, FindByTypingClickTheRowEditAndSave) {
    appendCustomer({77, "Abbott Labels", "Boston"});
    appendCustomer({1234, "Acme Press", "Springfield"});
    app->pendingAction = "CUST";
    kb::showFindCustomer();
    kb::findCustomer& f = kb::findCustomerInstance();

    auto* table = qobject_cast<QTableView*>(widget(*f.CustomerListBox));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->model()->rowCount(), 2);
    EXPECT_EQ(table->model()->index(1, 0).data().toString(), "Acme Press");

    // Lower-case "acm" has to find "Acme Press", which is row 1 because "Abbott Labels" sorts
    // before it.
    input::typeInto(*f.companyName, "acm");
    EXPECT_EQ(f.companyName->text(), "acm");
    EXPECT_EQ(f.CustomerListBox->listIndex(), 1);

    // visualRect gives viewport coordinates, so the click is sent to the viewport and not to the
    // table itself.
    input::click(table->viewport(), table->visualRect(table->model()->index(1, 0)).center());
    EXPECT_EQ(app->custdata.number(), 1234);
    EXPECT_EQ(app->findWindow<kb::findCustomer>(), nullptr);

    kb::customerData* editor = app->findWindow<kb::customerData>();
    ASSERT_NE(editor, nullptr);
    auto* company = qobject_cast<QLineEdit*>(widget(*editor->company));
    ASSERT_NE(company, nullptr);
    EXPECT_EQ(company->text(), "Acme Press");
    auto* addressType = qobject_cast<QComboBox*>(widget(*editor->addressType));
    ASSERT_NE(addressType, nullptr);
    EXPECT_EQ(addressType->count(), 7);

    input::typeInto(*editor->website, "acme.example");
    EXPECT_EQ(editor->website->text(), "acme.example");
    input::click(*editor->saveBtn);
    EXPECT_EQ(app->findWindow<kb::customerData>(), nullptr);
    // Records count from 0 in the order they were appended, so index 1 is Acme Press, number 1234.
    EXPECT_EQ(recordAt(1).website(), "acme.example");
    EXPECT_EQ(recordAt(1).company(1), "Acme Press") << "Ship To filled from Bill To";
}

} // namespace
} // namespace kbtest
