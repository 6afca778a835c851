#pragma once
// The price of one quantity of a large-format job ("L"): the roll or sheet
// medium, the printed area on the job's printer by cost (printing, ink and
// trimming per area with the sliding discount) or at the medium's
// simplified prices per area, the finishing and charge lines, with the
// large-format markup.

#include <cstdint>

namespace kb {

struct PricingContext;
struct PriceResult;

// Whole pieces for quantity x parts (parts in tenths): a part begun is a
// piece printed. The roll and sheet yields count these pieces.
std::int64_t largeFormatPieces(std::int32_t quantity, std::int32_t partsTenths);

// Prices `quantity` pieces of the job in ctx; the sheet-fed rule drops the
// fraction. Leaves the printing hours in time slot 12, the pieces across the
// roll or out of a sheet in njobRec.numberUp(1), the roll length (x 10) or
// the pieces needed in njobRec.pressSheets(1), the printed area in
// njobRec.paperAmount(1), the medium at cost and at its selling amount in
// njobRec.paperSell(5) and (6), and the ink selling amount in out.inkCost.
PriceResult calcLargeFormatJob(PricingContext& ctx, std::int32_t quantity);

} // namespace kb
