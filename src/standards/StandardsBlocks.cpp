/*
 * Turns the standards between their tables in memory and the bytes of the file, block by block. No
 * block carries a tag or a size, so a block's place follows only from how far the earlier calls
 * moved the reader or writer: each routine must consume or produce its exact size, and the call
 * order is the file's layout. The readers of blocks 3 and 4 also serve makeNewStds, which runs
 * them over the previous version's file, so a change to either affects that conversion too.
 */
#include "standards/StandardsBlocks.h"

#include <algorithm>
#include <cstring>

#include "platform/runtime/MacRoman.h"

namespace kb {

using namespace stdsfile;

// The reader advances by the block constant, the writer by the length of the record's image, so
// the two must stay equal or every later block shifts.
void readStdBlock5168(ByteReader& in, productionRec& std) { std.setStringValue(false, in.readBytes(kBlock1Size)); }
void writeStdBlock5168(ByteWriter& out, const productionRec& std) { out.writeBytes(std.StringValue(false)); }
void readStdBlock7642(ByteReader& in, myDigRec& dig) { dig.setStringValue(false, in.readBytes(kBlock2Size)); }
void writeStdBlock7642(ByteWriter& out, const myDigRec& dig) { out.writeBytes(dig.StringValue(false)); }
void readStdBlock15866(ByteReader& in, extraStdsRec& extraStds) {
    extraStds.setStringValue(false, in.readBytes(kBlock5Size));
}
void writeStdBlock15866(ByteWriter& out, const extraStdsRec& extraStds) { out.writeBytes(extraStds.StringValue(false)); }

// Field by field in record order gives exactly the record's big-endian image:
// six 32-bit numbers, four texts each with its length byte, three Int16.
void readAAmiscTable(ByteReader& in, PresetTable& presets) {
    for (int i = 0; i < ModuleState::kAAmiscPresets; ++i) presets(i).setStringValue(false, in.readBytes(aaMiscrec::kSize));
}

void writeAAmiscTable(ByteWriter& out, const PresetTable& presets) {
    for (int i = 0; i < ModuleState::kAAmiscPresets; ++i) {
        // A named copy, because the views below point into it.
        const std::string img = presets(i).StringValue(false);
        const std::string_view v(img);
        out.writeBytes(v.substr(0, 24));  // date, qty100, sell500, reserved12, amount16x500, reserved20
        for (const auto& slot : kAAmiscTexts) {
            out.writeBytes(v.substr(slot.offset, 1));
            std::string_view text = v.substr(slot.offset + 1, slot.width);
            std::size_t n = text.find('\0');
            // With no zero byte the text fills its slot. In the 9-byte slot a zero at index 4
            // gives n = 4: four bytes are written and five skipped; without one, nine are written
            // and none skipped.
            if (n == std::string_view::npos) n = slot.width;
            out.writeBytes(text.substr(0, n));
            out.skip(slot.width - n);
        }
        out.writeBytes(v.substr(270, 6));  // isAA, reserved272, reserved274
    }
}

void readStdArrays(ByteReader& in, CpriceTable& cprice, CbreakTable& cbreak, MitemTable& mitem,
                   ShtSizeTable& shtSize, CpriceBTable& cpriceB) {
    for (int a = 0; a < 7; ++a)
        for (int b = 0; b < 7; ++b)
            for (int c = 0; c < 7; ++c)
                for (int d = 0; d < 13; ++d)
                    for (int e = 0; e < 3; ++e) cprice(a, b, c, d, e) = in.readInt32();
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 12; ++c) cbreak(a, b, c) = in.readInt16();
    // Row 25 of mitem is not touched here and keeps what the caller's table held.
    for (std::size_t r = 0; r < kMitemRows; ++r) {
        for (std::size_t e = 0; e < kMitemEntries; ++e) {
            // The count is signed in the file: 128 and up are negative and
            // give no text; a count beyond the slot gives the whole slot.
            std::uint8_t len = in.readUInt8();
            std::size_t n = len >= 128 ? 0 : std::min<std::size_t>(len, kMitemWidth);
            // All 41 bytes are taken whatever the count says, so the next entry starts 42 bytes
            // after this one.
            std::string slot = in.readBytes(kMitemWidth);
            // Cut before converting, since the count is in MacRoman bytes and the UTF-8 text can
            // be longer.
            mitem(static_cast<int>(r), static_cast<int>(e)) = macRomanToUtf8(std::string_view(slot).substr(0, n));
        }
    }
    in.skip(kPadBytes);
    for (int a = 0; a < 21; ++a)
        for (int b = 0; b < 7; ++b) shtSize(a, b) = in.readInt32();
    // 7 x 7 x 7 x 13 x 3 x 3 = 40131 numbers, 160524 bytes, which end the block.
    for (int a = 0; a < 7; ++a)
        for (int b = 0; b < 7; ++b)
            for (int c = 0; c < 7; ++c)
                for (int d = 0; d < 13; ++d)
                    for (int e = 0; e < 3; ++e)
                        for (int f = 0; f < 3; ++f) cpriceB(a, b, c, d, e, f) = in.readInt32();
}

