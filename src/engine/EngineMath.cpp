/*
 * Turns a markup into a factor, gives 0 for an empty divisor and recovers a float's typed decimal.
 */
#include "engine/EngineMath.h"

#include <charconv>
#include <cmath>

#include "engine/PricingContext.h"
#include "records/njobRec.h"

namespace kb {

std::string jobTypeLetter(const njobRec& job) { return job.jobType(); }

double markupFactor(double percent, const char* what) {
    if (!std::isfinite(percent) || percent >= 100.0) {
        throw PricingError(std::string("The ") + what +
                           " in the standards must be below 100%. Please correct it in the rate setup.");
    }
    // A 20% markup gives 1 / (1 - 0.2) = 1.25: a cost of 100 sells at 125, of which 25 is 20%.
    return 1.0 / (1.0 - percent / 100.0);
}

double quotientOrZero(double a, double b) {
    if (b == 0.0) return 0.0;
    double q = a / b;
    return std::isfinite(q) ? q : 0.0;
}

double typedValue(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    // to_chars writes the shortest text that reads back as this float; parsing it as a double
    // drops the tail that plain widening would keep.
    const auto written = std::to_chars(text, text + sizeof text, value);
    double decimal = static_cast<double>(value);
    std::from_chars(text, written.ptr, decimal);
    return decimal;
}

} // namespace kb
