#pragma once
// Moving files to the Trash as the freedesktop.org Trash standard lays
// it out, so the desktop's own Trash shows them and can put them back. A file
// goes to the Trash of the file system it is on: the user's home Trash
// ($XDG_DATA_HOME/Trash) when it is on the same file system as that, else
// $topdir/.Trash/$uid when the volume's administrator made $topdir/.Trash (a
// real folder with the sticky bit), else $topdir/.Trash-$uid, made when
// missing. Each trashed item gets its ".trashinfo" (original path and the
// time of deletion). Nothing is ever copied across file systems or deleted:
// a file that cannot be moved stays where it is, and the reason comes back.

#include <sys/types.h>

#include <filesystem>
#include <system_error>

namespace kb {

struct TrashPlaces {
    // The home Trash: $XDG_DATA_HOME/Trash, or ~/.local/share/Trash.
    std::filesystem::path homeTrash;
    uid_t uid = 0;

    // The places of the user running the program.
    static TrashPlaces ofCurrentUser();
};

// Moves the file or folder at path to its Trash. An empty error code means
// moved; otherwise it is still where it was.
[[nodiscard]] std::error_code moveToTrash(const std::filesystem::path& path,
                                          const TrashPlaces& places = TrashPlaces::ofCurrentUser());

// The Trash folder (the one holding "files" and "info") that path would go
// to, made when missing; empty with ec set when there is none it could use.
std::filesystem::path trashFolderFor(const std::filesystem::path& path, const TrashPlaces& places,
                                     std::error_code& ec);

} // namespace kb
