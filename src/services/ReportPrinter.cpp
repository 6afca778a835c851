#include "services/ReportPrinter.h"

#include "platform/runtime/Base64.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "records/ModuleState.h"

namespace kb {

bool pageSetupKept(std::shared_ptr<ui::PrinterSetup>& setup, std::string& storedText) {
    if (!setup) setup = std::make_shared<ui::PrinterSetup>();
    if (!ui::PageSetupDialog(*setup)) return false;
    // Compared with what the stored text decodes to, so a setup confirmed
    // unchanged leaves the stored text exactly as it was.
    if (setup->setupString() != decodeBase64(storedText).value_or(""))
        storedText = encodeBase64(setup->setupString(), 76);
    return true;
}

bool reportPageSetup(ModuleState& state) { return pageSetupKept(state.reportPrinter, state.ReportSettings); }

std::unique_ptr<ui::Graphics> openReportPrintJob(ModuleState& state) {
    if (!reportPageSetup(state)) return nullptr;
    return ui::OpenPrinterDialog(state.reportPrinter.get());
}

ReportFace boldReportFace(const std::string& propFontReg, const std::string& propFontBold, bool okToBold) {
    if (okToBold) return {propFontReg, true};
    return {propFontBold, false};
}

} // namespace kb
