#pragma once
// Kestrelbid's application object: the working records of the run (AppState)
// and the application's own behaviour: start-up, quit, the help tags, the
// international settings, the printer setups and the menu commands that no
// window handles itself.
//
// Constructing it installs it as the current application object
// (AppInstance()) and its notifier adapter, so the layers below the windows
// show their messages as real message boxes. Nothing is read from disk until
// mystart() runs.

#include "controls/UiNotifier.h"
#include "engine/EngineNotifier.h"
#include "platform/ui/Application.h"
#include "records/AppState.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace kb {

namespace ui {
class Backend;
}

class App : public AppState, public ui::Application {
public:
    explicit App(ui::Backend* backend);
    ~App() override;

    // The start-up sequence: the data folder check, the standards file
    // (converting the previous version's when needed), the stage names and
    // preset quantities, help tags, international settings, printer setups,
    // due date, and the main menu. False when the program is to end (the
    // user has been told why and quit has been asked for).
    bool mystart();
    // The quit sequence, run while the data folder is reachable: stored
    // printer setups written back, the standards file rewritten from disk.
    void myClose();
    // The application's part of quitting: myClose when the data folder is
    // there, then the prepared e-mail documents go to the Trash. Never
    // cancels the quit.
    bool Event_CancelClose() override;
    void Event_Close() override;

    // Switches the help tags on (filling helpTags) or off (emptying them) and
    // gives the main menu's buttons entry 1.
    void SetHelp();
    void DefineFindCustHelp();
    // Currency symbol and position, unit mode and language from the locale.
    void ReadInternational();
    // Binds the application's menu handlers to their item names.
    void AddMenuHandlers();
    // The application's enabling step for the shared menu bar.
    void enableAppMenuItems();

    // Opens a saved quote or job by its number and its customer, then the
    // window of the pending action.
    void viewjj(std::int32_t number);
    // The production schedule report into the schedule window's text area
    // (jobs/schedule.cpp).
    void doSchedule();

    // --- printer setups
    void saveCrash();

    // --- menu handlers of the application object
    bool _pageSetupItem_Action();
    bool _printItem_Action();
    bool _FilePrintAAReport_Action();
    bool _WindowMainMenu_Action();
    bool _WindowEnterSpecs_Action();
    bool _WindowPaperSpecs_Action();
    bool _EditClearPrintingPreferences_Action();
    bool _HelpToggleHelpTags_Action();
    bool _openManual_Action();
    bool _HelpVisitKestrelbid_Action();
    bool _HelpEmail_Action();
    // Frees the saved quote of the job in hand (after asking), then closes
    // its windows; the job in hand keeps no number.
    bool _FileDeleteThisQuote_Action();
    // Takes the job in hand out of production into the job history of the
    // shop's account for removals, in one posting (after asking).
    bool _FileRemoveThisJob_Action();

    // The printer setup string for pictures of windows (File > Page Setup...).
    std::string Myps;

    // Fonts of printed reports.
    std::string propFontReg = "Helvetica";
    std::string propFontBold = "Helvetica";
    bool okToBoldPropFont = true;
    std::string monofont = "Courier";
    bool MonoOkToBold = true;

    // Settings that a shop or a packager may change.
    std::string webSiteURL = "https://www.kestrelbid.com";
    std::string supportEmail = "support@kestrelbid.com";

    // The notifier adapter installed while this object lives.
    UiNotifier& uiNotifier() { return notifier_; }

    // The user's application-data folder (where KBSettings lies); empty
    // without a backend.
    std::filesystem::path appDataFolder() const;

private:
    UiNotifier notifier_;
    std::unique_ptr<ScopedNotifier> scopedNotifier_;
    // Pricing failures reach the estimator through the job windows.
    std::unique_ptr<ScopedEngineNotifier> scopedEngineNotifier_;
    AppState* previousApp_ = nullptr;
    App* previousGApp_ = nullptr;
    bool standardsLoaded_ = false;
    bool printersLoaded_ = false;
};

// The application object of the main program. Throws std::logic_error when
// none is alive.
App& app();
bool hasApp();

} // namespace kb
