#pragma once
// The notices the layers below give while an operation runs (a file that
// cannot be opened, a wait given up), held so that an operation which fails
// tells the user once, in one message of its own that carries their words.
// Questions, waits and quit requests are not held: they go on at once to the
// notifier that was current. Notices still held when the holder goes are
// shown then, through that notifier, so nothing said is lost.

#include <string>
#include <vector>

#include "records/Notifier.h"

namespace kb {

class HeldMessages : public Notifier {
public:
    HeldMessages();
    ~HeldMessages() override;
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    int MsgBox(const std::string& text, int style = msg::kOK, const std::string& title = "") override;
    void Quit() override;
    bool waitingForFile(const std::string& fileName, std::int64_t waitedTicks) override;
    void fileWaitEnded() override;

    // The notices held so far, joined by blanks, and no longer held.
    std::string take();
    // Shows the notices held so far through the notifier that was current.
    void release();

private:
    struct Held {
        std::string text;
        int style;
        std::string title;
    };
    Notifier& previous_;
    ScopedNotifier current_;
    std::vector<Held> held_;
};

} // namespace kb
