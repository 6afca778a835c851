// While the opener waits for a file another workstation is using, the
// program shows which file and for how long, keeps its timers running, and
// lets the user give the wait up; a wait that ends takes the window away.
#include "support/AppTestFixture.h"

#include "controls/FileWaitWindow.h"
#include "app/MainMenu.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Timer.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"

namespace kbtest {
namespace {

using kb::FileWaitWindow;

TEST_F(AppTest, WaitingForABusyFileShowsAWindowThatCanGiveUp) {
    startApp();
    auto holder = kb::DataOpener::tryOpen(true, kb::DataFolder::file("quotes"));
    if (!holder) {
        kb::DataOpener::createIfMissing(kb::DataFolder::file("quotes"));
        holder = kb::DataOpener::tryOpen(true, kb::DataFolder::file("quotes"));
    }
    ASSERT_TRUE(holder);

    // A timer of the main menu keeps firing during the wait; after two
    // seconds it finds the wait window showing and gives up, as a click would.
    kb::MainMenu& menu = kb::MainMenuInstance();
    auto* t = menu.add<kb::ui::Timer>("testTimer", {0, 0, 0, 0});
    int fired = 0;
    std::string shown;
    t->Action = [&] {
        ++fired;
        if (auto* w = app.findWindow<FileWaitWindow>(); w && fired == 4) {
            shown = w->waitText_->text();
            drv.click(*w->giveUpBtn);
        }
    };
    t->setPeriod(500);
    t->setMode(kb::ui::Timer::ModeMultiple);

    const std::size_t cursorsBefore = backend.cursors.size();
    EXPECT_FALSE(kb::openDataStream(false, kb::DataFolder::file("quotes")));
    t->setMode(kb::ui::Timer::ModeOff);
    EXPECT_EQ(shown, "Waiting for the file quotes, which another workstation is using (1 s).");
    EXPECT_EQ(fired, 4);
    EXPECT_EQ(app.findWindow<FileWaitWindow>(), nullptr) << "the window goes with the wait";
    ASSERT_EQ(backend.cursors.size(), cursorsBefore + 2);
    EXPECT_EQ(backend.cursors[cursorsBefore], kb::ui::Cursor::Wait);
    EXPECT_EQ(backend.cursors[cursorsBefore + 1], kb::ui::Cursor::Standard);
    // No "Unable to open file" message: the user chose to stop.
    EXPECT_TRUE(backend.dialogs.shown().empty());
}

TEST_F(AppTest, AShortWaitShowsNothingAndAnEndedWaitClosesTheWindow) {
    startApp();
    kb::Notifier& n = kb::notifier();
    EXPECT_TRUE(n.waitingForFile("jobnum", 10));
    EXPECT_EQ(app.findWindow<FileWaitWindow>(), nullptr);
    EXPECT_TRUE(n.waitingForFile("jobnum", 90));
    auto* w = app.findWindow<FileWaitWindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->waitText_->text(), "Waiting for the file jobnum, which another workstation is using (1 s).");
    EXPECT_FALSE(w->close()) << "the close box gives up; the window stays until the wait ends";
    EXPECT_FALSE(n.waitingForFile("jobnum", 100));
    n.fileWaitEnded();
    EXPECT_EQ(app.findWindow<FileWaitWindow>(), nullptr);
}

} // namespace
} // namespace kbtest
