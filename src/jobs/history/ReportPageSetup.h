#pragma once
// The page setup dialog over one of the program's stored page setups (made
// with the framework's defaults when there is none yet); a setup the user
// changed is kept as its stored text, Base64 in lines of 76 characters, so it
// is written back with the other printer settings at quit.

#include <memory>
#include <string>

namespace kb {

namespace ui {
class PrinterSetup;
}

// False when the user cancelled the dialog.
bool pageSetupKept(std::shared_ptr<ui::PrinterSetup>& setup, std::string& storedText);

} // namespace kb
