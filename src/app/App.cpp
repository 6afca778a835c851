#include "app/App.h"

#include "services/AAReport.h"
#include "services/EmailHandOff.h"
#include "app/JobStart.h"
#include "app/JobWindows.h"
#include "app/MainMenu.h"
#include "controls/MenuBar1.h"
#include "jobs/history/jobImport.h"
#include "app/PendingAction.h"
#include "services/PrinterSettings.h"
#include "controls/cursorBevBtn.h"
#include "digital/digBklt2.h"
#include "digital/digBooklet1.h"
#include "digital/digJob.h"
#include "largeformat/LFpaper.h"
#include "largeformat/largeFormat.h"
#include "largeformat/organizeLFPapers.h"
#include "paper/stock/PaperImport.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/LocaleInfo.h"
#include "platform/ui/Backend.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/drawing/Picture.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "platform/ui/Services.h"
#include "quoting/entry/EnterSpecs.h"
#include "quoting/paper/paperSpecs.h"
#include "largeformat/LFmiscCharges.h"
#include "quoting/charges/miscCharges.h"
#include "quoting/summary/calcSummary.h"
#include "records/HelpTags.h"
#include "records/store/DataFolder.h"
#include "records/store/DataFolderCheck.h"
#include "records/store/Posting.h"
#include "standards/StandardsApp.h"
#include "jobs/miscJob.h"
#include "paper/standards/organizePapers.h"
#include "paper/standards/pCatName.h"


#include <filesystem>
#include <stdexcept>

namespace kb {

namespace {
App* gApp = nullptr;
}

App& app() {
    if (!gApp) throw std::logic_error("the Kestrelbid application object is not running");
    return *gApp;
}

bool hasApp() { return gApp != nullptr; }

App::App(ui::Backend* backend) : ui::Application(backend) {
    previousApp_ = setAppInstance(this);
    previousGApp_ = gApp;
    gApp = this;
    scopedNotifier_ = std::make_unique<ScopedNotifier>(notifier_);
    scopedEngineNotifier_ = std::make_unique<ScopedEngineNotifier>(digitalSheetFollowUp());
    // Every load and reload of the standards file (start, Update Standards,
    // the quit-time reread) sets the fonts of printed documents from its
    // name lists; the setup program has no such settings.
    setStandardsFontSettings([](AppState& state) {
        auto* a = dynamic_cast<App*>(&state);
        if (!a) return FontSettings{};
        return FontSettings{&a->monofont, &a->propFontReg, &a->propFontBold, &a->okToBoldPropFont, &a->MonoOkToBold};
    });
    setMenuBar(makeMenuBar1());
    AddMenuHandlers();
    EnableMenuItems = [this] { enableAppMenuItems(); };
}

App::~App() {
    // Windows still open go with the framework's application object, without
    // their events: the program is ending (quit has run the quit sequence).
    scopedEngineNotifier_.reset();
    scopedNotifier_.reset();
    gApp = previousGApp_;
    setAppInstance(previousApp_);
}

std::filesystem::path App::appDataFolder() const {
    if (!backend()) return {};
    return ui::ApplicationDataFolder();
}

bool App::mystart() {
    if (!checkDataFiles(*this)) return false;
    // Work another run of the program left half written is finished (or
    // reported) before anyone reads the files it touched.
    completeLeftOverPostings();
    // Conversion of the previous version's file when the current one is
    // missing, then the five blocks.
    if (!startStandards(*this)) return false;
    standardsLoaded_ = true;
    setDefaultLists();
    SetHelp();
    ReadInternational();
    loadPrinterSettings(*this, appDataFolder());
    printersLoaded_ = true;
    grec.set_dueDate(jobDateOf(Date::now().totalSeconds() + static_cast<double>(std.turnTime()) * 86400.0));
    // The start-up got past the stored setups: clear the loading mark.
    setupsLoading = false;
    saveCrash();
    MainMenuInstance().show();
    return true;
}

void App::viewjj(std::int32_t number) { kb::viewjj(*this, number); }

void App::saveCrash() { kb::saveCrash(*this, appDataFolder()); }

void App::myClose() {
    // What was never read is never written back: a start stopped by the data
    // folder check leaves the standards file and the setups alone.
    if (printersLoaded_) savePrinterSetups(*this, appDataFolder());
    if (standardsLoaded_) saveStandardsAtQuit(*this);
}

bool App::Event_CancelClose() {
    if (DataFolder::exists()) myClose();
    return false;
}

void App::Event_Close() {
    if (!DataFolder::exists()) return;
    const std::vector<std::filesystem::path> left = discardEmailDocuments(*this);
    if (!left.empty()) notifier().MsgBox(emailDocumentsLeftText(left), msg::kCaution, "Important");
}

// ---- help tags

void App::DefineFindCustHelp() {
    helpTags(45) = "Enter the first characters of a company name and the the closest match will highlight.";
    helpTags(46) = "Choose a customer by clicking the name or if highlighted, click load.";
    helpTags(47) = "Enter the 4 digit customer number.";
    helpTags(48) = "First enter a 4 digit customer number such as the last digits of the customer's phone number.";
    helpTags(49) = "Click to choose the customer by number or the highlighted customer.";
}

void App::SetHelp() {
    if (helpTagsOn) {
        helpTagsOn = false;
        for (int i = 0; i < kHelpTags; ++i) helpTags(i).clear();
    } else {
        helpTagsOn = true;
        setSpecsHelpTags(*this);
        DefinePaperSpecsHelp(*this);
        DefDigHelp(*this);
        DefBookletHelp(*this);
        DefBklt2Help(*this);
        DefLargeFormatHelp(*this);
        DefineFindCustHelp();
        DefineMiscHelp(*this);
        DefineLFmiscHelp(*this);
    }
    for (cursorBevBtn* b : MainMenuInstance().buttons()) b->setHelpTag(helpTags(1));
}

// ---- international settings

void App::ReadInternational() {
    const LocaleInfo& loc = currentLocale();
    unitMode = (loc.metric && loc.countryCode != "CA") ? 2 : 0;
    language = loc.firstMonthName == "JANVIER" ? 3 : 1;
    // Each character after the first gets a backslash, so the symbol can
    // stand inside a number pattern as literal text.
    std::string symbol;
    const std::string& s = loc.currencySymbol;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = 1;
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0xF0) n = 4;
        else if (c >= 0xE0) n = 3;
        else if (c >= 0xC0) n = 2;
        if (i > 0) symbol += '\\';
        symbol += s.substr(i, n);
        i += n;
    }
    currencySymbol = symbol;
    currencyLeads = loc.currencyLeads;
    const bool metric = isMetric();
    lengthUnits = metric ? "meters" : "feet";
    lengthUnit = metric ? "meter" : "foot";
    sizeUnits = metric ? "mm" : "inches";
}

