/*
 * Builds the store's paths from one root, worked out afresh on each call, so a folder set for
 * testing counts from the next path on.
 */
#include "records/store/DataFolder.h"

#include <system_error>

#include "platform/runtime/FileModes.h"

namespace kb {

namespace {

std::filesystem::path& testingFolder() {
    static std::filesystem::path folder;
    return folder;
}

} // namespace

std::filesystem::path DataFolder::programFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without a readable link the current folder stands in; if that fails too, the result is empty
    // and path() becomes the relative name KBdata.
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

std::filesystem::path DataFolder::path() {
    if (!testingFolder().empty()) return testingFolder();
    return programFolder() / "KBdata";
}

std::filesystem::path DataFolder::file(std::string_view name) { return path() / std::string(name); }

std::filesystem::path DataFolder::file(std::string_view folder, std::string_view name) {
    // Both names must be relative, since operator/ drops what stands before an absolute one.
    return path() / std::string(folder) / std::string(name);
}

bool DataFolder::exists() {
    std::error_code ec;
    return std::filesystem::is_directory(path(), ec);
}

bool DataFolder::applyFolderMode(const std::filesystem::path& p) { return !giveNewFolderParentMode(p); }

void DataFolder::setForTesting(const std::filesystem::path& folder) { testingFolder() = folder; }

std::string DataFolder::numbered(std::string_view prefix, long number, std::string_view suffix) {
    // With prefix "a", number -12 and suffix "b" this gives "a-12b".
    std::string s(prefix);
    s += std::to_string(number);
    s += suffix;
    return s;
}

} // namespace kb
