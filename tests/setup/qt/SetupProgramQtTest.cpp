// KBSetup14 on the Qt backend, offscreen: its own start on a temporary data
// folder, the main window on screen, and the offset press window opened and
// driven by clicks and keys sent to the top-level windows, as the window
// system delivers them, down to the standards file on disk.

#include "platform/qt/QtInput.h"
#include "platform/qt/QtTestApp.h"
#include "support/AppTestFixture.h"
#include "support/FileBytes.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "controls/cursorBevBtn.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtBackendImpl.h"
#include "platform/ui/controls/PushButton.h"
#include "setup/SetupApp.h"
#include "setup/SetupMain.h"
#include "setup/bindery/programming.h"
#include "setup/prepress/fileHandling.h"
#include "setup/offset/offsetPresses.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace kbtest {
namespace {

class SetupProgramQtTest : public ::testing::Test {
protected:
    SetupProgramQtTest() : data_(tmp_.path() / "KBdata") {
        qtApp();
        makeKBdata(tmp_.path() / "KBdata");
        backend = std::make_unique<kb::ui::QtBackend>();
        app = std::make_unique<kb::setup::App>(backend.get());
    }
    ~SetupProgramQtTest() override {
        app.reset();
        backend.reset();
        flushDeletes();
    }

    static QMainWindow* frame(const kb::ui::Window& w) { return kb::ui::QtBackend::Impl::frameOf(w); }
    AppTempFolder tmp_;
    ScopedDataFolder data_;
    std::unique_ptr<kb::ui::QtBackend> backend;
    std::unique_ptr<kb::setup::App> app;
};

TEST_F(SetupProgramQtTest, StartsOpensAPressAndSavesItByClicksAndKeys) {
    ASSERT_TRUE(app->Event_Open());
    kb::setup::SetupMain* main = app->findWindow<kb::setup::SetupMain>();
    ASSERT_NE(main, nullptr);
    QMainWindow* mainFrame = frame(*main);
    ASSERT_NE(mainFrame, nullptr);
    EXPECT_TRUE(mainFrame->isVisible());
    EXPECT_EQ(mainFrame->windowTitle(), "Setup Main Menu");
    ASSERT_NE(mainFrame->menuBar(), nullptr);
    EXPECT_EQ(mainFrame->menuBar()->actions().size(), 2);

    input::click(*main->PressRates);
    auto* w = dynamic_cast<kb::setup::offsetPresses*>(app->frontWindow());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(frame(*w)->isVisible());
    EXPECT_EQ(frame(*w)->windowTitle(), "Offset Press Setup");

    // A click into the press name, then on by Tab to the hourly rate.
    input::typeInto(*w->pressName, "Komori");
    EXPECT_EQ(w->pressName->text(), "Komori");
    input::key(*w, Qt::Key_Tab);
    EXPECT_EQ(w->focus(), w->pressRate);
    input::type(*w, "62.5");
    EXPECT_EQ(w->pressRate->text(), "62.5");

    // Tab on through the window's keyboard order to OK; the space bar
    // pushes it (a click would do the same).
    for (int i = 0; i < 17; ++i) input::key(*w, Qt::Key_Tab);
    ASSERT_EQ(w->focus(), w->OK);
    input::key(*w, Qt::Key_Space);
    EXPECT_EQ(app->findWindow<kb::setup::offsetPresses>(), nullptr) << "OK closes the window";
    const std::string img = kb::test::fileBytes(tmp_.path() / "KBdata" / "KB14digitalstds");
    ASSERT_EQ(img.size(), 287598u);
    EXPECT_EQ(img.substr(77574 + (2 * 31 + 1) * 42, 7), "\x06Komori");
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | static_cast<unsigned char>(img[1418 + i]);
    double rate;
    std::memcpy(&rate, &bits, sizeof rate);
    EXPECT_DOUBLE_EQ(rate, 62.5);
}

// The file handling window, opened by a click on the main window: a cost
// typed, Tab on to its sell (recomputed as the cost is left), a sell typed
// in the next row works back that row's cost, then OK by the keyboard.
TEST_F(SetupProgramQtTest, FileHandlingByClicksAndKeys) {
    ASSERT_TRUE(app->Event_Open());
    app->std.set_markup(20.0f);
    kb::setup::SetupMain* main = app->findWindow<kb::setup::SetupMain>();
    ASSERT_NE(main, nullptr);
    input::click(*main->FileHandling);
    auto* w = dynamic_cast<kb::setup::fileHandling*>(app->frontWindow());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(frame(*w)->isVisible());
    EXPECT_EQ(frame(*w)->windowTitle(), "File Handling");

    input::typeInto(*w->fileHandCost[1], "10");
    input::key(*w, Qt::Key_Tab);
    EXPECT_EQ(w->focus(), w->fileHandSell[1]);
    EXPECT_EQ(w->fileHandSell[1]->text(), "12.50");
    input::key(*w, Qt::Key_Tab);  // on to row 2's name, then its cost and sell
    input::key(*w, Qt::Key_Tab);
    input::key(*w, Qt::Key_Tab);
    ASSERT_EQ(w->focus(), w->fileHandSell[2]);
    input::type(*w, "25");
    input::key(*w, Qt::Key_Tab);
    EXPECT_EQ(w->fileHandCost[2]->text(), "20.00");
    // Rows 3 to 8 (three fields each), then OK; row 9 is fixed.
    for (int i = 0; i < 18; ++i) input::key(*w, Qt::Key_Tab);
    ASSERT_EQ(w->focus(), w->OK);
    input::key(*w, Qt::Key_Space);
    EXPECT_EQ(app->findWindow<kb::setup::fileHandling>(), nullptr) << "OK closes the window";
    const std::string img = kb::test::fileBytes(tmp_.path() / "KBdata" / "KB14digitalstds");
    ASSERT_EQ(img.size(), 287598u);
    auto int32At = [&img](std::size_t off) {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(img[off + i]);
        return static_cast<std::int32_t>(v);
    };
    EXPECT_EQ(int32At(5168 + 992 + 4 * 2), 5000);
    EXPECT_EQ(int32At(5168 + 992 + 4 * 3), 10000);
}

// Every pre-press and shop-settings window opens on screen from its button,
// with its title, and closes by its close box without storing anything.
TEST_F(SetupProgramQtTest, PrepressAndShopWindowsOpenFromTheirButtons) {
    ASSERT_TRUE(app->Event_Open());
    kb::setup::SetupMain* main = app->findWindow<kb::setup::SetupMain>();
    ASSERT_NE(main, nullptr);
    const std::string before = kb::test::fileBytes(tmp_.path() / "KBdata" / "KB14digitalstds");
    const std::pair<kb::cursorBevBtn*, const char*> buttons[] = {
        {main->General, "General"},
        {main->SaleCategories, "Sales Categories"},
        {main->Paper, "Paper"},
        {main->GeneralPp, "General Pre-Press"},
        {main->FileHandling, "File Handling"},
        {main->Proofs, "Proofs"},
        {main->ppmisc, "AA/Misc. Pre-Press Charges"},
    };
    for (const auto& [button, title] : buttons) {
        SCOPED_TRACE(title);
        input::click(*button);
        kb::ui::Window* w = app->frontWindow();
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w, main);
        ASSERT_TRUE(frame(*w)->isVisible());
        EXPECT_EQ(frame(*w)->windowTitle().toStdString(), title);
        input::key(*w, Qt::Key_Tab);
        EXPECT_NE(w->focus(), nullptr);
        frame(*w)->close();
        EXPECT_TRUE(w->isClosed());
        flushDeletes();
    }
    EXPECT_TRUE(kb::test::fileBytes(tmp_.path() / "KBdata" / "KB14digitalstds") == before);
}

