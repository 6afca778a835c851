#pragma once
// The report page setup that most printed lists share: its page setup
// dialog, with a confirmed setup kept as the stored text when it differs from
// what is stored, then the print dialog. Either dialog cancelled prints
// nothing and says nothing.

#include <memory>
#include <string>

namespace kb {

struct ModuleState;

namespace ui {
class Graphics;
class PrinterSetup;
}

// The page setup dialog over one of the program's stored page setups (made
// with the framework's defaults when there is none yet); a confirmed setup
// that differs from what the stored text decodes to becomes the stored text,
// Base64 in lines of 76 characters. False when the user cancelled.
bool pageSetupKept(std::shared_ptr<ui::PrinterSetup>& setup, std::string& storedText);

// The page setup dialog of the report setup; false when cancelled.
bool reportPageSetup(ModuleState& state);

// Page setup, then the print dialog: the job's first page, or null when
// either dialog was cancelled.
std::unique_ptr<ui::Graphics> openReportPrintJob(ModuleState& state);

// The face of the shop's bold report text: the proportional font drawn bold
// where it may be, otherwise its bold face drawn plain.
struct ReportFace {
    std::string font;
    bool bold = true;
};
ReportFace boldReportFace(const std::string& propFontReg, const std::string& propFontBold, bool okToBold);

} // namespace kb
