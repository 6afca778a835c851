#pragma once
// The price of a digital run from its counts, by cost per click or by
// budgeted hourly rate: the one set of formulas that prices the press run of
// a copy or booklet job and each cell of the computed copy price grid the
// setup program shows for such a printer.

#include <cstdint>

namespace kb {

class myDigRec;

// What one run is made of.
struct DigitalRunCounts {
    std::int64_t sheets = 0;  // paper sheets: the new mode's sliding discount counts them
    std::int64_t clicks = 0;  // clicks, a two-click sheet counted twice: the old mode's
                              // sliding discount and the low-quantity increase count them
    double hours = 0.0;       // run hours (hourly rate only)
    double runCost = 0.0;     // setup, RIP, clicks and toner at cost; the hourly rate
                              // adds the hours at the printer's rate itself
    double paperCost = 0.0;   // the paper the price holds, at cost
};

// The run's selling amounts and the discount terms they carry.
struct DigitalRunPrice {
    double runSell = 0.0;
    double paperSell = 0.0;
    double discountFactor = 1.0;  // 1 minus the productivity discount on the whole
                                  // price (old mode and hourly rate)
    double paperSlide = 0.0;      // new mode: the sliding discount share
    double lowQtyBump = 0.0;      // new mode: the low-quantity increase
    double total() const { return runSell + paperSell; }
};

// Cost per click on printer n, in the shop's price mode (new: the discount
// and the low-quantity increase are worked into the markup divisors; old:
// the discount multiplies the whole price). A divisor that is not above 0 (a
// markup of 100 %) is a PricingError.
DigitalRunPrice priceRunByClicks(const myDigRec& dig, int n, const DigitalRunCounts& run);

// Budgeted hourly rate on printer n: the run hours at the hourly rate join
// the run cost, and the discount grows with the hours.
DigitalRunPrice priceRunByHours(const myDigRec& dig, int n, const DigitalRunCounts& run);

// One cell of the computed copy price grid: the price of one copy of
// `originals` originals printed `copies` times each on standard size s of
// printer n, from hard copy (source 1) or a file, in colour mode m (1
// black and white, 2 colour), unrounded. Not a number when the cell has no
// price (no copies, no speed, a markup of 100 %).
double copyGridCellByClicks(const myDigRec& dig, std::int32_t unitMode, int n, int s, std::int64_t originals,
                            std::int64_t copies, int source, int m);
double copyGridCellByHours(const myDigRec& dig, std::int32_t unitMode, int n, int s, std::int64_t originals,
                           std::int64_t copies, int source, int m);

} // namespace kb
