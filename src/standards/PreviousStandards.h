#pragma once
// Readers of the previous version's standards file KBdigitalstds, which is
// converted once into KB14digitalstds. That file is five parts back to back:
//   1 rates                2424 bytes at 0       (readOldStdRates)
//   2 digital standards    7642 bytes at 2424    (readOldStdPart3)
//   3 AA/misc presets     11040 bytes at 10066   (readAAmiscTable, as block 3)
//   4 arrays and names   247882 bytes at 21106   (readStdArrays, as block 4)
//   5 tail                15866 bytes at 268988  (readOldExtraStds)
// 284854 bytes in all. Each reader starts at the reader's position and leaves
// it just after its part.

#include <cstddef>

#include "records/extraStdsRec.h"
#include "records/myDigRec.h"
#include "records/productionRec.h"
#include "standards/ByteReader.h"

namespace kb {

namespace prevstds {
constexpr std::size_t kRatesSize = 2424;
constexpr std::size_t kDigitalOffset = 2424;
constexpr std::size_t kPresetsOffset = 10066;
constexpr std::size_t kArraysOffset = 21106;
constexpr std::size_t kTailOffset = 268988;
constexpr std::size_t kFileSize = 284854;
} // namespace prevstds

// The rates part: the production standards in an older layout of Int16 and
// Int32 hundredths and thousandths, some arrays interleaved. Fills the fields
// it holds; rushOnMisc and discMiscJob become 0; the rest keep their values.
void readOldStdRates(ByteReader& in, productionRec& std);

// The digital part: the record's fields at their own offsets and values,
// except that the four text tables keep each length byte beside its text and
// the 42 bytes where lowQtyHinge and lqMaxIncrease now lie are dropped (those
// two fields keep what the record held).
void readOldStdPart3(ByteReader& in, myDigRec& dig);

// The tail part: the record's fields at their own offsets and values, except
// that five of its text tables keep each length byte beside its text.
void readOldExtraStds(ByteReader& in, extraStdsRec& extraStds);

} // namespace kb
