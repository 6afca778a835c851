#include "engine/offset/PaperPrice.h"

#include "engine/EngineMath.h"
#include "platform/runtime/NumConvert.h"
#include "records/njobRec.h"
#include "records/productionRec.h"

namespace kb {

void calcPaperPrice(PricingContext& ctx, bool onlyFirst) {
    njobRec& job = ctx.job;
    const double f = markupFactor(ctx.prod.paperMarkup(), "paper markup");
    const double numberOut = job.numberOut(1);
    const bool misc = job.isJobType('M');
    const int last = onlyFirst ? 1 : 5;

    for (int i = 1; i <= last; ++i) {
        const double sheets = job.pressSheets(i);
        // Parent sheets choose the bracket; a remainder under 0.01 of a
        // parent sheet is not a further sheet.
        const double parents = truncateTo<std::int64_t>(quotientOrZero(sheets, numberOut) + 0.99);
        const Currency bracketPrice =
            job.qtyForBracket2(1) < parents ? job.bracket2Price(1) : job.bracket1Price(1);
        const double perThousandPressSheets = quotientOrZero(bracketPrice.toDouble(), numberOut);

        if (!misc) {
            // The broken-package surcharge adds a fixed number of press sheets.
            job.set_paperSell(i, toCurrency(f * ((sheets + ctx.prod.brknPak()) * perThousandPressSheets / 1000.0)));
        } else {
            job.set_paperSell(i, toCurrency(f * (perThousandPressSheets * sheets / 1000.0)));
            job.set_paperAmount(i, job.paperAmount(i) + job.paperSell(i).toDouble());
        }
    }
}

void calcPaperPrice(bool onlyFirst) {
    PricingContext ctx = appPricingContext();
    calcPaperPrice(ctx, onlyFirst);
}

} // namespace kb
