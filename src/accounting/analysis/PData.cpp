#include "accounting/analysis/PData.h"

#include "services/ReportPrinter.h"

#include <memory>
#include <string>
#include <utility>

#include "app/App.h"
#include "controls/MenuBar1.h"
#include "platform/runtime/Base64.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "platform/ui/styledtext/StyledTextPrinter.h"
#include "platform/ui/controls/TextArea.h"

namespace kb {

namespace {

// Where the page number stands: its left end 30 points from the right edge
// of the drawing surface, its baseline 15 points above the bottom.
constexpr double kNumberFromRight = 30;
constexpr double kNumberFromBottom = 15;
constexpr double kNumberSize = 12;

ReportWindowAccess& reportWindowAccess() {
    static ReportWindowAccess access;
    return access;
}

} // namespace

PData& PDataInstance() { return ui::Application::current().instance<PData>(); }

void setReportWindowAccess(ReportWindowAccess access) { reportWindowAccess() = std::move(access); }

void PData::AddMenuHandlers() {
    bindMenu(menu::pageSetupItem, [this] { return _pageSetupItem_Action(); });
    bindMenu(menu::printItem, [this] { return _printItem_Action(); });
}

void PData::xport_Action() {
    const ReportWindowAccess& access = reportWindowAccess();
    // The report window installs the export when it opens; the viewer only
    // ever shows figures that window made.
    if (access.exportFigures) access.exportFigures();
}

void PData::Event_Close() {
    // While the production analysis is still what the user is doing, the
    // viewer and its report window go together.
    if (kb::app().pendingAction != "PANAL") return;
    const ReportWindowAccess& access = reportWindowAccess();
    if (access.closeReportWindow) access.closeReportWindow();
}

bool PData::_pageSetupItem_Action() {
    // The shop's report page setup, which the program's other reports print
    // with; the viewer itself prints with the schedule's.
    App& a = kb::app();
    pageSetupKept(a.reportPrinter, a.ReportSettings);
    return true;
}

bool PData::_printItem_Action() {
    App& a = kb::app();
    if (!pageSetupKept(a.schedulePrinter, a.scheduleSetup)) return true;
    ui::PrinterSetup& ps = *a.schedulePrinter;
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinterDialog(&ps);
    if (!g) return true;
    // The text as it stands, edits included, a block of the printable height
    // per page, numbered from 1; a new page only while text remains.
    // Line ends after the last line would only begin a page of their own.
    ui::StyledText text = ef->styledText();
    const std::string plain = text.text();
    const std::size_t last = plain.find_last_not_of('\r');
    const int trailing = static_cast<int>(plain.size() - (last == std::string::npos ? 0 : last + 1));
    if (trailing > 0) text.replace(text.length() - trailing, trailing, "");
    ui::StyledTextPrinter printer(*g, text, ps.width);
    int page = 1;
    while (!printer.eof()) {
        g->setTextSize(kNumberSize);
        g->drawString(std::to_string(page), g->width() - kNumberFromRight, g->height() - kNumberFromBottom);
        ++page;
        printer.drawBlock(0, 0, ps.height);
        if (!printer.eof()) g->nextPage();
        a.doEvents(0);
    }
    g->finish();
    return true;
}

} // namespace kb
