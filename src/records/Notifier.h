#pragma once
// How the layers below the windows talk to the person at the screen. The
// record stores, the standards file and the engine never open a window: they
// hand a message to the current notifier, which the application implements
// with real message boxes and tests implement by recording.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace kb {

// Message box styles: buttons + icon, as the framework's MsgBox takes them.
namespace msg {
constexpr int kOK = 0, kOKCancel = 1, kYesNo = 4;
constexpr int kStop = 16, kQuestion = 32, kCaution = 48, kNote = 64;
// Answers.
constexpr int kAnswerOK = 1, kAnswerCancel = 2, kAnswerYes = 6, kAnswerNo = 7;
} // namespace msg

class Notifier {
public:
    virtual ~Notifier() = default;
    // A modal message box; returns the button pressed (msg::kAnswer...).
    virtual int MsgBox(const std::string& text, int style = msg::kOK, const std::string& title = "") = 0;
    // The program must end once the current event is done (a missing data
    // folder or counter file). Callers return at once after asking.
    virtual void Quit() = 0;

    // A file that another workstation holds is being waited for. Called
    // before each pause of the wait with the file's name and the ticks waited
    // so far, while the program keeps drawing its windows and running its
    // timers; false gives the wait up at once (the person at the screen
    // chose to). The default waits on.
    virtual bool waitingForFile(const std::string& fileName, std::int64_t waitedTicks) {
        (void)fileName;
        (void)waitedTicks;
        return true;
    }
    // The wait is over: the file was opened, or the wait given up.
    virtual void fileWaitEnded() {}
};

// The current notifier; a RecordingNotifier that answers OK until one is set.
Notifier& notifier();

class ScopedNotifier {
public:
    explicit ScopedNotifier(Notifier& n);
    ~ScopedNotifier();
    ScopedNotifier(const ScopedNotifier&) = delete;
    ScopedNotifier& operator=(const ScopedNotifier&) = delete;

private:
    Notifier* previous_;
};

// Records every message and quit request; answers from a queue (OK, or the
// box's first button, when the queue is empty). Used by tests and by batch
// callers that collect messages instead of showing one per job.
class RecordingNotifier : public Notifier {
public:
    struct Message {
        std::string text;
        int style;
        std::string title;
    };

    int MsgBox(const std::string& text, int style = msg::kOK, const std::string& title = "") override {
        messages.push_back({text, style, title});
        if (!answers.empty()) {
            int a = answers.front();
            answers.pop_front();
            return a;
        }
        return (style % 16) == msg::kYesNo ? msg::kAnswerYes : msg::kAnswerOK;
    }
    void Quit() override { ++quitRequests; }
    bool waitingForFile(const std::string& fileName, std::int64_t waitedTicks) override {
        if (waits.empty() || waits.back() != fileName || !waiting) waits.push_back(fileName);
        waiting = true;
        return giveUpAfterTicks < 0 || waitedTicks < giveUpAfterTicks;
    }
    void fileWaitEnded() override {
        waiting = false;
        ++waitsEnded;
    }

    std::vector<Message> messages;
    std::deque<int> answers;
    int quitRequests = 0;
    // The files waited for, one entry per wait; how many waits ended; and,
    // when not negative, after how many ticks of a wait to give it up.
    std::vector<std::string> waits;
    bool waiting = false;
    int waitsEnded = 0;
    std::int64_t giveUpAfterTicks = -1;
};

} // namespace kb
