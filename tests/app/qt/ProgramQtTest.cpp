// Kestrelbid on the Qt backend, offscreen: the program's own start on a
// temporary data folder, its main menu on screen, and the customer finder
// driven from there by real clicks and keys.

#include "customers/CustomerTestSupport.h"
#include "platform/qt/QtInput.h"
#include "support/AppTestFixture.h"

#include "app/App.h"
#include "app/MainMenu.h"
#include "customers/customerData.h"
#include "customers/findCustomer.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtBackendImpl.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "records/store/customers/CustomerStore.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>

#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

namespace kbtest {
namespace {

class ProgramQtTest : public ::testing::Test {
protected:
    ProgramQtTest() : data_(tmp_.path() / "KBdata") {
        qtApp();
        // The user's settings folder of this run lies in the temporary folder.
        ::setenv("XDG_DATA_HOME", (tmp_.path() / "share").c_str(), 1);
        makeKBdata(tmp_.path() / "KBdata");
        backend = std::make_unique<kb::ui::QtBackend>();
        app = std::make_unique<kb::App>(backend.get());
    }
    ~ProgramQtTest() override {
        app.reset();
        backend.reset();
        flushDeletes();
        ::unsetenv("XDG_DATA_HOME");
    }

    static QWidget* widget(const kb::ui::Control& c) { return kb::ui::QtBackend::Impl::widgetOf(c); }
    static QMainWindow* frame(const kb::ui::Window& w) { return kb::ui::QtBackend::Impl::frameOf(w); }

    AppTempFolder tmp_;
    ScopedDataFolder data_;
    std::unique_ptr<kb::ui::QtBackend> backend;
    std::unique_ptr<kb::App> app;
};

TEST_F(ProgramQtTest, StartsShowsTheMainMenuAndFindsCustomersByClicks) {
    appendCustomer({77, "Abbott Labels", "Boston"});
    appendCustomer({1234, "Acme Press", "Springfield"});

    ASSERT_TRUE(app->mystart());
    kb::MainMenu* mm = app->findWindow<kb::MainMenu>();
    ASSERT_NE(mm, nullptr);
    QMainWindow* mmFrame = frame(*mm);
    ASSERT_NE(mmFrame, nullptr);
    EXPECT_TRUE(mmFrame->isVisible());
    EXPECT_TRUE(std::filesystem::exists(tmp_.path() / "share" / "KBSettings" / "printSet"));
    auto* menuBar = mmFrame->menuBar();
    ASSERT_NE(menuBar, nullptr);
    EXPECT_EQ(menuBar->actions().size(), 4);

    // "Customer info" opens the finder with both customers listed.
    input::click(*mm->customerBtn);
    EXPECT_EQ(app->pendingAction, "INFO");
    kb::findCustomer* f = app->findWindow<kb::findCustomer>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(frame(*f)->isVisible());
    auto* table = qobject_cast<QTableView*>(widget(*f->CustomerListBox));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->model()->rowCount(), 2);

    // Search as you type, then Find: the customer is loaded and the pending
    // action runs; editing the customer's record is the one whose window is
    // here already.
    app->pendingAction = "CUST";
    input::typeInto(*f->companyName, "Acm");
    EXPECT_EQ(f->companyName->text(), "Acm");
    EXPECT_EQ(f->CustomerListBox->listIndex(), 1);
    input::click(*f->find);
    EXPECT_EQ(app->custdata.number(), 1234);
    EXPECT_EQ(app->findWindow<kb::findCustomer>(), nullptr);
    kb::customerData* editor = app->findWindow<kb::customerData>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->company->text(), "Acme Press");
    editor->close();

    // The finder again: adding customer 4321 opens the editor on it.
    input::click(*mm->customerBtn);
    EXPECT_EQ(app->pendingAction, "INFO");
    f = app->findWindow<kb::findCustomer>();
    ASSERT_NE(f, nullptr);
    input::typeInto(*f->customerNumber, "4321");
    input::click(*f->addNew);
    EXPECT_EQ(app->findWindow<kb::findCustomer>(), nullptr);
    editor = app->findWindow<kb::customerData>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(frame(*editor)->isVisible());
    EXPECT_EQ(app->custdata.number(), 4321);
    kb::ncompanyRec stored;
    EXPECT_TRUE(kb::CustomerStore::loadByNumber(stored, 4321)) << "a new customer is on file at once";
}

TEST_F(ProgramQtTest, TypingRightAfterTheFinderOpensLandsInTheCompanyField) {
    appendCustomer({77, "Abbott Labels", "Boston"});
    appendCustomer({1234, "Acme Press", "Springfield"});
    ASSERT_TRUE(app->mystart());
    kb::MainMenu* mm = app->findWindow<kb::MainMenu>();
    ASSERT_NE(mm, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame(*mm)));

    // O on the main menu starts an offset estimate with the finder; the keys
    // typed next, with no click or Tab, search by company name.
    input::key(*mm, Qt::Key_O);
    kb::findCustomer* f = app->findWindow<kb::findCustomer>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->focus(), f->companyName);
    input::type(*f, "acm");
    EXPECT_EQ(f->companyName->text(), "acm");
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget(*f->companyName))->text(), QString("acm"));
    EXPECT_EQ(f->CustomerListBox->listIndex(), 1);

    // Ctrl+Z, and Edit > Undo, take the typing back; the field keeps the key.
    input::key(*f, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f->companyName->text(), "");
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget(*f->companyName))->text(), QString());
    input::type(*f, "abb");
    QMenu* edit = nullptr;
    for (QAction* menu : frame(*f)->menuBar()->actions())
        if (menu->menu() && menu->text() == "&Edit") edit = menu->menu();
    ASSERT_NE(edit, nullptr);
    QAction* undo = edit->actions().value(0);
    ASSERT_NE(undo, nullptr);
    EXPECT_TRUE(undo->text().startsWith("&Undo"));
    Q_EMIT edit->aboutToShow();
    EXPECT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(f->companyName->text(), "");
    f->close();

    // The same by a click on "Offset estimate".
    input::click(*mm->offsetBtn);
    f = app->findWindow<kb::findCustomer>();
    ASSERT_NE(f, nullptr);
    input::type(*f, "abb");
    EXPECT_EQ(f->companyName->text(), "abb");
    EXPECT_EQ(f->CustomerListBox->listIndex(), 0);

    // Window > Main Menu, by its key in the finder, brings back a main menu
    // the user had minimised.
    frame(*mm)->showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(frame(*mm)->isMinimized());
    input::key(*f, Qt::Key_5, Qt::ControlModifier);
    EXPECT_FALSE(frame(*mm)->isMinimized());
    EXPECT_EQ(app->frontWindow(), mm);
}

} // namespace
} // namespace kbtest
