#pragma once
// One quote or job: customer, description, quantities and prices, press and
// paper choices for up to six papers, inks, pre-press, bindery, misc-charge
// lines, twelve author's-alteration lines and the digital, booklet and
// large-format settings. 7184 bytes; the job files hold its big-endian image
// record after record.
//
// Arrays indexed by quantity use 1..6 (element 0 is a credit memo's quantity);
// arrays indexed by paper slot use 1..6. Every element 0..Count-1 travels in
// the image, used or not.

#include "records/RecordImage.h"
#include "records/aaMiscrec.h"

namespace kb {

#define KB_NJOBREC_FIELDS(F)                         \
    /* identity and texts */                         \
    F(LTEXT, companyName, 0, 1, 51)                  \
    F(LTEXT, description, 52, 1, 55)                 \
    F(BYTES, reserved108, 108, 1, 1)                 \
    F(LTEXT, instructions, 109, 1, 250)              \
    F(LTEXT, poNumber, 360, 1, 15)                   \
    F(LTEXTS, paperDesc, 376, 7, 70)                 \
    F(LTEXTS, paperSupplier, 873, 7, 3)              \
    F(LTEXTS, inkSides, 901, 3, 51)                  \
    /* job settings */                               \
    F(I16, salesmaker, 1057, 1, 2)                   \
    F(I32, parts, 1059, 1, 4)                        \
    F(BOOL, rollMedia, 1063, 1, 1)                   \
    F(I8A, press, 1064, 3, 1)                        \
    F(I8, status, 1067, 1, 1)                        \
    F(BOOL, rerun, 1068, 1, 1)                       \
    F(BOOLA, specialCut, 1069, 7, 1)                 \
    F(I16, reserved1076, 1076, 1, 2)                 \
    F(I32A, reserved1078, 1078, 21, 4)               \
    F(LTEXT, jobType, 1162, 1, 1)                    \
    F(LTEXT, fileOrTaxFlag, 1164, 1, 1)              \
    F(I8, category, 1166, 1, 1)                      \
    F(I16A, directPlates, 1167, 5, 2)                \
    F(I32, reserved1177, 1177, 1, 4)                 \
    /* misc-charge lines 0..8 */                     \
    F(I8A, miscLinePreset, 1181, 9, 1)               \
    F(CURA, miscLineAddlPrice, 1190, 9, 8)           \
    F(LTEXTS, miscLineDesc, 1262, 9, 35)             \
    F(I32A, miscLineMinimum, 1586, 9, 4)             \
    F(I16A, miscLineBasis, 1622, 9, 2)               \
    F(I16A, miscLineSetSize, 1640, 9, 2)             \
    F(CURA, miscLineFirstPrice, 1658, 9, 8)          \
    F(BYTES, reserved1730, 1730, 9, 1)               \
    /* dates, quantities and prices */               \
    F(U32, dueDate, 1739, 1, 4)                      \
    F(I32, reserved1743, 1743, 1, 4)                 \
    F(I32A, quantity, 1747, 7, 4)                    \
    F(CURA, price, 1775, 7, 8)                       \
    F(F64A, pressLength, 1831, 3, 8)                 \
    F(F64A, pressGripper, 1855, 3, 8)                \
    F(F32A, difficultyFactor, 1879, 7, 4)            \
    F(CUR, designCharge, 1907, 1, 8)                 \
    F(CUR, deliveryCharge, 1915, 1, 8)               \
    F(I16, miscTextFlag, 1923, 1, 2)                 \
    F(I16, printer, 1925, 1, 2)                      \
    F(I16A, difficulty, 1927, 7, 2)                  \
    F(LTEXT, qtyChargeDesc, 1941, 1, 40)             \
    F(LTEXT, reserved1982, 1982, 1, 40)              \
    F(CURA, qtyCharge, 2023, 7, 8)                   \
    F(CURA, printSell, 2079, 7, 8)                   \
    F(F64, marginPercent, 2135, 1, 8)                \
    F(F64, reserved2143, 2143, 1, 8)                 \
    F(I32, customerNumber, 2151, 1, 4)               \
    F(I16, rush, 2155, 1, 2)                         \
    F(I16A, reserved2157, 2157, 5, 2)                \
    /* press, paper and cutting */                   \
    F(I16A, bleedsLR, 2167, 3, 2)                    \
    F(I16A, bleedsTB, 2173, 3, 2)                    \
    F(I16A, gripperTB, 2179, 3, 2)                   \
    F(I16A, gripperLR, 2185, 3, 2)                   \
    F(BOOL, workAndTurn, 2191, 1, 1)                 \
    F(I16A, nonBlackInks, 2192, 3, 2)                \
    F(I16A, numberUp, 2198, 5, 2)                    \
    F(BOOL, noRip, 2208, 1, 1)                       \
    F(I8A, passes, 2209, 5, 1)                       \
    F(I16A, metalPlates, 2214, 5, 2)                 \
    F(I8A, parallelFolds, 2224, 5, 1)                \
    F(I8A, rightAngleFolds, 2229, 5, 1)              \
    F(I32A, reserved2234, 2234, 7, 4)                \
    F(I8A, reserved2262, 2262, 3, 1)                 \
    F(I16A, closeRegisters, 2265, 3, 2)              \
    F(I16A, trimCuts, 2271, 5, 2)                    \
    F(I16A, stdPaperNum, 2281, 7, 2)                 \
    F(F64A, parentWidth, 2295, 7, 8)                 \
    F(F64A, parentLength, 2351, 7, 8)                \
    F(I32A, qtyForBracket2, 2407, 7, 4)              \
    F(LTEXTS, supplierStockNum, 2435, 7, 16)         \
    F(I8A, paperKind, 2554, 7, 1)                    \
    F(CURA, bracket1Price, 2561, 7, 8)               \
    F(CURA, paperSell, 2617, 7, 8)                   \
    F(I32A, pressSheets, 2673, 7, 4)                 \
    F(F32A, outStraight, 2701, 7, 4)                 \
    F(F32A, outTurned, 2729, 7, 4)                   \
    F(F32A, numberOut, 2757, 7, 4)                   \
    F(BYTES, reserved2785, 2785, 3, 1)               \
    F(I16A, reserved2788, 2788, 7, 2)                \
    /* number, combined quote, finishing, proofs */  \
    F(I32, jobNumber, 2802, 1, 4)                    \
    F(I32, reserved2806, 2806, 1, 4)                 \
    F(U32, pricedDate, 2810, 1, 4)                   \
    F(I32A, combinedJobNums, 2814, 7, 4)             \
    F(I16, bindingChoice, 2842, 1, 2)                \
    F(CURA, bracket2Price, 2844, 7, 8)               \
    F(F32, finishedWidth, 2900, 1, 4)                \
    F(LTEXT, bindingDesc, 2904, 1, 31)               \
    F(CUR, jobCost, 2936, 1, 8)                      \
    F(I8A, proofKind, 2944, 2, 1)                    \
    F(I8A, proofSize, 2946, 2, 1)                    \
    F(I32, startingNumber, 2948, 1, 4)               \
    F(F32, finishedLength, 2952, 1, 4)               \
    F(F32A, reserved2956, 2956, 9, 4)                \
    F(F32A, reserved2992, 2992, 9, 4)                \
    F(I16A, proofQty, 3028, 2, 2)                    \
    /* author's-alteration lines (entry 0 reserved) */ \
    F(RECA, aaCharges, 3032, 13, aaMiscrec)          \
    /* digital, booklet and large format */          \
    F(I32, originals, 6620, 1, 4)                    \
    F(I8, fileType, 6624, 1, 1)                      \
    F(I8, numFiles, 6625, 1, 1)                      \
    F(I8, numPapers, 6626, 1, 1)                     \
    F(I16, variableData, 6627, 1, 2)                 \
    F(I16, programming, 6629, 1, 2)                  \
    F(I16, programMinutes, 6631, 1, 2)               \
    F(I8A, coverage, 6633, 7, 1)                     \
    F(I32A, color1sOriginals, 6640, 7, 4)            \
    F(I32A, color2sOriginals, 6668, 7, 4)            \
    F(I32A, bw1sOriginals, 6696, 7, 4)               \
    F(I32A, bw2sOriginals, 6724, 7, 4)               \
    F(I32A, extra1sOriginals, 6752, 7, 4)            \
    F(I32A, blankPages, 6780, 7, 4)                  \
    F(I8, staple, 6808, 1, 1)                        \
    F(I8, holePunch, 6809, 1, 1)                     \
    F(I8, onlineTrim, 6810, 1, 1)                    \
    F(BOOL, onlineFold, 6811, 1, 1)                  \
    F(I16, inkMode, 6812, 1, 2)                      \
    F(BOOL, reserved6814, 6814, 1, 1)                \
    F(BOOL, reserved6815, 6815, 1, 1)                \
    F(F32, reserved6816, 6816, 1, 4)                 \
    F(I8A, lfColor, 6820, 7, 1)                      \
    F(I8A, digDifficulty, 6827, 7, 1)                \
    F(F64A, paperAmount, 6834, 7, 8)                 \
    F(I16A, reserved6890, 6890, 7, 2)                \
    F(I32A, reserved6904, 6904, 7, 4)                \
    F(LTEXT, artFile, 6932, 1, 80)                   \
    F(I8, contact, 7013, 1, 1)                       \
    F(I32A, reserved7014, 7014, 9, 4)                \
    F(I64A, reserved7050, 7050, 13, 8)               \
    F(BYTES, reserved7154, 7154, 9, 1)               \
    F(I32, vendorNumber, 7163, 1, 4)                 \
    F(BOOL, versions, 7167, 1, 1)                    \
    F(I64, reserved7168, 7168, 1, 8)                 \
    F(I64, reserved7176, 7176, 1, 8)

class njobRec : public RecordImage<njobRec, 7184> {
    KB_RECORD_FIELDS(KB_NJOBREC_FIELDS)

public:
    static constexpr int kAaLines = 13;
    static constexpr std::size_t kAaChargesOffset = 3032;

    // Reverses the byte order of every multi-byte number, the thirteen
    // author's-alteration lines included; twice gives the record back.
    void Swap() { byteSwap(); }

    // Works on author's-alteration line k (0..12) in place: the line is handed
    // to fn and whatever fn changes is stored back. Any other k throws before
    // anything is read or written.
    template <typename Fn>
    void editAaCharge(int k, Fn&& fn) {
        aaMiscrec line = aaCharges(k);
        fn(line);
        set_aaCharges(k, line);
    }

    // The job type letter as the job-type tests read it: the first L bytes of
    // the field, L being its length byte (an empty text when there is none).
    bool isJobType(char letter) const;
    // The roll-media byte as every reader takes it: any non-zero byte is a
    // roll (the bit accessor rollMedia() sees only bit 0).
    bool onRollMedia() const { return data()[1063] != 0; }
};
KB_RECORD_CHECK(njobRec)

inline bool njobRec::isJobType(char letter) const {
    std::string t = jobType();
    if (t.empty()) return false;
    char c = t[0];
    auto lower = [](char x) { return (x >= 'A' && x <= 'Z') ? static_cast<char>(x - 'A' + 'a') : x; };
    return lower(c) == lower(letter);
}

} // namespace kb
