/*
 * Shows the page setup dialog and re-encodes the setup only when its text differs from the stored
 * one.
 */
#include "jobs/history/ReportPageSetup.h"

#include "platform/runtime/Base64.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PrinterSetup.h"

namespace kb {

bool pageSetupKept(std::shared_ptr<ui::PrinterSetup>& setup, std::string& storedText) {
    if (!setup) setup = std::make_shared<ui::PrinterSetup>();
    if (!ui::PageSetupDialog(*setup)) return false;
    // Stored text that can't be decoded compares as empty.
    if (setup->setupString() != decodeBase64(storedText).value_or(""))
        storedText = encodeBase64(setup->setupString(), 76);
    return true;
}

} // namespace kb
