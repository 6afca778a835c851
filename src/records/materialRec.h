/*
 * Describes a stock record as a fixed byte image: one field list gives each value's place, and the
 * class built from it reads and writes the image by field name. Swap() hands the whole record to
 * the shared byte reversal, so calling it twice gives the first byte order back.
 */
#pragma once
// One stock paper or large-format medium (584 bytes), as the files
// "stdstock", "Splrstock" and "LFstock" hold it. In "stdstock" a slot whose
// parentWidth is 0 is free.

#include "records/LengthByteAlias.h"
#include "records/RecordImage.h"

namespace kb {

// Columns are kind, name, byte offset, count and element size. The rows leave no gaps: price takes
// 5 x 8 bytes from 92, so factor starts at 132.
#define KB_MATERIALREC_FIELDS(F)              \
    F(LTEXT, desc, 0, 1, 71)                  \
    F(LTEXT, supplier, 72, 1, 3)              \
    F(CUR, parentLength, 76, 1, 8)            \
    F(CUR, parentWidth, 84, 1, 8)             \
    F(CURA, price, 92, 5, 8)                  \
    F(I32A, factor, 132, 5, 4)                \
    F(I16, weight, 152, 1, 2)                 \
    F(I16, paperKind, 154, 1, 2)              \
    F(I32, qtyForBkt2, 156, 1, 4)             \
    F(BYTES, reserved160, 160, 58, 1)         \
    F(I8, mediaKind, 218, 1, 1)               \
    F(BYTES, reserved219, 219, 31, 1)         \
    F(LTEXT, stockNum, 250, 1, 31)            \
    F(I32, digDifficulty, 282, 1, 4)          \
    F(I32, reserved286, 286, 1, 4)            \
    F(I32A, reserved290, 290, 2, 4)           \
    F(I32, reserved298, 298, 1, 4)            \
    F(I32, reserved302, 302, 1, 4)            \
    F(I32, reserved306, 306, 1, 4)            \
    F(I32, sheetsRequired, 310, 1, 4)         \
    F(I32, reserved314, 314, 1, 4)            \
    F(I32, sheetsAvail, 318, 1, 4)            \
    F(I32, reorderPoint, 322, 1, 4)           \
    F(I32, reorderQty, 326, 1, 4)             \
    F(I32, sheetsCol8, 330, 1, 4)             \
    F(I32, reserved334, 334, 1, 4)            \
    F(BYTES, reserved338, 338, 246, 1)

class materialRec : public RecordImage<materialRec, 584> {
    KB_RECORD_FIELDS(KB_MATERIALREC_FIELDS)

public:
    // An LTEXT keeps its length byte first, so descLen is byte 0 and the text fills bytes 1 to 71.
    KB_LEN_ALIAS(descLen, desc)
    KB_LEN_ALIAS(supplierLen, supplier)
    KB_LEN_ALIAS(stockNumLen, stockNum)

    void Swap() { byteSwap(); }
};
KB_RECORD_CHECK(materialRec)

} // namespace kb
