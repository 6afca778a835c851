/*
 * Keeps pairs of cost and sell fields in step through one divisor, in both directions. showSells
 * fills the sells from the costs and remembers each resulting text. sellLeft compares against that
 * text to tell an edited sell from an untouched one, so showSells has to run before a sell is
 * left, and again after a cost was worked back.
 */
#include "setup/largeformat/SellRows.h"

#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/TextField.h"
#include "setup/SetupFields.h"
#include "setup/SetupFormHelpers.h"

#include <cmath>

namespace kb::setup {

std::optional<double> markupDivisor(double percent) {
    if (!markupUsable(percent)) return std::nullopt;
    return 1.0 - percent / 100.0;
}

std::string shownNumber(double value, const char* pattern) {
    return std::isfinite(value) ? Format(value, pattern) : std::string();
}

void SellRows::add(ui::TextField& cost, ui::TextField& sell, const char* pattern) {
    rows_.push_back({&cost, &sell, pattern, {}});
}

double SellRows::showSells(std::optional<double> divisor, const ShownFields& shown) {
    double total = 0;
    for (Row& row : rows_) {
        const double cost = shown.valueOf(*row.cost);
        total += cost;
        row.sell->setText(divisor ? shownNumber(cost / *divisor, row.pattern) : std::string());
        // Read back from the field, so sellLeft later compares two texts taken the same way.
        row.computed = row.sell->text();
    }
    return total;
}

double SellRows::costTotal(const ShownFields& shown) const {
    double total = 0;
    for (const Row& row : rows_) total += shown.valueOf(*row.cost);
    return total;
}

bool SellRows::sellLeft(std::size_t i, std::optional<double> divisor) {
    Row& row = rows_.at(i);
    if (row.sell->text() == row.computed || !divisor) return false;
    // With a divisor of 0.8, a sell of 125 gives a cost of 100.
    row.cost->setText(shownNumber(row.sell->number() * *divisor, row.pattern));
    return true;
}

std::optional<std::size_t> SellRows::rowOf(const ui::Control* focus) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].sell == focus) return i;
    return std::nullopt;
}

} // namespace kb::setup
