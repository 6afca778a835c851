/*
 * Walks a record image through its field table, descending into nested records, and stops at the
 * first floating-point element that is a NaN or an infinity.
 */
#include "records/RecordNumbers.h"

#include <cmath>

namespace kb {

namespace {

std::string elementName(const FieldDesc& d, std::uint32_t i) {
    // The index counts from zero, so the second element of an array reads "(1)".
    return d.count > 1 ? std::string(d.name) + "(" + std::to_string(i) + ")" : std::string(d.name);
}

} // namespace

std::string notANumberField(const std::uint8_t* image, const FieldDesc* fields, std::size_t count) {
    for (std::size_t f = 0; f < count; ++f) {
        const FieldDesc& d = fields[f];
        const std::uint8_t* p = image + d.offset;
        for (std::uint32_t i = 0; i < d.count; ++i) {
            // Elements lie width bytes apart: with offset 819 and width 8, element 2 starts at 819
            // + 16 = 835.
            const std::uint8_t* at = p + static_cast<std::size_t>(i) * d.width;
            if (d.kind == FieldKind::Record) {
                const std::string inner = notANumberField(at, d.nested, d.nestedCount);
                // Each level puts its own element name in front, so the path grows outward as the
                // recursion returns.
                if (!inner.empty()) return elementName(d, i) + "." + inner;
                continue;
            }
            double v = 0;
            // Widening a Single to double keeps a NaN or infinity, so one test serves both kinds.
            // Any other kind leaves the element loop at once, since all elements share the field's
            // kind.
            if (d.kind == FieldKind::Single) v = detail::loadBE<float>(at);
            else if (d.kind == FieldKind::Double) v = detail::loadBE<double>(at);
            else break;
            if (!std::isfinite(v)) return elementName(d, i);
        }
    }
    return std::string();
}

} // namespace kb
