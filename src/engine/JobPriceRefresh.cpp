/*
 * Prices a job's six quantities in turn and stores the results in the job record. A refresh stamps
 * the job, fills the module's quantity table, picks one engine entry by job type and runs it
 * through priceGuarded, which turns the expected exceptions into failed results. The prices are
 * copied to the job only after the loop, and the first failure is reported last. The
 * single-quantity functions at the end use the same guard but report their own failure at once.
 */
#include "engine/JobPriceRefresh.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/copy/CopyJob.h"
#include "engine/digital/DigitalJob.h"
#include "engine/largeformat/LargeFormatJob.h"
#include "engine/offset/OffsetJob.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/NumConvert.h"
#include "records/ModuleState.h"
#include "records/njobRec.h"

namespace kb {

namespace {

const char* const kFailureTitle = "Important";

void stampPricedDate(njobRec& job) {
    job.set_pricedDate(truncateTo<std::uint32_t>(currentClock().secondsSince1904()));
}

} // namespace

// Exceptions other than the three caught here pass on to the caller. Nothing is rolled back: what
// the pricer wrote to the context before it threw stays there.
PriceResult priceGuarded(const QuantityPricer& pricer, PricingContext& ctx, std::int32_t quantity) {
    PriceResult r;
    try {
        r = pricer(ctx, quantity);
    } catch (const PricingError& e) {
        return PriceResult::failed(e.what(), kFailureTitle);
    } catch (const NotANumberError&) {
        return PriceResult::failed(
            "The job could not be priced: a calculation gave no number. Please check the job's sizes and "
            "quantities and the standards it uses.",
            kFailureTitle);
    } catch (const OutOfBoundsException& e) {
        return PriceResult::failed(
            std::string("The job could not be priced: a choice of the job or a standard is out of range (") +
                e.what() + ").",
            kFailureTitle);
    }
    // An entry can also return an infinite or NaN price without throwing, which would otherwise
    // reach the currency conversion as a good result.
    if (r.ok && !std::isfinite(r.price)) {
        return PriceResult::failed(
            "The job could not be priced: a calculation gave no number. Please check the job's sizes and "
            "quantities and the standards it uses.",
            kFailureTitle);
    }
    return r;
}

JobEntries defaultJobEntries() {
    JobEntries e;
    // The entry names are overloaded, so a bare name could not initialise the std::function; the
    // lambda selects the overload that takes a context.
    e.sheet = [](PricingContext& ctx, std::int32_t q) { return calcSheetJobPrice(ctx, q); };
    e.copy = [](PricingContext& ctx, std::int32_t q) { return calcCopyJob(ctx, q); };
    e.largeFormat = [](PricingContext& ctx, std::int32_t q) { return calcLargeFormatJob(ctx, q); };
    return e;
}

bool refreshJobPrices(PricingContext& ctx, const JobEntries& entries) {
    njobRec& job = ctx.job;
    ModuleState& m = ctx.module;
    stampPricedDate(job);

    // Only the first failure is reported: one message per refresh, however
    // many quantities it stopped. The others still get their prices, and the
    // ones that failed show 0, so the job never keeps prices that no longer
    // match its specifications.
    PriceResult firstFailure;
    auto noteFailure = [&firstFailure](const PriceResult& r) {
        if (firstFailure.ok) firstFailure = r;
    };

    // Doubled in 64 bits, because 1,500,000,000 x 2 = 3,000,000,000 is beyond the 32-bit limit of
    // 2,147,483,647 and must be detected before it is narrowed.
    const std::int64_t twice = 2 * static_cast<std::int64_t>(job.quantity(1));
    const bool twiceFits =
        twice <= std::numeric_limits<std::int32_t>::max() && twice >= std::numeric_limits<std::int32_t>::min();
    if (!twiceFits) {
        // No 32-bit quantity is twice quantity 1; the sixth quantity is
        // stored as 0 and priced as nothing rather than wrapped.
        noteFailure(PriceResult::failed("Quantity 1 is too large to be priced twice over.", kFailureTitle));
    }
    m.qty[6] = twiceFits ? static_cast<std::int32_t>(twice) : 0;
    job.set_quantity(6, m.qty[6]);
    // Quantity 1 goes into the last place of the table, after its double in place 6, so that the
    // loop below reaches it last.
    m.qty[7] = job.quantity(1);
    for (int i = 2; i <= 5; ++i) m.qty[i] = job.quantity(i);

    if (job.isJobType('M')) {
        // A misc job is priced in its own window; only its stamp and
        // quantities change here.
        if (!firstFailure.ok) ctx.notifier.pricingFailed(firstFailure.failure, firstFailure.failureTitle);
        return firstFailure.ok;
    }
    // Types without an entry of their own, "D" included, stay with the sheet entry, which
    // separates them itself.
    const QuantityPricer* pricer = &entries.sheet;
    if (job.isJobType('X')) pricer = &entries.copy;
    else if (job.isJobType('L')) pricer = &entries.largeFormat;

    // Price b belongs to table place b + 1: b = 1 to 4 are quantities 2 to 5, b = 5 is the doubled
    // one and b = 6 is quantity 1.
    for (int b = 1; b <= 6; ++b) {
        // This failure was noted before the loop; pricing the stored 0 could put a real-looking
        // price beside it.
        if (b == 5 && !twiceFits) {
            m.price[b] = 0.0;
            continue;
        }
        PriceResult r = priceGuarded(*pricer, ctx, m.qty[b + 1]);
        if (!r.ok) noteFailure(r);
        m.price[b] = r.ok ? r.price : 0.0;
    }

    // Undoes the shift of the loop: price 6 of the module is the job's price 1, and its prices 1
    // to 5 are the job's prices 2 to 6.
    job.set_price(1, toCurrency(m.price[6]));
    for (int k = 2; k <= 6; ++k) job.set_price(k, toCurrency(m.price[k - 1]));
    if (!firstFailure.ok) ctx.notifier.pricingFailed(firstFailure.failure, firstFailure.failureTitle);
    return firstFailure.ok;
}

bool refreshJobPrices(PricingContext& ctx) { return refreshJobPrices(ctx, defaultJobEntries()); }

void refreshJobPrices() {
    PricingContext ctx = appPricingContext();
    refreshJobPrices(ctx);
}

PriceResult calcSheetJobPrice(PricingContext& ctx, std::int32_t quantity) {
    // Must come before any pricing: calcFileHandling adds to out.digRunCost, so without the reset
    // the run cost would grow from one quantity to the next.
    ctx.out.reset();
    ctx.module.curQty = quantity;
    if (ctx.job.isJobType('D')) return calcDigitalJob(ctx, quantity);
    return calcOffsetJob(ctx, quantity);
}

namespace {

// One quantity of the application's current job through an engine entry: a
// failure is reported through engineNotifier() and gives 0.
double reportedPrice(const QuantityPricer& pricer, std::int32_t quantity) {
    // Each call builds its own context and reports separately, so a caller that loops over
    // quantities gets one message per failure.
    PricingContext ctx = appPricingContext();
    PriceResult r = priceGuarded(pricer, ctx, quantity);
    if (!r.ok) {
        ctx.notifier.pricingFailed(r.failure, r.failureTitle);
        return 0.0;
    }
    return r.price;
}

} // namespace

double calcSheetJobPrice(std::int32_t quantity) {
    return reportedPrice([](PricingContext& c, std::int32_t q) { return calcSheetJobPrice(c, q); }, quantity);
}

// Only the argument list tells this reporting form from the engine entry, which returns a
// PriceResult and leaves the reporting to its caller.
double calcCopyJob(std::int32_t quantity) {
    return reportedPrice([](PricingContext& c, std::int32_t q) { return calcCopyJob(c, q); }, quantity);
}

double calcLargeFormatJob(std::int32_t quantity) {
    return reportedPrice([](PricingContext& c, std::int32_t q) { return calcLargeFormatJob(c, q); }, quantity);
}

} // namespace kb
