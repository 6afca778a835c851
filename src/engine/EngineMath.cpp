#include "engine/EngineMath.h"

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
    return 1.0 / (1.0 - percent / 100.0);
}

double quotientOrZero(double a, double b) {
    if (b == 0.0) return 0.0;
    double q = a / b;
    return std::isfinite(q) ? q : 0.0;
}

} // namespace kb
