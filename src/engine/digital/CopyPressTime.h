#pragma once
// Press hours of a digital booklet or copy job for one quantity.

#include <cstdint>

#include "engine/PricingContext.h"

namespace kb {

// Sets time slot 12 (press) to the hours the printer needs for every paper's
// originals printed printsPerOriginal times: colour at the colour speed,
// black-and-white and blank pages at the black speed (tabloid speeds when
// largeSheet is 1 or more), each paper slowed by its own difficulty, the
// whole lengthened once by inline folding. Books no cost.
void calcCopyPressTime(PricingContext& ctx, std::int32_t largeSheet, std::int32_t printsPerOriginal);

} // namespace kb
