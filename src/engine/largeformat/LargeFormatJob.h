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
class extraStdsRec;

// The selling amount of large-format finishing operation `operation` (1 to
// 40) on `pieces` finished pieces of width x length (inches, or millimetres
// when metric): its setup once, then labour and material per unit on each
// piece for an operation priced each, or per square foot (square metre) of
// the pieces otherwise; `markup` is the large-format markup factor. The
// charges window shows it for one piece and for the first quantity, and the
// pricing charges it for the quantity priced.
double lfFinishingSell(const extraStdsRec& lf, int operation, double unitsPerPiece, double pieces, double width,
                       double length, bool metric, double markup);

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
