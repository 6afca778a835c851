#pragma once
// One pre-press charge line: an author's alteration or another pre-press misc
// charge. The same 276-byte layout serves the shop's forty presets (gAAmisc)
// and the thirteen lines embedded in every job record (njobRec.aaCharges).
// Quantities are stored times 100 and money times 500, as whole numbers.
// amount16x500, the extended amount the estimate adds, is also known as
// ext500 in the record's own description.

#include "records/RecordImage.h"

namespace kb {

#define KB_AAMISCREC_FIELDS(F)          \
    F(U32, date, 0, 1, 4)               \
    F(I32, qty100, 4, 1, 4)             \
    F(I32, sell500, 8, 1, 4)            \
    F(I32, reserved12, 12, 1, 4)        \
    F(I32, amount16x500, 16, 1, 4)      \
    F(I32, reserved20, 20, 1, 4)        \
    F(LTEXT, desc, 24, 1, 41)           \
    F(LTEXT, notes, 66, 1, 151)         \
    F(LTEXT, timeText, 218, 1, 9)       \
    F(LTEXT, reserved228, 228, 1, 41)   \
    F(I16, isAA, 270, 1, 2)             \
    F(I16, reserved272, 272, 1, 2)      \
    F(I16, reserved274, 274, 1, 2)

class aaMiscrec : public RecordImage<aaMiscrec, 276> {
    KB_RECORD_FIELDS(KB_AAMISCREC_FIELDS)

public:
    static constexpr int kQtyScale = 100;
    static constexpr int kMoneyScale = 500;
};
KB_RECORD_CHECK(aaMiscrec)

} // namespace kb
