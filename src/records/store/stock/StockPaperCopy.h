#pragma once
// A paper of the stock lists ("stdstock", "Splrstock") copied into one paper
// slot of a job: description, supplier, parent size, both bracket prices,
// kind, bracket-2 quantity, the list number it came from, stock number and
// digital difficulty. Texts are cut to the job's fields.

#include <cstdint>

#include "platform/runtime/StringUtil.h"
#include "records/materialRec.h"
#include "records/njobRec.h"

namespace kb {

inline void copyStockPaper(njobRec& g, const materialRec& rec, int slot, std::int16_t number) {
    constexpr int kStockNumWidth = 16;
    g.set_paperDesc(slot, rec.desc());
    g.set_paperSupplier(slot, rec.supplier());
    g.set_parentWidth(slot, rec.parentWidth().toDouble());
    g.set_parentLength(slot, rec.parentLength().toDouble());
    g.set_bracket1Price(slot, rec.price(0));
    g.set_bracket2Price(slot, rec.price(1));
    g.set_paperKind(slot, static_cast<std::int8_t>(rec.paperKind() & 0xFF));
    g.set_qtyForBracket2(slot, rec.qtyForBkt2());
    g.set_stdPaperNum(slot, number);
    g.set_supplierStockNum(slot, Left(rec.stockNum(), kStockNumWidth));
    g.set_digDifficulty(slot, static_cast<std::int8_t>(rec.digDifficulty() & 0xFF));
}

} // namespace kb
