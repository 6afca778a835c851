#pragma once
// One payment block of the bank deposit list (560 bytes; never stored): the
// payer, the cheque amount and ten text lines printed under it.

#include "records/LengthByteAlias.h"
#include "records/RecordImage.h"

namespace kb {

#define KB_PAYREC_FIELDS(F)          \
    F(LTEXT, payer, 0, 1, 31)        \
    F(F64, amount, 32, 1, 8)         \
    F(LTEXTS, line, 40, 10, 51)

class payRec : public RecordImage<payRec, 560> {
    KB_RECORD_FIELDS(KB_PAYREC_FIELDS)

public:
    KB_LENS_ALIAS(lineLen, line)
};
KB_RECORD_CHECK(payRec)

} // namespace kb
