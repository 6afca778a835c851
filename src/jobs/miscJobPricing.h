#pragma once
// The misc job's price arithmetic, apart from its window: amounts in cents as
// the window shows them, the print sell from cost and margin, the total with
// the customer's discount, the size class of the finished size, the file
// handling with its proofs and the misc in-house charge of one quantity.

#include <cstdint>
#include <optional>

namespace kb {

struct PricingContext;

// An amount in whole cents, halves away from zero, as its two-decimal text.
std::int64_t amountCents(double amount);
double centsAmount(std::int64_t cents);

// cost x 1 / (1 - margin / 100) in cents; nothing for a margin of 100 or more.
std::optional<double> printSellOf(double cost, double margin);

// The sum of the four amounts (each in cents), less the customer's discount
// when the shop applies discounts to misc jobs (discMiscJob 1).
double miscTotalOf(double print, double fileHandling, double paper, double misc, int discMiscJob, int discount);

// The page class (1, 2, 3, 4, 6 or 8) of a finished size: letter or A4
// pages it covers.
std::int32_t miscPageClass(double length, double width, bool metric);

// The proofs (already priced into cost slot 11) plus, for file types 2 to 9,
// the files at the type's charge with the shop's markup. Other types clear
// the file-handling slots.
double fileHandlingOf(PricingContext& ctx, int fileType, double files);

// The misc in-house charge of quantity k: alterations, misc-charge lines,
// design and delivery. Leaves curQty at quantity k.
double miscChargeOf(PricingContext& ctx, int k);

} // namespace kb
