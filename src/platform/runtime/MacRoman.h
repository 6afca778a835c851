#pragma once
// Stored texts are single-byte Mac Roman, as in existing data folders; in
// memory every text is UTF-8. Characters Mac Roman lacks are stored as "?",
// so a field whose text goes into a record asks macRomanCanStore first and
// refuses what it cannot hold.

#include <string>
#include <string_view>
#include <vector>

namespace kb {

std::string macRomanToUtf8(std::string_view macRoman);
std::string utf8ToMacRoman(std::string_view utf8);

// Whether every character of a UTF-8 text has a Mac Roman byte, so that the
// text is stored exactly as it stands.
bool macRomanCanStore(std::string_view utf8);
// The characters of a UTF-8 text that Mac Roman lacks, each once, in the
// order they first appear; bytes that are not UTF-8 count as U+FFFD.
std::vector<std::string> macRomanMissing(std::string_view utf8);

} // namespace kb
