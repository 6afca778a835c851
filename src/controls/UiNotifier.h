#pragma once
// Shows the messages of the record stores, the standards file and the engine
// as real message boxes of the running application, and passes their quit
// requests on to it. While the opener waits for a file another workstation
// is using, a small window says so and offers "Give up" (FileWaitWindow);
// the wait cursor shows meanwhile.

#include "records/Notifier.h"

namespace kb {

class UiNotifier : public Notifier {
public:
    // A wait shorter than this (half a second) shows nothing.
    static constexpr std::int64_t kShowWaitAfterTicks = 30;

    int MsgBox(const std::string& text, int style = msg::kOK, const std::string& title = "") override;
    void Quit() override;
    bool waitingForFile(const std::string& fileName, std::int64_t waitedTicks) override;
    void fileWaitEnded() override;
    // How many times quit was asked for (a start that must end asks once).
    int quitRequests() const { return quitRequests_; }

private:
    int quitRequests_ = 0;
};

} // namespace kb
