#pragma once
// The figures of the production analysis: sales, job counts, paper and ink
// sold, clicks, impressions, plates, washups, close registers and hours, per
// digital printer, offset press and large-format printer, and the shop-wide
// figures of pre-press, bindery and delivery.
//
// Money is kept exact (Currency); hours and counts as Doubles, so that no
// period is too long for a count. Element 0 of a machine array takes the jobs
// whose machine number is 0 and is never shown.
//
// A counted job's sales and paper come from the job as it was sold (its
// stored price of quantity 1 and its stored paper amount); its work content
// (hours, clicks, impressions, digital paper and ink) comes from pricing it
// again with today's standards, in records of its own.

#include <array>
#include <cstdint>

#include "platform/runtime/Currency.h"

namespace kb {

class njobRec;
struct PricingContext;

struct ProductionTotals {
    static constexpr int kDigitalPrinters = 6;
    static constexpr int kPresses = 12;
    static constexpr int kLargeFormatPrinters = 10;

    // Digital printing, by digital printer 0..6 ("D" and "X" jobs).
    std::array<double, kDigitalPrinters + 1> numcopyjobs{};
    std::array<Currency, kDigitalPrinters + 1> copyjobtot{};
    std::array<Currency, kDigitalPrinters + 1> copyPaperSell{};
    std::array<double, kDigitalPrinters + 1> numclicks{};
    double ProgramTime = 0.0;

    // Offset printing, by press 0..12.
    std::array<Currency, kPresses + 1> jobtotal{};
    std::array<double, kPresses + 1> numberjobs{};
    std::array<Currency, kPresses + 1> pprsell{};
    std::array<double, kPresses + 1> impressions{};
    std::array<double, kPresses + 1> fileplates{};
    std::array<double, kPresses + 1> cameraplates{};
    std::array<double, kPresses + 1> metalplates{};
    std::array<double, kPresses + 1> washups{};
    std::array<double, kPresses + 1> cregisters{};
    std::array<Currency, kPresses + 1> offsetInk{};
    double TotalPlateTime = 0.0;
    double TotalStripTime = 0.0;
    Currency filmcost;
    double filmTime = 0.0;
    double dtpProofTime = 0.0;
    double offsetProofTime = 0.0;

    // Large-format printing, by large-format printer 0..10.
    std::array<Currency, kLargeFormatPrinters + 1> LFtotal{};
    std::array<double, kLargeFormatPrinters + 1> numberLFjobs{};
    std::array<Currency, kLargeFormatPrinters + 1> LFpaperSell{};
    std::array<Currency, kLargeFormatPrinters + 1> LFinkSell{};

    // Other production.
    double foldshts = 0.0;
    double foldtime = 0.0;
    double cutime = 0.0;
    double myFileHandleTime = 0.0;
    Currency miscprepCharges;
    Currency typecost;
    Currency myDelivery;
};

// Adds one job to the totals. ctx.job holds the job to count (a copy of its
// record: the pricing changes its computed fields); it is priced again for
// pricingQuantity, the main quantity of the history record it was reached
// from. A job in the "Misc job" stage, a misc job ("M") and a combined job
// ("C") add nothing. A machine number outside its table (presses 1-12,
// digital printers 1-6, large-format printers 1-10) adds to no machine total;
// the job's other figures still count. A pricing that fails is reported
// through ctx.notifier and the job adds what the pricing left. False when an
// amount of the job (a damaged record) makes a money total go beyond what
// money can hold: that total keeps what it had, and the totals are not to
// be shown.
bool gatherData(ProductionTotals& totals, PricingContext& ctx, std::int32_t pricingQuantity);

} // namespace kb
