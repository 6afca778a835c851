#pragma once
// Base64, as printer setups are stored: encoded in lines of 76 characters
// (CR LF between lines, none after the last), decoded whatever the line
// breaks or blanks in between.

#include <optional>
#include <string>
#include <string_view>

namespace kb {

// lineLength 0 writes one unbroken line.
std::string encodeBase64(std::string_view bytes, std::size_t lineLength = 76);

// Skips every blank, tab, CR and LF; nothing when any other character is not
// of the Base64 alphabet or the padding is wrong.
std::optional<std::string> decodeBase64(std::string_view text);

} // namespace kb
