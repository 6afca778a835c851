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
    // it can be appended to the instruction directly).
    std::string cutInstruction1;
    std::string cutInstruction2;

    // Total of the job's author's-alteration amounts as last summed.
    double miscUnitsTotal = 0.0;

    // Running cost before markup of the digital, copy or large-format job
    // being priced; programming time is added to it by calcFileHandling.
    double digRunCost = 0.0;

    // Prices of the misc-charge lines 0..4 and the fixed misc charge of the
    // quantity last priced.
    double miscLinePrice0 = 0.0;
    double miscLinePrice1 = 0.0;
    double miscLinePrice2 = 0.0;
    double miscLinePrice3 = 0.0;
    double miscLinePrice4 = 0.0;
    double qtyChargePrice = 0.0;

    // Ink selling amount of the calculation (sheet-fed and large-format; 0
    // for digital and copy work).
    double jobInkCost = 0.0;

    // Digital press price by-products.
    double clickDiscountFactor = 0.0;
    double pressPaperSell = 0.0;
    std::int32_t clickCount = 0;
    double lowQtyBump = 0.0;
    double colorClickDisc = 0.0;
    double bwClickDisc = 0.0;
    double paperSlideDisc = 0.0;
    double digPaperCost = 0.0;

    // Copy, booklet and digital by-products that the summary and the
    // production analysis read.
    std::int32_t copyJobCopies = 0;
    std::int32_t copyJobBlankInserts = 0;
    double clickCost = 0.0;
    double productivityFactor = 0.0;
    double clickDiscount1 = 0.0;
    double clickDiscount2 = 0.0;
    double clickDiscount3 = 0.0;
    double lowQtyIncrease = 0.0;
    double digitalPaperPrice = 0.0;
    double digitalPaperAdjust = 0.0;
    double copyClickPrice = 0.0;

    void reset() { *this = EngineOutputs(); }
};

// The program's one set of outputs, which the thin wrappers hand to the
// calculations and the windows read afterwards.
EngineOutputs& engineOutputs();

} // namespace kb
