#pragma once
// The index entry of one job record (178 bytes): the fields that lists of
// quotes and jobs show and that a look-up by number scans, each a copy of the
// job record's field. Entry i of an index file describes record i.

#include "records/RecordImage.h"

namespace kb {

#define KB_XNJOBREC_FIELDS(F)            \
    F(LTEXT, companyName, 0, 1, 51)      \
    F(LTEXT, description, 52, 1, 55)     \
    F(LTEXT, poNumber, 108, 1, 15)       \
    F(U32, dueDate, 124, 1, 4)           \
    F(I32, reserved128, 128, 1, 4)       \
    F(I32, quantity, 132, 1, 4)          \
    F(I32, parts, 136, 1, 4)             \
    F(I32, priceCents, 140, 1, 4)        \
    F(I32, jobNumber, 144, 1, 4)         \
    F(I8, contact, 148, 1, 1)            \
    F(I8, status, 149, 1, 1)             \
    F(LTEXT, jobType, 150, 1, 1)         \
    F(LTEXT, inkSides, 152, 1, 25)

class xnJobRec : public RecordImage<xnJobRec, 178> {
    KB_RECORD_FIELDS(KB_XNJOBREC_FIELDS)

public:
    void Swap() { byteSwap(); }
};
KB_RECORD_CHECK(xnJobRec)

} // namespace kb
