#include "engine/digital/RipCharges.h"

#include "records/myDigRec.h"
#include "records/njobRec.h"

namespace kb {

double calcRipCharges(const PricingContext& ctx, std::int32_t totalPages, std::int32_t printer) {
    const njobRec& job = ctx.job;
    if (job.noRip()) return 0.0;
    const myDigRec& dig = ctx.dig;
    // Counts times stored rates are exact integer products, divided afterwards
    // (64-bit, so no page count can overflow them).
    const std::int64_t hardPages = job.originals();
    const double hardCharge = static_cast<double>(hardPages * dig.ripPerPageHard(printer)) / 5000.0;
    // More hard-copy originals than pages leaves no file pages, never a credit.
    std::int64_t filePages = static_cast<std::int64_t>(totalPages) - hardPages;
    if (filePages < 0) filePages = 0;
    const double fileCharge = static_cast<double>(filePages * dig.ripPerPageFile(printer)) / 5000.0;
    const double jobCharge = filePages > 0 ? dig.ripPerJob(printer) / 500.0 : 0.0;
    return (jobCharge + hardCharge) + fileCharge;
}

} // namespace kb