void writeStdArrays(ByteWriter& out, const CpriceTable& cprice, const CbreakTable& cbreak,
                    const MitemTable& mitem, const ShtSizeTable& shtSize, const CpriceBTable& cpriceB) {
    // The flat order of elements() has to match the nested loops of readStdArrays, here and for
    // the other three arrays.
    for (std::int32_t v : cprice.elements()) out.writeInt32(v);
    for (std::int16_t v : cbreak.elements()) out.writeInt16(v);
    const std::string blanks(kMitemWidth, ' ');
    for (std::size_t r = 0; r < kMitemRows; ++r) {
        for (std::size_t e = 0; e < kMitemEntries; ++e) {
            // A name longer than its slot is cut to it, so no entry ever
            // takes more than its 42 bytes and shifts what follows.
            std::string stored = utf8ToMacRoman(mitem(static_cast<int>(r), static_cast<int>(e)));
            if (stored.size() > kMitemWidth) stored.resize(kMitemWidth);
            // Taken after the cut, so the count never exceeds 41. A 10-byte name gives the count,
            // 10 bytes and 31 blanks, 42 in all.
            out.writeUInt8(static_cast<std::uint8_t>(stored.size()));
            out.writeBytes(stored);
            out.writeBytes(std::string_view(blanks).substr(0, kMitemWidth - stored.size()));
        }
    }
    // Written as zeros rather than skipped, so unlike the ends of the preset texts nothing from
    // the old file survives here.
    out.writeBytes(std::string(kPadBytes, '\0'));
    for (std::int32_t v : shtSize.elements()) out.writeInt32(v);
    for (std::int32_t v : cpriceB.elements()) out.writeInt32(v);
}

void writeStandardsImage(std::string& image, const StandardsTables& t) {
    // Only ever lengthens: cutting a longer image would lose the bytes beyond the last block.
    if (image.size() < kFileSize) image.resize(kFileSize, '\0');
    ByteWriter out(image);
    // These calls start at 0, 5168, 12810, 23850 and 271732 in turn; readStandardsImage must keep
    // the same order.
    writeStdBlock5168(out, t.std);
    writeStdBlock7642(out, t.dig);
    writeAAmiscTable(out, t.gAAmisc);
    writeStdArrays(out, t.cprice, t.cbreak, t.mitem, t.shtSize, t.cpriceB);
    writeStdBlock15866(out, t.extraStds);
}

void readStandardsImage(std::string_view image, StandardsData& d) {
    ByteReader in(image);
    readStdBlock5168(in, d.std);
    readStdBlock7642(in, d.dig);
    readAAmiscTable(in, d.gAAmisc);
    readStdArrays(in, d.cprice, d.cbreak, d.mitem, d.shtSize, d.cpriceB);
    readStdBlock15866(in, d.extraStds);
}

} // namespace kb
