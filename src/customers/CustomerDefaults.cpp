/*
 * Writes the starting values into a customer record in memory, narrowing the shop's standards to
 * the record's 16-bit fields; nothing is saved here.
 */
#include "customers/CustomerDefaults.h"

#include "platform/runtime/Date.h"
#include "platform/runtime/NumConvert.h"

namespace kb {

void applyNewCustomerSettings(ncompanyRec& rec, const productionRec& std) {
    // A date that has no stored form becomes 0.
    rec.set_startDate(Date::now().toStored().value_or(0));
    rec.set_custCode("C");
    // The length goes with the text: "C" is one character.
    rec.set_custCode_len(1);
    rec.set_isCustomer(1);
    rec.set_tax1Code(truncateTo<std::int16_t>(std.defTax1()));
    rec.set_tax2Code(truncateTo<std::int16_t>(std.defTax2()));
    rec.set_applyTaxOnTax(truncateTo<std::int16_t>(std.compTax()));
    rec.set_daysBeforeInterest(truncateTo<std::int16_t>(std.lateDays()));
    rec.set_daysDue(truncateTo<std::int16_t>(std.dueDays()));
    // The record keeps tenths of a percent per month: 1.5 % is stored as 15.
    rec.set_interestRate(scaleTo<std::int16_t>(std.interestRate(), 10));
}

} // namespace kb
