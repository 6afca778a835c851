#pragma once
// Film negatives imageset from the customer's file, one per metal plate, made
// in-house or bought out, priced by the press sheet's size class into slot 7
// (negs) of the time and cost records. No markup is applied here.

#include <array>

#include "engine/PricingContext.h"

namespace kb {

// Size-class bounds: index 0 unused, 1..5 the areas of 2, 3, 4, 6 and 8
// letter (A4) pages, ascending.
using SizeClassBounds = std::array<double, 6>;

void calcImagesetting(PricingContext& ctx, double area, const SizeClassBounds& bounds);

// The size class of an area: an area on a bound takes the larger class; one
// that is not a number counts as the largest.
int sizeClassOf(double area, const SizeClassBounds& bounds);

} // namespace kb
