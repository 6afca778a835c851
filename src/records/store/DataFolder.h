#pragma once
// The data folder KBdata: where it is, how its files are named, and the
// permissions of the files and folders the program creates in it.
//
// KBdata sits in the folder that holds the program (the folder itself or a
// symbolic link to it). Tests point the store at a folder of their own.

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace kb {

// Permissions of the files and folders the program creates. Workstations
// share the data folder through a common group; other users of the machine
// get no access. Shops that relied on world-writable data files can choose
// worldShared().
struct DataFileModes {
    mode_t file = 0660;
    mode_t folder = 0770;

    static DataFileModes worldShared() { return {0666, 0777}; }
};

class DataFolder {
public:
    // The data folder: KBdata beside the program, or the folder set for testing.
    static std::filesystem::path path();
    // A file of the data folder, or of one of its subfolders.
    static std::filesystem::path file(std::string_view name);
    static std::filesystem::path file(std::string_view folder, std::string_view name);
    // True when the data folder (or what its link points at) is a folder.
    static bool exists();

    // The modes used for new files and folders and when permissions are reset.
    static DataFileModes& modes();
    // Gives a file or folder the configured mode; false when that failed (a file
    // of another owner, for instance), which callers treat as harmless.
    static bool applyFileMode(const std::filesystem::path& p);
    static bool applyFolderMode(const std::filesystem::path& p);

    // Points the store at another folder (tests only); an empty path goes
    // back to KBdata beside the program.
    static void setForTesting(const std::filesystem::path& folder);

    // The folder that holds the running program.
    static std::filesystem::path programFolder();

    // Customer-numbered names: the number in decimal, "-" for a vendor.
    static std::string numbered(std::string_view prefix, long number, std::string_view suffix = "");
};

} // namespace kb
