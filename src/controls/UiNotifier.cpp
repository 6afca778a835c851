/*
 * Passes messages, quit requests and file waits on to the running application. Repeated
 * waitingForFile calls share one wait window, which fileWaitEnded finishes.
 */
#include "controls/UiNotifier.h"

#include "controls/FileWaitWindow.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"

namespace kb {

int UiNotifier::MsgBox(const std::string& text, int style, const std::string& title) {
    // The lower layers use the framework's own style and answer numbers.
    return ui::MsgBox(text, style, title);
}

void UiNotifier::Quit() {
    // Counted even when no application is running to receive it.
    ++quitRequests_;
    if (ui::Application::hasCurrent()) ui::Application::current().quit();
}

bool UiNotifier::waitingForFile(const std::string& fileName, std::int64_t waitedTicks) {
    // True means keep waiting: 29 ticks show nothing, 30 open the window.
    if (waitedTicks < kShowWaitAfterTicks || !ui::Application::hasCurrent()) return true;
    ui::Application& app = ui::Application::current();
    FileWaitWindow* w = app.findWindow<FileWaitWindow>();
    if (!w) {
        w = &app.openNew<FileWaitWindow>();
        app.setCursor(ui::Cursor::Wait);
    }
    w->showWait(fileName, waitedTicks);
    return !w->gaveUp();
}

void UiNotifier::fileWaitEnded() {
    if (!ui::Application::hasCurrent()) return;
    ui::Application& app = ui::Application::current();
    // A wait too short to open the window leaves the cursor untouched here.
    if (FileWaitWindow* w = app.findWindow<FileWaitWindow>()) {
        w->finish();
        app.setCursor(ui::Cursor::Standard);
    }
}

} // namespace kb
