#pragma once
// The setup windows that are not part of this version yet. Their buttons say
// so through the main program's "not available yet" message, naming the
// window, so a button never fails silently. Each window that is built leaves
// this list.

#include "controls/NotAvailable.h"

#include <string>
#include <vector>

namespace kb::setup {

// The list: the routine the main window would run ("General.showgeneral")
// and the window's title.
const std::vector<UnavailableFunction>& unavailableSetupWindows();

bool isSetupWindowNotAvailable(const std::string& routine);

// Shows "<window title> is not available yet."
void setupWindowNotAvailable(const std::string& routine);

} // namespace kb::setup
