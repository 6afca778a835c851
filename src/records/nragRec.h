#pragma once
// One paper of the paper-requirement file or of a paper order (1960 bytes):
// the paper's header and up to sixty jobs that need it. The line arrays run
// 0..60; lines 1..60 hold jobs, element 0 is reserved, and a line whose job
// number is 0 is free.

#include "records/LengthByteAlias.h"
#include "records/RecordImage.h"

namespace kb {

#define KB_NRAGREC_FIELDS(F)                  \
    F(LTEXT, supplier, 0, 1, 3)               \
    F(CURA, price, 4, 5, 8)                   \
    F(I32A, qty, 44, 5, 4)                    \
    F(I8, jobFlag, 64, 1, 1)                  \
    F(CURA, lineFinSize1, 65, 61, 8)          \
    F(CURA, lineFinSize2, 553, 61, 8)         \
    F(TEXTS, lineJobType, 1041, 61, 1)        \
    F(I32A, lineJobNum, 1102, 61, 4)          \
    F(I32A, lineSheets, 1346, 61, 4)          \
    F(I32A, lineValue, 1590, 61, 4)           \
    F(CUR, parentLength, 1834, 1, 8)          \
    F(CUR, parentWidth, 1842, 1, 8)           \
    F(LTEXT, desc, 1850, 1, 71)               \
    F(LTEXT, stockNum, 1922, 1, 31)           \
    F(I16, paperKind, 1954, 1, 2)             \
    F(I32, orderQty, 1956, 1, 4)

class nragRec : public RecordImage<nragRec, 1960> {
    KB_RECORD_FIELDS(KB_NRAGREC_FIELDS)

public:
    static constexpr int kLines = 60;

    KB_LEN_ALIAS(supplierLen, supplier)
    KB_LEN_ALIAS(descLen, desc)
    KB_LEN_ALIAS(stockNumLen, stockNum)

    void Swap() { byteSwap(); }
};
KB_RECORD_CHECK(nragRec)

} // namespace kb
