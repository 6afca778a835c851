/*
 * Moves the hourly-rate settings of one printer between the standards in memory and the fields of
 * the window. One table, built by rates(), ties a field to its getter, setter, scale and name, and
 * serves both showing and storing. showBHR must run first: it sets the printer number and the
 * captions that the table uses as names. Both buttons then take the same path, a check of the
 * hours, storing in memory, writing the standards, and stop at the first step that fails.
 */
#include "setup/digital/BHR.h"

#include "controls/SATextField.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"
#include "setup/SetupApp.h"
#include "setup/digital/priceGrid.h"
#include "setup/digital/digitalCommon.h"

namespace kb::setup {

namespace {
// saveBHR checks the hours again with the table wording, so OK has to test first to show this one.
constexpr const char* kOkHoursZero = "Sliding scale hours may not be set to zero, however you can zero the percentage.";
constexpr const char* kTableHoursZero =
    "Hours for max discount may not be zero, however you can set the max discount to zero if you wish to disable "
    "the quantity discount";
} // namespace

// Built anew at each call, because four of the names are the captions as they read now, which
// depend on the unit mode. The two toner rows share one getter and setter; the extra 6 on the
// colour row is what keeps them apart. The scale of slideHr must stay the same as the 50 in
// hoursSet, or the check would judge another value than the one stored.
std::vector<RateField> BHR::rates() const {
    using K = RateField::Kind;
    using D = myDigRec;
    return {
        {BHRhourly, &D::bhrHourly, &D::set_bhrHourly, 500, "Hourly rate"},
        {cpmClrLetter, &D::cpmClrLetter, &D::set_cpmClrLetter, 1, StaticText2->text(), K::ColorSpeed},
        {cpmClrTab, &D::cpmClrTab, &D::set_cpmClrTab, 1, StaticText3->text(), K::ColorSpeed},
        {cpmBwLetter, &D::cpmBwLetter, &D::set_cpmBwLetter, 1, StaticText4->text(), K::BlackSpeed},
        {cpmBwTab, &D::cpmBwTab, &D::set_cpmBwTab, 1, StaticText5->text(), K::BlackSpeed},
        {basicSetup, &D::basicSetup, &D::set_basicSetup, 500, "Basic setup charge"},
        {foldFactor, &D::foldFactor, &D::set_foldFactor, 500, "Fold speed factor"},
        {clrToner, &D::toner, &D::set_toner, 50000, "Color toner", K::Amount, 6},
        {BWtoner, &D::toner, &D::set_toner, 50000, "B/W toner"},
        {BHRcpc, &D::bhrCpc, &D::set_bhrCpc, 5000, "Cost per click"},
        {ripPerPageFile, &D::ripPerPageFile, &D::set_ripPerPageFile, 5000, "Rip/page from file"},
        {ripPerPageHard, &D::ripPerPageHard, &D::set_ripPerPageHard, 5000, "Rip/page from hardcopy"},
        {prodDisc, &D::prodDisc, &D::set_prodDisc, 50, "Sliding scale productivity discount %"},
        {slideHr, &D::slideHr, &D::set_slideHr, 50, "Hours for max discount"},
        {ripPerJob, &D::ripPerJob, &D::set_ripPerJob, 500, "Rip/job"},
    };
}

void BHR::showBHR() {
    App& app = AppInstance();
    const bool metric = app.isMetric();
    StaticText2->setText(metric ? "Color copies/min. A4 size" : "Color copies/min. letter size");
    StaticText3->setText(metric ? "Color copies/min. A3 size" : "Color copies/min. tabloid size");
    StaticText4->setText(metric ? "B/W copies/min. A4 size" : "B/W copies/min. letter size");
    StaticText5->setText(metric ? "B/W copies/min. A3 size" : "B/W copies/min. tabloid size");
    tab2clicks->setCaption(metric ? "A3 charges 2 clicks" : "Tabloid charges 2 clicks");
    // The printer is kept: a later choice of another printer elsewhere never
    // moves what this window stores.
    printer_ = app.goldmach;
    const int n = printer_;
    printerName->setText(app.mitem(kDigitalPrinterRow, n));
    showRateFields(shown_, rates(), app.dig, n);
    // Ticked as the pricing reads the flag: any value above 0 counts two clicks.
    tab2clicks->setValue(app.dig.tabloid2Clicks(n) > 0);
}

bool BHR::hoursSet(const char* message) {
    // Hours that store as 0 would give the whole discount to every job.
    if (scaleToInt64(slideHr->number(), 50) != 0) return true;
    ui::MsgBox(message, ui::mb::Caution, "Important");
    return false;
}

// Reads all fields before it stores the first, so a refused entry leaves the standards as they
// were. The list is built once and passed to both calls, which keeps the values in step with their
// rows.
bool BHR::saveBHR() {
    if (!hoursSet(kTableHoursZero)) return false;
    App& app = AppInstance();
    const int n = printer_;
    std::vector<std::int32_t> values;
    const std::vector<RateField> list = rates();
    if (!readRateFields(shown_, list, app.dig, n, values)) return false;
    storeRateFields(list, app.dig, n, values);
    // The box stores what it shows.
    app.dig.set_tabloid2Clicks(n, tab2clicks->value() ? 1 : 0);
    return true;
}

void BHR::OK_Action() {
    if (!hoursSet(kOkHoursZero)) return;
    if (!saveBHR()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

// Stores and writes like OK, but leaves the window open and shows the price grid for the printer
// kept here, not for the one currently chosen elsewhere.
void BHR::showTable_Action() {
    if (!hoursSet(kTableHoursZero)) return;
    if (!saveBHR()) return;
    App& app = AppInstance();
    if (!app.saveRates()) return;
    app.gsample = 1;
    openPriceGrid(printer_);
}

// Needs the two buttons to exist, so layout calls it last.
void BHR::bindHandlers() {
    showTable->Action = [this] { showTable_Action(); };
    OK->Action = [this] { OK_Action(); };
}

} // namespace kb::setup
