/*
 * Keeps the current notifier in one pointer, which nested ScopedNotifier objects must restore in
 * reverse order of creation.
 */
#include "records/Notifier.h"

namespace kb {

namespace {
Notifier* gCurrent = nullptr;
}

Notifier& notifier() {
    if (gCurrent) return *gCurrent;
    static RecordingNotifier fallback;
    return fallback;
}

ScopedNotifier::ScopedNotifier(Notifier& n) : previous_(gCurrent) { gCurrent = &n; }
ScopedNotifier::~ScopedNotifier() { gCurrent = previous_; }

} // namespace kb
