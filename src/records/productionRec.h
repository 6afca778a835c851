/*
 * Lays out the production standards as one block of 5168 bytes and gives typed access to it by
 * field name. A single field list fixes the kind, place and extent of every value, and the record
 * class is generated from that list, so the layout is changed there and not in the class. The
 * class adds only a press count, a second name for the table of category-name lengths and a second
 * name for one pre-press value. Those extra names hold nothing themselves: they work on the same
 * bytes as the fields they stand for.
 */
#pragma once
// The shop's production standards: markups, paper waste, pre-press, the twelve
// offset presses, proofs, bindery and book binding, difficulty factors, paper
// categories and the shop-wide switches. Block 1 of the standards file; every
// number is stored as typed (nothing here is a scaled integer).
//
// Fields named reserved... are read by nothing; fields named old... hold what
// a converted previous-version file gave them. Both travel unchanged with the
// image. Per-press arrays are indexed by the press's position 0..11.

#include "records/LengthByteAlias.h"
#include "records/RecordImage.h"

namespace kb {

// Each row gives kind, name, byte offset, count and element size, and starts where the one before
// ends. A text's size leaves out its length byte: wpcreate takes 1 + 5 bytes from 2020, so
// wpextension starts at 2026. An LTEXTS table has one length byte per text in front: paperCatName
// takes 8 + 8 x 13 = 112 bytes from 3566, up to freeDel at 3678. A TEXTS table has none:
// oldNames2871 takes 23 x 21 = 483 bytes, up to 3354. Resizing a row in place would overlap the
// next or leave a gap.
#define KB_PRODUCTIONREC_FIELDS(F)            \
    F(BYTES, reserved0, 0, 6, 1)              \
    F(F32, markup, 6, 1, 4)                   \
    F(F32, paperMarkup, 10, 1, 4)             \
    F(F32, wasteFirstPass, 14, 1, 4)          \
    F(F32, wasteAddPass, 18, 1, 4)            \
    F(F32, wasteFold, 22, 1, 4)               \
    F(F64, imagesetPrice, 26, 1, 8)           \
    F(F64, negMaterial, 34, 1, 8)             \
    F(F64, negOutside, 42, 1, 8)              \
    F(F64, reserved50, 50, 1, 8)              \
    F(F64, reserved58, 58, 1, 8)              \
    F(F64, prePressRate, 66, 1, 8)            \
    F(F64A, stripMat, 74, 12, 8)              \
    F(F64A, stripTime, 170, 12, 8)            \
    F(F64A, plateMat, 266, 12, 8)             \
    F(F64A, plateTime, 362, 12, 8)            \
    F(F64A, pplateMat, 458, 12, 8)            \
    F(F64A, pplateTime, 554, 12, 8)           \
    F(F64A, ps1Mat, 650, 4, 8)                \
    F(F64A, ps1Tim, 682, 4, 8)                \
    F(F64, brknPak, 714, 1, 8)                \
    F(F64A, reserved722, 722, 3, 8)           \
    F(F64A, oldTable746, 746, 84, 8)          \
    F(F64A, pressRate, 1418, 12, 8)           \
    F(F64A, pressSetup, 1514, 12, 8)          \
    F(F64A, pressWash, 1610, 12, 8)           \
    F(I32A, IPH, 1706, 12, 4)                 \
    F(F64A, pressClose, 1754, 12, 8)          \
    F(F64A, pressMat, 1850, 12, 8)            \
    F(F64, inkPerImp, 1946, 1, 8)             \
    F(F64, foldRate, 1954, 1, 8)              \
    F(F64, foldSetup, 1962, 1, 8)             \
    F(F64, foldPlate, 1970, 1, 8)             \
    F(I32, foldIPH, 1978, 1, 4)               \
    F(F64, cutRate, 1982, 1, 8)               \
    F(I32, cutSheetsHr, 1990, 1, 4)           \
    F(F64, boxRate, 1994, 1, 8)               \
    F(I32, boxIPH, 2002, 1, 4)                \
    F(F64, boxMat, 2006, 1, 8)                \
    F(F32, jobTicketStyle, 2014, 1, 4)        \
    F(I16, turnTime, 2018, 1, 2)              \
    F(LTEXT, wpcreate, 2020, 1, 5)            \
    F(LTEXT, wpextension, 2026, 1, 21)        \
    F(LTEXT, oldText2048, 2048, 1, 33)        \
    F(F64A, reserved2082, 2082, 5, 8)         \
    F(F64, labeltop, 2122, 1, 8)              \
    F(F64A, reserved2130, 2130, 2, 8)         \
    F(F64, labelvspace, 2146, 1, 8)           \
    F(F64, dtpRate, 2154, 1, 8)               \
    F(F32, fileMin, 2162, 1, 4)               \
    F(F32, dtpPageMin, 2166, 1, 4)            \
    F(F32, dtpPageMat, 2170, 1, 4)            \
    F(F32, reserved2174, 2174, 1, 4)          \
    F(F64, slidePercent, 2178, 1, 8)          \
    F(F64, slideHr, 2186, 1, 8)               \
    F(F64A, reserved2194, 2194, 2, 8)         \
    F(F64, rafoldIPH, 2210, 1, 8)             \
    F(I32, CvrCutSheetsHr, 2218, 1, 4)        \
    F(LTEXT, oldText2222, 2222, 1, 49)        \
    F(F64A, oldTable2272, 2272, 20, 8)        \
    F(F64A, oldTable2432, 2432, 20, 8)        \
    F(F64A, oldTable2592, 2592, 20, 8)        \
    F(F64A, oldTable2752, 2752, 12, 8)        \
    F(I8A, plateType, 2848, 23, 1)            \
    F(TEXTS, oldNames2871, 2871, 23, 21)      \
    F(F32A, oldTable3354, 3354, 23, 4)        \
    F(F32A, oldTable3446, 3446, 23, 4)        \
    F(LTEXT, oldText3538, 3538, 1, 21)        \
    F(I16, reserved3560, 3560, 1, 2)          \
    F(I16, whichImageset, 3562, 1, 2)         \
    F(I16, setupSaved, 3564, 1, 2)            \
    F(LTEXTS, paperCatName, 3566, 8, 13)      \
    F(I16, freeDel, 3678, 1, 2)               \
    F(I16, extDesc, 3680, 1, 2)               \
    F(F64A, prevTimepf, 3682, 4, 8)           \
    F(F64A, pMat, 3714, 4, 8)                 \
    F(F32A, pMin, 3746, 4, 4)                 \
    F(F32A, pFlat, 3762, 4, 4)                \
    F(F64A, ctpMat, 3778, 12, 8)              \
    F(F64A, ctpTim, 3874, 12, 8)              \
    F(F64, intlLabelLayout, 3970, 1, 8)       \
    F(F64, showJobCost, 3978, 1, 8)           \
    F(F64, reserved3986, 3986, 1, 8)          \
    F(F64, showSellPrice, 3994, 1, 8)         \
    F(F64, blankFields, 4002, 1, 8)           \
    F(F64, reserved4010, 4010, 1, 8)          \
    F(F64, interestRate, 4018, 1, 8)          \
    F(F64, lateDays, 4026, 1, 8)              \
    F(F64, dueDays, 4034, 1, 8)               \
    F(F64, setupSaved2, 4042, 1, 8)           \
    F(F64, useBtemp, 4050, 1, 8)              \
    F(F64, usePrtf1, 4058, 1, 8)              \
    F(F64, defTax1, 4066, 1, 8)               \
    F(F64, defTax2, 4074, 1, 8)               \
    F(F64, compTax, 4082, 1, 8)               \
    F(I16, invHdrPrint, 4090, 1, 2)           \
    F(F64, reserved4092, 4092, 1, 8)          \
    F(F64, reserved4100, 4100, 1, 8)          \
    F(F32, reserved4108, 4108, 1, 4)          \
    F(F32, reserved4112, 4112, 1, 4)          \
    F(F64, reserved4116, 4116, 1, 8)          \
    F(I16A, oldTable4124, 4124, 12, 2)        \
    F(I16A, oldTable4148, 4148, 12, 2)        \
    F(F64A, inkCost, 4172, 12, 8)             \
    F(F64A, bkHrRate, 4268, 6, 8)             \
    F(F64A, plateMR, 4316, 12, 8)             \
    F(I32, reserved4412, 4412, 1, 4)          \
    F(I8, clrType, 4416, 1, 1)                \
    F(I8, clrAA, 4417, 1, 1)                  \
    F(BYTES, reserved4418, 4418, 2, 1)        \
    F(F32, reserved4420, 4420, 1, 4)          \
    F(F32, oldInk, 4424, 1, 4)                \
    F(I8, rushOnMisc, 4428, 1, 1)             \
    F(I8, discMiscJob, 4429, 1, 1)            \
    F(I8, lfNewCost, 4430, 1, 1)              \
    F(I8, reserved4431, 4431, 1, 1)           \
    F(F32A, oldTable4432, 4432, 4, 4)         \
    F(F64A, perbkMat, 4448, 6, 8)             \
    F(F64A, bkSetupTim, 4496, 6, 8)           \
    F(F64A, colSPH, 4544, 6, 8)               \
    F(F64A, bkRate, 4592, 6, 8)               \
    F(F64A, presetdf, 4640, 6, 8)             \
    F(F64A, oldTable4688, 4688, 15, 8)        \
    F(F64A, oldTable4808, 4808, 12, 8)        \
    F(F64A, oldTable4904, 4904, 3, 8)         \
    F(F64A, oldTable4928, 4928, 3, 8)         \
    F(F64A, oldTable4952, 4952, 3, 8)         \
    F(F64A, totalCopies, 4976, 6, 8)          \
    F(F64A, oldTable5024, 5024, 2, 8)         \
    F(F64A, oldTable5040, 5040, 4, 8)         \
    F(BYTES, reserved5072, 5072, 24, 1)       \
    F(F64A, oldTable5096, 5096, 3, 8)         \
    F(BYTES, reserved5120, 5120, 48, 1)

// The size is the end of the last row: 5120 + 48 = 5168. A plain struct with natural alignment
// could not stand in for this image, because 8-byte numbers sit at offsets such as 26 and 34,
// which are not multiples of 8. Similar names can be separate storage: setupSaved is a 2-byte
// integer at 3564 and setupSaved2 an 8-byte number at 4042, so writing one leaves the other as it
// was.
class productionRec : public RecordImage<productionRec, 5168> {
    // Expands the list into the members of this class, among them the negOutside() and
    // set_negOutside() pair called below. Renaming a row therefore renames its accessors and
    // breaks their callers. An index must stay below the count in its own row, since the tables
    // differ: pressRate has 12 elements, paperCatName 8, bkRate 6 and pMat 4.
    KB_RECORD_FIELDS(KB_PRODUCTIONREC_FIELDS)

public:
    // Matches the count written in rows such as pressRate, where 12 x 8 = 96 bytes run from 1418
    // to pressSetup at 1514. The rows carry their own literal counts, so changing this constant
    // alone resizes no table and would let a loop run past the end of one.
    static constexpr int kPresses = 12;

    // The paper-category names keep their length bytes in a table of their
    // own (paperCatLen, 8 bytes) in front of the names; these reach it by
    // the name the rest of the system uses.
    KB_LENS_ALIAS(paperCatLen, paperCatName)

    // The pre-press calculation knows the Double at 42 as the film-making
    // minutes per negative shot from hard copy.
    double negMinutes() const { return negOutside(); }
    // Writes the same eight bytes as set_negOutside(), with no conversion. After
    // set_negMinutes(12.5), negOutside() also gives 12.5, and a later write under either name
    // replaces the value for both, so the two can't hold different numbers.
    void set_negMinutes(double v) { set_negOutside(v); }
};
// Stands after the closing brace, where the class is a complete type, and inside the namespace, so
// that the bare class name is found.
KB_RECORD_CHECK(productionRec)

} // namespace kb
