#pragma once
// Whether a record's stored Singles and Doubles all hold numbers. A damaged
// file can hold a NaN or an infinity where a size or a count belongs; what
// computes with it and stores the result (the paper booking, a price) can
// only refuse, so an operation that writes asks here first and stops before
// anything is written.

#include <cstddef>
#include <iterator>
#include <string>

#include "records/RecordImage.h"

namespace kb {

// The first Single or Double field of a record image holding no number, as
// "name", "name(i)" for an array element, or "name(i).inner" inside nested
// records; empty when every one holds a number.
std::string notANumberField(const std::uint8_t* image, const FieldDesc* fields, std::size_t count);

template <class Rec>
std::string notANumberField(const Rec& rec) {
    return notANumberField(rec.data(), Rec::kFields, std::size(Rec::kFields));
}

} // namespace kb
