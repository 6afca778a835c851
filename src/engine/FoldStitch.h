#pragma once
// Folding of a sheet-fed or digital sheet job (offline on the folder, or
// online on the digital press) into slot 2 (fold), raised to the shop's
// minimum fold charge, and online three-hole punching into cost slot 3 (stitch).

#include <cstdint>

#include "engine/PricingContext.h"

namespace kb {

void calcFoldStitch(PricingContext& ctx, std::int32_t quantity, double markupFactor);
void calcFoldStitch(std::int32_t quantity, double markupFactor);

} // namespace kb
