/*
 * Takes over a saved setup string by letting the backend read it into a copy, so a refused string
 * leaves the object as it was.
 */
#include "platform/ui/PrinterSetup.h"

#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"

namespace kb::ui {

PrinterSetup::PrinterSetup() = default;

bool PrinterSetup::setSetupString(const std::string& s) {
    if (!Application::hasCurrent() || !Application::current().backend()) return false;
    PrinterSetup trial = *this;
    if (!Application::current().backend()->readSetupString(trial, s)) return false;
    *this = trial;
    setupString_ = s;
    return true;
}

} // namespace kb::ui