// ---- menus

void App::AddMenuHandlers() {
    bindMenu(menu::pageSetupItem, [this] { return _pageSetupItem_Action(); });
    bindMenu(menu::printItem, [this] { return _printItem_Action(); });
    bindMenu(menu::WindowMainMenu, [this] { return _WindowMainMenu_Action(); });
    bindMenu(menu::WindowEnterSpecs, [this] { return _WindowEnterSpecs_Action(); });
    bindMenu(menu::WindowPaperSpecs, [this] { return _WindowPaperSpecs_Action(); });
    bindMenu(menu::EditClearPrintingPreferences, [this] { return _EditClearPrintingPreferences_Action(); });
    bindMenu(menu::HelpToggleHelpTags, [this] { return _HelpToggleHelpTags_Action(); });
    bindMenu(menu::openManual, [this] { return _openManual_Action(); });
    bindMenu(menu::HelpVisitKestrelbid, [this] { return _HelpVisitKestrelbid_Action(); });
    bindMenu(menu::HelpEmail, [this] { return _HelpEmail_Action(); });
    bindMenu(menu::FilePrintAAReport, [this] { return _FilePrintAAReport_Action(); });
    bindMenu(menu::FileQuit, [this] {
        quit();
        return true;
    });
    bindMenu(menu::WindowMiscCharges, [] { return _WindowMiscCharges_Action(); });
    bindMenu(menu::WindowCalculationSummary, [] {
        closeOtherJobWindows(JobStep::CalculationSummary);
        // A misc job is priced in its own window.
        if (AppInstance().grec.isJobType('M')) showMiscJob();
        else showRepricedSummary();
        return true;
    });
    bindMenu(menu::FilePaperImport, [] {
        FilePaperImport_Action();
        return true;
    });
    bindMenu(menu::EditOrganizeStandardPapers, [] {
        showOrganizePapers();
        return true;
    });
    bindMenu(menu::WindowImportJobInfo, [] {
        showJobImport();
        return true;
    });
    bindMenu(menu::EditEditPaperCategories, [] {
        showPaperPreferences();
        return true;
    });
    bindMenu(menu::orgLfPaper, [] {
        showOrganizeLFPapers();
        return true;
    });
    bindMenu(menu::FileRemoveThisJob, [this] { return _FileRemoveThisJob_Action(); });
    bindMenu(menu::FileDeleteThisQuote, [this] { return _FileDeleteThisQuote_Action(); });
}