// The booklet programming window on screen: minutes typed price their row at
// once, Tab through the sell changes nothing, and the OK writes the file; the
// bindery, book binding and misc-charge preset windows open from their
// buttons and close by their close boxes without storing anything.
TEST_F(SetupProgramQtTest, ProgrammingAndBinderyWindowsByClicksAndKeys) {
    ASSERT_TRUE(app->Event_Open());
    app->dig.set_dMarkup(10000);
    app->dig.set_progRate(30000);
    kb::setup::SetupMain* main = app->findWindow<kb::setup::SetupMain>();
    ASSERT_NE(main, nullptr);
    const std::string before = kb::test::fileBytes(tmp_.path() / "KBdata" / "KB14digitalstds");
    const std::pair<kb::cursorBevBtn*, const char*> buttons[] = {
        {main->Online, "Online Bindery"},
        {main->Offline, "Offline Bindery"},
        {main->Book, "Book Binding"},
        {main->MiscCharges, "Misc Charges"},
    };
    for (const auto& [button, title] : buttons) {
        SCOPED_TRACE(title);
        input::click(*button);
        kb::ui::Window* w = app->frontWindow();
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w, main);
        ASSERT_TRUE(frame(*w)->isVisible());
        EXPECT_EQ(frame(*w)->windowTitle().toStdString(), title);
        input::key(*w, Qt::Key_Tab);
        EXPECT_NE(w->focus(), nullptr);
        frame(*w)->close();
        EXPECT_TRUE(w->isClosed());
        flushDeletes();
    }
    EXPECT_TRUE(kb::test::fileBytes(tmp_.path() / "KBdata" / "KB14digitalstds") == before);

    input::click(*main->Programming);
    auto* w = dynamic_cast<kb::setup::programming*>(app->frontWindow());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(frame(*w)->isVisible());
    EXPECT_EQ(frame(*w)->windowTitle(), "Booklet programming");
    input::typeInto(*w->progMin[1], "30");
    EXPECT_EQ(w->digSell[1]->text(), "37.50");
    input::key(*w, Qt::Key_Tab);
    EXPECT_EQ(w->focus(), w->digSell[1]);
    input::key(*w, Qt::Key_Tab);
    EXPECT_EQ(w->digSell[1]->text(), "37.50") << "nothing worked back by tabbing through";
    input::click(*w->OK);
    EXPECT_EQ(app->findWindow<kb::setup::programming>(), nullptr) << "OK closes the window";
    const std::string img = kb::test::fileBytes(tmp_.path() / "KBdata" / "KB14digitalstds");
    ASSERT_EQ(img.size(), 287598u);
    EXPECT_EQ(img.substr(5168 + 462 + 4, 4), std::string("\x00\x00\x3a\x98", 4));
}

} // namespace
} // namespace kbtest
