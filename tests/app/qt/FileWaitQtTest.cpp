// On the Qt backend, offscreen: while the program waits for a file that
// another workstation holds, the wait window takes a real click on "Give up"
// and no other window takes any input.

#include "platform/qt/QtInput.h"
#include "platform/qt/QtTestApp.h"
#include "support/AppTestFixture.h"

#include "app/App.h"
#include "controls/FileWaitWindow.h"
#include "app/MainMenu.h"
#include "controls/cursorBevBtn.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtBackendImpl.h"
#include "platform/ui/controls/PushButton.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>

namespace kbtest {
namespace {

TEST(FileWaitQtTest, GiveUpTakesARealClickAndOtherWindowsTakeNone) {
    qtApp();
    AppTempFolder tmp;
    ::setenv("XDG_DATA_HOME", (tmp.path() / "share").c_str(), 1);
    makeKBdata(tmp.path() / "KBdata");
    ScopedDataFolder data(tmp.path() / "KBdata");
    {
        auto backend = std::make_unique<kb::ui::QtBackend>();
        auto app = std::make_unique<kb::App>(backend.get());
        ASSERT_TRUE(app->mystart());
        kb::MainMenu* mm = app->findWindow<kb::MainMenu>();
        ASSERT_NE(mm, nullptr);
        const auto quotes = kb::DataFolder::file("quotes");
        kb::DataOpener::createIfMissing(quotes);
        auto holder = kb::DataOpener::tryOpen(true, quotes);
        ASSERT_TRUE(holder);

        bool sawWindow = false;
        const std::string pendingBefore = app->pendingAction;
        QTimer::singleShot(1500, [&] {
            kb::FileWaitWindow* w = app->findWindow<kb::FileWaitWindow>();
            if (!w) return;
            sawWindow = true;
            // A click on the main menu meanwhile is not taken.
            input::click(*mm->customerBtn);
            input::click(*w->giveUpBtn);
        });
        QTimer::singleShot(20000, [&] { holder.reset(); });  // never a wait of three minutes
        EXPECT_FALSE(kb::openDataStream(false, quotes));
        EXPECT_TRUE(sawWindow);
        EXPECT_TRUE(holder.has_value()) << "the wait ended by the click, not by the file coming free";
        EXPECT_EQ(app->pendingAction, pendingBefore);
        EXPECT_EQ(app->findWindow<kb::FileWaitWindow>(), nullptr);
        app.reset();
        backend.reset();
    }
    flushDeletes();
    ::unsetenv("XDG_DATA_HOME");
}

} // namespace
} // namespace kbtest
