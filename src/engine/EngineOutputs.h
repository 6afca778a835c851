#pragma once
// What one price calculation leaves behind for the calculation summary, the
// job jackets, the schedule and the production analysis, besides the time and
// cost slots and the job record's working fields. Every engine entry resets
// these at its start, so nothing from an earlier job or quantity is ever read
// back as an input. The sheet-fed and digital calculations add their own
// members here as they need them.

#include <cstdint>
#include <string>

namespace kb {

struct EngineOutputs {
    // Sheet cutting layout: the cutting instruction of the winning
    // orientation and its stagger sentence (which begins with a blank so that
    // it can be appended to the instruction directly). The shared module
    // list calls them cutInstruction1 and cutInstruction2.
    std::string cutInstruction;
    std::string staggerInstruction;

    // Total of the job's author's-alteration amounts as last summed
    // (miscUnitsTotal in the shared module list).
    double aaChargeTotal = 0.0;

    // Running cost before markup of the digital, copy or large-format job
    // being priced (the click or run cost); programming time is added to it
    // by calcFileHandling. The shared module list calls it clickCost.
    double digRunCost = 0.0;

    // Prices of the misc-charge lines 0..4 and the fixed misc charge of the
    // quantity last priced (miscLinePrice0..4 and qtyChargePrice in the
    // shared module list).
    double miscPrice0 = 0.0;
    double miscPrice1 = 0.0;
    double miscPrice2 = 0.0;
    double miscPrice3 = 0.0;
    double miscPrice4 = 0.0;
    double qtyChargeNow = 0.0;

    // Ink selling amount of the calculation (sheet-fed and large-format; 0
    // for digital and copy work). jobInkCost in the shared module list; not
    // to be confused with the standards' per-coverage productionRec::inkCost.
    double inkCost = 0.0;

    // Digital press price by-products, which the summary and the production
    // analysis read.
    // 1 minus the sliding-scale productivity discount of the printer in use
    // (productivityFactor in the shared module list).
    double clickDiscountFactor = 0.0;
    // Clicks of the run, a sheet that counts two clicks counted twice
    // (clickCount in the shared module list).
    std::int32_t totalClicks = 0;
    // Productivity-discount fractions of the new cost-per-click mode, one per
    // kind of click: colour clicks, black clicks, and the paper (counted in
    // press sheets). The shared module list calls them clickDiscount1..3.
    double colorClickDisc = 0.0;
    double bwClickDisc = 0.0;
    double paperSlideDisc = 0.0;
    // Low-quantity bump fraction of the new cost-per-click mode
    // (lowQtyIncrease in the shared module list).
    double lowQtyBump = 0.0;
    // The paper selling amount that the press price itself holds (copy price
    // grid and hourly rate; 0 by cost per click). digitalPaperPrice in the
    // shared module list.
    double pressPaperSell = 0.0;
    // The paper cost that the press price does not already hold
    // (digitalPaperAdjust in the shared module list).
    double digPaperCost = 0.0;

    // Copy and booklet by-products: the copies of each original including
    // spoilage and proofs (bookletCopies in the shared module list), the
    // blank inserts (bookletBlankInserts), the paper selling amount the
    // production analysis reads (also in cost slot 4) and the clicks of the
    // run, a two-click sheet counted twice, whatever the pricing method.
    std::int32_t copyJobCopies = 0;
    std::int32_t copyJobBlankInserts = 0;
    double copyClickPrice = 0.0;
    double digPaperSell = 0.0;
    std::int64_t digClicks = 0;

    void reset() { *this = EngineOutputs(); }
};

// The program's one set of outputs, which the thin wrappers hand to the
// calculations and the windows read afterwards.
EngineOutputs& engineOutputs();

} // namespace kb
