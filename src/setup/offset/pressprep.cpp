#include "setup/offset/pressprep.h"

#include "controls/SATextField.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "records/productionRec.h"
#include "setup/SetupApp.h"

#include <array>

namespace kb::setup {

namespace {

constexpr int kPresses = 12;
constexpr int kNameRow = 2;  // mitem row of the press names

// The eight amounts and times, in the order they are shown and stored.
struct PrepValue {
    SATextField* pressprep::*field;
    double (productionRec::*get)(int) const;
    void (productionRec::*set)(int, double);
    const char* caption;
};

const std::array<PrepValue, 8> kValues = {{
    {&pressprep::stripMat, &productionRec::stripMat, &productionRec::set_stripMat, "Strip flat material"},
    {&pressprep::stripTime, &productionRec::stripTime, &productionRec::set_stripTime, "Strip flat time"},
    {&pressprep::plateMat, &productionRec::plateMat, &productionRec::set_plateMat, "Conventional metal plate material"},
    {&pressprep::plateTime, &productionRec::plateTime, &productionRec::set_plateTime, "Conventional metal plate time"},
    {&pressprep::pplateMat, &productionRec::pplateMat, &productionRec::set_pplateMat, "Direct plate (hardcopy) material"},
    {&pressprep::pplateTime, &productionRec::pplateTime, &productionRec::set_pplateTime, "Direct plate (hardcopy) time"},
    {&pressprep::ctpMat, &productionRec::ctpMat, &productionRec::set_ctpMat, "Direct plate (from file) material"},
    {&pressprep::ctpTim, &productionRec::ctpTim, &productionRec::set_ctpTim, "Direct plate (from file) time"},
}};

} // namespace

void pressprep::pressPop_Open() {
    App& app = AppInstance();
    const bool was = filling_;
    filling_ = true;
    pressPop->deleteAllRows();
    // Twelve rows, empty names included, so row r is always press r + 1.
    for (int n = 1; n <= kPresses; ++n) pressPop->addRow(app.mitem(kNameRow, n));
    filling_ = was;
}

void pressprep::showPressPrep() {
    App& app = AppInstance();
    const int p = whichPrep;
    const bool was = filling_;
    filling_ = true;
    pressPop->setListIndex(p);
    filling_ = was;
    for (const PrepValue& v : kValues) shown_.show(*(this->*v.field), (app.std.*v.get)(p));
    if (app.std.plateType(p) > 0) directPlate->setValue(true);
    else metalPlate->setValue(true);
    StaticText1->setText("Material (" + captionSymbol(app.currencySymbol) + ")");
    StaticText2->setText("Time (min)");
}

bool pressprep::savePressPrep() {
    App& app = AppInstance();
    const int p = whichPrep;
    FieldReader r(shown_);
    std::array<double, kValues.size()> values{};
    for (std::size_t k = 0; k < kValues.size(); ++k) values[k] = r.real(*(this->*kValues[k].field), kValues[k].caption);
    if (!r.ok()) return r.refuse();
    for (std::size_t k = 0; k < kValues.size(); ++k) (app.std.*kValues[k].set)(p, values[k]);
    // The pair stores what it shows.
    app.std.set_plateType(p, directPlate->value() ? 1 : 0);
    return true;
}

bool pressprep::pressPop_MouseDown(int, int) { return !savePressPrep(); }

void pressprep::pressPop_Change() {
    if (filling_) return;
    const int chosen = pressPop->listIndex();
    if (chosen < 0 || chosen == whichPrep) return;
    // The press shown is stored under its own number first, whatever
    // changed the choice.
    if (!savePressPrep()) {
        filling_ = true;
        pressPop->setListIndex(whichPrep);
        filling_ = false;
        return;
    }
    whichPrep = chosen;
    showPressPrep();
}

void pressprep::previousPrep_Action() {
    if (whichPrep == 0) return;  // press 1 has no press before it
    App& app = AppInstance();
    // The copied values stand as if shown, and are stored exactly as the
    // press before holds them when this press is next stored.
    for (const PrepValue& v : kValues) shown_.show(*(this->*v.field), (app.std.*v.get)(whichPrep - 1));
}

void pressprep::OK_Action() {
    if (!savePressPrep()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

} // namespace kb::setup
