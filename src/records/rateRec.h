#pragma once
// The time (hours) or cost (money) of each operation of the last calculation,
// one Double per slot. Never stored; App.time and App.cost are two of these.

#include "records/RecordImage.h"

namespace kb {

#define KB_RATEREC_FIELDS(F) \
    F(F64, cut, 0, 1, 8)         \
    F(F64, trim, 8, 1, 8)        \
    F(F64, fold, 16, 1, 8)       \
    F(F64, stitch, 24, 1, 8)     \
    F(F64, booklet4, 32, 1, 8)   \
    F(F64, dtp, 40, 1, 8)        \
    F(F64, box, 48, 1, 8)        \
    F(F64, negs, 56, 1, 8)       \
    F(F64, prep8, 64, 1, 8)      \
    F(F64, strip, 72, 1, 8)      \
    F(F64, plates, 80, 1, 8)     \
    F(F64, proofs, 88, 1, 8)     \
    F(F64, press, 96, 1, 8)      \
    F(F64, fileHandle, 104, 1, 8)

class rateRec : public RecordImage<rateRec, 112> {
    KB_RECORD_FIELDS(KB_RATEREC_FIELDS)

public:
    static constexpr int kSlots = 14;
    // Slot access by number (0 cut ... 13 fileHandle), bounds-checked.
    double slot(int i) const { return load<double>(8 * detail::checkIndex(i, kSlots, "rateRec")); }
    void set_slot(int i, double v) { store<double>(8 * detail::checkIndex(i, kSlots, "rateRec"), v); }
    void clear() { *this = rateRec(); }
};
KB_RECORD_CHECK(rateRec)

} // namespace kb
