#pragma once
// Folding of a sheet-fed, digital sheet or copy/booklet job (offline on the
// folder, or online on the digital press) into slot 2 (fold), raised to the
// shop's minimum fold charge, and online three-hole punching into cost slot 3
// (stitch).

#include <cstdint>

#include "engine/PricingContext.h"

namespace kb {

// What goes through the folder and the punch.
struct FoldWork {
    double onlinePieces = 0.0;   // pieces an online fold charges per piece
    double offlinePieces = 0.0;  // pieces run through the offline folder
    double punchSheets = 0.0;    // sheets an online punch charges per sheet
};

// A sheet job's fold work for `quantity`: online per press sheet, offline the
// quantity times its parts, punching per press sheet.
FoldWork sheetJobFoldWork(const PricingContext& ctx, std::int32_t quantity);

// Digital sheet and copy/booklet jobs may fold online on the digital press;
// any other job is folded offline, whatever flag its record carries.
void calcFoldStitch(PricingContext& ctx, const FoldWork& work, double markupFactor);
void calcFoldStitch(PricingContext& ctx, std::int32_t quantity, double markupFactor);
void calcFoldStitch(std::int32_t quantity, double markupFactor);

} // namespace kb
