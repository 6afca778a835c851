#pragma once
// A record's fields found by their names in the record type's field table,
// and a text field's stored bytes read where the record lies, without a
// copy: a list takes from each record only what it shows.

#include <algorithm>
#include <string_view>

#include "records/RecordImage.h"

namespace kb {

// A field of record type R by its name in R's field table; a name R does
// not have is a compile error.
template <class R>
consteval FieldDesc recordField(std::string_view name) {
    for (const FieldDesc& f : R::kFields)
        if (std::string_view(f.name) == name) return f;
    throw "no such field";
}

// The stored (Mac Roman) bytes of a text field of a record's image, as the
// record's accessor reads them: cut to the length byte, if it has one, and
// at a zero byte. Of a text array, the text of element `element` (from 0).
inline std::string_view imageText(const std::uint8_t* image, const FieldDesc& f, std::size_t element = 0) {
    switch (f.kind) {
    case FieldKind::LText:
        return detail::storedText(image + f.offset + 1, std::min<std::size_t>(image[f.offset], f.width));
    case FieldKind::LTexts:
        // The array's length bytes come first, then its texts.
        return detail::storedText(image + f.offset + f.count + element * f.width,
                                  std::min<std::size_t>(image[f.offset + element], f.width));
    case FieldKind::Texts: return detail::storedText(image + f.offset + element * f.width, f.width);
    default: return detail::storedText(image + f.offset, f.width);
    }
}

} // namespace kb
