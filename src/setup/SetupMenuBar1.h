#pragma once
// KBSetup14's one menu bar: File (Page Setup, Print..., Quit) and Edit (the
// framework's editing of the focused text field). Every window of the setup
// program shows it; Print and Page Setup are answered by the application
// object for whichever window is in front. Item names are those of the main
// program's bar (controls/MenuBar1.h), so both programs bind the same names.

#include "platform/ui/windows/MenuBar.h"

#include <memory>

namespace kb::setup {

std::unique_ptr<ui::MenuBar> makeMenuBar1();

// The running application's menu bar; installs one when it has none yet.
ui::MenuBar& MenuBar1Instance();

} // namespace kb::setup
