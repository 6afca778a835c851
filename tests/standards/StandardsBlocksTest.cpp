/*
 * Pins down the byte layout of the current standards file, entirely in memory. Its five blocks
 * start at 0, 5168, 12810, 23850 and 271732 and end at 287598. composed() writes a set of
 * standards into an image, and the tests look at raw bytes through hexAt() and mitemAt() or read
 * the image back into a second StandardsData. Several write over an existing image, because a save
 * keeps some of the bytes that were there before.
 */
#include <gtest/gtest.h>

#include <random>

#include "StdsFixture.h"
#include "standards/StandardsBlocks.h"

namespace kb {
namespace {

using test::sampleStandards;

using test::hexAt;

// The image is written over base, which is a copy, so the caller's string stays as it was. With an
// empty base the image grows to its full size.
std::string composed(StandardsData& d, std::string base = {}) {
    writeStandardsImage(base, StandardsTables::of(d));
    return base;
}

// A slot is a length byte and 41 characters, with 31 slots to a row: mitemAt(2, 1) is 77574 + 42 *
// 63 = 80220. The table ends at 110124, which makes 25 rows, 0 to 24.
std::size_t mitemAt(int r, int e) { return 77574 + 42 * (31 * r + e); }

TEST(StandardsBlocks, EveryBlockAtItsOffset) {
    auto d = sampleStandards();
    std::string img = composed(*d);
    ASSERT_EQ(img.size(), 287598u);
    // Numbers are stored with the high byte first: 42 0C 00 00 is the float 35.0, 00 00 18 6A is
    // 6250 and FF FF FF F9 is -7.
    struct Case {
        const char* what;
        std::size_t offset;
        const char* bytes;
    } cases[] = {
        {"block 1: markup", 6, "42 0C 00 00"},
        {"block 1: reserved0", 0, "52 53 56 44 30 31"},
        {"block 1: pressRate(2)", 1434, "40 57 E0 00 00 00 00 00"},
        {"block 2: dMarkup", 5168 + 5224, "00 00 44 5C"},
        {"block 2: reserved5429", 5168 + 5429, "6B 65 70 74 00"},
        {"block 3: preset 1 sell500", 12810 + 276 + 8, "00 00 18 6A"},
        {"block 3: preset 1 desc length", 12810 + 276 + 24, "0F"},
        {"block 4: last cprice element", 23850 + 53508 - 4, "FF FF FF F9"},
        {"block 4: cbreak(1,2,11)", 23850 + 53508 + 142, "00 FA"},
        {"block 4: mitem(2,1) length", mitemAt(2, 1), "0E"},
        {"block 4: mitem(2,1) padded with blanks", mitemAt(2, 1) + 15, "20 20 20"},
        {"block 4: empty name, 41 blanks", mitemAt(0, 0), "00 20 20"},
        {"block 4: shtSize(3,1)", 110620 + 88, "00 00 09 F6"},
        {"block 4: cpriceB(1,2,3,4,1,2)", 111208 + 4 * 7763, "00 01 E2 40"},
        {"block 5: lfMarkup", 271732 + 11182, "00 00 00 28"},
        {"block 5: miscNameLen(6)", 271732 + 11879 + 6, "09"},
        {"block 5: pressPerfector(3)", 271732 + 15801 + 3, "01"},
    };
    for (const auto& c : cases) {
        // Two digits and a blank per byte, without the last blank: 11 characters give (11 + 1) / 3
        // = 4 bytes.
        std::size_t n = (std::string(c.bytes).size() + 1) / 3;
        EXPECT_EQ(hexAt(img, c.offset, n), c.bytes) << c.what;
    }
    EXPECT_EQ(img.substr(mitemAt(2, 1) + 1, 14), "Heidelberg GTO");
    EXPECT_EQ(img.substr(mitemAt(2, 1) + 1 + 14, 27), std::string(27, ' '));
    // The gap between the end of the names and shtSize at 110620 is filled with zeros.
    EXPECT_EQ(img.substr(110124, 496), std::string(496, '\0'));
}

// A mistake made alike in writing and reading would pass here; the test of the offsets is what
// catches it.
TEST(StandardsBlocks, ReadBackGivesTheSameStandards) {
    auto d = sampleStandards();
    std::string img = composed(*d);
    auto back = std::make_unique<StandardsData>();
    readStandardsImage(img, *back);
    EXPECT_EQ(back->std, d->std);
    EXPECT_EQ(back->dig, d->dig);
    EXPECT_EQ(back->gAAmisc, d->gAAmisc);
    EXPECT_EQ(back->cprice, d->cprice);
    EXPECT_EQ(back->cbreak, d->cbreak);
    EXPECT_EQ(back->mitem, d->mitem);
    EXPECT_EQ(back->shtSize, d->shtSize);
    EXPECT_EQ(back->cpriceB, d->cpriceB);
    EXPECT_EQ(back->extraStds, d->extraStds);
}

TEST(StandardsBlocks, SavingRightAfterLoadingKeepsEveryByte) {
    // Blocks 1, 2, 3 and 5 of arbitrary bytes (texts with old bytes after
    // their ends included); block 4 as a save writes it.
    auto d = sampleStandards();
    std::string file = composed(*d);
    // A fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 gen(42);
    auto scramble = [&](std::size_t from, std::size_t n) {
        for (std::size_t i = from; i < from + n; ++i) file[i] = static_cast<char>(gen() & 0xFF);
    };
    scramble(0, 23850);
    scramble(271732, 15866);
    file += "tail bytes beyond the format";
    auto loaded = std::make_unique<StandardsData>();
    readStandardsImage(file, *loaded);
    // The save must start from the file's own bytes: the old text after a preset's first zero and
    // the tail beyond the format are not held in the tables and can only come from there.
    std::string again = file;
    writeStandardsImage(again, StandardsTables::of(*loaded));
    EXPECT_EQ(again, file);
}

TEST(StandardsBlocks, PresetTextsAreWrittenOnlyToTheirFirstZero) {
    auto d = std::make_unique<StandardsData>();
    d->gAAmisc(3).set_desc("Business cards");
    std::string file = composed(*d);
    // Shortened to four characters: the field holds zeros after the text.
    d->gAAmisc(3).set_desc("Ads!");
    std::string again = file;
    writeStandardsImage(again, StandardsTables::of(*d));
    const std::size_t desc = 12810 + 276 * 3 + 24;
    EXPECT_EQ(hexAt(again, desc, 1), "04");
    // Only four characters are overwritten, so the rest of "Business cards" stays in the file. The
    // length byte 4 hides it from a reader.
    EXPECT_EQ(again.substr(desc + 1, 14), std::string("Ads!ness cards"));
    auto back = std::make_unique<StandardsData>();
    readStandardsImage(again, *back);
    EXPECT_EQ(back->gAAmisc(3).desc(), "Ads!");

    // A description of exactly 41 characters is written whole.
    std::string full(41, 'x');
    // This text fills its field and has no zero to stop at, so the write has to stop at 41 by
    // itself. The check of preset 5 shows that the neighbour is untouched.
    d->gAAmisc(4).set_desc(full);
    writeStandardsImage(again, StandardsTables::of(*d));
    readStandardsImage(again, *back);
    EXPECT_EQ(back->gAAmisc(4).desc(), full);
    EXPECT_EQ(back->gAAmisc(5).StringValue(false), d->gAAmisc(5).StringValue(false));
}

TEST(StandardsBlocks, NamesAreCutToTheirSlotAndNeverShiftTheTable) {
    auto d = std::make_unique<StandardsData>();
    d->mitem(5, 3) = std::string(60, 'L');
    d->mitem(5, 4) = "next";
    d->mitem(5, 5) = "blanks   ";
    std::string img = composed(*d);
    ASSERT_EQ(img.size(), 287598u);
    // 0x29 is 41: the length byte is cut along with the text, so it never claims more than the
    // slot holds.
    EXPECT_EQ(hexAt(img, mitemAt(5, 3), 1), "29");
    EXPECT_EQ(img.substr(mitemAt(5, 3) + 1, 41), std::string(41, 'L'));
    EXPECT_EQ(hexAt(img, mitemAt(5, 4), 1), "04");
    EXPECT_EQ(img.substr(mitemAt(5, 4) + 1, 4), "next");
    auto back = std::make_unique<StandardsData>();
    readStandardsImage(img, *back);
    EXPECT_EQ(back->mitem(5, 3), std::string(41, 'L'));
    EXPECT_EQ(back->mitem(5, 5), "blanks   ");  // its own blanks are kept
    EXPECT_EQ(back->shtSize, d->shtSize);
}

TEST(StandardsBlocks, NameLengthBytesAreClampedOnReading) {
    auto d = std::make_unique<StandardsData>();
    d->mitem(1, 1) = "Sales";
    d->mitem(1, 2) = "Other";
    std::string img = composed(*d);
    // 50 is cut to 41, so the 36 blanks of padding after "Sales" come back as part of the name.
    // 200 read as a signed byte is -56, which gives an empty name.
    img[mitemAt(1, 1)] = static_cast<char>(50);   // beyond the slot: the whole slot
    img[mitemAt(1, 2)] = static_cast<char>(200);  // a negative count: nothing
    auto back = std::make_unique<StandardsData>();
    readStandardsImage(img, *back);
    EXPECT_EQ(back->mitem(1, 1), "Sales" + std::string(36, ' '));
    EXPECT_EQ(back->mitem(1, 2), "");
}

TEST(StandardsBlocks, FillerIsWrittenAsZeros) {
    auto d = std::make_unique<StandardsData>();
    std::string base(287598, '\x55');
    std::string img = composed(*d, base);
    EXPECT_EQ(img.substr(110124, 496), std::string(496, '\0'));
    // Unwritten preset text bytes keep the old file's bytes.
    EXPECT_EQ(hexAt(img, 12810 + 25, 1), "55");
}

} // namespace
} // namespace kb
