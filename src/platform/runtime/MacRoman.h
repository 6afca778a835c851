#pragma once
// Stored texts are single-byte Mac Roman, as in existing data folders; in
// memory every text is UTF-8. Characters Mac Roman lacks are stored as "?".

#include <string>
#include <string_view>

namespace kb {

std::string macRomanToUtf8(std::string_view macRoman);
std::string utf8ToMacRoman(std::string_view utf8);

} // namespace kb
