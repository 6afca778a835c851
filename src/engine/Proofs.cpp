#include "engine/Proofs.h"

#include "engine/EngineMath.h"
#include "records/njobRec.h"
#include "records/productionRec.h"
#include "records/rateRec.h"

namespace kb {

namespace {

constexpr int kProofSlot = 11;

struct ProofWork {
    double hours = 0.0;
    double material = 0.0;
};

// One proof: a DTP proof (kinds 2..5) costs its preview once per proof and
// its minutes and material per page; a pre-press proof (kinds 6..9) costs its
// minutes per proof plus 1.5 minutes of flat exposure per metal plate, and
// its letter-size material scaled by the proof size. Any other kind is no
// proof that costs anything.
ProofWork priceProof(const PricingContext& ctx, int proof, std::int32_t numPages) {
    const njobRec& job = ctx.job;
    const productionRec& prod = ctx.prod;
    const int kind = job.proofKind(proof);
    const double qty = job.proofQty(proof);
    ProofWork w;
    if (kind >= 2 && kind <= 5) {
        const int j = kind - 2;
        w.hours = ((prod.prevTimepf(j) + numPages * static_cast<double>(prod.pMin(j))) * qty) / 60.0;
        w.material = (numPages * prod.pMat(j)) * qty;
    } else if (kind >= 6 && kind <= 9) {
        const int j = kind - 6;
        w.hours = (prod.ps1Tim(j) / 60.0 + job.metalPlates(1) * 0.025) * qty;
        w.material = prod.ps1Mat(j) * qty;
    }
    if (kind > 5) w.material *= proofSizeFactor(job.proofSize(proof));
    return w;
}

} // namespace

double proofSizeFactor(int proofSize) {
    switch (proofSize) {
    case 3: return 1.28;  // Legal
    case 4: return 1.8;   // Tabloid
    case 5: return 4.0;   // 4 Page
    case 6: return 10.0;  // 8 Page
    default: return 1.0;  // dtp proof, Letter, or nothing chosen
    }
}

void calcProofs(PricingContext& ctx, std::int32_t numPages) {
    ctx.time.set_slot(kProofSlot, 0.0);
    ctx.cost.set_slot(kProofSlot, 0.0);
    const double f = markupFactor(ctx.prod.markup());

    const ProofWork first = priceProof(ctx, 0, numPages);
    const ProofWork second = priceProof(ctx, 1, numPages);
    const double hours = first.hours + second.hours;
    // Labour and both materials carry the same markup, applied once.
    ctx.time.set_slot(kProofSlot, hours);
    ctx.cost.set_slot(kProofSlot, f * ((hours * ctx.prod.prePressRate() + first.material) + second.material));
}

void calcProofs(std::int32_t numPages) {
    PricingContext ctx = appPricingContext();
    calcProofs(ctx, numPages);
}

} // namespace kb
