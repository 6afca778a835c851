#pragma once
// KBSetup14's application object: the shop's standards in memory for the
// whole run (App.std, App.dig and the shared tables of the standards file,
// extraStds included), the page-setup string of File > Print and the choices
// the digital rate windows hand to one another.
//
// It refuses to run on standards it could not read: a start without KBdata,
// without any standards file, or whose standards file cannot be read tells
// the user why and quits, so the first OK of a setup window can never write
// zeros over the shop's rates. Quitting writes nothing; the standards reach
// the file only through saveRates, which every setup window's OK runs.

#include "controls/UiNotifier.h"
#include "platform/ui/Application.h"
#include "records/AppState.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kb::setup {

class App : public AppState, public ui::Application {
public:
    explicit App(ui::Backend* backend);
    ~App() override;

    // The start-up: data-folder check, international settings, the one-time
    // conversion of the previous standards file, the read of the five blocks,
    // then the main window. False when the program is to end (the user has
    // been told why and quit has been asked for).
    bool Event_Open();

    // Unit mode and currency symbol from the locale.
    void ReadInternational();
    // Writes the whole standards file from memory; false (the user told) when
    // nothing was written.
    bool saveRates();
    // The text itself, or one blank for an empty text.
    static std::string adjustField(const std::string& text);

    // --- menu handlers of the application object
    bool _printItem_Action();
    bool _pageSetupItem_Action();

    // The page setup confirmed last in this run (never stored).
    std::string ps;
    // Choices the digital rate windows hand to one another during the run.
    std::int32_t gwhichCopier = 0;
    std::int32_t goldBwClr = 2;
    std::int32_t goldHcopy = 2;
    std::int32_t goldpsize = 1;
    std::int32_t goldmach = 1;
    std::int32_t gsample = 0;

    // The price per copy of one cell of a computed copy price grid: printer
    // n's price of `originals` originals, `copies` copies of each, on
    // standard size s from hardcopy (source 1) or a file, in colour mode m,
    // by cost per click or by budgeted hourly rate. Not a number when the
    // cell has no price. The grid window passes the colour mode it shows.
    double cpcCalcTable(int printer, int size, std::int64_t originals, std::int64_t copies, int source,
                        int colourMode) const;
    double bhrcalcTable(int printer, int size, std::int64_t originals, std::int64_t copies, int source,
                        int colourMode) const;

    // The offset press shown last (popup row 0..11); a new offset press
    // window opens on it.
    std::int32_t curPress = 0;

    // The large-format printer, speed and colour mode shown last (rows of
    // their popups, from 0); the printers window opens on them again.
    std::int32_t lfPrinterIndex = 0;
    std::int32_t lfSpeedIndex = 0;
    std::int32_t lfColorIndex = 0;

    // True once the standards were read (tests).
    bool standardsLoaded() const { return standardsLoaded_; }

private:
    void AddMenuHandlers();

    UiNotifier notifier_;
    std::unique_ptr<ScopedNotifier> scopedNotifier_;
    AppState* previousApp_ = nullptr;
    App* previous_ = nullptr;
    bool standardsLoaded_ = false;
};

// The running setup application object; throws std::logic_error when none is.
App& AppInstance();

// The first message when KBdata is not beside the program.
constexpr const char* kNoDataFolderText = "The KBdata folder (or it's alias) must be at the same level as the application!";

} // namespace kb::setup
