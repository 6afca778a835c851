/*
 * Prices a large-format job for one quantity, either from the printer's own rates (cost based) or
 * from a simplified price per printed area that already holds the medium. calcLargeFormatJob
 * clears the outputs and turns a refusal into a failed result, while priceLargeFormatJob takes the
 * steps in order: medium, printed area, each side's hours and ink, finishing lines, then charges,
 * rush and discount. The steps share state through ctx.cost, ctx.time, ctx.out and the job itself.
 * A refusal midway leaves what was already written there.
 */
#include "engine/largeformat/LargeFormatJob.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/DigitalTotals.h"
#include "engine/EngineMath.h"
#include "engine/FileHandling.h"
#include "engine/MiscCharges.h"
#include "engine/ParentSheetCut.h"
#include "engine/PricingContext.h"
#include "engine/largeformat/RollNumberOut.h"
#include "platform/runtime/NumConvert.h"
#include "records/ModuleState.h"
#include "records/extraStdsRec.h"
#include "records/njobRec.h"
#include "records/productionRec.h"
#include "records/rateRec.h"

namespace kb {

namespace {

// Any other stored pricing method is treated as the simplified price.
constexpr int kCostBased = 1;
constexpr int kPrinters = 10;
constexpr int kSpeeds = 12;
constexpr int kColours = 3;
constexpr int kCoverageBands = 5;
constexpr int kFinishingPresets = 40;
// Any other stored basis is treated as a charge per area.
constexpr int kPerUnit = 2;

[[noreturn]] void refuse(const std::string& why) { throw PricingError(why); }

// The ink rate is set at 10 % coverage.
double coverageFactor(int band) {
    // Entry 0 only pads the table so that bands 1 to 5 index it directly. The band is not checked
    // here, so the caller must do it first.
    static constexpr double factors[kCoverageBands + 1] = {0.0, 1.0, 2.5, 5.0, 7.5, 10.0};
    return factors[band];
}

// A medium's factor left empty counts as 1, not as nothing.
double factorOrOne(float factor) { return factor == 0.0f ? 1.0 : typedValue(factor); }


struct Media {
    double cost = 0.0;     // the medium the run uses, at cost
    double perArea = 0.0;  // cost of the medium per square foot or metre
};

// Takes the medium from a roll whose length is in feet or metres while its width is in inches or
// millimetres. A roll of 150 ft by 36 in at 300 costs 100 for 50 ft used, and 300 * 12 / (150 *
// 36) = 0.67 per square foot. With no pieces the cost is 0 and the job's number up stays as it
// was.
Media rollMedia(PricingContext& ctx, std::int64_t pieces, bool costBased, double unit) {
    njobRec& job = ctx.job;
    const double width = job.pressGripper(1);
    const double length = job.pressLength(1);
    const double price = job.bracket1Price(1).toDouble();
    Media m;
    if (!(width > 0.0)) {
        if (costBased) refuse("The roll width of the job's medium is 0. Please enter it in the media window.");
        return m;  // the simplified price holds the medium
    }
    double linear = 0.0;
    if (pieces > 0) {
        // The layout call takes a 32-bit count, so a larger one is refused before the cast can
        // change it.
        if (pieces > std::numeric_limits<std::int32_t>::max()) {
            refuse("The job's quantity and parts make more pieces than can be priced. Please check them.");
        }
        // Starts negative so that a layout that finds no fit can be told from one that uses no
        // medium.
        double used = -1.0;
        double waste = 0.0;
        std::int32_t across = job.numberUp(1);
        calcRollNumberOut(ctx, used, waste, across, width, typedValue(job.finishedLength()),
                          typedValue(job.finishedWidth()), job.bleedsLR(1),
                          job.bleedsTB(1), static_cast<std::int32_t>(pieces), 1);
        if (used < 0.0) {
            refuse("The finished piece with its bleeds fits across the roll width of the job's medium neither way. "
                   "Please check the finished size, the bleeds and the roll width.");
        }
        linear = used;
        job.set_numberUp(1, truncateTo<std::int16_t>(across));
    }
    // Holds tenths of the linear feet or metres, so 12.34 is stored as 123. It is set before the
    // roll length is tested, so the simplified price gets it even without a length.
    job.set_pressSheets(1, truncateTo<std::int32_t>(linear * 10.0));
    if (!(length > 0.0)) {
        if (costBased) refuse("The roll length of the job's medium is 0. Please enter it in the media window.");
        return m;
    }
    m.cost = price * linear / length;
    m.perArea = price * unit / (length * width);
    return m;
}

// Takes the medium from boxed sheets, both sides in inches or millimetres, hence the squared unit
// in the area price. A box of 50 sheets of 24 x 36 in at 300 holds 300 square feet, so perArea is
// 1.00.
Media sheetMedia(PricingContext& ctx, std::int64_t pieces, bool costBased, double unit) {
    njobRec& job = ctx.job;
    const double width = job.pressGripper(1);
    const double length = job.pressLength(1);
    const double perBox = job.qtyForBracket2(1);
    const double price = job.bracket1Price(1).toDouble();
    // This holds the pieces, whereas for a roll the same field holds tenths of the linear run.
    job.set_pressSheets(1, truncateTo<std::int32_t>(static_cast<double>(pieces)));
    Media m;
    if (!(width > 0.0) || !(length > 0.0)) {
        if (costBased) {
            refuse("The sheet size of the job's medium is not entered (length and width). Please enter it in the "
                   "media window.");
        }
        return m;
    }
    std::int32_t perSheet = job.numberUp(1);
    // A special cut keeps the number up entered in the job; otherwise the computed one replaces
    // it.
    if (!job.specialCut(1)) {
        perSheet = calcParentSheetCut(ctx, length, width, typedValue(job.finishedLength()),
                                      typedValue(job.finishedWidth()), 0,
                                      job.bleedsLR(1), job.bleedsTB(1), 0);
        job.set_numberUp(1, truncateTo<std::int16_t>(perSheet));
    }
    // This refuses under either pricing method, because the piece cannot be made at all. With no
    // pieces it passes, so the division below tests perSheet again.
    if (perSheet < 1 && pieces > 0) {
        refuse("No finished piece with its bleeds fits on a sheet of the job's medium. Please check the finished "
               "size, the bleeds and the sheet size.");
    }
    if (!(perBox > 0.0)) {
        if (costBased) refuse("The sheets per box of the job's medium are 0. Please enter them in the media window.");
        return m;
    }
    // Part sheets are charged as parts: 10 pieces at 4 up take 2.5 sheets, which at 300 for a box
    // of 50 cost 15.
    if (perSheet >= 1) m.cost = static_cast<double>(pieces) / perSheet * price / perBox;
    m.perArea = price * unit * unit / (perBox * length * width);
    return m;
}

// Finishing line 1 or 2 for the quantity priced: the preset's setup once,
// its labour and material per unit on each piece, or per area of the run.
double finishingLinePrice(const PricingContext& ctx, int line, double markup) {
    const njobRec& job = ctx.job;
    const extraStdsRec& lf = ctx.module.extraStds;
    // The job stores the preset one higher than its number, so 2 means preset 1, and 1 or less
    // means no finishing on this line.
    const int preset = job.miscLinePreset(line) - 1;
    if (preset < 1) return 0.0;
    if (preset > kFinishingPresets) {
        refuse("The finishing of charge line " + std::to_string(line) + " is not one of the shop's finishing "
               "presets. Please choose it again in the large-format charges window.");
    }
    // Parts are in tenths and the result is not rounded up: 5 of 2.5 parts give 12.5 here, where
    // largeFormatPieces gives 13.
    const double run = static_cast<double>(ctx.module.curQty) * (job.parts() / 10.0);
    return lfFinishingSell(lf, preset, job.miscLineSetSize(line), run, typedValue(job.finishedWidth()),
                           typedValue(job.finishedLength()), ctx.module.isMetric(), markup);
}

PriceResult priceLargeFormatJob(PricingContext& ctx, std::int32_t q) {
    njobRec& job = ctx.job;
    const extraStdsRec& lf = ctx.module.extraStds;
    EngineOutputs& out = ctx.out;

    // The total below adds press, trim and file handling from ctx.cost, so nothing of an earlier
    // quantity may remain there.
    ctx.time.clear();
    ctx.cost.clear();
    // Must come before the finishing lines, which read the quantity from the module rather than
    // from a parameter.
    ctx.module.curQty = q;
    const double f = markupFactor(ctx.prod.markup());
    calcFileHandling(ctx);

    const int p = job.printer();
    if (p < 1 || p > kPrinters) {
        refuse("The job's large-format printer " + std::to_string(p) +
               " is not one of the printers 1 to 10. Please choose its printer in the large-format job window.");
    }
    const double markup = markupFactor(lf.lfMarkup(), "large-format markup");
    const bool costBased = lf.lfPricingMethod(p) == kCostBased;
    // Inches in a foot or millimetres in a metre, to bring finished sizes to square feet or square
    // metres.
    const double unit = ctx.module.isMetric() ? 1000.0 : 12.0;

    const std::int64_t pieces = largeFormatPieces(q, job.parts());
    const Media media = job.rollMedia() ? rollMedia(ctx, pieces, costBased, unit)
                                        : sheetMedia(ctx, pieces, costBased, unit);

    // The printed area is the finished pieces', each side printed.
    const double area =
        static_cast<double>(pieces) * typedValue(job.finishedWidth()) * typedValue(job.finishedLength()) / (unit * unit);
    job.set_paperAmount(1, area);
    const int sides = job.inkMode() >= 1 ? 2 : 1;

    job.set_paperSell(5, toCurrency(media.cost));
    double mediaCost = 0.0;
    if (costBased) {
        // The first choice charges the medium taken from the roll or sheets, the other only the
        // printed area at the medium's price per area.
        mediaCost = ctx.prod.lfNewCost() == 1 ? media.cost : area * media.perArea;
        job.set_paperSell(6, toCurrency(markup * mediaCost));
    } else {
        job.set_paperSell(6, Currency());  // the simplified price holds the medium
    }
    // Read back from the job, so the total uses the same money amount that is stored there.
    const double mediaSell = job.paperSell(6).toDouble();

    const double speedFactor = factorOrOne(job.difficultyFactor(1));
    const double inkFactor = factorOrOne(job.difficultyFactor(2));
    double hours = 0.0;
    double printing = 0.0;
    double ink = 0.0;
    double simplified = 0.0;
    for (int side = 1; side <= sides; ++side) {
        const int speed = job.digDifficulty(side);
        const int colour = job.lfColor(side);
        const int band = job.coverage(side);
        const std::string which = " of side " + std::to_string(side) + " of the job";
        // These checks must stay ahead of the lookups below, since speed, colour and band all
        // serve as table indexes.
        if (speed < 1 || speed > kSpeeds) {
            refuse("The printing speed" + which + " is not one of the printer's speeds 1 to 12. Please choose it in "
                   "the large-format job window.");
        }
        if (colour < 1 || colour > kColours) {
            refuse("The colour" + which + " is not colour, black and white or grayscale. Please choose it in the "
                   "large-format job window.");
        }
        if (band < 1 || band > kCoverageBands) {
            refuse("The coverage" + which + " is not one of the coverage bands 1 to 5. Please choose it in the "
                   "large-format job window.");
        }
        const int speedEntry = extraStdsRec::lfSpeedIndex(p, speed);
        const double rate = lf.lfSpeedRate(speedEntry);
        if (rate > 0.0) {
            // 600 square feet at factor 1.5 and a rate of 300 an hour take 3 hours. Without a rate
            // the simplified price just gets no hours for the side, as its amount does not depend
            // on them.
            hours += area * speedFactor / rate;
        } else if (costBased) {
            refuse("Speed " + std::to_string(speed) + " of large-format printer " + std::to_string(p) +
                   " has no output rate (area per hour). Please enter it in the large-format printers setup.");
        }
        if (costBased) {
            printing += area * lf.lfPrintCost(speedEntry) * speedFactor;
            ink += area * lf.lfInkCost(extraStdsRec::lfInkIndex(p, colour - 1)) * coverageFactor(band) * inkFactor;
        } else {
            // Price 1 is the medium's own, so colours 1 to 3 read prices 2 to 4. The speed and ink
            // factors do not touch this amount.
            simplified += area * job.bracket1Price(colour + 1).toDouble();
        }
    }
    ctx.time.set_press(hours);

    double runningCost = mediaCost;
    if (costBased) {
        // The sliding discount grows with the printing hours up to its
        // maximum (at once when no hours are set).
        const double maxHours = lf.lfSlideMaxHours(p);
        const double share = maxHours > 0.0 ? std::min(1.0, hours / maxHours) : 1.0;
        // With 20 % at 10 hours, a run of 5 hours gets half the discount, so a markup of 1.5
        // becomes 1.5 * 0.9 = 1.35. The medium was marked up earlier and does not share in it.
        const double sell = markup * (1.0 - lf.lfSlideDisc(p) / 100.0 * share);
        // Charged once on the area, however many sides are printed.
        const double trimming = area * lf.lfTrimCost(p);
        ctx.cost.set_press((printing + ink) * sell);
        ctx.cost.set_trim(trimming * sell);
        out.inkCost = ink * sell;
        runningCost += printing + ink + trimming;
    } else {
        ctx.cost.set_press(simplified);
        out.inkCost = 0.0;
        // The simplified amount is already a selling price, so it is divided by the markup to
        // estimate its cost.
        runningCost += simplified / markup;
    }
    out.digRunCost = runningCost;

    out.miscPrice0 = presetMiscLinePrice(ctx, 0);
    out.miscPrice1 = finishingLinePrice(ctx, 1, markup);
    out.miscPrice2 = finishingLinePrice(ctx, 2, markup);
    out.miscPrice3 = freeTextMiscLinePrice(ctx, 3);
    out.miscPrice4 = freeTextMiscLinePrice(ctx, 4);
    const double aa = sumAAChargeAmounts(ctx);
    out.qtyChargeNow = fixedChargeOfQuantity(ctx, q);

    const rateRec& cost = ctx.cost;
    const RushedTotal rushed =
        addChargesAndRush(ctx, mediaSell + cost.press() + cost.trim() + cost.fileHandle(), aa);

    // Medium, printing and trimming leave the total at their selling amounts
    // and come back at cost; delivery counts at face value; the rest is
    // brought back to cost by the general markup.
    const double delivery = job.deliveryCharge().toDouble();
    // With a total of 500, medium 100, delivery 20, rush 30, press 200 and trim 10, the rest is
    // 140. At f = 1.4 that is 100 at cost; delivery 20 and a running cost of 180 make 300. The
    // rush is taken out and not put back, so it counts as no cost.
    const double jobCost =
        (rushed.total - mediaSell - delivery - rushed.rush - cost.press() - cost.trim()) / f + delivery + runningCost;
    // Stored in hundredths, so a cost of 300 is kept as 30000.
    job.set_jobCost(toCurrency(jobCost * 100.0));

    // The price keeps no fraction; it is taken to the exact money amount
    // first, so that a whole price never loses a unit to binary arithmetic.
    const Currency price = toCurrency(priceAfterDiscount(ctx, rushed.total));
    return PriceResult::success(static_cast<double>(price.raw() / Currency::kScale));
}

} // namespace

double lfFinishingSell(const extraStdsRec& lf, int operation, double unitsPerPiece, double pieces, double width,
                       double length, bool metric, double markup) {
    const double setup = lf.lfFinishSetup(operation);
    const double perUnit = lf.lfFinishLabor(operation) + lf.lfFinishMaterial(operation);
    // Setup 10, labour and material 1.00 together, 4 units on each of 100 pieces and markup 1.5
    // give 1.5 * (10 + 400) = 615. The units per piece play no part in the area charge below.
    if (lf.lfFinishBasis(operation) == kPerUnit) return markup * (setup + perUnit * unitsPerPiece * pieces);
    // Square millimetres in a square metre, or square inches in a square foot.
    const double areaUnit = metric ? 1000000.0 : 144.0;
    const double area = pieces * width * length / areaUnit;
    return markup * setup + markup * area * perUnit;
}

// Parts come in tenths, and a started piece counts as a whole one: 5 * 25 = 125 tenths gives 13
// pieces. The product is 64-bit so that large quantities cannot overflow it; a negative one is cut
// toward zero.
std::int64_t largeFormatPieces(std::int32_t quantity, std::int32_t partsTenths) {
    const std::int64_t tenths = static_cast<std::int64_t>(quantity) * partsTenths;
    return tenths >= 0 ? (tenths + 9) / 10 : tenths / 10;
}

PriceResult calcLargeFormatJob(PricingContext& ctx, std::int32_t quantity) {
    // Done before anything can be refused, so a failed pricing never shows the outputs of an
    // earlier one.
    ctx.out.reset();
    try {
        return priceLargeFormatJob(ctx, quantity);
    } catch (const PricingError& e) {
        return PriceResult::failed(e.what(), "Important");
    } catch (const NotANumberError& e) {
        return PriceResult::failed(e.what(), "Important");
    }
}

} // namespace kb
