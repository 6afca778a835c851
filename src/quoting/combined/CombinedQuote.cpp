#include "quoting/combined/CombinedQuote.h"

#include <cmath>

#include "records/njobRec.h"
#include "records/productionRec.h"

namespace kb {

std::int32_t signatureCount(const njobRec& part) {
    if (part.isJobType('X')) return 1;
    return part.parts() / 10;
}

bool quantitiesDiffer(const njobRec& part, const njobRec& first) {
    for (int k = 1; k <= 6; ++k) {
        if (part.quantity(k) != first.quantity(k)) return true;
    }
    return false;
}

SlotQuantities combinedQuantities(const njobRec& first) {
    SlotQuantities q{};
    for (int slot = 1; slot <= 4; ++slot) q[slot] = first.quantity(slot + 1);
    q[6] = first.quantity(1);
    q[5] = 2 * q[6];
    return q;
}

Currency toCents(Currency amount) {
    // Whole cents first, then the half: adding the half before dividing
    // would go beyond the range for an amount at its ends (a damaged one),
    // while the rounded amount always lies within it.
    const std::int64_t raw = amount.raw();
    std::int64_t cents = raw / 100;
    const std::int64_t rest = raw % 100;
    if (rest >= 50) ++cents;
    else if (rest <= -50) --cents;
    return Currency::fromCents(cents);
}

Currency toCents(double amount) {
    if (!std::isfinite(amount)) return Currency();
    return toCents(Currency::fromDouble(amount));
}

SlotPrices bindingPrices(const productionRec& std, int binding, std::int32_t signatures, const SlotQuantities& q) {
    SlotPrices out{};
    if (binding < 0 || binding > 4) return out;
    const double markup = std.markup();
    // The setup program refuses a markup of 100 or more; a damaged file
    // must not make a price without end.
    const double factor = markup < 100.0 ? 1.0 / (1.0 - markup / 100.0) : 1.0;
    const double setupHours = std.bkSetupTim(binding) / 60.0;
    const double bind = std.bkRate(binding);
    const double collate = std.colSPH(binding);
    const double perBook = (bind > 0 ? 1.0 / bind : 0.0) + (collate > 0 ? signatures / collate : 0.0);
    for (int slot = 1; slot <= 6; ++slot) {
        const double qty = static_cast<double>(q[slot]);
        const double hours = setupHours + qty * perBook;
        const double price = factor * (hours * std.bkHrRate(binding) + qty * std.perbkMat(binding));
        out[slot] = toCents(price).toDouble();
    }
    return out;
}

} // namespace kb
