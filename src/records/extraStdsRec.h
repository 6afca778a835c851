#pragma once
// The last block of the shop's standards: the large-format tables (finished-
// size presets, up to ten printers with their speeds and costs, forty
// finishing operations, the shop-wide markup), the offset ink-coverage levels,
// the misc-charge presets and the colours and perfector flag of each offset
// press. Block 5 of the standards file.
//
// Large-format printers p run 1..10, speeds at (p - 1) x 12 + s, ink costs at
// (p - 1) x 3 + c + 1; entry 0 of those tables is not used. Misc-charge preset
// k keeps its values at index k and its name at index k + 1; name 42 is
// "other misc charge". Preset money is Int32 hundredths; nothing else is
// scaled. Reserved fields travel unchanged with the image.

#include "records/LengthByteAlias.h"
#include "records/RecordImage.h"

namespace kb {

#define KB_EXTRASTDSREC_FIELDS(F)             \
    F(LTEXTS, lfFinSizeName, 0, 21, 30)       \
    F(F64A, lfFinSizeWidth, 651, 21, 8)       \
    F(F64A, lfFinSizeLength, 819, 21, 8)      \
    F(LTEXTS, lfPrinterName, 987, 11, 30)     \
    F(LTEXTS, lfFinishName, 1328, 41, 30)     \
    F(F64A, lfFinishHourly, 2599, 41, 8)      \
    F(F64A, lfFinishSetup, 2927, 41, 8)       \
    F(F64A, lfFinishLabor, 3255, 41, 8)       \
    F(F64A, lfFinishMaterial, 3583, 41, 8)    \
    F(F64A, reserved3911, 3911, 41, 8)        \
    F(F64A, reserved4239, 4239, 41, 8)        \
    F(I32A, reserved4567, 4567, 41, 4)        \
    F(I32A, lfFinishBasis, 4731, 41, 4)       \
    F(LTEXTS, lfSpeedName, 4895, 121, 30)     \
    F(F64A, lfSpeedRate, 8646, 121, 8)        \
    F(F64A, lfPrintCost, 9614, 121, 8)        \
    F(F64A, lfInkCost, 10582, 31, 8)          \
    F(F64A, reserved10830, 10830, 11, 8)      \
    F(F64A, reserved10918, 10918, 11, 8)      \
    F(F64A, lfBleed, 11006, 11, 8)            \
    F(F64A, lfTrimCost, 11094, 11, 8)         \
    F(I32, lfMarkup, 11182, 1, 4)             \
    F(I32A, lfPricingMethod, 11186, 11, 4)    \
    F(F64A, lfSlideDisc, 11230, 11, 8)        \
    F(F64A, lfSlideMaxHours, 11318, 11, 8)    \
    F(I32A, reserved11406, 11406, 11, 4)      \
    F(LTEXTS, inkCovName, 11450, 11, 30)      \
    F(F64A, inkCovPercent, 11791, 11, 8)      \
    F(LTEXTS, miscName, 11879, 43, 41)        \
    F(I32A, miscBasis, 13685, 43, 4)          \
    F(I32A, miscShowOnQuote, 13857, 43, 4)    \
    F(I32A, miscQtyInSet, 14029, 43, 4)       \
    F(I32A, miscMinimum, 14201, 43, 4)        \
    F(I32A, miscFirstM, 14373, 43, 4)         \
    F(I32A, miscAddlM, 14545, 43, 4)          \
    F(I32A, miscPerHour, 14717, 43, 4)        \
    F(I32A, reserved14889, 14889, 43, 4)      \
    F(I32A, reserved15061, 15061, 43, 4)      \
    F(F64A, reserved15233, 15233, 43, 8)      \
    F(I32A, miscAskStartNum, 15577, 43, 4)    \
    F(I32A, pressColors, 15749, 13, 4)        \
    F(BOOLA, pressPerfector, 15801, 13, 1)    \
    F(I32A, reserved15814, 15814, 13, 4)

class extraStdsRec : public RecordImage<extraStdsRec, 15866> {
    KB_RECORD_FIELDS(KB_EXTRASTDSREC_FIELDS)

public:
    // Index of the misc-charge entry priced by hand, and its fixed name.
    static constexpr int kOtherMiscName = 42;
    static constexpr const char* kOtherMiscText = "other misc charge";

    // The length bytes of the text tables, by the names the rest of the
    // system uses (each table keeps its lengths in front of its texts).
    KB_LENS_ALIAS(lfFinSizeLen, lfFinSizeName)
    KB_LENS_ALIAS(lfPrinterNameLen, lfPrinterName)
    KB_LENS_ALIAS(lfFinishNameLen, lfFinishName)
    KB_LENS_ALIAS(lfSpeedNameLen, lfSpeedName)
    KB_LENS_ALIAS(inkCovNameLen, inkCovName)
    KB_LENS_ALIAS(miscNameLen, miscName)

    // Large-format table indexes: speed s (1..12) of printer p (1..10), and
    // the ink cost of printer p in colour mode c (0 colour, 1 B&W, 2 grey).
    static constexpr int lfSpeedIndex(int p, int s) { return (p - 1) * 12 + s; }
    static constexpr int lfInkIndex(int p, int c) { return (p - 1) * 3 + c + 1; }
};
KB_RECORD_CHECK(extraStdsRec)

} // namespace kb
