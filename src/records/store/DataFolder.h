#pragma once
// The data folder KBdata: where it is and how its files are named.
//
// The shop decides who may use the data by the modes of KBdata and its
// files: the program never changes the mode of a file or folder that exists,
// and a file or folder it makes takes its bits from the folder it is made in
// (a world-writable KBdata gives 0666 files, a group-shared one 0660).
//
// KBdata sits in the folder that holds the program (the folder itself or a
// symbolic link to it). Tests point the store at a folder of their own.

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace kb {

class DataFolder {
public:
    // The data folder: KBdata beside the program, or the folder set for testing.
    static std::filesystem::path path();
    // A file of the data folder, or of one of its subfolders.
    static std::filesystem::path file(std::string_view name);
    static std::filesystem::path file(std::string_view folder, std::string_view name);
    // True when the data folder (or what its link points at) is a folder.
    static bool exists();

    // Gives a folder the program has just made the mode and group of the
    // folder it was made in; false when that failed (harmless: the folder
    // is there, only narrower).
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
