#pragma once
// Large-format pieces laid out across a roll: the orientation that wastes
// less of the roll's width (or the one forced by hand), the pieces across and
// the length of roll the whole run uses (feet, or metres in metric mode).

#include <cstdint>

#include "engine/PricingContext.h"

namespace kb {

// When no piece fits across in either orientation the three outputs keep the
// values passed in.
void calcRollNumberOut(PricingContext& ctx, double& rollLengthUsed, double& wasteArea, std::int32_t& numberAcross,
                       double rollWidth, double pieceLength, double pieceWidth, std::int32_t lengthBleeds,
                       std::int32_t widthBleeds, std::int32_t quantity, std::int32_t parts);
void calcRollNumberOut(double& rollLengthUsed, double& wasteArea, std::int32_t& numberAcross, double rollWidth,
                       double pieceLength, double pieceWidth, std::int32_t lengthBleeds, std::int32_t widthBleeds,
                       std::int32_t quantity, std::int32_t parts);

} // namespace kb
