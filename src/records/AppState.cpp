/*
 * Holds the process-wide pointer to the current AppState without owning it: whoever installs an
 * object must keep it alive until it is replaced.
 */
#include "records/AppState.h"

#include <stdexcept>

namespace kb {

namespace {
AppState* gCurrentApp = nullptr;
}

AppState& AppInstance() {
    if (!gCurrentApp) throw std::logic_error("no application object is installed");
    return *gCurrentApp;
}

bool hasAppInstance() { return gCurrentApp != nullptr; }

AppState* setAppInstance(AppState* app) {
    AppState* previous = gCurrentApp;
    gCurrentApp = app;
    return previous;
}

} // namespace kb
