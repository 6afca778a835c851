#pragma once
// One quantity of a quotation with its price already formatted as text (50
// bytes; never stored). The quotation builders keep eight, element 7 being the
// holding place when two change places.

#include "records/RecordImage.h"

namespace kb {

#define KB_BPRICEQTY_FIELDS(F)       \
    F(U8, reserved0, 0, 1, 1)        \
    F(TEXT, price, 1, 1, 45)         \
    F(I32, qty, 46, 1, 4)

class bpriceQty : public RecordImage<bpriceQty, 50> {
    KB_RECORD_FIELDS(KB_BPRICEQTY_FIELDS)
};
KB_RECORD_CHECK(bpriceQty)

} // namespace kb
