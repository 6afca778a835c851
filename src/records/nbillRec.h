#pragma once
// One entry of a customer's ledger (1002 bytes): invoice, credit memo, zero
// invoice, deposit receipt, interest charge, payment, forgiven interest or
// opening balance, with the running balance after it. App.invoice, the
// invoice or payment being built, is one of these too.
//
// The status letter's length byte sits apart from the letter (statusLen at
// 163, the letter at 736), so the two are separate fields here; every writer
// stores statusLen 1.

#include "records/LengthByteAlias.h"
#include "records/RecordImage.h"

namespace kb {

#define KB_NBILLREC_FIELDS(F)                  \
    F(U32, entryDate, 0, 1, 4)                 \
    F(CURA, taxAmount, 4, 3, 8)                \
    F(I8A, taxCode, 28, 3, 1)                  \
    F(CUR, amount, 31, 1, 8)                   \
    F(I32A, lineQty, 39, 11, 4)                \
    F(I32A, lineJob, 83, 11, 4)                \
    F(CUR, deposit, 127, 1, 8)                 \
    F(CUR, balance, 135, 1, 8)                 \
    F(CUR, paidAmount, 143, 1, 8)              \
    F(CUR, dueAmount, 151, 1, 8)               \
    F(I32, invoiceNumber, 159, 1, 4)           \
    F(I8, statusLen, 163, 1, 1)                \
    F(LTEXTS, lineDesc, 164, 11, 51)           \
    F(TEXT, status, 736, 1, 1)                 \
    F(LTEXT, poNumber, 737, 1, 20)             \
    F(I32, reserved758, 758, 1, 4)             \
    F(I8, reserved762, 762, 1, 1)              \
    F(I8, reserved763, 763, 1, 1)              \
    F(TEXT, reserved764, 764, 1, 30)           \
    F(I8, reserved794, 794, 1, 1)              \
    F(I8, reserved795, 795, 1, 1)              \
    F(TEXT, reserved796, 796, 1, 20)           \
    F(I8, reserved816, 816, 1, 1)              \
    F(TEXT, reserved817, 817, 1, 6)            \
    F(I32, reserved823, 823, 1, 4)             \
    F(I32A, creditedInvoice, 827, 7, 4)        \
    F(I8, reserved855, 855, 1, 1)              \
    F(TEXT, reserved856, 856, 1, 30)           \
    F(U32, reserved886, 886, 1, 4)             \
    F(CUR, reserved890, 890, 1, 8)             \
    F(CURA, reserved898, 898, 13, 8)

class nbillRec : public RecordImage<nbillRec, 1002> {
    KB_RECORD_FIELDS(KB_NBILLREC_FIELDS)

public:
    static constexpr int kLines = 10;  // lines 0..9; element 10 is reserved

    KB_LENS_ALIAS(lineDescLen, lineDesc)
    KB_LEN_ALIAS(poNumberLen, poNumber)

    void Swap() { byteSwap(); }
};
KB_RECORD_CHECK(nbillRec)

} // namespace kb
