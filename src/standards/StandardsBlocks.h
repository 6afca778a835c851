#pragma once
// The five blocks of the standards file KB14digitalstds, back to back with no
// header (every number big-endian):
//   1 productionRec image       5168 bytes at 0
//   2 myDigRec image            7642 bytes at 5168
//   3 forty aaMiscrec presets  11040 bytes at 12810
//   4 price arrays and names  247882 bytes at 23850
//   5 extraStdsRec image       15866 bytes at 271732
// 287598 bytes in all. The routines here read and write one block at the
// reader's or writer's position and leave it just after the block.

#include <cstddef>
#include <string>
#include <string_view>

#include "standards/ByteReader.h"
#include "standards/ByteWriter.h"
#include "standards/StandardsTables.h"

namespace kb {

namespace stdsfile {
constexpr std::size_t kBlock1 = 0, kBlock1Size = 5168;
constexpr std::size_t kBlock2 = 5168, kBlock2Size = 7642;
constexpr std::size_t kBlock3 = 12810, kBlock3Size = 11040;
constexpr std::size_t kBlock4 = 23850, kBlock4Size = 247882;
constexpr std::size_t kBlock5 = 271732, kBlock5Size = 15866;
constexpr std::size_t kFileSize = 287598;
// Inside block 4.
constexpr std::size_t kCpriceBytes = 13377 * 4;
constexpr std::size_t kCbreakBytes = 108 * 2;
constexpr std::size_t kMitemRows = 25;   // rows 0..24 are stored; row 25 lives in memory only
constexpr std::size_t kMitemEntries = 31;
constexpr std::size_t kMitemWidth = 41;  // text bytes of one name, after its length byte
constexpr std::size_t kMitemBytes = kMitemRows * kMitemEntries * (1 + kMitemWidth);
constexpr std::size_t kPadBytes = 496;
constexpr std::size_t kMitemOffset = kBlock4 + kCpriceBytes + kCbreakBytes;  // 77574
// aaMiscrec text fields: offset of the length byte and text width.
struct TextSlot {
    std::size_t offset;
    std::size_t width;
};
constexpr TextSlot kAAmiscTexts[] = {{24, 41}, {66, 151}, {218, 9}, {228, 41}};
} // namespace stdsfile

using PresetTable = decltype(ModuleState::gAAmisc);
using CpriceTable = decltype(ModuleState::cprice);
using CbreakTable = decltype(ModuleState::cbreak);
using MitemTable = decltype(ModuleState::mitem);
using ShtSizeTable = decltype(ModuleState::shtSize);
using CpriceBTable = decltype(ModuleState::cpriceB);

// Blocks 1, 2 and 5: the records' big-endian images, byte for byte.
void readStdBlock5168(ByteReader& in, productionRec& std);
void writeStdBlock5168(ByteWriter& out, const productionRec& std);
void readStdBlock7642(ByteReader& in, myDigRec& dig);
void writeStdBlock7642(ByteWriter& out, const myDigRec& dig);
void readStdBlock15866(ByteReader& in, extraStdsRec& extraStds);
void writeStdBlock15866(ByteWriter& out, const extraStdsRec& extraStds);

// Block 3: the forty presets, field by field. The writer writes each text
// only up to its first zero byte and moves on past the rest of its slot, so
// those bytes keep what the file held there.
void readAAmiscTable(ByteReader& in, PresetTable& presets);
void writeAAmiscTable(ByteWriter& out, const PresetTable& presets);

// Block 4: cprice, cbreak, mitem rows 0..24, 496 zero bytes, shtSize,
// cpriceB, element by element, last index fastest. A name is its byte count
// and its bytes padded with blanks to 41; the writer cuts a longer name to
// its 41-byte slot, the reader takes no more than the slot holds and reads a
// length byte of 128 or more (a negative count) as 0.
void readStdArrays(ByteReader& in, CpriceTable& cprice, CbreakTable& cbreak, MitemTable& mitem,
                   ShtSizeTable& shtSize, CpriceBTable& cpriceB);
void writeStdArrays(ByteWriter& out, const CpriceTable& cprice, const CbreakTable& cbreak,
                    const MitemTable& mitem, const ShtSizeTable& shtSize, const CpriceBTable& cpriceB);

// The whole file: the five blocks in order from offset 0. The image keeps
// whatever it held where the format writes nothing (the unwritten ends of
// the preset texts, anything beyond the last block); it is lengthened with
// zeros when shorter than the file.
void writeStandardsImage(std::string& image, const StandardsTables& t);
// Reads the five blocks from an image of at least kFileSize bytes.
void readStandardsImage(std::string_view image, StandardsData& d);

} // namespace kb
