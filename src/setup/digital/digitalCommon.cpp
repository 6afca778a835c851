/*
 * Lays out focus order and bar colours, fills the printer popup, turns a markup into a factor, and
 * carries rates between the digital standards and a window's fields. readRateFields relies on the
 * ShownFields that showRateFields filled to tell which fields changed. Its values match the rates
 * by position, so storeRateFields needs the same list in the same order, and only after a read
 * that returned true.
 */
#include "setup/digital/digitalCommon.h"

#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/windows/Window.h"
#include "setup/SetupApp.h"
#include "setup/SetupFields.h"

namespace kb::setup {

void setDigitalWindowColours(ui::Window&, ui::Rectangle* bottomBar, ui::Rectangle* rightBar, std::uint32_t barRgb) {
    for (ui::Rectangle* bar : {bottomBar, rightBar}) bar->setFillColor(ui::Color::rgb(barRgb));
}

void setFocusOrder(ui::Window& w, const std::vector<ui::Control*>& order) {
    int tab = 0;
    for (ui::Control* c : order) {
        c->setTabStop(true);
        c->setTabIndex(tab++);
    }
    // Unlisted controls are numbered on from the last listed one, in the window's own order; their
    // tab stop setting is left alone.
    for (ui::Control* c : w.controls()) {
        bool listed = false;
        for (ui::Control* o : order) listed = listed || o == c;
        if (!listed) c->setTabIndex(tab++);
    }
}

void fillPrinterPopup(ui::PopupMenu& p) {
    App& app = AppInstance();
    p.deleteAllRows();
    for (int n = 1; n <= kPrinters; ++n) p.addRow(app.mitem(kDigitalPrinterRow, n));
}

std::optional<double> digitalMarkupFactor(std::int32_t dMarkup) {
    // 100 % is stored as 50000. A 25 % markup is 12500, giving a margin of 0.75 and a factor of
    // 1.333, so a cost of 75 sells for 100.
    const double margin = 1.0 - dMarkup / 50000.0;
    if (!(margin > 0.0)) return std::nullopt;
    return 1.0 / margin;
}

bool refuseEntry(ui::TextField& f, const std::string& message) {
    ui::MsgBox(message, ui::mb::Caution, "Important");
    if (f.window().isOpen()) f.window().setFocus(&f);
    return false;
}

std::string mustBeAboveZeroText(const std::string& caption) { return caption + " must be more than 0."; }

std::string mayNotBeNegativeText(const std::string& caption) { return caption + " may not be negative."; }


void showRateFields(ShownFields& shown, const std::vector<RateField>& rates, const myDigRec& dig, int n) {
    for (const RateField& r : rates) shown.show(*r.field, (dig.*r.get)(n + r.slotOffset), r.factor);
}

bool readRateFields(const ShownFields& shown, const std::vector<RateField>& rates, const myDigRec& dig, int n,
                    std::vector<std::int32_t>& values) {
    FieldReader reader(shown);
    values.clear();
    for (const RateField& r : rates)
        values.push_back(r.factor == 1 ? reader.whole(*r.field, r.caption) : reader.scaled(*r.field, r.caption, r.factor));
    // By now values is filled even if a field failed, so the caller must not store it after a
    // false.
    if (!reader.ok()) return reader.refuse();
    // Only 1 means black-and-white; a flag of 0 counts as colour, so a changed colour speed must
    // then be above 0.
    const bool colorPrinter = dig.colorCapable(n) != 1;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        const RateField& r = rates[i];
        // Unchanged fields are skipped, so a zero or negative speed already in the standards does
        // not block saving the other rates.
        if (r.kind == RateField::Kind::Amount || !shown.changed(*r.field)) continue;
        if (values[i] < 0) return refuseEntry(*r.field, mayNotBeNegativeText(r.caption));
        const bool used = r.kind == RateField::Kind::BlackSpeed || colorPrinter;
        if (values[i] == 0 && used) return refuseEntry(*r.field, mustBeAboveZeroText(r.caption));
    }
    return true;
}

void storeRateFields(const std::vector<RateField>& rates, myDigRec& dig, int n, const std::vector<std::int32_t>& values) {
    for (std::size_t i = 0; i < rates.size(); ++i) (dig.*rates[i].set)(n + rates[i].slotOffset, values[i]);
}

} // namespace kb::setup
