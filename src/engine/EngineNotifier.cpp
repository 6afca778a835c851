/*
 * Chooses who hears of a failed price: the notifier of the innermost live scope, else one shared
 * message-box notifier.
 */
#include "engine/EngineNotifier.h"

#include "records/Notifier.h"

namespace kb {

namespace {
EngineNotifier* gCurrent = nullptr;
}

void MessageBoxEngineNotifier::pricingFailed(const std::string& text, const std::string& title) {
    notifier().MsgBox(text, msg::kOK + msg::kCaution, title);
}

EngineNotifier& engineNotifier() {
    if (gCurrent) return *gCurrent;
    static MessageBoxEngineNotifier fallback;
    return fallback;
}

// Scopes must end in reverse order, since each puts back the pointer it found, and n must outlive
// its scope.
ScopedEngineNotifier::ScopedEngineNotifier(EngineNotifier& n) : previous_(gCurrent) { gCurrent = &n; }
ScopedEngineNotifier::~ScopedEngineNotifier() { gCurrent = previous_; }

} // namespace kb
