#pragma once
// The small window that shows while the program waits for a data file that
// another workstation is using: which file, how long so far, and "Give up".
// It is no dialog: the wait goes on behind it, the other windows are drawn
// and timers run; pressing "Give up" (or its close box) ends the wait at the
// next attempt, and the operation that wanted the file is abandoned.

#include <cstdint>
#include <string>

#include "platform/ui/windows/Window.h"

namespace kb {

namespace ui {
class Label;
class PushButton;
} // namespace ui

class FileWaitWindow : public ui::Window {
public:
    void layout() override;
    bool Event_CancelClose() override;

    // Shows the file and the seconds waited.
    void showWait(const std::string& fileName, std::int64_t waitedTicks);
    static std::string waitText(const std::string& fileName, std::int64_t waitedTicks);

    bool gaveUp() const { return gaveUp_; }
    // Closes the window once the wait is over (not a giving up).
    void finish();

    ui::Label* waitText_ = nullptr;
    ui::PushButton* giveUpBtn = nullptr;

private:
    bool gaveUp_ = false;
    bool finishing_ = false;
};

} // namespace kb
