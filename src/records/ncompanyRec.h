#pragma once
// One customer, prospect or vendor (4107 bytes), as the file "customers" holds
// it. Address arrays are indexed by address slot (0 bill-to, 1 ship-to, 2..6
// other addresses), contact arrays by contact slot in the same way. Each text
// array keeps its seven length bytes first, then its seven texts; the length
// bytes also answer to their own names (companyLen, cityLen, ...).

#include "records/LengthByteAlias.h"
#include "records/RecordImage.h"

namespace kb {

#define KB_NCOMPANYREC_FIELDS(F)                 \
    F(I32, number, 0, 1, 4)                      \
    F(I16, tax2Code, 4, 1, 2)                    \
    F(I16, applyTaxOnTax, 6, 1, 2)               \
    F(LTEXTS, company, 8, 7, 45)                 \
    F(LTEXTS, addressLine1, 330, 7, 45)          \
    F(LTEXTS, addressLine2, 652, 7, 45)          \
    F(LTEXTS, addressLine3, 974, 7, 45)          \
    F(LTEXTS, city, 1296, 7, 30)                 \
    F(LTEXTS, st, 1513, 7, 30)                   \
    F(LTEXTS, zip, 1730, 7, 15)                  \
    F(LTEXTS, country, 1842, 7, 35)              \
    F(LTEXTS, contact, 2094, 7, 30)              \
    F(LTEXTS, phone, 2311, 7, 20)                \
    F(LTEXTS, fax, 2458, 7, 20)                  \
    F(LTEXTS, cellPhone, 2605, 7, 20)            \
    F(BYTES, reserved2752, 2752, 147, 1)         \
    F(LTEXTS, markupDesc, 2899, 7, 40)           \
    F(LTEXT, custCode, 3186, 1, 1)               \
    F(BOOL, statements, 3188, 1, 1)              \
    F(I16, tax1Code, 3189, 1, 2)                 \
    F(BOOL, chargeInterest, 3191, 1, 1)          \
    F(BYTES, reserved3192, 3192, 112, 1)         \
    F(I32A, markupValue, 3304, 7, 4)             \
    F(I32, isCustomer, 3332, 1, 4)               \
    F(I16, discount, 3336, 1, 2)                 \
    F(LTEXT, instructions1, 3338, 1, 120)        \
    F(LTEXT, instructions2, 3459, 1, 120)        \
    F(LTEXTS, email, 3580, 7, 60)                \
    F(LTEXT, website, 4007, 1, 80)               \
    F(U32, startDate, 4088, 1, 4)                \
    F(I32, salesman, 4092, 1, 4)                 \
    F(I16, newsletter, 4096, 1, 2)               \
    F(I16, daysBeforeInterest, 4098, 1, 2)       \
    F(I16, daysDue, 4100, 1, 2)                  \
    F(I16, interestRate, 4102, 1, 2)             \
    F(BYTES, reserved4104, 4104, 3, 1)

class ncompanyRec : public RecordImage<ncompanyRec, 4107> {
    KB_RECORD_FIELDS(KB_NCOMPANYREC_FIELDS)

public:
    static constexpr int kSlots = 7;

    KB_LENS_ALIAS(companyLen, company)
    KB_LENS_ALIAS(addressLine1Len, addressLine1)
    KB_LENS_ALIAS(addressLine2Len, addressLine2)
    KB_LENS_ALIAS(addressLine3Len, addressLine3)
    KB_LENS_ALIAS(cityLen, city)
    KB_LENS_ALIAS(stLen, st)
    KB_LENS_ALIAS(zipLen, zip)
    KB_LENS_ALIAS(countryLen, country)
    KB_LENS_ALIAS(contactLen, contact)
    KB_LENS_ALIAS(phoneLen, phone)
    KB_LENS_ALIAS(faxLen, fax)
    KB_LENS_ALIAS(cellPhoneLen, cellPhone)
    KB_LENS_ALIAS(markupDescLen, markupDesc)
    KB_LENS_ALIAS(emailLen, email)
    KB_LEN_ALIAS(custCodeLen, custCode)
    KB_LEN_ALIAS(instructions1Len, instructions1)
    KB_LEN_ALIAS(instructions2Len, instructions2)
    KB_LEN_ALIAS(websiteLen, website)
};
KB_RECORD_CHECK(ncompanyRec)

} // namespace kb
