#pragma once
// File handling of every job (slot 13, fileHandle) and the programming of
// digital sheet and copy/booklet work (slot 5, dtp), whose cost before the
// digital markup is added to out.digRunCost.

#include "engine/PricingContext.h"

namespace kb {

void calcFileHandling(PricingContext& ctx);
void calcFileHandling();

} // namespace kb
