/*
 * Forwards each dialog request to the current application's backend, which is looked up anew on
 * every call. Without an application or a backend the functions return at once, printing and page
 * setup included, so callers must handle null and false. Only the message box opens an event scope
 * around the backend's call.
 */
#include "platform/ui/dialogs/Dialogs.h"

#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/drawing/PrinterSetup.h"

#include <cctype>

namespace kb::ui {

namespace {
Backend* currentBackend() { return Application::hasCurrent() ? Application::current().backend() : nullptr; }

std::string lower(std::string s) {
    // The cast to unsigned char matters: tolower is undefined for negative values, which bytes
    // above 127 can be.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

bool FileType::matches(const std::string& path) const {
    std::string p = lower(path);
    for (const auto& e : extensions) {
        // The dot is part of the comparison: "txt" matches "Notes.TXT" but not "mytxt".
        std::string ext = "." + lower(e);
        if (p.size() >= ext.size() && p.compare(p.size() - ext.size(), ext.size(), ext) == 0) return true;
    }
    return false;
}

int MsgBox(const std::string& text, int style, const std::string& title) {
    if (Backend* b = currentBackend()) {
        Application::EventScope scope;
        return b->messageBox(text, style, title);
    }
    // The remainder drops the icon, a multiple of 16: YesNo + Question is 36, and 36 % 16 is 4, so
    // the answer is Yes.
    return (style % 16) == mb::YesNo ? mb::AnswerYes : mb::AnswerOK;
}

std::optional<std::string> GetOpenFile(const std::vector<FileType>& types, const std::string& title) {
    if (Backend* b = currentBackend()) return b->openFileDialog(types, title);
    return std::nullopt;
}

std::optional<std::string> SelectFolder(const std::string& title) {
    if (Backend* b = currentBackend()) return b->selectFolderDialog(title);
    return std::nullopt;
}

std::optional<std::string> GetSaveFile(const std::string& suggestedName, const FileType& type, const std::string& title) {
    if (Backend* b = currentBackend()) return b->saveFileDialog(suggestedName, type, title);
    return std::nullopt;
}

bool PageSetupDialog(PrinterSetup& setup) {
    if (Backend* b = currentBackend()) return b->pageSetupDialog(setup);
    return false;
}

std::unique_ptr<Graphics> OpenPrinterDialog(PrinterSetup* setup) {
    if (Backend* b = currentBackend()) return b->openPrintJob(setup, true);
    return nullptr;
}

std::unique_ptr<Graphics> OpenPrinter(PrinterSetup* setup) {
    if (Backend* b = currentBackend()) return b->openPrintJob(setup, false);
    return nullptr;
}

} // namespace kb::ui
