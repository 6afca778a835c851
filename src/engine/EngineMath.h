#pragma once
// Small helpers every calculation shares: unit mode, job type and the markup
// factor, with the guards that keep a zero divisor from turning into an
// infinite price.

#include <cstdint>
#include <string>

namespace kb {

class njobRec;

// Unit modes 2, 15 and 108 are metric (millimetres, square millimetres,
// metres); every other value is inches. The same test as ModuleState::isMetric.
constexpr bool isMetricUnit(std::int32_t unitMode) {
    return unitMode == 2 || unitMode == 15 || unitMode == 108;
}

// The job-type letter: the stored text limited to its length byte ("" when empty).
std::string jobTypeLetter(const njobRec& job);

// 1 / (1 - percent / 100): the factor that turns a cost into a selling price
// with a markup given as a percentage of that price. A markup of 100% or more
// (or one that is not a number) has no such factor: PricingError names the
// standard, `what`.
double markupFactor(double percent, const char* what = "markup");

// a / b, or 0 when b is 0 or the quotient is not finite: for counts and hours
// whose divisor is an entry the user may have left empty.
double quotientOrZero(double a, double b);

// A single-precision record value as the decimal it was typed as (the
// shortest text that reads back as it): a factor stored as 1.2 counts as
// 1.2, not as 1.2000000477.
double typedValue(float value);

} // namespace kb
