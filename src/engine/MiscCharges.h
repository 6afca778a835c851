#pragma once
// Misc-charge lines of a job: the price of one line at the quantity being
// priced, the links of the preset lines to the shop's presets, the production
// time of a preset line, and the total of the author's alterations.

#include <cstdint>
#include <string>

#include "engine/PricingContext.h"

namespace kb {

// Pieces counted at curQty: for a copy or booklet job ("X") the sheets of all
// sets from its originals, otherwise quantity times parts.
double miscPieceCount(const PricingContext& ctx);

// Price of one misc-charge line at curQty by its basis (1 quantity x parts,
// 2 quantity, 3 quantity per number up, 4 sets), raised to the minimum.
double calcPricedLine(const PricingContext& ctx, double firstPrice, double addlPrice, std::int32_t preset,
                      std::int32_t setSize, std::int32_t basis, std::int32_t minimumCents);
double calcPricedLine(double firstPrice, double addlPrice, std::int32_t preset, std::int32_t setSize,
                      std::int32_t basis, std::int32_t minimumCents);

// Turns preset lines 0..2 whose preset has since been renamed (or whose index
// is no preset) into custom charges (42). Large-format jobs are left alone.
void checkChargePresets(PricingContext& ctx);
void checkChargePresets();

// Production time of a preset line at curQty as "h:mm", or "" when the line
// has no preset, the preset no rate or basis, or the job shows no times.
std::string miscChargeTimeText(const PricingContext& ctx, double firstPrice, double addlPrice,
                               std::int32_t preset, std::int32_t setSize);
std::string miscChargeTimeText(double firstPrice, double addlPrice, std::int32_t preset, std::int32_t setSize);

// Total of the author's-alteration lines 1..12, kept in out.aaChargeTotal.
double sumAAChargeAmounts(PricingContext& ctx);
double sumAAChargeAmounts();
// The misc-charge and booklet windows know the same total as
// sumMiscChargeUnits.
inline double sumMiscChargeUnits(PricingContext& ctx) { return sumAAChargeAmounts(ctx); }
inline double sumMiscChargeUnits() { return sumAAChargeAmounts(); }

} // namespace kb
