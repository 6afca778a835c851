#pragma once
// The one menu bar of the main program: File, Edit, Window and Help, the same
// in every window. A command is addressed by its item's name: the front
// window's handler for that name runs when the window bound one, otherwise
// the application's.

#include "platform/ui/windows/MenuBar.h"

#include <memory>

namespace kb {

// Item names, as windows and the application bind their handlers to them.
namespace menu {
// File
constexpr const char* FileMenu = "FileMenu";
constexpr const char* pageSetupItem = "pageSetupItem";
constexpr const char* printItem = "printItem";
constexpr const char* FilePrintAAReport = "FilePrintAAReport";
constexpr const char* FileUpdateStandards = "FileUpdateStandards";
constexpr const char* FileOtherQuantities = "FileOtherQuantities";
constexpr const char* FileResavetoHistory = "FileResavetoHistory";
constexpr const char* FileDeleteThisQuote = "FileDeleteThisQuote";
constexpr const char* FileRemoveThisJob = "FileRemoveThisJob";
constexpr const char* FilePaperImport = "FilePaperImport";
constexpr const char* FileImportJobFromWebSite = "FileImportJobFromWebSite";
constexpr const char* FileQuit = "FileQuit";
// Edit
constexpr const char* EditMenu = "EditMenu";
constexpr const char* EditUndo = "EditUndo";
constexpr const char* EditCut = "EditCut";
constexpr const char* EditCopy = "EditCopy";
constexpr const char* EditPaste = "EditPaste";
constexpr const char* EditClear = "EditClear";
constexpr const char* EditSelectAll = "EditSelectAll";
constexpr const char* EditClearPrintingPreferences = "EditClearPrintingPreferences";
constexpr const char* EditEditPaperCategories = "EditEditPaperCategories";
constexpr const char* EditOrganizeStandardPapers = "EditOrganizeStandardPapers";
constexpr const char* orgLfPaper = "orgLfPaper";
// Window
constexpr const char* windowmenu = "windowmenu";
constexpr const char* WindowCalculationSummary = "WindowCalculationSummary";
constexpr const char* WindowMiscCharges = "WindowMiscCharges";
constexpr const char* WindowPaperSpecs = "WindowPaperSpecs";
constexpr const char* WindowEnterSpecs = "WindowEnterSpecs";
constexpr const char* WindowMainMenu = "WindowMainMenu";
constexpr const char* WindowImportJobInfo = "WindowImportJobInfo";
// Help
constexpr const char* HelpMenu = "HelpMenu";
constexpr const char* openManual = "openManual";
constexpr const char* HelpToggleHelpTags = "HelpToggleHelpTags";
constexpr const char* HelpVisitKestrelbid = "HelpVisitKestrelbid";
constexpr const char* HelpEmail = "HelpEmail";
} // namespace menu

// Builds the bar: the four menus in order, every entry enabled by the
// enabling step except Resave to History, Delete This Quote and Remove This
// Job, which only the windows that handle them turn on.
std::unique_ptr<ui::MenuBar> makeMenuBar1();

// The running application's menu bar (the one MenuBar1); installs a new one
// when the application has none yet.
ui::MenuBar& MenuBar1Instance();

} // namespace kb
