/*
 * Pins the binary image of three fixed-size records, productionRec, myDigRec and extraStdsRec. For
 * each record one test checks size and tiling, and one feeds a table of single-field writes to
 * runImageCases. Patterned images then go through roundTrip and editKeepsOthers, and extra tests
 * cover array bounds, text lengths, slot numbers and Booleans. StringValue(false) gives the
 * big-endian image and StringValue(true) the little-endian one; setStringValue reads them back
 * with the same flag. Offsets and expected bytes are written out by hand, so a moved or resized
 * field fails here even if its setter and getter still agree with each other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "records/extraStdsRec.h"
#include "records/myDigRec.h"
#include "records/productionRec.h"
#include "support/FileBytes.h"

namespace kb {
namespace {

// Fills n bytes from a generator whose output for a given seed is fixed by the C++ standard, so a
// failing image comes back identical on the next run. The calls below use seeds 1 to 10, one each,
// and a failure in one test can be repeated without the others.
std::string patternImage(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
}

using test::hexAt;

// One image check: set a field on a zeroed record, expect these bytes at this
// offset of the big-endian image.
template <typename R>
struct ImageCase {
    // Printed when the case fails, since all cases of a table run inside one test.
    const char* what;
    // Zero-based from the start of the image. Array elements are often written as base plus index
    // times width: 74 + 88 is element 11 of an array of eight-byte numbers that starts at 74.
    std::size_t offset;
    std::function<void(R&)> set;
    // Upper-case hex pairs with one space between them. The number of pairs also sets how many
    // bytes are compared, and whatever lies beyond them must stay zero.
    const char* bytes;
};

// Depends on a default-constructed record being all zero: any byte that starts out nonzero would
// be reported as stray.
template <typename R>
void runImageCases(const std::vector<ImageCase<R>>& cases) {
    // Each case gets a new record, so one write can't hide or cause a stray byte in the next.
    for (const auto& c : cases) {
        R r;
        c.set(r);
        std::string img = r.StringValue(false);
        ASSERT_EQ(img.size(), R::kSize);
        // Each pair takes three characters except the last, which has no space after it. "42 0C 00
        // 00" has 11 characters, giving (11 + 1) / 3 = 4 bytes, and "01" gives (2 + 1) / 3 = 1.
        std::size_t n = (std::string(c.bytes).size() + 1) / 3;
        EXPECT_EQ(hexAt(img, c.offset, n), c.bytes) << c.what;
        // Nothing else of the image is touched.
        for (std::size_t i = 0; i < img.size(); ++i) {
            if (i >= c.offset && i < c.offset + n) continue;
            // One report per case is enough: a setter that writes at the wrong place could
            // otherwise fail for thousands of bytes.
            if (img[i] != 0) {
                ADD_FAILURE() << c.what << ": stray byte at " << i;
                break;
            }
        }
    }
}

// Round trip of an arbitrary image through both byte orders, every byte kept.
template <typename R>
void roundTrip(unsigned seed) {
    // Random bytes include length bytes larger than their text field and Boolean bytes other than
    // 0 and 1. A record that tidied such values while reading or writing would not give the same
    // image back.
    std::string img = patternImage(R::kSize, seed);
    R r;
    r.setStringValue(false, img);
    EXPECT_EQ(r.StringValue(false), img);
    // Writing and then reading with the little-endian flag must cancel out. This shows that the
    // two directions agree; the reversed bytes themselves are compared with literal values in the
    // SlotsAndTexts test of myDigRec.
    std::string le = r.StringValue(true);
    R back;
    back.setStringValue(true, le);
    EXPECT_EQ(back, r);
    EXPECT_EQ(back.StringValue(false), img);
    // Swapping twice must restore the record, which holds only if both passes reverse the same
    // fields at the same widths.
    R swapped = r;
    swapped.byteSwap();
    swapped.byteSwap();
    EXPECT_EQ(swapped, r);
}

// Editing one field leaves every byte outside it as the image had it: the
// reserved and old fields travel byte for byte.
template <typename R>
void editKeepsOthers(unsigned seed, std::size_t off, std::size_t n, const std::function<void(R&)>& edit) {
    // Starts from patterned bytes, not zeros, so a setter that clears or rewrites a neighbouring
    // field shows up as a change.
    std::string img = patternImage(R::kSize, seed);
    R r;
    r.setStringValue(false, img);
    edit(r);
    std::string out = r.StringValue(false);
    for (std::size_t i = 0; i < img.size(); ++i) {
        // The edited range runs from off up to, but not including, off + n. Its content is not
        // compared here; the image cases check values.
        if (i >= off && i < off + n) continue;
        ASSERT_EQ(out[i], img[i]) << "byte " << i << " changed";
    }
}

// ---- productionRec ------------------------------------------------------

TEST(ProductionRec, SizeAndTiling) {
    // Agrees with the last case of the next test: the final reserved byte sits at 5167, so the
    // image ends at 5168.
    EXPECT_EQ(productionRec::kSize, 5168u);
    EXPECT_EQ(firstGap(productionRec::kFields), -1);
}

// The expected bytes show the encodings: Singles and Doubles are IEEE 754, integers are two's
// complement with the high byte first, and texts carry their length in a byte of its own.
TEST(ProductionRec, FieldsImageAtTheirOffsets) {
    using R = productionRec;
    // 35.0 is 1.09375 times 2 to the 5th, which as a Single is 42 0C 00 00. The value -1 fills its
    // field with FF bytes, and 10000 is hex 2710. For wpcreate the length byte 04 comes directly
    // before "MSWD", and the sixth byte stays zero. The paperCat names are laid out differently:
    // eight length bytes end at 3573 and the texts follow from 3574, 13 bytes each, so text 7
    // starts at 3574 + 91 = 3665.
    runImageCases<R>({
        {"markup 35 (Single)", 6, [](R& r) { r.set_markup(35.0f); }, "42 0C 00 00"},
        {"wasteFold", 22, [](R& r) { r.set_wasteFold(1.0f); }, "3F 80 00 00"},
        {"imagesetPrice", 26, [](R& r) { r.set_imagesetPrice(1.0); }, "3F F0 00 00 00 00 00 00"},
        {"negMinutes is the Double at 42", 42, [](R& r) { r.set_negMinutes(2.0); }, "40 00 00 00 00 00 00 00"},
        {"prePressRate", 66, [](R& r) { r.set_prePressRate(1.0); }, "3F F0 00 00 00 00 00 00"},
        {"stripMat(11)", 74 + 88, [](R& r) { r.set_stripMat(11, 1.0); }, "3F F0 00 00 00 00 00 00"},
        {"pressRate(0)", 1418, [](R& r) { r.set_pressRate(0, 1.0); }, "3F F0 00 00 00 00 00 00"},
        {"IPH(1)", 1710, [](R& r) { r.set_IPH(1, 10000); }, "00 00 27 10"},
        {"foldIPH", 1978, [](R& r) { r.set_foldIPH(1); }, "00 00 00 01"},
        {"turnTime", 2018, [](R& r) { r.set_turnTime(3); }, "00 03"},
        {"wpcreate", 2020, [](R& r) { r.set_wpcreate("MSWD"); }, "04 4D 53 57 44 00"},
        {"wpextension", 2026, [](R& r) { r.set_wpextension(".rtf"); }, "04 2E 72 74 66"},
        {"CvrCutSheetsHr", 2218, [](R& r) { r.set_CvrCutSheetsHr(-1); }, "FF FF FF FF"},
        {"plateType(22)", 2870, [](R& r) { r.set_plateType(22, 1); }, "01"},
        {"oldNames2871(1)", 2892, [](R& r) { r.set_oldNames2871(1, "AB"); }, "41 42"},
        {"whichImageset", 3562, [](R& r) { r.set_whichImageset(2); }, "00 02"},
        {"paperCatLen(7) before the names", 3573, [](R& r) { r.set_paperCatLen(7, 13); }, "0D"},
        {"paperCatName(0) text", 3574, [](R& r) { r.set_paperCatName_bytes(0, "Bond"); }, "42 6F 6E 64"},
        {"paperCatName(7) text", 3574 + 91, [](R& r) { r.set_paperCatName_bytes(7, "Z"); }, "5A"},
        {"freeDel", 3678, [](R& r) { r.set_freeDel(1); }, "00 01"},
        {"ctpTim(11)", 3874 + 88, [](R& r) { r.set_ctpTim(11, 1.0); }, "3F F0 00 00 00 00 00 00"},
        {"compTax", 4082, [](R& r) { r.set_compTax(1.0); }, "3F F0 00 00 00 00 00 00"},
        {"invHdrPrint", 4090, [](R& r) { r.set_invHdrPrint(1); }, "00 01"},
        {"reserved4108 (Single)", 4108, [](R& r) { r.set_reserved4108(1.0f); }, "3F 80 00 00"},
        {"inkCost(9)", 4172 + 72, [](R& r) { r.set_inkCost(9, 1.0); }, "3F F0 00 00 00 00 00 00"},
        {"clrAA", 4417, [](R& r) { r.set_clrAA(1); }, "01"},
        {"oldInk", 4424, [](R& r) { r.set_oldInk(1.0f); }, "3F 80 00 00"},
        {"lfNewCost", 4430, [](R& r) { r.set_lfNewCost(1); }, "01"},
        {"presetdf(5)", 4640 + 40, [](R& r) { r.set_presetdf(5, 1.0); }, "3F F0 00 00 00 00 00 00"},
        {"totalCopies(0)", 4976, [](R& r) { r.set_totalCopies(0, 1.0); }, "3F F0 00 00 00 00 00 00"},
        {"reserved5120 last byte", 5167, [](R& r) { r.set_reserved5120(47, 0xAB); }, "AB"},
    });
}

TEST(ProductionRec, RoundTripsBothByteOrders) { roundTrip<productionRec>(1); }

// Each range covers a whole field or array, so the checks are about what lies around it.
TEST(ProductionRec, ReservedAndOldFieldsTravelByteForByte) {
    editKeepsOthers<productionRec>(2, 6, 4, [](productionRec& r) { r.set_markup(40.0f); });
    // set_paperCatName writes both the length byte and the text, so the range has to include both
    // blocks: 8 lengths plus 8 times 13 text bytes make 112, running from 3566 up to freeDel at
    // 3678.
    editKeepsOthers<productionRec>(3, 3566, 112, [](productionRec& r) {
        for (int i = 0; i < 8; ++i) r.set_paperCatName(i, "Cover");
    });
    // Twelve Doubles take 96 bytes from 1418; slot 3 is at 1418 + 24 = 1442.
    editKeepsOthers<productionRec>(4, 1418, 96, [](productionRec& r) { r.set_pressRate(3, 95.5); });
}

TEST(ProductionRec, BoundsAndTexts) {
    productionRec r;
    // Valid slots are 0 to 11, and a bad index throws on reading as well as on writing.
    EXPECT_THROW(r.pressRate(12), OutOfBoundsException);
    EXPECT_THROW(r.pressRate(-1), OutOfBoundsException);
    // A refused write must leave the record as it was, so the image is taken beforehand and
    // compared after the throw.
    std::string before = r.StringValue(false);
    EXPECT_THROW(r.set_plateType(23, 1), OutOfBoundsException);
    EXPECT_EQ(r.StringValue(false), before);
    EXPECT_NO_THROW(r.set_plateType(22, 1));

    // Exactly the width of the field, so nothing is cut and no spare byte is left behind the text.
    r.set_paperCatName(2, "Thirteen char");  // exactly 13
    EXPECT_EQ(r.paperCatLen(2), 13);
    EXPECT_EQ(r.paperCatName(2), "Thirteen char");
    r.set_paperCatName(3, "");
    EXPECT_EQ(r.paperCatLen(3), 0);
    EXPECT_EQ(r.paperCatName(3), "");
    // A length byte larger than the field yields the whole field.
    r.set_paperCatLen(2, 40);
    // Only the length byte was changed to 40, and the getter limits it to the 13 bytes the field
    // has, so it does not run on into the next name.
    EXPECT_EQ(r.paperCatName(2), "Thirteen char");
}

// ---- myDigRec -----------------------------------------------------------

TEST(MyDigRec, SizeAndTiling) {
    // The last case of the next test is a two-byte number at 7640, which ends at 7642.
    EXPECT_EQ(myDigRec::kSize, 7642u);
    EXPECT_EQ(firstGap(myDigRec::kFields), -1);
}

// Many arrays of texts here keep all their length bytes in one block and the 41-byte texts in the
// next. Eleven lengths from 0 and eleven texts from 11 end at 11 + 451 = 462, where progMin
// starts.
TEST(MyDigRec, FieldsImageAtTheirOffsets) {
    using R = myDigRec;
    // The stdPaper arrays have 73 elements, so index 72 tests their far end: the prices start at
    // 1106 and end at 1398, the lengths end at 1471, and the texts end at 1471 + 73 times 41 =
    // 4464, where deductPaper begins. A wrong element count in one of them would move every field
    // behind it.
    runImageCases<R>({
        {"progDescLen(0)", 0, [](R& r) { r.set_progDescLen(0, 2); }, "02"},
        {"progDesc(10) text", 11 + 410, [](R& r) { r.set_progDesc_bytes(10, "Q"); }, "51"},
        {"progMin(0)", 462, [](R& r) { r.set_progMin(0, 1); }, "00 00 00 01"},
        {"bindPrg", 526, [](R& r) { r.set_bindPrg(0x01020304); }, "01 02 03 04"},
        {"fileHandLen(1)", 531, [](R& r) { r.set_fileHandLen(1, 7); }, "07"},
        {"fileHandCost(10)", 992 + 40, [](R& r) { r.set_fileHandCost(10, -2); }, "FF FF FF FE"},
        {"colorCapable(6)", 1036 + 12, [](R& r) { r.set_colorCapable(6, 2); }, "00 02"},
        {"stdPaperPrice(72)", 1106 + 288, [](R& r) { r.set_stdPaperPrice(72, 256); }, "00 00 01 00"},
        {"stdPaperDescLen(72)", 1398 + 72, [](R& r) { r.set_stdPaperDescLen(72, 41); }, "29"},
        {"stdPaperDesc(72) text", 1471 + 2952, [](R& r) { r.set_stdPaperDesc_bytes(72, "X"); }, "58"},
        {"deductPaper(0)", 4464, [](R& r) { r.set_deductPaper(0, 1); }, "00 01"},
        {"ddf(24)", 4490 + 96, [](R& r) { r.set_ddf(24, 1); }, "00 00 00 01"},
        {"foldPerSht", 4618, [](R& r) { r.set_foldPerSht(5000); }, "00 00 13 88"},
        {"priceMethod(1)", 4720, [](R& r) { r.set_priceMethod(1, 3); }, "00 03"},
        {"clickSlide(6)", 5068 + 24, [](R& r) { r.set_clickSlide(6, 1); }, "00 00 00 01"},
        {"reserved5210(0)", 5210, [](R& r) { r.set_reserved5210(0, 1); }, "00 01"},
        {"dMarkup", 5224, [](R& r) { r.set_dMarkup(17500); }, "00 00 44 5C"},
        {"toner(9)", 5348 + 36, [](R& r) { r.set_toner(9, 1); }, "00 00 00 01"},
        {"newCpcMode", 5428, [](R& r) { r.set_newCpcMode(1); }, "01"},
        {"reserved5545", 5545, [](R& r) { r.set_reserved5545("Z"); }, "5A"},
        {"ripPerJob(0)", 5558, [](R& r) { r.set_ripPerJob(0, 1); }, "00 00 00 01"},
        {"salesTax(0)", 5586, [](R& r) { r.set_salesTax(0, 7000); }, "00 00 1B 58"},
        {"artFolderLen(1)", 5853, [](R& r) { r.set_artFolderLen(1, 200); }, "C8"},
        {"artFolder(1) text", 5984, [](R& r) { r.set_artFolder(1, "/"); }, "2F"},
        {"removalAcct", 6248, [](R& r) { r.set_removalAcct(4000); }, "00 00 0F A0"},
        {"stdPaperStock(72)", 6252 + 144, [](R& r) { r.set_stdPaperStock(72, 12); }, "00 0C"},
        {"invBottomLen(2)", 6400, [](R& r) { r.set_invBottomLen(2, 5); }, "05"},
        {"invBottomText(1) text", 6409 + 81, [](R& r) { r.set_invBottomText_bytes(1, "T"); }, "54"},
        {"mountPlate(0)", 7300, [](R& r) { r.set_mountPlate(0, 1); }, "00 00 00 01"},
        {"minFold", 7512, [](R& r) { r.set_minFold(1); }, "00 00 00 01"},
        {"lowQtyHinge(6)", 7516 + 12, [](R& r) { r.set_lowQtyHinge(6, 1); }, "00 01"},
        {"lqMaxIncrease(0)", 7530, [](R& r) { r.set_lqMaxIncrease(0, 1); }, "00 00 00 01"},
        {"reserved7600(20)", 7640, [](R& r) { r.set_reserved7600(20, 1); }, "00 01"},
    });
}

TEST(MyDigRec, RoundTripsBothByteOrders) { roundTrip<myDigRec>(5); }

TEST(MyDigRec, ReservedFieldsTravelByteForByte) {
    editKeepsOthers<myDigRec>(6, 5224, 4, [](myDigRec& r) { r.set_dMarkup(100); });
    // The range holds the 73 length bytes and the 73 texts of 41 bytes: 73 + 2993 = 3066, from
    // 1398 up to 4464.
    editKeepsOthers<myDigRec>(7, 1398, 3066, [](myDigRec& r) { r.set_stdPaperDesc(5, "80# gloss text"); });
}

TEST(MyDigRec, SlotsAndTexts) {
    // Paper slots count from 1, and 6 times 6 times 2 combinations end at 72, the highest index
    // the stdPaper arrays accept; 73 throws below.
    EXPECT_EQ(myDigRec::paperSlot(1, 1, 1), 1);
    EXPECT_EQ(myDigRec::paperSlot(6, 6, 2), 72);
    EXPECT_EQ(myDigRec::difficultySlot(2, 3), 7);
    myDigRec r;
    EXPECT_THROW(r.stdPaperPrice(73), OutOfBoundsException);
    EXPECT_THROW(r.salesTax(56), OutOfBoundsException);
    EXPECT_NO_THROW(r.salesTax(55));
    // An art-folder path of 130 bytes comes back whole: its length byte is unsigned.
    std::string path = "/" + std::string(129, 'a');
    // The path goes into element 1 of artFolder. Its length 130 is hex 82, which a signed byte
    // would turn into -126.
    r.set_artFolderPath(path);
    EXPECT_EQ(r.artFolderLen(1), 130);
    EXPECT_EQ(r.artFolderPath(), path);
    // A path longer than 130 bytes is cut at the end instead of being refused, and nothing is
    // thrown.
    r.set_artFolderPath(path + "overflow");
    EXPECT_EQ(r.artFolderLen(1), 130);
    EXPECT_EQ(r.artFolderPath(), path);
    // Little-endian image: numbers reversed, the Boolean and texts as they are.
    r.set_progRate(1);
    // The value 1 makes the order visible: progRate is 00 00 00 01 in the big-endian image and 01
    // 00 00 00 in this one, while the one-byte Boolean has nothing to reverse.
    r.set_newCpcMode(1);
    std::string le = r.StringValue(true);
    EXPECT_EQ(hexAt(le, 506, 4), "01 00 00 00");
    EXPECT_EQ(hexAt(le, 5428, 1), "01");
}

// ---- extraStdsRec -------------------------------------------------------

TEST(ExtraStdsRec, SizeAndTiling) {
    // The last case of the next test is a four-byte number at 15814 + 48 = 15862, which ends at
    // 15866.
    EXPECT_EQ(extraStdsRec::kSize, 15866u);
    EXPECT_EQ(firstGap(extraStdsRec::kFields), -1);
}

TEST(ExtraStdsRec, FieldsImageAtTheirOffsets) {
    using R = extraStdsRec;
    // High indexes such as 40, 42 and 120 check both the element width and the start of an array:
    // lfSpeedRate(120) is at 8646 + 120 times 8. Texts again follow a block of lengths: 43 length
    // bytes from 11879 end at 11922, where the 41-byte misc names begin. The miscMinimum case
    // stores 12.50 as 1250, hex 4E2, so that amount is held in hundredths.
    runImageCases<R>({
        {"lfFinSizeLen(1)", 1, [](R& r) { r.set_lfFinSizeLen(1, 6); }, "06"},
        {"lfFinSizeName(1) text", 51, [](R& r) { r.set_lfFinSizeName_bytes(1, "P"); }, "50"},
        {"lfFinSizeWidth(0)", 651, [](R& r) { r.set_lfFinSizeWidth(0, 1.0); }, "3F F0 00 00 00 00 00 00"},
        {"lfPrinterNameLen(10)", 997, [](R& r) { r.set_lfPrinterNameLen(10, 3); }, "03"},
        {"lfFinishNameLen(0)", 1328, [](R& r) { r.set_lfFinishNameLen(0, 1); }, "01"},
        {"lfFinishHourly(0)", 2599, [](R& r) { r.set_lfFinishHourly(0, 1.0); }, "3F F0 00 00 00 00 00 00"},
        {"lfFinishBasis(40)", 4731 + 160, [](R& r) { r.set_lfFinishBasis(40, 2); }, "00 00 00 02"},
        {"lfSpeedNameLen(120)", 4895 + 120, [](R& r) { r.set_lfSpeedNameLen(120, 9); }, "09"},
        {"lfSpeedRate(120)", 8646 + 960, [](R& r) { r.set_lfSpeedRate(120, 1.0); }, "3F F0 00 00 00 00 00 00"},
        {"lfInkCost(12): printer 4 greyscale", 10582 + 96,
         [](R& r) { r.set_lfInkCost(extraStdsRec::lfInkIndex(4, 2), 1.0); }, "3F F0 00 00 00 00 00 00"},
        {"lfMarkup", 11182, [](R& r) { r.set_lfMarkup(40); }, "00 00 00 28"},
        {"lfPricingMethod(0)", 11186, [](R& r) { r.set_lfPricingMethod(0, 1); }, "00 00 00 01"},
        {"inkCovNameLen(0)", 11450, [](R& r) { r.set_inkCovNameLen(0, 5); }, "05"},
        {"inkCovPercent(10)", 11791 + 80, [](R& r) { r.set_inkCovPercent(10, 1.0); }, "3F F0 00 00 00 00 00 00"},
        {"miscNameLen(42)", 11879 + 42, [](R& r) { r.set_miscNameLen(42, 17); }, "11"},
        {"miscName(42) text", 11922 + 42 * 41,
         [](R& r) { r.set_miscName_bytes(42, "other"); }, "6F 74 68 65 72"},
        {"miscMinimum(5) 12.50", 14201 + 20, [](R& r) { r.set_miscMinimum(5, 1250); }, "00 00 04 E2"},
        {"miscAskStartNum(42)", 15577 + 168, [](R& r) { r.set_miscAskStartNum(42, 5000); }, "00 00 13 88"},
        {"pressColors(0)", 15749, [](R& r) { r.set_pressColors(0, 4); }, "00 00 00 04"},
        {"pressPerfector(3)", 15804, [](R& r) { r.set_pressPerfector(3, 1); }, "01"},
        {"reserved15814(12)", 15814 + 48, [](R& r) { r.set_reserved15814(12, 1); }, "00 00 00 01"},
    });
}

TEST(ExtraStdsRec, RoundTripsBothByteOrders) { roundTrip<extraStdsRec>(8); }

TEST(ExtraStdsRec, ReservedFieldsTravelByteForByte) {
    // 43 length bytes and 43 texts of 41 bytes are one range of 1806 bytes, because the setter
    // writes to both blocks.
    editKeepsOthers<extraStdsRec>(9, 11879, 43 + 43 * 41, [](extraStdsRec& r) {
        r.set_miscName(42, "other misc charge");
    });
    editKeepsOthers<extraStdsRec>(10, 11182, 4, [](extraStdsRec& r) { r.set_lfMarkup(35); });
}

TEST(ExtraStdsRec, BooleansAndBounds) {
    extraStdsRec r;
    EXPECT_THROW(r.lfSpeedRate(121), OutOfBoundsException);
    EXPECT_NO_THROW(r.lfSpeedRate(120));
    // The highest pair, 10 and 12, must land on 120, the last index lfSpeedRate accepts.
    EXPECT_EQ(extraStdsRec::lfSpeedIndex(10, 12), 120);
    std::string img = r.StringValue(false);
    // Both bytes are nonzero, yet 3 must read as true and 2 as false: the lowest bit decides, so a
    // plain test against zero would get the second one wrong.
    img[15801 + 3] = 3;
    img[15801 + 4] = 2;
    r.setStringValue(false, img);
    EXPECT_TRUE(r.pressPerfector(3));
    EXPECT_FALSE(r.pressPerfector(4));
    // The little-endian image leaves Booleans and length bytes alone.
    r.set_miscName(6, "Numbering");
    std::string le = r.StringValue(true);
    // The byte is still 3, not 1: reading the Boolean as true does not rewrite it, and the swap
    // passes over it.
    EXPECT_EQ(le[15804], 3);
    EXPECT_EQ(le[11879 + 6], 9);
}

} // namespace
} // namespace kb
