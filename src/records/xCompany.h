#pragma once
// The customer index entry (116 bytes): the customer's name, number, city,
// state, contact and telephone of slot 0, cut to the entry's widths. Entry n
// of "customersx" describes record n of "customers".

#include "records/LengthByteAlias.h"
#include "records/RecordImage.h"

namespace kb {

#define KB_XCOMPANY_FIELDS(F)        \
    F(LTEXT, company, 0, 1, 36)      \
    F(I32, number, 37, 1, 4)         \
    F(LTEXT, city, 41, 1, 20)        \
    F(LTEXT, st, 62, 1, 10)          \
    F(LTEXT, contact, 73, 1, 26)     \
    F(LTEXT, phone, 100, 1, 15)

class xCompany : public RecordImage<xCompany, 116> {
    KB_RECORD_FIELDS(KB_XCOMPANY_FIELDS)

public:
    KB_LEN_ALIAS(companyLen, company)
    KB_LEN_ALIAS(cityLen, city)
    KB_LEN_ALIAS(stLen, st)
    KB_LEN_ALIAS(contactLen, contact)
    KB_LEN_ALIAS(phoneLen, phone)
};
KB_RECORD_CHECK(xCompany)

} // namespace kb
