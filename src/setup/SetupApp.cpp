#include "setup/SetupApp.h"

#include "controls/MenuBar1.h"
#include "engine/digital/DigitalRunPrice.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/LocaleInfo.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/drawing/Picture.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "platform/ui/Services.h"
#include "records/store/DataFolder.h"
#include "setup/SetupMain.h"
#include "setup/SetupMenuBar1.h"
#include "standards/StandardsApp.h"

#include <stdexcept>
#include <vector>

namespace kb::setup {

namespace {
App* gApp = nullptr;
}

App& AppInstance() {
    if (!gApp) throw std::logic_error("the KBSetup14 application object is not running");
    return *gApp;
}

App::App(ui::Backend* backend) : ui::Application(backend) {
    previousApp_ = setAppInstance(this);
    previous_ = gApp;
    gApp = this;
    scopedNotifier_ = std::make_unique<ScopedNotifier>(notifier_);
    setMenuBar(makeMenuBar1());
    AddMenuHandlers();
}

App::~App() {
    scopedNotifier_.reset();
    gApp = previous_;
    setAppInstance(previousApp_);
}

bool App::Event_Open() {
    if (!DataFolder::exists()) {
        ui::MsgBox(kNoDataFolderText, ui::mb::Caution, "Important");
        quit();
        return false;
    }
    ReadInternational();
    // Converts the previous version's file when the current one is missing,
    // then reads the five blocks. Without readable standards the program
    // says why and ends: it must never edit, and then save, zeros.
    if (!startStandards(*this, StdsProgram::KBSetup14)) return false;
    standardsLoaded_ = true;
    SetupMainInstance();
    return true;
}

void App::ReadInternational() {
    const LocaleInfo& loc = currentLocale();
    unitMode = (loc.metric && loc.countryCode != "CA") ? 2 : 0;
    // A backslash before every character after the first keeps the symbol
    // literal inside a number pattern ("CHF" is held as "C\H\F").
    std::vector<std::string> chars;
    for (int i = 1; i <= Len(loc.currencySymbol); ++i) chars.push_back(Mid(loc.currencySymbol, i, 1));
    currencySymbol = Join(chars, "\\");
}

bool App::saveRates() {
    if (!standardsLoaded_) return false;  // never write standards that were not read
    return kb::saveRates(*this, StdsProgram::KBSetup14);
}

std::string App::adjustField(const std::string& text) { return text.empty() ? std::string(" ") : text; }

void App::AddMenuHandlers() {
    bindMenu(menu::printItem, [this] { return _printItem_Action(); });
    bindMenu(menu::pageSetupItem, [this] { return _pageSetupItem_Action(); });
    bindMenu(menu::FileQuit, [this] {
        quit();
        return true;
    });
}

bool App::_pageSetupItem_Action() {
    ui::PrinterSetup setup;
    setup.setSetupString(ps);
    if (ui::PageSetupDialog(setup)) ps = setup.setupString();
    return true;
}

bool App::_printItem_Action() {
    const Date now = Date::now();
    ui::Window* w = frontWindow();
    if (!w) return true;  // nothing of the program is on the screen
    // Let the screen settle before the window is pictured.
    doEvents(300);
    ui::Picture pic = ui::WindowPicture(*w);
    ui::PrinterSetup setup;
    if (ps.size() >= 11) setup.setSetupString(ps);
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinterDialog(ps.size() >= 11 ? &setup : nullptr);
    if (!g) return true;
    // Two thirds of the window's size in its own pixels, whatever the
    // screen's scale, centred across the page (a window too wide for the
    // page is cut on both sides).
    const int printedW = static_cast<int>(w->width() / 1.5);
    const int printedH = static_cast<int>(w->height() / 1.5);
    const int left = static_cast<int>((g->width() - printedW) / 2);
    g->drawString(w->title() + "   " + now.shortDate() + ",  " + now.shortTime(), left, 30);
    if (!pic.isNull()) g->drawPicture(pic, left, 50, printedW, printedH);
    // One page, whatever number of copies was asked for.
    g->finish();
    return true;
}

double App::cpcCalcTable(int printer, int size, std::int64_t originals, std::int64_t copies, int source,
                         int colourMode) const {
    return copyGridCellByClicks(dig, unitMode, printer, size, originals, copies, source, colourMode);
}

double App::bhrcalcTable(int printer, int size, std::int64_t originals, std::int64_t copies, int source,
                         int colourMode) const {
    return copyGridCellByHours(dig, unitMode, printer, size, originals, copies, source, colourMode);
}

} // namespace kb::setup
