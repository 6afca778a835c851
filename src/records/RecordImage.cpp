#include "records/RecordImage.h"

#include <algorithm>

namespace kb::detail {

void swapFields(std::uint8_t* base, const FieldDesc* fields, std::size_t count) {
    for (std::size_t f = 0; f < count; ++f) {
        const FieldDesc& d = fields[f];
        std::uint8_t* p = base + d.offset;
        if (d.kind == FieldKind::Record) {
            for (std::uint32_t i = 0; i < d.count; ++i) {
                swapFields(p + static_cast<std::size_t>(i) * d.width, d.nested, d.nestedCount);
            }
        } else if (d.swaps()) {
            for (std::uint32_t i = 0; i < d.count; ++i) {
                std::reverse(p + static_cast<std::size_t>(i) * d.width,
                             p + static_cast<std::size_t>(i + 1) * d.width);
            }
        }
    }
}

} // namespace kb::detail
