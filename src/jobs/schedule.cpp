#include "jobs/schedule.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/App.h"
#include "controls/MenuBar1.h"
#include "jobs/ScheduleReport.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Date.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "platform/ui/controls/ProgressWheel.h"
#include "platform/ui/styledtext/StyledTextPrinter.h"
#include "platform/ui/controls/TextArea.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"

namespace kb {

namespace {

constexpr int kHeadingSize = 18;
constexpr int kBodySize = 10;

// The report's text with its two styles: the heading (but its final blank)
// in the shop's proportional font at 18 points, from the heading's line end
// on the shop's monospace font at 10 points. The final blank keeps the text
// area's own style.
ui::StyledText styledReport(const ui::TextArea& ef, const ScheduleReport& r, const App& a) {
    ui::StyleRun base;
    base.font = ef.textFont();
    base.size = ef.textSize() > 0 ? ef.textSize() : 12;
    base.bold = ef.bold();
    base.color = ef.textColor();

    ui::StyleRun heading = base;
    heading.text = r.heading.substr(0, r.heading.size() - 1);
    heading.font = a.propFontReg;
    heading.size = kHeadingSize;
    ui::StyleRun blank = base;
    blank.text = " ";
    ui::StyleRun body = base;
    body.text = r.body;
    body.font = a.monofont;
    body.size = kBodySize;

    ui::StyledText st;
    st.setText("", base);
    st.appendRun(heading);
    st.appendRun(blank);
    st.appendRun(body);
    return st;
}

} // namespace

schedule& scheduleInstance() { return ui::Application::current().instance<schedule>(); }

void schedule::AddMenuHandlers() {
    bindMenu(menu::pageSetupItem, [this] { return _pageSetupItem_Action(); });
    bindMenu(menu::printItem, [this] { return _printItem_Action(); });
}

void schedule::showdates() {
    // The report yields to pending work while it is built; a second request
    // meanwhile would only build the same report over it.
    if (building_) return;
    building_ = true;
    ProgressWheel1->setVisible(true);
    kb::app().doSchedule();
    ProgressWheel1->setVisible(false);
    building_ = false;
}

// Nothing is done when the customer file is missing, and the window keeps
// its text when the job file cannot be read.
void App::doSchedule() {
    App& a = *this;
    std::error_code ec;
    if (a.customersFile.empty() || !std::filesystem::exists(a.customersFile, ec)) return;
    std::optional<ScheduleReport> report;
    {
        // The shared lock is held from the first record read to the last.
        auto jobfile = openDataStream(false, DataFolder::file("jobfile"));
        if (!jobfile) return;  // the opener has said why; the window keeps its text
        report = buildScheduleReport(*jobfile, a, Date::now(), [&a] { a.doEvents(0); });
    }
    if (!report) {
        ui::MsgBox("The job file could not be read to its end, so no schedule was made. Please try again.",
                   ui::mb::Caution, "Important");
        return;
    }
    ui::TextArea& ef = *scheduleInstance().ef;
    ef.setStyledText(styledReport(ef, *report, a));
    ef.setSelection(0, 0);
}

bool schedule::schedulePageSetup() {
    App& a = kb::app();
    if (!a.schedulePrinter) a.schedulePrinter = std::make_shared<ui::PrinterSetup>();
    ui::PrinterSetup& ps = *a.schedulePrinter;
    if (a.scheduleSetup.size() < 5) ps.setLandscape(true);
    if (!ui::PageSetupDialog(ps)) return false;
    if (ps.setupString() != decodeBase64(a.scheduleSetup).value_or(""))
        a.scheduleSetup = encodeBase64(ps.setupString(), 76);
    return true;
}

bool schedule::_pageSetupItem_Action() {
    schedulePageSetup();
    return true;
}

bool schedule::_printItem_Action() {
    if (!schedulePageSetup()) return true;
    ui::PrinterSetup& ps = *kb::app().schedulePrinter;
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinterDialog(&ps);
    if (!g) return true;
    // Once, whatever number of copies the dialog shows: a block of the
    // printable height per page, a new page only while text remains.
    ui::StyledTextPrinter printer(*g, ef->styledText(), ps.width);
    while (!printer.eof()) {
        printer.drawBlock(0, 0, ps.height);
        if (!printer.eof()) g->nextPage();
        kb::app().doEvents(0);
    }
    g->finish();
    return true;
}

} // namespace kb
