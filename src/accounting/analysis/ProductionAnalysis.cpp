/*
 * Turns two date texts into a production run, shows its figures in the viewer and exports them to
 * a file. panalysis parses the dates, has addProductionPeriod fill a local total, copies it into
 * the totals member and calls ShowPanalysis. ShowPanalysis and PDexport work out no figures
 * themselves: both format that member through the ProductionText functions, so they give the last
 * accepted run, or zeros before one.
 */
#include "accounting/analysis/ProductionAnalysis.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "accounting/analysis/PData.h"
#include "accounting/analysis/ProductionText.h"
#include "app/App.h"
#include "engine/EngineNotifier.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/styledtext/StyledText.h"
#include "platform/ui/controls/TextArea.h"

namespace kb {

namespace {

constexpr int kTitleSize = 18;
constexpr int kBodySize = 12;
constexpr const char* kExportName = "kbProdutionExp.csv";

// Drops any time of day in the text, so both ends of a period are worked out from midnight; a text
// that does not parse gives an empty optional.
std::optional<Date> dayOf(const std::string& text) {
    std::optional<Date> d = Date::parse(text);
    if (d) d = d->startOfDay();
    return d;
}

// The period's date as the export's title shows it: the short date of a
// field that reads as a date, else the field's text as it stands.
std::string titleDate(const std::string& text) {
    const std::optional<Date> d = dayOf(text);
    return d ? d->shortDate() : text;
}

} // namespace

// The order of the two dates is not tested: a start after the end makes a period no due date can
// fit, so the run is accepted and reports zeros.
bool ProductionAnalysis::panalysis(const std::string& startText, const std::string& endText,
                                   const ProductionProgress& progress) {
    const std::optional<Date> start = dayOf(startText);
    if (!start) {
        ui::MsgBox("Bad start date format!", ui::mb::Caution, "Important");
        return false;
    }
    const std::optional<Date> endDay = dayOf(endText);
    if (!endDay) {
        ui::MsgBox("Bad end date format!", ui::mb::Caution, "Important");
        return false;
    }
    // The walk counts both ends of the period, so the end is midnight plus a day less one second,
    // 23:59:59; a full day would also take in jobs due at the next midnight.
    const Date end = endDay->addSeconds(Date::kSecondsPerDay - 1);

    App& a = kb::app();
    a.setCursor(ui::Cursor::Wait);
    // Added up whole before anything is shown: a run refused on a damaged
    // job leaves the window's figures (and what the viewer shows and exports)
    // as they were.
    ProductionTotals run;
    RecordingEngineNotifier failures;
    const std::optional<std::string> refused =
        addProductionPeriod(run, a, ProductionPeriod{start->totalSeconds(), end.totalSeconds()}, failures, progress);
    if (refused) {
        a.setCursor(ui::Cursor::Standard);
        ui::MsgBox(*refused, ui::mb::Caution, "Important");
        return false;
    }
    totals = run;
    pricingFailures.clear();
    for (const auto& f : failures.failures) pricingFailures.push_back(f.text);
    ShowPanalysis(*start, end);
    return true;
}

void ProductionAnalysis::ShowPanalysis(const Date& startDate, const Date& endDate) {
    App& a = kb::app();
    const ProductionReportText report =
        productionReportText(totals, productionTextContext(a, a.std), startDate, endDate, Date::now());

    ui::TextArea& ef = *PDataInstance().ef;
    ui::StyleRun title;
    title.font = a.propFontReg;
    title.bold = ef.bold();
    title.color = ef.textColor();
    title.size = kTitleSize;
    // titleLength counts characters but substr counts bytes: a 60-character title with one
    // two-byte letter ends at byte 61.
    const std::size_t split = ui::utf8::offset(report.text, report.titleLength);
    title.text = report.text.substr(0, split);
    ui::StyleRun body = title;
    body.size = kBodySize;
    body.text = report.text.substr(split);

    ui::StyledText st;
    st.setText("", title);
    st.appendRun(title);
    st.appendRun(body);
    ef.setStyledText(st);
    ef.setSelection(0, 0);
    a.setCursor(ui::Cursor::Standard);
}

void ProductionAnalysis::PDexport(const std::string& startText, const std::string& endText) {
    App& a = kb::app();
    const Date now = Date::now();
    const std::optional<std::string> chosen = ui::GetSaveFile(kExportName, ui::FileType{"All Files", {}}, "Export Production Data");
    if (!chosen) return;
    const std::filesystem::path file(*chosen);

    std::error_code ec;
    // Asks only when the file exists and its removal failed with an error. After OK the removal is
    // tried once more without a look at its result; replaceWhole then reports its own failure.
    if (std::filesystem::exists(file, ec) && !std::filesystem::remove(file, ec) && ec) {
        if (ui::MsgBox("Existing file cannot be deleted because it is in use. Please close file to proceed.",
                       ui::mb::OKCancel | ui::mb::Caution) != ui::mb::AnswerOK)
            return;
        std::filesystem::remove(file, ec);
    }

    const std::string bytes =
        productionExportText(totals, productionTextContext(a, a.std), titleDate(startText), titleDate(endText), now);
    // Written under a name of its own and renamed into place: the file is
    // there whole or not at all.
    if (const std::error_code failed = replaceWhole(file, bytes); failed) {
        ui::MsgBox("The production analysis could not be exported to " + file.string() + ": " + failed.message(),
                   ui::mb::Caution, "Important");
    }
}

} // namespace kb
