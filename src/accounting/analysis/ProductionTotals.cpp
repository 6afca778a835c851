#include "accounting/analysis/ProductionTotals.h"

#include <cctype>
#include <cmath>
#include <exception>
#include <string>

#include "engine/copy/CopyJob.h"
#include "engine/JobPriceRefresh.h"
#include "engine/largeformat/LargeFormatJob.h"
#include "engine/PricingContext.h"
#include "records/njobRec.h"

namespace kb {

namespace {

// The time and cost slots the totals read.
constexpr int kCut = 0, kTrim = 1, kFold = 2, kDtp = 5, kFilm = 7, kStrip = 9, kPlates = 10, kProofs = 11,
              kFileHandling = 13;
constexpr int kMiscJobStage = 9;
constexpr int kDtpProof = 1;  // the first row of the proof-size list

// An amount the pricing left, as money; a value that is no number adds nothing.
Currency money(double v) { return std::isfinite(v) ? Currency::fromDouble(v) : Currency(); }
double hours(double v) { return std::isfinite(v) ? v : 0.0; }

char typeLetter(const njobRec& job) {
    const std::string t = job.jobType();
    return t.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
}

// Prices the job again; the price itself is not wanted, only what the
// pricing leaves in the slots, the job's computed fields and the outputs.
template <class Entry>
void priceAgain(PricingContext& ctx, std::int32_t quantity, Entry&& entry) {
    ctx.time = rateRec();
    ctx.cost = rateRec();
    try {
        const PriceResult r = entry(ctx, quantity);
        if (!r.ok) ctx.notifier.pricingFailed(r.failure, r.failureTitle);
    } catch (const std::exception& e) {
        // A job whose figures the engine cannot read (a machine outside its
        // tables) still counts with what the pricing left.
        ctx.notifier.pricingFailed(std::string("Job ") + std::to_string(ctx.job.jobNumber()) +
                                       " could not be priced again: " + e.what(),
                                   "Important");
    }
}

// The index of a machine total, or -1 when the number lies outside the table.
int machineIndex(int number, int last) { return number >= 0 && number <= last ? number : -1; }

// Adds the amounts of one job to the money totals, each sum checked: a
// damaged amount is remembered, never wrapped nor raised half way through.
struct MoneyAdder {
    bool fits = true;
    void operator()(Currency& sum, Currency v) { fits = sum.tryAdd(v) && fits; }
};

// The figures every counted job adds, whatever its kind.
void addCharges(ProductionTotals& t, const PricingContext& ctx, MoneyAdder& add) {
    add(t.miscprepCharges, money(ctx.out.aaChargeTotal));
    add(t.typecost, ctx.job.designCharge());
    add(t.myDelivery, ctx.job.deliveryCharge());
}

bool folded(const njobRec& job) {
    return static_cast<int>(job.parallelFolds(1)) + static_cast<int>(job.rightAngleFolds(1)) > 0;
}

void addDigital(ProductionTotals& t, PricingContext& ctx, std::int32_t quantity, bool booklet, MoneyAdder& add) {
    njobRec& job = ctx.job;
    const int p = machineIndex(job.printer(), ProductionTotals::kDigitalPrinters);
    if (p >= 0) {
        t.numcopyjobs[p] += 1;
        add(t.copyjobtot[p], job.price(1));
    }
    double paperSell = 0.0;
    double clicks = 0.0;
    if (booklet) {
        priceAgain(ctx, quantity, [](PricingContext& c, std::int32_t q) { return calcCopyJob(c, q); });
        paperSell = ctx.out.digPaperSell;
        clicks = static_cast<double>(ctx.out.digClicks);
    } else {
        priceAgain(ctx, quantity, [](PricingContext& c, std::int32_t q) { return calcSheetJobPrice(c, q); });
        // The paper held in the press price and the paper charged beside it.
        paperSell = ctx.out.pressPaperSell + job.paperSell(1).toDouble();
        clicks = static_cast<double>(ctx.out.totalClicks);
    }
    if (!job.onlineFold() && folded(job)) {
        t.foldshts += job.quantity(1);
        t.foldtime += hours(ctx.time.slot(kFold));
    }
    t.cutime += hours(ctx.time.slot(kCut)) + hours(ctx.time.slot(kTrim));
    // Programming hours count once per job.
    t.ProgramTime += hours(ctx.time.slot(kDtp));
    t.myFileHandleTime += hours(ctx.time.slot(kFileHandling));
    if (p >= 0) {
        add(t.copyPaperSell[p], money(paperSell));
        t.numclicks[p] += clicks;
    }
    addCharges(t, ctx, add);
}

void addLargeFormat(ProductionTotals& t, PricingContext& ctx, std::int32_t quantity, MoneyAdder& add) {
    njobRec& job = ctx.job;
    const int q = machineIndex(job.printer(), ProductionTotals::kLargeFormatPrinters);
    if (q >= 0) {
        add(t.LFtotal[q], job.price(1));
        add(t.LFpaperSell[q], job.paperSell(6));
    }
    priceAgain(ctx, quantity, [](PricingContext& c, std::int32_t n) { return calcLargeFormatJob(c, n); });
    t.myFileHandleTime += hours(ctx.time.slot(kFileHandling));
    if (q >= 0) {
        t.numberLFjobs[q] += 1;
        add(t.LFinkSell[q], money(ctx.out.inkCost));
    }
    addCharges(t, ctx, add);
}

void addOffset(ProductionTotals& t, PricingContext& ctx, std::int32_t quantity, MoneyAdder& add) {
    njobRec& job = ctx.job;
    const int r = machineIndex(job.press(1), ProductionTotals::kPresses);
    if (r >= 0) {
        add(t.jobtotal[r], job.price(1));
        add(t.pprsell[r], job.paperSell(1));
    }
    priceAgain(ctx, quantity, [](PricingContext& c, std::int32_t n) { return calcSheetJobPrice(c, n); });
    if (folded(job)) {
        t.foldshts += job.quantity(1);
        t.foldtime += hours(ctx.time.slot(kFold));
    }
    t.cutime += hours(ctx.time.slot(kCut)) + hours(ctx.time.slot(kTrim));
    t.myFileHandleTime += hours(ctx.time.slot(kFileHandling));
    add(t.filmcost, money(ctx.cost.slot(kFilm)));
    t.filmTime += hours(ctx.time.slot(kFilm));
    if (job.proofSize(0) == kDtpProof) {
        t.dtpProofTime += hours(ctx.time.slot(kProofs));
    } else {
        t.offsetProofTime += hours(ctx.time.slot(kProofs));
    }
    t.TotalPlateTime += hours(ctx.time.slot(kPlates));
    t.TotalStripTime += hours(ctx.time.slot(kStrip));
    if (r >= 0) {
        t.impressions[r] += static_cast<double>(job.passes(1)) * static_cast<double>(job.pressSheets(1));
        t.numberjobs[r] += 1;
        // Artwork supplied as a file (file types 2 to 9) goes to direct
        // plates from file; anything else is camera copy.
        const int fileType = job.fileType();
        if (fileType >= 2 && fileType <= 9) {
            t.fileplates[r] += job.directPlates(1);
        } else {
            t.cameraplates[r] += job.directPlates(1);
        }
        t.metalplates[r] += job.metalPlates(1);
        t.washups[r] += job.nonBlackInks(1);
        t.cregisters[r] += job.closeRegisters(1);
        add(t.offsetInk[r], money(ctx.out.inkCost));
    }
    addCharges(t, ctx, add);
}

} // namespace

bool gatherData(ProductionTotals& totals, PricingContext& ctx, std::int32_t pricingQuantity) {
    if (ctx.job.status() == kMiscJobStage) return true;
    MoneyAdder add;
    switch (typeLetter(ctx.job)) {
    case 'X': addDigital(totals, ctx, pricingQuantity, true, add); break;
    case 'D': addDigital(totals, ctx, pricingQuantity, false, add); break;
    case 'C':
    case 'M': break;
    case 'L': addLargeFormat(totals, ctx, pricingQuantity, add); break;
    default: addOffset(totals, ctx, pricingQuantity, add); break;
    }
    return add.fits;
}

} // namespace kb
