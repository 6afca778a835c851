#pragma once
// The offset of a named field in a record's field table, worked out at
// compile time, so that the stores scan raw images without repeating offsets.

#include <cstdint>
#include <string_view>

#include "records/RecordImage.h"

namespace kb {

template <std::size_t K>
constexpr std::uint32_t fieldOffset(const FieldDesc (&fields)[K], std::string_view name) {
    for (const auto& f : fields) {
        if (std::string_view(f.name) == name) return f.offset;
    }
    throw "no such field";  // a compile-time error when used in a constant expression
}

} // namespace kb
