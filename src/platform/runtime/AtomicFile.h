#pragma once
// Whole-file replacement that a crash cannot tear: the new contents go to a
// temporary file in the same folder, are flushed to the disk, and the
// temporary is renamed over the old file; the folder is flushed too. Whatever
// happens, the file holds either all of the old contents or all of the new.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace kb {

// Replaces (or creates) path with bytes. An empty error code means done; on
// any failure the old file is left as it was and the temporary is removed.
// A replaced file keeps its permission bits.
[[nodiscard]] std::error_code writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// For a file already written whole under a temporary name in the same folder
// (the data folder's "newquotes", "newcust", "tempstock"): flushes it, renames
// it over target and flushes the folder. On failure target is untouched.
[[nodiscard]] std::error_code replaceFileWith(const std::filesystem::path& temporary,
                                              const std::filesystem::path& target);

// Flushes a folder's entries (a rename or a new file in it) to the disk.
[[nodiscard]] std::error_code syncFolder(const std::filesystem::path& folder);

} // namespace kb
