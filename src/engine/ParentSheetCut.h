#pragma once
// How many pieces of one size one sheet yields and how the cutter cuts them:
// the piece laid both ways, pieces from the offcut by a stagger cut, the
// better orientation kept. The cutting instruction and the stagger sentence
// are left in out.cutInstruction and out.staggerInstruction, and element 0 of
// the job's outStraight records the winner (0 first, 1 second orientation).

#include <cstdint>

#include "engine/PricingContext.h"

namespace kb {

// lengthCode / widthCode: bleeding edges of that side (0..2), plus 4 when the
// piece has a gripper margin at one of its ends. layoutKind 1 or 3: work and
// turn (an even count, no stagger).
std::int32_t calcParentSheetCut(PricingContext& ctx, double sheetLength, double sheetWidth, double pieceLength,
                                double pieceWidth, double gripperAllowance, std::int32_t lengthCode,
                                std::int32_t widthCode, std::int32_t layoutKind);
std::int32_t calcParentSheetCut(double sheetLength, double sheetWidth, double pieceLength, double pieceWidth,
                                double gripperAllowance, std::int32_t lengthCode, std::int32_t widthCode,
                                std::int32_t layoutKind);

} // namespace kb
