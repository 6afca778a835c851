#pragma once
// The design (DTP) charge in money or in minutes, converted at the shop's
// DTP rate marked up by its general markup (a percentage of the selling
// price). Used by every charges window that shows the two fields.

#include <optional>

namespace kb {

// Minutes of DTP work that `money` buys; none when the marked-up rate is 0
// or not finite (a DTP rate of 0, a markup of 100).
std::optional<double> designMinutes(double money, double markupPercent, double dtpRate);
// Money for `minutes` of DTP work; none when the markup is 100.
std::optional<double> designMoney(double minutes, double markupPercent, double dtpRate);

} // namespace kb
