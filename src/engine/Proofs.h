#pragma once
// Customer proofs of a job: pre-press labour and proof material.

#include <cstdint>

#include "engine/PricingContext.h"

namespace kb {

// Prices the job's two proofs into slot 11 (proofs) of ctx.time (hours) and
// ctx.cost (selling amount). numPages is the letter (A4) pages one proof
// covers; it counts for DTP proofs only. Proofs are a charge per job, so the
// quantity being priced plays no part.
void calcProofs(PricingContext& ctx, std::int32_t numPages);
// The same on the application's current job (the misc job window).
void calcProofs(std::int32_t numPages);

// Material factor of a proof size choice (1 "dtp proof" .. 6 "8 Page").
double proofSizeFactor(int proofSize);

} // namespace kb
