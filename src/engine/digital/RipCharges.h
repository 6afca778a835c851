#pragma once
// RIP charges of a digital booklet or copy job on one printer.

#include <cstdint>

#include "engine/PricingContext.h"

namespace kb {

// Per page from hard copy (njobRec.originals), per page from a file (the rest
// of totalPages) and per job whenever a page comes from a file; 0 for a job
// marked as paying no RIP. A cost, before the digital markup.
double calcRipCharges(const PricingContext& ctx, std::int32_t totalPages, std::int32_t printer);

} // namespace kb
