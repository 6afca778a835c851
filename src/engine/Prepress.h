#pragma once
// Pre-press of a conventionally plated job: film negatives (shot from hard
// copy, furnished, or imageset from a file) into slot 7, slot 8 cleared, and
// the stripping of one flat per plate into slot 9. Returns the press sheet's
// size class (1, 2, 3, 4, 6 or 8 letter or A4 pages) for the proofs. Digital
// sheet and copy jobs ("D", "X") only get the size class.

#include <cstdint>

#include "engine/PricingContext.h"

namespace kb {

std::int32_t calcPrepress(PricingContext& ctx);
std::int32_t calcPrepress();

} // namespace kb
