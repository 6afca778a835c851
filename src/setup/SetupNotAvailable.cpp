/*
 * Looks routines up in one list, built on first use and returned by reference, to tell whether a
 * window is unavailable and to word its message.
 */
#include "setup/SetupNotAvailable.h"

namespace kb::setup {

const std::vector<UnavailableFunction>& unavailableSetupWindows() {
    static const std::vector<UnavailableFunction> list = {};
    return list;
}

bool isSetupWindowNotAvailable(const std::string& routine) {
    return findUnavailable(unavailableSetupWindows(), routine) != nullptr;
}

void setupWindowNotAvailable(const std::string& routine) {
    // The main program's message, named by the window's title.
    const UnavailableFunction* f = findUnavailable(unavailableSetupWindows(), routine);
    // A routine without an entry is named by its own text.
    notAvailableYet(f ? f->title : routine);
}

} // namespace kb::setup
