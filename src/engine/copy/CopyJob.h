#pragma once
// The price of one quantity of a digital booklet or copy job ("X"): every
// paper's originals printed on the job's run size on one digital printer,
// priced by its method (copy price grid, cost per click or budgeted hourly
// rate), with each paper's own price, online or offline finishing and the
// guillotine.

#include <cstdint>

namespace kb {

struct PricingContext;
struct PriceResult;

// What the pricing reports when no standard sheet holds the run size, and
// its title; the booklet's first page comes forward on it.
inline constexpr const char* kRunSizeLargerThanStandard = " Run size is larger than any standard size!";
inline constexpr const char* kRunSizeFailureTitle = "Important!";

// Prices `quantity` booklets or copy sets of the job in ctx, rounded to the
// cent. Leaves the press hours in time slot 12, the paper selling amount in
// cost slot 4 and out.digPaperSell, the copies and blank inserts, the clicks
// and each paper's press sheets and count out of its parent sheet.
PriceResult calcCopyJob(PricingContext& ctx, std::int32_t quantity);

} // namespace kb
