#pragma once
// One cheque of the deposit being entered and the invoices it pays (236
// bytes; never stored). The company name and cheque number have no length
// byte: the text up to the first zero byte is the whole value.

#include "records/RecordImage.h"

namespace kb {

#define KB_LATEINVREC_FIELDS(F)         \
    F(I32, amountCents, 0, 1, 4)        \
    F(I32, invoiceJ, 4, 1, 4)           \
    F(I32A, invoice, 8, 21, 4)          \
    F(I32A, paid, 92, 21, 4)            \
    F(I32, customer, 176, 1, 4)         \
    F(TEXT, company, 180, 1, 37)        \
    F(TEXT, checkNumber, 217, 1, 15)    \
    F(I32, invoiceNo, 232, 1, 4)

class lateinvRec : public RecordImage<lateinvRec, 236> {
    KB_RECORD_FIELDS(KB_LATEINVREC_FIELDS)
};
KB_RECORD_CHECK(lateinvRec)

} // namespace kb
