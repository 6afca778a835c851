#pragma once
// The modal dialogs, through the current application's backend. Without a
// backend a message box answers its first button and the file dialogs
// answer nothing (cancelled).

#include "platform/ui/drawing/Graphics.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kb::ui {

class PrinterSetup;

// Message box style = buttons + icon; answers are 1 OK, 2 Cancel, 6 Yes, 7 No.
namespace mb {
constexpr int OK = 0, OKCancel = 1, YesNo = 4;
constexpr int Stop = 16, Question = 32, Caution = 48, Note = 64;
constexpr int AnswerOK = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7;
} // namespace mb

// A file type for the file dialogs: "Text Files" with {"txt","tab","tsv","csv","asc"}.
struct FileType {
    std::string name;
    std::vector<std::string> extensions;
    // True when path ends in one of the extensions (case-insensitive).
    bool matches(const std::string& path) const;
};

int MsgBox(const std::string& text, int style = mb::OK, const std::string& title = "");
// The chosen file's path, or nothing when cancelled.
std::optional<std::string> GetOpenFile(const std::vector<FileType>& types, const std::string& title = "");
std::optional<std::string> SelectFolder(const std::string& title = "");
std::optional<std::string> GetSaveFile(const std::string& suggestedName, const FileType& type,
                                       const std::string& title = "");
// Page setup on a printer setup; false when cancelled (the setup unchanged).
bool PageSetupDialog(PrinterSetup& setup);
// The print dialog; the job's first page, or null when cancelled. setup may
// be null (the default setup).
std::unique_ptr<Graphics> OpenPrinterDialog(PrinterSetup* setup);
// A print job without a dialog.
std::unique_ptr<Graphics> OpenPrinter(PrinterSetup* setup);

} // namespace kb::ui
