#include "setup/bindery/programming.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/runtime/NumberText.h"
#include "setup/SetupApp.h"
#include "setup/SetupFormHelpers.h"

#include <cmath>

namespace kb::setup {

namespace {
constexpr std::int64_t kScale = 500;  // minutes, the rate and the markup are held x500
constexpr const char* kSellPattern = "##.00";
constexpr const char* kMinutesPattern = "###.00";

// The five automatic charges, in row order: their captions in messages and
// their fields of the digital standards.
struct AutoCharge {
    const char* caption;
    std::int32_t (myDigRec::*get)() const;
    void (myDigRec::*set)(std::int32_t);
};
constexpr AutoCharge kAuto[programming::kAutoRows] = {
    {"the minutes for each color mode", &myDigRec::clrModePrg, &myDigRec::set_clrModePrg},
    {"the minutes for each paper type", &myDigRec::numPaperPrg, &myDigRec::set_numPaperPrg},
    {"the minutes for variable data", &myDigRec::varDataPrg, &myDigRec::set_varDataPrg},
    {"the minutes for staple, 3 hole punch, or fold", &myDigRec::staplePrg, &myDigRec::set_staplePrg},
    {"the minutes for book binding", &myDigRec::bindPrg, &myDigRec::set_bindPrg},
};
} // namespace

std::array<programming::Pair, programming::kAutoRows> programming::autoRows() const {
    return {{{clrModePrg, clrSell},
             {numPaperPrg, paperSell},
             {varDataPrg, varDataSell},
             {staplePrg, stapleSell},
             {bindPrg, bindSell}}};
}

std::optional<double> programming::markupFactor() {
    const double percent = AppInstance().dig.dMarkup() / static_cast<double>(kScale);
    if (!markupUsable(percent)) return std::nullopt;
    return 1.0 / (1.0 - percent / 100.0);
}

double programming::rate() const {
    if (auto v = shown_.unchangedValue(*progRate)) return *v / kScale;
    return typedNumber(progRate->text());
}

double programming::minutesOf(const ui::TextField& f) const {
    if (auto v = shown_.unchangedValue(f)) return *v / kScale;
    return typedNumber(f.text());
}

std::string programming::sellText(double minutes) const {
    const std::optional<double> f = markupFactor();
    if (!f) return {};
    const double sell = minutes / 60.0 * rate() * *f;
    return std::isfinite(sell) ? Format(sell, kSellPattern) : std::string();
}

std::string programming::minutesText(double sell) const {
    const std::optional<double> f = markupFactor();
    const double perMinute = f ? *f * rate() : 0.0;
    // Without a rate (or a usable markup) no sell comes back to minutes.
    if (perMinute == 0.0) return {};
    const double minutes = sell * 60.0 / perMinute;
    return std::isfinite(minutes) ? Format(minutes, kMinutesPattern) : std::string();
}

void programming::put(ui::TextField& f, const std::string& text) {
    const bool outer = !writing_;
    writing_ = true;
    f.setText(text);
    if (outer) writing_ = false;
}

// Minutes are written with two decimals, as the sells worked back from a
// price are; the stored number stays behind the text.
void programming::showMinutes(ui::TextField& f, double stored) {
    f.setText(Format(stored / kScale, kMinutesPattern));
    shown_.remember(f, stored);
}

void programming::showProgram() {
    App& app = AppInstance();
    writing_ = true;
    for (int i = 1; i < kRows; ++i) {
        shownDesc_[i] = app.dig.progDesc(i);
        progDesc[i]->setText(shownDesc_[i]);
        showMinutes(*progMin[i], app.dig.progMin(i));
    }
    shown_.show(*progRate, app.dig.progRate(), kScale);
    const auto rows = autoRows();
    for (int r = 0; r < kAutoRows; ++r) showMinutes(*rows[r].minutes, (app.dig.*kAuto[r].get)());
    writing_ = false;
    calcSell();
}

void programming::calcSell() {
    for (const Pair& p : autoRows()) put(*p.sell, sellText(minutesOf(*p.minutes)));
    for (int i = 1; i < kRows; ++i) put(*digSell[i], sellText(minutesOf(*progMin[i])));
}

void programming::minutes_TextChange(const Pair& p) {
    if (writing_) return;
    put(*p.sell, sellText(minutesOf(*p.minutes)));
}

void programming::sell_TextChange(const Pair& p) {
    if (writing_) return;
    put(*p.minutes, minutesText(typedNumber(p.sell->text())));
}

void programming::progRate_TextChange() {
    if (writing_) return;
    calcSell();
}

bool programming::saveProgram() {
    App& app = AppInstance();
    FieldReader r(shown_);
    std::array<std::int32_t, kRows> minutes{};
    for (int i = 1; i < kRows; ++i)
        minutes[i] = r.scaled(*progMin[i], "the time of task " + std::to_string(i), kScale);
    const std::int32_t hourly = r.scaled(*progRate, "the hourly rate", kScale);
    const auto rows = autoRows();
    std::array<std::int32_t, kAutoRows> automatic{};
    for (int k = 0; k < kAutoRows; ++k) automatic[k] = r.scaled(*rows[k].minutes, kAuto[k].caption, kScale);
    if (!r.ok()) return r.refuse();

    for (int i = 1; i < kRows; ++i) {
        // A description left as shown keeps its stored bytes; a new one is
        // cut to the 41 bytes a task holds, its length byte with it.
        if (progDesc[i]->text() != shownDesc_[i]) app.dig.set_progDesc(i, progDesc[i]->text());
        app.dig.set_progMin(i, minutes[i]);
    }
    app.dig.set_progRate(hourly);
    for (int k = 0; k < kAutoRows; ++k) (app.dig.*kAuto[k].set)(automatic[k]);
    return true;
}

void programming::OK_Action() {
    if (!saveProgram()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

} // namespace kb::setup