void App::enableAppMenuItems() {
    // The application itself turns on none of the three items that only
    // their windows enable; the enabling step has already turned them off.
}

bool App::_pageSetupItem_Action() {
    ui::PrinterSetup ps;
    if (!Myps.empty()) ps.setSetupString(Myps);
    if (ui::PageSetupDialog(ps)) Myps = ps.setupString();
    return true;
}

bool App::_printItem_Action() {
    ui::Window* w = frontWindow();
    if (!w) return true;
    doEvents(300);
    ui::Picture pic = ui::WindowPicture(*w);
    ui::PrinterSetup ps;
    if (Myps.size() >= 11) ps.setSetupString(Myps);
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinterDialog(&ps);
    if (!g) return true;
    // Two thirds of the window's size in points, whatever the screen's scale.
    const double scaledW = pic.pointWidth() * 2.0 / 3.0;
    const double scaledH = pic.pointHeight() * 2.0 / 3.0;
    double left = (g->width() - scaledW) / 2.0;
    if (left < 0) left = 0;
    const Date now = Date::now();
    g->drawString(w->title() + "   " + now.shortDate() + ",  " + now.shortTime(), left, 30);
    if (!pic.isNull()) g->drawPicture(pic, left, 50, scaledW, scaledH);
    g->finish();
    return true;
}

bool App::_FilePrintAAReport_Action() {
    printAAReport(*this);
    return true;
}

bool App::_WindowMainMenu_Action() {
    closeOtherJobWindows(JobStep::MainMenu);
    MainMenuInstance().show();
    return true;
}

bool App::_WindowEnterSpecs_Action() {
    // Each kind of job has its own entry window; the sheet-fed one serves
    // every kind without one of its own.
    const std::string type = grec.jobType();
    closeOtherJobWindows(JobStep::EnterSpecs);
    if (type == "X") showDigBook();
    else if (type == "D") showDig();
    else if (type == "L") showLF();
    else if (type == "M") showMiscJob();
    else if (type != "K") showEspecs();
    return true;
}

bool App::_WindowPaperSpecs_Action() {
    // Each kind of job has its own paper window; a misc job keeps its
    // other windows open.
    const std::string type = grec.jobType();
    closeOtherJobWindows(JobStep::PaperSpecs);
    if (type == "X") showdigBklt2();
    else if (type == "L") showLFpaper();
    else if (type == "M") showMiscJob();
    else showPaperspecs();
    return true;
}

bool App::_EditClearPrintingPreferences_Action() {
    clearPrintingPreferences(*this, appDataFolder());
    return true;
}

bool App::_HelpToggleHelpTags_Action() {
    SetHelp();
    return true;
}

bool App::_openManual_Action() {
    const std::filesystem::path folder = std::filesystem::path(ui::ApplicationFolder()) / "Manual and Forms";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        ui::MsgBox("The Manual and Forms folder is missing.", ui::mb::Caution);
        return true;
    }
    const std::filesystem::path manual = folder / "KBmanual.pdf";
    if (!std::filesystem::exists(manual, ec)) {
        ui::MsgBox("KBmanual.pdf file is not in the Manual and Forms folder.", ui::mb::Caution);
        return true;
    }
    ui::LaunchDocument(manual.string());
    return true;
}

bool App::_HelpVisitKestrelbid_Action() {
    ui::ShowURL(webSiteURL);
    return true;
}

namespace {
// Percent-encodes a text for a mailto: URL query.
std::string urlEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
} // namespace

bool App::_HelpEmail_Action() {
    ui::ShowURL("mailto:" + supportEmail + "?subject=" + urlEncode("Support Question on KB ver. " + ui::ShortVersion()));
    return true;
}

} // namespace kb
