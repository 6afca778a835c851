#pragma once
// The shop's digital standards: booklet programming, file-handling types, the
// six digital printers with their standard sheets, papers, pricing methods and
// rates, online finishing, sales taxes, the artwork folder, two account
// numbers, the invoice foot lines and a few offset-press sheet values.
// Block 2 of the standards file.
//
// Most numbers are scaled integers: money, sizes and minutes x500; per-click,
// RIP-per-page, punching-per-set and folding-per-sheet charges x5000; toner
// x50000; sliding-scale percentages, hours and the low-quantity increase x50;
// sales-tax rates x1000. Printers n and sheet sizes s run 1..6 (element 0 is
// not used); paper slot k = (n - 1) x 6 + s + 36 x (c - 1) with colour mode c
// 1 black-and-white, 2 colour; difficulty slot d = (n - 1) x 4 + f.
// Reserved fields are written only by the conversion of a previous-version
// file and travel unchanged with the image.

#include "records/LengthByteAlias.h"
#include "records/RecordImage.h"

namespace kb {

#define KB_MYDIGREC_FIELDS(F)                 \
    F(LTEXTS, progDesc, 0, 11, 41)            \
    F(I32A, progMin, 462, 11, 4)              \
    F(I32, progRate, 506, 1, 4)               \
    F(I32, clrModePrg, 510, 1, 4)             \
    F(I32, numPaperPrg, 514, 1, 4)            \
    F(I32, varDataPrg, 518, 1, 4)             \
    F(I32, staplePrg, 522, 1, 4)              \
    F(I32, bindPrg, 526, 1, 4)                \
    F(LTEXTS, fileHand, 530, 11, 41)          \
    F(I32A, fileHandCost, 992, 11, 4)         \
    F(I16A, colorCapable, 1036, 7, 2)         \
    F(I32A, stdWidth, 1050, 7, 4)             \
    F(I32A, stdLength, 1078, 7, 4)            \
    F(I32A, stdPaperPrice, 1106, 73, 4)       \
    F(LTEXTS, stdPaperDesc, 1398, 73, 41)     \
    F(I16A, deductPaper, 4464, 13, 2)         \
    F(I32A, ddf, 4490, 25, 4)                 \
    F(I32, trimSetup, 4590, 1, 4)             \
    F(I32, trimPerSet, 4594, 1, 4)            \
    F(I32, reserved4598, 4598, 1, 4)          \
    F(I32, reserved4602, 4602, 1, 4)          \
    F(I32, punchSetup, 4606, 1, 4)            \
    F(I32, punchPerSet, 4610, 1, 4)           \
    F(I32, foldSetup, 4614, 1, 4)             \
    F(I32, foldPerSht, 4618, 1, 4)            \
    F(I32A, stapleSetup, 4622, 12, 4)         \
    F(I32A, staplePerSet, 4670, 12, 4)        \
    F(I16A, priceMethod, 4718, 7, 2)          \
    F(I32A, maxWidth, 4732, 7, 4)             \
    F(I32A, maxLength, 4760, 7, 4)            \
    F(I32A, cpcColor, 4788, 7, 4)             \
    F(I32A, cpcBW, 4816, 7, 4)                \
    F(I32A, cpcBlank, 4844, 7, 4)             \
    F(I32A, cpmClrLetter, 4872, 7, 4)         \
    F(I32A, cpmClrTab, 4900, 7, 4)            \
    F(I32A, cpmBwLetter, 4928, 7, 4)          \
    F(I32A, cpmBwTab, 4956, 7, 4)             \
    F(I32A, basicSetup, 4984, 7, 4)           \
    F(I32A, prodDisc, 5012, 7, 4)             \
    F(I32A, slideHr, 5040, 7, 4)              \
    F(I32A, clickSlide, 5068, 7, 4)           \
    F(I32A, cpcDif, 5096, 25, 4)              \
    F(I16A, tabloid2Clicks, 5196, 7, 2)       \
    F(I16A, reserved5210, 5210, 7, 2)         \
    F(I32, dMarkup, 5224, 1, 4)               \
    F(I32, dPaperMarkup, 5228, 1, 4)          \
    F(I32, reserved5232, 5232, 1, 4)          \
    F(I32A, ripPerPageFile, 5236, 7, 4)       \
    F(I32A, ripPerPageHard, 5264, 7, 4)       \
    F(I32A, bhrHourly, 5292, 7, 4)            \
    F(I32A, foldFactor, 5320, 7, 4)           \
    F(I32A, toner, 5348, 13, 4)               \
    F(I32A, bhrCpc, 5400, 7, 4)               \
    F(BOOL, newCpcMode, 5428, 1, 1)           \
    F(TEXT, reserved5429, 5429, 1, 81)        \
    F(I8, reserved5510, 5510, 1, 1)           \
    F(TEXT, reserved5511, 5511, 1, 33)        \
    F(I8, reserved5544, 5544, 1, 1)           \
    F(TEXT, reserved5545, 5545, 1, 13)        \
    F(I32A, ripPerJob, 5558, 7, 4)            \
    F(I32A, salesTax, 5586, 56, 4)            \
    F(I16A, reserved5810, 5810, 21, 2)        \
    F(U8A, artFolderLen, 5852, 2, 1)          \
    F(TEXTS, artFolder, 5854, 3, 130)         \
    F(I32, cashAcct, 6244, 1, 4)              \
    F(I32, removalAcct, 6248, 1, 4)           \
    F(I16A, stdPaperStock, 6252, 73, 2)       \
    F(LTEXTS, invBottomText, 6398, 11, 81)    \
    F(I32A, mountPlate, 7300, 13, 4)          \
    F(I32A, pressWidth, 7352, 13, 4)          \
    F(I32A, pressLength, 7404, 13, 4)         \
    F(I32A, gripMargin, 7456, 13, 4)          \
    F(I32, minCut, 7508, 1, 4)                \
    F(I32, minFold, 7512, 1, 4)               \
    F(I16A, lowQtyHinge, 7516, 7, 2)          \
    F(I32A, lqMaxIncrease, 7530, 7, 4)        \
    F(I16A, reserved7558, 7558, 21, 2)        \
    F(I16A, reserved7600, 7600, 21, 2)

class myDigRec : public RecordImage<myDigRec, 7642> {
    KB_RECORD_FIELDS(KB_MYDIGREC_FIELDS)

public:
    // Paper slot of printer n (1..6), sheet size s (1..6), colour mode c
    // (1 black-and-white, 2 colour): 1..72.
    static constexpr int paperSlot(int n, int s, int c) { return (n - 1) * 6 + s + 36 * (c - 1); }
    // Difficulty slot of printer n (1..6) and digital difficulty factor f (1..4): 1..24.
    static constexpr int difficultySlot(int n, int f) { return (n - 1) * 4 + f; }

    // The length bytes of the text tables, by the names the rest of the
    // system uses (each table keeps its lengths in front of its texts).
    KB_LENS_ALIAS(progDescLen, progDesc)
    KB_LENS_ALIAS(fileHandLen, fileHand)
    KB_LENS_ALIAS(stdPaperDescLen, stdPaperDesc)
    KB_LENS_ALIAS(invBottomLen, invBottomText)

    // The artwork folder path (element 1), cut to its length byte: the
    // length byte is an unsigned count, so a path of 128 to 130 bytes comes
    // back whole.
    std::string artFolderPath() const {
        return macRomanToUtf8(detail::storedText(at(5854 + 130), std::min<std::size_t>(artFolderLen(1), 130)));
    }
    void set_artFolderPath(std::string_view utf8) {
        set_artFolderLen(1, static_cast<std::uint8_t>(detail::putStored(at(5854 + 130), 130, utf8ToMacRoman(utf8))));
    }
};
KB_RECORD_CHECK(myDigRec)

} // namespace kb
