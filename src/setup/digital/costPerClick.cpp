/*
 * Shows and stores the click prices, speeds and charges of one digital printer. Many of the
 * standards are those BHR edits too: a speed, setup, toner or rip value stored in one window is
 * the one the other shows when it is next filled. showCPC sets the captions and printer number
 * first, since rates() takes names from the captions. The old-mode box decides whether the
 * low-quantity fields and the resulting markup are visible; while they are, ResultMarkup follows
 * the keys. OK and the table button check, store and write, in that order.
 */
#include "setup/digital/costPerClick.h"

#include "controls/SATextField.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/TextField.h"
#include "setup/SetupApp.h"
#include "setup/digital/priceGrid.h"
#include "setup/digital/digitalCommon.h"

#include <cmath>
#include <limits>

namespace kb::setup {

namespace {
constexpr const char* kOkClicksZero =
    "Sliding scale clicks may not be set to zero, however you can zero the percentage.";
constexpr const char* kTableClicksZero =
    "Clicks for max discount may not be zero, however you can set the max discount to zero if you wish to disable "
    "the quantity discount";

// The minimum markup with its sign: a discount larger than the markup leaves
// a negative margin, which must not read as a positive one.
constexpr const char* kMarkupPattern = "-##0.0";

// Captions that follow the unit mode: metric, then the others.
struct UnitCaption {
    const char* metric;
    const char* other;
};
// The rows follow the order of the speed array in showCPC, which picks them by index.
constexpr UnitCaption kSpeedCaptions[4] = {{"Color copies/min. A4 size", "Color copies/min. letter size"},
                                           {"Color copies/min. A3 size", "Color copies/min. tabloid size"},
                                           {"B/W copies/min. A4 size", "B/W copies/min. letter size"},
                                           {"B/W copies/min. A3 size", "B/W copies/min. tabloid size"}};
} // namespace

// Most names are the captions as they read now, currency symbol included, so the captions have to
// be set before a call. lowQtyFld is not in the table; showCPC and saveCPC handle it on their own,
// so a change to how fields are shown or stored has to cover it too.
std::vector<RateField> costPerClick::rates() const {
    using K = RateField::Kind;
    using D = myDigRec;
    return {
        {cpcOnlyClr, &D::cpcColor, &D::set_cpcColor, 5000, StaticText2->text()},
        {cpcOnlyBW, &D::cpcBW, &D::set_cpcBW, 5000, StaticText3->text()},
        {cpcOnlyBlank, &D::cpcBlank, &D::set_cpcBlank, 5000, StaticText4->text()},
        {cpmClrLetter, &D::cpmClrLetter, &D::set_cpmClrLetter, 1, StaticText5->text(), K::ColorSpeed},
        {cpmClrTab, &D::cpmClrTab, &D::set_cpmClrTab, 1, StaticText6->text(), K::ColorSpeed},
        {cpmBwLetter, &D::cpmBwLetter, &D::set_cpmBwLetter, 1, StaticText7->text(), K::BlackSpeed},
        {cpmBwTab, &D::cpmBwTab, &D::set_cpmBwTab, 1, StaticText8->text(), K::BlackSpeed},
        {basicSetup, &D::basicSetup, &D::set_basicSetup, 500, StaticText9->text()},
        {slide, &D::prodDisc, &D::set_prodDisc, 50, "Sliding scale productivity discount %"},
        {clickSlide, &D::clickSlide, &D::set_clickSlide, 1, "Clicks for max discount"},
        {ripPerPageFile, &D::ripPerPageFile, &D::set_ripPerPageFile, 5000, StaticText11->text()},
        {ripPerPageHard, &D::ripPerPageHard, &D::set_ripPerPageHard, 5000, StaticText12->text()},
        {bwToner, &D::toner, &D::set_toner, 50000, StaticText13->text()},
        {clrToner, &D::toner, &D::set_toner, 50000, StaticText14->text(), K::Amount, 6},
        {ripPerFile, &D::ripPerJob, &D::set_ripPerJob, 500, StaticText10->text()},
        {LQfixedPercent, &D::lqMaxIncrease, &D::set_lqMaxIncrease, 50, "Max Increase %"},
    };
}

void costPerClick::showCPC() {
    App& app = AppInstance();
    const bool metric = app.isMetric();
    ui::Label* speed[4] = {StaticText5, StaticText6, StaticText7, StaticText8};
    for (int i = 0; i < 4; ++i) speed[i]->setText(metric ? kSpeedCaptions[i].metric : kSpeedCaptions[i].other);
    tabloid2ClicksBtn->setCaption(metric ? "A3 charges 2 clicks" : "Tabloid charges 2 clicks");
    const std::string symbol = " (" + captionSymbol(app.currencySymbol) + ")";
    StaticText2->setText("Cost per click color" + symbol);
    StaticText3->setText("Cost per click B/W" + symbol);
    StaticText4->setText("Cost per click blank" + symbol);
    StaticText9->setText("Basic setup charge" + symbol);
    StaticText10->setText("Rip/job" + symbol);
    StaticText11->setText("Rip/page from file" + symbol);
    StaticText12->setText("Rip/page from hardcopy" + symbol);
    StaticText13->setText("B/W toner" + symbol);
    StaticText14->setText("Color toner" + symbol);

    // The printer is kept: a later choice of another printer elsewhere never
    // moves what this window stores.
    printer_ = app.goldmach;
    const int n = printer_;
    printer->setText(app.mitem(kDigitalPrinterRow, n));
    showRateFields(shown_, rates(), app.dig, n);
    shown_.show(*lowQtyFld, app.dig.lowQtyHinge(n));

    // While this is true oldCPCBtn_Action returns at once, so a value set from code cannot start
    // it halfway through the filling. The call below runs it once, after slide and LQfixedPercent
    // hold the numbers ResultMarkup reads, and may bring up its warnings.
    filling_ = true;
    // The mode takes no printer number, unlike the calls with n: storing it from this window
    // changes it for the other printers too.
    oldCPCBtn->setValue(!app.dig.newCpcMode());
    // Ticked as the pricing reads the flag: any value above 0 counts two clicks.
    tabloid2ClicksBtn->setValue(app.dig.tabloid2Clicks(n) > 0);
    filling_ = false;
    oldCPCBtn_Action();
}

// Reads and checks the table fields and then the hinge before the first store, so a refusal leaves
// the standards unchanged. It does not check the clicks for 0: a caller has to run clickSlideSet
// first, as both button handlers do.
bool costPerClick::saveCPC() {
    App& app = AppInstance();
    const int n = printer_;
    std::vector<std::int32_t> values;
    const std::vector<RateField> list = rates();
    if (!readRateFields(shown_, list, app.dig, n, values)) return false;
    FieldReader reader(shown_);
    const std::int32_t hinge = reader.whole(*lowQtyFld, StaticText21->text());
    if (!reader.ok()) return reader.refuse();
    // The range is that of the 16-bit value stored below: 32767 passes, 32768 is refused before
    // the cast could change it. An unedited field is not tested.
    if (shown_.changed(*lowQtyFld) && (hinge < 0 || hinge > std::numeric_limits<std::int16_t>::max()))
        return refuseEntry(*lowQtyFld, outOfRangeText(lowQtyFld->text(), StaticText21->text(), "0 to 32767"));

    storeRateFields(list, app.dig, n, values);
    app.dig.set_lowQtyHinge(n, static_cast<std::int16_t>(hinge));
    // The boxes store what they show.
    app.dig.set_newCpcMode(!oldCPCBtn->value());
    app.dig.set_tabloid2Clicks(n, tabloid2ClicksBtn->value() ? 1 : 0);
    return true;
}

// Works out the markup left after the largest discount. The stored markup counts in 500ths of a
// per cent: 15000 / 500 = 30 %, and with a discount of 10 the text reads 20.0.
void costPerClick::ResultMarkup() {
    if (oldCPCBtn->value()) return;
    const double markup = AppInstance().dig.dMarkup() / 500.0;
    const double minimum = markup - slide->number();
    // A markup of 100 % or more leaves no price to speak of a margin in.
    resultMkup->setText(markup < 100.0 ? Format(minimum, kMarkupPattern) : std::string());
    // With a markup of 30, an increase of 69 passes and 70 warns, since the sum must stay below
    // 100. Written as negations, this test and the next also warn on a result that is not a
    // number.
    if (!(markup + LQfixedPercent->number() < 100.0)) ui::MsgBox(kLowQtyBumpWarning, ui::mb::Caution, "Important");
    if (!(minimum > 0.0)) ui::MsgBox(kDiscountWarning, ui::mb::Caution, "Important");
}

void costPerClick::slide_KeyUp() { ResultMarkup(); }

void costPerClick::LQfixedPercent_KeyUp() { ResultMarkup(); }

void costPerClick::oldCPCBtn_Action() {
    if (filling_) return;
    const bool newMode = !oldCPCBtn->value();
    for (ui::Control* c : std::initializer_list<ui::Control*>{resultMkup, StaticText23, LQfixedPercent, lowQtyFld,
                                                              GroupBox2, StaticText20, StaticText21, StaticText22})
        c->setVisible(newMode);
    if (newMode) ResultMarkup();
}

// Cuts the number as typed to whole clicks: 0.9 becomes 0 and is refused, 1.5 counts as 1 and
// passes.
bool costPerClick::clickSlideSet(const char* message) {
    // A count below one click stores as 0 clicks.
    if (std::trunc(clickSlide->number()) != 0) return true;
    ui::MsgBox(message, ui::mb::Caution, "Important");
    return false;
}

void costPerClick::OK_Action() {
    if (!clickSlideSet(kOkClicksZero)) return;
    if (!saveCPC()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

// Stores and writes first, then opens the grid for the printer kept by this window, which stays
// open; a refused entry or a failed write leaves the grid unopened.
void costPerClick::showTable_Action() {
    if (!clickSlideSet(kTableClicksZero)) return;
    if (!saveCPC()) return;
    App& app = AppInstance();
    if (!app.saveRates()) return;
    app.gsample = 1;
    openPriceGrid(printer_);
}

// The key handlers ignore the text they are given, because ResultMarkup needs both fields and
// reads them itself.
void costPerClick::bindHandlers() {
    slide->KeyUp = [this](const std::string&) { slide_KeyUp(); };
    showTable->Action = [this] { showTable_Action(); };
    OK->Action = [this] { OK_Action(); };
    LQfixedPercent->KeyUp = [this](const std::string&) { LQfixedPercent_KeyUp(); };
    oldCPCBtn->Action = [this] { oldCPCBtn_Action(); };
}

} // namespace kb::setup
