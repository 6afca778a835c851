#include "quoting/charges/DesignCharge.h"

#include <cmath>

namespace kb {

namespace {
// The hourly selling rate of DTP work, or none when it cannot be worked out.
std::optional<double> sellingRate(double markupPercent, double dtpRate) {
    const double keep = 1.0 - markupPercent / 100.0;
    if (keep == 0.0) return std::nullopt;
    const double rate = dtpRate * (1.0 / keep);
    if (!std::isfinite(rate)) return std::nullopt;
    return rate;
}
} // namespace

std::optional<double> designMinutes(double money, double markupPercent, double dtpRate) {
    const std::optional<double> rate = sellingRate(markupPercent, dtpRate);
    if (!rate || *rate == 0.0) return std::nullopt;
    return money * 60.0 / *rate;
}

std::optional<double> designMoney(double minutes, double markupPercent, double dtpRate) {
    const std::optional<double> rate = sellingRate(markupPercent, dtpRate);
    if (!rate) return std::nullopt;
    return minutes * *rate / 60.0;
}

} // namespace kb
