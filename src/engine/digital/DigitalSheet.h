#pragma once
// The standard digital sheet a press sheet runs on, and the press sheets of a
// digital sheet job with fold spoilage.

#include <cstdint>

#include "engine/PricingContext.h"

namespace kb {

// What the digital pricing reports when no standard sheet holds the run
// size; the digital job window comes forward on it.
inline constexpr const char* kSheetLargerThanStandard = "The sheet is larger than any standard size!";

// Index 1..6 of the standard digital sheet size the job's run size is, length
// to length and edge to grip to width within 0.01 of the unit; the highest
// index when several are; 0 when none is. The job window picks the standard
// paper by it and the pricing its sheet.
int exactDigitalStandardSize(const PricingContext& ctx);

// Index 1..6 of the narrowest standard digital sheet size that holds the
// job's press sheet (width against the short side, length against the long
// side; a standard size is never turned), the lowest index among equal
// sizes; 0 when none holds it.
std::int32_t calcDigitalSheetChoice(const PricingContext& ctx);

// Press sheets of the digital job for `quantity`, with fold spoilage and
// proofs of the "additional piece/set" kind counted into the run, stored in
// njobRec.pressSheets(1). A tenth of a sheet or more adds a sheet.
void calcDigitalPressSheets(PricingContext& ctx, std::int32_t quantity);

// Fold spoilage of digital and copy work in percent: 100, plus the fold waste
// with parallel folds only, plus twice it with any right-angle fold.
double digitalFoldSpoilage(const PricingContext& ctx);

// A standard size s is large (tabloid class) when its width is over 9 in or
// its length over 12 in (217 and 305 mm in the metric unit modes).
bool isLargeDigitalSheet(const PricingContext& ctx, int sheetSize);
// The same rule on given standards and unit mode (the price grid of the
// setup program has no job).
bool isLargeStandardSize(const myDigRec& dig, std::int32_t unitMode, int sheetSize);

// Range of a count on the copy price grid's break points of colour mode c,
// row r (1 originals, 2 copies), m break points: a count on a break point
// falls into that break point's range; above the last one, range m + 1.
int copyGridRange(const ModuleState& module, int c, int r, int m, double count);

} // namespace kb
