#pragma once
// The figures of a combined quote that the window and its letter share: a
// part's signature count, money rounded to cents, and the book binding's
// price for the six quantities of the combined quote.
//
// Quantity slots number as the price array does: slots 1 to 4 are
// quantities 2 to 5, slot 5 twice quantity 1, slot 6 quantity 1.

#include <array>
#include <cstdint>

#include "platform/runtime/Currency.h"

namespace kb {

class njobRec;
class productionRec;

using SlotQuantities = std::array<std::int64_t, 7>;  // slots 1..6 used
using SlotPrices = std::array<double, 7>;

// A part's signatures for the binding: 1 for a digital booklet or copy job
// ("X"), else its parts (stored times 10), the fraction dropped.
std::int32_t signatureCount(const njobRec& part);

// True when a part's quantities 1 to 6 are not all those of `first`.
bool quantitiesDiffer(const njobRec& part, const njobRec& first);

// The six quantities of a combined quote whose first part is `first`.
SlotQuantities combinedQuantities(const njobRec& first);

// Money rounded to cents, halves away from zero.
Currency toCents(Currency amount);
Currency toCents(double amount);

// The selling price of book binding `binding` (0..4; anything else is no
// binding and prices 0) for each slot: setup once, then binding and
// collating by the hour plus material per book, with the shop's markup.
// Each price is rounded to cents. A speed of 0 counts as no time for its
// step.
SlotPrices bindingPrices(const productionRec& std, int binding, std::int32_t signatures, const SlotQuantities& q);

} // namespace kb
