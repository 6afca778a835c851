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
    // being priced (the click or run cost); programming time is added to it
    // by calcFileHandling.
    double clickCost = 0.0;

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

    // Digital press price by-products, which the summary and the production
    // analysis read.
    // 1 minus the sliding-scale productivity discount of the printer in use.
    double productivityFactor = 0.0;
    // Clicks of the run, a sheet that counts two clicks counted twice.
    std::int32_t clickCount = 0;
    // Productivity-discount fractions of the new cost-per-click mode, one per
    // kind of click: 1 colour clicks, 2 black clicks, 3 the paper (counted in
    // press sheets).
    double clickDiscount1 = 0.0;
    double clickDiscount2 = 0.0;
    double clickDiscount3 = 0.0;
    // Low-quantity increase fraction of the new cost-per-click mode.
    double lowQtyIncrease = 0.0;
    // The paper selling amount that the press price itself holds (copy price
    // grid and hourly rate; 0 by cost per click).
    double digitalPaperPrice = 0.0;
    // The paper cost that the press price does not already hold.
    double digitalPaperAdjust = 0.0;

    // Copy and booklet by-products.
    std::int32_t copyJobCopies = 0;
    std::int32_t copyJobBlankInserts = 0;
    double copyClickPrice = 0.0;

    void reset() { *this = EngineOutputs(); }
};

// The program's one set of outputs, which the thin wrappers hand to the
// calculations and the windows read afterwards.
EngineOutputs& engineOutputs();

} // namespace kb
