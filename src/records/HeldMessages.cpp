#include "records/HeldMessages.h"

namespace kb {

HeldMessages::HeldMessages() : previous_(notifier()), current_(*this) {}

HeldMessages::~HeldMessages() {
    // Left by an exception on its way: what was said still reaches the user,
    // and the exception is the one that goes on.
    try {
        release();
    } catch (...) {
    }
}

int HeldMessages::MsgBox(const std::string& text, int style, const std::string& title) {
    // A question needs its answer now.
    if (style % 16 != msg::kOK) return previous_.MsgBox(text, style, title);
    held_.push_back({text, style, title});
    return msg::kAnswerOK;
}

void HeldMessages::Quit() { previous_.Quit(); }

bool HeldMessages::waitingForFile(const std::string& fileName, std::int64_t waitedTicks) {
    return previous_.waitingForFile(fileName, waitedTicks);
}

void HeldMessages::fileWaitEnded() { previous_.fileWaitEnded(); }

std::string HeldMessages::take() {
    std::string joined;
    for (const Held& h : held_) joined += (joined.empty() ? "" : " ") + h.text;
    held_.clear();
    return joined;
}

void HeldMessages::release() {
    std::vector<Held> shown;
    shown.swap(held_);
    for (const Held& h : shown) previous_.MsgBox(h.text, h.style, h.title);
}

} // namespace kb
