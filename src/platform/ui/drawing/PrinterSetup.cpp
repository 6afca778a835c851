/*
 * Turns a setup between orientations and restores one from stored text.
 */
#include "platform/ui/drawing/PrinterSetup.h"

#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"

#include <utility>

namespace kb::ui {

PrinterSetup::PrinterSetup() = default;

void PrinterSetup::setLandscape(bool v) {
    // The swaps only toggle, so repeating the current orientation must not reach them.
    if (v == landscape) return;
    landscape = v;
    std::swap(pageWidth, pageHeight);
    std::swap(pageLeft, pageTop);
    std::swap(width, height);
}

bool PrinterSetup::setSetupString(const std::string& s) {
    if (!Application::hasCurrent() || !Application::current().backend()) return false;
    // The backend reads into a copy, so a failed read leaves this setup untouched.
    PrinterSetup trial = *this;
    if (!Application::current().backend()->readSetupString(trial, s)) return false;
    *this = trial;
    setupString_ = s;
    return true;
}

} // namespace kb::ui
