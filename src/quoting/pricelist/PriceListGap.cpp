#include "quoting/pricelist/PriceListGap.h"

#include <cmath>
#include <limits>
#include <optional>

#include "quoting/summary/QuoteActions.h"
#include "engine/EngineNotifier.h"
#include "platform/runtime/FolderItem.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/documents/WrittenQuote.h"
#include "quoting/summary/calcSummary.h"
#include "quoting/pricelist/PriceListRun.h"
#include "records/AppState.h"

namespace kb {

namespace {

int important(const std::string& text, int buttons = ui::mb::OK) {
    return ui::MsgBox(text, buttons | ui::mb::Caution, "Important");
}

// A typed number as the window reads it: the number the text begins with
// (0 for none), digit grouping included ("1,500" is fifteen hundred), its
// fraction dropped.
double wholeOf(const std::string& text) { return std::trunc(typedNumber(text)); }

bool fitsInt32(double v) {
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

PriceListGap& PriceListGapInstance() { return ui::Application::current().instance<PriceListGap>(); }

std::string priceListCsv(const PriceListRun& run) {
    std::string out;
    out.reserve(PriceListRun::kQuantities * 24);
    for (int k = 0; k < PriceListRun::kQuantities; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The minus sign of a negative price (a job with a large credit
        // line) is kept: without it the price would read as a charge.
        out += std::to_string(run.quantity[i]) + "," + Format(run.price[i].toDouble(), "-##########.00") + "\r";
    }
    return out;
}

void PriceListGap::Event_Open() {
    // Every opening offers the job's first quantity and a step of 1000, not
    // the numbers of the last price list.
    startQty->setText(std::to_string(AppInstance().grec.quantity(1)));
    increment->setText("1000");
    exportCbx->setValue(false);
    owner_.take();
}

void PriceListGap::OK1_Action() {
    if (!owner_.mayStore(*this)) return;
    AppState& a = AppInstance();
    const double step = wholeOf(increment->text());
    const double start = wholeOf(startQty->text());
    // A quantity is kept in 32 bits: a number beyond that, or a run whose
    // last quantity would be, is refused before anything is saved or written.
    if (!fitsInt32(step) || !fitsInt32(start)) {
        important("Please enter a starting quantity and an increment between -2147483648 and 2147483647.");
        return;
    }
    if (!priceListQuantities(static_cast<std::int64_t>(start), static_cast<std::int64_t>(step))) {
        important("The last quantity of this price list (the starting quantity and 59 increments) would lie beyond "
                  "2147483647 or below -2147483648. Please enter a smaller starting quantity or increment.");
        return;
    }
    a.listIncrement = static_cast<std::int32_t>(step);
    a.listStartQty = static_cast<std::int32_t>(start);
    a.pendingAction = "KBTE";

    // The document and the export price the same run; a job that cannot be
    // priced is reported once, not once by each.
    RecordingEngineNotifier collected;
    {
        ScopedEngineNotifier scope(collected);
        // A price list is made only of a quote that is on file: after a
        // failed save the window stays for another try.
        if (saveQuote() == QuoteSave::Failed) return;
        makeWrittenQuote();
        if (exportCbx->value()) ExportPriceList();
    }
    if (!collected.failures.empty())
        engineNotifier().pricingFailed(collected.failures.front().text, collected.failures.front().title);

    showRepricedSummary();
    close();
}

void PriceListGap::ExportPriceList() {
    AppState& a = AppInstance();
    const ui::FileType csv{"application/excel", {"csv"}};
    const std::string name = "plx" + std::to_string(a.grec.jobNumber()) + ".csv";
    const std::optional<std::string> chosen = ui::GetSaveFile(name, csv);
    if (!chosen) return;

    FolderItem file{std::filesystem::path(*chosen)};
    if (file.exists() && !file.remove()) {
        if (important(kExportInUseMessage, ui::mb::OKCancel) != ui::mb::AnswerOK) return;
        file.remove();
    }
    const std::optional<PriceListRun> q = priceListQuantities(a.listStartQty, a.listIncrement);
    if (!q) return;
    const std::string bytes = priceListCsv(priceListRun(a, *q, engineNotifier()));
    // Written whole or not at all; an old file still in the way is not
    // written over.
    if (makeNewDocument(file.path(), bytes) != NewDocument::Made)
        important("The price list could not be written to " + file.name() +
                  ". Check that the folder can be written to and that no file of that name is in use.");
}

} // namespace kb
