#pragma once
// File modes and owners belong to the shop. A file that exists keeps its
// mode, group and owner through every write; its replacement by rename is
// given them before the rename. A new file takes its read/write bits from
// the folder it is made in (a world-writable folder gives 0666, a
// group-shared one 0660, a private one 0600) and the folder's group, so a
// shop that shares through "others" keeps working and one that shares
// through a group stays closed to others, whatever the umask of the
// workstation that made the file. A new folder takes its parent's bits.

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <system_error>

namespace kb {

// The mode a new file gets in folder: read from read, write from write, for
// owner, group and others; the owner can always read and write it.
mode_t newFileModeIn(const std::filesystem::path& folder);
// The mode a new folder gets in parent: its read, write and search bits and
// its set-group-ID bit.
mode_t newFolderModeIn(const std::filesystem::path& parent);

// Gives a file just made (open on fd) in folder its folder's mode and group
// (the group only where permitted). Not narrowed by the umask.
std::error_code giveNewFileFolderMode(int fd, const std::filesystem::path& folder);
// Gives a folder just made its parent's mode and group.
std::error_code giveNewFolderParentMode(const std::filesystem::path& folder);

// Gives the file open on fd the mode and group of `old`, and its owner where
// permitted: a replacement written under a temporary name gets these before
// it is renamed over the old file.
std::error_code giveModeOf(int fd, const struct stat& old);

// Opens path for writing (flags as open(2) takes them, without O_CREAT),
// creating it when missing with its folder's mode. -1 with errno set on
// failure; `created` tells whether this call made the file.
int openCreating(const std::filesystem::path& path, int flags, bool* created = nullptr);

} // namespace kb
